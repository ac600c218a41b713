#pragma once

#include "Engine/Content/ContentUrl.h"
#include "Engine/Content/ResourceLocation.h"

#include <string>
#include <vector>

namespace Engine {

// Reads a catalog file (the format is in README.md), in file order, with every location made
// absolute against the catalog's address. Throws ContentError naming the catalog and the JSON path
// of the first thing wrong; a catalog is taken whole or not at all.
std::vector<ResourceLocation> ParseCatalog(const std::string& text, const ContentUrl& catalogUrl);

} // namespace Engine
