/*
 * Inserts an overlay camera into the main camera's stack at start and takes it out at destruction.
 * The main camera found at start is remembered, so the removal hits the same stack even if another
 * camera has become the main one since.
 */
#include "Runtime/General/Rendering/AddToCameraStack.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"

#include <stdexcept>

void AddToCameraStack::OnStart() {
    Engine::Camera* mainCamera = Engine::Camera::Main();
    if (!mainCamera) {
        Engine::Log::Error("AddToCameraStack on \"{}\": the scene has no main camera", Name());
        return;
    }
    cameraData = mainCamera;
    if (!camera) {
        Engine::Log::Error("AddToCameraStack on \"{}\": no camera to add to the stack", Name());
        return;
    }
    try {
        // An index that does not fit the stack throws; the overlay camera is then left out and the
        // error names the index and the stack's size.
        mainCamera->InsertInStack(stackIndex, *camera);
    } catch (const std::out_of_range&) {
        Engine::Log::Error("AddToCameraStack on \"{}\": stack index {} is out of range for a stack of {}",
                           Name(), stackIndex, mainCamera->Stack().size());
    }
}

void AddToCameraStack::OnDestroy() {
    if (cameraData && camera) {
        cameraData->RemoveFromStack(*camera);
    }
}

void AddToCameraStack::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<AddToCameraStack>("AddToCameraStack")
        .Field("camera", &AddToCameraStack::camera)
        .Field("stackIndex", &AddToCameraStack::stackIndex);
}
