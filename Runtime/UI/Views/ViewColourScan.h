#pragma once

#include "Runtime/UI/UIView.h"

namespace Morvane::Base::UI {

// The screen shown while a campaign's AR activity runs. For now it is a plain view that the view
// controller switches to and from.
class ViewColourScan : public UIView {
public:
    static void RegisterType();
};

} // namespace Morvane::Base::UI
