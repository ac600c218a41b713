/*
 * Follows the shell's start-up with a language drop-down in it: the overlay stays up until
 * localisation is ready, then the drop-down swaps its authored entries for the locale names, the
 * overlay goes and the landing screen slides in. The frame counts matter, since the list is filled
 * in the second frame at the earliest and the slide needs several more. Data files, the selected
 * locale and held completions are set up before LoadShell(), so that start-up already meets them.
 */
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/LocaleStringDropdown.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Tests/Runtime/UI/LanguageWorld.h"

#include <gmock/gmock.h>

using Engine::LogLevel;
using Engine::UI::Dropdown;
using Morvane::Base::UI::LocaleStringDropdown;
using Morvane::Base::UI::ViewController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Morvane::Testing {
namespace {

// 0.1 x 64 is 6.4 frames, rounded up to 7 so that the switch has surely ended.
constexpr int instantSwitchFrames = 7; // 0.1 s at 1/64 s per frame

// The shell and a language drop-down "Languages" (with caption "Caption" and two authored entries),
// either beside the screens or under the landing screen.
class LanguageDropdownTest : public LanguageWorld {
public:
    static constexpr const char* dropdownJson = R"({"name": "Languages", "components": [
        {"type": "Dropdown", "id": "dropdown", "fields": {"captionText": {"ref": "caption"},
            "options": [{"text": "Authored 1"}, {"text": "Authored 2"}]}},
        {"type": "LocaleStringDropdown", "fields": {"dropdown": {"ref": "dropdown"}}}],
        "children": [{"name": "Caption", "components": [{"type": "Text", "id": "caption"}]}]})";

    // Placed under the landing screen, the drop-down depends on the state of that screen's object;
    // placed beside the screens, it does not.
    void LoadShell(bool dropdownUnderLanding = false) {
        std::string objects =
            dropdownUnderLanding ? ShellObjectsJson(dropdownJson) : ShellObjectsJson() + ", " + dropdownJson;
        LoadSceneFromString(R"({"objects": [)" + objects + "]}");
    }
    // Includes inactive objects, so the drop-down is also found when a screen above it is
    // inactive.
    Dropdown& Languages() { return *World().FindObjectOfType<Dropdown>(true); }
    static std::vector<std::string> Entries(const Dropdown& dropdown) {
        std::vector<std::string> out;
        for (const auto& option : dropdown.options) {
            out.push_back(option.text);
        }
        return out;
    }
    // Compares the controller's current view with its landing page, which tells a finished switch
    // from one under way: right after the overlay hides, this is still false.
    static bool LandingIsCurrent() {
        return ViewController::instance->currentView.Get() == ViewController::instance->viewLandingPage.Get();
    }
};

TEST_F(LanguageDropdownTest, OnceLocalisationIsReadyListsTheLanguagesAndOpensTheFirstScreen) {
    LoadShell();
    StepFrames(1);
    EXPECT_TRUE(Shown("loading")) << "start-up shows the overlay";
    // After one frame the authored entries are untouched; a list filled this early would fail
    // here.
    EXPECT_THAT(Entries(Languages()), ElementsAre("Authored 1", "Authored 2"));

    StepFrames(1);
    EXPECT_TRUE(Localization().InitializationOperation().IsDone());
    EXPECT_THAT(Entries(Languages()), ElementsAre("English", "Deutsch", "Français"));
    // With en selected, the first entry is chosen and the caption follows it.
    EXPECT_EQ(Languages().Value(), 0);
    EXPECT_EQ(Get<Engine::UI::Text>("Languages/Caption").text, "English");
    EXPECT_TRUE(Hidden("loading")) << "hidden at once";
    EXPECT_FALSE(LandingIsCurrent());
    StepFrames(instantSwitchFrames);
    EXPECT_TRUE(LandingIsCurrent());
    EXPECT_TRUE(Shown("landing"));
}

TEST_F(LanguageDropdownTest, TheFirstScreenWaitsForLocalisation) {
    // Held before the shell loads, so that its initialisation cannot complete during start-up.
    Localization().HoldCompletions(true);
    LoadShell();
    // Two seconds are 128 frames at 1/64 s, far more than start-up needs, so it is the held
    // localisation that keeps the overlay up.
    StepSeconds(2);
    EXPECT_TRUE(Shown("loading"));
    EXPECT_FALSE(ViewController::instance->currentView);
    EXPECT_THAT(Entries(Languages()), ElementsAre("Authored 1", "Authored 2"));
    Localization().ReleaseHeld();
    // One frame for the released completion to take effect, then 7 for the switch: 8 in all.
    StepFrames(1 + instantSwitchFrames);
    EXPECT_TRUE(Hidden("loading"));
    EXPECT_TRUE(LandingIsCurrent());
}

TEST_F(LanguageDropdownTest, ReadyLocalisationStillOpensTheFirstScreenOnlyAfterTheFirstFrame) {
    // Localisation is finished before the shell exists, yet the drop-down still lets one frame
    // pass. The overlay is therefore seen in the first frame and gone in the second, just as on an
    // ordinary start.
    Initialise();
    LoadShell();
    StepFrames(1);
    EXPECT_TRUE(Shown("loading"));
    EXPECT_THAT(Entries(Languages()), ElementsAre("Authored 1", "Authored 2"));
    StepFrames(1);
    EXPECT_TRUE(Hidden("loading"));
}

TEST_F(LanguageDropdownTest, TheSelectedLocaleIsShownWithoutBeingSelectedAgain) {
    Select("de");
    int changes = 0;
    // Added after the selection of de, so it counts what the drop-down causes. Showing entry 1
    // must not come back as a new selection, which would make this 1.
    Localization().SelectedLocaleChanged().Add([&](Engine::Locale) { ++changes; });
    LoadShell();
    StepFrames(2);
    EXPECT_EQ(Languages().Value(), 1);
    EXPECT_EQ(changes, 0);

    // A pick by the user does select: entry 2 is fr, and the count goes from 0 to 1.
    EXPECT_TRUE(Languages().Pick(2));
    EXPECT_EQ(Localization().SelectedLocale().code, "fr");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Entries(Languages()), ElementsAre("English", "Deutsch", "Français")) << "not rebuilt";
}

TEST_F(LanguageDropdownTest, ASelectedLocaleThatIsNotAvailableShowsTheFirstEntryAndStaysSelected) {
    Select("xx");
    LoadShell();
    StepFrames(2);
    // No entry matches "xx", so the value falls back to 0 for display alone; the selected locale
    // is not overwritten with en.
    EXPECT_EQ(Languages().Value(), 0);
    EXPECT_EQ(Localization().SelectedLocale().code, "xx");
}

TEST_F(LanguageDropdownTest, WithoutLocalesTheDropdownIsEmptiedAndTheFirstScreenStillOpens) {
    WriteDataFile("Localization/Locales.json", R"({"locales": []})");
    std::filesystem::remove_all(DataFolder() / "Data/Localization/Strings");
    std::filesystem::remove_all(DataFolder() / "Data/Localization/Assets");
    LoadShell();
    StepFrames(2);
    // The authored entries have to go even though nothing takes their place, or the user could
    // pick languages that do not exist.
    EXPECT_THAT(Entries(Languages()), IsEmpty());
    EXPECT_EQ(Languages().Value(), 0);
    EXPECT_TRUE(Hidden("loading"));
    StepFrames(instantSwitchFrames);
    EXPECT_TRUE(LandingIsCurrent());
}

TEST_F(LanguageDropdownTest, ADropdownUnderTheLandingScreenStillHidesTheOverlay) {
    // Filling the list and hiding the overlay must not depend on the landing screen being current,
    // because that happens only after the slide.
    LoadShell(true);
    StepFrames(2);
    EXPECT_TRUE(Hidden("loading"));
    EXPECT_THAT(Entries(Languages()), ElementsAre("English", "Deutsch", "Français"));
    StepFrames(instantSwitchFrames);
    EXPECT_TRUE(LandingIsCurrent());
}

TEST_F(LanguageDropdownTest, LocaleSelectedOutOfRangeChangesNothing) {
    LoadShell();
    StepFrames(2);
    // Valid indices are 0 to 2: -1 lies below them, 3 is the first past the end and 99 is far
    // outside. Each must leave en selected.
    for (int index : {-1, 3, 99}) {
        LocaleStringDropdown::LocaleSelected(index);
        EXPECT_EQ(Localization().SelectedLocale().code, "en") << index;
    }
    EXPECT_TRUE(HasLog("No available locale at index 3 (there are 3)", LogLevel::Warning));
    // A valid index through the same static call still works, so the refusals above came from the
    // range.
    LocaleStringDropdown::LocaleSelected(1);
    EXPECT_EQ(Localization().SelectedLocale().code, "de");
}

} // namespace
} // namespace Morvane::Testing
