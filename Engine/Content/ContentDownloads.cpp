/*
 * Queues downloads and runs up to maxTransfers of them at once, driven by repeated calls to Step.
 * Start and Step share the pending list, where an entry without a fetch is waiting its turn. Once
 * a fetch ends, Finish checks and stores its bytes, and the entry leaves the list. Callers keep
 * the shared Download, so they can still read done and error after that.
 */
#include "Engine/Content/ContentDownloads.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Sha256Hex.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<const ContentDownloads::Download> ContentDownloads::Start(const ResourceLocation& location) {
    // The key is not compared, so two keys that name the same file share one download.
    const auto same = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) {
        return p.download->location.url == location.url && p.download->location.sha256 == location.sha256;
    });
    if (same != pending.end()) {
        return same->download;
    }
    auto download = std::make_shared<Download>();
    download->location = location;
    pending.push_back({download, nullptr});
    const auto transfers =
        std::count_if(pending.begin(), pending.end(), [](const Pending& p) { return p.fetch != nullptr; });
    // The new entry has no fetch yet, so it is not in the count. With five transfers running it
    // begins at once; with six it waits for Step.
    if (static_cast<std::size_t>(transfers) < maxTransfers) {
        Begin(pending.back());
    }
    return download;
}

// A refused address ends the download here with fetch still null, so it takes up no transfer. The
// entry stays listed until the next Step removes it.
void ContentDownloads::Begin(Pending& p) {
    const ResourceLocation& location = p.download->location;
    try {
        p.fetch = std::make_unique<ContentFetch>(ContentUrl::Parse(location.url),
                                                 static_cast<std::size_t>(location.size), client);
    } catch (const ContentError& e) {
        p.download->error = "download of \"" + location.key + "\" failed: " + e.what();
        p.download->done = true;
    }
}

void ContentDownloads::Step() {
    auto transfers = static_cast<std::size_t>(
        std::count_if(pending.begin(), pending.end(), [](const Pending& p) { return p.fetch != nullptr; }));
    for (std::size_t i = 0; i < pending.size();) {
        Pending& p = pending[i];
        if (!p.fetch && !p.download->done && transfers < maxTransfers) {
            Begin(p);
            transfers += p.fetch ? 1 : 0;
        }
        if (p.fetch && p.fetch->Step()) {
            if (const std::string problem = Finish(*p.download, *p.fetch); !problem.empty()) {
                p.download->error = "download of \"" + p.download->location.key + "\" failed: " + problem;
            }
            p.download->done = true;
            // Lowering the count here lets a waiting entry further down the list begin in this
            // same pass.
            --transfers;
        }
        if (p.download->done) {
            // Erasing moves the next entry to index i, so i stays put; p must not be used after
            // this.
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

std::string ContentDownloads::Finish(const Download& download, const ContentFetch& fetch) {
    if (!fetch.Succeeded()) {
        return fetch.Error();
    }
    const ResourceLocation& location = download.location;
    const std::string& bytes = fetch.Bytes();
    // The fetch was only given the size as an upper limit, so a body that is too short is caught
    // here.
    if (bytes.size() != static_cast<std::size_t>(location.size)) {
        return location.url + ": " + std::to_string(bytes.size()) + " bytes arrived where the catalog says " +
               std::to_string(location.size);
    }
    if (const std::string sha = Sha256Hex(bytes); sha != location.sha256) {
        return location.url + ": SHA-256 " + sha + " does not match the catalog's " + location.sha256;
    }
    try {
        cache.Store(location, bytes);
    } catch (const ContentError& e) {
        return e.what();
    }
    return {};
}

} // namespace Engine
