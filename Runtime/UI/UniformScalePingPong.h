#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Morvane::Base::UI {

// Pulses a screen element between two uniform scales, one full pulse every 4 s of scaled time since
// start, so that every instance is in the same phase.
class UniformScalePingPong : public Engine::Component {
public:
    static void RegisterType();

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::UI::RectTransform> objectToScale;
    float minScale = 0;
    float maxScale = 0;
};

} // namespace Morvane::Base::UI
