#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Localization/LocaleFeed.h"
#include "Engine/Localization/LocalizationService.h"

#include <memory>
#include <string>

namespace Engine {

// A reference to one entry of a string table. In scene data: {"table": "UI", "entry": "Scan"}.
//
// Copies refer to the same entry but have no subscribers of their own; assigning to a reference keeps
// its subscribers, who then get the text of the new entry.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string entry);
    LocalizedString(const LocalizedString& other);
    LocalizedString(LocalizedString&& other) noexcept;
    LocalizedString& operator=(const LocalizedString& other);
    LocalizedString& operator=(LocalizedString&& other) noexcept;
    ~LocalizedString();

    const std::string& TableReference() const { return table; }
    const std::string& TableEntryReference() const { return entry; }
    void SetTableReference(std::string value);
    void SetTableEntryReference(std::string value);
    // True when the reference names no entry: its table or its entry is empty.
    bool IsEmpty() const { return table.empty() || entry.empty(); }

    // The entry's text in the selected locale. With arguments, "{0}", "{1}"... in the text are replaced
    // by them (a locale argument reads as its name); a text that does not fit its arguments stays as
    // it is (and a warning is logged).
    template <class... A> AsyncOperation<std::string> GetLocalizedStringAsync(const A&... arguments) const {
        FormatArguments store;
        if constexpr (sizeof...(A) > 0) {
            auto filled = std::make_shared<fmt::dynamic_format_arg_store<fmt::format_context>>();
            (filled->push_back(arguments), ...);
            store = std::move(filled);
        }
        return LocalizationService::Current().GetStringAsync(table, entry, std::move(store));
    }

    // Subscribers get the text now and again after every change of the selected locale.
    using ChangeFeed = LocaleFeed<LocalizedString, std::string>;
    ChangeFeed& StringChanged();

    static void RegisterType();

private:
    friend ChangeFeed;
    AsyncOperation<std::string> ReadValue() const { return GetLocalizedStringAsync(); }
    void Changed();

    std::string table;
    std::string entry;
    std::shared_ptr<ChangeFeed> feed;
};

} // namespace Engine
