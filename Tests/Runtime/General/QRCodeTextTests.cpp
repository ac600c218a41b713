/*
 * Runs a table of texts through QRCodeReader::RemoveWebAddress and compares what is left with the
 * expected code.
 */
#include "Runtime/General/QRCodeReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QRCodeText, EveryOccurrenceOfTheWebAddressIsRemoved) {
    const std::string prefix = "https://campaigns.example/app/?";
    struct Case {
        std::string text;
        std::string webAddress;
        std::string code;
    };
    // The address may stand anywhere, not just in front: cut from the middle and the end, it
    // leaves "SPR" and "ING-7", which join to "SPRING-7".
    const Case cases[] = {
        {prefix + "SPRING-7", prefix, "SPRING-7"},
        {"SPRING-7", prefix, "SPRING-7"},
        {prefix + prefix + "SPRING-7", prefix, "SPRING-7"},
        {prefix + "SPR" + prefix + "ING-7" + prefix, prefix, "SPRING-7"},
        {prefix, prefix, ""},
        // Removal does not look again at what the removal joined.
        {"aabb", "ab", "ab"},
        {prefix + "SPRING-7", "", prefix + "SPRING-7"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // A mismatch doesn't stop the loop, so the message identifies the failing row by its
        // inputs.
        EXPECT_EQ(QRCodeReader::RemoveWebAddress(c.text, c.webAddress), c.code)
            << "\"" << c.text << "\" without \"" << c.webAddress << "\"";
    }
}

} // namespace
