/*
 * Builds requests, checks their settings and holds their state. The factories fix the URL, body
 * kind and fields; the setters first call RequireUnsent, so nothing changes under a running
 * transfer. Finish writes the outcome and thereby makes IsDone true, whether HttpClient calls it
 * or Abort does.
 */
#include "Engine/Net/HttpRequest.h"

#include "Engine/Net/PercentEncodePathSegment.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace Engine {

namespace {

// Takes unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold.
bool IsTokenCharacter(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsToken(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return IsTokenCharacter(static_cast<unsigned char>(c));
    });
}

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

HttpRequest::HttpRequest(std::string url, Body body, std::vector<HttpFormField> fields)
    : url(std::move(url)), body(body), fields(std::move(fields)) {}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(url), Body::None, {}));
}

std::shared_ptr<HttpRequest> HttpRequest::PostMultipart(std::string url,
                                                        std::vector<HttpFormField> sections) {
    return std::shared_ptr<HttpRequest>(
        new HttpRequest(std::move(url), Body::Multipart, std::move(sections)));
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, std::vector<HttpFormField> fields) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(url), Body::Form, std::move(fields)));
}

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    RequireUnsent();
    if (!IsToken(name)) {
        throw std::invalid_argument("HTTP header name is not a token: \"" + name + "\"");
    }
    // The length is given because a plain literal would end at its NUL, leaving that character
    // unchecked.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw std::invalid_argument("HTTP header value of \"" + name + "\" holds a line break or NUL");
    }
    const auto existing = std::find_if(headers.begin(), headers.end(),
                                       [&](const auto& header) { return SameName(header.first, name); });
    if (existing != headers.end()) {
        // Only the value changes: setting "Accept" and then "ACCEPT" leaves one header, spelled
        // "Accept".
        existing->second = value;
    } else {
        headers.emplace_back(name, value);
    }
}

void HttpRequest::SetConnectTimeout(std::chrono::milliseconds value) {
    RequireUnsent();
    if (value.count() <= 0) {
        throw std::invalid_argument("HTTP connect time-out must be positive");
    }
    connectTimeout = value;
}

void HttpRequest::SetTimeout(std::chrono::milliseconds value) {
    RequireUnsent();
    if (value.count() <= 0) {
        throw std::invalid_argument("HTTP time-out must be positive");
    }
    timeout = value;
}

void HttpRequest::SetMaxResponseBytes(std::size_t bytes) {
    RequireUnsent();
    maxResponseBytes = bytes;
}

// Only marks the request; a transfer already under way is taken down by the next HttpClient::Poll.
void HttpRequest::Abort() {
    if (!IsDone()) {
        Finish(HttpResult::ConnectionError, 0, "Request aborted");
    }
}

void HttpRequest::RequireUnsent() const {
    // IsDone covers a request aborted before it was ever sent.
    if (sent || IsDone()) {
        throw std::logic_error("HTTP request to " + url + " was already sent");
    }
}

std::string HttpRequest::EncodedForm() const {
    std::string encoded;
    for (const auto& field : fields) {
        // Each field adds at least "=", so this is false only for the first one, even when names
        // are empty. The fields ("a b", "1&2") and ("c", "") give "a%20b=1%262&c=".
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += PercentEncodePathSegment(field.name);
        encoded += '=';
        encoded += PercentEncodePathSegment(field.value);
    }
    return encoded;
}

// Overwrites any earlier outcome, so callers must make sure the request is not done yet.
void HttpRequest::Finish(HttpResult kind, long status, std::string reason) {
    result = kind;
    statusCode = status;
    error = std::move(reason);
}

} // namespace Engine
