#pragma once

#include "Engine/Content/ContentCache.h"
#include "Engine/Content/ResourceLocation.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

namespace Engine {

class Runtime;

// Assets loaded from the content cache, each with a count of the handles that hold it. One asset
// serves every handle of the same key and file; the last release frees it (at the end of the
// frame, as every destruction).
class LoadedContent {
public:
    LoadedContent(ContentCache& cache, Runtime& runtime) : cache(cache), runtime(runtime) {}

    // Takes a reference on the location's asset, reading it from the cache when it is not loaded.
    // Returns the reference's id. Throws ContentError when the cached file is missing, does not
    // match, or does not hold content of the location's type.
    std::uint64_t Acquire(const ResourceLocation& location);
    void Release(std::uint64_t id);
    Asset* AssetOf(std::uint64_t id) const;
    // The newest live asset loaded for the key, when it is of the given type (any type for Asset).
    Asset* Find(std::type_index type, const std::string& key) const;

private:
    struct Record {
        std::string key;
        std::string url;
        std::string sha256;
        Ref<Asset> asset;
        int references = 0;
    };

    Ref<Asset> Load(const ResourceLocation& location);

    ContentCache& cache;
    Runtime& runtime;
    std::map<std::uint64_t, Record> records;
    std::uint64_t nextId = 1;
};

} // namespace Engine
