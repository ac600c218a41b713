#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"
#include "Runtime/Services/LoadAssetBundle.h"

#include <string>

namespace Engine::UI {
class Image;
}

namespace Morvane::Base {

// Shows the current campaign's picture on a screen image: fetched by the key brand + textureName
// each time a campaign catalog has been loaded, back to the default picture each time the campaign
// is cleared away, and the default picture whenever the campaign's picture cannot be had.
class RemoteTextureLoader : public Engine::Component {
public:
    // When not set, the UI image on this object.
    Engine::Ref<Engine::UI::Image> image;
    std::string textureName;
    Engine::Ref<Engine::Sprite> defaultTexture;

    void GetTexture();
    void ResetTexture();

    static void RegisterType();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetTexture(Engine::Ref<Engine::Texture2D> texture);

    LoadAssetBundle::TextureCallback callback;
    // The last picture made here; only a picture made here is ever destroyed here.
    Engine::Ref<Engine::Sprite> madePicture;
};

} // namespace Morvane::Base
