/*
 * Drives the content catalog from end to end against a loopback site. A test publishes files and a
 * catalog describing them, loads that catalog, then starts operations and steps frames until their
 * handles are done. Failures arrive through the handle, whereas releasing a handle twice throws.
 * Downloaded files sit in a cache folder that outlives Restart, which lets tests tell cached
 * content from fetched content.
 */
#include "ContentWorld.h"

#include "Engine/Core/LoadContext.h"
#include "Engine/Core/SceneObject.h"

#include <gmock/gmock.h>

namespace ContentTests {

using Engine::Template;
using Engine::Texture2D;
using testing::HasSubstr;

namespace {
// Reads bytes unchanged; a file that cannot be opened yields an empty string, so the comparison in
// the test fails instead of this throwing.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

// A campaign catalog: a template whose scene data names a texture that is its dependency.
class CampaignCatalog : public ContentWorld {
protected:
    // The base class has already started the server and the members below are already initialised
    // when this body runs, so both can be used here. Sizes and hashes in the catalog are computed
    // from the very bytes that are published.
    CampaignCatalog() {
        Publish("v1/Android/files/skin.png", skin);
        Publish("v1/Android/files/dino.template.json", dino);
        Publish("v1/Android/catalog.json",
                CatalogText({Entry("Skin", "texture", "skin.png", skin),
                             Entry("Dino", "template", "dino.template.json", dino, {"Skin"})}));
    }

    std::string CatalogUrl() const { return Url("v1/Android/catalog.json"); }
    // Matches the default base of CatalogText, "files/", resolved against the catalog's folder.
    std::string FileUrl(const std::string& name) const { return Url("v1/Android/files/" + name); }

    // Width and height differ so that swapping them would show up in a test.
    const std::string skin = Png(4, 2);
    const std::string dino = TemplateNaming("Skin");
};

TEST_F(CampaignCatalog, LoadsAndResolvesLocationsOfKnownAndUnknownKeys) {
    auto load = Catalog().LoadCatalogAsync(CatalogUrl());
    // Holds even if the server answers at once, because completion becomes visible only after
    // frames are stepped.
    EXPECT_FALSE(load.IsDone());
    ASSERT_TRUE(AwaitSuccess(load)) << load.Error();
    EXPECT_EQ(load.Result().keys, (std::vector<std::string>{"Skin", "Dino"}));

    auto known = Catalog().LoadResourceLocationsAsync("Dino");
    auto unknown = Catalog().LoadResourceLocationsAsync("Nothing");
    EXPECT_FALSE(known.IsDone()) << "completion is never visible inside the call";
    ASSERT_TRUE(AwaitSuccess(known));
    ASSERT_TRUE(AwaitSuccess(unknown)) << "an unknown key is not an error";
    EXPECT_TRUE(unknown.Result().empty());
    // Stops the test here on a wrong count, since the next line indexes the result.
    ASSERT_EQ(known.Result().size(), 1u);
    const Engine::ResourceLocation& location = known.Result()[0];
    EXPECT_EQ(location.url, FileUrl("dino.template.json")) << "base is relative to the catalog's address";
    EXPECT_EQ(location.type, Engine::ContentType::Template);
    EXPECT_EQ(location.size, static_cast<std::int64_t>(dino.size()));
    EXPECT_EQ(location.sha256, Engine::Sha256Hex(dino));
    EXPECT_EQ(location.dependencies, std::vector<std::string>{"Skin"});
}

TEST_F(CampaignCatalog, DownloadsIntoHashNamedCacheFilesAndThenHasNothingLeftToDownload) {
    ASSERT_TRUE(LoadCatalog(CatalogUrl()));
    auto before = Catalog().GetDownloadSizeAsync("Dino");
    ASSERT_TRUE(AwaitSuccess(before));
    // Nothing is cached yet, so the template and the texture it depends on are both counted in
    // full.
    EXPECT_EQ(before.Result(), static_cast<std::int64_t>(dino.size() + skin.size())) << "dependencies count";

    // With true the handle is released on completion; its outcome can still be read, but releasing
    // it by hand is then one release too many.
    auto download = Catalog().DownloadDependenciesAsync("Dino", true);
    ASSERT_TRUE(AwaitSuccess(download)) << download.Error();
    EXPECT_THROW(Catalog().Release(download), Engine::ContentError)
        << "an automatic release already happened";

    auto after = Catalog().GetDownloadSizeAsync("Dino");
    // Asking for the dependency on its own shows that downloading the template cached it too.
    auto skinAfter = Catalog().GetDownloadSizeAsync("Skin");
    ASSERT_TRUE(AwaitSuccess(after));
    ASSERT_TRUE(AwaitSuccess(skinAfter));
    EXPECT_EQ(after.Result(), 0);
    EXPECT_EQ(skinAfter.Result(), 0);

    // Cache names are the hash of the file's URL, not of its contents, which is how CacheFileOf
    // can find them.
    EXPECT_EQ(ReadFile(CacheFileOf(FileUrl("dino.template.json"))), dino);
    EXPECT_EQ(ReadFile(CacheFileOf(FileUrl("skin.png"))), skin);
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(CacheFolder())) {
        // A SHA-256 digest written in hex has 64 characters, so leftover temporary files with
        // other names would be caught here.
        EXPECT_EQ(file.path().filename().string().size(), 64u) << file.path() << " is not named by a hash";
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST_F(CampaignCatalog, LoadsTemplatesAndTexturesByKeyAndSharesOneAssetPerKey) {
    ASSERT_TRUE(LoadCatalog(CatalogUrl()));
    auto dinoLoad = Catalog().LoadAssetAsync<Template>("Dino");
    ASSERT_TRUE(AwaitSuccess(dinoLoad)) << dinoLoad.Error();
    auto skinLoad = Catalog().LoadAssetAsync<Texture2D>("Skin");
    ASSERT_TRUE(AwaitSuccess(skinLoad)) << skinLoad.Error();
    ASSERT_TRUE(skinLoad.Result());
    EXPECT_EQ(skinLoad.Result()->Width(), 4);
    EXPECT_EQ(skinLoad.Result()->Height(), 2);

    // The template's scene data names its dependency by key.
    Engine::SceneObject& placed = World().Instantiate(*dinoLoad.Result(), nullptr);
    auto* probe = placed.GetComponent<ContentProbe>();
    ASSERT_NE(probe, nullptr);
    // Compares addresses: the scene data and the direct load must share one texture, not two equal
    // copies.
    EXPECT_EQ(probe->texture.Get(), skinLoad.Result().Get());

    // Asking for the wrong type is reported through the handle, not thrown, so it is awaited like
    // other failures.
    auto wrongType = Catalog().LoadAssetAsync<Texture2D>("Dino");
    ASSERT_TRUE(Await(wrongType));
    EXPECT_FALSE(wrongType.Succeeded());
    EXPECT_THAT(wrongType.Error(), HasSubstr("is a template, not a texture"));
}

TEST_F(CampaignCatalog, ReleaseFreesAnAssetOnlyWhenNoHandleHoldsItAnyMore) {
    ASSERT_TRUE(LoadCatalog(CatalogUrl()));
    // From here the texture has two holders: this handle, and the template's load through its
    // dependency.
    auto first = Catalog().LoadAssetAsync<Texture2D>("Skin");
    auto dinoLoad = Catalog().LoadAssetAsync<Template>("Dino");
    ASSERT_TRUE(AwaitSuccess(first));
    ASSERT_TRUE(AwaitSuccess(dinoLoad));
    // These references do not keep the assets alive; they turn false once the catalog frees them,
    // which is what the checks below observe.
    const Engine::Ref<Texture2D> texture = first.Result();
    const Engine::Ref<Template> templ = dinoLoad.Result();

    Catalog().Release(first);
    StepFrames(1);
    EXPECT_TRUE(texture) << "the template still holds its dependency";
    EXPECT_THROW(Catalog().Release(first), Engine::ContentError);

    // Drops the last hold on both assets: the template goes, and its dependency goes with it.
    Catalog().Release(dinoLoad);
    StepFrames(1);
    EXPECT_FALSE(templ);
    EXPECT_FALSE(texture);
    EXPECT_EQ(Catalog().FindLoaded(typeid(Texture2D), "Skin"), nullptr);

    // Scene data can no longer name what was freed.
    Engine::Template naming(nlohmann::json::parse(TemplateNaming("Skin")), "test");
    EXPECT_THROW(World().Instantiate(naming, nullptr), Engine::SceneDataError);

    auto again = Catalog().LoadAssetAsync<Texture2D>("Skin");
    ASSERT_TRUE(AwaitSuccess(again)) << "a freed key loads again";
    EXPECT_TRUE(again.Result());
}

TEST_F(CampaignCatalog, ReleasingARunningLoadEndsItAndHoldsNothing) {
    ASSERT_TRUE(LoadCatalog(CatalogUrl()));
    auto load = Catalog().LoadAssetAsync<Texture2D>("Skin");
    // No frame has been stepped since the load began, so it is still running when it is released.
    Catalog().Release(load);
    ASSERT_TRUE(Await(load));
    EXPECT_FALSE(load.Succeeded());
    EXPECT_THAT(load.Error(), HasSubstr("released"));
    // Gives a late answer from the server time to arrive, to show that it does not bring the asset
    // back.
    StepFrames(5);
    EXPECT_EQ(Catalog().FindLoaded(typeid(Texture2D), "Skin"), nullptr);
}

TEST_F(CampaignCatalog, CachedFilesAreUsedWithoutTheServer) {
    ASSERT_TRUE(LoadCatalog(CatalogUrl()));
    ASSERT_TRUE(AwaitSuccess(Catalog().DownloadDependenciesAsync("Dino")));
    // The server still runs but no longer has these files, so the load below can succeed only from
    // the cache.
    Unpublish("v1/Android/files/skin.png");
    Unpublish("v1/Android/files/dino.template.json");
    ASSERT_TRUE(AwaitSuccess(Catalog().LoadAssetAsync<Template>("Dino")));

    // After a restart with the server gone, the catalog's last copy and the cache carry the load.
    StopServer();
    Restart();
    // Clears earlier messages so that the one expected below must come from this load.
    ClearLog();
    ASSERT_TRUE(LoadCatalog(CatalogUrl()));
    EXPECT_TRUE(HasLogContaining("using the copy kept from its last load"));
    auto size = Catalog().GetDownloadSizeAsync("Dino");
    ASSERT_TRUE(AwaitSuccess(size));
    // Zero shows that the restarted run recognises the files cached by the previous one.
    EXPECT_EQ(size.Result(), 0);
    auto load = Catalog().LoadAssetAsync<Template>("Dino");
    ASSERT_TRUE(AwaitSuccess(load)) << load.Error();
}

TEST_F(CampaignCatalog, ACorruptedCacheFileIsDroppedAndFetchedAgain) {
    ASSERT_TRUE(LoadCatalog(CatalogUrl()));
    ASSERT_TRUE(AwaitSuccess(Catalog().DownloadDependenciesAsync("Skin")));
    const auto cached = CacheFileOf(FileUrl("skin.png"));
    std::string damaged = skin;
    // Flips a single bit and keeps the length, so a size comparison alone would miss the damage.
    damaged[damaged.size() / 2] ^= 0x01;
    std::ofstream(cached, std::ios::binary | std::ios::trunc) << damaged;

    Restart(); // a new run has not seen the file yet
    ASSERT_TRUE(LoadCatalog(CatalogUrl()));
    auto size = Catalog().GetDownloadSizeAsync("Skin");
    ASSERT_TRUE(AwaitSuccess(size));
    // The whole file counts as missing again, and the size query alone is enough to remove the
    // damaged copy, before any load starts.
    EXPECT_EQ(size.Result(), static_cast<std::int64_t>(skin.size()));
    EXPECT_FALSE(std::filesystem::exists(cached)) << "a file that no longer matches is not kept";
    auto load = Catalog().LoadAssetAsync<Texture2D>("Skin");
    ASSERT_TRUE(AwaitSuccess(load)) << load.Error();
    EXPECT_EQ(ReadFile(cached), skin);
}

TEST_F(CampaignCatalog, AMissingDependencyFailsTheLoadClearly) {
    // The catalog is well formed and loads; the unknown dependency comes to light only when the
    // asset is asked for.
    Publish("v1/Android/broken.json",
            CatalogText({Entry("Dino", "template", "dino.template.json", dino, {"Nowhere"})}));
    ASSERT_TRUE(LoadCatalog(Url("v1/Android/broken.json")));
    auto load = Catalog().LoadAssetAsync<Template>("Dino");
    ASSERT_TRUE(Await(load));
    EXPECT_FALSE(load.Succeeded());
    EXPECT_THAT(load.Error(), HasSubstr("\"Dino\" depends on \"Nowhere\""));
    EXPECT_NO_THROW(Catalog().Release(load)) << "a failed load's handle is released like any other";
}

TEST_F(ContentWorld, ALaterCatalogWinsOnASharedKeyAndReloadingMakesACatalogNewestAgain) {
    const std::string small = Png(2, 2);
    const std::string large = Png(8, 8);
    Publish("a/files/logo.png", small);
    Publish("b/files/logo.png", large);
    Publish("a/catalog.json", CatalogText({Entry("Logo", "texture", "logo.png", small)}));
    Publish("b/catalog.json", CatalogText({Entry("Logo", "texture", "logo.png", large)}));

    // Releases its handle each time so that no loaded logo is held over and the next call has to
    // resolve the key anew. A failed load gives -1, which matches no expected width.
    const auto widthOfLogo = [this] {
        auto load = Catalog().LoadAssetAsync<Texture2D>("Logo");
        const bool loaded = AwaitSuccess(load);
        const int width = loaded ? load.Result()->Width() : -1;
        Catalog().Release(load);
        return width;
    };
    ASSERT_TRUE(LoadCatalog(Url("a/catalog.json")));
    ASSERT_TRUE(LoadCatalog(Url("b/catalog.json")));
    EXPECT_EQ(widthOfLogo(), 8);
    // The same address is loaded a second time, which moves a ahead of b again.
    ASSERT_TRUE(LoadCatalog(Url("a/catalog.json")));
    EXPECT_EQ(widthOfLogo(), 2);

    // Reloading replaces the old entries: a key the new version dropped falls through to b.
    Publish("a/catalog.json", CatalogText({}));
    ASSERT_TRUE(LoadCatalog(Url("a/catalog.json")));
    EXPECT_EQ(widthOfLogo(), 8);
}

TEST_F(ContentWorld, DependenciesBeyondTheTransferLimitAllArrive) {
    std::vector<nlohmann::json> entries;
    std::vector<std::string> keys;
    // One more than twice the limit, so transfers have to queue and the last one waits for at
    // least two earlier rounds.
    for (std::size_t i = 0; i < Engine::ContentDownloads::maxTransfers * 2 + 1; ++i) {
        const std::string key = "Tile" + std::to_string(i);
        // Each tile has its own height, so their bytes and hashes differ and one cannot stand in
        // for another.
        const std::string png = Png(1, static_cast<int>(i) + 1);
        Publish("files/" + key + ".png", png);
        entries.push_back(Entry(key, "texture", key + ".png", png));
        keys.push_back(key);
    }
    // The scene data names only the first tile, yet all tiles are listed as dependencies and must
    // be loaded.
    const std::string board = TemplateNaming("Tile0");
    Publish("files/board.json", board);
    entries.push_back(Entry("Board", "template", "board.json", board, keys));
    Publish("catalog.json", CatalogText(entries));
    ASSERT_TRUE(LoadCatalog(Url("catalog.json")));

    auto load = Catalog().LoadAssetAsync<Template>("Board");
    ASSERT_TRUE(AwaitSuccess(load)) << load.Error();
    for (const std::string& key : keys) {
        EXPECT_NE(Catalog().FindLoaded(typeid(Texture2D), key), nullptr) << key;
    }
}

// What the server sends in place of the catalogued file.
struct BadFileCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::string served;
    // Part of the error message that this kind of damage must produce.
    const char* why;
};

class BadFiles : public ContentWorld, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFiles, FailTheDownloadAndTheLoadAndAreNotKept) {
    const std::string good = Png(2, 2);
    // The catalog below describes the good bytes, while the site serves the damaged ones under
    // that address.
    Publish("files/logo.png", GetParam().served);
    Publish("catalog.json", CatalogText({Entry("Logo", "texture", "logo.png", good)}));
    ASSERT_TRUE(LoadCatalog(Url("catalog.json")));

    auto download = Catalog().DownloadDependenciesAsync("Logo");
    ASSERT_TRUE(Await(download));
    EXPECT_FALSE(download.Succeeded());
    EXPECT_THAT(download.Error(), HasSubstr("download of \"Logo\" failed"));
    EXPECT_THAT(download.Error(), HasSubstr(GetParam().why));
    // The load must fail as well: the failed download may not leave anything behind that it could
    // pick up.
    auto load = Catalog().LoadAssetAsync<Texture2D>("Logo");
    ASSERT_TRUE(Await(load));
    EXPECT_FALSE(load.Succeeded());
    EXPECT_FALSE(load.Result());
    EXPECT_FALSE(std::filesystem::exists(CacheFileOf(Url("files/logo.png"))));
    auto size = Catalog().GetDownloadSizeAsync("Logo");
    ASSERT_TRUE(AwaitSuccess(size));
    // The full size is still outstanding, so no partial or wrong bytes were counted as cached.
    EXPECT_EQ(size.Result(), static_cast<std::int64_t>(good.size()));
}

// Each case breaks a different check: one changed byte at equal length leaves only the hash to
// notice, four extra bytes exceed the stated size, and a cut to 20 bytes falls short of it.
INSTANTIATE_TEST_SUITE_P(
    Content, BadFiles,
    testing::Values(BadFileCase{"SameSizeOtherBytes", Png(2, 2).replace(40, 1, "\x7f"), "does not match"},
                    BadFileCase{"Longer", Png(2, 2) + "tail", "larger than"},
                    BadFileCase{"Shorter", Png(2, 2).substr(0, 20), "bytes arrived where the catalog says"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentWorld, RefusedAddressesFailWithoutTouchingTheNetwork) {
    // The last address begins like a loopback address but is an ordinary host name, so comparing
    // prefixes would wrongly accept it.
    for (const std::string url : {"http://192.0.2.1/catalog.json", "ftp://127.0.0.1/catalog.json", "",
                                  "http://127.0.0.1.example.com/catalog.json"}) {
        auto load = Catalog().LoadCatalogAsync(url);
        ASSERT_TRUE(Await(load)) << url;
        EXPECT_FALSE(load.Succeeded()) << url;
        EXPECT_THAT(load.Error(), HasSubstr("refused")) << url;
    }
}

TEST_F(ContentWorld, ACatalogWhoseFilesPointElsewhereIsNotLoaded) {
    // A location starting with two slashes carries its own host, which would take the file away
    // from the catalog's server.
    Publish("catalog.json", CatalogText({Entry("Logo", "texture", "//example.com/logo.png", "x")}));
    auto load = Catalog().LoadCatalogAsync(Url("catalog.json"));
    ASSERT_TRUE(Await(load));
    EXPECT_FALSE(load.Succeeded());
    // The error gives the JSON path of the offending value, here the location of the first entry.
    EXPECT_THAT(load.Error(), HasSubstr("/entries/0/location"));
    // An unknown key succeeds with an empty list, so this proves that nothing of the rejected
    // catalog was registered.
    auto locations = Catalog().LoadResourceLocationsAsync("Logo");
    ASSERT_TRUE(AwaitSuccess(locations));
    EXPECT_TRUE(locations.Result().empty());
}

TEST_F(ContentWorld, FileCatalogsLoadTheirContentFromTheFileSystem) {
    const std::string logo = Png(3, 3);
    Publish("local/files/logo.png", logo);
    Publish("local/catalog.json", CatalogText({Entry("Logo", "texture", "logo.png", logo)}));
    // With the server gone, both the catalog and its texture must come from disk.
    StopServer();
    // Relies on the site path being absolute: its leading slash follows the empty host part of the
    // URL.
    ASSERT_TRUE(LoadCatalog("file://" + (site / "local/catalog.json").string()));
    auto load = Catalog().LoadAssetAsync<Texture2D>("Logo");
    ASSERT_TRUE(AwaitSuccess(load)) << load.Error();
    EXPECT_EQ(load.Result()->Width(), 3);
}

} // namespace ContentTests
