/*
 * Checks how a rectangle gets its size and place from its parent, anchors and pivot, and when a
 * change of size is reported. The fixture sets up a screen of known size, and the tests build
 * small trees under a root stretched over it, so the expected numbers can be worked out by hand.
 * Layout is read straight from the rectangles, while reports are counted by probes as frames are
 * stepped or a refresh is forced.
 */
#include "Engine/Core/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Engine/UI/UIProbe.h"
#include "Tests/Fixtures/TestWorld.h"

using namespace Engine;
using Engine::UI::Canvas;
using Engine::UI::RectTransform;

namespace UITests {
namespace {

class LayoutWorld : public Morvane::Testing::TestWorld {
public:
    LayoutWorld() {
        UIProbe::RegisterType();
        GetDevice().SetNativeSize(1000, 2000); // landscape-left: a 2000 x 1000 screen
    }
    // Adds a new rectangle on every call rather than looking for one. With the anchors on opposite
    // corners and no size delta, its size equals the parent's.
    RectTransform& Stretched(SceneObject& o) {
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        return rect;
    }
};

TEST_F(LayoutWorld, RectFollowsParentAnchorsAndSizeDelta) {
    SceneObject& root = TestScene().CreateObject("Canvas");
    root.AddComponent<Canvas>();
    RectTransform& rootRect = Stretched(root);
    EXPECT_EQ(rootRect.GetRect(), (Rect{-1000, -500, 2000, 1000})) << "a root takes the screen";

    struct Case {
        Vector2 anchorMin, anchorMax, sizeDelta, pivot;
        Rect expected;
    };
    // Size is the parent's size times the anchor span plus the delta, and the corner lies at minus
    // pivot times size. Third row: width 2000 * 0.5 - 40 = 960, height 1000 + 100 = 1100, and the
    // pivot (0, 1) puts the corner at (0, -1100).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {300, 80}, {0.5f, 0.5f}, {-150, -40, 300, 80}},
        {{0, 0}, {1, 1}, {-100, -50}, {0.5f, 0.5f}, {-950, -475, 1900, 950}},
        {{0, 0}, {0.5f, 1}, {-40, 100}, {0, 1}, {0, -1100, 960, 1100}},
        {{0.25f, 0}, {0.75f, 0}, {0, 60}, {1, 0}, {-1000, 0, 1000, 60}},
    };
    for (const auto& c : cases) {
        SceneObject& child = root.CreateChild("Child");
        auto& rect = child.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.sizeDelta = c.sizeDelta;
        rect.pivot = c.pivot;
        EXPECT_EQ(rect.GetRect(), c.expected) << c.anchorMin << c.anchorMax << c.sizeDelta << c.pivot;
        SceneObject& grandchild = child.CreateChild("Grandchild");
        EXPECT_EQ(Stretched(grandchild).GetRect().width, c.expected.width) << "nested in its parent";
    }
}

TEST_F(LayoutWorld, SettingOneOffsetKeepsTheOtherEdge) {
    SceneObject& root = TestScene().CreateObject("Canvas");
    Stretched(root);
    auto& rect = root.CreateChild("Button").AddComponent<RectTransform>();
    rect.pivot = {0.25f, 0.5f};
    rect.sizeDelta = {200, 100};
    rect.anchoredPosition = {30, 40};
    // Offsets are the edges measured from the anchors: left is 30 - 0.25 * 200 = -20, right is 30
    // + 0.75 * 200 = 180.
    Vector2 max = rect.OffsetMax();
    EXPECT_EQ(rect.OffsetMin(), (Vector2{-20, -10}));
    EXPECT_EQ(max, (Vector2{180, 90}));

    // With the right edge held at 180, a left edge at -10 leaves a width of 190, so size and
    // position both have to change.
    rect.SetOffsetMin({-10, rect.OffsetMin().y});
    EXPECT_EQ(rect.OffsetMin(), (Vector2{-10, -10}));
    EXPECT_EQ(rect.OffsetMax(), max);
    EXPECT_FLOAT_EQ(rect.GetRect().width, 190.0f);

    rect.SetOffsetMax({300, 90});
    EXPECT_EQ(rect.OffsetMin(), (Vector2{-10, -10}));
    EXPECT_FLOAT_EQ(rect.GetRect().width, 310.0f);
}

TEST_F(LayoutWorld, SizeChangeIsReportedOnceToTheComponentsOfResizedRectsOnly) {
    SceneObject& root = TestScene().CreateObject("Canvas");
    Stretched(root);
    auto& rootProbe = root.AddComponent<UIProbe>();
    SceneObject& panel = root.CreateChild("Panel");
    Stretched(panel).sizeDelta = {-20, -20};
    auto& panelProbe = panel.AddComponent<UIProbe>();
    SceneObject& fixed = root.CreateChild("Fixed");
    fixed.AddComponent<RectTransform>();
    auto& fixedProbe = fixed.AddComponent<UIProbe>();
    StepFrames(1); // the layouts were set after the components came alive: that was a change
    // Drops the reports caused by the setup, so the counts below start from a settled layout.
    rootProbe.sizeChanges = panelProbe.sizeChanges = fixedProbe.sizeChanges = 0;
    StepFrames(2);
    EXPECT_EQ(rootProbe.sizeChanges + panelProbe.sizeChanges + fixedProbe.sizeChanges, 0)
        << "no report without a change";

    // The screen turns from 2000 x 1000 to 1000 x 2000. Root and panel are stretched and follow
    // it; the third rectangle keeps its default anchors and so its own size.
    GetDevice().RequestOrientation(ScreenOrientation::Portrait);
    StepFrames(1);
    EXPECT_EQ(rootProbe.sizeChanges, 1);
    EXPECT_EQ(panelProbe.sizeChanges, 1);
    EXPECT_EQ(fixedProbe.sizeChanges, 0);
    StepFrames(3);
    EXPECT_EQ(rootProbe.sizeChanges, 1);

    // A canvas refresh reports at once, without waiting for the frame.
    int before = Canvas::ForceUpdateCount();
    GetDevice().RequestOrientation(ScreenOrientation::LandscapeRight);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Canvas::ForceUpdateCount(), before + 1);
    EXPECT_EQ(rootProbe.sizeChanges, 2);
    StepFrames(1);
    EXPECT_EQ(rootProbe.sizeChanges, 2);

    // A layout rebuild does the same for a rectangle resized in code.
    panel.GetComponent<RectTransform>()->sizeDelta = {-40, -40};
    RectTransform::ForceRebuildLayoutImmediate(*panel.GetComponent<RectTransform>());
    // One report each for the turn to portrait, the turn back and this rebuild.
    EXPECT_EQ(panelProbe.sizeChanges, 3);
    EXPECT_EQ(RectTransform::ForceRebuildCount(), 1);

    // An inactive rectangle is not watched; it starts again from its size when activated.
    panel.SetActive(false);
    GetDevice().RequestOrientation(ScreenOrientation::Portrait);
    StepFrames(1);
    panel.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(panelProbe.sizeChanges, 3);
    EXPECT_EQ(rootProbe.sizeChanges, 3);
}

} // namespace
} // namespace UITests
