/*
 * Checks percent-encoding of a single path segment against a table of input and expected text,
 * compared byte for byte.
 */
#include "Engine/Net/PercentEncodePathSegment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(PercentEncodePathSegmentTest, KeepsUnreservedAndEncodesEverythingElse) {
    // A slash becomes %2F, so "../admin" stays one segment. Encoding goes by byte: "é" is C3 A9 in
    // UTF-8 and gives two escapes. The explicit length 3 keeps the text after the NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"ABCxyz0189-._~", "ABCxyz0189-._~"},
        {"a b", "a%20b"},
        {"../admin", "..%2Fadmin"},
        {"code?x=1#frag", "code%3Fx%3D1%23frag"},
        {"100%", "100%25"},
        {"!$&'()*+,;=:@", "%21%24%26%27%28%29%2A%2B%2C%3B%3D%3A%40"},
        {"[]{}|\\^`\"<>", "%5B%5D%7B%7D%7C%5C%5E%60%22%3C%3E"},
        {"\r\n\t", "%0D%0A%09"},
        {std::string("a\0b", 3), "a%00b"},
        {"é", "%C3%A9"},
        {"\xFF\x80", "%FF%80"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(Engine::PercentEncodePathSegment(text), encoded) << text;
    }
}

} // namespace
