/*
 * Reads the locale list and the string and asset tables from JSON files, checks them, and finds
 * values by table, entry and locale code. Load reads the locales first because the table files are
 * checked against them. The readers throw on the first problem in a file; Load and ReadTables
 * catch that and add the message to the error list, so one rejected table file does not stop the
 * others from loading. Lookups then only search the filled maps.
 */
#include "Engine/Localization/LocalizationTables.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace Engine {

namespace {
// Relative to the data root; it also serves as the file's name in error messages.
const std::string localesFile = "Localization/Locales.json";

// Both failures name the file by shownName instead of its full path, so messages do not depend on
// where the data root lies. An empty file counts as invalid JSON.
nlohmann::json ReadJson(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(shownName + ": cannot be read");
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(shownName + ": not valid JSON: " + e.what());
    }
}

// Never returns, which lets callers use a value right after its check without an else branch.
[[noreturn]] void Reject(const std::string& shownName, const std::string& where, const std::string& what) {
    throw std::runtime_error(shownName + ": " + where + ": " + what);
}

// Builds the position shown in error messages: {"locales", "2"} gives "/locales/2", and no
// segments give "/".
std::string JsonPointer(std::initializer_list<std::string> segments) {
    std::string out;
    for (const auto& segment : segments) {
        out += "/" + segment;
    }
    return out.empty() ? "/" : out;
}

// Judges the path by its text alone, without touching the disk. Whole components are compared, so
// "a..b.png" passes, while "icons/../a.png" is refused although it would end up inside the folder.
bool LeavesDataFolder(const std::string& path) {
    std::filesystem::path p(path);
    return p.empty() || p.is_absolute() ||
           std::any_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}
} // namespace

LocalizationTables LocalizationTables::Load(const std::filesystem::path& dataRoot,
                                            std::vector<std::string>& errors) {
    LocalizationTables tables;
    try {
        tables.ReadLocales(dataRoot);
    } catch (const std::exception& e) {
        errors.push_back(e.what());
        // Without locales no table can be checked or used.
        return tables;
    }
    tables.ReadTables(dataRoot, "Strings", false, tables.strings, errors);
    tables.ReadTables(dataRoot, "Assets", true, tables.assets, errors);
    return tables;
}

// Works on local variables and assigns the members only at the end, so a rejected file leaves the
// locale list and the project locale empty.
void LocalizationTables::ReadLocales(const std::filesystem::path& dataRoot) {
    nlohmann::json data = ReadJson(dataRoot / localesFile, localesFile);
    if (!data.is_object()) {
        Reject(localesFile, "/", "expected an object with \"locales\" and \"projectLocale\"");
    }
    // The contains test must come first: indexing a missing key on this non-const object would
    // insert a null value.
    if (!data.contains("locales") || !data["locales"].is_array()) {
        Reject(localesFile, "/locales", "expected a list of locales");
    }
    std::vector<Locale> read;
    std::set<std::string> codes;
    for (std::size_t i = 0; i < data["locales"].size(); ++i) {
        const auto& item = data["locales"][i];
        std::string where = JsonPointer({"locales", std::to_string(i)});
        // Here too contains guards the indexing, since reading a missing key of a const JSON
        // object is undefined behaviour. An empty name is accepted, an empty code is not, because
        // it would mean "no locale".
        if (!item.is_object() || !item.contains("code") || !item["code"].is_string() ||
            item["code"].get<std::string>().empty() || !item.contains("name") || !item["name"].is_string()) {
            Reject(localesFile, where, "expected {\"code\": <non-empty text>, \"name\": <text>}");
        }
        Locale locale{item["code"].get<std::string>(), item["name"].get<std::string>()};
        // insert reports false in second when the code is already in the set. Codes are compared
        // exactly, so "en" and "EN" are two locales.
        if (!codes.insert(locale.code).second) {
            Reject(localesFile, where, "locale \"" + locale.code + "\" is listed twice");
        }
        read.push_back(std::move(locale));
    }
    Locale project;
    // An empty locale list is valid, but then projectLocale must be absent and the project locale
    // stays unset. With at least one locale, projectLocale is required and must match a listed
    // code.
    if (!read.empty()) {
        if (!data.contains("projectLocale") || !data["projectLocale"].is_string()) {
            Reject(localesFile, "/projectLocale", "expected the code of one of the locales");
        }
        std::string code = data["projectLocale"].get<std::string>();
        auto it = std::find_if(read.begin(), read.end(), [&](const Locale& l) { return l.code == code; });
        if (it == read.end()) {
            Reject(localesFile, "/projectLocale", "\"" + code + "\" is not one of the locales");
        }
        project = *it;
    } else if (data.contains("projectLocale")) {
        Reject(localesFile, "/projectLocale", "there is no locale to be the project locale");
    }
    locales = std::move(read);
    projectLocale = std::move(project);
}

void LocalizationTables::ReadTables(const std::filesystem::path& dataRoot, const std::string& folder,
                                    bool assetPaths, std::map<std::string, Table>& into,
                                    std::vector<std::string>& errors) const {
    std::filesystem::path directory = dataRoot / "Localization" / folder;
    std::error_code error;
    // A missing folder is not an error; the project then simply has no tables of this kind.
    if (!std::filesystem::is_directory(directory, error)) {
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(directory, error)) {
        if (item.path().extension() == ".json") {
            files.push_back(item.path());
        }
    }
    // Directory iteration has no defined order; sorting gives the same order of error messages on
    // each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string shownName = "Localization/" + folder + "/" + file.filename().string();
        try {
            // The file name without its extension is the table name: "Menu.json" fills table
            // "Menu". The right side is evaluated first, so a file that throws leaves no empty
            // table behind.
            into[file.stem().string()] = ReadTable(file, shownName, assetPaths);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
}

// Turns {"title": {"en": "Play"}} into table["title"]["en"] = "Play". A single bad value rejects
// the whole file, so a table is stored either complete or not at all.
LocalizationTables::Table LocalizationTables::ReadTable(const std::filesystem::path& file,
                                                        const std::string& shownName, bool assetPaths) const {
    nlohmann::json data = ReadJson(file, shownName);
    if (!data.is_object()) {
        Reject(shownName, "/", "expected an object of entries");
    }
    Table table;
    for (const auto& [entry, perLocale] : data.items()) {
        if (!perLocale.is_object()) {
            Reject(shownName, JsonPointer({entry}), "expected an object of locale codes");
        }
        for (const auto& [code, value] : perLocale.items()) {
            std::string where = JsonPointer({entry, code});
            if (std::none_of(locales.begin(), locales.end(),
                             [&](const Locale& l) { return l.code == code; })) {
                Reject(shownName, where, "\"" + code + "\" is not one of the locales");
            }
            if (!value.is_string()) {
                Reject(shownName, where, assetPaths ? "expected an asset path" : "expected a text");
            }
            std::string text = value.get<std::string>();
            if (assetPaths && LeavesDataFolder(text)) {
                Reject(shownName, where, "asset path \"" + text + "\" leaves the data folder");
            }
            // Entries come into being with their first value, so an entry with an empty object is
            // not stored and looks up like an unknown one.
            table[entry][code] = std::move(text);
        }
    }
    return table;
}

// Returns null when the table, the entry or the code is missing, with no fallback to another
// locale: an entry that has only "en" gives null for "de". The pointer refers into the map and is
// valid only while that value stays there.
const std::string* LocalizationTables::Find(const std::map<std::string, Table>& tables,
                                            const std::string& table, const std::string& entry,
                                            const std::string& code) {
    auto t = tables.find(table);
    if (t == tables.end()) {
        return nullptr;
    }
    auto e = t->second.find(entry);
    if (e == t->second.end()) {
        return nullptr;
    }
    auto value = e->second.find(code);
    return value == e->second.end() ? nullptr : &value->second;
}

// Strings and assets live in separate maps, so a string table and an asset table may share a name.
const std::string* LocalizationTables::FindString(const std::string& table, const std::string& entry,
                                                  const std::string& code) const {
    return Find(strings, table, entry, code);
}

const std::string* LocalizationTables::FindAssetPath(const std::string& table, const std::string& entry,
                                                     const std::string& code) const {
    return Find(assets, table, entry, code);
}

} // namespace Engine
