/*
 * Forwards static calls to the settings of the current runtime's SettingsService. No state is kept
 * here. The first call that touches the settings makes the service load them.
 */
#include "Engine/Settings/PlayerSettings.h"

#include "Engine/Settings/SettingsService.h"

namespace Engine {

namespace {
// Looked up on every call, so no reference to an earlier runtime's settings is held.
StoredSettings& Current() {
    return SettingsService::Current().Settings();
}
} // namespace

void PlayerSettings::SetString(const std::string& key, const std::string& value) {
    Current().SetString(key, value);
}

void PlayerSettings::SetInt(const std::string& key, int value) {
    Current().SetInt(key, value);
}

void PlayerSettings::SetFloat(const std::string& key, float value) {
    Current().SetFloat(key, value);
}

std::string PlayerSettings::GetString(const std::string& key, const std::string& defaultValue) {
    return Current().GetString(key, defaultValue);
}

int PlayerSettings::GetInt(const std::string& key, int defaultValue) {
    return Current().GetInt(key, defaultValue);
}

float PlayerSettings::GetFloat(const std::string& key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}

bool PlayerSettings::HasKey(const std::string& key) {
    return Current().HasKey(key);
}

void PlayerSettings::DeleteKey(const std::string& key) {
    Current().DeleteKey(key);
}

// Goes to the service rather than to the settings, because the service also creates the folder and
// logs failures.
bool PlayerSettings::Save() {
    return SettingsService::Current().Save();
}

} // namespace Engine
