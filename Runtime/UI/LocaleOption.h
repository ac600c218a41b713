#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Localization/LocalizedSprite.h"
#include "Engine/UI/Image.h"

namespace Morvane::Base::UI {

// One flag button of the flag language picker: shows its language's flag and reports its index when
// tapped.
class LocaleOption : public Engine::Component {
public:
    Engine::EventList<int> onClick;
    Engine::LocalizedSprite flagAsset;
    Engine::Ref<Engine::UI::Image> flagSprite;
    int index = 0;

    void Initialise(const Engine::EventList<int>& callback, Engine::LocalizedSprite flag, int id);
    // Bound to the button of the flag template.
    void OnClick();

    static void RegisterType();

protected:
    void OnEnable() override;

private:
    void ShowFlag();
};

} // namespace Morvane::Base::UI
