#pragma once

#include "Engine/Content/ContentCatalog.h"
#include "Engine/Content/Sha256Hex.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Texture2D.h"
#include "Tests/Engine/Net/TestServer.h"
#include "Tests/Fixtures/TestWorld.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ContentTests {

// A component whose texture field scene data can fill by content key.
class ContentProbe : public Engine::Component {
public:
    Engine::Ref<Engine::Texture2D> texture;

    static void RegisterType() {
        Engine::TypeRegistry::Instance()
            .Register<ContentProbe>("ContentProbe")
            .Field("texture", &ContentProbe::texture);
    }
};

inline std::string Png(int width, int height) {
    return Engine::Texture2D(width, height).EncodeToPNG();
}

inline std::string TemplateNaming(const std::string& textureKey) {
    return R"({"object": {"name": "Content", "components": [{"type": "ContentProbe", "fields": {"texture": {"content": ")" +
           textureKey + R"("}}}]}})";
}

// One catalog entry describing `bytes`.
inline nlohmann::json Entry(const std::string& key, const std::string& type, const std::string& location,
                            const std::string& bytes, std::vector<std::string> dependencies = {}) {
    return {{"key", key},
            {"type", type},
            {"location", location},
            {"size", bytes.size()},
            {"sha256", Engine::Sha256Hex(bytes)},
            {"dependencies", dependencies}};
}

inline std::string CatalogText(std::vector<nlohmann::json> entries, const std::string& base = "files/") {
    return nlohmann::json{{"format", 1}, {"base", base}, {"entries", entries}}.dump();
}

// A test world with a loopback web site whose files live in a folder, so that a test can change
// or remove what the server answers between frames.
class ContentWorld : public Morvane::Testing::TestWorld {
protected:
    ContentWorld() : site(DataFolder() / "site"), server(std::make_unique<TestServer>()) {
        ContentProbe::RegisterType();
        std::filesystem::create_directories(site);
        server->http.set_mount_point("/", site.string());
        // One request per connection: a kept-alive connection would hold the server's stop back.
        server->http.set_keep_alive_max_count(1);
        server->Start();
        origin = server->Url("");
    }

    void Publish(const std::string& path, const std::string& bytes) {
        const std::filesystem::path file = site / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    void Unpublish(const std::string& path) { std::filesystem::remove(site / path); }
    void StopServer() { server.reset(); }
    // Stays valid after StopServer(), for requests that must now fail to connect.
    std::string Url(const std::string& path) const { return origin + "/" + path; }

    Engine::ContentCatalog& Catalog() { return Engine::ContentCatalog::Current(); }

    // Steps frames, a little apart so that the loopback server can answer, until the handle is done.
    template <class T> bool Await(const Engine::AsyncOperation<T>& handle) {
        return StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return handle.IsDone();
            },
            1000);
    }
    template <class T> bool AwaitSuccess(const Engine::AsyncOperation<T>& handle) {
        return Await(handle) && handle.Succeeded();
    }

    bool LoadCatalog(const std::string& url) { return AwaitSuccess(Catalog().LoadCatalogAsync(url)); }

    std::filesystem::path CacheFolder() const {
        return DataFolder() / "persistent" / "ContentCache" / "files";
    }
    std::filesystem::path CacheFileOf(const std::string& url) const {
        return CacheFolder() / Engine::Sha256Hex(url);
    }

    std::filesystem::path site;
    std::unique_ptr<TestServer> server;
    std::string origin;
};

} // namespace ContentTests
