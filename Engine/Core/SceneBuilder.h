#pragma once

#include "Engine/Core/LoadContext.h"
#include "Engine/Core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AssetStore;

// Builds scene objects from scene data without running any of their hooks; a failure builds nothing.
class SceneBuilder {
public:
    // A scene file: {"objects": [...]}.
    static std::vector<std::unique_ptr<SceneObject>> BuildScene(const nlohmann::json& document,
                                                                const std::string& file, AssetStore* assets);
    // A template file: {"object": {...}}.
    static std::unique_ptr<SceneObject> BuildTemplate(const nlohmann::json& document, const std::string& file,
                                                      AssetStore* assets);
    // Reads and parses a JSON file; broken JSON fails with the file's name.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    static nlohmann::json ParseJson(const std::string& text, const std::string& file);
    // Ends the dormant state of a built tree once it has its place in a scene.
    static void Wake(SceneObject& root);

private:
    static std::unique_ptr<SceneObject> BuildObject(const nlohmann::json& json, LoadContext& context);
    static void ReadTransform(const nlohmann::json& json, SceneObject& object, LoadContext& context);
    static void BuildComponent(const nlohmann::json& json, SceneObject& object, LoadContext& context);
};

} // namespace Engine
