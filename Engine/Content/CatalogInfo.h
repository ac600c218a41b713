#pragma once

#include <string>
#include <vector>

namespace Engine {

// What a catalog load added: the catalog's address and the keys it holds, in file order.
struct CatalogInfo {
    std::string url;
    std::vector<std::string> keys;
};

} // namespace Engine
