/*
 * Builds fixed image libraries from JSON files and refuses malformed ones. The loader set by
 * RegisterType calls LoadFile, which parses the file and hands the document to Read. Read turns
 * each entry into an image with ReadImage, which checks keys and value kinds, and the constructor
 * then passes the whole list through Checked, which checks the values and compares GUIDs across
 * entries. Read rethrows faults from both stages as std::runtime_error with the source in front.
 */
#include "Engine/AR/XRReferenceImageLibrary.h"

#include "Engine/Core/AssetStore.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

namespace Engine {

namespace {

// Takes the list and gives it back so that it can run inside the constructor's base initialiser; a
// list that fails throws before the library exists.
std::vector<XRReferenceImage> Checked(std::vector<XRReferenceImage> images) {
    std::set<Guid> seen;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const XRReferenceImage& image = images[i];
        const std::string which = "image " + std::to_string(i);
        if (image.name.empty()) {
            throw std::invalid_argument(which + " has no name");
        }
        if (image.guid.IsEmpty()) {
            throw std::invalid_argument(which + " (\"" + image.name + "\") has an empty GUID");
        }
        // insert reports false when the GUID is already in the set. Repeated names are let
        // through, and FindByName then gives the first.
        if (!seen.insert(image.guid).second) {
            throw std::invalid_argument(which + " (\"" + image.name + "\") repeats GUID " +
                                        image.guid.ToString());
        }
        // Written so that NaN fails as well.
        if (image.specifySize && !(image.size.x > 0 && image.size.y > 0 && std::isfinite(image.size.x) &&
                                   std::isfinite(image.size.y))) {
            throw std::invalid_argument(which + " (\"" + image.name + "\") has a size that is not positive");
        }
    }
    return images;
}

XRReferenceImage ReadImage(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        throw std::invalid_argument("expected an object with \"name\", \"guid\" and optionally \"size\"");
    }
    XRReferenceImage image;
    // Going through the keys that are present, rather than asking for the known ones, is what lets
    // a misspelt key be reported instead of ignored.
    for (const auto& [key, value] : entry.items()) {
        if (key == "name") {
            if (!value.is_string()) {
                throw std::invalid_argument("\"name\" must be a text");
            }
            image.name = value.get<std::string>();
        } else if (key == "guid") {
            // A value that is not a string and a string that does not parse both end as nullopt
            // and share one message.
            std::optional<Guid> guid =
                value.is_string() ? Guid::Parse(value.get<std::string>()) : std::nullopt;
            if (!guid) {
                throw std::invalid_argument("\"guid\" must be a GUID text such as "
                                            "\"0f8fad5b-d9cb-469f-a165-70867728950e\"");
            }
            image.guid = *guid;
        } else if (key == "size") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
                throw std::invalid_argument("\"size\" must be [width, height] in metres");
            }
            // Only the shape was checked above; Checked refuses sizes that are zero, negative or
            // not finite.
            image.size = Vector2{value[0].get<float>(), value[1].get<float>()};
            image.specifySize = true;
        } else {
            throw std::invalid_argument("unknown key \"" + key + "\"");
        }
    }
    // Asks the entry and not the image, so a missing name is told apart from an empty one. An
    // entry with "name": "" passes here and is refused later by Checked.
    if (!entry.contains("name") || !entry.contains("guid")) {
        throw std::invalid_argument("\"name\" and \"guid\" are required");
    }
    return image;
}

std::unique_ptr<Asset> LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    // The last argument turns parse exceptions off, so bad JSON comes back as a discarded value
    // and the error below can name the file.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        throw std::runtime_error(file.string() + ": not valid JSON");
    }
    return XRReferenceImageLibrary::Read(document, file.string());
}

} // namespace

XRReferenceImageLibrary::XRReferenceImageLibrary(std::vector<XRReferenceImage> images)
    : ReferenceImageLibrary(Checked(std::move(images))) {}

std::unique_ptr<XRReferenceImageLibrary> XRReferenceImageLibrary::Read(const nlohmann::json& document,
                                                                       const std::string& source) {
    // The order matters: the const operator[] may not be asked for a missing key, so contains has
    // to come first. The size test refuses any other key beside "images".
    if (!document.is_object() || !document.contains("images") || !document["images"].is_array() ||
        document.size() != 1) {
        throw std::runtime_error(source + ": expected {\"images\": [...]}");
    }
    const nlohmann::json& entries = document["images"];
    std::vector<XRReferenceImage> images;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        try {
            images.push_back(ReadImage(entries[i]));
        } catch (const std::exception& e) {
            // Adds the position, counted from 0, because ReadImage does not know which entry it
            // was given.
            throw std::runtime_error(source + ": images/" + std::to_string(i) + ": " + e.what());
        }
    }
    try {
        return std::make_unique<XRReferenceImageLibrary>(std::move(images));
    } catch (const std::invalid_argument& e) {
        // The message from Checked already names the image, so only the source is put in front.
        throw std::runtime_error(source + ": " + e.what());
    }
}

void XRReferenceImageLibrary::RegisterType() {
    // The store parameter is unused, since a library file refers to no other assets.
    const AssetStore::Loader loader = [](const std::filesystem::path& file, AssetStore&) {
        return LoadFile(file);
    };
    AssetStore::SetLoader(typeid(XRReferenceImageLibrary), loader);
    // A tracker's library field takes any library kind, but only fixed ones live in data.
    AssetStore::SetLoader(typeid(ReferenceImageLibrary), loader);
}

} // namespace Engine
