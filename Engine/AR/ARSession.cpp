/*
 * Registers sessions with the AR world as they are enabled and disabled; the world works out from
 * that list whether a session runs.
 */
#include "Engine/AR/ARSession.h"

#include "Engine/AR/ARWorld.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

TrackingState ARSession::CurrentTrackingState() {
    const ARWorld* world = Runtime::Current().FindService<ARWorld>();
    // Without a world service the answer is the same as with no running session.
    return world ? world->SessionTrackingState() : TrackingState::None;
}

void ARSession::OnEnable() {
    ARWorld& world = Runtime::Current().GetService<ARWorld>();
    ARWorld::Track(world.sessions, *this);
}

void ARSession::OnDisable() {
    if (ARWorld* world = Runtime::Current().FindService<ARWorld>()) {
        ARWorld::Untrack(world->sessions, *this);
    }
}

void ARSession::RegisterType() {
    TypeRegistry::Instance().Register<ARSession>("ARSession").Op("StartSession", &ARSession::StartSession);
}

} // namespace Engine
