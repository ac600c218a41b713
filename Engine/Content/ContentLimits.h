#pragma once

#include <cstddef>

namespace Engine {

// Catalogs and content files come from the network: nothing larger is fetched or read.
inline constexpr std::size_t maxCatalogBytes = 4 * 1024 * 1024;
inline constexpr std::size_t maxContentFileBytes = 64 * 1024 * 1024;

} // namespace Engine
