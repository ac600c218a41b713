/*
 * Holds a value clamped to a range and raises an event when SetValue changes it.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Core/TypeRegistry.h"

#include <algorithm>

namespace Engine::UI {

// The bounds are ordered first, so a reversed range works too: with minimum 10 and maximum 0, 12
// becomes 10.
float Slider::Clamped(float v) const {
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::SetValue(float newValue) {
    float v = Clamped(newValue);
    // Compared after clamping, so pushing further past an end already reached raises nothing.
    if (v == value) {
        return;
    }
    value = v;
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamped(newValue);
}

// A reversed range from 10 to 0 turns 4 into 0.6.
float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

void Slider::OnCreate() {
    value = Clamped(value);
}

void Slider::RegisterType() {
    TypeRegistry::Instance()
        .Register<Slider>("Slider")
        .Field("interactable", &Slider::interactable)
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Op("SetValue", &Slider::SetValue);
}

} // namespace Engine::UI
