/*
 * Hides the whole list first and then shows one drawn entry, so the outcome does not depend on
 * which objects were active before.
 */
#include "Runtime/Games/EndlessRunner/EnableRandomObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TypeRegistry.h"

void EnableRandomObject::OnStart() {
    if (objects.empty()) {
        Engine::Log::Error("EnableRandomObject on \"{}\" has no objects to choose from", Name());
        return;
    }
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        if (object) {
            object->SetActive(false);
        }
    }
    // The index must stay below the size: 0 to 2 for three entries. An object listed twice is
    // drawn twice as often, and drawing an empty entry shows nothing.
    const Engine::Ref<Engine::SceneObject>& chosen =
        objects[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(objects.size())))];
    if (chosen) {
        chosen->SetActive(true);
    }
}

void EnableRandomObject::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<EnableRandomObject>("EnableRandomObject")
        .Field("objects", &EnableRandomObject::objects);
}
