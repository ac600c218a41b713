#pragma once

namespace Morvane::Base::UI {

// Which way a view switch slides.
enum class AnimationDirection {
    // Back: the new view enters from the left, the old one leaves to the right.
    left = 0,
    // Forward: the new view enters from the right, the old one leaves to the left.
    right = 1,
};

} // namespace Morvane::Base::UI
