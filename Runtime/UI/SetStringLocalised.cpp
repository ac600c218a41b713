/*
 * Looks up the text of a LocaliseThisString holder and writes it into the label passed in. The
 * holder must have started first, because its own start fills in the reference that is used here.
 */
#include "Runtime/UI/SetStringLocalised.h"

#include "Engine/Core/TypeRegistry.h"

#include <exception>

void SetStringLocalised::SetTextToString(Engine::Ref<Engine::UI::Text> label) {
    textRef = label;
    try {
        // The catch covers starting the lookup and writing a result that is ready at once; a later
        // completion runs outside it.
        UpdateString(localisedString->LocalString().GetLocalizedStringAsync());
    } catch (const std::exception&) {
        // The label keeps its text; scenes wire this call to many labels and a missing one is no error.
    }
}

void SetStringLocalised::UpdateString(Engine::AsyncOperation<std::string> request) {
    if (request.IsDone()) {
        textRef->text = request.Result();
        return;
    }
    Engine::Ref<SetStringLocalised> self(this);
    request.OnCompleted([self](const Engine::AsyncOperation<std::string>& done) {
        if (SetStringLocalised* setter = self.Get()) {
            setter->UpdateString(done);
        }
    });
}

void SetStringLocalised::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<SetStringLocalised>("SetStringLocalised")
        .Field("localisedString", &SetStringLocalised::localisedString)
        .Op("SetTextToString", &SetStringLocalised::SetTextToString);
}
