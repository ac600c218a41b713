/*
 * Provides the probe component that the core tests watch the engine through. Its hooks and Poke
 * append to one log shared by all Recorders, which makes order across objects comparable, while
 * Take and Say leave their arguments in fields. RegisterType has to run before scene data can name
 * the component.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

#include <string>
#include <vector>

namespace CoreTests {

// Every hook call of every Recorder, in order, as "<label>.<hook>".
std::vector<std::string>& Calls();

enum class Mood { calm = 0, busy = 1 };

struct Settings {
    float speed = 0;
    std::vector<std::string> names;
};

// A component that writes down its hooks and carries one field of every kind scene data knows.
class Recorder : public Engine::Component {
public:
    Recorder() = default;
    // Lets code set the label during construction, so that even the OnCreate line carries it.
    explicit Recorder(std::string name) : label(std::move(name)) {}

    std::string label;
    bool flag = false;
    int count = 0;
    float amount = 0;
    Mood mood = Mood::calm;
    Engine::Vector3 offset;
    Engine::Color tint;
    std::vector<int> numbers;
    Settings settings;
    Engine::Ref<Engine::SceneObject> other;
    Engine::Ref<Recorder> peer;
    std::vector<Engine::Ref<Recorder>> peers;
    Engine::Ref<Engine::Template> prefab;
    Engine::EventList<> onPoke;
    Engine::EventList<int> onNumber;

    // Take adds up instead of overwriting, so the sum tells whether several calls arrived. Say
    // keeps just the latest text.
    int received = 0;
    std::string lastText;

    void OnCreate() override { Calls().push_back(label + ".OnCreate"); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void OnStart() override { Calls().push_back(label + ".OnStart"); }
    void OnUpdate() override {
        // Off by default, because a line per frame would bury the other hooks in tests that step
        // many frames.
        if (logUpdates) {
            Calls().push_back(label + ".OnUpdate");
        }
    }
    void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }

    void Poke() { Calls().push_back(label + ".Poke"); }
    void Take(int value) { received += value; }
    void Say(std::string text) { lastText = text; }
    // An operation that throws when called by name or through a binding.
    void Fail() { throw std::runtime_error("boom"); }

    // Set from code, since it is not a registered field.
    bool logUpdates = false;

    static void RegisterType();
};

} // namespace CoreTests
