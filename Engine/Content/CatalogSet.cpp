/*
 * Keeps catalogs in load order and answers key lookups and dependency walks across them. Closure
 * resolves dependencies through Find, so one may come from another catalog than the key naming it.
 */
#include "Engine/Content/CatalogSet.h"

#include "Engine/Content/ContentError.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Engine {

void CatalogSet::Add(const std::string& url, const std::vector<ResourceLocation>& entries) {
    std::erase_if(catalogs, [&](const Catalog& catalog) { return catalog.url == url; });
    Catalog catalog{url, {}};
    for (const ResourceLocation& entry : entries) {
        // emplace leaves an existing key alone, so the first of two entries with the same key in
        // one catalog wins.
        catalog.entries.emplace(entry.key, entry);
    }
    catalogs.push_back(std::move(catalog));
}

// The pointer leads into the stored catalogs; do not keep it across an Add, which may remove or
// move them.
const ResourceLocation* CatalogSet::Find(const std::string& key) const {
    for (auto catalog = catalogs.rbegin(); catalog != catalogs.rend(); ++catalog) {
        if (const auto found = catalog->entries.find(key); found != catalog->entries.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

std::vector<ResourceLocation> CatalogSet::Closure(const std::string& key) const {
    const ResourceLocation* root = Find(key);
    if (!root) {
        throw ContentError("no loaded catalog holds the key \"" + key + "\"");
    }
    // Depth first without recursion: a long chain of dependencies in a catalog from the network
    // must not run the stack out. A key met again (also in a cycle) is not followed twice.
    std::vector<ResourceLocation> ordered;
    std::set<std::string> seen{key};
    // Each step holds a location and the index of its next dependency to visit. With A needing B
    // and C, and B needing C, the path grows A, B, C and the result is C, B, A.
    std::vector<std::pair<const ResourceLocation*, std::size_t>> path{{root, 0}};
    while (!path.empty()) {
        auto& [location, next] = path.back();
        if (next == location->dependencies.size()) {
            ordered.push_back(*location);
            path.pop_back();
            continue;
        }
        const std::string& dependency = location->dependencies[next++];
        if (!seen.insert(dependency).second) {
            continue;
        }
        const ResourceLocation* found = Find(dependency);
        if (!found) {
            throw ContentError("\"" + location->key + "\" depends on \"" + dependency +
                               "\", which no loaded catalog holds");
        }
        // Growing the path may move its elements, so `location` and `next` must not be used after
        // this.
        path.emplace_back(found, 0);
    }
    return ordered;
}

} // namespace Engine
