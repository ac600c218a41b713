#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

// Key-value settings kept in one JSON file, `settings.json`, in a data folder. Changes live in
// memory until Flush(), which replaces the whole file atomically, so a crash at any moment leaves
// either the previous or the new file on disk. Every value keeps its kind: a key holds a text, an
// integer or a float, and reading it as another kind gives the caller's default.
class StoredSettings {
public:
    explicit StoredSettings(std::string folder);

    // Replaces the values in memory with the file's, dropping unflushed changes. A missing file
    // means no settings. A file that cannot be read or parsed also gives no settings; it is then
    // kept aside as `settings.json.corrupt` by the next Flush() instead of being overwritten, and
    // the returned text says so. Returns nothing when the file was read cleanly or was absent.
    std::optional<std::string> Load();

    // Writes every value to disk. Returns nothing on success, otherwise the reason; the values
    // stay in memory either way. Refuses before Load(), which would replace the stored file with
    // an empty set.
    std::optional<std::string> Flush();

    // Keys and text values must be valid UTF-8; the setters throw std::invalid_argument otherwise.
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

private:
    using Value = std::variant<std::string, int, float>;

    template <typename T> T Get(const std::string& key, T defaultValue) const;
    void Set(const std::string& key, Value value);
    std::string Serialise() const;
    std::optional<std::string> MoveCorruptFileAside() const;
    std::optional<std::string> WriteFile(const std::string& text) const;
    std::string PathOf(const std::string& name) const;

    std::string folder;
    std::map<std::string, Value> values;
    bool loaded = false;
    bool corruptFileOnDisk = false;
};

} // namespace Engine
