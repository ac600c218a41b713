#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Routines/Routine.h"

#include <string>
#include <vector>

namespace Morvane::Base {

// Turns content catalog keys into campaign content on screen and into textures for screen images.
// It holds the texture handles it hands out until ReleaseAllTextures, and the template handle of
// placed content until that content is unloaded.
class LoadAssetBundle : public Engine::Component {
public:
    // Receives the loaded texture, or an unset reference when the key has no texture.
    using TextureCallback = Engine::Event<Engine::Ref<Engine::Texture2D>>;

    static inline Engine::Ref<LoadAssetBundle> instance;

    // Raised by the campaign processing once a catalog has been loaded.
    Engine::Event<> bundleLoaded;
    // Raised by the QR scan screen each time it is shown.
    Engine::Event<> unloadBundle;

    // Loads, places at the origin and shows the content of `assetBundleName`, then slides to the
    // activity screen (also when there is nothing to place).
    void LoadSceneBundle(std::string assetBundleName);
    void LoadTextureAsset(std::string textureName, TextureCallback callback);
    Engine::Routine LoadTextureAssetIE(std::string textureName, TextureCallback callback);
    void ReleaseAllTextures();
    // Throws Engine::ContentError: content scenes are never loaded through the catalog.
    void UnloadLastScene();
    void UnloadLastSceneTemplate();

    // Read-only views for tests and diagnostics.
    const Engine::Ref<Engine::SceneObject>& SpawnedScene() const { return spawnedScene; }
    std::size_t LoadedTextureCount() const { return loadedTextures.size(); }

    static void RegisterType();

protected:
    void OnCreate() override;

private:
    struct PlacedContent {
        Engine::Ref<Engine::SceneObject> root;
        Engine::AsyncOperation<Engine::Ref<Engine::Template>> handle;
    };

    Engine::Routine LoadScene(std::string assetBundleName);
    void ShowActivityScreen();

    std::vector<Engine::AsyncOperation<Engine::Ref<Engine::Texture2D>>> loadedTextures;
    Engine::Ref<Engine::SceneObject> spawnedScene;
    std::vector<PlacedContent> placedContent;
};

} // namespace Morvane::Base
