/*
 * Detects size changes by comparing each watched rectangle with the size last recorded on it.
 * Rectangles enter and leave through Track and Untrack, and CheckSizes runs in the render phase or
 * on request.
 */
#include "Engine/UI/LayoutService.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

namespace {
// Size-change handlers may rebuild layout themselves; beyond this the sizes keep changing each time.
constexpr int maxNestedChecks = 8;

Vector2 SizeOf(const RectTransform& rect) {
    Rect r = rect.GetRect();
    return {r.width, r.height};
}
} // namespace

void LayoutService::Track(RectTransform& rect) {
    if (rect.tracked) {
        return;
    }
    rect.tracked = true;
    // Recording the current size now means the first check reports only later changes.
    rect.lastSize = SizeOf(rect);
    watched.emplace_back(&rect);
}

void LayoutService::Untrack(RectTransform& rect) {
    rect.tracked = false;
    std::erase_if(watched, [&](const Ref<RectTransform>& r) { return r.Get() == &rect || !r; });
}

void LayoutService::CheckSizes() {
    // The depth counts checks started from within handlers of other checks, which stops endless
    // recursion.
    if (checkDepth >= maxNestedChecks) {
        Log::Error("Layout sizes keep changing while their change is handled; the check stops here");
        return;
    }
    ++checkDepth;
    std::erase_if(watched, [](const Ref<RectTransform>& r) { return !r; });
    // Handlers may enable or disable layouts; the snapshot keeps the walk stable.
    auto snapshot = watched;
    for (const auto& ref : snapshot) {
        RectTransform* rect = ref.Get();
        // A handler earlier in this walk may have destroyed or untracked this rectangle.
        if (!rect || !rect->tracked) {
            continue;
        }
        Vector2 size = SizeOf(*rect);
        if (size != rect->lastSize) {
            // Stored before notifying, so a nested check does not report the same change again.
            rect->lastSize = size;
            rect->NotifyDimensionsChanged();
        }
    }
    --checkDepth;
}

void LayoutService::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render) {
        CheckSizes();
    }
}

} // namespace Engine::UI
