/*
 * Tracks one scene load and settles references between its objects in two steps. While objects are
 * read, DeclareId records who owns each id and ResolveLater queues callbacks; ResolveAll then runs
 * them, so a reference may name an object that appears later in the file. Errors are thrown as
 * SceneDataError with a file and JSON path. The content resolver is shared by all contexts.
 */
#include "Engine/Core/LoadContext.h"

#include "Engine/Core/AssetStore.h"

namespace Engine {

namespace {
LoadContext::ContentResolver& Resolver() {
    static LoadContext::ContentResolver resolver;
    return resolver;
}
} // namespace

std::string LoadContext::Where() const {
    // With the path segments "objects", "2", "name" in a.json this gives "a.json:
    // /objects/2/name"; an empty path gives "a.json: /".
    std::string where = file + ": /";
    for (std::size_t i = 0; i < path.size(); ++i) {
        where += (i ? "/" : "") + path[i];
    }
    return where;
}

void LoadContext::Fail(const std::string& message) const {
    throw SceneDataError(Where() + ": " + message);
}

void LoadContext::DeclareId(const std::string& id, Object& object) {
    // emplace leaves an existing entry alone and reports false, which is how a duplicate shows up.
    // The map holds plain pointers, so the objects must live until ResolveAll is done.
    if (!ids.emplace(id, &object).second) {
        Fail("duplicate id \"" + id + "\"");
    }
}

void LoadContext::ResolveLater(const std::string& id, std::function<void(Object&)> resolve) {
    // Stores the position now, because the path will have changed by the time the reference is
    // resolved.
    pending.push_back({id, Where(), std::move(resolve)});
}

void LoadContext::ResolveAll() {
    // Callbacks must not call ResolveLater: growing pending would invalidate this loop.
    for (auto& p : pending) {
        auto it = ids.find(p.id);
        if (it == ids.end()) {
            throw SceneDataError(p.where + ": no object or component with id \"" + p.id + "\"");
        }
        try {
            p.resolve(*it->second);
        } catch (const std::exception& e) {
            throw SceneDataError(p.where + ": " + e.what());
        }
    }
    pending.clear();
}

Asset* LoadContext::LoadAsset(std::type_index type, const std::string& relativePath) {
    if (!assets) {
        Fail("no asset store to load \"" + relativePath + "\"");
    }
    // Two adjacent dots are refused anywhere in the path, so "a..b.json" fails just like
    // "../b.json".
    if (relativePath.find("..") != std::string::npos || std::filesystem::path(relativePath).is_absolute()) {
        Fail("asset path \"" + relativePath + "\" leaves the data folder");
    }
    // Loader errors are thrown again through Fail to add the place in the scene file that asked
    // for the asset.
    try {
        return assets->LoadByType(type, relativePath);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

Asset* LoadContext::LoadContent(std::type_index type, const std::string& key) {
    if (!Resolver()) {
        Fail("content key \"" + key + "\" cannot be resolved: no content catalog");
    }
    Asset* asset = Resolver()(type, key);
    if (!asset) {
        Fail("content key \"" + key + "\" is not loaded");
    }
    return asset;
}

void LoadContext::SetContentResolver(ContentResolver resolver) {
    Resolver() = std::move(resolver);
}

} // namespace Engine
