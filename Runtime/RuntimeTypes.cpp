#include "Runtime/RuntimeTypes.h"

#include "Engine/Registration/EngineTypes.h"

namespace Morvane {

void RegisterRuntimeTypes() {
    Engine::RegisterEngineTypes();
}

} // namespace Morvane
