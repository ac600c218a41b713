#pragma once

#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Morvane::Base {

// The tracked-picture collection activity, and the base of collection managers that add to it. So far
// it takes its registry slot (for subclasses too) and keeps the image tracker it is handed; the items,
// their collecting and the action events are not part of it yet, so Action has nothing to raise.
class BaseCollectionManager : public Engine::Component {
public:
    Engine::Ref<Engine::ARTrackedImageManager> trackedImageManager;

    virtual void Setup(Engine::Ref<Engine::ARTrackedImageManager> imageManager);
    virtual void Action();

    static void RegisterType();

protected:
    void OnCreate() override;
};

} // namespace Morvane::Base
