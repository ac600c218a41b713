/*
 * Defines a tree node that owns its children and components and answers typed queries over them.
 * The queries test components with dynamic_cast, so asking for a base type also finds derived
 * ones. Searches up and down the tree build on the same lookups within one object. Activity is
 * held as a request and as an effective result, which the private refresh methods keep in step.
 * Friend classes reach the flags and lists directly and have to keep those rules themselves.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class Transform;

// A node of a scene: it owns its children and its components. Every object has a Transform first.
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Valid for the life of the object, since the constructor makes the Transform.
    Transform& GetTransform() const { return *transform; }
    SceneObject* Parent() const { return parent; }
    Scene* GetScene() const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Child(std::size_t index) const;
    // A direct child by name; null when there is none.
    SceneObject* FindChild(const std::string& childName) const;
    // A descendant by a slash-separated path of names, e.g. "UICanvas/ViewContent".
    SceneObject* FindPath(const std::string& path) const;

    // Moves this object under `newParent` (null: the scene root), keeping the world pose if asked.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // Creates an empty child object.
    SceneObject& CreateChild(std::string childName);

    // Across every loaded scene, active objects only.
    static SceneObject* Find(const std::string& objectName);
    static SceneObject* FindWithTag(const std::string& objectTag);
    static std::vector<SceneObject*> FindAllWithTag(const std::string& objectTag);

    template <class T, class... A> T& AddComponent(A&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Searches this object first, then its descendants; the flag admits inactive objects.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Starts at this object too, then climbs.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;
    friend class SceneBuilder;
    friend class SceneManager;

    // Takes the effective state of the parent, or for a root whether it is in a scene.
    void RefreshHierarchy(bool parentActive);
    void MarkHierarchy(bool parentActive, std::vector<SceneObject*>& changed);
    void Activate();
    void Deactivate();
    void CreateComponent(Component& component);
    void AttachTo(Scene* newScene, SceneObject* newParent);
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string name;
    std::string tag = "Untagged";
    // The request for this object alone. It survives while a parent is inactive, so the object
    // returns to it when the parent comes back.
    bool activeSelf = true;
    // The effective state, cached by MarkHierarchy: the parent is active, activeSelf is set, and
    // the object is neither dormant nor waiting for destruction.
    bool activeInHierarchy = false;
    // Objects being built by the loader stay dormant until the whole tree stands.
    bool dormant = false;
    // Makes the next MarkHierarchy pass on this object turn it inactive, whatever activeSelf says.
    bool destroyPending = false;
    // Set on roots only; GetScene climbs to find it.
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    // A shortcut to the first entry of components, which owns it.
    Transform* transform = nullptr;
    // The order matters: it gives the index for Child and decides which match a search meets
    // first.
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

// The reference is taken before ownership moves away. On an active object the hooks have already
// run on return, so values the caller sets afterwards come too late for OnCreate; pass those as
// constructor arguments.
template <class T, class... A> T& SceneObject::AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    AddComponent(std::move(component));
    return ref;
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& c : components) {
        // Components on their way to destruction are passed over although they are still in the
        // list.
        if (c->IsAlive() && !c->destroying) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components) {
        if (c->IsAlive() && !c->destroying) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                out.push_back(typed);
            }
        }
    }
    return out;
}

// Adds an object's own components before those of its children. An inactive object hides its
// subtree, but a dormant one does not, so the search also works in a tree still being built.
// Whether a component is enabled plays no part.
template <class T> void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy && !dormant) {
        return;
    }
    for (T* c : GetComponents<T>()) {
        out.push_back(c);
    }
    for (const auto& child : children) {
        child->CollectInChildren(out, includeInactive);
    }
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    // Collects the whole subtree first, so the cost does not shrink when an early component
    // matches.
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent) {
        // An inactive object is skipped but the climb goes on, as its parents may still be active.
        if (includeInactive || o->activeInHierarchy || o->dormant) {
            if (T* c = o->GetComponent<T>()) {
                return c;
            }
        }
    }
    return nullptr;
}

// Defined here because it needs the complete SceneObject. The owner is set only after
// construction, so a component's constructor cannot call it.
template <class T> T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

} // namespace Engine
