#pragma once

#include "Engine/Core/EventList.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    EventList<float> onValueChanged;

    float Value() const { return value; }
    // Clamped into [minValue, maxValue]; raises onValueChanged when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a fraction of the range (0 for an empty range).
    float NormalizedValue() const;

    void OnCreate() override;

    static void RegisterType();

private:
    float Clamped(float v) const;
    float value = 0;
};

} // namespace Engine::UI
