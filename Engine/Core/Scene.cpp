/*
 * Creates root objects, attaching each to the scene and its owning list before its active state is
 * refreshed.
 */
#include "Engine/Core/Scene.h"

namespace Engine {

SceneObject& Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<SceneObject>(std::move(objectName));
    SceneObject& ref = *object;
    ref.AttachTo(this, nullptr);
    roots.push_back(std::move(object));
    ref.RefreshHierarchy(true);
    return ref;
}

} // namespace Engine
