/*
 * Checks how reference image libraries come about and grow: loaded from JSON named in scene data,
 * created at run time, and extended by jobs that validate a picture. Bad arguments throw when a
 * job is scheduled, whereas a picture that fails validation is reported through the job's status
 * after the next frame. The last test joins both sides, with a manager that follows a library
 * while jobs are still adding to it. Helpers supply a picture that passes validation and an empty
 * mutable library.
 */
#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARTrackedImage.h"
#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/AR/MutableRuntimeReferenceImageLibrary.h"
#include "Engine/AR/XRReferenceImageLibrary.h"
#include "Engine/Core/LoadContext.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Tests/Fixtures/TestWorld.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::AddReferenceImageJobStatus;
using Engine::MutableRuntimeReferenceImageLibrary;
using Engine::Ref;
using Engine::Texture2D;

class ReferenceImageLibraryTest : public Morvane::Testing::TestWorld {
public:
    // Registers the types before any test loads a scene, since scene data refers to the component
    // by its type name. The manager starts without a library; tests that need one set or create
    // it.
    ReferenceImageLibraryTest() {
        Engine::ARSession::RegisterType();
        Engine::ARTrackedImageManager::RegisterType();
        Engine::XRReferenceImageLibrary::RegisterType();
        TestScene().CreateObject("AR Session").AddComponent<Engine::ARSession>();
        manager = &TestScene().CreateObject("XR Origin").AddComponent<Engine::ARTrackedImageManager>();
    }
    Engine::ARWorld& Device() { return World().GetService<Engine::ARWorld>(); }
    // A 4 x 2 texture with a light and a dark half: something a tracker can find.
    Ref<Texture2D> Picture() {
        // Only columns 0 and 1 are painted, columns 2 and 3 stay as created, and that contrast
        // lets the picture pass validation. The 4 to 2 shape matters as well, because an expected
        // height is derived from it.
        auto texture = World().Assets().Create<Texture2D>(4, 2);
        for (int x = 0; x < 2; ++x) {
            texture->SetPixel(x, 0, Engine::Color{1, 1, 1, 1});
            texture->SetPixel(x, 1, Engine::Color{1, 1, 1, 1});
        }
        return texture;
    }
    // The cast gives an empty Ref where the device does not support mutable libraries, so this
    // relies on the device's initial setting, which does.
    Ref<MutableRuntimeReferenceImageLibrary> Mutable() {
        return manager->CreateRuntimeLibrary().As<MutableRuntimeReferenceImageLibrary>();
    }

    Engine::ARTrackedImageManager* manager;
};

TEST_F(ReferenceImageLibraryTest, FixedLibraryLoadsFromDataNamedInScene) {
    WriteDataFile("Libraries/pages.json", R"({"images": [
        {"name": "Page", "guid": "0F8FAD5B-D9CB-469F-A165-70867728950E", "size": [0.21, 0.297]},
        {"name": "Cover", "guid": "7c9e6679-7425-40de-944b-e07fc1f90ae7"}]})");
    auto& scene = LoadSceneFromString(R"({"objects": [{"name": "Tracker", "components": [
        {"type": "ARTrackedImageManager", "fields": {"referenceLibrary": {"asset": "Libraries/pages.json"},
                                                     "requestedMaxNumberOfMovingImages": 1}}]}]})");
    // The manager from the loaded scene, not the fixture's one; the new object is the last root.
    auto* loaded = scene.Roots().back()->GetComponent<Engine::ARTrackedImageManager>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->RequestedMaxNumberOfMovingImages(), 1);
    const Engine::ReferenceImageLibrary* library = loaded->ReferenceLibrary().Get();
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(library->Count(), 2);
    EXPECT_EQ((*library)[0].name, "Page");
    // The data has this GUID in capitals, but it is written back in lower case.
    EXPECT_EQ((*library)[0].guid.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // An entry with a size sets specifySize, and one without a size, like Cover, leaves it false.
    EXPECT_TRUE((*library)[0].specifySize);
    EXPECT_FLOAT_EQ((*library)[0].size.y, 0.297f);
    EXPECT_FALSE((*library)[1].specifySize);
    // The lookup returns the library's own entry, not a copy, and it respects case: "cover" finds
    // nothing.
    EXPECT_EQ(library->FindByName("Cover"), &(*library)[1]);
    EXPECT_EQ(library->FindByName("cover"), nullptr);
    // With two entries the valid indices are 0 and 1; an index past either end throws instead of
    // returning something.
    EXPECT_THROW((*library)[2], std::out_of_range);
    EXPECT_THROW((*library)[-1], std::out_of_range);
}

TEST_F(ReferenceImageLibraryTest, BadLibraryDataFailsTheLoadNamingFileAndEntry) {
    // Pairs the file's content with a text the error must contain. The contents go from faults in
    // one entry, such as a missing, malformed, empty or repeated GUID, to a wrong top-level key
    // and broken JSON.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"images": [{"name": "A"}]})", "images/0"},
        {R"({"images": [{"name": "A", "guid": "not-a-guid"}]})", "images/0"},
        {R"({"images": [{"name": "A", "guid": "00000000-0000-0000-0000-000000000000"}]})", "empty GUID"},
        {R"({"images": [{"name": "A", "guid": "0f8fad5b-d9cb-469f-a165-70867728950e"},
                        {"name": "B", "guid": "0f8fad5b-d9cb-469f-a165-70867728950e"}]})",
         "repeats GUID"},
        {R"({"images": [{"name": "", "guid": "0f8fad5b-d9cb-469f-a165-70867728950e"}]})", "no name"},
        {R"({"images": [{"name": "A", "guid": "0f8fad5b-d9cb-469f-a165-70867728950e", "size": [0, 1]}]})",
         "not positive"},
        {R"({"images": [{"name": "A", "guid": "0f8fad5b-d9cb-469f-a165-70867728950e", "widht": 1}]})",
         "unknown key"},
        {R"({"pictures": []})", "expected"},
        {R"({"images": [)", "not valid JSON"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case has a file name of its own, so the message can be checked for naming the file
        // that caused it.
        const std::string file = "Libraries/bad" + std::to_string(i) + ".json";
        WriteDataFile(file, cases[i].first);
        try {
            // The raw string is interrupted to insert the file name, and its second half closes
            // the JSON opened in the first.
            LoadSceneFromString(R"({"objects": [{"name": "T", "components": [{"type": "ARTrackedImageManager",
                "fields": {"referenceLibrary": {"asset": ")" +
                                file + R"("}}}]}]})");
            // Reached only if the load did not throw. An exception of a type other than
            // SceneDataError is not caught below and fails the test as well.
            ADD_FAILURE() << cases[i].first << " was accepted";
        } catch (const Engine::SceneDataError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("bad" + std::to_string(i) + ".json"), std::string::npos) << message;
            EXPECT_NE(message.find(cases[i].second), std::string::npos) << message;
        }
    }
}

TEST_F(ReferenceImageLibraryTest, RuntimeLibraryIsMutableOnlyWhereTheDeviceSupportsIt) {
    auto fixed =
        World().Assets().Create<Engine::XRReferenceImageLibrary>(std::vector<Engine::XRReferenceImage>{
            {"Page", *Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"), {}, false}});
    EXPECT_TRUE(manager->SupportsMutableLibrary());
    auto mutableOne = manager->CreateRuntimeLibrary(fixed);
    ASSERT_TRUE(mutableOne.As<MutableRuntimeReferenceImageLibrary>());
    ASSERT_EQ(mutableOne->Count(), 1);
    // The runtime library takes over the entries with their GUIDs, so an image can be matched with
    // the library it was made from.
    EXPECT_EQ((*mutableOne)[0].guid, (*fixed)[0].guid);

    // The setting counts at the time of creation: the same call now returns a library with the
    // same entries that is not mutable.
    Device().SetSupportsMutableLibrary(false);
    EXPECT_FALSE(manager->SupportsMutableLibrary());
    auto fixedCopy = manager->CreateRuntimeLibrary(fixed);
    ASSERT_TRUE(fixedCopy);
    EXPECT_FALSE(fixedCopy.As<MutableRuntimeReferenceImageLibrary>());
    EXPECT_EQ(fixedCopy->Count(), 1);
    // Without a source library the result is an empty library, not a null one.
    EXPECT_EQ(manager->CreateRuntimeLibrary()->Count(), 0);
}

TEST_F(ReferenceImageLibraryTest, AddImageJobRejectsWhatTheProcessorCannotTake) {
    auto library = Mutable();
    ASSERT_TRUE(library);
    EXPECT_EQ(library->SupportedTextureFormatCount(), 5);
    auto unreadable = Picture();
    unreadable->SetReadable(false);
    auto destroyed = Picture();
    // The Ref still points to the texture after this, so the case differs from the null one: the
    // scheduling call has to notice that the texture is destroyed.
    World().Assets().Destroy(*destroyed);
    // NaN compares false with everything, so a plain test for width <= 0 would let it pass. That
    // is why it has a case beside zero and negative.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();

    struct Case {
        const char* what;
        Ref<Texture2D> texture;
        std::string name;
        std::optional<float> width;
    };
    // Each case spoils a single argument and keeps the others valid, so the exception can be put
    // down to that argument.
    const std::vector<Case> refused = {
        {"no texture", nullptr, "A", 0.1f},    {"destroyed texture", destroyed, "A", 0.1f},
        {"unreadable", unreadable, "A", 0.1f}, {"empty name", Picture(), "", 0.1f},
        {"zero width", Picture(), "A", 0.0f},  {"negative width", Picture(), "A", -0.1f},
        {"NaN width", Picture(), "A", nan},    {"infinite width", Picture(), "A", infinity},
    };
    for (const Case& c : refused) {
        EXPECT_THROW(library->ScheduleAddImageWithValidationJob(c.texture, c.name, c.width),
                     std::invalid_argument)
            << c.what;
    }
    // A job takes effect on the next frame, so the count means something only after a step.
    StepFrames(1);
    EXPECT_EQ(library->Count(), 0) << "a refused call schedules nothing";
}

TEST_F(ReferenceImageLibraryTest, AddImageJobCompletesOnTheNextFrameAndOnlyAValidPictureJoins) {
    auto library = Mutable();
    // Never painted, so it has no contrast to recognise, while the texture after it has no pixels
    // at all. Both are accepted for scheduling and fail only in validation.
    auto uniform = World().Assets().Create<Texture2D>(8, 8);
    auto empty = World().Assets().Create<Texture2D>(0, 0);

    const auto valid = library->ScheduleAddImageWithValidationJob(Picture(), "Campaign", 0.1f);
    const auto unsized = library->ScheduleAddImageWithValidationJob(Picture(), "Unsized", std::nullopt);
    const auto plain = library->ScheduleAddImageWithValidationJob(uniform, "Plain", 0.1f);
    const auto blank = library->ScheduleAddImageWithValidationJob(empty, "Blank", 0.1f);
    // Until a frame is stepped the four jobs are all pending, even those bound to fail, and the
    // library stays empty.
    for (const auto* job : {&valid, &unsized, &plain, &blank}) {
        EXPECT_FALSE(job->IsComplete());
        EXPECT_EQ(job->Status(), AddReferenceImageJobStatus::Pending);
    }
    EXPECT_EQ(library->Count(), 0);

    StepFrames(1);
    EXPECT_TRUE(valid.IsComplete());
    EXPECT_EQ(valid.Status(), AddReferenceImageJobStatus::Success);
    EXPECT_EQ(unsized.Status(), AddReferenceImageJobStatus::Success);
    EXPECT_EQ(plain.Status(), AddReferenceImageJobStatus::ErrorInvalidImage);
    EXPECT_EQ(blank.Status(), AddReferenceImageJobStatus::ErrorInvalidImage);
    EXPECT_STREQ(Engine::ToString(plain.Status()), "ErrorInvalidImage");
    // Only the two valid pictures joined, in the order they were scheduled: Campaign at 0 and
    // Unsized at 1.
    ASSERT_EQ(library->Count(), 2);
    const Engine::XRReferenceImage& added = (*library)[0];
    EXPECT_EQ(added.name, "Campaign");
    EXPECT_TRUE(added.specifySize);
    EXPECT_FLOAT_EQ(added.size.x, 0.1f);
    // The width 0.1 times 2 / 4, the texture's height over its width, gives 0.05.
    EXPECT_FLOAT_EQ(added.size.y, 0.05f) << "the height follows the texture's aspect";
    EXPECT_FALSE((*library)[1].specifySize);
    EXPECT_FALSE(added.guid.IsEmpty());
    // The caller passes no GUID, so the library has to give each added picture a distinct one that
    // is not empty.
    EXPECT_NE(added.guid, (*library)[1].guid);

    // A state that belongs to no job counts as complete with status None, so completion alone does
    // not mean that a picture was added.
    const Engine::AddReferenceImageJobState none;
    EXPECT_TRUE(none.IsComplete());
    EXPECT_EQ(none.Status(), AddReferenceImageJobStatus::None);
}

TEST_F(ReferenceImageLibraryTest, APictureAddedAtRunTimeIsRecognisedFromTheFrameItsJobCompletes) {
    auto library = Mutable();
    // The library is handed over while still empty, and the manager has to notice later additions
    // without being given it again.
    manager->SetReferenceLibrary(library);
    Device().AddPicture("Campaign", {});
    Device().AddPicture("Plain", {});
    std::vector<std::pair<std::uint64_t, std::string>> added;
    manager->trackedImagesChanged.Add([&](const Engine::ARTrackedImagesChangedEventArgs& args) {
        for (const Engine::ARTrackedImage* image : args.added) {
            added.emplace_back(Engine::Time::FrameCount(), image->ReferenceImage().name);
        }
    });
    // Both pictures are in view already, but the library names neither yet, so nothing is
    // recognised.
    StepFrames(2);
    EXPECT_TRUE(added.empty());

    // The returned job states are dropped here; the jobs run to their end without them.
    library->ScheduleAddImageWithValidationJob(Picture(), "Campaign", 0.1f);
    library->ScheduleAddImageWithValidationJob(World().Assets().Create<Texture2D>(4, 4), "Plain", 0.1f);
    // Read before stepping, because the expected frame is counted from the one in which the jobs
    // were scheduled.
    const std::uint64_t scheduledIn = World().FrameCount();
    // One step would do for Campaign. The extra frames would reveal a second report of it or a
    // late one of Plain.
    StepFrames(3);
    ASSERT_EQ(added.size(), 1u) << "the picture that failed validation is never recognised";
    // Exactly one frame later: the job has to finish before the manager looks for pictures in that
    // same frame, otherwise recognition would come a frame late.
    EXPECT_EQ(added[0].first, scheduledIn + 1);
    EXPECT_EQ(added[0].second, "Campaign");
    EXPECT_EQ(manager->Trackables()[0]->ReferenceImage().guid, (*library)[0].guid);
}

} // namespace
