/*
 * Keeps a string reference and its change feed in step. The feed is created on demand and
 * constructed with a pointer to its owner, so moves and destruction must update that pointer.
 * Setters and assignments store the new names first and then notify through Changed.
 */
#include "Engine/Localization/LocalizedString.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine {

LocalizedString::LocalizedString(std::string table, std::string entry)
    : table(std::move(table)), entry(std::move(entry)) {}

LocalizedString::LocalizedString(const LocalizedString& other) : table(other.table), entry(other.entry) {}

LocalizedString::LocalizedString(LocalizedString&& other) noexcept
    : table(std::move(other.table)), entry(std::move(other.entry)), feed(std::move(other.feed)) {
    // The moved feed still refers to the old object, so it is pointed at this one.
    if (feed) {
        feed->Rebind(this);
    }
}

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    if (this != &other) {
        table = other.table;
        entry = other.entry;
        Changed();
    }
    return *this;
}

LocalizedString& LocalizedString::operator=(LocalizedString&& other) noexcept {
    if (this != &other) {
        table = std::move(other.table);
        entry = std::move(other.entry);
        // Only the names move: each side keeps its own feed, and the source's feed is not
        // notified.
        Changed();
    }
    return *this;
}

LocalizedString::~LocalizedString() {
    if (feed) {
        // The feed is shared and may outlive this object, so its owner pointer is cleared.
        feed->Rebind(nullptr);
    }
}

void LocalizedString::SetTableReference(std::string value) {
    table = std::move(value);
    Changed();
}

void LocalizedString::SetTableEntryReference(std::string value) {
    entry = std::move(value);
    Changed();
}

LocalizedString::ChangeFeed& LocalizedString::StringChanged() {
    if (!feed) {
        feed = std::make_shared<ChangeFeed>(this);
    }
    return *feed;
}

void LocalizedString::Changed() {
    if (feed) {
        feed->ReferenceChanged();
    }
}

void LocalizedString::RegisterType() {
    TypeRegistry::Instance()
        .RegisterRecord<LocalizedString>("LocalizedString")
        .Field("table", &LocalizedString::table)
        .Field("entry", &LocalizedString::entry);
}

} // namespace Engine
