#pragma once

#include "Engine/AR/AddReferenceImageJobState.h"
#include "Engine/AR/RuntimeReferenceImageLibrary.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Texture2D.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A runtime library that takes pictures while the app runs: each is checked and added by a job that
// finishes on a later frame.
class MutableRuntimeReferenceImageLibrary : public RuntimeReferenceImageLibrary {
public:
    using RuntimeReferenceImageLibrary::RuntimeReferenceImageLibrary;

    // Schedules the addition of `texture` as the picture `name`, `widthInMeters` wide (its height
    // follows the texture's aspect; no width leaves the size unspecified). Throws std::invalid_argument,
    // scheduling nothing, when the texture is missing or destroyed, not readable by the processor, the
    // name is empty, or a given width is not a positive number. A picture the tracker could not
    // recognise completes with ErrorInvalidImage; otherwise the job completes with Success and the image,
    // with a fresh GUID, is in the library from then on.
    AddReferenceImageJobState ScheduleAddImageWithValidationJob(Ref<Texture2D> texture, std::string name,
                                                                std::optional<float> widthInMeters);

    // How many texture formats the jobs take: every format a Texture2D can have.
    int SupportedTextureFormatCount() const;
};

} // namespace Engine
