#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"

#include <vector>

namespace Engine {

// Base cameras draw a scene; overlay cameras are drawn on top of a base camera through its stack.
enum class CameraRenderType { Base, Overlay };

// A perspective camera looking along its object's +z, its screen the device's screen.
class Camera : public Component {
public:
    float depth = 0;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraRenderType renderType = CameraRenderType::Base;

    // The first enabled camera on an active object tagged "MainCamera", in scene order; null if none.
    static Camera* Main();
    // Every enabled camera on an active object, by depth (scene order among equal depths).
    static std::vector<Camera*> AllCameras();

    // The overlay cameras drawn after this one, in drawing order; destroyed cameras drop out.
    std::vector<Ref<Camera>> Stack() const;
    // Inserts at `index` (0 = drawn first); throws std::out_of_range when index is outside [0, size].
    void InsertInStack(int index, Camera& camera);
    // Removes the first occurrence; false when the camera is not in the stack.
    bool RemoveFromStack(const Camera& camera);
    bool StackContains(const Camera& camera) const;

    int PixelWidth() const;
    int PixelHeight() const;
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    // Screen pixels from the lower-left corner; z is the distance in front of the camera (negative
    // behind it, where x and y are not meaningful).
    Vector3 WorldToScreenPoint(Vector3 world) const;

    static void RegisterType();

private:
    std::vector<Ref<Camera>> stack;
};

} // namespace Engine
