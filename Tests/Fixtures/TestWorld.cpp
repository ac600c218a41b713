/*
 * Builds and tears down the engine around each test and offers helpers to step frames, load
 * scenes, write data files and search the log. Each fixture owns a temporary folder and a runtime
 * whose data paths point into it. Frames advance only when a test steps them, and log entries are
 * collected through a sink that refers back to the fixture.
 */
#include "Tests/Fixtures/TestWorld.h"

#include "Engine/Core/SceneBuilder.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Registration/EngineTypes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include <unistd.h>

namespace Morvane::Testing {

namespace {
std::filesystem::path MakeTempFolder() {
    std::random_device seed;
    // Process id and random number together keep folders apart, both between test processes and
    // between tests of one process.
    auto base = std::filesystem::temp_directory_path() /
                ("morvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(base / "Data");
    std::filesystem::create_directories(base / "persistent");
    return base;
}
} // namespace

TestWorld::TestWorld() : dataFolder(MakeTempFolder()) {
    Engine::RegisterEngineTypes();
    Restart();
}

TestWorld::~TestWorld() {
    // The runtime goes first, while its last messages can still be captured and its folder exists.
    // The sink holds this fixture's pointer, so it must be cleared before the entries are
    // destroyed.
    runtime.reset();
    Engine::Log::SetSink({});
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void TestWorld::Restart() {
    // The old runtime ends before the new one starts over the same folder. References into it,
    // such as the cached test scene, are invalid afterwards; log entries and frame time carry
    // over.
    runtime.reset();
    testScene = nullptr;
    Engine::RuntimeConfig config;
    config.dataRoot = dataFolder / "Data";
    config.persistentDataPath = dataFolder / "persistent";
    config.seed = 12345;
    runtime = std::make_unique<Engine::Runtime>(config);
    Engine::Log::SetSink([this](const Engine::LogEntry& entry) { entries.push_back(entry); });
}

void TestWorld::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        runtime->Frame(dt);
    }
}

void TestWorld::StepSeconds(double seconds) {
    // The small tolerance keeps rounding from adding a frame. At 1/64 s, 0.5 s gives 32 frames and
    // 0.51 s (32.64) gives 33; negative times give none.
    StepFrames(std::max(static_cast<int>(std::ceil(seconds / dt - 1e-9)), 0));
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Checked before each step, so a condition that already holds costs no frame.
        if (condition()) {
            return true;
        }
        StepFrames(1);
    }
    ADD_FAILURE() << "condition not met after " << maxFrames << " frames";
    return false;
}

Engine::Scene& TestWorld::LoadSceneFromString(const std::string& json, const std::string& name) {
    auto document = Engine::SceneBuilder::ParseJson(json, name + ".scene.json");
    return runtime->Scenes().LoadSceneFromJson(name, document, Engine::LoadSceneMode::Additive);
}

Engine::Scene& TestWorld::TestScene() {
    if (!testScene) {
        testScene = &runtime->Scenes().CreateScene("TestScene");
    }
    return *testScene;
}

void TestWorld::WriteDataFile(const std::string& relativePath, const std::string& text) {
    auto file = dataFolder / "Data" / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> TestWorld::LogLines(Engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries) {
        if (e.level == level) {
            out.push_back(e.message);
        }
    }
    return out;
}

bool TestWorld::HasLog(const std::string& text, Engine::LogLevel level) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Engine::LogEntry& e) { return e.level == level && e.message == text; });
}

bool TestWorld::HasLogContaining(const std::string& part) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Engine::LogEntry& e) { return e.message.find(part) != std::string::npos; });
}

int TestWorld::CountLog(const std::string& text) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const Engine::LogEntry& e) { return e.message == text; }));
}

} // namespace Morvane::Testing
