#pragma once

namespace Morvane {

// Registers every app component for scene data and named calls. Safe to call again.
void RegisterRuntimeTypes();

} // namespace Morvane
