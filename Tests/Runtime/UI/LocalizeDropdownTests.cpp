/*
 * Checks a component that replaces a drop-down's authored entries with localised texts and images,
 * and refreshes them when the language changes. The first enable subscribes; the rebuild then runs
 * over later frames, appends entry after entry and finally records the locale in `currentLocale`,
 * which the fixture uses as its sign of completion. Later language changes go through a refresh
 * that rewrites existing entries and the caption. Most cases therefore initialise localisation,
 * load the menu, wait for the rebuild and only then change the language, while others interrupt
 * that sequence on purpose.
 */
#include "Engine/Core/Time.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/LocalizeDropdown.h"
#include "Tests/Runtime/UI/LanguageWorld.h"

#include <gmock/gmock.h>

using Engine::LogLevel;
using Engine::UI::Dropdown;
using Morvane::Base::UI::LocalizeDropdown;
using ::testing::ElementsAre;

namespace Morvane::Testing {
namespace {

// The records cover an entry with text and image, one with text alone, and an empty one that must
// still become a blank entry so that indices stay aligned. The first and third are identical, so a
// selection can be told apart by its index but not by its text.
constexpr const char* fourRecords = R"([
    {"text": {"table": "UI", "entry": "Scan"}, "sprite": {"table": "UIAssets", "entry": "Flag"}},
    {"text": {"table": "UI", "entry": "Greeting"}},
    {"text": {"table": "UI", "entry": "Scan"}, "sprite": {"table": "UIAssets", "entry": "Flag"}},
    {}])";

// "Menu": a drop-down (caption text "Menu/Caption", caption image "Menu/Icon", authored entries, a
// starting value) and its LocalizeDropdown with the given records.
class LocalizeDropdownTest : public LanguageWorld {
public:
    // `value` is an index into the authored entries, which the rebuild replaces with the records.
    // Passing more authored entries than records allows a starting value that is out of range
    // afterwards.
    void LoadMenu(const std::string& records = fourRecords, int authoredEntries = 3, int value = 2) {
        std::string authored;
        for (int i = 0; i < authoredEntries; ++i) {
            authored += fmt::format(R"({}{{"text": "authored {}"}})", i ? ", " : "", i);
        }
        LoadSceneFromString(fmt::format(R"({{"objects": [{{"name": "Menu", "components": [
            {{"type": "Dropdown", "fields": {{"captionText": {{"ref": "caption"}}, "captionImage": {{"ref": "icon"}},
                "options": [{0}], "value": {1}}}}},
            {{"type": "LocalizeDropdown", "fields": {{"options": {2}}}}}],
            "children": [{{"name": "Caption", "components": [{{"type": "Text", "id": "caption"}}]}},
                         {{"name": "Icon", "components": [{{"type": "Image", "id": "icon"}}]}}]}}]}})",
                                        authored, value, records));
    }
    static LocalizeDropdown& Localizer() { return Get<LocalizeDropdown>("Menu"); }
    static Dropdown& Menu() { return Get<Dropdown>("Menu"); }
    // Works for the first rebuild after a load, while `currentLocale` is still unset. Once it has
    // been set, the condition already holds and there is nothing to wait for.
    void Rebuild() {
        StepUntil([] { return Localizer().currentLocale.IsSet(); });
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const auto& option : Menu().options) {
            out.push_back(option.text);
        }
        return out;
    }
    static std::vector<std::string> Images() {
        std::vector<std::string> out;
        for (const auto& option : Menu().options) {
            out.push_back(option.image ? option.image->Name() : "none");
        }
        return out;
    }
    static std::string CaptionText() { return Get<Engine::UI::Text>("Menu/Caption").text; }
    static std::string CaptionImage() {
        const Engine::Sprite* sprite = Get<Engine::UI::Image>("Menu/Icon").sprite.Get();
        return sprite ? sprite->Name() : "none";
    }
    // In the test locales index 1 is German and 2 is French. A failed assertion here leaves this
    // helper but not the calling test.
    void SelectAvailable(int index) { ASSERT_TRUE(Localization().SelectAvailableLocale(index)); }
};

TEST_F(LocalizeDropdownTest, RebuildsTheEntriesKeepingTheSelectedOne) {
    Initialise();
    LoadMenu();
    EXPECT_FALSE(Localizer().currentLocale.IsSet()) << "the first enable only subscribes";
    Rebuild();
    // The rebuild passes no argument to the texts, so the placeholder of the greeting stays as
    // written. Only a later refresh fills it.
    EXPECT_THAT(Texts(), ElementsAre("Scan", "Hello {0}", "Scan", ""));
    EXPECT_THAT(Images(), ElementsAre("flag-en", "none", "flag-en", "none"));
    EXPECT_EQ(Menu().Value(), 2);
    EXPECT_EQ(Localizer().selectedOptionIndex, 2);
    EXPECT_EQ(CaptionText(), "Scan");
    EXPECT_EQ(CaptionImage(), "flag-en");
    EXPECT_EQ(Localizer().currentLocale.code, "en");
}

TEST_F(LocalizeDropdownTest, ALanguageChangeRelocalisesEveryEntryAndTheCaptionFollowsTheChoice) {
    Initialise();
    LoadMenu();
    Rebuild();
    // Entry 1 has a text but no image. Moving on to entry 0 further down shows that caption text
    // and caption image both follow the pick.
    ASSERT_TRUE(Menu().Pick(1));
    EXPECT_EQ(Localizer().selectedOptionIndex, 1);
    SelectAvailable(1);
    // The refresh passes the locale as the texts' argument.
    EXPECT_THAT(Texts(), ElementsAre("Scannen", "Hallo Deutsch", "Scannen", ""));
    EXPECT_THAT(Images(), ElementsAre("flag-de", "none", "flag-de", "none"));
    EXPECT_EQ(CaptionText(), "Hallo Deutsch");
    EXPECT_EQ(Localizer().currentLocale.code, "en") << "a refresh does not move the rebuild's locale";

    ASSERT_TRUE(Menu().Pick(0));
    SelectAvailable(2);
    EXPECT_EQ(CaptionText(), "Scanner");
    EXPECT_EQ(CaptionImage(), "flag-fr");
}

TEST_F(LocalizeDropdownTest, ChangesMissedWhileDisabledAreCaughtUpOnceOnEnable) {
    Initialise();
    LoadMenu();
    Rebuild();
    // Two changes pass while the component is off, French and then German. Enabling must fetch the
    // German set once, so 5 lookups are held, where replaying both changes would give 10. Unlike
    // an ordinary refresh, this catch-up also moves `currentLocale`.
    Localizer().SetEnabled(false);
    SelectAvailable(2);
    SelectAvailable(1);
    EXPECT_THAT(Texts(), ElementsAre("Scan", "Hello {0}", "Scan", ""));

    Localization().HoldCompletions(true);
    Localizer().SetEnabled(true);
    EXPECT_EQ(Localization().HeldCount(), 5u) << "three texts and two images, once";
    EXPECT_EQ(Localizer().currentLocale.code, "de");
    Localization().ReleaseHeld();
    StepFrames(1);
    EXPECT_THAT(Texts(), ElementsAre("Scannen", "Hallo Deutsch", "Scannen", ""));
    EXPECT_EQ(CaptionText(), "Scannen");
}

TEST_F(LocalizeDropdownTest, ALanguageChangeDuringTheRebuildReachesOnlyTheEntriesAlreadyAppended) {
    Initialise();
    LoadMenu(
        R"([{"text": {"table": "UI", "entry": "Greeting"}}, {"text": {"table": "UI", "entry": "Greeting"}},
                 {"text": {"table": "UI", "entry": "Greeting"}}])");
    // Stops the rebuild halfway, with two entries in the list and the third still being looked up.
    // The refresh reaches the first two and gives them the locale as argument, hence Hallo
    // Deutsch; the third arrives afterwards as the unformatted English text.
    StepUntil([] { return Menu().options.size() == 2; });
    SelectAvailable(1);
    Rebuild();
    // The third entry's lookup had started before the change, in English.
    EXPECT_THAT(Texts(), ElementsAre("Hallo Deutsch", "Hallo Deutsch", "Hello {0}"));
    EXPECT_EQ(Localizer().currentLocale.code, "de");
}

// Four authored entries with value 3 shrink to two records, so the drop-down falls back to its
// last index, 1. The localiser has to take over that index, or the next language change would
// refresh the caption from the wrong entry.
TEST_F(LocalizeDropdownTest, AStartingValueBeyondTheRecordsFollowsTheEntryTheDropdownKeeps) {
    Initialise();
    LoadMenu(
        R"([{"text": {"table": "UI", "entry": "Greeting"}}, {"text": {"table": "UI", "entry": "Scan"}}])", 4,
        3);
    Rebuild();
    EXPECT_EQ(Menu().Value(), 1);
    EXPECT_EQ(Localizer().selectedOptionIndex, 1);
    SelectAvailable(2);
    EXPECT_EQ(CaptionText(), "Scanner");
}

TEST_F(LocalizeDropdownTest, CompletionsForAGoneComponentOrEntryAreDropped) {
    Initialise();
    LoadMenu();
    Rebuild();
    Localization().HoldCompletions(true);
    SelectAvailable(1);
    // The entries vanish while their lookups are pending, so the released results have no entry to
    // go to and must not recreate one.
    Menu().ClearOptions();
    Localization().ReleaseHeld();
    StepFrames(1);
    EXPECT_TRUE(Menu().options.empty());

    // Completions are still held from above, so the menu is destroyed before the release.
    SelectAvailable(2);
    Engine::Destroy(Object("Menu"));
    StepFrames(1);
    Localization().ReleaseHeld();
    StepFrames(1);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

// Localisation is not initialised first, unlike in the other cases, so the held completions keep
// the rebuild waiting. The empty list after five frames shows that the authored entries are
// removed before that wait and not after it.
TEST_F(LocalizeDropdownTest, ARebuildWaitingForLocalisationCompletesWithIt) {
    Localization().HoldCompletions(true);
    LoadMenu();
    StepFrames(5);
    EXPECT_TRUE(Menu().options.empty());
    Localization().HoldCompletions(false);
    Rebuild();
    EXPECT_THAT(Texts(), ElementsAre("Scan", "Hello {0}", "Scan", ""));
}

} // namespace
} // namespace Morvane::Testing
