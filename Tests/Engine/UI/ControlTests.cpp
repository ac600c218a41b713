#include "Engine/Core/Scene.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Engine/UI/UIProbe.h"
#include "Tests/Fixtures/TestWorld.h"

using namespace Engine;
using namespace Engine::UI;

namespace UITests {
namespace {

class ControlWorld : public Morvane::Testing::TestWorld {
public:
    ControlWorld() { UIProbe::RegisterType(); }
};

// A listener that removes itself by member pointer, as components do.
struct Listener {
    std::vector<int> heard;
    void Heard(int value) { heard.push_back(value); }
};

TEST_F(ControlWorld, DropdownValueDrivesCaptionAndListeners) {
    Texture2D texture(2, 2);
    Sprite flag(Ref<Texture2D>(&texture), Rect{0, 0, 2, 2}, {0.5f, 0.5f});
    SceneObject& o = TestScene().CreateObject("Dropdown");
    auto& dropdown = o.AddComponent<Dropdown>();
    auto& caption = o.CreateChild("Label").AddComponent<Text>();
    auto& captionImage = o.CreateChild("Image").AddComponent<UI::Image>();
    dropdown.captionText = &caption;
    dropdown.captionImage = &captionImage;
    dropdown.AddOptions(
        std::vector<DropdownOption>{{"English", {}}, {"Deutsch", Ref<Sprite>(&flag)}, {"Français", {}}});
    EXPECT_EQ(caption.text, "English");
    EXPECT_FALSE(captionImage.Enabled()) << "no image for this entry";

    Listener listener;
    std::vector<int> lambdaHeard;
    dropdown.onValueChanged.AddListener(&listener, &Listener::Heard);
    dropdown.onValueChanged.AddListener([&](int v) { lambdaHeard.push_back(v); });

    dropdown.SetValue(1);
    EXPECT_EQ(caption.text, "Deutsch");
    EXPECT_EQ(captionImage.sprite.Get(), &flag);
    EXPECT_TRUE(captionImage.Enabled());
    dropdown.SetValue(1); // unchanged: nothing raised
    dropdown.SetValue(7); // clamped to the last entry
    dropdown.SetValue(2); // the same again after clamping
    dropdown.SetValueWithoutNotify(0);
    EXPECT_EQ(caption.text, "English");
    dropdown.onValueChanged.RemoveListener(&listener, &Listener::Heard);
    dropdown.SetValue(2);
    EXPECT_EQ(listener.heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(lambdaHeard, (std::vector<int>{1, 2, 2}));

    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.text, "");
    dropdown.SetValue(3);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(lambdaHeard.size(), 3u) << "clearing and an empty list raise nothing";
}

TEST_F(ControlWorld, DropdownFromSceneDataShowsItsValueAndRaisesItsBindings) {
    LoadSceneFromString(R"({"objects": [
      {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UIProbe", "id": "probe"}],
       "children": [
        {"id": "label", "name": "Label", "components": [{"type": "Text", "fields": {"text": "authored"}}]},
        {"name": "Dropdown", "components": [{"type": "Dropdown", "fields": {
           "options": [{"text": "One"}, {"text": "Two"}], "value": 1, "captionText": {"ref": "label"},
           "onValueChanged": [{"target": {"ref": "probe"}, "op": "Picked"}]}}]}]}]})");
    auto* dropdown = SceneObject::Find("Dropdown")->GetComponent<Dropdown>();
    auto* probe = SceneObject::Find("Canvas")->GetComponent<UIProbe>();
    EXPECT_EQ(SceneObject::Find("Label")->GetComponent<Text>()->text, "Two");

    EXPECT_TRUE(dropdown->Pick(0));
    EXPECT_FALSE(dropdown->Pick(5));
    SceneObject::Find("Canvas")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(dropdown->Pick(1)) << "a hidden canvas takes no input";
    EXPECT_EQ(probe->picks, (std::vector<int>{0}));
}

TEST_F(ControlWorld, ButtonClickRaisesItsSceneBindingsOnlyWhileItCanBeOperated) {
    LoadSceneFromString(R"({"objects": [
      {"id": "view", "name": "View", "components": [{"type": "CanvasGroup"}, {"type": "UIProbe", "id": "probe"}],
       "children": [{"name": "UICanvas", "components": [{"type": "Canvas"}], "children": [
         {"name": "Scan", "components": [{"type": "Button", "fields": {"onClick": [
            {"target": {"ref": "probe"}, "op": "Clicked", "arg": "scan"},
            {"target": {"ref": "probe"}, "op": "Clicked", "arg": "again"}]}}]}]}]}]})");
    SceneObject& view = *SceneObject::Find("View");
    auto* button = view.FindPath("UICanvas/Scan")->GetComponent<Button>();
    auto* probe = view.GetComponent<UIProbe>();
    auto* group = view.GetComponent<CanvasGroup>();
    auto* canvas = view.FindPath("UICanvas")->GetComponent<Canvas>();

    struct Case {
        const char* state;
        std::function<void()> set;
        bool clicks;
    };
    const Case cases[] = {
        {"operable", [] {}, true},
        {"button not interactable", [&] { button->interactable = false; }, false},
        {"group not interactable", [&] { group->interactable = false; }, false},
        {"group lets raycasts through", [&] { group->blocksRaycasts = false; }, false},
        {"group disabled while not interactable",
         [&] {
             group->interactable = false;
             group->SetEnabled(false);
         },
         true},
        {"canvas disabled", [&] { canvas->SetEnabled(false); }, false},
        {"button disabled", [&] { button->SetEnabled(false); }, false},
        {"view inactive", [&] { view.SetActive(false); }, false},
    };
    for (const auto& c : cases) {
        c.set();
        probe->clicks.clear();
        EXPECT_EQ(button->Click(), c.clicks) << c.state;
        EXPECT_EQ(probe->clicks.size(), c.clicks ? 2u : 0u) << c.state;
        view.SetActive(true);
        button->interactable = true;
        button->SetEnabled(true);
        group->interactable = true;
        group->blocksRaycasts = true;
        group->SetEnabled(true);
        canvas->SetEnabled(true);
    }
    probe->clicks.clear();
    EXPECT_TRUE(TypeRegistry::Call(*button, "Click")) << "bindable by name";
    EXPECT_EQ(probe->clicks, (std::vector<std::string>{"scan", "again"}));
}

TEST_F(ControlWorld, ToggleAndSliderNotifyOnlyOnChange) {
    SceneObject& o = TestScene().CreateObject("Controls");
    auto& toggle = o.AddComponent<Toggle>();
    auto& slider = o.AddComponent<Slider>();
    std::vector<bool> toggled;
    std::vector<float> slid;
    toggle.onValueChanged.AddListener([&](bool v) { toggled.push_back(v); });
    slider.onValueChanged.AddListener([&](float v) { slid.push_back(v); });

    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_TRUE(toggle.Click());
    EXPECT_EQ(toggled, (std::vector<bool>{true, true}));

    slider.maxValue = 10;
    slider.SetValue(4);
    slider.SetValue(25);
    slider.SetValue(10);
    slider.SetValueWithoutNotify(-3);
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(slid, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
}

} // namespace
} // namespace UITests
