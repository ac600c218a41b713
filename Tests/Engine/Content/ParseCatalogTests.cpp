/*
 * Feeds catalog text to Engine::ParseCatalog along with the URL it came from and checks both
 * outcomes. Good text must come back as entries with resolved addresses, normalised hashes and
 * tidied dependencies. Bad text must raise a ContentError whose message names the catalog and the
 * place that is wrong. A shared hash and a wrapper for single entries keep the cases short, so a
 * case shows little beyond the member it is about.
 */
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ParseCatalog.h"

#include <gmock/gmock.h>

#include <string>

namespace ContentTests {

using testing::HasSubstr;

namespace {
// Sixty-four hex digits, the length of a SHA-256 in text form. Lower case matters: it is the form
// the parser hands back.
const std::string sha(64, 'a');

// Supplies format 1 and no base. The text goes in as it stands, so one call can carry two entries
// joined by a comma, as the duplicate key case does.
std::string WithEntry(const std::string& entry) {
    return R"({"format": 1, "entries": [)" + entry + "]}";
}
} // namespace

TEST(ParseCatalog, ReadsEntriesAgainstTheCatalogsAddressAndBase) {
    const auto url = Engine::ContentUrl::Parse("https://cdn.example.com/v1/catalog.json");
    const auto entries = Engine::ParseCatalog(R"({"format": 1, "base": "files", "entries": [
        {"key": "Logo", "type": "texture", "location": "img/logo.png", "size": 10, "sha256": ")" +
                                                  std::string(64, 'A') + R"("},
        {"key": "Dino", "type": "template", "location": "dino.json", "size": 5, "sha256": ")" +
                                                  sha + R"(", "dependencies": ["Logo", "Logo"]}]})",
                                              url);
    ASSERT_EQ(entries.size(), 2u);
    // The catalog's own file name is dropped from its address, then base and location are
    // appended: v1/ + files/ + img/logo.png.
    EXPECT_EQ(entries[0].url, "https://cdn.example.com/v1/files/img/logo.png");
    // The input had sixty-four capital A's, so equality here shows that the parser lowers the
    // digits.
    EXPECT_EQ(entries[0].sha256, std::string(64, 'a'));
    EXPECT_TRUE(entries[0].dependencies.empty());
    EXPECT_EQ(entries[1].type, Engine::ContentType::Template);
    // "Logo" was listed twice and comes back once.
    EXPECT_EQ(entries[1].dependencies, std::vector<std::string>{"Logo"});

    EXPECT_EQ(
        Engine::ParseCatalog(WithEntry(R"({"key": "K", "type": "texture", "location": "k.png", "size": 1,
                                   "sha256": ")" +
                                       sha + R"("})"),
                             url)[0]
            .url,
        "https://cdn.example.com/v1/k.png")
        << "without a base, files lie beside the catalog";
}

TEST(ParseCatalog, RefusesABadCatalogNamingWhereItIsWrong) {
    const auto url = Engine::ContentUrl::Parse("https://cdn.example.com/catalog.json");
    // The members come without braces so that a case can append one more before closing the
    // object. One case appends a second "type", and the error at /entries/0/type shows that the
    // valid first value does not hide it.
    const std::string good =
        R"("key": "K", "type": "texture", "location": "k.png", "size": 1, "sha256": ")" + sha + "\"";
    struct Case {
        std::string text;
        std::string where;
    };
    // The size cases sit just outside the accepted range: 0 is too small, and 67108865 is 64 *
    // 1024 * 1024 + 1. The last case repeats a whole entry, and the error points at the second
    // one, index 1.
    const Case cases[] = {
        {"not json", "/: it is not JSON"},
        {"[]", "/: expected an object"},
        {R"({"entries": []})", "\"format\" is missing"},
        {R"({"format": 2, "entries": []})", "/format"},
        {R"({"format": 1, "base": "//evil/", "entries": []})", "/base"},
        {R"({"format": 1})", "\"entries\" is missing"},
        {WithEntry(R"({"type": "texture", "location": "k.png", "size": 1, "sha256": ")" + sha + "\"}"),
         "/entries/0"},
        {WithEntry("{" + good + R"(, "type": "sound"})"), "/entries/0/type"},
        {WithEntry(
             R"({"key": "K", "type": "texture", "location": "https://x/k.png", "size": 1, "sha256": ")" +
             sha + "\"}"),
         "/entries/0/location"},
        {WithEntry(R"({"key": "K", "type": "texture", "location": "k.png", "size": 0, "sha256": ")" + sha +
                   "\"}"),
         "/entries/0/size"},
        {WithEntry(R"({"key": "K", "type": "texture", "location": "k.png", "size": 67108865, "sha256": ")" +
                   sha + "\"}"),
         "/entries/0/size"},
        {WithEntry(R"({"key": "K", "type": "texture", "location": "k.png", "size": 1, "sha256": "abc"})"),
         "/entries/0/sha256"},
        {WithEntry("{" + good + R"(, "dependencies": "Other"})"), "/entries/0/dependencies"},
        {WithEntry("{" + good + R"(, "dependencies": ["K"]})"), "depends on itself"},
        {WithEntry("{" + good + "}, {" + good + "}"), "/entries/1/key: \"K\" appears twice"},
    };
    for (const Case& c : cases) {
        try {
            Engine::ParseCatalog(c.text, url);
            // Reached when nothing was thrown. Without it an accepted bad catalog would pass
            // unnoticed. It does not abort, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Engine::ContentError& e) {
            EXPECT_THAT(e.what(), HasSubstr("catalog https://cdn.example.com/catalog.json")) << c.text;
            EXPECT_THAT(e.what(), HasSubstr(c.where)) << c.text;
        }
    }
}

} // namespace ContentTests
