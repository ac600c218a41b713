#pragma once

#include <string>

namespace Engine {

// App-facing access to the current runtime's stored settings (SettingsService). A write is kept
// in memory and reaches the disk at the next Save() and when the app quits.
class PlayerSettings {
public:
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);

    // A missing key, or one holding another kind of value, gives the default.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // Writes every setting to disk now; false (and an error line) when that failed.
    static bool Save();
};

} // namespace Engine
