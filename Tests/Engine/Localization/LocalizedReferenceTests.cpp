/*
 * Drives localised strings, sprites and audio clips through a world whose tables are written as
 * data files. Most tests call Initialise() first so that reads can resolve, then switch the locale
 * with Select() and compare what a direct load returns or what a subscriber collected. The
 * subscription tests rely on order: a subscriber gets the current value first and one more for
 * each later change. Some hold read completions back to control when, and in what order, they
 * arrive.
 */
#include "Engine/Core/LoadContext.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Localization/LocalizedAudioClip.h"
#include "Engine/Localization/LocalizedSprite.h"
#include "Engine/Localization/LocalizedString.h"
#include "Tests/Engine/Localization/LocalizationWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace Morvane::Testing {
namespace {

// A component with localised references in its scene data, and a handler to subscribe.
class LocalizedHolder : public Component {
public:
    // The three references are filled from scene data; texts is not registered and only grows
    // through OnText.
    LocalizedString text;
    LocalizedSprite flag;
    LocalizedAudioClip clip;
    std::vector<std::string> texts;

    void OnText(std::string value) { texts.push_back(std::move(value)); }

    // The registered names are the keys that scene JSON has to use under "fields".
    static void RegisterType() {
        TypeRegistry::Instance()
            .Register<LocalizedHolder>("LocalizedHolder")
            .Field("text", &LocalizedHolder::text)
            .Field("flag", &LocalizedHolder::flag)
            .Field("clip", &LocalizedHolder::clip);
    }
};

class LocalizedReferenceTest : public LocalizationWorld {
public:
    // The base constructor runs first, so the engine's own types are registered and the data files
    // written before this component type is added.
    LocalizedReferenceTest() { LocalizedHolder::RegisterType(); }
};

// Turns a null reference into "none", so a missing sprite can be compared, and printed on failure,
// like a name.
std::string NameOf(const Ref<Sprite>& sprite) {
    return sprite ? sprite->Name() : "none";
}

TEST_F(LocalizedReferenceTest, SpritesFollowTheSelectedLocaleUnlessOverridden) {
    Initialise();
    LocalizedSprite flag("UIAssets", "Flag");
    LocalizedSprite frenchFlag("UIAssets", "Flag");
    // Index 2 is "fr" because the locales are listed as en, de, fr in Locales.json; reordering
    // that list would break this test.
    frenchFlag.SetLocaleOverride(Localization().AvailableLocales()[2]);
    EXPECT_EQ(NameOf(flag.LoadAsset()), "flag-en");
    Select("de");
    EXPECT_EQ(NameOf(flag.LoadAsset()), "flag-de");
    EXPECT_EQ(NameOf(frenchFlag.LoadAsset()), "flag-fr");
    AsyncOperation<Ref<Sprite>> load = frenchFlag.LoadAssetAsync();
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(NameOf(load.Result()), "flag-fr");
    // Compares the pointers, not the names: both loads have to return the same sprite object.
    EXPECT_EQ(flag.LoadAsset().Get(), flag.LoadAsset().Get()) << "loaded once";
}

TEST_F(LocalizedReferenceTest, AMissingAssetLoadsAsNothingAndItsOperationFails) {
    Initialise();
    LocalizedSprite missing("UIAssets", "Flag");
    // "xx" is not among the locales, so "Flag" has no asset for it. The load gives null rather
    // than using the project locale's flag-en.
    Select("xx");
    EXPECT_FALSE(missing.LoadAsset());
    AsyncOperation<Ref<Sprite>> load = missing.LoadAssetAsync();
    EXPECT_EQ(load.Status(), AsyncStatus::Failed);
    EXPECT_EQ(load.Error(), "No asset found for 'Flag' in UIAssets");
    // The log line adds the locale, which the operation's own error text leaves out.
    EXPECT_TRUE(HasLog("No asset found for 'Flag' in UIAssets (locale \"xx\")", LogLevel::Warning));
}

TEST_F(LocalizedReferenceTest, AnAssetFileThatCannotBeLoadedIsAnError) {
    Initialise();
    // Here the table does have an entry but its file does not exist, which is logged as an error,
    // not as the warning given for a missing entry.
    AsyncOperation<Ref<Sprite>> load = LocalizedSprite("UIAssets", "Broken").LoadAssetAsync();
    EXPECT_EQ(load.Status(), AsyncStatus::Failed);
    EXPECT_THAT(load.Error(),
                HasSubstr("Asset 'Flags/missing.png' of 'Broken' in UIAssets cannot be loaded"));
    EXPECT_EQ(LogLines(LogLevel::Error).size(), 1u);
}

TEST_F(LocalizedReferenceTest, AudioClipsComeFromTheirDescriptors) {
    Initialise();
    LocalizedAudioClip welcome("AudioDescription", "Welcome");
    Select("de");
    Ref<AudioClip> clip = welcome.LoadAsset();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "welcome-de");
    // The length 3 comes from welcome-de.clip.json; the English descriptor says 2, so a wrong
    // locale would show here too.
    EXPECT_FLOAT_EQ(clip->Length(), 3);
}

TEST_F(LocalizedReferenceTest, SubscribersGetTheTextNowAndAfterEveryLocaleChangeUntilTheyLeave) {
    Initialise();
    LocalizedString scan("UI", "Scan");
    std::vector<std::string> seen;
    // Delivers "Scan" at once, since initialisation is complete. After Remove(id) the switch back
    // to "en" must not add a second "Scan".
    SubscriptionId id = scan.StringChanged().Add([&](std::string text) { seen.push_back(text); });
    Select("de");
    Select("fr");
    scan.StringChanged().Remove(id);
    Select("en");
    EXPECT_THAT(seen, ElementsAre("Scan", "Scannen", "Scanner"));
}

TEST_F(LocalizedReferenceTest, SubscribingBeforeInitialisationDeliversOnceItCompletes) {
    LocalizedAudioClip welcome("AudioDescription", "Welcome");
    std::vector<std::string> clips;
    // Without Initialise() nothing can arrive before the next frame. "Welcome" has no French clip,
    // so the switch to "fr" delivers a null reference, recorded as "none".
    welcome.AssetChanged().Add([&](Ref<AudioClip> clip) { clips.push_back(clip ? clip->Name() : "none"); });
    EXPECT_THAT(clips, IsEmpty());
    StepFrames(1);
    Select("de");
    Select("fr");
    EXPECT_THAT(clips, ElementsAre("welcome-en", "welcome-de", "none"));
}

TEST_F(LocalizedReferenceTest, OnlyTheLatestReadIsDelivered) {
    Initialise();
    Localization().HoldCompletions(true);
    LocalizedString scan("UI", "Scan");
    std::vector<std::string> seen;
    scan.StringChanged().Add([&](std::string text) { seen.push_back(text); });
    Select("de");
    // The two held reads are the English one from subscribing (index 0) and the German one from
    // Select (index 1).
    ASSERT_EQ(Localization().HeldCount(), 2u);
    Localization().ReleaseHeld(1);
    StepFrames(1);
    // The English read now completes after the newer German one and has to be discarded; otherwise
    // "Scan" would follow "Scannen".
    Localization().ReleaseHeld(0);
    StepFrames(1);
    EXPECT_THAT(seen, ElementsAre("Scannen"));
}

TEST_F(LocalizedReferenceTest, ChangingTheEntryReReadsForSubscribersAndCopiesHaveNone) {
    Initialise();
    LocalizedString text("UI", "Scan");
    std::vector<std::string> seen;
    text.StringChanged().Add([&](std::string value) { seen.push_back(value); });
    // The copy starts without subscribers, so pointing it at "EnglishOnly" adds nothing to seen.
    // Assigning to text keeps its subscriber and reads the new entry, with {0} left in place as no
    // argument is given.
    LocalizedString copy = text;
    copy.SetTableEntryReference("EnglishOnly");
    text = LocalizedString("UI", "Greeting");
    EXPECT_THAT(seen, ElementsAre("Scan", "Hello {0}"));
}

TEST_F(LocalizedReferenceTest, MovedReferencesKeepTheirSubscribers) {
    Initialise();
    std::vector<LocalizedString> texts;
    std::vector<std::string> seen;
    texts.emplace_back("UI", "Scan");
    texts[0].StringChanged().Add([&](std::string value) { seen.push_back(value); });
    // Growing the vector relocates texts[0], and the subscription has to follow it to the new
    // address. The vector moves elements only if their move constructor is noexcept; otherwise it
    // copies them, and copies have no subscribers.
    for (int i = 0; i < 20; ++i) {
        texts.emplace_back("UI", "Greeting");
    }
    Select("de");
    EXPECT_THAT(seen, ElementsAre("Scan", "Scannen"));
}

TEST_F(LocalizedReferenceTest, AReadCompletingAfterItsReferenceIsGoneIsDropped) {
    Initialise();
    Localization().HoldCompletions(true);
    std::vector<std::string> seen;
    {
        // The reference dies at the end of this block while its read is still held, so the later
        // release and locale change must not reach it.
        LocalizedString scan("UI", "Scan");
        scan.StringChanged().Add([&](std::string text) { seen.push_back(text); });
    }
    Localization().ReleaseHeld();
    StepFrames(1);
    Select("de");
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(LocalizedReferenceTest, ADestroyedSubscriberIsNotCalled) {
    Initialise();
    LocalizedString scan("UI", "Scan");
    auto& holder = TestScene().CreateObject("Holder").AddComponent<LocalizedHolder>();
    scan.StringChanged().Add(&holder, &LocalizedHolder::OnText);
    EXPECT_THAT(holder.texts, ElementsAre("Scan"));
    Engine::Destroy(holder.GetSceneObject());
    StepFrames(1);
    // From here only the subscriber list is checked, because holder refers to a component whose
    // object was destroyed.
    Select("de");
    EXPECT_FALSE(scan.StringChanged().HasSubscribers());
}

TEST_F(LocalizedReferenceTest, AReferenceThatOutlivesItsRunFollowsTheNextOne) {
    Initialise();
    LocalizedString scan("UI", "Scan");
    std::vector<std::string> seen;
    SubscriptionId first = scan.StringChanged().Add([&](std::string text) { seen.push_back(text); });
    Restart();
    // The id comes from the run before Restart(). The second "Scan" in the result is from the new
    // subscription below, not from this one.
    scan.StringChanged().Remove(first);
    Initialise();
    scan.StringChanged().Add([&](std::string text) { seen.push_back(text); });
    Select("fr");
    EXPECT_THAT(seen, ElementsAre("Scan", "Scan", "Scanner"));
}

TEST_F(LocalizedReferenceTest, SceneDataNamesTableAndEntry) {
    LoadSceneFromString(R"({"objects": [{"name": "H", "components": [{"type": "LocalizedHolder", "fields": {
        "text": {"table": "UI", "entry": "Scan"},
        "flag": {"table": "UIAssets", "entry": "Flag"},
        "clip": {"table": "AudioDescription", "entry": "Welcome"}}}]}]})");
    auto* holder = SceneObject::Find("H")->GetComponent<LocalizedHolder>();
    EXPECT_EQ(holder->text.TableReference(), "UI");
    EXPECT_EQ(holder->text.TableEntryReference(), "Scan");
    EXPECT_EQ(holder->flag.TableReference(), "UIAssets");
    EXPECT_EQ(holder->clip.TableEntryReference(), "Welcome");
    EXPECT_TRUE(LocalizedSprite().IsEmpty());
}

TEST_F(LocalizedReferenceTest, SceneDataWithAnUnknownReferenceFieldIsRejected) {
    try {
        LoadSceneFromString(R"({"objects": [{"name": "H", "components": [{"type": "LocalizedHolder",
            "fields": {"text": {"table": "UI", "key": "Scan"}}}]}]})");
        // Reached only if loading did not throw; the unknown key "key" stands where "entry"
        // belongs.
        FAIL() << "accepted";
    } catch (const SceneDataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("fields/text/key: unknown field \"key\" of LocalizedString"));
    }
}

} // namespace
} // namespace Morvane::Testing
