#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Localization/LocaleFeed.h"
#include "Engine/Localization/LocalizationService.h"

#include <memory>
#include <string>

namespace Engine {

// A reference to one entry of an asset table, holding assets of type T. It reads the selected locale's
// asset, or always the asset of its locale override when one is set. In scene data: {"table":
// "UIAssets", "entry": "Flag"}.
//
// Copies refer to the same entry but have no subscribers of their own; assigning to a reference keeps
// its subscribers, who then get the asset of the new entry.
template <class T> class LocalizedAsset {
public:
    LocalizedAsset() = default;
    LocalizedAsset(std::string table, std::string entry) : table(std::move(table)), entry(std::move(entry)) {}
    LocalizedAsset(const LocalizedAsset& other)
        : table(other.table), entry(other.entry), localeOverride(other.localeOverride) {}
    LocalizedAsset(LocalizedAsset&& other) noexcept
        : table(std::move(other.table)), entry(std::move(other.entry)),
          localeOverride(std::move(other.localeOverride)), feed(std::move(other.feed)) {
        if (feed) {
            feed->Rebind(this);
        }
    }
    LocalizedAsset& operator=(const LocalizedAsset& other) {
        if (this != &other) {
            table = other.table;
            entry = other.entry;
            localeOverride = other.localeOverride;
            Changed();
        }
        return *this;
    }
    LocalizedAsset& operator=(LocalizedAsset&& other) noexcept {
        if (this != &other) {
            table = std::move(other.table);
            entry = std::move(other.entry);
            localeOverride = std::move(other.localeOverride);
            Changed();
        }
        return *this;
    }
    ~LocalizedAsset() {
        if (feed) {
            feed->Rebind(nullptr);
        }
    }

    const std::string& TableReference() const { return table; }
    const std::string& TableEntryReference() const { return entry; }
    void SetTableReference(std::string value) {
        table = std::move(value);
        Changed();
    }
    void SetTableEntryReference(std::string value) {
        entry = std::move(value);
        Changed();
    }
    // The empty locale means none: the selected locale is read.
    const Locale& LocaleOverride() const { return localeOverride; }
    void SetLocaleOverride(Locale value) {
        localeOverride = std::move(value);
        Changed();
    }
    // True when the reference names no entry: its table or its entry is empty.
    bool IsEmpty() const { return table.empty() || entry.empty(); }

    // Loads at once; null when the locale has no asset for the entry.
    Ref<T> LoadAsset() const {
        return LocalizationService::Current().LoadAsset<T>(table, entry, localeOverride);
    }
    // Fails, with no asset as result, when the locale has no asset for the entry.
    AsyncOperation<Ref<T>> LoadAssetAsync() const {
        return LocalizationService::Current().LoadAssetAsync<T>(table, entry, localeOverride);
    }

    // Subscribers get the asset now and again after every change of the selected locale.
    using ChangeFeed = LocaleFeed<LocalizedAsset, Ref<T>>;
    ChangeFeed& AssetChanged() {
        if (!feed) {
            feed = std::make_shared<ChangeFeed>(this);
        }
        return *feed;
    }

protected:
    // Scene data reads the table and entry of a reference type derived from this one.
    template <class Derived> static void RegisterAs(const std::string& name) {
        TypeRegistry::Instance()
            .RegisterRecord<Derived>(name)
            .template Field<std::string>("table", &Derived::table)
            .template Field<std::string>("entry", &Derived::entry);
    }

private:
    friend ChangeFeed;
    AsyncOperation<Ref<T>> ReadValue() const { return LoadAssetAsync(); }
    void Changed() {
        if (feed) {
            feed->ReferenceChanged();
        }
    }

    std::string table;
    std::string entry;
    Locale localeOverride;
    std::shared_ptr<ChangeFeed> feed;
};

} // namespace Engine
