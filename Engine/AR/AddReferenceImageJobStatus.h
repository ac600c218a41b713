#pragma once

namespace Engine {

// Where an add-image job stands. None: there is no job. ErrorInvalidImage: the picture has nothing a
// tracker could recognise (no pixels, or every pixel the same colour); the library stays without it.
enum class AddReferenceImageJobStatus { None, Pending, Success, ErrorInvalidImage };

// The status's own name, "Success" for Success, for logs.
inline const char* ToString(AddReferenceImageJobStatus status) {
    switch (status) {
    case AddReferenceImageJobStatus::None:
        return "None";
    case AddReferenceImageJobStatus::Pending:
        return "Pending";
    case AddReferenceImageJobStatus::Success:
        return "Success";
    case AddReferenceImageJobStatus::ErrorInvalidImage:
        return "ErrorInvalidImage";
    }
    return "Unknown";
}

} // namespace Engine
