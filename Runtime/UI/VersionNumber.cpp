/*
 * Writes the app version to a label once, at start: version "1.4" shows as "v1.4".
 */
#include "Runtime/UI/VersionNumber.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Text.h"

#include <string>

namespace Morvane::Base::UI {

void VersionNumber::OnStart() {
    std::string version = "v" + Engine::Runtime::Current().GetDevice().appVersion;
    // The plain label wins when the object has both kinds, and the rich one then keeps its text.
    // With neither, the logged error names the object.
    if (auto* text = GetComponent<Engine::UI::Text>()) {
        text->text = version;
    } else if (auto* richText = GetComponent<Engine::UI::RichText>()) {
        richText->text = version;
    } else {
        Engine::Log::Error("VersionNumber on \"{}\" has no text label to show the version on", Name());
    }
}

void VersionNumber::RegisterType() {
    Engine::TypeRegistry::Instance().Register<VersionNumber>("VersionNumber");
}

} // namespace Morvane::Base::UI
