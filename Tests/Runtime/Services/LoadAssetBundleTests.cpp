/*
 * Checks what a content load leaves behind in a running main scene: the placed object, the
 * overlay, the current screen, the log and the assets the catalog still holds. The fixture loads
 * the scene and then the catalog before a test begins, because the loader looks its keys up in
 * that catalog. Scene loads are awaited through the slide to the activity screen, texture loads
 * through their callbacks. After an unload or release the tests step a frame before they ask
 * whether objects or assets are gone.
 */
#include "Tests/Runtime/Services/ContentLoaderWorld.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RawImage.h"

#include <gmock/gmock.h>

namespace ContentLoaderTests {

using Engine::LogLevel;
using Engine::Template;
using Engine::Texture2D;
using Morvane::Base::LoadAssetBundle;
using testing::HasSubstr;

// Starts each test with the overlay showing, so that a later OverlayHidden() proves the load under
// test took it down.
class ContentLoad : public ContentLoaderWorld {
protected:
    void SetUp() override {
        LoadMainScene();
        ASSERT_TRUE(LoadCatalog());
        ASSERT_FALSE(OverlayHidden()) << "the overlay is up while a campaign loads";
        // Drops what the scene start and the catalog load logged; the error checks below then see
        // just the test's own lines.
        ClearLog();
    }

    // Null while nothing is placed. The pointer does not keep the object alive, so tests that look
    // past an unload hold the Ref instead.
    Engine::SceneObject* Placed() const { return Loader().SpawnedScene().Get(); }
};

TEST_F(ContentLoad, PlacesTheContentAtTheOriginThenHidesTheOverlayAndSlidesToTheActivityScreen) {
    Loader().LoadSceneBundle("KidsDino");
    ASSERT_TRUE(AwaitActivityScreen());

    ASSERT_NE(Placed(), nullptr);
    EXPECT_EQ(Placed()->Name(), "DinoContent");
    EXPECT_EQ(Placed()->Parent(), nullptr);
    const Engine::Transform& pose = Placed()->GetTransform();
    EXPECT_EQ(pose.Position(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(pose.Rotation(), Engine::Quaternion::Identity());
    auto* picture = Placed()->GetComponent<Engine::UI::RawImage>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->texture) << "the template's dependency came in with it";
    // Width 4 identifies KidsSkin among the site's textures, which are 4, 8 and 512 wide.
    EXPECT_EQ(picture->texture->Width(), 4);

    EXPECT_TRUE(OverlayHidden());
    EXPECT_EQ(Controller().currentView.Get(), &Activity());
    EXPECT_EQ(Activity().appearCount, 1);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

// A key the catalog does not know ends quietly, while one that is found but cannot be loaded as a
// template logs a single error with the key in quotes. KidsBroken fails on its unknown component
// type, KidsSkin because it is a texture.
TEST_F(ContentLoad, StillSlidesToTheActivityScreenWhenThereIsNothingToPlace) {
    struct Case {
        const char* key;
        bool errorLogged;
    };
    const Case cases[] = {{"KidsNothing", false}, {"", false}, {"KidsBroken", true}, {"KidsSkin", true}};
    // Runs on across the cases because they share one world and one appearCount: the fourth case
    // waits for the fourth appearance.
    int appearances = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The case before has hidden the overlay; without showing it again the check below would
        // pass even if this load never touched it.
        Controller().ShowViewLoadingLoad();
        ClearLog();
        Loader().LoadSceneBundle(c.key);
        ASSERT_TRUE(AwaitActivityScreen(++appearances));
        // Gives a surplus second slide time to show up in appearCount before it is compared.
        StepFrames(3);
        EXPECT_EQ(Activity().appearCount, appearances) << "one slide per load";
        EXPECT_TRUE(OverlayHidden());
        EXPECT_EQ(Placed(), nullptr);
        const auto errors = LogLines(LogLevel::Error);
        if (c.errorLogged) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors[0], HasSubstr(std::string("\"") + c.key + "\""));
        } else {
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
        EXPECT_FALSE(Held<Template>(c.key)) << "nothing placed, nothing held";
    }
}

TEST_F(ContentLoad, ContentThatFailsKeepsThePreviouslyPlacedContent) {
    Loader().LoadSceneBundle("KidsDino");
    ASSERT_TRUE(AwaitActivityScreen(1));
    Engine::SceneObject* first = Placed();
    ASSERT_NE(first, nullptr);

    Loader().LoadSceneBundle("KidsBroken");
    ASSERT_TRUE(AwaitActivityScreen(2));
    // Same pointer, so the old object was neither replaced nor placed anew.
    EXPECT_EQ(Placed(), first);
}

TEST_F(ContentLoad, HoldsTheTemplateWhileItsContentIsPlacedAndGivesItBackWhenUnloaded) {
    Loader().UnloadLastSceneTemplate();
    StepFrames(1);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << "nothing placed yet: nothing to do";

    Loader().LoadSceneBundle("KidsDino");
    ASSERT_TRUE(AwaitActivityScreen());
    // The extra frames would expose a template that is given back too early, while its content is
    // still on screen.
    StepFrames(5);
    EXPECT_TRUE(Held<Template>("KidsDino"));
    EXPECT_TRUE(Held<Texture2D>("KidsSkin")) << "the content shows it";

    // The Ref turns false once its object is destroyed, which a raw pointer could not tell.
    Engine::Ref<Engine::SceneObject> content = Loader().SpawnedScene();
    Loader().UnloadLastSceneTemplate();
    // Called twice within one frame on purpose: the repeat must neither log an error nor disturb
    // the unload already asked for.
    Loader().UnloadLastSceneTemplate();
    StepFrames(1);
    EXPECT_FALSE(content);
    EXPECT_FALSE(Loader().SpawnedScene());
    EXPECT_FALSE(Held<Template>("KidsDino"));
    // The skin came in as the template's dependency and has no other holder here, so it leaves
    // along with the template.
    EXPECT_FALSE(Held<Texture2D>("KidsSkin"));

    Loader().UnloadLastSceneTemplate();
    StepFrames(1);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());

    Loader().LoadSceneBundle("KidsDino");
    ASSERT_TRUE(AwaitActivityScreen(2)) << "the same content can be placed again";
    ASSERT_NE(Placed(), nullptr);
    EXPECT_NE(Placed()->GetComponent<Engine::UI::RawImage>()->texture.Get(), nullptr);
}

TEST_F(ContentLoad, TextureLoadsHandTheTextureOverAndKeepTheirHandlesUntilReleased) {
    std::vector<std::pair<std::string, Texture2D*>> received;
    auto requestTexture = [&](const std::string& key) {
        LoadAssetBundle::TextureCallback callback;
        // The key is captured by value because the callback may run after requestTexture has
        // returned.
        callback.Add(
            [&received, key](Engine::Ref<Texture2D> texture) { received.emplace_back(key, texture.Get()); });
        Loader().LoadTextureAsset(key, callback);
    };
    requestTexture("KidsLogo");
    requestTexture("Missing");
    requestTexture("Logo");
    EXPECT_TRUE(HasLog("Try Load texture: KidsLogo"));
    EXPECT_TRUE(HasLog("Try Load texture: Missing"));
    ASSERT_TRUE(Await([&] { return received.size() == 3; }));

    // Sorted by key, since the three answers may arrive in another order than they were requested.
    std::map<std::string, Texture2D*> byKey(received.begin(), received.end());
    EXPECT_TRUE(HasLog("No Asset Found with name: Missing"));
    EXPECT_EQ(byKey["Missing"], nullptr);
    ASSERT_NE(byKey["KidsLogo"], nullptr);
    EXPECT_EQ(byKey["KidsLogo"]->Width(), 512);
    ASSERT_NE(byKey["Logo"], nullptr);
    // KidsLogo and Logo each keep a handle; Missing gets its callback with null but nothing to
    // release.
    EXPECT_EQ(Loader().LoadedTextureCount(), 2u) << "a key without location adds no handle";

    StepFrames(5);
    EXPECT_TRUE(Held<Texture2D>("KidsLogo"));
    Loader().ReleaseAllTextures();
    EXPECT_EQ(Loader().LoadedTextureCount(), 0u);
    StepFrames(1);
    EXPECT_FALSE(Held<Texture2D>("KidsLogo"));
    EXPECT_FALSE(Held<Texture2D>("Logo"));

    // Releasing again with the count at 0 must be harmless.
    Loader().ReleaseAllTextures();
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

TEST_F(ContentLoad, AFailedTextureLoadStillCallsBackAndItsHandleIsReleasedLater) {
    int calls = 0;
    // Starts as true so that false can only have come from the callback.
    bool gotTexture = true;
    LoadAssetBundle::TextureCallback callback;
    callback.Add([&](Engine::Ref<Texture2D> texture) {
        ++calls;
        gotTexture = static_cast<bool>(texture);
    });
    Loader().LoadTextureAsset("KidsDino", callback);
    ASSERT_TRUE(Await([&] { return calls == 1; }));
    EXPECT_FALSE(gotTexture) << "a template is no texture";
    // Unlike the key Missing above, KidsDino has a location in the catalog, so its load has a
    // handle that counts until it is released, although it yields no texture.
    EXPECT_EQ(Loader().LoadedTextureCount(), 1u);
    Loader().ReleaseAllTextures();
    EXPECT_EQ(Loader().LoadedTextureCount(), 0u);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

TEST_F(ContentLoad, UnloadingTheLastSceneIsRefusedToTheCaller) {
    EXPECT_THROW(Loader().UnloadLastScene(), Engine::ContentError);
    EXPECT_TRUE(HasLog("Trying to unload last scene"));
}

TEST_F(ContentLoad, ASecondLoaderRemovesItselfAndLeavesItsObject) {
    LoadAssetBundle& first = Loader();
    Engine::SceneObject& other = TestScene().CreateObject("SecondLoader");
    // The duplicate has to give way by itself within one frame; only the component goes, which is
    // why `other` can still be queried afterwards.
    other.AddComponent<LoadAssetBundle>();
    StepFrames(1);
    EXPECT_EQ(other.GetComponent<LoadAssetBundle>(), nullptr);
    EXPECT_EQ(LoadAssetBundle::instance.Get(), &first);

    // Nothing is expected of these two calls except that they return normally with the duplicate
    // gone.
    Loader().bundleLoaded.Invoke();
    Loader().unloadBundle.Invoke();
}

} // namespace ContentLoaderTests
