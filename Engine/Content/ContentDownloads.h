#pragma once

#include "Engine/Content/ContentCache.h"
#include "Engine/Content/ContentFetch.h"
#include "Engine/Content/ResourceLocation.h"
#include "Engine/Net/HttpClient.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Content files on their way into the cache, one fetch per file however many operations wait for
// it, and only a few transfers at a time however many files a catalog lists. A file is stored only
// once its size and SHA-256 match its location; anything else fails the download and nothing is
// kept.
class ContentDownloads {
public:
    struct Download {
        ResourceLocation location;
        bool done = false;
        // Why it failed; empty once it succeeded.
        std::string error;
    };

    static constexpr std::size_t maxTransfers = 6;

    ContentDownloads(ContentCache& cache, HttpClient& client) : cache(cache), client(client) {}

    // The download of this file that is already under way, or a new one.
    std::shared_ptr<const Download> Start(const ResourceLocation& location);
    // Moves every download on; finished ones are done when this returns.
    void Step();

private:
    struct Pending {
        std::shared_ptr<Download> download;
        // Null while the download waits for a free transfer.
        std::unique_ptr<ContentFetch> fetch;
    };

    void Begin(Pending& pending);
    std::string Finish(const Download& download, const ContentFetch& fetch);

    ContentCache& cache;
    HttpClient& client;
    std::vector<Pending> pending;
};

} // namespace Engine
