/*
 * Drives one headless run from start-up to exit code. Run registers the runtime types, builds the
 * runtime configuration, routes log entries to the given stream, loads the first scene and then
 * steps frames of fixed length until the time is used up or the app asks to quit. In each frame
 * the scenario acts first, the runtime advances next and ScreenWatch looks last, so it sees the
 * outcome of both.
 */
#include "App/Player.h"

#include "App/Scenario.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneBuilder.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/RuntimeTypes.h"
#include "Runtime/UI/UIView.h"
#include "Runtime/UI/Views/ViewController.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace Morvane::App {

namespace {
// The player narrates which screen the app shows, since nothing on the headless phone is drawn.
class ScreenWatch {
public:
    void Check() {
        auto& controller = Base::UI::ViewController::instance;
        const Engine::Object* current = controller ? controller->currentView.Get() : nullptr;
        // Views are compared by address, so a screen is logged once when it changes and not in
        // each frame. The start value is null, so nothing is printed until a first view appears.
        if (current == shown) {
            return;
        }
        shown = current;
        if (controller && controller->currentView) {
            Engine::Log::Info("player: the screen is {}", controller->currentView->GetSceneObject().Name());
        }
    }

private:
    const Engine::Object* shown = nullptr;
};
} // namespace

// The stream is held by reference and must outlive the player.
Player::Player(PlayerOptions opts, std::ostream& output) : options(std::move(opts)), out(output) {}

int Player::Run() {
    RegisterRuntimeTypes();
    if (options.serverConfig) {
        Base::APIDataManager::SetConfigPath(std::filesystem::absolute(*options.serverConfig));
    }
    Engine::RuntimeConfig config;
    config.dataRoot = options.dataRoot;
    config.persistentDataPath = options.persistentDataPath.empty()
                                    ? options.dataRoot / ".." / "build" / "persistent"
                                    : options.persistentDataPath;
    config.seed = options.seed;
    std::filesystem::create_directories(config.persistentDataPath);

    // The sink writes through this player's stream, so each way out of Run below clears it before
    // returning.
    Engine::Log::SetSink([&](const Engine::LogEntry& entry) {
        out << fmt::format("[{:8.3f}] {:<5} {}\n", entry.time, Engine::Log::LevelName(entry.level),
                           entry.message);
    });
    {
        Engine::Runtime runtime(config);
        try {
            if (options.sceneFile) {
                auto document = Engine::SceneBuilder::ReadJson(*options.sceneFile);
                // Two stems strip both extensions: "Menu.scene.json" becomes "Menu.scene", then
                // "Menu", which is the scene's name.
                runtime.Scenes().LoadSceneFromJson(options.sceneFile->stem().stem().string(), document);
            } else {
                runtime.Scenes().LoadScene("Bootstrap");
            }
        } catch (const std::exception& e) {
            out << "error: " << e.what() << "\n";
            Engine::Log::SetSink({});
            return 2;
        }
        std::optional<Scenario> scenario;
        try {
            if (options.scenarioFile) {
                scenario = Scenario::FromFile(*options.scenarioFile);
            }
        } catch (const std::exception& e) {
            out << "error: " << e.what() << "\n";
            Engine::Log::SetSink({});
            return 2;
        }
        const double dt = 1.0 / options.framesPerSecond;
        // An end set by the scenario wins over the seconds option, whether it is shorter or
        // longer.
        double seconds = scenario && scenario->End() ? *scenario->End() : options.seconds;
        // Adding 0.5 before the cast rounds to the nearest frame: 10 s at 60 frames gives 600, and
        // 0.99 s gives 59.9, so 59.4 + 0.5 is cut to 59.
        const auto frames = static_cast<long>(seconds * options.framesPerSecond + 0.5);
        ScreenWatch screen;
        for (long i = 0; i < frames && !runtime.QuitRequested(); ++i) {
            if (scenario) {
                // Steps run before the frame, so a step at 0 already affects the first one.
                scenario->RunDue(runtime);
            }
            runtime.Frame(dt);
            screen.Check();
            // Simulated time runs far ahead of the clock; servers on the network answer in real time,
            // so each frame leaves them a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        runtime.Quit();
    }
    Engine::Log::SetSink({});
    return 0;
}

} // namespace Morvane::App
