/*
 * Turns address text into checked, normalised ContentUrl values. Parse checks the characters,
 * splits the text, applies the rules of the scheme, removes dot segments and then rebuilds the
 * text from its parts. Resolve and AsFolder build new text and pass it through Parse again, so
 * their results meet the same rules. The path stays percent-encoded in the object, and FilePath
 * decodes it when asked.
 */
#include "Engine/Content/ContentUrl.h"

#include "Engine/Content/ContentError.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Engine {

namespace {

[[noreturn]] void Refuse(const std::string& address, const std::string& why) {
    throw ContentError("content address \"" + address + "\" refused: " + why);
}

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Needs a character that IsHex accepts. 'F' becomes 'f', and 'f' - 'a' + 10 gives 15.
int HexValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// RFC 3986 characters only: no white space, controls, non-ASCII, backslashes or fragments, so
// that the address we check is the address libcurl and servers read.
void RequireUrlCharacters(const std::string& address, std::string_view text) {
    static constexpr std::string_view allowed = "-._~:/?[]@!$&'()*+,;=%";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '#') {
            Refuse(address, "it has a fragment");
        }
        if (!std::isalnum(static_cast<unsigned char>(c)) && allowed.find(c) == std::string_view::npos) {
            Refuse(address, "it holds a character that is not allowed in an address");
        }
        // Both digits must lie inside the text: "%4" has size 2, so i + 2 >= 2 refuses it before
        // text[i + 2] is read. PercentDecode relies on this check.
        if (c == '%' && (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2]))) {
            Refuse(address, "it holds a broken percent escape");
        }
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Expects a lower-case host without its brackets. No name is looked up, so apart from "localhost"
// only literal addresses can match.
bool IsLoopback(const std::string& host, bool bracketed) {
    if (bracketed) {
        in6_addr address{};
        // Comparing the parsed bytes accepts any spelling of the address, such as 0:0:0:0:0:0:0:1
        // for ::1.
        return inet_pton(AF_INET6, host.c_str(), &address) == 1 &&
               std::equal(std::begin(address.s6_addr), std::end(address.s6_addr),
                          std::begin(in6addr_loopback.s6_addr));
    }
    if (host == "localhost") {
        return true;
    }
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

bool IsHostName(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
    });
}

// RFC 3986, section 5.2.4.
std::string RemoveDotSegments(std::string input) {
    // Segments move from input to output, and ".." takes the last one back. For "/a/b/../c" the
    // output grows to "/a/b", falls back to "/a" at "/../", and ends as "/a/c".
    std::string output;
    // With no slash left, rfind gives npos and min turns that into the size, so nothing is erased
    // and erase does not throw. A ".." at the root therefore stays at the root.
    auto dropLastSegment = [&output] { output.erase(std::min(output.size(), output.rfind('/'))); };
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.erase(0, 3);
        } else if (input.starts_with("./")) {
            input.erase(0, 2);
        } else if (input.starts_with("/./")) {
            // Two of the three characters go, and the last slash stays to begin the next segment.
            input.erase(0, 2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../")) {
            input.erase(0, 3);
            dropLastSegment();
        } else if (input == "/..") {
            input = "/";
            dropLastSegment();
        } else if (input == "." || input == "..") {
            input.clear();
        } else {
            // The search starts at 1 to pass over the segment's own leading slash, so "/a/b" hands
            // over "/a" and leaves "/b".
            const std::size_t end = input.find('/', 1);
            output += input.substr(0, end);
            input.erase(0, end == std::string::npos ? input.size() : end);
        }
    }
    return output;
}

// Needs text whose escapes were already checked, as it reads two characters after each '%' without
// a bounds test. It decodes once: "%252e" becomes "%2e", not ".".
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

ContentUrl ContentUrl::Parse(const std::string& text) {
    // This comes first because the steps below count on it: there is no '#' to split off, and each
    // '%' has its two digits.
    RequireUrlCharacters(text, text);
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) {
        Refuse(text, "it is not an absolute address (scheme://host/path)");
    }
    ContentUrl url;
    url.scheme = Lower(text.substr(0, schemeEnd));
    if (url.scheme != "https" && url.scheme != "http" && url.scheme != "file") {
        Refuse(text, "the scheme \"" + url.scheme + "\" is not accepted (https, http to loopback, file)");
    }
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t authorityEnd = std::min(text.find_first_of("/?", authorityStart), text.size());
    const std::string authority = text.substr(authorityStart, authorityEnd - authorityStart);
    const std::size_t queryStart = std::min(text.find('?', authorityEnd), text.size());
    url.path = text.substr(authorityEnd, queryStart - authorityEnd);
    url.query = text.substr(queryStart);
    if (url.path.empty()) {
        url.path = "/";
    }
    // Only the authority is searched, so an '@' in the path or query is still accepted.
    if (authority.find('@') != std::string::npos) {
        Refuse(text, "user names in addresses are not accepted");
    }

    std::string host;
    std::string port;
    const bool bracketed = authority.starts_with("[");
    if (bracketed) {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) {
            Refuse(text, "its IPv6 host is not closed by ]");
        }
        // For "[::1]:80", close is 4, so the host is the three characters "::1", the rest is ":80"
        // and the port "80".
        host = authority.substr(1, close - 1);
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(":")) {
            Refuse(text, "it has text after its IPv6 host");
        }
        port = rest.empty() ? "" : rest.substr(1);
        in6_addr ignored{};
        if (inet_pton(AF_INET6, host.c_str(), &ignored) != 1) {
            Refuse(text, "its IPv6 host is not an IPv6 address");
        }
    } else {
        // The first colon splits host from port, so an IPv6 address without brackets fails: "::1"
        // gives the port ":1", which is not all digits.
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        port = colon == std::string::npos ? "" : authority.substr(colon + 1);
        if (colon != std::string::npos && port.empty()) {
            Refuse(text, "it has an empty port");
        }
    }
    host = Lower(host);
    if (!port.empty()) {
        // At most five digits keep the value within what std::stoi can hold, and the || below
        // skips std::stoi when this is false.
        const bool digits = port.size() <= 5 && std::all_of(port.begin(), port.end(), [](unsigned char c) {
                                return std::isdigit(c) != 0;
                            });
        if (!digits || std::stoi(port) < 1 || std::stoi(port) > 65535) {
            Refuse(text, "its port is not a number from 1 to 65535");
        }
    }

    // The file scheme is handled first because it allows an empty host, which IsHostName would
    // refuse.
    if (url.scheme == "file") {
        if (!(host.empty() || host == "localhost") || !port.empty()) {
            Refuse(text, "file addresses name no host other than localhost (file:///path)");
        }
        if (!url.query.empty()) {
            Refuse(text, "file addresses take no query");
        }
    } else if (!bracketed && !IsHostName(host)) {
        Refuse(text, "it has no valid host name");
    } else if (url.scheme == "http" && !IsLoopback(host, bracketed)) {
        Refuse(text, "plain http is only accepted to this device (127.0.0.0/8, ::1, localhost); use https");
    }

    url.path = RemoveDotSegments(url.path);
    if (url.scheme == "file") {
        // Decoded only for these checks; url.path keeps its escapes, so that text remains a valid
        // address.
        const std::string decoded = PercentDecode(url.path);
        if (decoded.find('\0') != std::string::npos) {
            Refuse(text, "its path holds a NUL character");
        }
        // Encoded dots would turn into "." or ".." segments only after the check above.
        for (std::size_t start = 0; start < decoded.size();) {
            // An encoded slash separates segments here too. "/a/..%2Fb" gets past
            // RemoveDotSegments as one odd segment, but decodes to "/a/../b" and is refused.
            const std::size_t end = std::min(decoded.find('/', start), decoded.size());
            const std::string_view segment(decoded.data() + start, end - start);
            if (segment == "." || segment == "..") {
                Refuse(text, "its path holds an encoded . or .. segment");
            }
            start = end + 1;
        }
    }
    url.authority = bracketed ? "[" + host + "]" : host;
    if (!port.empty()) {
        url.authority += ":" + port;
    }
    url.text = url.scheme + "://" + url.authority + url.path + url.query;
    return url;
}

ContentUrl ContentUrl::Resolve(const std::string& reference) const {
    // The inner quotes pair with those Refuse adds, so the message shows both addresses, each in
    // its own quotes.
    const std::string shown = reference + "\" against \"" + text;
    if (reference.empty()) {
        Refuse(shown, "the relative path is empty");
    }
    RequireUrlCharacters(shown, reference);
    if (reference.find('?') != std::string::npos) {
        Refuse(shown, "a relative path takes no query");
    }
    if (reference.starts_with("//")) {
        Refuse(shown, "a relative path may not name a host");
    }
    // Only the first segment is searched, as a colon there would read as a scheme: "b:c" is
    // refused, "a/b:c" is not.
    if (reference.substr(0, reference.find('/')).find(':') != std::string::npos) {
        Refuse(shown, "a relative path may not name a scheme");
    }
    // A relative path replaces what follows the last slash: "/v1/catalog.json" with "tex/a.png"
    // gives "/v1/tex/a.png".
    const std::string merged =
        reference.starts_with("/") ? reference : path.substr(0, path.rfind('/') + 1) + reference;
    return Parse(scheme + "://" + authority + RemoveDotSegments(merged));
}

ContentUrl ContentUrl::AsFolder() const {
    // Without the final slash, Resolve would take the last segment for a file name and drop it.
    return Parse(scheme + "://" + authority + (path.ends_with("/") ? path : path + "/"));
}

std::filesystem::path ContentUrl::FilePath() const {
    return PercentDecode(path);
}

} // namespace Engine
