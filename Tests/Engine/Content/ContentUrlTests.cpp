/*
 * Checks the URL rules for content with tables of accepted and refused texts, then the resolving
 * of relative references against a catalog's address. Parsing returns a normalised URL or throws,
 * and resolving keeps the scheme, host and port of its base, so a reference that names its own is
 * refused.
 */
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentUrl.h"

#include <gtest/gtest.h>

#include <string>

namespace ContentTests {

using Engine::ContentError;
using Engine::ContentUrl;

TEST(ContentUrl, AcceptsHttpsAnywhereHttpOnlyToThisDeviceAndLocalFiles) {
    struct Case {
        std::string text;
        std::string normalised;
    };
    // Only two rows change: scheme and host are lowercased, and dot segments are folded away, so
    // a/./b/../c becomes a/c.
    const Case accepted[] = {
        {"https://cdn.example.com/a/catalog.json", "https://cdn.example.com/a/catalog.json"},
        {"HTTPS://CDN.Example.com:8443/a?v=2", "https://cdn.example.com:8443/a?v=2"},
        {"http://127.0.0.1:47081/content/x.json", "http://127.0.0.1:47081/content/x.json"},
        {"http://127.200.3.4/x", "http://127.200.3.4/x"},
        {"http://localhost/x", "http://localhost/x"},
        {"http://[::1]:8080/x", "http://[::1]:8080/x"},
        {"https://host/a/./b/../c", "https://host/a/c"},
        {"file:///data/catalog.json", "file:///data/catalog.json"},
        {"file://localhost/data/catalog.json", "file://localhost/data/catalog.json"},
    };
    for (const Case& c : accepted) {
        EXPECT_EQ(ContentUrl::Parse(c.text).Text(), c.normalised) << c.text;
    }
    // Many entries sit just beyond a rule: a first number of 128 instead of 127, ports 0 and 65536
    // on either side of the valid range, a loopback address used as a user name before the real
    // host, and parent folders hidden in percent escapes.
    const std::string refused[] = {
        "",
        "catalog.json",
        "ftp://127.0.0.1/x",
        "javascript://alert(1)",
        "http://example.com/x",
        "http://10.0.0.1/x",
        "http://128.0.0.1/x",
        "http://127.1/x",
        "http://localhost.example.com/x",
        "http://127.0.0.1@example.com/x",
        "http://[::2]/x",
        "http://[::ffff:127.0.0.1]/x",
        "https://host:0/x",
        "https://host:65536/x",
        "https://host:/x",
        "https:///x",
        "https://host/a b",
        "https://host/a\\b",
        "https://host/a#frag",
        "https://host/%zz",
        "file://server/share/x",
        "file:///data/%2e%2e/etc/passwd",
        "file:///data/x%00y",
    };
    for (const std::string& text : refused) {
        EXPECT_THROW(ContentUrl::Parse(text), ContentError) << text;
    }
}

TEST(ContentUrl, ResolvesRelativePathsOnTheSameSchemeHostAndPort) {
    const ContentUrl catalog =
        ContentUrl::Parse("http://127.0.0.1:9000/content/___/1.0/Android/catalog.json?v=1");
    // The last segment of the base is replaced and its query is dropped.
    EXPECT_EQ(catalog.Resolve("dino.png").Text(), "http://127.0.0.1:9000/content/___/1.0/Android/dino.png");
    EXPECT_EQ(catalog.Resolve("../shared/x.png").Text(),
              "http://127.0.0.1:9000/content/___/1.0/shared/x.png");
    // The base has four folders and the reference climbs five; the extra step stays at the root
    // instead of failing.
    EXPECT_EQ(catalog.Resolve("../../../../../x").Text(), "http://127.0.0.1:9000/x");
    EXPECT_EQ(catalog.Resolve("/top.png").Text(), "http://127.0.0.1:9000/top.png");
    // AsFolder makes "files" a folder; without it, the second resolve would replace that segment
    // instead of adding to it.
    EXPECT_EQ(catalog.Resolve("files").AsFolder().Resolve("a.png").Text(),
              "http://127.0.0.1:9000/content/___/1.0/Android/files/a.png");
    for (const std::string reference :
         {"", "//example.com/x", "https://example.com/x", "c:x", "x?y=1", "x#y", "a b"}) {
        EXPECT_THROW(catalog.Resolve(reference), ContentError) << reference;
    }
    // FilePath decodes escapes, turning %20 into a space, because the file system needs the real
    // name.
    EXPECT_EQ(ContentUrl::Parse("file:///data/c.json").Resolve("files/a%20b.png").FilePath(),
              "/data/files/a b.png");
}

} // namespace ContentTests
