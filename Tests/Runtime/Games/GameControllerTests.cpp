/*
 * Tests the controller that connects a campaign's content to its activity. One live controller
 * holds a static slot, and its gameType decides which activity slot Setup, TutorialClosed and
 * PlayAgain reach for. The activities fill their own slots when created, so the tests create them
 * first and then look at what the calls changed in them. An activity that is absent or destroyed
 * must give one error and nothing more. The finale's slot is tested here too, since it treats
 * duplicates differently.
 */
#include "Tests/Runtime/Games/ActivityWorld.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Time.h"

#include <gmock/gmock.h>

namespace ActivityTests {

using Engine::LogLevel;
using testing::HasSubstr;

class GameControllerTest : public ActivityWorld {
protected:
    GameControllerTest() {
        tracker = &TestScene().CreateObject("XR Origin").AddComponent<Engine::ARTrackedImageManager>();
    }

    GameController& AddController(GameType type, const std::string& objectName = "Content") {
        GameController& controller = TestScene().CreateObject(objectName).AddComponent<GameController>();
        // Set after the component exists, which is enough because Setup reads the type at each
        // call. The tests also change it between calls.
        controller.gameType = type;
        return controller;
    }

    Engine::ARTrackedImageManager* tracker;
};

TEST_F(GameControllerTest, TheFirstLiveControllerKeepsTheSlotAndALaterOneRemovesOnlyItsComponent) {
    GameController& first = AddController(GameType::endlessRunner, "First");
    Engine::SceneObject& secondObject = TestScene().CreateObject("Second");
    secondObject.AddComponent<GameController>();
    // The surplus component is gone only after a frame, so the lookup below has to wait for it.
    StepFrames(1);
    EXPECT_EQ(GameController::instance.Get(), &first);
    EXPECT_EQ(secondObject.GetComponent<GameController>(), nullptr);
    EXPECT_TRUE(Engine::Ref<Engine::SceneObject>(secondObject)) << "its scene object stays";

    // Destroys the holder with its object. The slot then reads as null, and the next controller
    // created can take it.
    Engine::Destroy(first.GetSceneObject());
    StepFrames(1);
    EXPECT_FALSE(GameController::instance) << "a destroyed controller reads as absent";
    GameController& next = AddController(GameType::arColouring, "Next");
    EXPECT_EQ(GameController::instance.Get(), &next) << "and does not block its successor";
}

TEST_F(GameControllerTest, SetupHandsTheTrackerToTheActivityOfTheGameTypeOnly) {
    GameController& controller = AddController(GameType::arColouring);
    Engine::SceneObject& activities = TestScene().CreateObject("Activities");
    activities.AddComponent<PaintManager>();
    // The slot holds the activity created last.
    PaintManager& paint = activities.AddComponent<PaintManager>();
    auto& runner = activities.AddComponent<EndlessRunnerController>();
    auto& facts = activities.AddComponent<FactGatherController>();
    auto& collection = activities.AddComponent<BaseCollectionManager>();
    auto& faces = activities.AddComponent<::FaceTrackingController>();
    // The face manager and template are set by hand, because this activity shows its setup through
    // the prefab it hands over and not through the tracker.
    faces.faceManager = TestScene().CreateObject("Faces").AddComponent<Engine::ARFaceManager>();
    faces.faceTemplate = World().Assets().Create<Engine::Template>(
        nlohmann::json{{"object", {{"name", "Face"}}}}, "Face.template.json");
    // Drops whatever creating the activities logged, so that the error check in the loop concerns
    // Setup alone.
    ClearLog();

    struct Case {
        // A plain number, so the table can also hold 5 and -1, which reach none of the activities
        // and log no error either.
        int type;
        bool paint, runner, facts, collection, faces;
    };
    // The flags are not in the order of the numbers: type 2 sets the last one, faces, while 3 is
    // facts and 4 is collection.
    const Case cases[] = {
        {0, true, false, false, false, false},   {1, false, true, false, false, false},
        {2, false, false, false, false, true},   {3, false, false, true, false, false},
        {4, false, false, false, true, false},   {5, false, false, false, false, false},
        {-1, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // All receivers are emptied before each row, or a tracker handed over in an earlier row
        // would look like a result of this one.
        paint._imageTarget = runner._imageTarget = facts._imageTarget = collection.trackedImageManager =
            nullptr;
        faces.faceManager->SetFacePrefab(nullptr);
        controller.gameType = static_cast<GameType>(c.type);

        controller.Setup(tracker);

        // Comparing the match with the flag checks both sides at once: the chosen activity got the
        // tracker and the others did not.
        EXPECT_EQ(paint._imageTarget == tracker, c.paint);
        EXPECT_EQ(runner._imageTarget == tracker, c.runner);
        EXPECT_EQ(facts._imageTarget == tracker, c.facts);
        EXPECT_EQ(collection.trackedImageManager == tracker, c.collection);
        EXPECT_EQ(faces.faceManager->FacePrefab() == faces.faceTemplate, c.faces);
        EXPECT_TRUE(LogLines(LogLevel::Error).empty());
    }
}

TEST_F(GameControllerTest, AnEmptyOrStaleSlotIsAnErrorAndNothingElse) {
    // The activities of an earlier campaign, gone with its content.
    Engine::SceneObject& earlier = TestScene().CreateObject("Earlier content");
    // These four slots have been filled and then lost their object, while the face slot was never
    // filled in this test. Both kinds must end in the same single error.
    earlier.AddComponent<PaintManager>();
    earlier.AddComponent<EndlessRunnerController>();
    earlier.AddComponent<FactGatherController>();
    earlier.AddComponent<BaseCollectionManager>();
    Engine::Destroy(earlier);
    StepFrames(1);
    GameController& controller = AddController(GameType::arColouring);
    ClearLog();

    const std::pair<GameType, const char*> cases[] = {
        {GameType::arColouring, "PaintManager"},
        {GameType::endlessRunner, "EndlessRunnerController"},
        {GameType::faceTracking, "FaceTrackingController"},
        {GameType::factGather, "FactGatherController"},
        {GameType::basicCollection, "BaseCollectionManager"},
    };
    for (const auto& [type, component] : cases) {
        SCOPED_TRACE(component);
        ClearLog();
        controller.gameType = type;
        controller.Setup(tracker);
        const auto errors = LogLines(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // The message has to name the component that is absent, so an error from another branch
        // does not pass.
        EXPECT_THAT(errors[0], HasSubstr(component));
    }
    EXPECT_TRUE(tracker->IsActiveAndEnabled()) << "the tracker that was started stays";
}

TEST_F(GameControllerTest, TutorialClosedAndPlayAgainMakeOnlyTheRunnerReady) {
    GameController& controller = AddController(GameType::arColouring);
    auto& runner = TestScene().CreateObject("Runner").AddComponent<EndlessRunnerController>();
    ClearLog();

    using Call = void (GameController::*)();
    // Both calls must behave alike, so they share one body. The flag is reset in each pass because
    // the pass before leaves it true.
    for (Call call : {&GameController::TutorialClosed, &GameController::PlayAgain}) {
        runner.isReady = false;
        controller.gameType = GameType::arColouring;
        (controller.*call)();
        EXPECT_FALSE(runner.isReady) << "a colouring campaign has no countdown to start";

        controller.gameType = GameType::endlessRunner;
        (controller.*call)();
        EXPECT_TRUE(runner.isReady);
    }
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());

    Engine::Destroy(runner.GetSceneObject());
    StepFrames(1);
    // The type is still endlessRunner from the last pass, so each of the two calls looks for the
    // destroyed runner and logs one error.
    controller.TutorialClosed();
    controller.PlayAgain();
    EXPECT_EQ(LogLines(LogLevel::Error).size(), 2u) << "no live runner to make ready";
}

TEST_F(GameControllerTest, ASecondFinaleRemovesItsObjectAndADestroyedOneLeavesTheSlotToTheNext) {
    using Morvane::Base::Finale;
    Finale& first = TestScene().CreateObject("Show").AddComponent<Finale>();
    // Held through a Ref, which reads as null once the object is destroyed. Unlike a surplus
    // GameController, a surplus Finale takes its whole scene object with it.
    Engine::Ref<Engine::SceneObject> duplicate(TestScene().CreateObject("Second show"));
    duplicate->AddComponent<Finale>();
    StepFrames(1);
    EXPECT_EQ(Finale::instance.Get(), &first);
    EXPECT_FALSE(duplicate);

    Engine::Destroy(first.GetSceneObject());
    StepFrames(1);
    Finale& next = TestScene().CreateObject("Next show").AddComponent<Finale>();
    EXPECT_EQ(Finale::instance.Get(), &next);
}

} // namespace ActivityTests
