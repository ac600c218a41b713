/*
 * Turns the AR camera to the user at creation and back to the world on destruction, and gives
 * faceTemplate to the face manager taken from the activity screen. OnCreate stops at the first
 * lookup that fails, after logging it. The registry slot is filled before those lookups, so
 * GameController can still reach this component and call Setup.
 */
#include "Runtime/Games/FaceTracking/FaceTrackingController.h"

#include "Engine/AR/CameraFacingDirection.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/UI/Views/ViewColourScan.h"

void FaceTrackingController::OnCreate() {
    Morvane::Base::Games::GameController::facetrackingController = this;
    Engine::SceneObject* arCamera = Engine::SceneObject::FindWithTag("ARCamera");
    if (!arCamera) {
        Engine::Log::Error("FaceTrackingController: no scene object is tagged \"ARCamera\"");
        return;
    }
    cameraManager = arCamera->GetComponent<Engine::ARCameraManager>();
    if (!cameraManager) {
        Engine::Log::Error("FaceTrackingController: \"{}\" has no ARCameraManager", arCamera->Name());
        return;
    }
    cameraManager->SetRequestedFacingDirection(Engine::CameraFacingDirection::User);
    // The camera has already been turned by now, so a missing screen costs the face template but
    // not the facing direction.
    Morvane::Base::UI::ViewColourScan* screen = Morvane::Base::UI::ViewColourScan::instance.Get();
    if (!screen) {
        Engine::Log::Error(
            "FaceTrackingController: there is no activity screen to take the face manager from");
        return;
    }
    faceManager = screen->faceManager;
    Setup();
}

// Runs at the end of OnCreate and again whenever GameController sets up face tracking; a repeat
// hands over the current template once more.
void FaceTrackingController::Setup() {
    if (!faceManager) {
        Engine::Log::Error("FaceTrackingController: no face manager to give the face template to");
        return;
    }
    faceManager->SetFacePrefab(faceTemplate);
}

void FaceTrackingController::OnDestroy() {
    // Empty if OnCreate found no camera, in which case there is no direction to restore.
    if (cameraManager) {
        cameraManager->SetRequestedFacingDirection(Engine::CameraFacingDirection::World);
    }
}

void FaceTrackingController::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<FaceTrackingController>("FaceTrackingController")
        .Field("faceTemplate", &FaceTrackingController::faceTemplate)
        .Op("Setup", &FaceTrackingController::Setup);
}
