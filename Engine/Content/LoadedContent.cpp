/*
 * Shares loaded assets between handles by counting references in records keyed by id. Acquire
 * reuses a matching live record or has Load build the asset from cached bytes and give it to the
 * runtime. Each Acquire needs its own Release with the returned id, since the count falls by one
 * per call. AssetOf and Find only look and take no reference.
 */
#include "Engine/Content/LoadedContent.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Template.h"
#include "Engine/Rendering/Texture2D.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::uint64_t LoadedContent::Acquire(const ResourceLocation& location) {
    for (auto& [id, record] : records) {
        // A record whose asset is already gone does not match, so the file is loaded again under a
        // new id.
        if (record.key == location.key && record.url == location.url && record.sha256 == location.sha256 &&
            record.asset) {
            ++record.references;
            return id;
        }
    }
    // Load may throw, so it runs before nextId and records change; a failed Acquire leaves both as
    // they were.
    Record record{location.key, location.url, location.sha256, Load(location), 1};
    const std::uint64_t id = nextId++;
    records.emplace(id, std::move(record));
    return id;
}

void LoadedContent::Release(std::uint64_t id) {
    const auto found = records.find(id);
    // An unknown id is ignored. The count drops from 2 to 1 and returns here; from 1 to 0 it goes
    // on to free the asset.
    if (found == records.end() || --found->second.references > 0) {
        return;
    }
    // The asset may have been destroyed elsewhere; then only the record is left to remove.
    if (Asset* asset = found->second.asset.Get()) {
        runtime.Destroy(*asset);
    }
    records.erase(found);
}

Asset* LoadedContent::AssetOf(std::uint64_t id) const {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second.asset.Get();
}

Asset* LoadedContent::Find(std::type_index type, const std::string& key) const {
    // Ids only grow and the map is sorted by id, so walking backwards meets the newest record
    // first. A record of another type is passed over and the search goes on.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        Asset* asset = record->second.asset.Get();
        if (record->second.key == key && asset &&
            (type == typeid(Asset) || std::type_index(typeid(*asset)) == type)) {
            return asset;
        }
    }
    return nullptr;
}

Ref<Asset> LoadedContent::Load(const ResourceLocation& location) {
    const std::optional<std::string> bytes = cache.Read(location);
    if (!bytes) {
        throw ContentError("\"" + location.key +
                           "\" is not in the content cache, or its cached file no longer matches");
    }
    std::unique_ptr<Asset> asset;
    if (location.type == ContentType::Template) {
        // With exceptions off, bad JSON comes back as a discarded value, which the next line turns
        // into a ContentError.
        nlohmann::json document = nlohmann::json::parse(*bytes, nullptr, false);
        if (document.is_discarded() || !document.is_object() || !document.contains("object")) {
            throw ContentError("\"" + location.key + "\" is not a content template ({\"object\": ...})");
        }
        asset = std::make_unique<Template>(std::move(document), "content \"" + location.key + "\"");
    } else {
        auto texture = std::make_unique<Texture2D>(0, 0);
        std::string error;
        if (!texture->LoadImage(*bytes, &error)) {
            throw ContentError("\"" + location.key + "\" is not a PNG texture: " + error);
        }
        asset = std::move(texture);
    }
    // Named while still owned here; the next line hands ownership to the runtime's assets.
    asset->SetName(location.key);
    return runtime.Assets().Adopt(std::move(asset));
}

} // namespace Engine
