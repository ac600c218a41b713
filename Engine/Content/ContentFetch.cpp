/*
 * Fetches one address into memory, with a null request marking a local file. The constructor sends
 * an HTTP request at once, while a file is read whole in the first Step. Callers repeat Step until
 * it returns true, then ask Succeeded before using Bytes or Error.
 */
#include "Engine/Content/ContentFetch.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

namespace {
// Content files can be tens of megabytes on a phone's connection; a stalled one still ends.
constexpr std::chrono::minutes transferTimeout{2};
} // namespace

ContentFetch::ContentFetch(const ContentUrl& url, std::size_t maxBytes, HttpClient& client)
    : url(url), maxBytes(maxBytes) {
    if (url.IsFile()) {
        return;
    }
    request = HttpRequest::Get(url.Text());
    request->SetMaxResponseBytes(maxBytes);
    request->SetTimeout(transferTimeout);
    client.Send(request);
}

ContentFetch::~ContentFetch() {
    if (request) {
        request->Abort();
    }
}

bool ContentFetch::Step() {
    // Further calls after the end change nothing, so the result is taken only once.
    if (done) {
        return true;
    }
    if (!request) {
        ReadFile();
        // Set even when ReadFile failed; the non-empty error is what makes Succeeded false.
        done = true;
        return true;
    }
    if (!request->IsDone()) {
        return false;
    }
    done = true;
    switch (request->Result()) {
    case HttpResult::Success:
        bytes = request->ResponseText();
        break;
    // Kept apart from the default case only to set connectionFailed; the message is built the same
    // way.
    case HttpResult::ConnectionError:
        connectionFailed = true;
        error = url.Text() + ": " + request->Error();
        break;
    default:
        error = url.Text() + ": " + request->Error();
        break;
    }
    return true;
}

void ContentFetch::ReadFile() {
    const std::filesystem::path file = url.FilePath();
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure) {
        error = file.string() + ": " + failure.message();
        return;
    }
    // Checked before reading, so an oversized file is not brought into memory.
    if (size > maxBytes) {
        error = file.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
        return;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed but not at its end, which this test
    // picks out.
    if (!in && !in.eof()) {
        bytes.clear();
        error = file.string() + ": cannot be read";
    }
}

} // namespace Engine
