#pragma once

#include "Engine/Content/ContentUrl.h"
#include "Engine/Net/HttpClient.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Engine {

// Getting the bytes at one accepted address: over HTTP through the run's client, or from a local
// file. It moves on only when stepped, so it never blocks a frame on the network.
class ContentFetch {
public:
    // A body longer than `maxBytes` fails the fetch.
    ContentFetch(const ContentUrl& url, std::size_t maxBytes, HttpClient& client);
    // Stops a transfer still running.
    ~ContentFetch();

    ContentFetch(const ContentFetch&) = delete;
    ContentFetch& operator=(const ContentFetch&) = delete;

    // Moves the fetch on; true once it is done.
    bool Step();
    bool Succeeded() const { return done && error.empty(); }
    // The server could not be reached at all, as opposed to answering with a refusal.
    bool ConnectionFailed() const { return connectionFailed; }
    const std::string& Bytes() const { return bytes; }
    const std::string& Error() const { return error; }

private:
    void ReadFile();

    ContentUrl url;
    std::size_t maxBytes;
    std::shared_ptr<HttpRequest> request;
    bool done = false;
    bool connectionFailed = false;
    std::string bytes;
    std::string error;
};

} // namespace Engine
