/*
 * Turns the table and entry names set in the scene into a string reference at start, then looks up
 * the text when there is a label to fill. UpdateString handles both a finished lookup and one that
 * is still running.
 */
#include "Runtime/UI/LocaliseThisString.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"

void LocaliseThisString::OnStart() {
    // Both names are set before the lookup starts, because the lookup uses them to find its text.
    localString.SetTableReference(tableReference);
    localString.SetTableEntryReference(tableEntryReference);
    if (displayText) {
        UpdateString(localString.GetLocalizedStringAsync());
    }
}

void LocaliseThisString::UpdateString(Engine::AsyncOperation<std::string> request) {
    if (request.IsDone()) {
        Engine::Log::Write(Engine::LogLevel::Info, request.Result());
        displayText->text = request.Result();
        return;
    }
    // A holder destroyed before its text arrives has nothing left to fill.
    Engine::Ref<LocaliseThisString> self(this);
    // The callback passes in a finished request, so the second call takes the branch above.
    request.OnCompleted([self](const Engine::AsyncOperation<std::string>& done) {
        if (LocaliseThisString* holder = self.Get()) {
            holder->UpdateString(done);
        }
    });
}

void LocaliseThisString::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<LocaliseThisString>("LocaliseThisString")
        .Field("tableReference", &LocaliseThisString::tableReference)
        .Field("tableEntryReference", &LocaliseThisString::tableEntryReference)
        .Field("displayText", &LocaliseThisString::displayText);
}
