#pragma once

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Image/Image.h"
#include "Engine/Image/Png.h"
#include "Engine/Localization/LocalizationService.h"
#include "Engine/Localization/LocalizationTypes.h"
#include "Tests/Fixtures/TestWorld.h"

#include <cstdint>
#include <string>

namespace Morvane::Testing {

// A test world with localisation data in three locales (en, project locale; de; fr):
// - string table "UI": "Scan" (all three), "Greeting" = "Hello {0}" (all three), "EnglishOnly" (en);
// - asset table "UIAssets": "Flag" -> sprites named "flag-en", "flag-de", "flag-fr";
//   "Broken" (en) -> a file that does not exist;
// - asset table "AudioDescription": "Welcome" -> clips "welcome-en" (2 s), "welcome-de" (3 s).
class LocalizationWorld : public TestWorld {
public:
    LocalizationWorld() {
        Engine::RegisterLocalizationTypes();
        Engine::RegisterAudioTypes();
        WriteDataFile("Localization/Locales.json", R"({"projectLocale": "en", "locales": [
            {"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"},
            {"code": "fr", "name": "Français"}]})");
        WriteDataFile("Localization/Strings/UI.json", R"({
            "Scan": {"en": "Scan", "de": "Scannen", "fr": "Scanner"},
            "Greeting": {"en": "Hello {0}", "de": "Hallo {0}", "fr": "Bonjour {0}"},
            "EnglishOnly": {"en": "Only in English"}})");
        WriteDataFile("Localization/Assets/UIAssets.json", R"({
            "Flag": {"en": "Flags/flag-en.png", "de": "Flags/flag-de.png", "fr": "Flags/flag-fr.png"},
            "Broken": {"en": "Flags/missing.png"}})");
        WriteDataFile("Localization/Assets/AudioDescription.json", R"({
            "Welcome": {"en": "Audio/welcome-en.clip.json", "de": "Audio/welcome-de.clip.json"}})");
        WriteDataFile("Audio/welcome-en.clip.json", R"({"length": 2})");
        WriteDataFile("Audio/welcome-de.clip.json", R"({"length": 3})");
        for (const char* code : {"en", "de", "fr"}) {
            WriteDataFile(std::string("Flags/flag-") + code + ".png", TinyPng());
        }
    }

    Engine::LocalizationService& Localization() { return World().GetService<Engine::LocalizationService>(); }
    // Creates the service and steps the frame in which its initialisation completes.
    void Initialise() {
        Localization();
        StepFrames(1);
    }
    void Select(const std::string& code) { Localization().SetSelectedLocale(Engine::Locale{code, code}); }

    static std::string TinyPng() {
        Engine::Image image{1, 1, {200, 40, 40, 255}};
        return Engine::EncodePng(image);
    }
};

} // namespace Morvane::Testing
