#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

#include <vector>

// Shows one object of a list, picked at random once at start, and hides the others, so that each load
// of the content shows one of them.
class EnableRandomObject : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objects;

    static void RegisterType();

protected:
    void OnStart() override;
};
