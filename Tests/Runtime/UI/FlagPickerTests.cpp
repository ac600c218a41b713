/*
 * Exercises the flag picker from a scene built out of JSON: its start fills a list with one button
 * per locale, each showing the flag of its own locale, and a tap selects that locale and closes
 * the list. Tests change data files or the selected locale before LoadPicker(), then step frames
 * so that the buttons exist before they are read. The test locales are en, de and fr, in that
 * order, and the indices 0 to 2 follow it.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Runtime/UI/LocaleDropdown.h"
#include "Runtime/UI/LocaleOption.h"
#include "Tests/Runtime/UI/LanguageWorld.h"

#include <gmock/gmock.h>

using Engine::LogLevel;
using Morvane::Base::UI::LocaleDropdown;
using Morvane::Base::UI::LocaleOption;
using ::testing::ElementsAre;

namespace Morvane::Testing {
namespace {

// A picker "Picker" whose flag buttons go into "Box/List"; each button is an image, its LocaleOption
// and a button bound to the option's OnClick.
class FlagPickerTest : public LanguageWorld {
public:
    // The template must be on disk before a scene that names it is loaded. Inside it, the ids tie
    // the parts together: the option writes its flag into the image, and the button's click calls
    // OnClick on the option.
    FlagPickerTest() {
        WriteDataFile("Templates/Flag.template.json", R"({"object": {"name": "Flag", "components": [
            {"type": "Image", "id": "image"},
            {"type": "LocaleOption", "id": "option", "fields": {"flagSprite": {"ref": "image"}}},
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": "option"}, "op": "OnClick"}]}}]}})");
    }

    // The scene text is a fmt format, so literal braces are doubled; {0} takes listOpen and {1}
    // takes boxActive, both printed as true or false, which is valid JSON.
    void LoadPicker(bool listOpen, bool boxActive = true) {
        Engine::Scene& scene = LoadSceneFromString(fmt::format(R"({{"objects": [
            {{"name": "Picker", "components": [{{"type": "LocaleDropdown", "fields": {{
                "localeOptions": {{"ref": "list"}},
                "localeOptionTemplate": {{"asset": "Templates/Flag.template.json"}}}}}}]}},
            {{"name": "Box", "id": "box", "active": {1}, "children": [{{"name": "List", "id": "list", "active": {0}}}]}}]}})",
                                                               listOpen, boxActive));
        // Box is the last root in the text, hence back(). Both references are kept because the
        // tests deactivate these objects and still need to reach them.
        box = Engine::Ref<Engine::SceneObject>(scene.Roots().back().get());
        list = Engine::Ref<Engine::SceneObject>(box->FindChild("List"));
    }
    LocaleDropdown& Picker() { return Get<LocaleDropdown>("Picker"); }
    // Passes true to include inactive objects; otherwise a closed list would seem to have no
    // buttons.
    std::vector<LocaleOption*> Buttons() { return list->GetComponentsInChildren<LocaleOption>(true); }
    // Gives "none" for an image without a sprite, so a missing flag shows up in the list
    // comparisons instead of crashing them.
    static std::string FlagOf(const LocaleOption& option) {
        const Engine::Sprite* sprite = option.flagSprite->sprite.Get();
        return sprite ? sprite->Name() : "none";
    }
    std::vector<std::string> Flags() {
        std::vector<std::string> out;
        for (LocaleOption* option : Buttons()) {
            out.push_back(FlagOf(*option));
        }
        return out;
    }

    Engine::Ref<Engine::SceneObject> box;
    Engine::Ref<Engine::SceneObject> list;
};

TEST_F(FlagPickerTest, BuildsOneButtonPerLocaleInOrderEachWithItsOwnFlag) {
    LoadPicker(true);
    StepFrames(2);
    std::vector<LocaleOption*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->index, i);
    }
    EXPECT_THAT(Flags(), ElementsAre("flag-en", "flag-de", "flag-fr"));

    // With German selected, closing and reopening makes the buttons load again. If they followed
    // the selected locale, all three would now show flag-de.
    Select("de");
    Picker().ToggleDropdown();
    Picker().ToggleDropdown();
    EXPECT_THAT(Flags(), ElementsAre("flag-en", "flag-de", "flag-fr")) << "reloaded on enable, own locale";
}

TEST_F(FlagPickerTest, ButtonsMadeInAClosedListShowTheirFlagsAndReloadThemWhenOpened) {
    LoadPicker(false);
    StepFrames(2);
    ASSERT_EQ(Buttons().size(), 3u);
    EXPECT_THAT(Flags(), ElementsAre("flag-en", "flag-de", "flag-fr"));
    // Takes one flag away while the list is closed, so that only a reload on opening can bring
    // flag-de back.
    Buttons()[1]->flagSprite->sprite.Reset();
    Picker().ToggleDropdown();
    EXPECT_TRUE(list->ActiveSelf());
    EXPECT_EQ(FlagOf(*Buttons()[1]), "flag-de");
}

TEST_F(FlagPickerTest, TappingAFlagSelectsItsLocaleAndClosesTheList) {
    LoadPicker(true);
    StepFrames(2);
    // Index 1 is the second locale, de. The click travels the template's binding from the button
    // to the option and on to the picker.
    ASSERT_TRUE(Buttons()[1]->GetComponent<Engine::UI::Button>()->Click());
    EXPECT_EQ(Localization().SelectedLocale().code, "de");
    EXPECT_FALSE(list->ActiveSelf());
}

TEST_F(FlagPickerTest, ToggleFlipsTheListButOnlyOpensItUnderAnInactiveParent) {
    LoadPicker(false);
    StepFrames(2);
    Picker().ToggleDropdown();
    EXPECT_TRUE(list->ActiveSelf());
    Picker().ToggleDropdown();
    EXPECT_FALSE(list->ActiveSelf());

    // The list is closed at this point. The first call opens it, and the second leaves it open
    // rather than closing it, because under an inactive box the list is not really visible.
    box->SetActive(false);
    for (int i = 0; i < 2; ++i) {
        Picker().ToggleDropdown();
        EXPECT_TRUE(list->ActiveSelf()) << "call " << i;
    }
}

TEST_F(FlagPickerTest, ItsStartSelectsTheProjectLocaleOverAnEarlierChoice) {
    Select("fr");
    std::vector<std::string> changes;
    // Listens only after fr was selected, so `changes` records just what the picker's start does:
    // one change, to en.
    Localization().SelectedLocaleChanged().Add([&](Engine::Locale l) { changes.push_back(l.code); });
    LoadPicker(true);
    StepFrames(1);
    EXPECT_EQ(Localization().SelectedLocale().code, "en");
    EXPECT_THAT(changes, ElementsAre("en"));
}

TEST_F(FlagPickerTest, AnIndexWithoutLocaleSelectsNothingAndKeepsTheListOpen) {
    LoadPicker(true);
    StepFrames(2);
    // Three locales make 0 to 2 the valid indices, so 3 is the first one past the end. It is
    // refused with a warning and the list stays open for another choice.
    Picker().OnClick(3);
    EXPECT_EQ(Localization().SelectedLocale().code, "en");
    EXPECT_TRUE(list->ActiveSelf());
    EXPECT_TRUE(HasLog("No available locale at index 3 (there are 3)", LogLevel::Warning));
}

TEST_F(FlagPickerTest, ALocaleWithoutAFlagGetsAButtonWithoutImage) {
    // Replaces the asset table before the picker loads, leaving out fr. The button is still made,
    // so the list keeps three entries and the indices still match the locales.
    WriteDataFile("Localization/Assets/UIAssets.json",
                  R"({"Flag": {"en": "Flags/flag-en.png", "de": "Flags/flag-de.png"}})");
    LoadPicker(true);
    StepFrames(2);
    EXPECT_THAT(Flags(), ElementsAre("flag-en", "flag-de", "none"));
    EXPECT_TRUE(HasLog("No asset found for 'Flag' in UIAssets (locale \"fr\")", LogLevel::Warning));
}

} // namespace
} // namespace Morvane::Testing
