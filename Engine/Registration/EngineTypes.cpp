#include "Engine/Registration/EngineTypes.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/RenderingAssets.h"

namespace Engine {

void RegisterEngineTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<SceneObject>("SceneObject").Op("SetActive", &SceneObject::SetActive);
    RegisterRenderingLoaders();
}

} // namespace Engine
