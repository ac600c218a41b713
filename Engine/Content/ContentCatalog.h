#pragma once

#include "Engine/Content/CatalogInfo.h"
#include "Engine/Content/CatalogSet.h"
#include "Engine/Content/ContentCache.h"
#include "Engine/Content/ContentDownloads.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentFetch.h"
#include "Engine/Content/LoadedContent.h"
#include "Engine/Content/ResourceLocation.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Engine/Core/Template.h"
#include "Engine/Rendering/Texture2D.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

class HttpService;
class Runtime;

template <class T> constexpr ContentType ContentTypeOf() {
    if constexpr (std::is_same_v<T, Template>) {
        return ContentType::Template;
    } else {
        static_assert(std::is_same_v<T, Texture2D>, "content loads as a Template or a Texture2D");
        return ContentType::Texture;
    }
}

// Remote content by key: catalogs loaded from addresses, files downloaded into a cache under the
// persistent data folder, assets loaded from the cache. The work moves on in the frame's input
// phase; every operation returns a handle whose result is visible once it is done, never within
// the call that started it. The catalog format and the cache layout are in README.md.
//
// Handles stay with the catalog until released. Releasing an asset handle drops its reference on
// the asset and on the assets of its dependencies; an asset no handle holds any more is freed.
// Releasing a handle that is still running ends it as failed. Releasing one that the catalog did
// not issue, or releasing twice, throws ContentError. Scene data in templates may name an asset
// that is loaded at that moment as {"content": "<key>"}.
class ContentCatalog : public Service {
public:
    ContentCatalog();
    ~ContentCatalog() override;
    ContentCatalog(const ContentCatalog&) = delete;
    ContentCatalog& operator=(const ContentCatalog&) = delete;

    // The service of the current runtime, created on first use.
    static ContentCatalog& Current();

    // Loads the catalog at `url` (https, http to this device, or file) beside those already loaded.
    // When the network cannot be reached, the last copy that loaded from the same address is used.
    AsyncOperation<CatalogInfo> LoadCatalogAsync(const std::string& url, bool autoRelease = false);
    // The key's location, or an empty list when no loaded catalog holds the key.
    AsyncOperation<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& key);
    // Bytes still to download for the key and its dependencies: 0 once all are cached.
    AsyncOperation<std::int64_t> GetDownloadSizeAsync(const std::string& key);
    // Brings the key's file and those of its dependencies into the cache.
    AsyncAction DownloadDependenciesAsync(const std::string& key, bool autoRelease = false);
    // Downloads what is missing, then loads the key's asset and its dependencies' assets.
    template <class T> AsyncOperation<Ref<T>> LoadAssetAsync(const std::string& key);
    template <class T> void Release(const AsyncOperation<T>& handle);

    // The newest asset loaded for the key and still held, if it is of the type (any for Asset).
    Asset* FindLoaded(std::type_index type, const std::string& key) const;

    void OnPhase(FramePhase phase) override;

private:
    struct Issued {
        std::uint64_t id;
        std::any handle;
        std::function<void(const std::string&)> fail;
        std::function<void(float)> progress;
        bool autoRelease = false;
        std::vector<std::uint64_t> held;
    };
    struct CatalogLoad {
        std::uint64_t id;
        ContentUrl url;
        std::unique_ptr<ContentFetch> fetch;
        std::function<void(CatalogInfo)> succeed;
    };
    struct Waiting {
        std::uint64_t id;
        std::vector<std::shared_ptr<const ContentDownloads::Download>> downloads;
        std::function<void()> finish;
    };

    template <class T> std::uint64_t Issue(const AsyncOperation<T>& handle, bool autoRelease);
    Issued* FindIssued(std::uint64_t id);
    void Fail(std::uint64_t id, const std::string& error);
    void Settle(std::uint64_t id);
    void ReleaseIssued(const std::function<bool(const std::any&)>& matches);
    void StartLoad(std::uint64_t id, const std::string& key, ContentType type,
                   std::function<void(Asset*)> succeed);
    void WaitForFiles(std::uint64_t id, const std::vector<ResourceLocation>& files,
                      std::function<void()> finish);
    void StepCatalogLoads();
    void StepWaiting();
    void FinishCatalogLoad(CatalogLoad& load);

    Runtime& runtime;
    HttpService& http;
    ContentCache cache;
    ContentDownloads downloads;
    LoadedContent loaded;
    CatalogSet catalogs;
    std::vector<Issued> issued;
    std::vector<CatalogLoad> catalogLoads;
    std::vector<Waiting> waiting;
    std::uint64_t nextId = 1;
};

template <class T> std::uint64_t ContentCatalog::Issue(const AsyncOperation<T>& handle, bool autoRelease) {
    const std::uint64_t id = nextId++;
    issued.push_back({id,
                      handle,
                      [handle](const std::string& error) { handle.Fail(error); },
                      [handle](float value) { handle.SetProgress(value); },
                      autoRelease,
                      {}});
    return id;
}

template <class T> AsyncOperation<Ref<T>> ContentCatalog::LoadAssetAsync(const std::string& key) {
    AsyncOperation<Ref<T>> handle;
    const std::uint64_t id = Issue(handle, false);
    StartLoad(id, key, ContentTypeOf<T>(),
              [handle](Asset* asset) { handle.Succeed(Ref<T>(dynamic_cast<T*>(asset))); });
    return handle;
}

template <class T> void ContentCatalog::Release(const AsyncOperation<T>& handle) {
    ReleaseIssued([&handle](const std::any& candidate) {
        const auto* same = std::any_cast<AsyncOperation<T>>(&candidate);
        return same && *same == handle;
    });
}

} // namespace Engine
