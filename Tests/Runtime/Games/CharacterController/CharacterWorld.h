#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputService.h"
#include "Engine/Math/Mathf.h"
#include "Runtime/Games/ARCharacterControls.h"
#include "Runtime/Games/CharacterController/ARCharacterController.h"
#include "Runtime/Games/CharacterController/JoystickCharacterController.h"
#include "Tests/Fixtures/TestWorld.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace Morvane::Testing {

// A character under a page object, the button panel and the stick, loaded from scene data. Every event
// list of the character counts its raises in `raised`.
class CharacterWorld : public TestWorld {
public:
    static constexpr float dt = static_cast<float>(frameTime);

    CharacterWorld() {
        Engine::InputAction::RegisterType();
        ARCharacterController::RegisterType();
        ARCharacterControls::RegisterType();
        JoystickCharacterController::RegisterType();
        LoadSceneFromString(R"({"objects": [
            {"name": "Page", "children": [
                {"name": "Character", "components": [{"type": "ARCharacterController"}]}]},
            {"name": "Controls", "components": [{"type": "ARCharacterControls"}]},
            {"name": "Stick", "components": [
                {"type": "JoystickCharacterController", "fields": {"move": {"name": "Move"}}}]}]})");
        page = Engine::SceneObject::Find("Page");
        character = page->GetComponentInChildren<ARCharacterController>();
        controls = Engine::SceneObject::Find("Controls")->GetComponent<ARCharacterControls>();
        stick = Engine::SceneObject::Find("Stick");
        Count(*character);
        // Between frames the frame time then reads as one frame, as it does for a press in a real frame.
        StepFrames(1);
    }

    void Count(ARCharacterController& c) {
        const std::pair<const char*, Engine::EventList<>*> lists[] = {{"action", &c.actionEvents},
                                                                      {"actionEnd", &c.actionEndEvents},
                                                                      {"forward", &c.moveForwardEvents},
                                                                      {"backwards", &c.moveBackwardsEvents},
                                                                      {"left", &c.rotateLeftEvents},
                                                                      {"right", &c.rotateRightEvents},
                                                                      {"stop", &c.stopEvents}};
        for (auto [name, list] : lists) {
            list->AddListener([counts = counts, key = std::string(name)] { ++(*counts)[key]; });
        }
    }

    Engine::InputService& Input() { return World().GetService<Engine::InputService>(); }
    // A drag of the stick with this value, delivered in the next frame's input phase.
    void Drag(Engine::Vector2 value) {
        Input().SetActionValue("Move", value);
        Input().SendDrag(*stick, {});
    }
    void Release() { Input().SendPointerUp(*stick, {}); }

    Engine::Transform& Body() { return character->GetTransform(); }
    float Yaw() { return Body().LocalEulerAngles().y; }
    void SetYaw(float degrees) { Body().SetLocalEulerAngles({0, degrees, 0}); }
    static Engine::Vector3 Facing(float yawDegrees) {
        const float r = yawDegrees * Engine::Mathf::Deg2Rad;
        return {std::sin(r), 0, std::cos(r)};
    }
    // Signed difference b - a of two angles in degrees, in (-180, 180].
    static float AngleDiff(float a, float b) {
        float d = std::fmod(b - a, 360.0f);
        if (d > 180) {
            d -= 360;
        } else if (d <= -180) {
            d += 360;
        }
        return d;
    }

    Engine::SceneObject* page = nullptr;
    Engine::SceneObject* stick = nullptr;
    ARCharacterController* character = nullptr;
    ARCharacterControls* controls = nullptr;
    // Shared with the listeners: the runtime, torn down after this fixture's members, still disables
    // the character and raises its lists.
    std::shared_ptr<std::map<std::string, int>> counts = std::make_shared<std::map<std::string, int>>();
    std::map<std::string, int>& raised = *counts;
};

} // namespace Morvane::Testing
