/*
 * Owns the open scenes and tracks which one is active. Direct loads and queued loads both build
 * their object trees first and then meet in Activate, so data that fails to build leaves the
 * present scenes untouched. Queued loads advance through Step, which builds in one call and
 * activates in a later one. Unloading destroys a scene's objects before the scene itself is freed.
 */
#include "Engine/Core/SceneManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneBuilder.h"

#include <algorithm>

namespace Engine {

// The name "Main" becomes Scenes/Main.scene.json below the data root.
std::string SceneManager::FileOf(const std::string& name) const {
    return (runtime.Config().dataRoot / "Scenes" / (name + ".scene.json")).string();
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    std::string file = FileOf(name);
    return LoadSceneFromJson(name, SceneBuilder::ReadJson(file), mode);
}

Scene& SceneManager::LoadSceneFromJson(const std::string& name, const nlohmann::json& document,
                                       LoadSceneMode mode) {
    auto roots = SceneBuilder::BuildScene(document, name + ".scene.json", &runtime.Assets());
    return Activate(name, std::move(roots), mode);
}

Scene& SceneManager::Activate(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots,
                              LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Runs before the new scene joins the list, as it would otherwise be unloaded with the
        // others.
        UnloadAll();
    }
    auto scene = std::make_unique<Scene>(name, nextHandle++);
    Scene& ref = *scene;
    scenes.push_back(std::move(scene));
    // Set before any hook runs, so OnCreate already sees the new scene as the active one in single
    // mode.
    if (!active || mode == LoadSceneMode::Single) {
        active = &ref;
    }
    // The hooks run below may add or move roots, which would invalidate iterators into ref.roots,
    // so the second loop walks this list instead.
    std::vector<SceneObject*> placed;
    for (auto& root : roots) {
        SceneBuilder::Wake(*root);
        root->AttachTo(&ref, nullptr);
        placed.push_back(root.get());
        ref.roots.push_back(std::move(root));
    }
    ref.loaded = true;
    runtime.MarkLevelLoaded();
    // Roots wake one after another: while the hooks of the first run, later roots are placed but
    // not yet active, so SceneObject::Find does not return them.
    for (SceneObject* root : placed) {
        if (root->IsAlive()) {
            root->RefreshHierarchy(true);
        }
    }
    return ref;
}

// Only queues the request. The caller shares the SceneLoad and can clear allowSceneActivation
// before Step reaches it. Repeated names are not merged; each request loads its own scene.
std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->mode = mode;
    loads.push_back(load);
    return load;
}

void SceneManager::Step() {
    // Works on a copy because entries are erased during the loop and activation hooks may queue
    // more loads; those wait for the next Step.
    auto current = loads;
    for (auto& load : current) {
        if (!load->prepared) {
            // Reading and building happen in the frame after the request; activation waits until it is
            // allowed.
            try {
                load->built = SceneBuilder::BuildScene(SceneBuilder::ReadJson(FileOf(load->name)),
                                                       load->name + ".scene.json", &runtime.Assets());
                load->prepared = true;
                load->operation.SetProgress(0.9f);
            } catch (const std::exception& e) {
                Log::Error("Scene \"{}\" failed to load: {}", load->name, e.what());
                load->operation.Fail(e.what());
                // A failed load leaves the queue, so it is not tried again; the caller learns of
                // it through the operation.
                std::erase(loads, load);
            }
            continue;
        }
        if (load->allowSceneActivation) {
            // Two prepared single-mode loads activate in request order within one Step, so the
            // second replaces the first.
            std::erase(loads, load);
            Activate(load->name, std::move(load->built), load->mode);
            load->operation.Succeed({});
        }
    }
}

Scene& SceneManager::CreateScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(name, nextHandle++);
    Scene& ref = *scene;
    ref.loaded = true;
    scenes.push_back(std::move(scene));
    if (!active) {
        active = &ref;
    }
    return ref;
}

// Frees the scene, so the reference is invalid afterwards. Objects are destroyed at once rather
// than at the end of the frame because their scene goes away here. If the active scene was
// unloaded, the oldest remaining one takes over: with A, B and C open and A active, unloading A
// makes B active.
void SceneManager::UnloadScene(Scene& scene) {
    for (auto& root : scene.roots) {
        runtime.Destroy(*root);
    }
    runtime.DestroyPendingNow();
    scene.loaded = false;
    if (active == &scene) {
        active = nullptr;
    }
    std::erase_if(scenes, [&](const auto& s) { return s.get() == &scene; });
    if (!active && !scenes.empty()) {
        active = scenes.front().get();
    }
}

void SceneManager::UnloadAll() {
    // UnloadScene shrinks the list itself, so the loop tests it afresh each time; a scene opened
    // by a hook meanwhile is unloaded too.
    while (!scenes.empty()) {
        UnloadScene(*scenes.back());
    }
}

bool SceneManager::IsLoaded(const std::string& name) const {
    Scene* scene = GetSceneByName(name);
    return scene && scene->IsLoaded();
}

// Names need not be unique, as additive loads may repeat one. The scene opened first wins, and
// IsLoaded looks at that one alone.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::ActiveScene() const {
    return active;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& scene : scenes) {
        if (scene->IsLoaded()) {
            out.push_back(scene.get());
        }
    }
    return out;
}

} // namespace Engine
