/*
 * Carries out content requests over several frames. Issue gives each request an id, which ties its
 * entry in `issued` to its pending work in `catalogLoads` or `waiting`. In the input phase OnPhase
 * steps catalog fetches, then downloads, then waiting requests; completed work reports through the
 * handle, and errors in it go through Fail. ReleaseIssued withdraws pending work and drops the
 * asset references a finished load holds.
 */
#include "Engine/Content/ContentCatalog.h"

#include "Engine/Content/ContentLimits.h"
#include "Engine/Content/ParseCatalog.h"
#include "Engine/Core/LoadContext.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Net/HttpService.h"

namespace Engine {

namespace {
// Looks the catalog up on each call instead of keeping a pointer to one. Without a runtime or a
// catalog nothing can be loaded, so the answer is null.
Asset* ResolveContent(std::type_index type, const std::string& key) {
    if (!Runtime::HasCurrent()) {
        return nullptr;
    }
    const ContentCatalog* catalog = Runtime::Current().FindService<ContentCatalog>();
    return catalog ? catalog->FindLoaded(type, key) : nullptr;
}
} // namespace

// The HTTP service is asked for first so that it is stepped before this one: a transfer that ends
// in a frame's poll is then taken up by the catalog in the same frame.
ContentCatalog::ContentCatalog()
    : runtime(Runtime::Current()), http(runtime.GetService<HttpService>()),
      cache(runtime.Config().persistentDataPath / "ContentCache"), downloads(cache, http.Client()),
      loaded(cache, runtime) {
    LoadContext::SetContentResolver(ResolveContent);
}

ContentCatalog::~ContentCatalog() = default;

ContentCatalog& ContentCatalog::Current() {
    return Runtime::Current().GetService<ContentCatalog>();
}

AsyncOperation<CatalogInfo> ContentCatalog::LoadCatalogAsync(const std::string& url, bool autoRelease) {
    AsyncOperation<CatalogInfo> handle;
    // Issued before the address is parsed, so a bad address fails the handle and does not throw at
    // the caller.
    const std::uint64_t id = Issue(handle, autoRelease);
    try {
        ContentUrl parsed = ContentUrl::Parse(url);
        auto fetch = std::make_unique<ContentFetch>(parsed, maxCatalogBytes, http.Client());
        catalogLoads.push_back({id, std::move(parsed), std::move(fetch),
                                [handle](CatalogInfo info) { handle.Succeed(std::move(info)); }});
    } catch (const ContentError& e) {
        Fail(id, std::string("catalog not loaded: ") + e.what());
    }
    return handle;
}

AsyncOperation<std::vector<ResourceLocation>>
ContentCatalog::LoadResourceLocationsAsync(const std::string& key) {
    AsyncOperation<std::vector<ResourceLocation>> handle;
    Issue(handle, false);
    std::vector<ResourceLocation> found;
    if (const ResourceLocation* location = catalogs.Find(key)) {
        found.push_back(*location);
    }
    handle.Succeed(std::move(found));
    return handle;
}

AsyncOperation<std::int64_t> ContentCatalog::GetDownloadSizeAsync(const std::string& key) {
    AsyncOperation<std::int64_t> handle;
    const std::uint64_t id = Issue(handle, false);
    try {
        std::int64_t bytes = 0;
        // The closure names each key once, so a shared dependency counts once. Files of 100, 50
        // and 20 bytes with the 50 cached give 120.
        for (const ResourceLocation& location : catalogs.Closure(key)) {
            if (!cache.Holds(location)) {
                bytes += location.size;
            }
        }
        handle.Succeed(bytes);
    } catch (const ContentError& e) {
        Fail(id, e.what());
    }
    return handle;
}

AsyncAction ContentCatalog::DownloadDependenciesAsync(const std::string& key, bool autoRelease) {
    AsyncAction handle;
    const std::uint64_t id = Issue(handle, autoRelease);
    try {
        WaitForFiles(id, catalogs.Closure(key), [this, id, handle] {
            handle.Succeed(Unit{});
            Settle(id);
        });
    } catch (const ContentError& e) {
        Fail(id, e.what());
    }
    return handle;
}

void ContentCatalog::StartLoad(std::uint64_t id, const std::string& key, ContentType type,
                               std::function<void(Asset*)> succeed) {
    try {
        std::vector<ResourceLocation> closure = catalogs.Closure(key);
        // The closure ends with the key itself. Its type is checked before any download starts.
        if (closure.back().type != type) {
            throw ContentError("\"" + key + "\" is a " + ContentTypeName(closure.back().type) + ", not a " +
                               ContentTypeName(type));
        }
        WaitForFiles(id, closure, [this, id, closure, succeed = std::move(succeed)] {
            std::vector<std::uint64_t> held;
            try {
                // Apart from cycles, dependencies come first in the closure, so they are acquired
                // before the keys that need them. If the third of three fails, the two references
                // already taken are given back and the whole load fails.
                for (const ResourceLocation& location : closure) {
                    held.push_back(loaded.Acquire(location));
                }
            } catch (const ContentError& e) {
                for (std::uint64_t reference : held) {
                    loaded.Release(reference);
                }
                Fail(id, std::string("content not loaded: ") + e.what());
                return;
            }
            FindIssued(id)->held = held;
            succeed(loaded.AssetOf(held.back()));
        });
    } catch (const ContentError& e) {
        Fail(id, std::string("content not loaded: ") + e.what());
    }
}

void ContentCatalog::WaitForFiles(std::uint64_t id, const std::vector<ResourceLocation>& files,
                                  std::function<void()> finish) {
    Waiting wait{id, {}, std::move(finish)};
    for (const ResourceLocation& location : files) {
        // Files already cached need no download. With all cached the list stays empty, yet the
        // request is still queued, so `finish` runs from StepWaiting and not inside the caller's
        // call.
        if (!cache.Holds(location)) {
            wait.downloads.push_back(downloads.Start(location));
        }
    }
    waiting.push_back(std::move(wait));
}

void ContentCatalog::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    StepCatalogLoads();
    // Downloads step before the waiting requests, so a file that completes now can finish its
    // request in this same frame.
    downloads.Step();
    StepWaiting();
}

void ContentCatalog::StepCatalogLoads() {
    std::vector<CatalogLoad> finished;
    for (std::size_t i = 0; i < catalogLoads.size();) {
        if (catalogLoads[i].fetch->Step()) {
            // Finished loads leave the list first and are completed after the loop, so nothing
            // they set off can change the list while it is walked.
            finished.push_back(std::move(catalogLoads[i]));
            catalogLoads.erase(catalogLoads.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (CatalogLoad& load : finished) {
        FinishCatalogLoad(load);
    }
}

void ContentCatalog::FinishCatalogLoad(CatalogLoad& load) {
    const std::string& url = load.url.Text();
    const ContentFetch& fetch = *load.fetch;
    std::string text = fetch.Bytes();
    const bool network = !load.url.IsFile();
    bool fromCopy = false;
    if (!fetch.Succeeded()) {
        std::optional<std::string> copy;
        // Only an unreachable network address falls back to the kept copy; other fetch errors, and
        // file addresses, fail the load.
        if (network && fetch.ConnectionFailed()) {
            copy = cache.ReadCatalog(url);
        }
        if (!copy) {
            Fail(load.id, "catalog not loaded: " + fetch.Error());
            return;
        }
        text = std::move(*copy);
        fromCopy = true;
    }
    std::vector<ResourceLocation> entries;
    try {
        // A kept copy is parsed like fresh text. Parsing comes before StoreCatalog, so text that
        // does not parse cannot replace a good copy.
        entries = ParseCatalog(text, load.url);
    } catch (const ContentError& e) {
        Fail(load.id, std::string("catalog not loaded: ") + e.what());
        return;
    }
    if (fromCopy) {
        Log::Warning("Content catalog {} is unreachable ({}); using the copy kept from its last load", url,
                     fetch.Error());
    } else if (network) {
        try {
            cache.StoreCatalog(url, text);
        } catch (const ContentError& e) {
            Log::Warning("Content catalog {} loaded but not kept for offline use: {}", url, e.what());
        }
    }
    // Added before the handle succeeds, so the reported keys can already be found.
    catalogs.Add(url, entries);
    CatalogInfo info{url, {}};
    for (const ResourceLocation& entry : entries) {
        info.keys.push_back(entry.key);
    }
    load.succeed(std::move(info));
    Settle(load.id);
}

void ContentCatalog::StepWaiting() {
    std::vector<std::function<void()>> finished;
    std::vector<std::pair<std::uint64_t, std::string>> failed;
    for (std::size_t i = 0; i < waiting.size();) {
        Waiting& wait = waiting[i];
        std::int64_t total = 0;
        std::int64_t arrived = 0;
        const ContentDownloads::Download* broken = nullptr;
        for (const auto& download : wait.downloads) {
            // Progress counts whole files: of 300 and 100 bytes, with only the larger done, it is
            // 300 / 400 = 0.75.
            total += download->location.size;
            if (download->done) {
                arrived += download->location.size;
                // A failed download is done as well and its size counts as arrived, so `broken`
                // has to be tested before the totals.
                if (!download->error.empty() && !broken) {
                    broken = download.get();
                }
            }
        }
        if (broken) {
            failed.emplace_back(wait.id, broken->error);
        } else if (arrived == total) {
            finished.push_back(std::move(wait.finish));
        } else {
            FindIssued(wait.id)->progress(static_cast<float>(arrived) / static_cast<float>(total));
            ++i;
            continue;
        }
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Completion is left until the loop is over, so that what it sets off cannot disturb the walk
    // over `waiting`.
    for (const auto& [id, error] : failed) {
        Fail(id, error);
    }
    for (const auto& finish : finished) {
        finish();
    }
}

// The pointer leads into a vector: use it before `issued` grows or shrinks. Null means the request
// has no entry any more.
ContentCatalog::Issued* ContentCatalog::FindIssued(std::uint64_t id) {
    const auto found =
        std::find_if(issued.begin(), issued.end(), [id](const Issued& i) { return i.id == id; });
    return found == issued.end() ? nullptr : &*found;
}

void ContentCatalog::Fail(std::uint64_t id, const std::string& error) {
    Log::Warning("Content catalog: {}", error);
    if (Issued* entry = FindIssued(id)) {
        entry->fail(error);
    }
    Settle(id);
}

// Ends a finished request. Only an auto-release entry is dropped; others stay until Release, which
// has to find their handle here.
void ContentCatalog::Settle(std::uint64_t id) {
    const Issued* entry = FindIssued(id);
    if (entry && entry->autoRelease) {
        std::erase_if(issued, [id](const Issued& i) { return i.id == id; });
    }
}

void ContentCatalog::ReleaseIssued(const std::function<bool(const std::any&)>& matches) {
    const auto found = std::find_if(issued.begin(), issued.end(),
                                    [&](const Issued& entry) { return matches(entry.handle); });
    if (found == issued.end()) {
        throw ContentError("content handle released twice, or not issued by the content catalog");
    }
    // Copied before the erase, as its `fail` and `held` are needed afterwards.
    const Issued entry = *found;
    issued.erase(found);
    const auto sameId = [&entry](const auto& work) { return work.id == entry.id; };
    // The sum runs both erases; `||` would skip the second once the first removed something. A
    // request that still had work queued counts as running.
    const bool running = std::erase_if(catalogLoads, sameId) + std::erase_if(waiting, sameId) > 0;
    if (running) {
        entry.fail("released before it was done");
    }
    // `held` is filled only when an asset load completes, so for other requests this loop does
    // nothing.
    for (std::uint64_t reference : entry.held) {
        loaded.Release(reference);
    }
}

Asset* ContentCatalog::FindLoaded(std::type_index type, const std::string& key) const {
    return loaded.Find(type, key);
}

} // namespace Engine
