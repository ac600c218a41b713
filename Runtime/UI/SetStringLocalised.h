#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/LocaliseThisString.h"

#include <string>

// Writes the text of a localised-string holder into a label that a scene event hands over.
class SetStringLocalised : public Engine::Component {
public:
    Engine::Ref<LocaliseThisString> localisedString;
    Engine::Ref<Engine::UI::Text> textRef;

    // Remembers the label and fills it. A problem in starting the lookup (no holder) leaves the label as
    // it was, without a word.
    void SetTextToString(Engine::Ref<Engine::UI::Text> label);
    // Writes a done lookup's text into the label held at that moment; a lookup still running comes back
    // here when it is done.
    void UpdateString(Engine::AsyncOperation<std::string> request);

    static void RegisterType();
};
