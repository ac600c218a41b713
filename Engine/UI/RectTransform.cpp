/*
 * Derives a rectangle's size from its parent, its anchors and its size delta, and converts between
 * that form and corner offsets. Nothing is cached: each size query climbs through the parent
 * rectangles until an object without one falls back to the screen. While enabled, the rectangle is
 * tracked by LayoutService, which calls back into NotifyDimensionsChanged when the size differs.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/LayoutService.h"

namespace Engine::UI {

namespace {
Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
} // namespace

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Only the direct parent object is asked, so a parent without a RectTransform means the screen
// size, even if an object further up has one.
Vector2 RectTransform::ParentSize() const {
    if (RectTransform* parent = ParentRect()) {
        Rect r = parent->GetRect();
        return {r.width, r.height};
    }
    Device& device = Runtime::Current().GetDevice();
    return {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

// For a parent of 800 x 600, anchors (0, 0) to (1, 0.5), a size delta of (-20, 10) and a centred
// pivot, the size is (780, 310) and the corner (-390, -155).
Rect RectTransform::GetRect() const {
    Vector2 size = Scale(ParentSize(), anchorMax - anchorMin) + sizeDelta;
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition - Scale(sizeDelta, pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Scale(sizeDelta, Vector2::One() - pivot);
}

// The opposite corner is read first because it depends on both fields written below. With size
// delta 100, pivot 0.5 and position 0 on one axis, the offsets are -50 and 50; setting the lower
// one to -30 gives size delta 80 and position 10, so the upper one stays 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 keep = OffsetMax();
    sizeDelta = keep - value;
    anchoredPosition = value + Scale(sizeDelta, pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 keep = OffsetMin();
    sizeDelta = value - keep;
    anchoredPosition = keep + Scale(sizeDelta, pivot);
}

void RectTransform::ForceRebuildLayoutImmediate(RectTransform&) {
    LayoutService& layout = Runtime::Current().GetService<LayoutService>();
    layout.CountLayoutRebuild();
    layout.CheckSizes();
}

int RectTransform::ForceRebuildCount() {
    auto* layout = Runtime::Current().FindService<LayoutService>();
    return layout ? layout->LayoutRebuilds() : 0;
}

void RectTransform::NotifyDimensionsChanged() {
    // Weak-style iteration over a copied list: a called component may add or destroy others, so
    // the live list is not walked and each entry is checked before use.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : GetSceneObject().Components()) {
        receivers.emplace_back(c.get());
    }
    for (const auto& ref : receivers) {
        Component* c = ref.Get();
        if (!c) {
            continue;
        }
        const TypeInfo* type = TypeRegistry::Instance().TypeOf(*c);
        if (type && type->FindOperation(rectDimensionsChangeOperation)) {
            TypeRegistry::Call(*c, rectDimensionsChangeOperation);
        }
    }
}

void RectTransform::OnEnable() {
    Runtime::Current().GetService<LayoutService>().Track(*this);
}

void RectTransform::OnDisable() {
    if (auto* layout = Runtime::Current().FindService<LayoutService>()) {
        layout->Untrack(*this);
    }
}

void RectTransform::RegisterType() {
    TypeRegistry::Instance()
        .Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

} // namespace Engine::UI
