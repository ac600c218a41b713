/*
 * Keeps one shared component that answers connectivity questions by reading the device's
 * reachability afresh on each call; the first component created stays the instance, and a later
 * one destroys its whole scene object.
 */
#include "Runtime/General/InternetConnection.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"

namespace Morvane::Base {

void InternetConnection::OnCreate() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Engine::Destroy(GetSceneObject());
    }
}

bool InternetConnection::IsConnected() const {
    return Engine::Runtime::Current().GetDevice().reachability !=
           Engine::NetworkReachabilityState::NotReachable;
}

void InternetConnection::RegisterType() {
    Engine::TypeRegistry::Instance().Register<InternetConnection>("InternetConnection");
}

} // namespace Morvane::Base
