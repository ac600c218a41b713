#pragma once

#include "Engine/Net/HttpRequest.h"

#include <memory>
#include <vector>

namespace Engine {

// Runs HTTP transfers without a thread of its own: the frame loop calls Poll() once per frame and
// each call moves every transfer on as far as it can go without waiting. Only http and https are
// spoken, redirects are not followed, TLS peers and host names are always verified.
class HttpClient {
public:
    HttpClient();
    // Aborts every unfinished transfer; their requests read as connection errors.
    ~HttpClient();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the transfer; it makes progress in Poll(). A transfer that cannot even be set up ends
    // at once as a connection error. Throws std::invalid_argument for a null request and
    // std::logic_error for one that was sent before or is already done.
    void Send(std::shared_ptr<HttpRequest> request);

    // Advances all transfers without blocking and completes the ones that have finished.
    void Poll();

private:
    struct Transfer;

    void FailAll(const std::string& reason);

    void* multi; // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace Engine
