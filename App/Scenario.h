#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
class SceneObject;
} // namespace Engine

namespace Morvane::App {

// A script of timed device actions for the player: what a person would do with the phone.
class Scenario {
public:
    struct Step {
        double at = 0;
        nlohmann::json action;
    };

    static Scenario FromFile(const std::filesystem::path& file);
    static Scenario FromJson(const nlohmann::json& document, const std::string& file);

    // Runs every step that is due at the runtime's current time.
    void RunDue(Engine::Runtime& runtime);
    bool Finished(double now) const;
    std::optional<double> End() const { return end; }

    // The object at a path of names whose first part is a root object of a loaded scene.
    static Engine::SceneObject* FindByPath(const std::string& path);

private:
    void Run(const nlohmann::json& action, Engine::Runtime& runtime);
    void CameraFrame(const nlohmann::json& value, Engine::Runtime& runtime) const;

    std::vector<Step> steps;
    std::size_t next = 0;
    std::optional<double> end;
    std::filesystem::path folder;
};

} // namespace Morvane::App
