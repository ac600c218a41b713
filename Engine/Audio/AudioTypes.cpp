/*
 * Reads an audio clip descriptor from JSON into an AudioClip and makes that reader the AssetStore
 * loader for the clip type. Each field is checked before it is used, so a bad file ends in a
 * std::runtime_error that names the file and the faulty part.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace Engine {

namespace {
std::unique_ptr<Asset> ReadClip(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    // With exceptions off, a syntax error gives a discarded value, which the next check reports
    // along with the path.
    nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        throw std::runtime_error(file.string() + ": not an audio clip descriptor (a JSON object)");
    }
    if (!data.contains("length") || !data["length"].is_number() || data["length"].get<double>() < 0) {
        throw std::runtime_error(file.string() + ": /length: expected a length in seconds, 0 or more");
    }
    if (data.contains("name") && !data["name"].is_string()) {
        throw std::runtime_error(file.string() + ": /name: expected a text");
    }
    auto clip = std::make_unique<AudioClip>(data["length"].get<float>());
    // "Welcome-en.clip.json" is the clip "Welcome-en" unless the descriptor names it.
    std::string fallbackName = file.filename().string();
    // Without a dot in the file name, find returns npos and substr keeps the whole name.
    clip->SetName(data.value("name", fallbackName.substr(0, fallbackName.find('.'))));
    return clip;
}
} // namespace

void RegisterAudioTypes() {
    AudioSource::RegisterType();
    AssetStore::SetLoader(typeid(AudioClip),
                          [](const std::filesystem::path& file, AssetStore&) { return ReadClip(file); });
}

} // namespace Engine
