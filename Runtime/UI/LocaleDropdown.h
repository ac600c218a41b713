#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Routines/Routine.h"

namespace Morvane::Base::UI {

// The flag language picker: one flag button per available language in a container that a button opens
// and closes. Its start selects the project's default language.
class LocaleDropdown : public Engine::Component {
public:
    static inline Engine::Ref<LocaleDropdown> instance;

    Engine::Ref<Engine::SceneObject> localeOptions;
    Engine::Ref<Engine::Template> localeOptionTemplate;
    Engine::EventList<int> onClick;

    void ToggleDropdown();
    // Selects the available locale at `index` and closes the list; out of range nothing changes (a
    // warning is logged).
    void OnClick(int index);

    static void RegisterType();

protected:
    void OnStart() override;

private:
    Engine::Routine BuildFlagButtons();
};

} // namespace Morvane::Base::UI
