/*
 * Builds the scene that the view tests share and gives them short ways to reach its parts.
 * ViewSetup chooses the variations, SceneText turns them into JSON, and LoadView loads that text,
 * keeps a pointer to the view and runs one frame. The lookup and checking helpers go through that
 * pointer, so LoadView has to come first. ProbeView stands in the scene as the view under test and
 * notes the frame of each hook, which lets tests check when something happened as well as whether
 * it did.
 */
#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/CanvasUpdater.h"
#include "Runtime/UI/MovingButton.h"
#include "Runtime/UI/UIView.h"
#include "Tests/Fixtures/TestWorld.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace ViewTests {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Morvane::Base::UI::AnimationDirection;
using Morvane::Base::UI::CanvasUpdater;
using Morvane::Base::UI::MovingButton;
using Morvane::Base::UI::UIView;

// A view that records when its hooks run and opens its protected operations to the tests.
class ProbeView : public UIView {
public:
    std::vector<std::uint64_t> appearFrames;
    std::vector<std::uint64_t> disappearFrames;
    std::vector<std::pair<std::string, std::uint64_t>> buttonAppeared;

    // The base hook runs first, so the view behaves as usual and an entry is added only once that
    // hook has returned.
    void ViewWillAppear() override {
        UIView::ViewWillAppear();
        appearFrames.push_back(Engine::Time::FrameCount());
    }
    void ViewWillDisappear() override {
        UIView::ViewWillDisappear();
        disappearFrames.push_back(Engine::Time::FrameCount());
    }
    // Records without calling the base class. The name is stored as a string, so an entry does not
    // depend on the button's later life.
    void OnButtonAppear(Ref<SceneObject> button) override {
        buttonAppeared.emplace_back(button->Name(), Engine::Time::FrameCount());
    }

    using UIView::IsPopupVisible;
    using UIView::LoadingPopUp;
    using UIView::LoadingPopUpWaitUntilReady;
    using UIView::SetScreenOrientation;

    // Hides the base class's static function of the same name, so ViewWorld has to call both. The
    // registered name must match the type string in SceneText.
    static void RegisterType() {
        Engine::TypeRegistry::Instance().Register<ProbeView>("ProbeView").Base<UIView>();
    }
};

// Tests fill this with designated initialisers, which must follow the order of declaration. The
// defaults give a view with a canvas group and no buttons.
struct ViewSetup {
    bool canvasGroup = true;
    int popInButtons = 0;
    int movingButtons = 0;
    // Indices into the moving buttons, counted from 0; an index at or above movingButtons has no
    // effect.
    std::set<int> inactiveMovingButtons = {};
    // When false, PopA and PopB still exist in the scene; only the view's list of them is empty.
    bool popUpsInList = true;
    // Moving buttons get a safe-area panel (push, left) and sit 50 units from the left screen edge.
    bool safeAreaPanels = false;
    bool reverseButtons = false;
    bool zeroLeft = false;
};

// The view every test builds:
//   View (ProbeView, CanvasGroup, Canvas, RectTransform stretched over the screen)
//     UICanvas (Canvas, RectTransform 1920 x 1080, at (5, 7, 3))
//       ViewContent
//         Tint, PopA, PopB (inactive), Instruction (Image), Pop0.. (pop-in buttons)
//         InLandscape (400, 0, 0), InPortrait (0, -300, 0), Out (-1500, 0, 0): the moving buttons' anchors
//         Move0.. (MovingButton, RectTransform 500 wide)
//     Hidden (inactive, Canvas)
class ViewWorld : public Morvane::Testing::TestWorld {
protected:
    // Used for the width of UICanvas in SceneText and for the slide distances the tests expect, so
    // the two cannot drift apart.
    static constexpr float canvasWidth = 1920;
    static inline const Vector3 landscapeAnchor{400, 0, 0};
    static inline const Vector3 portraitAnchor{0, -300, 0};
    static inline const Vector3 outAnchor{-1500, 0, 0};

    // The scene text refers to these types by name, so they are registered before any test can
    // load it.
    ViewWorld() {
        UIView::RegisterType();
        MovingButton::RegisterType();
        CanvasUpdater::RegisterType();
        ProbeView::RegisterType();
    }

    // The name doubles as the id. RefTo can therefore point at an object by its name, and names
    // must be unique within the scene.
    static nlohmann::json Object(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                                 nlohmann::json children = nlohmann::json::array()) {
        return {{"id", name}, {"name", name}, {"components", components}, {"children", children}};
    }
    static nlohmann::json RefTo(const std::string& id) { return {{"ref", id}}; }

    // Works from the innermost objects outwards. Buttons are added to the content and to the
    // view's reference list in the same pass, so position i in a list belongs to the object
    // numbered i.
    static std::string SceneText(const ViewSetup& setup) {
        using nlohmann::json;
        json content = json::array();
        json tint = Object("Tint");
        tint["active"] = false;
        content.push_back(tint);
        for (const char* name : {"PopA", "PopB"}) {
            json popup = Object(name);
            popup["active"] = false;
            content.push_back(popup);
        }
        // The extra brace level matters: the inner braces make one component object, the outer
        // ones an array holding it. With one level fewer, components would be an object instead of
        // a list.
        content.push_back(
            Object("Instruction", {{{"type", "Image"}, {"fields", {{"color", {1, 0.5, 0.25, 0}}}}}}));
        json popIns = json::array();
        for (int i = 0; i < setup.popInButtons; ++i) {
            std::string name = "Pop" + std::to_string(i);
            content.push_back(Object(name));
            popIns.push_back(RefTo(name));
        }
        auto anchor = [](const std::string& name, Vector3 p) {
            json o = Object(name);
            o["transform"] = {{"position", {p.x, p.y, p.z}}};
            return o;
        };
        content.push_back(anchor("InLandscape", landscapeAnchor));
        content.push_back(anchor("InPortrait", portraitAnchor));
        content.push_back(anchor("Out", outAnchor));
        json moving = json::array();
        for (int i = 0; i < setup.movingButtons; ++i) {
            std::string name = "Move" + std::to_string(i);
            json fields = {{"inPositionLandscape", RefTo("InLandscape")},
                           {"inPositionPortrait", RefTo("InPortrait")},
                           {"outPosition", RefTo("Out")},
                           {"reverseButton", setup.reverseButtons},
                           {"zeroLeft", setup.zeroLeft}};
            json layout = {{"sizeDelta", {500, 100}}};
            json components = json::array();
            if (setup.safeAreaPanels) {
                // The safe-area panel is a component of the button's own object, so the reference
                // names the button itself.
                fields["safeArea"] = RefTo(name);
                // Replaces the plain layout. The button is anchored to the left edge with its
                // centre at 200 and is 300 wide, so its left side lies at 200 - 150 = 50.
                layout = {{"anchorMin", {0, 0.5}},
                          {"anchorMax", {0, 0.5}},
                          {"sizeDelta", {300, 100}},
                          {"anchoredPosition", {200, 0}}};
                components.push_back(
                    {{"type", "SafeAreaPanel"},
                     {"fields", {{"horizontalConstraint", "push"}, {"horizontalSide", "left"}}}});
            }
            components.push_back({{"type", "MovingButton"}, {"fields", fields}});
            components.push_back({{"type", "RectTransform"}, {"fields", layout}});
            json button = Object(name, components);
            button["active"] = !setup.inactiveMovingButtons.contains(i);
            content.push_back(button);
            moving.push_back(RefTo(name));
        }
        json popUps = setup.popUpsInList ? json{RefTo("PopA"), RefTo("PopB")} : json::array();
        json viewComponents = {
            {{"type", "ProbeView"},
             {"fields",
              {{"tint", RefTo("Tint")},
               {"popUpObjects", popUps},
               {"instruction", RefTo("Instruction")},
               {"allButtons", popIns},
               {"movingButtons", moving}}}},
            {{"type", "Canvas"}},
            {{"type", "RectTransform"},
             {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}}};
        if (setup.canvasGroup) {
            viewComponents.push_back({{"type", "CanvasGroup"}});
        }
        json mainCanvas =
            Object("UICanvas",
                   {{{"type", "Canvas"}},
                    {{"type", "RectTransform"}, {"fields", {{"sizeDelta", {canvasWidth, 1080}}}}}},
                   {Object("ViewContent", json::array(), content)});
        // The y and z values are not 0, so tests can tell content that took them from the canvas
        // from content reset to the origin.
        mainCanvas["transform"] = {{"position", {5, 7, 3}}};
        json hidden = Object("Hidden", {{{"type", "Canvas"}}});
        hidden["active"] = false;
        json root = Object("View", viewComponents, {mainCanvas, hidden});
        return json{{"objects", {root}}}.dump();
    }

    // Loads the view and runs one frame, so that every component has started.
    ProbeView& LoadView(const ViewSetup& setup = {}) {
        Engine::Scene& scene = LoadSceneFromString(SceneText(setup));
        // The text holds a single root object, so the first root is the view.
        view = scene.Roots().front()->GetComponent<ProbeView>();
        StepFrames(1);
        return *view;
    }

    // The path is relative to the view's object and must exist. The check is an EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    SceneObject& Find(const std::string& path) const {
        SceneObject* found = view->GetSceneObject().FindPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    SceneObject& Content() const { return Find("UICanvas/ViewContent"); }
    SceneObject& InContent(const std::string& name) const { return Find("UICanvas/ViewContent/" + name); }
    // The index must be below the movingButtons of the loaded setup; the same holds for Layout.
    MovingButton& Moving(int i) const {
        return *InContent("Move" + std::to_string(i)).GetComponent<MovingButton>();
    }
    Engine::UI::RectTransform& Layout(int i) const {
        return *InContent("Move" + std::to_string(i)).GetComponent<Engine::UI::RectTransform>();
    }
    // Needs a view loaded with canvasGroup left on, and so do ExpectShown and ExpectHidden, which
    // read the alpha through it.
    Engine::UI::CanvasGroup& Group() const { return *view->GetComponent<Engine::UI::CanvasGroup>(); }
    Vector3 LocalPosition(const SceneObject& object) const { return object.GetTransform().LocalPosition(); }

    // Enabled state of the view's two active canvases (root, UICanvas).
    std::vector<bool> CanvasesEnabled() const {
        return {view->GetComponent<Engine::UI::Canvas>()->Enabled(),
                Find("UICanvas").GetComponent<Engine::UI::Canvas>()->Enabled()};
    }
    // The text passed in appears in the failure message and tells which stage of a test went
    // wrong. Input flags are not part of the check, because a shown view may have them on or off.
    void ExpectShown(const char* when) const {
        SCOPED_TRACE(when);
        EXPECT_EQ(Group().alpha, 1);
        EXPECT_EQ(CanvasesEnabled(), (std::vector<bool>{true, true}));
    }
    void ExpectHidden(const char* when) const {
        SCOPED_TRACE(when);
        EXPECT_EQ(Group().alpha, 0);
        EXPECT_EQ(CanvasesEnabled(), (std::vector<bool>{false, false}));
    }

    bool Running(Engine::RoutineId id) { return World().Routines().IsRunning(id); }
    std::uint64_t Frame() const { return Engine::Time::FrameCount(); }

    // Null until LoadView sets it, and set anew by each further call.
    ProbeView* view = nullptr;
};

} // namespace ViewTests
