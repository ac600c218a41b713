#pragma once

#include "Engine/Localization/Locale.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// The localisation data of the app, read from <data>/Localization (format: Data/Localization/README.md):
// the locales in order, the project locale, string tables and asset tables.
class LocalizationTables {
public:
    // Reads everything there is. A broken file is left out whole and its problem, naming the file and
    // the place in it, is added to `errors`; the good files are still used.
    static LocalizationTables Load(const std::filesystem::path& dataRoot, std::vector<std::string>& errors);

    const std::vector<Locale>& Locales() const { return locales; }
    const Locale& ProjectLocale() const { return projectLocale; }

    // The text of `entry` in `table` for the locale `code`; null when there is none.
    const std::string* FindString(const std::string& table, const std::string& entry,
                                  const std::string& code) const;
    // The asset path (under the data folder) of `entry` in `table` for the locale `code`; null when
    // there is none.
    const std::string* FindAssetPath(const std::string& table, const std::string& entry,
                                     const std::string& code) const;

private:
    // entry -> locale code -> text or asset path
    using Table = std::map<std::string, std::map<std::string, std::string>>;

    void ReadLocales(const std::filesystem::path& dataRoot);
    void ReadTables(const std::filesystem::path& dataRoot, const std::string& folder, bool assetPaths,
                    std::map<std::string, Table>& into, std::vector<std::string>& errors) const;
    Table ReadTable(const std::filesystem::path& file, const std::string& shownName, bool assetPaths) const;
    static const std::string* Find(const std::map<std::string, Table>& tables, const std::string& table,
                                   const std::string& entry, const std::string& code);

    std::vector<Locale> locales;
    Locale projectLocale;
    std::map<std::string, Table> strings;
    std::map<std::string, Table> assets;
};

} // namespace Engine
