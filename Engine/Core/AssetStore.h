#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

// Owns every asset of the run. App-data assets are loaded once by path through a loader for their type.
class AssetStore {
public:
    using Loader =
        std::function<std::unique_ptr<Asset>(const std::filesystem::path& file, AssetStore& store)>;

    explicit AssetStore(std::filesystem::path dataRoot) : dataRoot(std::move(dataRoot)) {}

    template <class T, class... A> Ref<T> Create(A&&... args) {
        auto asset = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = asset.get();
        owned.push_back(std::move(asset));
        return Ref<T>(raw);
    }
    Ref<Asset> Adopt(std::unique_ptr<Asset> asset);

    // Loads `relativePath` under the data folder with the loader registered for T; throws on failure.
    template <class T> Ref<T> Load(const std::string& relativePath) {
        return Ref<T>(dynamic_cast<T*>(LoadByType(typeid(T), relativePath)));
    }
    Asset* LoadByType(std::type_index type, const std::string& relativePath);
    // Loaders are shared by every run: engine modules register theirs once with the engine's types.
    static void SetLoader(std::type_index type, Loader loader);

    void Destroy(Asset& asset);
    // Destroys what nothing refers to any more; counted so that tests can see the requests.
    void UnloadUnused();
    int UnloadRequests() const { return unloadRequests; }
    std::size_t Count() const { return owned.size(); }
    const std::filesystem::path& DataRoot() const { return dataRoot; }

private:
    std::filesystem::path dataRoot;
    std::vector<std::unique_ptr<Asset>> owned;
    std::map<std::pair<std::type_index, std::string>, Asset*> byPath;
    int unloadRequests = 0;
};

} // namespace Engine
