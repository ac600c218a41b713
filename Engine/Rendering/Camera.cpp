/*
 * Finds cameras in the current runtime, manages a camera's stack of other cameras and maps world
 * points to screen pixels. Stack entries are Refs that can go empty, so the methods that list or
 * change the stack prune it first. Projection goes from world to camera space, then to clip space,
 * then to pixels of the device's screen.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {
void Prune(std::vector<Ref<Camera>>& stack) {
    std::erase_if(stack, [](const Ref<Camera>& c) { return !c; });
}
} // namespace

// Searches anew on each call and returns the first enabled match, or null when there is none.
Camera* Camera::Main() {
    for (Camera* camera : Runtime::Current().FindObjectsOfType<Camera>()) {
        if (camera->Enabled() && camera->GetSceneObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* camera : Runtime::Current().FindObjectsOfType<Camera>()) {
        if (camera->Enabled()) {
            out.push_back(camera);
        }
    }
    // Stable, so cameras of equal depth keep the order in which the runtime listed them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

std::vector<Ref<Camera>> Camera::Stack() const {
    // Prunes a copy, because a const method cannot change the member.
    std::vector<Ref<Camera>> live = stack;
    Prune(live);
    return live;
}

void Camera::InsertInStack(int index, Camera& camera) {
    // Pruning first makes index count live cameras, as in the list Stack returns. With two of them
    // 0 to 2 are valid, and 2 appends.
    Prune(stack);
    if (index < 0 || index > static_cast<int>(stack.size())) {
        throw std::out_of_range("camera stack index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(stack.size()));
    }
    stack.insert(stack.begin() + index, Ref<Camera>(&camera));
}

bool Camera::RemoveFromStack(const Camera& camera) {
    Prune(stack);
    auto it =
        std::find_if(stack.begin(), stack.end(), [&](const Ref<Camera>& c) { return c.Get() == &camera; });
    if (it == stack.end()) {
        return false;
    }
    stack.erase(it);
    return true;
}

bool Camera::StackContains(const Camera& camera) const {
    return std::any_of(stack.begin(), stack.end(), [&](const Ref<Camera>& c) { return c.Get() == &camera; });
}

int Camera::PixelWidth() const {
    return Runtime::Current().GetDevice().ScreenWidth();
}

int Camera::PixelHeight() const {
    return Runtime::Current().GetDevice().ScreenHeight();
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The unit scale keeps the scale of the camera's object from distorting the view.
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3{1, 1, 1}).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect =
        PixelHeight() > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()) : 1.0f;
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 view = WorldToCameraMatrix().MultiplyPoint(world);
    Vector4 clip = ProjectionMatrix().MultiplyPoint4(Vector4{view.x, view.y, view.z, 1});
    // Such a point has no place on the screen; NaN marks that while z still holds its camera-space
    // depth.
    if (clip.w == 0) {
        float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, view.z};
    }
    // Maps -1..1 to 0..width: 0.5 on a screen 1920 wide gives 1.5 * 0.5 * 1920 = 1440.
    float x = (clip.x / clip.w + 1) * 0.5f * static_cast<float>(PixelWidth());
    float y = (clip.y / clip.w + 1) * 0.5f * static_cast<float>(PixelHeight());
    return {x, y, view.z};
}

void Camera::RegisterType() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // The numbers must match the values of CameraRenderType.
    registry.RegisterEnum<CameraRenderType>("CameraRenderType", {{"base", 0}, {"overlay", 1}});
    registry.Register<Camera>("Camera")
        .Field("depth", &Camera::depth)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("renderType", &Camera::renderType)
        .Field("stack", &Camera::stack);
}

} // namespace Engine
