/*
 * Runs the app one frame at a time and controls when components start, update and die.
 * RegisterComponent puts a component on two lists: one for its single OnStart, one for the later
 * update passes. Destroy only queues; the objects are torn down and freed at the end of the frame,
 * so pointers used during the frame stay valid until then. Service and component callbacks go
 * through Guarded, so one that throws is logged and the rest still run. Callbacks may register
 * components or create services while a list is being walked, which shapes the loops here.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneBuilder.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
Runtime*& CurrentRuntime() {
    static Runtime* current = nullptr;
    return current;
}

void LogRoutineError(const std::string& message) {
    Log::Error(message);
}
} // namespace

// Members are built in declaration order: config comes before assets, which reads dataRoot from
// it, and previous saves the outer runtime before the body replaces it.
Runtime::Runtime(RuntimeConfig cfg)
    : config(std::move(cfg)), assets(config.dataRoot), routines(LogRoutineError), delayed(LogRoutineError),
      scenes(std::make_unique<SceneManager>(*this)), previous(CurrentRuntime()) {
    CurrentRuntime() = this;
    AsyncQueue::Current() = &asyncQueue;
    Random::InitState(config.seed);
    Log::SetClock([this] { return timeSinceStart; });
    AssetStore::SetLoader(
        typeid(Template), [](const std::filesystem::path& file, AssetStore&) -> std::unique_ptr<Asset> {
            return std::make_unique<Template>(SceneBuilder::ReadJson(file), file.filename().string());
        });
}

// Scenes go first, while services and Current() still work for the callbacks that teardown runs.
// The log clock is removed because it captures this runtime. Each runtime restores the one it
// replaced, so nested runtimes must be destroyed in reverse order of creation.
Runtime::~Runtime() {
    DestroyAllScenes();
    services.clear();
    serviceIndex.clear();
    Log::SetClock({});
    AsyncQueue::Current() = previous ? &previous->asyncQueue : nullptr;
    CurrentRuntime() = previous;
}

// Throws when there is no runtime; code that can run without one should ask HasCurrent first.
Runtime& Runtime::Current() {
    if (!CurrentRuntime()) {
        throw std::logic_error("no engine runtime is running");
    }
    return *CurrentRuntime();
}

bool Runtime::HasCurrent() {
    return CurrentRuntime() != nullptr;
}

// The order is what components rely on: OnStart comes before the first OnUpdate, late updates see
// the results of routines and tweens, and destruction comes last.
void Runtime::Frame(double dt) {
    // 1. clocks
    ++frameCount;
    // With dt 0.02 and a time scale of 0.5, game time advances by 0.01. At scale 0 time stands
    // still, but frames are still counted and all phases still run.
    deltaTime = dt * timeScale;
    timeSinceStart += deltaTime;
    routines.SetClock(frameCount, timeSinceStart);
    // 2. input and asynchronous work
    StepServices(FramePhase::Input);
    scenes->Step();
    asyncQueue.MarkCompletedDone();
    // 3. AR
    StepServices(FramePhase::AR);
    // 4. start
    StartPending();
    // 5. physics
    StepServices(FramePhase::Physics);
    // 6. update
    UpdateAll(false);
    // 7. routines and delayed calls
    routines.ResumeFrameWaits();
    delayed.RunDue(frameCount, timeSinceStart);
    // 8. tweens
    StepServices(FramePhase::Tweens);
    // 9. late update
    UpdateAll(true);
    // 10. render
    StepServices(FramePhase::Render);
    // 11. end of frame
    routines.ResumeEndOfFrame();
    RunDestructions();
}

void Runtime::StepServices(FramePhase phase) {
    // The size is read again on each round because OnPhase may create a service through
    // GetService; the new one is appended and gets this same phase. The raw pointer stays good
    // even if the vector reallocates.
    for (std::size_t i = 0; i < services.size(); ++i) {
        Service* service = services[i].get();
        Guarded("a frame phase", typeid(*service), [&] { service->OnPhase(phase); });
    }
}

void Runtime::RegisterComponent(Component& component) {
    components.push_back({&component, component.Life()});
    pendingStart.push_back({&component, component.Life()});
}

void Runtime::StartPending() {
    // Works on a batch taken out of the member, so a component registered by an OnStart lands in
    // the emptied list and starts in a later frame. If A is inactive and B's OnStart registers C,
    // the list ends up as A, C.
    auto batch = std::move(pendingStart);
    pendingStart.clear();
    std::vector<Live> waiting;
    for (auto& entry : batch) {
        if (!entry.Alive()) {
            continue;
        }
        Component& c = *entry.component;
        if (c.started) {
            continue;
        }
        if (!c.IsActiveAndEnabled()) {
            waiting.push_back(entry);
            continue;
        }
        // Set before the call, so an OnStart that throws is not tried again.
        c.started = true;
        Guarded("OnStart", typeid(c), [&] { c.OnStart(); });
    }
    // Components that were not ready wait for a later frame, ahead of those created meanwhile.
    waiting.insert(waiting.end(), pendingStart.begin(), pendingStart.end());
    pendingStart = std::move(waiting);
}

void Runtime::UpdateAll(bool late) {
    // The count is fixed up front, so components registered during this pass are not visited by
    // it.
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a callback that registers a component may reallocate the vector.
        Live entry = components[i];
        if (!entry.Alive()) {
            continue;
        }
        Component& c = *entry.component;
        if (!c.started || !c.enabled || !c.owner->ActiveInHierarchy()) {
            continue;
        }
        if (late) {
            Guarded("OnLateUpdate", typeid(c), [&] { c.OnLateUpdate(); });
        } else {
            Guarded("OnUpdate", typeid(c), [&] { c.OnUpdate(); });
        }
    }
}

// Only queues the object. A second request for a scene object is dropped by its flag; a second one
// for a component is skipped later, when its Ref reads as unset.
void Runtime::Destroy(Object& object) {
    if (auto* so = dynamic_cast<SceneObject*>(&object)) {
        if (so->destroyPending) {
            return;
        }
        so->destroyPending = true;
    }
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error("A transform cannot be destroyed without its object");
        return;
    }
    pendingDestroy.push_back(Ref<Object>(&object));
}

void Runtime::DestroyPendingNow() {
    RunDestructions();
}

void Runtime::RunDestructions() {
    // OnDisable and OnDestroy may destroy further objects, so this repeats until nothing is queued
    // and those go in the same call.
    while (!pendingDestroy.empty()) {
        auto batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        for (auto& ref : batch) {
            Object* object = ref.Get();
            // Already gone, for example a child whose parent came earlier in the batch.
            if (!object) {
                continue;
            }
            if (auto* so = dynamic_cast<SceneObject*>(object)) {
                TearDown(*so);
                // A child is owned by its parent and a root by its scene, so removing it from that
                // owner is what frees it.
                if (SceneObject* parent = so->Parent()) {
                    parent->DetachChild(so).reset();
                } else if (Scene* scene = so->scene) {
                    std::erase_if(scene->roots, [&](const auto& r) { return r.get() == so; });
                }
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                TearDown(*component);
                auto& list = component->owner->components;
                std::erase_if(list, [&](const auto& c) { return c.get() == component; });
            } else if (auto* asset = dynamic_cast<Asset*>(object)) {
                assets.Destroy(*asset);
            }
        }
    }
    // Tests the shared token only, since the component pointers in dead entries may already be
    // freed.
    std::erase_if(components, [](const Live& e) { return !e.life->alive; });
}

// Ends a component in a fixed order: OnDisable if it was enabled, OnDestroy if it was created,
// then its routines stop and its token dies. During OnDestroy the destroying flag already keeps it
// out of update passes, yet Refs to it still work, because MarkDestroyed comes last.
void Runtime::TearDown(Component& c) {
    if (c.destroying) {
        return;
    }
    if (c.enableCalled) {
        c.enableCalled = false;
        Guarded("OnDisable", typeid(c), [&] { c.OnDisable(); });
    }
    c.destroying = true;
    if (c.created) {
        Guarded("OnDestroy", typeid(c), [&] { c.OnDestroy(); });
    }
    routines.StopComponent(&c);
    c.MarkDestroyed();
}

// Children are torn down before the object's own components. Nothing is freed here;
// RunDestructions does that by removing the object from its owner.
void Runtime::TearDown(SceneObject& object) {
    object.destroyPending = true;
    for (auto& child : object.children) {
        TearDown(*child);
    }
    routines.StopGroup(&object);
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        TearDown(*object.components[i]);
    }
    object.activeInHierarchy = false;
    object.MarkDestroyed();
}

void Runtime::DestroyAllScenes() {
    scenes->UnloadAll();
}

// The pose is set before Wake, so whatever Wake triggers already sees it; the object joins the
// scene only afterwards. Without an active scene, one named "Untitled" is created.
SceneObject& Runtime::Instantiate(const Template& source, Vector3 position, Quaternion rotation) {
    auto root = SceneBuilder::BuildTemplate(source.Data(), source.Source(), &assets);
    root->GetTransform().SetLocalPosition(position);
    root->GetTransform().SetLocalRotation(rotation);
    Scene* scene = scenes->ActiveScene();
    if (!scene) {
        scene = &scenes->CreateScene("Untitled");
    }
    // Taken before the move below, which leaves root empty.
    SceneObject& ref = *root;
    SceneBuilder::Wake(ref);
    ref.AttachTo(scene, nullptr);
    scene->roots.push_back(std::move(root));
    ref.RefreshHierarchy(true);
    return ref;
}

SceneObject& Runtime::Instantiate(const Template& source, SceneObject* parent) {
    if (!parent) {
        return Instantiate(source, Vector3{}, Quaternion{});
    }
    auto root = SceneBuilder::BuildTemplate(source.Data(), source.Source(), &assets);
    SceneObject& ref = *root;
    SceneBuilder::Wake(ref);
    ref.AttachTo(nullptr, parent);
    parent->children.push_back(std::move(root));
    // The new object takes on the parent's state, so under an inactive parent it does not count as
    // active in the hierarchy.
    ref.RefreshHierarchy(parent->ActiveInHierarchy());
    return ref;
}

// Tells every live component, including disabled ones and those that have not started yet.
void Runtime::SetApplicationPaused(bool paused) {
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Live entry = components[i];
        if (entry.Alive()) {
            Guarded("OnApplicationPause", typeid(*entry.component),
                    [&] { entry.component->OnApplicationPause(paused); });
        }
    }
}

void Runtime::Quit() {
    if (quitRequested) {
        return;
    }
    // Set before the services are told, so an OnQuit that calls Quit again returns at once.
    quitRequested = true;
    for (std::size_t i = 0; i < services.size(); ++i) {
        Service* service = services[i].get();
        Guarded("OnQuit", typeid(*service), [&] { service->OnQuit(); });
    }
}

} // namespace Engine
