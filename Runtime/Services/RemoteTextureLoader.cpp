/*
 * Keeps one screen image in step with the current campaign. When a catalog has been loaded,
 * GetTexture requests the brand's texture through LoadAssetBundle, and the answer comes back
 * through the callback to SetTexture, which makes a sprite of it. When the scan screen is shown,
 * ResetTexture puts the default picture back.
 */
#include "Runtime/Services/RemoteTextureLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/Image.h"
#include "Runtime/Data/APIDataManager.h"

#include <exception>

namespace Morvane::Base {

namespace {
constexpr float pixelsPerUnit = 100;
}

void RemoteTextureLoader::OnCreate() {
    // An image set by scene data wins over the one on this component's own object.
    if (!image) {
        image = GetComponent<Engine::UI::Image>();
    }
}

void RemoteTextureLoader::OnStart() {
    // The callback gets its listener before the loader's event can trigger GetTexture, which
    // passes the callback on. The loader's instance must already be set here, which its OnCreate
    // does.
    callback.Add(this, &RemoteTextureLoader::SetTexture);
    LoadAssetBundle& loader = *LoadAssetBundle::instance;
    loader.bundleLoaded.Add(this, &RemoteTextureLoader::GetTexture);
    loader.unloadBundle.Add(this, &RemoteTextureLoader::ResetTexture);
}

void RemoteTextureLoader::OnDestroy() {
    callback.Remove(this, &RemoteTextureLoader::SetTexture);
    // The loader may already be gone at this point, so it is tested here, unlike in OnStart.
    if (LoadAssetBundle* loader = LoadAssetBundle::instance.Get()) {
        loader->bundleLoaded.Remove(this, &RemoteTextureLoader::GetTexture);
        loader->unloadBundle.Remove(this, &RemoteTextureLoader::ResetTexture);
    }
}

void RemoteTextureLoader::GetTexture() {
    // The parts are joined without a separator: brand "Sun" and textureName "Logo" give the key
    // "SunLogo".
    const std::string key = APIDataManager::instance->CurrentCampaignBrand() + textureName;
    LoadAssetBundle::instance->LoadTextureAsset(key, callback);
}

void RemoteTextureLoader::SetTexture(Engine::Ref<Engine::Texture2D> texture) {
    try {
        Engine::UI::Image& target = *image;
        const Engine::Texture2D& pixels = *texture;
        // The sprite covers the whole texture, with its pivot in the middle: a texture of 256 by
        // 128 gives the rectangle 0, 0, 256, 128.
        const Engine::Rect whole{0, 0, static_cast<float>(pixels.Width()),
                                 static_cast<float>(pixels.Height())};
        // The sprite is remembered so that ResetTexture can tell it from a picture set by the
        // scene.
        madePicture = Engine::Runtime::Current().Assets().Create<Engine::Sprite>(
            texture, whole, Engine::Vector2{0.5f, 0.5f}, pixelsPerUnit);
        target.sprite = madePicture;
    } catch (const std::exception&) {
        Engine::Log::Info("Failed to load Texture " + textureName + ". Using default UI element");
        // The image is tested again because the exception may have come from the image itself
        // being unset.
        if (image) {
            image->sprite = defaultTexture;
        }
    }
}

void RemoteTextureLoader::ResetTexture() {
    try {
        Engine::UI::Image& target = *image;
        // A picture the scene put there belongs to the scene's data, not to this image.
        if (target.sprite && target.sprite == madePicture) {
            Engine::Destroy(*target.sprite);
        }
        // The default replaces whatever the image showed, whether or not a sprite was destroyed
        // above.
        target.sprite = defaultTexture;
    } catch (const std::exception&) {
        Engine::Log::Info("Unable to unload texture");
    }
}

void RemoteTextureLoader::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<RemoteTextureLoader>("RemoteTextureLoader")
        .Field("image", &RemoteTextureLoader::image)
        .Field("textureName", &RemoteTextureLoader::textureName)
        .Field("defaultTexture", &RemoteTextureLoader::defaultTexture)
        .Op("GetTexture", &RemoteTextureLoader::GetTexture)
        .Op("ResetTexture", &RemoteTextureLoader::ResetTexture);
}

} // namespace Morvane::Base
