#pragma once

#include "Engine/Content/ResourceLocation.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

// The loaded catalogs, oldest first. A key is looked up from the newest catalog down, so the
// catalog loaded last wins on a key that several hold. Loading a catalog again from the same
// address replaces its old entries and makes it the newest.
class CatalogSet {
public:
    void Add(const std::string& url, const std::vector<ResourceLocation>& entries);
    const ResourceLocation* Find(const std::string& key) const;
    // The key's location and those of its dependencies, each key once, every dependency before the
    // keys that need it (so the key itself comes last). Throws ContentError for a key or a
    // dependency that no loaded catalog holds.
    std::vector<ResourceLocation> Closure(const std::string& key) const;

private:
    struct Catalog {
        std::string url;
        std::map<std::string, ResourceLocation> entries;
    };

    std::vector<Catalog> catalogs;
};

} // namespace Engine
