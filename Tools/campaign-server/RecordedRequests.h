#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tools {

// Request headers as the HTTP layer hands them over: grouped by name in case-insensitive name order,
// repeated headers in the order received. Values have surrounding white space trimmed, so a bare
// "bearer " arrives as "bearer".
using RecordedHeaders = std::vector<std::pair<std::string, std::string>>;

// One POST to the code-check address, whatever its outcome.
struct CodeCheckRequest {
    std::string target;                    // the request target as sent, still percent-encoded
    std::string code;                      // the decoded campaign code; empty when it could not be decoded
    std::optional<std::string> accessCode; // the multipart field "access_code", when exactly one was sent
    RecordedHeaders headers;
    int status = 0; // the status answered
};

// One POST to the analytics address, whatever its outcome.
struct AnalyticsPost {
    std::string data;             // the form field "data" as received; empty when missing
    nlohmann::ordered_json event; // the event object in received member order; null when malformed
    RecordedHeaders headers;
    int status = 0; // the status answered
};

} // namespace Tools
