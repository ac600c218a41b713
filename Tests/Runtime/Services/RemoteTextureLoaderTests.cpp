/*
 * Drives the remote texture loader of the "Logo" image through the content loader's two events:
 * bundleLoaded makes it fetch a texture and show it as a sprite, unloadBundle puts the default
 * picture back. The catalog has to be loaded before bundleLoaded is raised, since the key is
 * looked up in it. The texture load ends some frames later, so results are awaited, whereas the
 * return to the default picture is checked at once.
 */
#include "Tests/Runtime/Services/ContentLoaderWorld.h"

#include "Engine/Core/Time.h"
#include "Runtime/Data/APIClasses.h"
#include "Runtime/Data/APIDataManager.h"

#include <gmock/gmock.h>

namespace ContentLoaderTests {

using Engine::LogLevel;
using Engine::Ref;
using Engine::Sprite;

// Leaves loading to Start() rather than SetUp(), because the tests differ in texture name and one
// brings its catalog in through the campaign record.
class RemoteTexture : public ContentLoaderWorld {
protected:
    void Start(const std::string& textureName = "Logo") {
        LoadMainScene(textureName);
        ASSERT_TRUE(LoadCatalog());
        ClearLog();
    }

    // What the campaign processing does once a catalog has been loaded, as far as screen images go.
    void CatalogLoaded() { Loader().bundleLoaded.Invoke(); }
    bool AwaitPicture() {
        // The default picture does not count as a result, so a load that fell back to it runs into
        // Await's frame limit and fails the test.
        return Await([&] { return LogoImage().sprite && LogoImage().sprite != DefaultPicture(); });
    }
    Ref<Sprite> Shown() const { return LogoImage().sprite; }
};

TEST_F(RemoteTexture, ShowsTheWholeTextureOfTheKeyBrandPlusTextureName) {
    Start();
    CatalogLoaded();
    // With an empty brand the key is the bare texture name: "" + "Logo" gives "Logo", the 8 x 4
    // texture.
    EXPECT_TRUE(HasLog("Try Load texture: Logo")) << "no campaign processed yet: no brand";
    ASSERT_TRUE(AwaitPicture());
    const Sprite& picture = *Shown();
    EXPECT_EQ(picture.GetTexture()->Width(), 8);
    EXPECT_EQ(picture.GetRect(), (Engine::Rect{0, 0, 8, 4}));
    EXPECT_EQ(picture.Pivot(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(picture.PixelsPerUnit(), 100);
}

TEST_F(RemoteTexture, FollowsTheCampaignRoadFromTheServersRecordToTheBrandsPicture) {
    LoadMainScene();
    Morvane::Base::CampaignResponse record;
    // The brand "Kids" and the texture name "Logo" make the key KidsLogo, whose texture is 512 x
    // 256. No LoadCatalog() here: the record carries the catalog address, and processing it has to
    // do the rest.
    record.campaign = {"Dino", "", ServerCatalogAddress(), "Kids"};
    Morvane::Base::APIDataManager::instance->ProcessCampaignData(record);

    ASSERT_TRUE(AwaitPicture());
    EXPECT_TRUE(HasLog("Try Load texture: KidsLogo"));
    EXPECT_EQ(Shown()->GetRect(), (Engine::Rect{0, 0, 512, 256}));
    ASSERT_TRUE(AwaitActivityScreen());
    ASSERT_TRUE(Loader().SpawnedScene());
    EXPECT_EQ(Loader().SpawnedScene()->Name(), "DinoContent");
}

TEST_F(RemoteTexture, ShowsTheDefaultPictureWhenTheTextureCannotBeHad) {
    // Two ways to fail: Missing is not in the catalog, KidsDino is there but is a template.
    for (const char* textureName : {"Missing", "KidsDino"}) {
        SCOPED_TRACE(textureName);
        Start(textureName);
        // Emptied first, so the default picture found below must have been set by the failure
        // path.
        LogoImage().sprite = nullptr;
        CatalogLoaded();
        const std::string failure =
            std::string("Failed to load Texture ") + textureName + ". Using default UI element";
        ASSERT_TRUE(Await([&] { return HasLog(failure); }));
        EXPECT_EQ(Shown(), DefaultPicture());
        EXPECT_TRUE(LogLines(LogLevel::Error).empty());
        // Start() loads the main scene afresh for the next name, so the world of this one is ended
        // first.
        Restart();
    }
}

TEST_F(RemoteTexture, GoesBackToTheDefaultPictureAndDestroysOnlyPicturesItMade) {
    Start();
    CatalogLoaded();
    ASSERT_TRUE(AwaitPicture());
    Ref<Sprite> first = Shown();
    CatalogLoaded();
    ASSERT_TRUE(Await([&] { return Shown() != first; }));
    Ref<Sprite> second = Shown();
    StepFrames(1);
    // Only the reference to it is dropped from the image; code that still holds the older sprite
    // can go on using it.
    EXPECT_TRUE(first) << "a picture that was replaced is not destroyed";

    Loader().unloadBundle.Invoke();
    EXPECT_EQ(Shown(), DefaultPicture());
    StepFrames(1);
    // The unload destroys the sprite that was showing, seen one frame later through the Ref.
    EXPECT_FALSE(second);
    EXPECT_TRUE(DefaultPicture());

    Loader().unloadBundle.Invoke();
    StepFrames(1);
    EXPECT_EQ(Shown(), DefaultPicture());
    EXPECT_TRUE(DefaultPicture()) << "the default picture is never destroyed";

    WriteDataFile("UI/Other.png", Engine::Texture2D(2, 2).EncodeToPNG());
    Ref<Sprite> scenePicture = World().Assets().Load<Sprite>("UI/Other.png");
    // Puts in a sprite loaded from a data file, which the loader did not make; the unload must
    // replace it on the image yet leave it alive.
    LogoImage().sprite = scenePicture;
    Loader().unloadBundle.Invoke();
    StepFrames(1);
    EXPECT_EQ(Shown(), DefaultPicture());
    EXPECT_TRUE(scenePicture) << "a picture of the scene's data is not this image's to destroy";
    EXPECT_FALSE(HasLog("Unable to unload texture"));
}

TEST_F(RemoteTexture, StopsListeningWhenDestroyedAlsoWithALoadUnderWay) {
    Start();
    // The image is the single listener on both events, so a count of 0 later means that it has
    // unsubscribed.
    EXPECT_EQ(Loader().bundleLoaded.Count(), 1u);
    EXPECT_EQ(Loader().unloadBundle.Count(), 1u);
    CatalogLoaded();
    Engine::Destroy(Named("Logo"));
    StepFrames(1);
    EXPECT_EQ(Loader().bundleLoaded.Count(), 0u);
    EXPECT_EQ(Loader().unloadBundle.Count(), 0u);
    // The texture still arrives after its image is gone: the handle is counted with the loader,
    // and the late answer must not log a failure or reach for the destroyed image.
    ASSERT_TRUE(Await([&] { return Loader().LoadedTextureCount() == 1; }));
    StepFrames(2);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
    EXPECT_FALSE(HasLogContaining("Failed to load Texture"));
}

} // namespace ContentLoaderTests
