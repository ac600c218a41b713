#pragma once

#include "Engine/Core/Component.h"

namespace Morvane::Base::UI {

// Shows "v" and the app's build version on the plain text label of its object, or else on its
// rich-text label.
class VersionNumber : public Engine::Component {
public:
    static void RegisterType();

protected:
    void OnStart() override;
};

} // namespace Morvane::Base::UI
