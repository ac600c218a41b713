/*
 * Recomputes one scale factor every frame from the runtime's clock alone, keeping no state between
 * frames.
 */
#include "Runtime/UI/UniformScalePingPong.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>

namespace Morvane::Base::UI {

void UniformScalePingPong::OnUpdate() {
    double t = Engine::Runtime::Current().TimeSinceStart();
    // Ping-pong over [0, 1] at half speed, then eased in and out at both ends.
    double p = 1.0 - std::abs(std::fmod(t * 0.5, 2.0) - 1.0);
    // Smoothstep flattens both ends of the triangle wave: at t = 0.5 s, p is 0.25 and s is
    // 0.15625, and at t = 2 s both are 1, which gives exactly maxScale.
    double s = p * p * (3.0 - 2.0 * p);
    auto k = static_cast<float>(maxScale * s + minScale * (1.0 - s));
    objectToScale->GetTransform().SetLocalScale(Engine::Vector3{k, k, k});
}

void UniformScalePingPong::RegisterType() {
    using Self = UniformScalePingPong;
    Engine::TypeRegistry::Instance()
        .Register<Self>("UniformScalePingPong")
        .Field("objectToScale", &Self::objectToScale)
        .Field("minScale", &Self::minScale)
        .Field("maxScale", &Self::maxScale);
}

} // namespace Morvane::Base::UI
