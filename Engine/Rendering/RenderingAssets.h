#pragma once

namespace Engine {

// Teaches asset stores to load textures (PNG) and sprites (a whole PNG as one sprite) from app data.
void RegisterRenderingLoaders();

} // namespace Engine
