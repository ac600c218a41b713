/*
 * Adds pictures to a library at run time through a job. Unusable arguments throw before a job
 * exists, and a picture without contrast gives a job that ends in ErrorInvalidImage and adds
 * nothing. Otherwise the library entry is built at once, but it is the job's completion callback
 * that puts it in the list.
 */
#include "Engine/AR/MutableRuntimeReferenceImageLibrary.h"

#include "Engine/AR/ARWorld.h"
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Only SupportedTextureFormatCount reads this list; scheduling does not compare a texture's format
// with it.
constexpr std::array supportedFormats{TextureFormat::RGBA32, TextureFormat::ARGB32, TextureFormat::RGB24,
                                      TextureFormat::R8, TextureFormat::BGRA32};

// A tracker finds a picture by its contrasts: one without pixels, or of a single colour, has none.
bool Recognisable(const Texture2D& texture) {
    const std::vector<Color32>& pixels = texture.Pixels();
    if (pixels.empty()) {
        return false;
    }
    // Comparing every pixel with the first is enough: if none differs from it, all are equal.
    // Alpha counts as well, so a difference in transparency alone makes a picture recognisable.
    const Color32 first = pixels.front();
    return std::any_of(pixels.begin(), pixels.end(), [&](const Color32& p) {
        return p.r != first.r || p.g != first.g || p.b != first.b || p.a != first.a;
    });
}

} // namespace

AddReferenceImageJobState MutableRuntimeReferenceImageLibrary::ScheduleAddImageWithValidationJob(
    Ref<Texture2D> texture, std::string name, std::optional<float> widthInMeters) {
    const Texture2D* picture = texture.Get();
    if (!picture) {
        throw std::invalid_argument("an image added to a reference-image library needs a texture");
    }
    if (!picture->IsReadable()) {
        throw std::invalid_argument("texture \"" + picture->Name() +
                                    "\" is not readable by the processor and cannot be added to a "
                                    "reference-image library");
    }
    if (name.empty()) {
        throw std::invalid_argument("an image added to a reference-image library needs a name");
    }
    // Refuses NaN and infinity along with zero and negative widths. An absent width skips the
    // check.
    if (widthInMeters && !(std::isfinite(*widthInMeters) && *widthInMeters > 0)) {
        throw std::invalid_argument("the physical width of reference image \"" + name +
                                    "\" must be a positive number of metres");
    }

    AsyncOperation<AddReferenceImageJobStatus> job;
    if (!Recognisable(*picture)) {
        job.Succeed(AddReferenceImageJobStatus::ErrorInvalidImage);
        return AddReferenceImageJobState(job);
    }
    // The entry holds no pixels: the texture is read during this call only, and the callback needs
    // just the name, GUID and size.
    XRReferenceImage image;
    image.name = std::move(name);
    image.guid = Runtime::Current().GetService<ARWorld>().NewGuid();
    if (widthInMeters) {
        image.specifySize = true;
        // The height follows the pixel aspect: a 400 x 300 picture 0.2 m wide becomes 0.2 * 300 /
        // 400 = 0.15 m high.
        image.size = Vector2{*widthInMeters, *widthInMeters * static_cast<float>(picture->Height()) /
                                                 static_cast<float>(picture->Width())};
    }
    // The image joins the library when the job completes, before anyone awaiting the job hears of it.
    job.OnCompleted([library = Ref<MutableRuntimeReferenceImageLibrary>(this),
                     image](const AsyncOperation<AddReferenceImageJobStatus>&) {
        // The library may be gone by the time the job completes; Get then gives null and nothing
        // is added.
        if (MutableRuntimeReferenceImageLibrary* target = library.Get()) {
            target->images.push_back(image);
        }
    });
    // The callback is registered before the caller receives the handle, so nobody can register on
    // this job ahead of it.
    job.Succeed(AddReferenceImageJobStatus::Success);
    return AddReferenceImageJobState(job);
}

int MutableRuntimeReferenceImageLibrary::SupportedTextureFormatCount() const {
    return static_cast<int>(supportedFormats.size());
}

} // namespace Engine
