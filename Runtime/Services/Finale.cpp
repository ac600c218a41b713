/*
 * Keeps one Finale as the shared instance: another one created while the slot is taken destroys
 * its whole scene object, not just itself.
 */
#include "Runtime/Services/Finale.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"

namespace Morvane::Base {

void Finale::OnCreate() {
    if (instance && instance.Get() != this) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    instance = this;
}

void Finale::StartFinale() {}

void Finale::RegisterType() {
    Engine::TypeRegistry::Instance().Register<Finale>("Finale");
}

} // namespace Morvane::Base
