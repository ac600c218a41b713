#include "Engine/Core/AssetStore.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
std::map<std::type_index, AssetStore::Loader>& Loaders() {
    static std::map<std::type_index, AssetStore::Loader> loaders;
    return loaders;
}
} // namespace

void AssetStore::SetLoader(std::type_index type, Loader loader) {
    Loaders()[type] = std::move(loader);
}

Ref<Asset> AssetStore::Adopt(std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    owned.push_back(std::move(asset));
    return Ref<Asset>(raw);
}

Asset* AssetStore::LoadByType(std::type_index type, const std::string& relativePath) {
    auto key = std::make_pair(type, relativePath);
    if (auto it = byPath.find(key); it != byPath.end() && it->second->IsAlive()) {
        return it->second;
    }
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        throw std::runtime_error("no loader for asset type " + std::string(type.name()));
    }
    std::filesystem::path file = dataRoot / relativePath;
    std::unique_ptr<Asset> asset = loader->second(file, *this);
    if (!asset) {
        throw std::runtime_error("could not load asset " + file.string());
    }
    if (asset->Name().empty()) {
        asset->SetName(file.stem().string());
    }
    Asset* raw = asset.get();
    owned.push_back(std::move(asset));
    byPath[key] = raw;
    return raw;
}

void AssetStore::Destroy(Asset& asset) {
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& a) { return a.get() == &asset; });
    if (it != owned.end()) {
        std::erase_if(byPath, [&](const auto& entry) { return entry.second == &asset; });
        owned.erase(it);
    }
}

void AssetStore::UnloadUnused() {
    // Assets are reached only through Refs, which do not keep them alive: what is unused cannot be
    // told apart from what a field still names, so nothing is freed and the request is only counted.
    ++unloadRequests;
}

} // namespace Engine
