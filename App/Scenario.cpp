#include "App/Scenario.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneBuilder.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Morvane::App {

namespace {
const std::map<std::string, Engine::ScreenOrientation> orientations = {
    {"Portrait", Engine::ScreenOrientation::Portrait},
    {"PortraitUpsideDown", Engine::ScreenOrientation::PortraitUpsideDown},
    {"LandscapeLeft", Engine::ScreenOrientation::LandscapeLeft},
    {"LandscapeRight", Engine::ScreenOrientation::LandscapeRight},
};

std::string Text(const nlohmann::json& value, const char* what) {
    if (!value.is_string()) {
        throw std::runtime_error(std::string("scenario: ") + what + " needs a text");
    }
    return value.get<std::string>();
}
} // namespace

Scenario Scenario::FromFile(const std::filesystem::path& file) {
    Scenario scenario = FromJson(Engine::SceneBuilder::ReadJson(file), file.string());
    scenario.folder = file.parent_path();
    return scenario;
}

Scenario Scenario::FromJson(const nlohmann::json& document, const std::string& file) {
    Scenario scenario;
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        throw std::runtime_error(file + ": expected {\"steps\": [...], \"end\": seconds}");
    }
    for (std::size_t i = 0; i < document["steps"].size(); ++i) {
        const auto& step = document["steps"][i];
        if (!step.is_object() || !step.contains("at") || !step["at"].is_number() || step.size() != 2) {
            throw std::runtime_error(file + ": /steps/" + std::to_string(i) +
                                     ": expected {\"at\": seconds, \"<action>\": ...}");
        }
        nlohmann::json action = step;
        action.erase("at");
        scenario.steps.push_back({step["at"].get<double>(), action});
    }
    std::stable_sort(scenario.steps.begin(), scenario.steps.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    if (document.contains("end")) {
        if (!document["end"].is_number()) {
            throw std::runtime_error(file + ": /end: expected seconds");
        }
        scenario.end = document["end"].get<double>();
    }
    return scenario;
}

bool Scenario::Finished(double now) const { return end ? now >= *end - 1e-9 : false; }

Engine::SceneObject* Scenario::FindByPath(const std::string& path) {
    std::string rootName = path.substr(0, path.find('/'));
    std::string rest = path.size() > rootName.size() ? path.substr(rootName.size() + 1) : "";
    for (Engine::Scene* scene : Engine::Runtime::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->Name() == rootName) {
                if (Engine::SceneObject* found = root->FindPath(rest)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

void Scenario::RunDue(Engine::Runtime& runtime) {
    while (next < steps.size() && steps[next].at <= runtime.TimeSinceStart() + 1e-9) {
        const Step& step = steps[next++];
        try {
            Run(step.action, runtime);
        } catch (const std::exception& e) {
            Engine::Log::Error("scenario: {}", e.what());
        }
    }
}

void Scenario::Run(const nlohmann::json& action, Engine::Runtime& runtime) {
    auto first = action.begin();
    const std::string kind = first.key();
    const nlohmann::json& value = first.value();
    Engine::Device& device = runtime.GetDevice();
    if (kind == "tap") {
        std::string path = Text(value, "tap");
        Engine::SceneObject* object = FindByPath(path);
        auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
        if (!button) {
            throw std::runtime_error("no button at \"" + path + "\"");
        }
        Engine::Log::Info("scenario: tap {}", path);
        if (!button->Click()) {
            Engine::Log::Info("scenario: {} did not take the tap", path);
        }
    } else if (kind == "pick") {
        std::string path = Text(value.value("object", nlohmann::json()), "pick's object");
        int index = value.value("index", 0);
        Engine::SceneObject* object = FindByPath(path);
        auto* dropdown = object ? object->GetComponent<Engine::UI::Dropdown>() : nullptr;
        if (!dropdown) {
            throw std::runtime_error("no drop-down at \"" + path + "\"");
        }
        Engine::Log::Info("scenario: pick entry {} of {}", index, path);
        dropdown->Pick(index);
    } else if (kind == "rotate") {
        std::string name = Text(value, "rotate");
        auto it = orientations.find(name);
        if (it == orientations.end()) {
            throw std::runtime_error("unknown orientation \"" + name + "\"");
        }
        Engine::Log::Info("scenario: hold the phone {}", name);
        device.SetPhysicalOrientation(it->second);
    } else if (kind == "safeArea") {
        if (!value.is_array() || value.size() != 4) {
            throw std::runtime_error("safeArea needs [x, y, width, height]");
        }
        Engine::Log::Info("scenario: safe area {}", value.dump());
        device.SetSafeArea(Engine::Rect{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                        value[3].get<float>()});
    } else if (kind == "note") {
        Engine::Log::Info("scenario: {}", Text(value, "note"));
    } else {
        throw std::runtime_error("unknown action \"" + kind + "\"");
    }
}

} // namespace Morvane::App
