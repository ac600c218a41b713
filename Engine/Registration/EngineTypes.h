#pragma once

namespace Engine {

// Registers every engine type that scene data and named calls can reach. Safe to call again.
void RegisterEngineTypes();

} // namespace Engine
