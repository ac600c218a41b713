/*
 * Asks for the main scene to be loaded on top of the current one, through an operation registered
 * by name.
 */
#include "Assets/Scripts/LoadScene.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TypeRegistry.h"

void LoadScene::LoadSceneButton() {
    Engine::Runtime::Current().Scenes().LoadSceneAsync("MorvaneApp", Engine::LoadSceneMode::Additive);
}

void LoadScene::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<LoadScene>("LoadScene")
        .Op("LoadSceneButton", &LoadScene::LoadSceneButton);
}
