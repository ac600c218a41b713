/*
 * Checks two string functions that have to agree on one position. InsertVersion() removes
 * backslashes and puts the version and a slash at character 58; FillAddress() fills in the host
 * and pads a template with underscores so that this position falls right after a slash. One test
 * chains them, feeding filled addresses into the rewrite for hosts of different lengths.
 */
#include "Tools/campaign-server/CatalogAddress.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Tools::FillAddress;
using Tools::InsertVersion;
using Tools::VersionPosition;

TEST(InsertVersion, RewritesLikeTheApp) {
    const std::string a58 = "http://example.test/" + std::string(38, 'a');
    ASSERT_EQ(a58.size(), 58u);
    struct Case {
        std::string url;
        std::string expected;
    };
    // The version goes in without regard to slashes, so an address with "/" at position 58 ends up
    // with two in a row.
    const Case cases[] = {
        {a58 + "/rest", a58 + "2.0.1//rest"},
        // Exactly 58 characters: the version goes at the end.
        {a58, a58 + "2.0.1/"},
        // Backslashes go first, and the position counts in the cleaned address.
        {"http:\\/\\/example.test\\/" + std::string(38, 'a') + "B", a58 + "2.0.1/B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(InsertVersion(c.url, "2.0.1"), c.expected);
    }
}

TEST(InsertVersion, ShortAddressFailsAsInTheApp) {
    EXPECT_THROW(InsertVersion(std::string(57, 'a'), "1"), std::invalid_argument);
    // 58 characters before cleaning are not enough.
    EXPECT_THROW(InsertVersion(std::string(56, 'a') + "\\\\", "1"), std::invalid_argument);
}

TEST(FillAddress, VersionLandsAsAFolderWhateverThePort) {
    const std::string templates[] = {
        "http://{host}/content/{pad}/Android/catalog.json",
        "http://{host}/content/demo/{pad}/catalog.json",
        // Backslashes are kept for the app to remove, and not counted.
        "http:\\/\\/{host}\\/content\\/{pad}/Android/catalog.json",
    };
    for (const std::string& address : templates) {
        // Host lengths run from 9 to 15 characters, so the first template needs between 32 and 26
        // underscores.
        for (const char* host : {"127.0.0.1:7", "127.0.0.1:8080", "127.0.0.1:65535", "[::1]:443"}) {
            SCOPED_TRACE(address + " @ " + host);
            const std::string filled = FillAddress(address, host);
            EXPECT_NE(filled.find(host), std::string::npos);
            const std::string rewritten = InsertVersion(filled, "1.4.2");
            EXPECT_EQ(rewritten[VersionPosition - 1], '/');
            EXPECT_EQ(rewritten.substr(VersionPosition, 6), "1.4.2/");
            // Only underscores stand between the fixed text and the version folder.
            const std::size_t padStart = rewritten.rfind('/', VersionPosition - 2) + 1;
            // The slash at position 57 closes the pad; searching back from 56 finds the one that
            // opens it.
            EXPECT_EQ(rewritten.substr(padStart, VersionPosition - 1 - padStart).find_first_not_of('_'),
                      std::string::npos);
            EXPECT_TRUE(rewritten.ends_with("catalog.json"));
        }
    }
}

TEST(FillAddress, TemplateWithoutPadIsOnlyHostFilled) {
    // Without a pad no minimum length applies: the result is just 16 characters, with both host
    // markers replaced.
    EXPECT_EQ(FillAddress("http://{host}/a/{host}", "h:1"), "http://h:1/a/h:1");
}

TEST(FillAddress, RefusesTemplatesThatCannotBePadded) {
    const std::string tooLong = "http://{host}/" + std::string(40, 'x') + "/{pad}/catalog.json";
    // Refused in turn for two pads, text touching the pad before or after it, no slash behind it,
    // and 64 characters before the pad, over the limit of 56.
    const std::string refused[] = {
        "http://{host}/{pad}/{pad}/catalog.json",
        "http://{host}/content{pad}/catalog.json",
        "http://{host}/content/{pad}x/catalog.json",
        "http://{host}/content/{pad}",
        tooLong,
    };
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        EXPECT_THROW(FillAddress(address, "127.0.0.1:65535"), std::invalid_argument);
    }
    // 56 characters before the pad leave room for one "_"; 57 leave none.
    const std::string longest = "http://" + std::string(48, 'h') + "/";
    ASSERT_EQ(longest.size(), 56u);
    // The underscore takes position 56 and the slash 57, so "c" stands at 58.
    EXPECT_EQ(FillAddress(longest + "{pad}/c", ""), longest + "_/c");
    const std::string tooMuch = "http://" + std::string(49, 'h') + "/";
    EXPECT_THROW(FillAddress(tooMuch + "{pad}/c", ""), std::invalid_argument);
}

} // namespace
