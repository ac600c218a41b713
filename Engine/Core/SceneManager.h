#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Scene.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load: its operation is done once the scene is active. While activation is held
// back, progress stops at 0.9.
struct SceneLoad {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool allowSceneActivation = true;
    AsyncAction operation;
    float Progress() const { return operation.Progress(); }
    bool IsDone() const { return operation.IsDone(); }

private:
    friend class SceneManager;
    bool prepared = false;
    std::vector<std::unique_ptr<SceneObject>> built;
};

// Scenes load by name from the data folder's Scenes/<name>.scene.json.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : runtime(runtime) {}

    Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& LoadSceneFromJson(const std::string& name, const nlohmann::json& document,
                             LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    // An empty scene for objects made by code.
    Scene& CreateScene(const std::string& name);
    void UnloadScene(Scene& scene);

    bool IsLoaded(const std::string& name) const;
    Scene* GetSceneByName(const std::string& name) const;
    // New objects go to the active scene: the one loaded last in single mode, or the first loaded.
    Scene* ActiveScene() const;
    std::vector<Scene*> LoadedScenes() const;

    // Advances asynchronous loads; the runtime calls it in the asynchronous-work phase.
    void Step();
    void UnloadAll();

private:
    std::string FileOf(const std::string& name) const;
    Scene& Activate(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots,
                    LoadSceneMode mode);

    Runtime& runtime;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    Scene* active = nullptr;
    int nextHandle = 1;
};

} // namespace Engine
