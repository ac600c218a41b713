#pragma once

#include "Engine/Content/ContentCatalog.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Runtime/Services/LoadAssetBundle.h"
#include "Runtime/Services/RemoteTextureLoader.h"
#include "Runtime/UI/UIView.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Tests/Engine/Net/TestServer.h"
#include "Tests/Fixtures/TestWorld.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace ContentLoaderTests {

// The activity screen of the test shell; counts how often it is shown.
class ActivityView : public Morvane::Base::UI::UIView {
public:
    int appearCount = 0;

    void ViewWillAppear() override {
        UIView::ViewWillAppear();
        ++appearCount;
    }

    static void RegisterType();
};

// The main scene's part that the content loader works in: the view controller with the activity
// screen ("Activity") and the loading overlay ("Loading"), the loader ("Loader"), the campaign client
// ("API") and a screen image ("Logo", RemoteTextureLoader over an Image, default picture
// UI/Default.png). A loopback site serves one campaign catalog:
//   KidsDino   template "DinoContent" whose RawImage shows KidsSkin (its dependency)
//   KidsSkin   texture 4 x 2
//   KidsBroken template naming a component type that does not exist
//   KidsLogo   texture 512 x 256
//   Logo       texture 8 x 4
class ContentLoaderWorld : public Morvane::Testing::TestWorld {
protected:
    ContentLoaderWorld();

    // Loads the scene and runs the first frame, so that every component has started.
    void LoadMainScene(const std::string& logoTextureName = "Logo");
    testing::AssertionResult LoadCatalog();

    // Steps frames a little apart, so that the loopback server can answer, until `condition` holds.
    bool Await(const std::function<bool()>& condition, int maxFrames = 1000);
    // Steps frames until the last content load has ended with the slide to the activity screen.
    bool AwaitActivityScreen(int appearances = 1);

    Morvane::Base::LoadAssetBundle& Loader() const { return *Morvane::Base::LoadAssetBundle::instance; }
    Morvane::Base::UI::ViewController& Controller() const {
        return *Morvane::Base::UI::ViewController::instance;
    }
    ActivityView& Activity() const;
    bool OverlayHidden() const;
    Engine::UI::Image& LogoImage() const;
    Morvane::Base::RemoteTextureLoader& LogoLoader() const;
    Engine::Ref<Engine::Sprite> DefaultPicture() const;

    Engine::ContentCatalog& Catalog() { return Engine::ContentCatalog::Current(); }
    template <class T> bool Held(const std::string& key) {
        return Catalog().FindLoaded(typeid(T), key) != nullptr;
    }

    // The catalog's address as the campaign server sends it: the app inserts its version at 58.
    std::string ServerCatalogAddress() const;
    std::string CatalogUrl() const;

    Engine::SceneObject& Named(const std::string& name) const;

    std::filesystem::path site;
    std::unique_ptr<TestServer> server;
    std::string origin;
    std::string pad;
};

} // namespace ContentLoaderTests
