#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/UI/Text.h"

#include <string>

// Holds a reference to one string-table entry, named in the scene; at start it fills its own label, if it
// has one, with the entry's text in the selected language. Other components read the reference.
class LocaliseThisString : public Engine::Component {
public:
    std::string tableReference;
    std::string tableEntryReference;
    Engine::Ref<Engine::UI::Text> displayText;

    // Valid for lookups once this holder has started.
    const Engine::LocalizedString& LocalString() const { return localString; }

    // Writes a done lookup's text into the label; a lookup still running comes back here when it is done.
    void UpdateString(Engine::AsyncOperation<std::string> request);

    static void RegisterType();

protected:
    void OnStart() override;

private:
    Engine::LocalizedString localString;
};
