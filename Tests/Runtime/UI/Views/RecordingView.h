#pragma once

#include "Runtime/UI/UIView.h"

namespace Morvane::Testing {

// A screen that logs its hooks, so that tests can read the order of what happened to each screen:
// "appear <name>", "disappear <name>", "enable <name>", "disable <name>".
class RecordingView : public Base::UI::UIView {
public:
    void ViewWillAppear() override;
    void ViewWillDisappear() override;

    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Morvane::Testing
