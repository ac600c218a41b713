#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/UI/CanvasUpdater.h"
#include "Runtime/UI/LocaleDropdown.h"
#include "Runtime/UI/LocaleOption.h"
#include "Runtime/UI/LocaleStringDropdown.h"
#include "Runtime/UI/LocaliseThisString.h"
#include "Runtime/UI/LocalizeDropdown.h"
#include "Runtime/UI/MovingButton.h"
#include "Runtime/UI/SetStringLocalised.h"
#include "Runtime/UI/UIView.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewLandingPage.h"
#include "Runtime/UI/Views/ViewLoading.h"
#include "Tests/Engine/Localization/LocalizationWorld.h"

#include <fmt/format.h>

#include <string>

namespace Morvane::Testing {

// The localisation test world (three locales, see LocalizationWorld) with the language components and
// the screens they drive registered.
class LanguageWorld : public LocalizationWorld {
public:
    LanguageWorld() {
        using namespace Morvane::Base::UI;
        LocaliseThisString::RegisterType();
        SetStringLocalised::RegisterType();
        LocaleStringDropdown::RegisterType();
        LocaleOption::RegisterType();
        LocaleDropdown::RegisterType();
        LocalizeDropdown::RegisterType();
        UIView::RegisterType();
        CanvasUpdater::RegisterType();
        MovingButton::RegisterType();
        ViewController::RegisterType();
        ViewLandingPage::RegisterType();
        ViewLoading::RegisterType();
    }

    // A screen as the view base expects it: the view component, a canvas group and a canvas on the
    // root, the canvas object "UICanvas" and its content "ViewContent" (with `content` as children).
    static std::string ViewJson(const std::string& id, const std::string& type,
                                const std::string& content = "") {
        return fmt::format(R"({{"id": "{0}", "name": "{0}",
            "components": [{{"type": "{1}"}}, {{"type": "CanvasGroup"}}, {{"type": "RectTransform"}}, {{"type": "Canvas"}}],
            "children": [{{"name": "UICanvas", "components": [{{"type": "RectTransform"}}],
                "children": [{{"name": "ViewContent", "components": [{{"type": "RectTransform"}}],
                    "children": [{2}]}}]}}]}})",
                           id, type, content);
    }
    // The view controller with the landing screen ("landing") and the loading overlay ("loading").
    static std::string ShellObjectsJson(const std::string& landingContent = "") {
        return fmt::format(
            R"({{"name": "ViewController", "components": [{{"type": "ViewController", "fields": {{
                "viewLandingPage": {{"ref": "landing"}}, "viewloadingOverlay": {{"ref": "loading"}}}}}}]}},
            {0}, {1})",
            ViewJson("landing", "ViewLandingPage", landingContent), ViewJson("loading", "ViewLoading"));
    }

    static Engine::SceneObject& Object(const std::string& path) {
        auto slash = path.find('/');
        Engine::SceneObject* root = Engine::SceneObject::Find(path.substr(0, slash));
        Engine::SceneObject* found =
            root && slash != std::string::npos ? root->FindPath(path.substr(slash + 1)) : root;
        if (!found) {
            throw std::runtime_error("no object " + path);
        }
        return *found;
    }
    template <class T> static T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) {
            throw std::runtime_error("no such component on " + path);
        }
        return *component;
    }

    // Shown: opaque with its canvas on. Hidden: transparent with its canvas off.
    static bool Shown(const std::string& view) {
        return Get<Engine::UI::CanvasGroup>(view).alpha == 1 && Get<Engine::UI::Canvas>(view).Enabled();
    }
    static bool Hidden(const std::string& view) {
        return Get<Engine::UI::CanvasGroup>(view).alpha == 0 && !Get<Engine::UI::Canvas>(view).Enabled();
    }
};

} // namespace Morvane::Testing
