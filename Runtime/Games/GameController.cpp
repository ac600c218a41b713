/*
 * Picks the running activity by gameType, finds its component in a static slot and passes the
 * image tracker on to it. The components have to be created before Setup runs, because it reads
 * the slots once and does not wait or retry. The tutorial and play-again calls take a second path,
 * which ends at the runner's isReady flag. An empty slot leads to an error in the log on both
 * paths.
 */
#include "Runtime/Games/GameController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Runtime/Colouring/PaintManager.h"
#include "Runtime/Games/EndlessRunner/EndlessRunnerController.h"
#include "Runtime/Games/FaceTracking/FaceTrackingController.h"
#include "Runtime/Games/FactGather/FactGatherController.h"
#include "Runtime/General/Content/BaseCollectionManager.h"

namespace Morvane::Base::Games {

namespace {

void MissingActivity(const char* component, const char* activity) {
    Engine::Log::Error("GameController: no {} is registered to set up the {} activity", component, activity);
}

} // namespace

// The first live controller keeps its place and a later one destroys itself, the reverse of
// ARCharacterController, where the newcomer wins. Returning early keeps the surplus one out of the
// instance slot.
void GameController::OnCreate() {
    if (instance && instance.Get() != this) {
        Engine::Destroy(*this);
        return;
    }
    instance = this;
}

void GameController::Setup(Engine::Ref<Engine::ARTrackedImageManager> imageManager) {
    // There is no default case: a value outside the enumeration, such as 7, falls through to the
    // end without a log entry.
    switch (gameType) {
    case GameType::arColouring:
        if (PaintManager* paint = paintManager.Get()) {
            paint->SetupPaintManager(imageManager);
        } else {
            MissingActivity("PaintManager", "colouring");
        }
        return;
    case GameType::endlessRunner:
        SetupEndlessRunner(imageManager);
        return;
    case GameType::faceTracking:
        SetupFaceTracking();
        return;
    case GameType::factGather:
        if (FactGatherController* facts = factGatherController.Get()) {
            facts->Setup(imageManager);
        } else {
            MissingActivity("FactGatherController", "fact-gathering");
        }
        return;
    case GameType::basicCollection:
        if (BaseCollectionManager* collection = collectionManager.Get()) {
            collection->Setup(imageManager);
        } else {
            MissingActivity("BaseCollectionManager", "collection");
        }
        return;
    }
}

void GameController::SetupEndlessRunner(Engine::Ref<Engine::ARTrackedImageManager> imageManager) {
    if (EndlessRunnerController* runner = endlessRunnerController.Get()) {
        runner->Setup(imageManager);
    } else {
        MissingActivity("EndlessRunnerController", "endless-runner");
    }
}

// Also callable by name through the type registry, so it does not check gameType; it depends just
// on the slot being filled.
void GameController::SetupFaceTracking() {
    if (::FaceTrackingController* faces = facetrackingController.Get()) {
        faces->Setup();
    } else {
        MissingActivity("FaceTrackingController", "face-tracking");
    }
}

void GameController::TutorialClosed() {
    SetRunnerReady("TutorialClosed");
}

void GameController::PlayAgain() {
    SetRunnerReady("PlayAgain");
}

// Both buttons may call this in any activity, as types other than the runner return silently. The
// caller's name serves the log message alone. Setting the flag twice has the same effect as once.
void GameController::SetRunnerReady(const char* caller) {
    if (gameType != GameType::endlessRunner) {
        return;
    }
    if (EndlessRunnerController* runner = endlessRunnerController.Get()) {
        runner->isReady = true;
    } else {
        Engine::Log::Error("GameController: {} found no EndlessRunnerController to make ready", caller);
    }
}

void GameController::RegisterType() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // These numbers repeat the enumerators of GameType and must change together with them, or a
    // name would select a different activity.
    registry.RegisterEnum<GameType>("GameType", {{"arColouring", 0},
                                                 {"endlessRunner", 1},
                                                 {"faceTracking", 2},
                                                 {"factGather", 3},
                                                 {"basicCollection", 4}});
    registry.Register<GameController>("GameController")
        .Field("gameType", &GameController::gameType)
        .Field("useCharacterControls", &GameController::useCharacterControls)
        .Field("primaryColour", &GameController::primaryColour)
        .Field("secondaryColour", &GameController::secondaryColour)
        .Field("tertiaryColour", &GameController::tertiaryColour)
        .Op("SetupFaceTracking", &GameController::SetupFaceTracking)
        .Op("TutorialClosed", &GameController::TutorialClosed)
        .Op("PlayAgain", &GameController::PlayAgain);
}

} // namespace Morvane::Base::Games
