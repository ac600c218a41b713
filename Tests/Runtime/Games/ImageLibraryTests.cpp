/*
 * Tests how a placed campaign content puts an image tracker on the AR origin, gives it a reference
 * library and hands it to the content's activity. The fixture's constructor builds a scene and an
 * on-disk catalog; the tests then place a content, step frames and inspect tracker, activity and
 * log. The runtime-library path needs a loaded picture, a tracking session and device support,
 * while the fixed-library path finishes within the first frame. After removing a content, tests
 * look for leftovers: a tracker still on the origin or a picture the catalog still holds.
 */
#include "Tests/Runtime/Games/ActivityWorld.h"

#include "Engine/AR/MutableRuntimeReferenceImageLibrary.h"
#include "Engine/Content/ContentCatalog.h"
#include "Engine/Content/Sha256Hex.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Texture2D.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace ActivityTests {

using Engine::LogLevel;
using Engine::TrackingState;
using testing::HasSubstr;

namespace {

// Returns the PNG bytes of an 8 by 4 picture. When patterned, pixels whose x + y is odd are white,
// so (0,0) is black and (1,0) white, a checkerboard; otherwise all 32 pixels are black.
std::string Picture(bool patterned) {
    Engine::Texture2D texture(8, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const float shade = patterned && (x + y) % 2 ? 1.0f : 0.0f;
            texture.SetPixel(x, y, Engine::Color{shade, shade, shade, 1});
        }
    }
    return texture.EncodeToPNG();
}

// Builds the JSON of a content object with three components in this order: GameController, the
// activity, the library. The activity is passed as a bare type name, but `library` is pasted in as
// a whole JSON object so that it can carry its own fields.
std::string ContentTemplate(const std::string& gameType, const std::string& activity,
                            const std::string& library) {
    return R"({"object": {"name": "Content", "components": [
        {"type": "GameController", "fields": {"gameType": ")" +
           gameType + R"("}}, {"type": ")" + activity + R"("}, )" + library + "]}}";
}

} // namespace

// The main scene's AR session, AR origin and campaign client ("Dino" replayed without its brand), and
// a local catalog holding the campaign contents and tracking pictures:
//   DinoTrackedImage    a patterned picture
//   FlatTrackedImage    a single-colour picture that no tracker can recognise
//   DinoContent         colouring on the runtime library
//   FixedContent        fact gathering on the fixed library Libraries/Pages.json
//   BareContent         fact gathering on a fixed library that the content does not set
class ImageLibraryTest : public ActivityWorld {
protected:
    // The order matters: the data files are written before the scene is loaded, and the catalog is
    // loaded before any test can place a content.
    ImageLibraryTest() {
        WriteDataFile("Config/server.json",
                      R"({"accessCode": "code", "liveServerRoot": "https://live.example",
                                               "testServerRoot": "https://test.example"})");
        WriteLibrary("Libraries/Pages.json", 2);
        LoadSceneFromString(R"({"objects": [
            {"name": "AR Session", "components": [{"type": "ARSession"}]},
            {"name": "XR Origin"},
            {"name": "API", "components": [{"type": "APIDataManager", "fields": {"currentCampaignName": "Dino"}}]}]})");

        const std::vector<std::pair<std::string, std::string>> files = {
            {"DinoTrackedImage", Picture(true)},
            {"FlatTrackedImage", Picture(false)},
            {"DinoContent",
             ContentTemplate("arColouring", "PaintManager", R"({"type": "DynamicImageLibrary"})")},
            {"FixedContent",
             ContentTemplate(
                 "factGather", "FactGatherController",
                 R"({"type": "StaticImageLibrary", "fields": {"referenceImageLibrary": {"asset": "Libraries/Pages.json"}}})")},
            {"BareContent",
             ContentTemplate("factGather", "FactGatherController", R"({"type": "StaticImageLibrary"})")},
        };
        nlohmann::json entries = nlohmann::json::array();
        const std::filesystem::path site = DataFolder() / "site";
        std::filesystem::create_directories(site);
        for (const auto& [key, bytes] : files) {
            // The key's ending decides both file extension and entry type: "DinoTrackedImage"
            // becomes a texture in DinoTrackedImage.png, "DinoContent" a template in
            // DinoContent.template.json.
            const bool texture = key.ends_with("TrackedImage");
            const std::string location = key + (texture ? ".png" : ".template.json");
            // Binary mode keeps the file byte for byte equal to `bytes`, from which the size and
            // hash below are taken. The temporary stream closes at the end of the statement, so
            // the file is complete before the catalog is loaded.
            std::ofstream(site / location, std::ios::binary) << bytes;
            entries.push_back({{"key", key},
                               {"type", texture ? "texture" : "template"},
                               {"location", location},
                               {"size", bytes.size()},
                               {"sha256", Engine::Sha256Hex(bytes)}});
        }
        std::ofstream(site / "catalog.json") << nlohmann::json{{"format", 1}, {"entries", entries}}.dump();
        auto catalog = Catalog().LoadCatalogAsync("file://" + (site / "catalog.json").string());
        // Loading advances with the frames, so the fixture steps until it is done, for at most 100
        // frames.
        StepUntil([&] { return catalog.IsDone(); }, 100);
        EXPECT_TRUE(catalog.Succeeded()) << catalog.Error();
        origin = Engine::SceneObject::Find("XR Origin");
        session = Engine::SceneObject::Find("AR Session")->GetComponent<Engine::ARSession>();
        // Drops what the setup logged, because the tests count error lines and expect none or
        // exactly one.
        ClearLog();
    }

    Engine::ContentCatalog& Catalog() { return Engine::ContentCatalog::Current(); }

    // Loads a campaign content from the catalog and places it at the origin, as the content loader does.
    Engine::SceneObject& Place(const std::string& key) {
        // The load handle is released as soon as the object exists. The returned reference points
        // to an object in the world and ends with Remove.
        auto load = Catalog().LoadAssetAsync<Engine::Template>(key);
        EXPECT_TRUE(StepUntil([&] { return load.IsDone(); }, 100));
        Engine::SceneObject& content =
            World().Instantiate(*load.Result(), Engine::Vector3{}, Engine::Quaternion::Identity());
        Catalog().Release(load);
        return content;
    }
    // Destroys the content and steps two frames, since a destroyed object goes at the end of a
    // frame and checks made at once could still see its tracker. The caller must not use the
    // reference afterwards.
    void Remove(Engine::SceneObject& content) {
        Engine::Destroy(content);
        StepFrames(2);
    }
    void SetCampaignName(const std::string& name) {
        Morvane::Base::APIDataManager::instance->currentCampaignName = name;
    }
    // Asks whether a loaded texture is still registered under the key, which shows whether the
    // library gave its handle back.
    bool PictureHeld(const std::string& key) const {
        return Engine::ContentCatalog::Current().FindLoaded(typeid(Engine::Texture2D), key) != nullptr;
    }
    // Returns the tracker when the origin has exactly one. Two trackers give null just as none
    // does, so a check for non-null also catches a duplicate.
    Engine::ARTrackedImageManager* Tracker() const {
        const auto trackers = TrackersOn(*origin);
        return trackers.size() == 1 ? trackers[0] : nullptr;
    }

    // Both point into the loaded scene and are not owned here.
    Engine::SceneObject* origin;
    Engine::ARSession* session;
};

// Follows the runtime library through its two waits, first for the picture and then for tracking.
// The picture's key is the campaign name plus "TrackedImage", here "DinoTrackedImage".
TEST_F(ImageLibraryTest, TheRuntimeLibraryTakesTheCampaignPictureOnceTheSessionTracksThenSetsUpTheActivity) {
    ARDevice().SetTrackingState(TrackingState::None);
    Engine::SceneObject& content = Place("DinoContent");
    auto* library = content.GetComponent<DynamicImageLibrary>();
    auto* paint = content.GetComponent<PaintManager>();

    ASSERT_TRUE(StepUntil([&] { return bool(library->trackedImage); }, 100));
    // Ten more frames after the picture has arrived show that the library is really held back by
    // the missing tracking and is not just one frame late.
    StepFrames(10);
    EXPECT_EQ(library->campaignName, "Dino") << "no brand after a replay: the name alone";
    Engine::ARTrackedImageManager* tracker = Tracker();
    ASSERT_NE(tracker, nullptr) << "the tracker is on the AR origin from the start";
    EXPECT_FALSE(tracker->ReferenceLibrary()) << "the picture waits while the session has no tracking";
    EXPECT_FALSE(paint->_imageTarget);

    // Limited tracking is already enough to go on; full tracking is not required.
    ARDevice().SetTrackingState(TrackingState::Limited);
    ASSERT_TRUE(StepUntil([&] { return bool(paint->_imageTarget); }, 20));
    EXPECT_EQ(paint->_imageTarget.Get(), tracker) << "the colouring activity got the tracker";
    auto runtimeLibrary = tracker->ReferenceLibrary().As<Engine::MutableRuntimeReferenceImageLibrary>();
    ASSERT_TRUE(runtimeLibrary);
    ASSERT_EQ(runtimeLibrary->Count(), 1);
    EXPECT_EQ((*runtimeLibrary)[0].name, "DinoTrackedImage");
    EXPECT_TRUE((*runtimeLibrary)[0].specifySize);
    EXPECT_FLOAT_EQ((*runtimeLibrary)[0].size.x, 0.1f);
    EXPECT_EQ(tracker->RequestedMaxNumberOfMovingImages(), 1);
    EXPECT_TRUE(tracker->IsActiveAndEnabled());
    EXPECT_TRUE(session->IsActiveAndEnabled());
    EXPECT_LOG(*this, "Success");
    EXPECT_LOG(*this, "myRuntimeReferenceImageLibrary: 1");
    EXPECT_LOG(*this, "supportedTextureFormatCount: " +
                          std::to_string(runtimeLibrary->SupportedTextureFormatCount()));
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());

    // The device shows a picture under the same name as the library's one entry, which proves that
    // the entry added at runtime is used for recognition.
    ARDevice().AddPicture("DinoTrackedImage", {{1, 0, 2}, Engine::Quaternion::Identity()});
    StepFrames(1);
    EXPECT_EQ(tracker->TrackableCount(), 1) << "the printed page is now recognised";

    Remove(content);
    EXPECT_TRUE(TrackersOn(*origin).empty()) << "the tracker goes with the content";
    EXPECT_FALSE(PictureHeld("DinoTrackedImage")) << "the picture's handle was released";
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

// Runs three ways to fail, each at a different stage: no picture in the catalog for the name, a
// picture that loads but is refused for the library, and a device that cannot change a library at
// runtime.
TEST_F(ImageLibraryTest, TheRuntimeLibrarySetsUpNoActivityWhenThePictureCannotBeTracked) {
    struct Case {
        const char* name;
        bool mutableLibraries;
        const char* error;
    };
    // A null `error` means that the case must log no error at all. The other two must log exactly
    // one.
    const Case cases[] = {
        {"Nothing", true, "Failed to load Image Target for Nothing"},
        {"Flat", true, "ErrorInvalidImage"},
        {"Dino", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Name and device support are set before the content is placed, because the library starts
        // its work with the placed content.
        SetCampaignName(c.name);
        ARDevice().SetSupportsMutableLibrary(c.mutableLibraries);
        ClearLog();
        Engine::SceneObject& content = Place("DinoContent");
        StepFrames(30);

        EXPECT_FALSE(content.GetComponent<PaintManager>()->_imageTarget) << "no activity was set up";
        ASSERT_NE(Tracker(), nullptr) << "the added tracker stays until the content goes";
        EXPECT_FALSE(Tracker()->ReferenceLibrary());
        EXPECT_FALSE(HasLogContaining("myRuntimeReferenceImageLibrary: "));
        const auto errors = LogLines(LogLevel::Error);
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors[0], HasSubstr(c.error));
            // Wrapping the literal in std::string compares the characters; comparing two char
            // pointers would compare addresses.
            if (c.name == std::string("Nothing")) {
                EXPECT_ERROR_LOG(*this, c.error);
            }
        } else {
            EXPECT_TRUE(errors.empty()) << "a device without runtime libraries ends silently";
        }
        // Each round must clear away its content, or the next round would find two trackers and
        // Tracker() would return null.
        Remove(content);
        EXPECT_TRUE(TrackersOn(*origin).empty());
        EXPECT_FALSE(PictureHeld(std::string(c.name) + "TrackedImage"));
    }
}

// Tracking stays None throughout, so in both rounds the content goes before its setup could
// finish.
TEST_F(ImageLibraryTest, ContentRemovedMidwayTakesItsTrackerAndReleasesOnlyALoadedPicture) {
    ARDevice().SetTrackingState(TrackingState::None);
    for (bool pictureLoaded : {false, true}) {
        SCOPED_TRACE(pictureLoaded);
        ClearLog();
        Engine::SceneObject& content = Place("DinoContent");
        auto* library = content.GetComponent<DynamicImageLibrary>();
        // In the first round one frame starts the work but is too short for the picture to arrive;
        // the check on PictureHeld below confirms that.
        StepFrames(1);
        if (pictureLoaded) {
            ASSERT_TRUE(StepUntil([&] { return bool(library->trackedImage); }, 100));
        }
        EXPECT_EQ(PictureHeld("DinoTrackedImage"), pictureLoaded);
        Remove(content);
        EXPECT_TRUE(TrackersOn(*origin).empty());
        EXPECT_FALSE(PictureHeld("DinoTrackedImage"));
        EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << "nothing to release is not a failed release";
    }
}

// One frame is enough here: the library asset comes with the content, so there is nothing to load
// or wait for.
TEST_F(ImageLibraryTest, TheFixedLibraryStartsTrackingAndSetsUpTheActivityAtStart) {
    // Switched off so that the later check can only pass if the library itself enables the
    // session.
    session->SetEnabled(false);
    Engine::SceneObject& content = Place("FixedContent");
    auto* facts = content.GetComponent<FactGatherController>();
    StepFrames(1);

    Engine::ARTrackedImageManager* tracker = Tracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(tracker->ReferenceLibrary());
    // Compares the addresses: the tracker must use the very library object the component holds,
    // not an equal one.
    EXPECT_EQ(tracker->ReferenceLibrary().Get(),
              content.GetComponent<StaticImageLibrary>()->referenceImageLibrary.Get());
    EXPECT_EQ(tracker->RequestedMaxNumberOfMovingImages(), 1);
    EXPECT_TRUE(tracker->IsActiveAndEnabled());
    EXPECT_TRUE(session->IsActiveAndEnabled()) << "the session was started";
    EXPECT_EQ(facts->_imageTarget.Get(), tracker);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());

    Remove(content);
    EXPECT_TRUE(TrackersOn(*origin).empty());
}

// Each failure must log one error that names its own cause.
TEST_F(ImageLibraryTest, TheFixedLibraryWithoutALibraryOrAnOriginSetsUpNoActivity) {
    for (bool originPresent : {true, false}) {
        SCOPED_TRACE(originPresent);
        // An inactive origin plays the part of a scene without one. BareContent lacks its library
        // in this round too, yet the single error names "XR Origin", so a missing origin ends the
        // setup before the library is reported.
        origin->SetActive(originPresent);
        ClearLog();
        Engine::SceneObject& content = Place("BareContent");
        StepFrames(1);
        EXPECT_FALSE(content.GetComponent<FactGatherController>()->_imageTarget);
        const auto errors = LogLines(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(originPresent ? "reference-image library" : "XR Origin"));
        Remove(content);
    }
}

} // namespace ActivityTests
