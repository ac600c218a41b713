/*
 * Registers the functions an asset store uses to turn a PNG file into a texture or a sprite. Both
 * go through ReadTexture, which throws with the file's path when loading fails. The sprite loader
 * also hands its texture to the store.
 */
#include "Engine/Rendering/RenderingAssets.h"

#include "Engine/Core/AssetStore.h"
#include "Engine/Rendering/Sprite.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {
// The texture starts at 0 by 0 because LoadImage sets the real size. Its name is the file name
// without folder or extension, so "ui/play.png" becomes "play".
std::unique_ptr<Texture2D> ReadTexture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto texture = std::make_unique<Texture2D>(0, 0);
    std::string error;
    if (!texture->LoadImage(bytes.str(), &error)) {
        throw std::runtime_error(file.string() + ": " + error);
    }
    texture->SetName(file.stem().string());
    return texture;
}
} // namespace

void RegisterRenderingLoaders() {
    AssetStore::SetLoader(typeid(Texture2D),
                          [](const std::filesystem::path& file, AssetStore&) { return ReadTexture(file); });
    AssetStore::SetLoader(
        typeid(Sprite), [](const std::filesystem::path& file, AssetStore& store) -> std::unique_ptr<Asset> {
            // Adopt gives back a Ref<Asset>, so the cast recovers the texture type needed for the
            // size below.
            Ref<Asset> texture = store.Adopt(ReadTexture(file));
            auto* raw = dynamic_cast<Texture2D*>(texture.Get());
            auto sprite = std::make_unique<Sprite>(
                Ref<Texture2D>(raw),
                Rect{0, 0, static_cast<float>(raw->Width()), static_cast<float>(raw->Height())},
                Vector2{0.5f, 0.5f});
            sprite->SetName(file.stem().string());
            return sprite;
        });
}

} // namespace Engine
