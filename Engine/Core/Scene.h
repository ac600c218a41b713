/*
 * Holds a scene's name, handle and root objects. Runtime adds and removes roots directly as a
 * friend, when it instantiates templates and runs queued destructions.
 */
#pragma once

#include "Engine/Core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A loaded scene: it owns its root objects.
class Scene {
public:
    Scene(std::string name, int handle) : name(std::move(name)), handle(handle) {}

    const std::string& Name() const { return name; }
    int Handle() const { return handle; }
    bool IsLoaded() const { return loaded; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }
    SceneObject& CreateObject(std::string objectName);

private:
    friend class Runtime;
    friend class SceneObject;
    friend class SceneManager;

    std::string name;
    int handle;
    // False until a friend class sets it; building a Scene does not make it loaded.
    bool loaded = false;
    // Sole owner of the roots: erasing an entry deletes that object.
    std::vector<std::unique_ptr<SceneObject>> roots;
};

} // namespace Engine
