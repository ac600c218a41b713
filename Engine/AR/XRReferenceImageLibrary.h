#pragma once

#include "Engine/AR/ReferenceImageLibrary.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A fixed reference-image library, made once and never changed. Scene and template data name it as an
// asset, {"asset": "<path under the data folder>"}, a JSON file of the form
//   {"images": [{"name": "Page", "guid": "0f8fad5b-d9cb-469f-a165-70867728950e", "size": [0.21, 0.297]}]}
// where "size" (width and height in metres) may be left out.
class XRReferenceImageLibrary : public ReferenceImageLibrary {
public:
    // Throws std::invalid_argument for an image without a name, with an empty or repeated GUID, or
    // with a size that is not positive.
    explicit XRReferenceImageLibrary(std::vector<XRReferenceImage> images);

    // Throws std::runtime_error naming `source` and the offending part of the document.
    static std::unique_ptr<XRReferenceImageLibrary> Read(const nlohmann::json& document,
                                                         const std::string& source);

    // Teaches asset stores to load libraries, for fields of this type and of ReferenceImageLibrary.
    static void RegisterType();
};

} // namespace Engine
