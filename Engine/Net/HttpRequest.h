#pragma once

#include "Engine/Net/HttpFormField.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// One HTTP transfer: what to send and, once an HttpClient has run it, what came back. The caller and
// the client share it, so either may let go first. Everything about the request is fixed before
// HttpClient::Send builds the transfer from it; the setters throw std::logic_error afterwards.
class HttpRequest {
public:
    static constexpr std::chrono::milliseconds defaultConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds defaultTimeout{30'000};
    static constexpr std::size_t defaultMaxResponseBytes = 64 * 1024 * 1024;

    static std::shared_ptr<HttpRequest> Get(std::string url);
    // A multipart/form-data body with one text section per field, in the given order.
    static std::shared_ptr<HttpRequest> PostMultipart(std::string url, std::vector<HttpFormField> sections);
    // An application/x-www-form-urlencoded body: names and values percent-encoded, in the given order.
    static std::shared_ptr<HttpRequest> PostForm(std::string url, std::vector<HttpFormField> fields);

    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Headers go out in the order they were first set; setting a name again (in any letter case)
    // replaces its value in place. A name must be an HTTP token and a value must hold no CR, LF or
    // NUL, so that nothing can smuggle in further header lines: std::invalid_argument otherwise.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Both time-outs end the transfer as a connection error; they must be positive.
    void SetConnectTimeout(std::chrono::milliseconds value);
    void SetTimeout(std::chrono::milliseconds value);
    // A response body longer than this ends the transfer as a data-processing error, or as a
    // protocol error when the status already said the server refused.
    void SetMaxResponseBytes(std::size_t bytes);

    // Ends the transfer at once as a connection error. Does nothing once the request is done.
    void Abort();

    HttpResult Result() const { return result; }
    bool IsDone() const { return result != HttpResult::InProgress; }
    // The response's status once done; 0 when none arrived or the transfer was aborted.
    long StatusCode() const { return statusCode; }
    // Why the transfer failed; empty on success and while in progress.
    const std::string& Error() const { return error; }
    // The body bytes as received, also on failure (then possibly incomplete).
    const std::string& ResponseText() const { return responseText; }

private:
    friend class HttpClient;

    enum class Body { None, Multipart, Form };

    HttpRequest(std::string url, Body body, std::vector<HttpFormField> fields);
    void RequireUnsent() const;
    std::string EncodedForm() const;
    void Finish(HttpResult kind, long status, std::string reason);

    std::string url;
    Body body;
    std::vector<HttpFormField> fields;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds connectTimeout = defaultConnectTimeout;
    std::chrono::milliseconds timeout = defaultTimeout;
    std::size_t maxResponseBytes = defaultMaxResponseBytes;
    bool sent = false;
    HttpResult result = HttpResult::InProgress;
    long statusCode = 0;
    std::string error;
    std::string responseText;
};

} // namespace Engine
