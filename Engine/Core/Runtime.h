#pragma once

#include "Engine/Core/AssetStore.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Service.h"
#include "Engine/Device/Device.h"
#include "Engine/Routines/DelayedCalls.h"
#include "Engine/Routines/RoutineScheduler.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

class SceneManager;
class Template;
struct Vector3;
struct Quaternion;

struct RuntimeConfig {
    // Where scenes, localisation tables and app configuration live.
    std::filesystem::path dataRoot = "Data";
    // Where the app may write: stored settings, content cache, screenshots.
    std::filesystem::path persistentDataPath = "build/persistent";
    std::uint32_t seed = 1;
};

// One run of the app: clocks, the frame loop, scenes, routines, services and the simulated device.
// Exactly one is current at a time; the engine's static facades read it.
class Runtime {
public:
    explicit Runtime(RuntimeConfig config = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame of `dt` unscaled seconds, phase by phase.
    void Frame(double dt);

    // Clocks, all scaled by the time scale.
    double DeltaTime() const { return deltaTime; }
    double TimeSinceStart() const { return timeSinceStart; }
    double TimeSinceLevelLoad() const { return timeSinceStart - levelLoadedAt; }
    double TimeScale() const { return timeScale; }
    void SetTimeScale(double value) { timeScale = value < 0 ? 0 : value; }
    std::uint64_t FrameCount() const { return frameCount; }
    void MarkLevelLoaded() { levelLoadedAt = timeSinceStart; }

    const RuntimeConfig& Config() const { return config; }
    Device& GetDevice() { return device; }
    AssetStore& Assets() { return assets; }
    SceneManager& Scenes() { return *scenes; }
    RoutineScheduler& Routines() { return routines; }
    DelayedCalls& Delayed() { return delayed; }

    // A per-run module, created on first use and owned by the runtime.
    template <class S> S& GetService() {
        auto it = serviceIndex.find(typeid(S));
        if (it != serviceIndex.end()) {
            return static_cast<S&>(*it->second);
        }
        auto service = std::make_unique<S>();
        S& ref = *service;
        serviceIndex[typeid(S)] = service.get();
        services.push_back(std::move(service));
        return ref;
    }
    template <class S> S* FindService() {
        auto it = serviceIndex.find(typeid(S));
        return it == serviceIndex.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Destruction runs at the end of the frame; destroying twice is harmless.
    void Destroy(Object& object);
    void DestroyPendingNow();

    // Instantiates a content template at a pose in the active scene, or under a parent.
    SceneObject& Instantiate(const Template& source, Vector3 position, Quaternion rotation);
    SceneObject& Instantiate(const Template& source, SceneObject* parent);

    // All components of a type on objects of the loaded scenes.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    void SetApplicationPaused(bool paused);
    // Quits the app: services' quit work, then the scenes are torn down.
    void Quit();
    bool QuitRequested() const { return quitRequested; }

    // Internal: called by scene objects as their components come alive.
    void RegisterComponent(Component& component);
    std::size_t ComponentCount() const { return components.size(); }

private:
    struct Live {
        Component* component;
        std::shared_ptr<LifeToken> life;
        bool Alive() const { return life->alive && !component->destroying; }
    };

    void StartPending();
    void UpdateAll(bool late);
    void RunDestructions();
    void TearDown(SceneObject& object);
    void TearDown(Component& component);
    void StepServices(FramePhase phase);
    void DestroyAllScenes();

    RuntimeConfig config;
    Device device;
    AssetStore assets;
    AsyncQueue asyncQueue;
    RoutineScheduler routines;
    DelayedCalls delayed;
    std::unique_ptr<SceneManager> scenes;
    std::vector<std::unique_ptr<Service>> services;
    std::map<std::type_index, Service*> serviceIndex;
    std::vector<Live> components;
    std::vector<Live> pendingStart;
    std::vector<Ref<Object>> pendingDestroy;

    double deltaTime = 0;
    double timeSinceStart = 0;
    double levelLoadedAt = 0;
    double timeScale = 1;
    std::uint64_t frameCount = 0;
    bool quitRequested = false;
    Runtime* previous = nullptr;
};

} // namespace Engine

#include "Engine/Core/SceneManager.h"

namespace Engine {

template <class T> std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* scene : scenes->LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            for (T* c : root->GetComponentsInChildren<T>(includeInactive)) {
                out.push_back(c);
            }
        }
    }
    return out;
}

} // namespace Engine
