#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Settings/StoredSettings.h"

#include <filesystem>

namespace Engine {

// The run's stored settings, kept in the runtime's persistent data folder. The file is read at
// the first use of the settings; changes reach the disk at Save() and when the app quits.
class SettingsService : public Service {
public:
    // Binds to the persistent data folder of the current runtime.
    SettingsService();

    // The service of the current runtime, created on first use.
    static SettingsService& Current();

    // The settings, read from disk on the first call. A file that cannot be read is reported as a
    // warning and the run starts with no settings (the file is kept aside at the next save).
    StoredSettings& Settings();

    // Writes the settings to disk now. On failure logs an error line and returns false; the values
    // stay in memory for a later save.
    bool Save();

    void OnQuit() override;

private:
    std::filesystem::path folder;
    StoredSettings settings;
    bool loaded = false;
};

} // namespace Engine
