/*
 * Ties stored settings to the runtime's data folder, loading them on first use and writing them on
 * Save or at quit.
 */
#include "Engine/Settings/SettingsService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <system_error>

namespace Engine {

// The folder is declared before the settings, so it is ready when their path is taken from it.
SettingsService::SettingsService()
    : folder(Runtime::Current().Config().persistentDataPath), settings(folder.string()) {}

SettingsService& SettingsService::Current() {
    return Runtime::Current().GetService<SettingsService>();
}

StoredSettings& SettingsService::Settings() {
    if (!loaded) {
        // Set before loading, so a failed load is reported once and not retried.
        loaded = true;
        if (const auto problem = settings.Load()) {
            Log::Warning("Stored settings: {}", *problem);
        }
    }
    return settings;
}

bool SettingsService::Save() {
    // Called for its loading: otherwise a save before first use would flush settings that never
    // read the file.
    Settings();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Stored settings not saved: cannot create {}: {}", folder.string(), error.message());
        return false;
    }
    if (const auto problem = settings.Flush()) {
        Log::Error("Stored settings not saved: {}", *problem);
        return false;
    }
    return true;
}

void SettingsService::OnQuit() {
    // Settings never read in this run hold nothing new; writing them would only rewrite the file.
    if (loaded) {
        Save();
    }
}

} // namespace Engine
