#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

#include <string>
#include <vector>

namespace TweenTests {

// Receives tween callbacks by name and records them.
class TweenProbe : public Engine::Component {
public:
    std::vector<float> values;
    int updates = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> completions;

    void Receive(float value) { values.push_back(value); }
    void Updated() { ++updates; }
    void Done(Engine::Ref<Engine::SceneObject> argument) { completions.push_back(argument); }

    static void RegisterType();
};

// A second type with the same operation name, to show delivery reaches every component that has it.
class OtherProbe : public Engine::Component {
public:
    std::vector<float> values;
    void Receive(float value) { values.push_back(value); }

    static void RegisterType();
};

// A registered type without the callback operations.
class Bystander : public Engine::Component {
public:
    static void RegisterType();
};

} // namespace TweenTests
