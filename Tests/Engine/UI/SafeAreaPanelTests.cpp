/*
 * Checks how a panel is moved or resized to keep clear of the screen's unsafe margins. The fixture
 * gives the simulated device a margin on the left and right and a canvas covering the screen;
 * tests then add a panel in a lower corner, choose a constraint and apply a safe rectangle.
 * Results are compared as left and right edges in canvas units, which makes panels with different
 * anchors comparable. The last tests cover the device's own safe rectangle and reading the
 * constraint from scene data.
 */
#include "Engine/Core/Scene.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaPanel.h"
#include "Tests/Fixtures/TestWorld.h"

using namespace Engine;
using namespace Engine::UI;

namespace UITests {
namespace {

class SafeAreaWorld : public Morvane::Testing::TestWorld {
public:
    SafeAreaWorld() {
        GetDevice().SetNativeSize(1000, 2000); // landscape-left: 2000 x 1000
        // Leaves 90 units unsafe on the left and 60 on the right, so safe x runs from 90 to 1940.
        // The full height is safe.
        GetDevice().SetSafeArea(Rect{90, 0, 2000 - 90 - 60, 1000});
        SceneObject& root = TestScene().CreateObject("Canvas");
        auto& rootRect = root.AddComponent<RectTransform>();
        rootRect.anchorMin = {0, 0};
        rootRect.anchorMax = {1, 1};
        rootRect.sizeDelta = {0, 0};
        canvas = &root;
    }

    // A 200 x 100 panel anchored at the lower-left (edges 20..220) or lower-right (1780..1990) corner.
    SafeAreaPanel& Panel(bool atRight) {
        SceneObject& o = canvas->CreateChild("Panel");
        auto& rect = o.AddComponent<RectTransform>();
        float corner = atRight ? 1.0f : 0.0f;
        // Anchors and pivot share one corner, so the anchored position is the distance between the
        // panel's corner and the canvas's. On the left, 20 puts the edges at 20 and 20 + 200 =
        // 220.
        rect.anchorMin = rect.anchorMax = rect.pivot = {corner, 0};
        rect.sizeDelta = {200, 100};
        rect.anchoredPosition = {atRight ? -10.0f : 20.0f, 100};
        return o.AddComponent<SafeAreaPanel>();
    }

    // Adds each anchor's place in the parent to its offset, so the result counts from the parent's
    // left edge whichever corner the panel hangs on.
    static std::pair<float, float> Edges(const SafeAreaPanel& panel) {
        auto* rect = panel.GetComponent<RectTransform>();
        float parentWidth = rect->ParentSize().x;
        return {rect->anchorMin.x * parentWidth + rect->OffsetMin().x,
                rect->anchorMax.x * parentWidth + rect->OffsetMax().x};
    }

    SceneObject* canvas = nullptr;
};

TEST_F(SafeAreaWorld, HorizontalConstraintKindsAndSides) {
    struct Case {
        bool atRight;
        SafeAreaConstraint kind;
        SafeAreaSide side;
        float left, right;
    };
    using K = SafeAreaConstraint;
    using S = SafeAreaSide;
    // Snap moves just the edge in the margin, so 20..220 shrinks to 90..220. Push shifts both
    // edges by the overlap of 70 and keeps the width: 90..290. Enlarge leaves the near edge and
    // moves the far one: 20..290. A side whose margin the panel does not touch changes nothing.
    const Case cases[] = {
        // Left panel, 70 units into the 90-unit left margin.
        {false, K::None, S::Both, 20, 220},
        {false, K::Snap, S::Left, 90, 220},
        {false, K::Push, S::Left, 90, 290},
        {false, K::Enlarge, S::Left, 20, 290},
        {false, K::Push, S::Both, 90, 290},
        {false, K::Snap, S::Right, 20, 220},
        // Right panel, 50 units into the 60-unit right margin.
        {true, K::Snap, S::Right, 1790, 1940},
        {true, K::Push, S::Right, 1740, 1940},
        {true, K::Enlarge, S::Right, 1740, 1990},
        {true, K::Push, S::Left, 1790, 1990},
        {true, K::None, S::Right, 1790, 1990},
    };
    for (const auto& c : cases) {
        // A fresh panel for each case, because a panel remembers its first layout and would carry
        // it into the next case.
        SafeAreaPanel& panel = Panel(c.atRight);
        panel.horizontalConstraint = c.kind;
        panel.horizontalSide = c.side;
        panel.ApplySafeArea(SafeAreaPanel::DeviceSafeArea());
        auto [left, right] = Edges(panel);
        EXPECT_FLOAT_EQ(left, c.left) << static_cast<int>(c.kind) << "/" << static_cast<int>(c.side);
        EXPECT_FLOAT_EQ(right, c.right) << static_cast<int>(c.kind) << "/" << static_cast<int>(c.side);
    }
}

TEST_F(SafeAreaWorld, ReapplyingStartsFromTheFirstLayoutSoConstraintsCanBeSwitchedBackAndForth) {
    SafeAreaPanel& panel = Panel(false);
    panel.horizontalConstraint = SafeAreaConstraint::Push;
    panel.horizontalSide = SafeAreaSide::Left;
    for (int round = 0; round < 3; ++round) {
        // Were the constraint applied to the previous result, None would leave the panel at
        // 90..290 instead of bringing back 20..220.
        panel.ApplySafeArea(SafeAreaPanel::DeviceSafeArea());
        EXPECT_EQ(Edges(panel), (std::pair<float, float>{90, 290}));
        panel.horizontalConstraint = SafeAreaConstraint::None; // moving out: ignore the margin
        panel.ApplySafeArea(SafeAreaPanel::DeviceSafeArea());
        EXPECT_EQ(Edges(panel), (std::pair<float, float>{20, 220}));
        panel.horizontalConstraint = SafeAreaConstraint::Push; // moving in: restored
    }
}

TEST_F(SafeAreaWorld, VerticallyThePanelStaysInsideTheSafeRectangle) {
    SafeAreaPanel& panel = Panel(false);
    panel.horizontalConstraint = SafeAreaConstraint::None;
    // The panel spans 100 to 200 vertically. Its bottom edge rises to 150 while the top stays, so
    // it shrinks to 50 units, even with no horizontal constraint.
    panel.ApplySafeArea(Rect{0, 150, 2000, 800}); // safe from 150 up to 950
    auto* rect = panel.GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 150.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, 200.0f);
    EXPECT_EQ(Edges(panel), (std::pair<float, float>{20, 220}));
}

TEST_F(SafeAreaWorld, DeviceSafeAreaIsTheWholeScreenUnlessSet) {
    EXPECT_EQ(SafeAreaPanel::DeviceSafeArea(), (Rect{90, 0, 1850, 1000}));
    GetDevice().SetSafeArea(std::nullopt);
    EXPECT_EQ(SafeAreaPanel::DeviceSafeArea(), (Rect{0, 0, 2000, 1000}));
}

TEST_F(SafeAreaWorld, ConstraintIsReadFromSceneData) {
    LoadSceneFromString(R"({"objects": [{"name": "P", "components": [
        {"type": "RectTransform"},
        {"type": "SafeAreaPanel", "fields": {"horizontalConstraint": "enlarge", "horizontalSide": "right"}}]}]})");
    auto* panel = SceneObject::Find("P")->GetComponent<SafeAreaPanel>();
    // Stops the test here if the component was not created, since the next lines dereference it.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->horizontalConstraint, SafeAreaConstraint::Enlarge);
    EXPECT_EQ(panel->horizontalSide, SafeAreaSide::Right);
}

} // namespace
} // namespace UITests
