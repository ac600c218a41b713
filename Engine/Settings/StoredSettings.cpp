/*
 * Keeps typed settings in a map and moves them between memory and one JSON file. Load() runs
 * ReadWhole() and then Parse(), and sets two flags that steer Flush(): one says a load has
 * happened, the other that the file on disk could not be used and must be moved aside first.
 * Flush() then passes the map through Serialise() to WriteFile(). Disk problems come back as text,
 * while text that is not UTF-8 makes the setters throw.
 */
#include "Engine/Settings/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace {

using Json = nlohmann::json;

const char* const FileName = "settings.json";

// Closes its descriptor on scope exit, so the early returns in ReadWhole() and WriteFile() do not
// leak it. Copying is disabled because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    // Closes now so that a failing close (which may be a failed write) is seen.
    bool Close() {
        // The member becomes -1 before the close, so the destructor does not close the number
        // again, even when this close fails.
        const int closing = std::exchange(fd, -1);
        return ::close(closing) == 0;
    }

private:
    int fd;
};

// Reads errno, so call it right after the failing call, before anything else can change errno.
std::string Failure(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// dump() throws type_error on bytes that are not UTF-8; its result is not needed. Checking in the
// setters keeps one bad entry from making Serialise() throw later and stopping the whole file from
// being written.
void RequireUtf8(const std::string& text, const char* what) {
    try {
        static_cast<void>(Json(text).dump());
    } catch (const Json::type_error&) {
        throw std::invalid_argument(std::string("stored settings need a UTF-8 ") + what);
    }
}

// JSON has no literal for non-finite numbers, so those floats are stored as these texts.
Json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& json) {
    if (json.is_number()) {
        const double value = json.get<double>();
        // Converting a double beyond the float range is undefined, so a stored 1e39, for example,
        // is refused.
        if (std::abs(value) > FLT_MAX) {
            return std::nullopt;
        }
        return static_cast<float>(value);
    }
    if (json == "NaN") {
        return NAN;
    }
    if (json == "Infinity") {
        return INFINITY;
    }
    if (json == "-Infinity") {
        return -INFINITY;
    }
    return std::nullopt;
}

std::optional<int> IntFromJson(const Json& json) {
    // The unsigned test comes first because is_number_integer() is true for unsigned values too.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check; here it
    // fails against INT_MAX.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return value <= INT_MAX ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        return value >= INT_MIN && value <= INT_MAX ? std::optional<int>(static_cast<int>(value))
                                                    : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> ReadWhole(const std::string& path, bool& missing) {
    missing = false;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // Only ENOENT means there are no settings yet. Other failures must reach Load() as errors,
        // so that the existing file is kept.
        missing = errno == ENOENT;
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) {
            return text;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

// Fills `values` from the file's text, or names the first thing wrong with it.
template <typename Map> std::optional<std::string> Parse(const std::string& text, Map& values) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        return "it is not JSON";
    }
    if (!root.is_object()) {
        return "the top level is not an object";
    }
    for (const auto& [key, entry] : root.items()) {
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry.contains("value")) {
            return "entry \"" + key + "\" is not {type, value}";
        }
        const Json& type = entry["type"];
        const Json& value = entry["value"];
        // The type text decides the kind, as the value alone is ambiguous: 3 may be an int or a
        // float, and "NaN" a text or a float. A mismatch, such as "int" with 2.5, ends the parse;
        // entries already added stay in the map until Load() clears them.
        if (type == "string" && value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (const auto integer = IntFromJson(value); type == "int" && integer) {
            values.emplace(key, *integer);
        } else if (const auto real = FloatFromJson(value); type == "float" && real) {
            values.emplace(key, *real);
        } else {
            return "entry \"" + key + "\" has a bad type or value";
        }
    }
    return std::nullopt;
}

} // namespace

StoredSettings::StoredSettings(std::string folder) : folder(std::move(folder)) {}

std::string StoredSettings::PathOf(const std::string& name) const {
    return folder + "/" + name;
}

std::optional<std::string> StoredSettings::Load() {
    values.clear();
    // Set even when the read fails below, so that a later Flush() is allowed; the other flag
    // protects the unusable file.
    loaded = true;
    corruptFileOnDisk = false;
    const std::string path = PathOf(FileName);
    bool missing = false;
    const std::optional<std::string> text = ReadWhole(path, missing);
    if (missing) {
        return std::nullopt;
    }
    std::optional<std::string> problem;
    if (!text) {
        problem = Failure("cannot read", path);
    } else if (const auto parseError = Parse(*text, values)) {
        problem = "cannot parse " + path + ": " + *parseError;
    }
    if (!problem) {
        return std::nullopt;
    }
    values.clear();
    corruptFileOnDisk = true;
    return *problem + "; starting with no settings, the file will be kept as " + path + ".corrupt";
}

std::optional<std::string> StoredSettings::Flush() {
    if (!loaded) {
        return "settings flushed before they were loaded; refusing to replace " + PathOf(FileName);
    }
    if (corruptFileOnDisk) {
        if (auto error = MoveCorruptFileAside()) {
            return error;
        }
        // Cleared once the file is out of the way; otherwise the next Flush() would rename a good
        // file over the kept copy.
        corruptFileOnDisk = false;
    }
    return WriteFile(Serialise());
}

std::optional<std::string> StoredSettings::MoveCorruptFileAside() const {
    const std::string path = PathOf(FileName);
    // If the file has vanished since Load(), there is nothing to keep, so ENOENT counts as
    // success.
    if (::rename(path.c_str(), (path + ".corrupt").c_str()) != 0 && errno != ENOENT) {
        return Failure("cannot move aside the unreadable", path);
    }
    return std::nullopt;
}

// Temporary file in the same folder, synced, renamed over the old file, folder synced: the
// rename is atomic, so readers and crashes see the old file or the complete new one.
std::optional<std::string> StoredSettings::WriteFile(const std::string& text) const {
    const std::string path = PathOf(FileName);
    const std::string temporary = path + ".tmp";
    FileDescriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    if (file.Get() < 0) {
        return Failure("cannot create", temporary);
    }
    auto fail = [&temporary](const std::string& what) {
        // The message is built before unlink(), which may change errno.
        std::string error = Failure(what, temporary);
        ::unlink(temporary.c_str());
        return error;
    };
    // A temporary file left by an earlier crash keeps its old mode through O_TRUNC.
    if (::fchmod(file.Get(), S_IRUSR | S_IWUSR) != 0) {
        return fail("cannot set the mode of");
    }
    // write() may take only part of the text: if 4096 of 10000 bytes go out, the next call starts
    // at 4096 and asks for 5904.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(file.Get(), text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(count);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the real name on
    // incomplete content.
    if (::fsync(file.Get()) != 0) {
        return fail("cannot sync");
    }
    if (!file.Close()) {
        return fail("cannot close");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string error = Failure("cannot rename " + temporary + " over", path);
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename is a change to the folder, so it is sure to survive a crash only after the folder
    // is synced. On an error here the new file is already in place.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) {
        return Failure("cannot sync the folder", folder);
    }
    return std::nullopt;
}

std::string StoredSettings::Serialise() const {
    // Starting from an object makes an empty map write {}; a default Json would be null, which
    // Parse() rejects.
    Json root = Json::object();
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            root[key] = {{"type", "string"}, {"value", *text}};
        } else if (const auto* integer = std::get_if<int>(&value)) {
            root[key] = {{"type", "int"}, {"value", *integer}};
        } else {
            root[key] = {{"type", "float"}, {"value", FloatToJson(std::get<float>(value))}};
        }
    }
    return root.dump(2) + "\n";
}

void StoredSettings::Set(const std::string& key, Value value) {
    RequireUtf8(key, "key");
    values.insert_or_assign(key, std::move(value));
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    // This check and the one in Set() run before the map is touched, so a throw leaves the old
    // value.
    RequireUtf8(value, "text");
    Set(key, value);
}

void StoredSettings::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

template <typename T> T StoredSettings::Get(const std::string& key, T defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    // get_if matches the exact kind without converting: after SetInt(key, 3), GetFloat() gives its
    // default, not 3.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue);
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

bool StoredSettings::HasKey(const std::string& key) const {
    return values.contains(key);
}

void StoredSettings::DeleteKey(const std::string& key) {
    values.erase(key);
}

// The load flags stay as they are, so a Flush() after this still works and writes an empty object.
void StoredSettings::DeleteAll() {
    values.clear();
}

} // namespace Engine
