#include "Runtime/RuntimeTypes.h"

#include "Assets/Scripts/LoadScene.h"
#include "Engine/Registration/EngineTypes.h"
#include "Runtime/UI/CanvasUpdater.h"
#include "Runtime/UI/MovingButton.h"
#include "Runtime/UI/UIView.h"

namespace Morvane {

void RegisterRuntimeTypes() {
    Engine::RegisterEngineTypes();
}

} // namespace Morvane
