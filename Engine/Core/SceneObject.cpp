/*
 * Keeps the object tree in order and runs component hooks when the effective active state changes.
 * SetActive, SetParent and CreateChild end in RefreshHierarchy, which marks the affected subtree
 * and then calls Activate or Deactivate on each changed object. Activation reaches the hooks
 * through CreateComponent, which AddComponent also uses on an active object. Ownership of an
 * object sits in its parent's children or in its scene's roots, and moving it means moving that
 * unique_ptr.
 */
#include "Engine/Core/SceneObject.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <sstream>

namespace Engine {

// The Transform is put in directly, without AddComponent, so the owner has to be set here. With
// created already true, CreateComponent neither registers it nor calls OnCreate.
SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    auto t = std::make_unique<Transform>();
    t->owner = this;
    // The transform has no behaviour of its own, so it never enters the frame loop.
    t->created = true;
    t->started = true;
    transform = t.get();
    components.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Children go first, while this object's components still exist. Then all components are
    // marked before the first is freed, so none is torn down beside an unmarked sibling.
    children.clear();
    for (auto& c : components) {
        c->MarkDestroyed();
    }
    components.clear();
}

// Only a root stores its scene, so this climbs to the root. The result is null for a tree that has
// not been placed.
Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->parent) {
        root = root->parent;
    }
    return root->scene;
}

SceneObject* SceneObject::Child(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

// The first match in child order wins, and inactive children count too.
SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (const auto& child : children) {
        if (child->IsAlive() && child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindPath(const std::string& path) const {
    const SceneObject* at = this;
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '/')) {
        // Empty parts are skipped, so "/A//B" finds the same object as "A/B", and an empty path
        // gives this object itself.
        if (!part.empty()) {
            at = at->FindChild(part);
        }
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    activeSelf = value;
    // A root has no parent to ask, so being in a scene stands in for an active parent. Below an
    // inactive parent only activeSelf changes and no hook runs.
    RefreshHierarchy(parent ? parent->activeInHierarchy : scene != nullptr);
}

void SceneObject::RefreshHierarchy(bool parentActive) {
    // The whole subtree takes its new state before any hook runs, so that a component being created or
    // enabled sees its children as they now are.
    std::vector<SceneObject*> changed;
    MarkHierarchy(parentActive, changed);
    if (changed.empty()) {
        return;
    }
    // The first entry speaks for all: an object cannot be active below an inactive parent, so one
    // refresh moves its subtree in a single direction.
    if (changed.front()->activeInHierarchy) {
        for (SceneObject* object : changed) {
            // A hook of an earlier object may have switched this one off or destroyed it, so its
            // state is tested again.
            if (object->IsAlive() && object->activeInHierarchy) {
                object->Activate();
            }
        }
    } else {
        for (SceneObject* object : changed) {
            if (object->IsAlive()) {
                object->Deactivate();
            }
        }
    }
}

// Records changed objects with parents before children, which is also the order of their hooks.
// The walk stops where the state stays the same, since nothing below can change through it: if P
// is switched on and its child A has activeSelf false, A stays inactive and A's children are not
// visited.
void SceneObject::MarkHierarchy(bool parentActive, std::vector<SceneObject*>& changed) {
    bool nowActive = parentActive && activeSelf && !dormant && !destroyPending;
    if (nowActive == activeInHierarchy) {
        return;
    }
    activeInHierarchy = nowActive;
    changed.push_back(this);
    for (auto& child : children) {
        child->MarkHierarchy(nowActive, changed);
    }
}

void SceneObject::Activate() {
    // Uses an index because OnCreate may add components and reallocate the vector. The loop also
    // ends as soon as a hook deactivates the object.
    for (std::size_t i = 0; i < components.size() && activeInHierarchy; ++i) {
        CreateComponent(*components[i]);
    }
}

void SceneObject::Deactivate() {
    Runtime::Current().Routines().StopGroup(this);
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.enableCalled) {
            // Cleared before the call, so a nested deactivation does not run OnDisable twice for
            // one OnEnable.
            c.enableCalled = false;
            Guarded("OnDisable", typeid(c), [&] { c.OnDisable(); });
        }
    }
}

// Can be called repeatedly: the flags let OnCreate run once and OnEnable once per enabling. Both
// are set before their hook, so a nested call does not repeat it. A disabled component still gets
// OnCreate, but not OnEnable.
void SceneObject::CreateComponent(Component& c) {
    if (c.destroying) {
        return;
    }
    if (!c.created) {
        c.created = true;
        Runtime::Current().RegisterComponent(c);
        Guarded("OnCreate", typeid(c), [&] { c.OnCreate(); });
    }
    // All conditions are read after OnCreate, which may itself have disabled the component,
    // deactivated the object or started destruction.
    if (c.enabled && !c.enableCalled && activeInHierarchy && !c.destroying) {
        c.enableCalled = true;
        Guarded("OnEnable", typeid(c), [&] { c.OnEnable(); });
    }
}

// On an active object OnCreate and OnEnable run before this returns; otherwise they wait for
// Activate.
Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner = this;
    components.push_back(std::move(component));
    if (activeInHierarchy && !dormant) {
        CreateComponent(ref);
    }
    return ref;
}

// Hands ownership to the caller, who must store the result or the child is freed. Null means that
// it was not a child of this object.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    children.erase(it);
    owned->parent = nullptr;
    return owned;
}

// Changes the links only; the caller moves the owning pointer. The scene is dropped when there is
// a parent, which keeps it on roots alone.
void SceneObject::AttachTo(Scene* newScene, SceneObject* newParent) {
    parent = newParent;
    scene = newParent ? nullptr : newScene;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) {
        return;
    }
    // Refuses a new parent inside this object's own subtree, which would close a cycle. With A
    // above B above C, moving A under C climbs from C through B to A and stops.
    for (SceneObject* p = newParent; p; p = p->parent) {
        if (p == this) {
            return;
        }
    }
    // Pose and scene are read before detaching because both depend on the old parent chain. Scale
    // is not kept, so the size in the world may change under a parent of another scale.
    Vector3 worldPosition = transform->Position();
    Quaternion worldRotation = transform->Rotation();
    Scene* ownScene = GetScene();
    std::unique_ptr<SceneObject> self;
    if (parent) {
        self = parent->DetachChild(this);
    } else if (ownScene) {
        auto& roots = ownScene->roots;
        auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == this; });
        if (it != roots.end()) {
            self = std::move(*it);
            roots.erase(it);
        }
    }
    if (!self) {
        return;
    }
    if (newParent) {
        AttachTo(nullptr, newParent);
        newParent->children.push_back(std::move(self));
    } else {
        AttachTo(ownScene, nullptr);
        ownScene->roots.push_back(std::move(self));
    }
    // Must follow the attachment, as the setters convert the world pose through the new parent.
    if (worldPositionStays) {
        transform->SetPosition(worldPosition);
        transform->SetRotation(worldRotation);
    }
    // Hooks run only if the effective state differs; a move between two active parents runs none.
    RefreshHierarchy(parent ? parent->activeInHierarchy : scene != nullptr);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(std::move(childName));
    SceneObject& ref = *child;
    ref.AttachTo(nullptr, this);
    children.push_back(std::move(child));
    // Runs after the child is linked and owned, and gives it this object's effective state.
    ref.RefreshHierarchy(activeInHierarchy);
    return ref;
}

namespace {
// Visits an object before its children and drops the whole subtree of an inactive one.
template <class Pred> void Collect(const SceneObject& object, Pred& pred, std::vector<SceneObject*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (pred(object)) {
        out.push_back(const_cast<SceneObject*>(&object));
    }
    for (const auto& child : object.Children()) {
        Collect(*child, pred, out);
    }
}

// Results follow the order of scenes, then roots, then depth first, which decides what the
// single-result searches return.
template <class Pred> std::vector<SceneObject*> FindAll(Pred pred) {
    std::vector<SceneObject*> out;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            Collect(*root, pred, out);
        }
    }
    return out;
}
} // namespace

// Gathers every match before taking the first, so the cost is a full walk even when the first
// object matches.
SceneObject* SceneObject::Find(const std::string& objectName) {
    auto all = FindAll([&](const SceneObject& o) { return o.Name() == objectName; });
    return all.empty() ? nullptr : all.front();
}

SceneObject* SceneObject::FindWithTag(const std::string& objectTag) {
    auto all = FindAllWithTag(objectTag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(const std::string& objectTag) {
    return FindAll([&](const SceneObject& o) { return o.Tag() == objectTag; });
}

} // namespace Engine
