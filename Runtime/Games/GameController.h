#pragma once

#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Runtime/Games/GameType.h"

class AudioManager;
class FaceTrackingController;

namespace Morvane::Base {
class BaseCollectionManager;
class FactGatherController;
class PaintManager;
} // namespace Morvane::Base

namespace Morvane::Base::Games {

class EndlessRunnerController;

// The campaign content's activity controller: which activity the campaign runs, whether the character
// controls replace the action button, and the theme colours. Its static slots are the activity
// registry: each activity writes itself into its slot at creation. The slots are never cleared; a slot
// whose component was destroyed with its content reads as empty until the next one registers.
class GameController : public Engine::Component {
public:
    static inline Engine::Ref<GameController> instance;

    GameType gameType = GameType::arColouring;
    bool useCharacterControls = false;

    static inline Engine::Ref<EndlessRunnerController> endlessRunnerController;
    static inline Engine::Ref<::FaceTrackingController> facetrackingController;
    static inline Engine::Ref<FactGatherController> factGatherController;
    static inline Engine::Ref<BaseCollectionManager> collectionManager;
    static inline Engine::Ref<::AudioManager> audioManager;
    static inline Engine::Ref<PaintManager> paintManager;

    Engine::Color primaryColour;
    Engine::Color secondaryColour;
    Engine::Color tertiaryColour;

    // Hands the image tracker that an image library started to the registered activity of `gameType`.
    // An empty slot for that type is logged as an error and nothing else happens.
    void Setup(Engine::Ref<Engine::ARTrackedImageManager> imageManager);
    void SetupEndlessRunner(Engine::Ref<Engine::ARTrackedImageManager> imageManager);
    // Face tracking takes no tracker: it follows faces, not pictures.
    void SetupFaceTracking();
    // The runner's countdown waits for its player to be ready; other activities have no such wait.
    void TutorialClosed();
    void PlayAgain();

    static void RegisterType();

protected:
    void OnCreate() override;

private:
    void SetRunnerReady(const char* caller);
};

} // namespace Morvane::Base::Games
