#pragma once

#include "Runtime/UI/UIView.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Tests/Fixtures/TestWorld.h"

#include <string>
#include <vector>

namespace Morvane::Testing {

// Registers the shell's types, the view base and its helpers, in base-before-derived order.
void RegisterShellTypes();

// Scene data of one view: the view component and a canvas group on the root, the stretched main canvas
// "UICanvas" with its canvas, and its content "ViewContent".
std::string ViewJson(const std::string& id, const std::string& name, const std::string& type);

// A controller with the landing ("Landing"), QR scan ("Scan") and activity ("Colour") screens, all
// recording their hooks, and the loading overlay ("Loading").
class ShellWorld : public TestWorld {
public:
    ShellWorld();

    // Loads the shell; `controllerFields` replaces the controller's fields (JSON object text).
    Base::UI::ViewController& LoadShell(const std::string& controllerFields = "");
    // Loads the shell, runs start-up and opens the landing screen as the language drop-down does.
    Base::UI::ViewController& OpenLandingScreen();

    Base::UI::UIView& View(const std::string& name);
    Base::UI::ViewController& Controller() const;

    static float Alpha(const Base::UI::UIView& view);
    static bool CanvasOn(const Base::UI::UIView& view);
    static float ContentX(const Base::UI::UIView& view);
    static float SlideWidth(const Base::UI::UIView& view);
    // Shown: opaque with its canvas on. Hidden: transparent with its canvas off.
    static bool Shown(const Base::UI::UIView& view) { return Alpha(view) == 1 && CanvasOn(view); }
    static bool Hidden(const Base::UI::UIView& view) { return Alpha(view) == 0 && !CanvasOn(view); }

    // The hook lines the recording screens logged, in order.
    std::vector<std::string> Hooks() const;
};

} // namespace Morvane::Testing
