/*
 * Runs campaign loads as routines over the content catalog. Scenes and textures take the same
 * path: look up the key, ask for the download size, download if needed, then load. They part at
 * the end: a template is instantiated and its handle paired with the placed root, while a texture
 * goes to the caller's callback and its handle into a list. The unload and release methods later
 * give those handles back to the catalog.
 */
#include "Runtime/Services/LoadAssetBundle.h"

#include "Engine/Content/ContentCatalog.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/UI/Views/ViewController.h"

#include <exception>
#include <utility>

namespace Morvane::Base {

namespace {

Engine::ContentCatalog& Catalog() {
    return Engine::ContentCatalog::Current();
}

// The handles of a location look-up and of a size query are of no use once read.
template <class T> T TakeResult(const Engine::AsyncOperation<T>& handle) {
    // The result is copied out before the handle is released. A failed operation yields an empty
    // value: a failed look-up reads as "key not found", and a failed size query as 0, which skips
    // the download.
    T result = handle.Succeeded() ? handle.Result() : T{};
    Catalog().Release(handle);
    return result;
}

} // namespace

void LoadAssetBundle::OnCreate() {
    if (instance && instance.Get() != this) {
        // Only this component is destroyed; the scene object that carries it stays.
        Engine::Destroy(*this);
        return;
    }
    instance = this;
}

void LoadAssetBundle::LoadSceneBundle(std::string assetBundleName) {
    StartRoutine(LoadScene(std::move(assetBundleName)));
}

Engine::Routine LoadAssetBundle::LoadScene(std::string assetBundleName) {
    auto locations = Catalog().LoadResourceLocationsAsync(assetBundleName);
    while (!locations.IsDone()) {
        co_await Engine::NextFrame{};
    }
    // An unknown key ends the routine before any load, so no handle is left to keep.
    if (TakeResult(locations).empty()) {
        ShowActivityScreen();
        co_return;
    }
    // A failed download is not looked at: the load that follows fails instead.
    auto size = Catalog().GetDownloadSizeAsync(assetBundleName);
    co_await size;
    if (TakeResult(size) >= 1) {
        co_await Catalog().DownloadDependenciesAsync(assetBundleName, true);
    }

    auto load = Catalog().LoadAssetAsync<Engine::Template>(assetBundleName);
    co_await load;
    while (!load.IsDone()) {
        co_await Engine::NextFrame{};
    }
    // Placing may throw, and the catch keeps that from ending the routine before the activity
    // screen is shown.
    try {
        const Engine::Template& content = *load.Result();
        Engine::SceneObject& root = Engine::Runtime::Current().Instantiate(content, Engine::Vector3{},
                                                                           Engine::Quaternion::Identity());
        spawnedScene = root;
        // Root and handle are stored together so that UnloadLastSceneTemplate can tell which
        // template belongs to which content.
        placedContent.push_back({spawnedScene, load});
    } catch (const std::exception& e) {
        // If the load succeeded, the exception tells why placing failed; otherwise the load's own
        // error is logged. The handle is released here because no entry in placedContent will do
        // it.
        Engine::Log::Error("Campaign content \"{}\" could not be placed: {}", assetBundleName,
                           load.Succeeded() ? e.what() : load.Error());
        Catalog().Release(load);
    }
    ShowActivityScreen();
}

void LoadAssetBundle::ShowActivityScreen() {
    UI::ViewController& controller = *UI::ViewController::instance;
    controller.HideViewLoadingOverlay();
    controller.ToViewColourScan();
}

void LoadAssetBundle::LoadTextureAsset(std::string textureName, TextureCallback callback) {
    // The name is logged before the next line moves it away.
    Engine::Log::Info("Try Load texture: " + textureName);
    StartRoutine(LoadTextureAssetIE(std::move(textureName), std::move(callback)));
}

Engine::Routine LoadAssetBundle::LoadTextureAssetIE(std::string textureName, TextureCallback callback) {
    auto locations = Catalog().LoadResourceLocationsAsync(textureName);
    while (!locations.IsDone()) {
        co_await Engine::NextFrame{};
    }
    if (TakeResult(locations).empty()) {
        Engine::Log::Info("No Asset Found with name: " + textureName);
        callback.Invoke(nullptr);
        co_return;
    }
    auto size = Catalog().GetDownloadSizeAsync(textureName);
    co_await size;
    if (TakeResult(size) >= 1) {
        co_await Catalog().DownloadDependenciesAsync(textureName, true);
    }

    auto load = Catalog().LoadAssetAsync<Engine::Texture2D>(textureName);
    co_await load;
    while (!load.IsDone()) {
        co_await Engine::NextFrame{};
    }
    callback.Invoke(load.Result());
    // The handle is stored whatever the load's outcome. Loading one key twice adds two handles,
    // and each gets its own release.
    loadedTextures.push_back(load);
}

void LoadAssetBundle::ReleaseAllTextures() {
    // The list is emptied before the first release, so a second call does not release the same
    // handles again.
    auto handles = std::move(loadedTextures);
    loadedTextures.clear();
    for (const auto& handle : handles) {
        // One refused release must not keep the others loaded.
        try {
            Catalog().Release(handle);
        } catch (const Engine::ContentError& e) {
            Engine::Log::Error("A campaign texture could not be released: {}", e.what());
        }
    }
}

void LoadAssetBundle::UnloadLastScene() {
    Engine::Log::Info("Trying to unload last scene");
    throw Engine::ContentError("no content scene to unload: campaign content is placed from templates");
}

void LoadAssetBundle::UnloadLastSceneTemplate() {
    if (!spawnedScene) {
        return;
    }
    // The object's address is needed after Destroy for the comparison below, so it is taken first.
    Engine::SceneObject& content = *spawnedScene;
    Engine::Destroy(content);
    // The template stays loaded while its content is on screen: the content may show textures that
    // came in with it. Content that went away by other means gives its template back here too.
    std::erase_if(placedContent, [&](const PlacedContent& placed) {
        // An entry stays only if its root is still set and is other content. Of three entries, one
        // with an unset root, one with another live root and one with this content, the first and
        // third are released and the second remains.
        if (placed.root && placed.root.Get() != &content) {
            return false;
        }
        Catalog().Release(placed.handle);
        return true;
    });
}

void LoadAssetBundle::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<LoadAssetBundle>("LoadAssetBundle")
        .Op("LoadSceneBundle", &LoadAssetBundle::LoadSceneBundle)
        .Op("ReleaseAllTextures", &LoadAssetBundle::ReleaseAllTextures)
        .Op("UnloadLastScene", &LoadAssetBundle::UnloadLastScene)
        .Op("UnloadLastSceneTemplate", &LoadAssetBundle::UnloadLastSceneTemplate);
}

} // namespace Morvane::Base
