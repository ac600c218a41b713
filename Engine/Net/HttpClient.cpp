/*
 * Drives HTTP requests through libcurl's multi interface. Send wraps a request in a Transfer,
 * which configures an easy handle from it, and adds that handle to the multi handle. Poll then
 * runs the transfers on the calling thread: Receive appends body bytes to the shared request, and
 * Complete records the outcome once libcurl reports the end. A handle has to leave the multi
 * handle before its Transfer is destroyed, an order that both Poll and FailAll keep. There is no
 * locking, so a client and its requests belong on one thread.
 */
#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

// The static runs the global set-up on the first call and keeps its result, so after a failure
// every later HttpClient constructor throws as well.
void InitialiseCurlOnce() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("libcurl could not be initialised: ") +
                                 curl_easy_strerror(code));
    }
}

// Thrown while a transfer is set up; Send turns it into the request's connection error.
struct SetupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// curl_easy_setopt is variadic and converts nothing, so T must be exactly the type the option
// reads: 1L rather than 1, and curl_off_t for the _LARGE options.
template <typename T> void SetOption(CURL* easy, CURLoption option, T value) {
    const CURLcode code = curl_easy_setopt(easy, option, value);
    if (code != CURLE_OK) {
        throw SetupError(curl_easy_strerror(code));
    }
}

} // namespace

// The libcurl side of one request: the easy handle and everything it points into.
struct HttpClient::Transfer {
    explicit Transfer(std::shared_ptr<HttpRequest> request) : request(std::move(request)) {}

    // The easy handle goes first because it still points at the mime body and the header list. All
    // three calls accept null, so a Transfer whose Build threw halfway is released here as well.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_mime_free(mime);
        curl_slist_free_all(headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Build() {
        easy = curl_easy_init();
        if (easy == nullptr) {
            throw SetupError("libcurl could not create a transfer");
        }
        errorBuffer[0] = '\0';
        SetOption(easy, CURLOPT_ERRORBUFFER, errorBuffer.data());
        SetOption(easy, CURLOPT_URL, request->url.c_str());
        SetOption(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        SetOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        SetOption(easy, CURLOPT_FOLLOWLOCATION, 0L);
        SetOption(easy, CURLOPT_NOSIGNAL, 1L);
        SetOption(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        SetOption(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        SetOption(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request->connectTimeout.count()));
        SetOption(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request->timeout.count()));
        // libcurl takes 0 as "no limit", so a limit of 0 is not passed on; Receive then refuses
        // the first body byte.
        if (request->maxResponseBytes > 0) {
            // Lets libcurl refuse a body whose announced length is already too long.
            const auto limit =
                std::min<std::size_t>(request->maxResponseBytes, std::numeric_limits<curl_off_t>::max());
            SetOption(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
        }
        SetOption(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this pointer and the one to errorBuffer, so a Transfer must stay at its
        // address. HttpClient therefore holds it by unique_ptr, which lets the vector grow.
        SetOption(easy, CURLOPT_WRITEDATA, this);
        BuildBody();
        BuildHeaders();
    }

    void BuildBody() {
        switch (request->body) {
        case HttpRequest::Body::None:
            SetOption(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpRequest::Body::Form:
            formBody = request->EncodedForm();
            // libcurl reads the form in place instead of copying it, so formBody is a member and
            // must stay unchanged until the transfer ends.
            SetOption(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody.size()));
            SetOption(easy, CURLOPT_POSTFIELDS, formBody.c_str());
            break;
        case HttpRequest::Body::Multipart:
            mime = curl_mime_init(easy);
            if (mime == nullptr) {
                throw SetupError("libcurl could not create a multipart body");
            }
            for (const auto& section : request->fields) {
                curl_mimepart* part = curl_mime_addpart(mime);
                // The explicit size lets a value hold NUL bytes, while a name ends at its first
                // NUL.
                if (part == nullptr || curl_mime_name(part, section.name.c_str()) != CURLE_OK ||
                    curl_mime_data(part, section.value.data(), section.value.size()) != CURLE_OK) {
                    throw SetupError("libcurl could not add the multipart section \"" + section.name + "\"");
                }
            }
            SetOption(easy, CURLOPT_MIMEPOST, mime);
            break;
        }
    }

    void BuildHeaders() {
        bool expectSet = false;
        for (const auto& [name, value] : request->headers) {
            // "Name;" is libcurl's spelling of a header sent with an empty value; "Name:" would drop it.
            Append(value.empty() ? name + ";" : name + ": " + value);
            expectSet = expectSet || curl_strequal(name.c_str(), "Expect") != 0;
        }
        if (!expectSet) {
            // No "Expect: 100-continue" on large bodies: a server that ignores it would stall the upload.
            Append("Expect:");
        }
        SetOption(easy, CURLOPT_HTTPHEADER, headers);
    }

    // On failure curl_slist_append leaves the old list intact, so headers is replaced only after
    // the check and the destructor can still free it.
    void Append(const std::string& line) {
        curl_slist* extended = curl_slist_append(headers, line.c_str());
        if (extended == nullptr) {
            throw SetupError("libcurl could not store a request header");
        }
        headers = extended;
    }

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        std::string& text = transfer.request->responseText;
        const std::size_t bytes = size * count;
        // The subtraction cannot wrap, because the limit is fixed once the request is sent and
        // each append stays within it. With a limit of 10 and 8 bytes stored, a chunk of 2 fits
        // and one of 3 is refused. Returning 0 for a non-empty chunk makes libcurl stop with
        // CURLE_WRITE_ERROR.
        if (bytes > transfer.request->maxResponseBytes - text.size()) {
            transfer.tooLarge = true;
            return 0;
        }
        // An exception must not unwind through libcurl's C code, so the failure travels to
        // Complete in a flag.
        try {
            text.append(data, bytes);
        } catch (const std::bad_alloc&) {
            transfer.storeFailed = true;
            return 0;
        }
        return bytes;
    }

    // A transport failure wins; then a refusal by the server, whose status says more than the
    // state of its error page; then a body we could not take.
    void Complete(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const bool tooLong = tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        // CURLE_WRITE_ERROR is what a refusal by Receive looks like from outside, so it counts as
        // a body failure and not as a transport failure. An oversized body thus gives
        // ProtocolError with status 404 but DataProcessingError with status 200.
        const bool bodyFailed = tooLong || storeFailed || code == CURLE_WRITE_ERROR;
        if (code != CURLE_OK && !bodyFailed) {
            request->Finish(HttpResult::ConnectionError, status,
                            errorBuffer[0] != '\0' ? errorBuffer.data() : curl_easy_strerror(code));
        } else if (status >= 400) {
            request->Finish(HttpResult::ProtocolError, status, "HTTP error " + std::to_string(status));
        } else if (tooLong) {
            request->Finish(HttpResult::DataProcessingError, status,
                            "Response larger than " + std::to_string(request->maxResponseBytes) + " bytes");
        } else if (bodyFailed) {
            request->Finish(HttpResult::DataProcessingError, status, "Response could not be stored");
        } else {
            // A redirect such as 302 ends here too, since it is not followed and lies below 400.
            request->Finish(HttpResult::Success, status, "");
        }
    }

    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::string formBody;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    bool tooLarge = false;
    bool storeFailed = false;
};

HttpClient::HttpClient() {
    InitialiseCurlOnce();
    multi = curl_multi_init();
    if (multi == nullptr) {
        throw std::runtime_error("libcurl could not create a transfer set");
    }
}

HttpClient::~HttpClient() {
    // Detaches and frees the easy handles while the multi handle still exists.
    FailAll("Request aborted");
    curl_multi_cleanup(multi);
}

void HttpClient::Send(std::shared_ptr<HttpRequest> request) {
    if (request == nullptr) {
        throw std::invalid_argument("HttpClient::Send needs a request");
    }
    request->RequireUnsent();
    // Set before Build, so that a request whose set-up fails counts as sent and cannot be tried
    // again.
    request->sent = true;
    auto transfer = std::make_unique<Transfer>(request);
    try {
        transfer->Build();
        const CURLMcode code = curl_multi_add_handle(multi, transfer->easy);
        if (code != CURLM_OK) {
            throw SetupError(curl_multi_strerror(code));
        }
    } catch (const SetupError& failure) {
        request->Finish(HttpResult::ConnectionError, 0, failure.what());
        return;
    }
    transfers.push_back(std::move(transfer));
}

void HttpClient::Poll() {
    // Aborted requests are already done; their transfers only need taking down.
    for (auto it = transfers.begin(); it != transfers.end();) {
        // Dropping these before curl_multi_perform keeps Receive from adding to a finished request
        // and Complete from overwriting its result.
        if ((*it)->request->IsDone()) {
            curl_multi_remove_handle(multi, (*it)->easy);
            it = transfers.erase(it);
        } else {
            ++it;
        }
    }
    if (transfers.empty()) {
        return;
    }
    int running = 0;
    const CURLMcode code = curl_multi_perform(multi, &running);
    if (code != CURLM_OK) {
        FailAll(curl_multi_strerror(code));
        return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Copied out first, because message is no longer valid once the handle has been removed.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto it = std::find_if(transfers.begin(), transfers.end(),
                                     [&](const auto& transfer) { return transfer->easy == easy; });
        if (it != transfers.end()) {
            (*it)->Complete(result);
            curl_multi_remove_handle(multi, easy);
            transfers.erase(it);
        }
    }
}

void HttpClient::FailAll(const std::string& reason) {
    for (auto& transfer : transfers) {
        curl_multi_remove_handle(multi, transfer->easy);
        // Requests that were aborted earlier keep their own result and error text.
        if (!transfer->request->IsDone()) {
            transfer->request->Finish(HttpResult::ConnectionError, 0, reason);
        }
    }
    transfers.clear();
}

} // namespace Engine
