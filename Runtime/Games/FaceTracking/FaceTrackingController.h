#pragma once

#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/ARFaceManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"

// The face-tracking activity: while it exists the AR camera faces the user, and the activity screen's
// face manager places `faceTemplate` on every face it finds.
class FaceTrackingController : public Engine::Component {
public:
    Engine::Ref<Engine::ARCameraManager> cameraManager;
    Engine::Ref<Engine::ARFaceManager> faceManager;
    Engine::Ref<Engine::Template> faceTemplate;

    // Gives the face manager the face template.
    void Setup();

    static void RegisterType();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
