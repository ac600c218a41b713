#include "Runtime/UI/LocaleOption.h"

#include "Engine/Core/TypeRegistry.h"

namespace Morvane::Base::UI {

void LocaleOption::Initialise(const Engine::EventList<int>& callback, Engine::LocalizedSprite flag, int id) {
    flagAsset = std::move(flag);
    ShowFlag();
    onClick = callback;
    index = id;
}

void LocaleOption::OnClick() {
    onClick.Invoke(index);
}

void LocaleOption::OnEnable() {
    // A button is enabled once while it is being made, before it knows its flag.
    if (!flagAsset.IsEmpty()) {
        ShowFlag();
    }
}

void LocaleOption::ShowFlag() {
    flagSprite->sprite = flagAsset.LoadAsset();
}

void LocaleOption::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<LocaleOption>("LocaleOption")
        .Field("flagSprite", &LocaleOption::flagSprite)
        .Op("OnClick", &LocaleOption::OnClick);
}

} // namespace Morvane::Base::UI
