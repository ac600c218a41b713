/*
 * Turns catalog text into a list of ResourceLocation values, stopping at the first error.
 * ParseCatalog checks the root, works out the base address and has Reader check each entry in
 * turn. The where string passed along grows with each level, for example to "/entries/2/size", so
 * that a failure names its place. The list is returned only after the last entry passes.
 */
#include "Engine/Content/ParseCatalog.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentLimits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>

namespace Engine {

namespace {

using Json = nlohmann::json;

class Reader {
public:
    // Keeps a reference, so the address must outlive the Reader.
    explicit Reader(const ContentUrl& catalogUrl) : catalogUrl(catalogUrl) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw ContentError("catalog " + catalogUrl.Text() + ": " + where + ": " + what);
    }

    // The returned reference points into the given object and is valid only as long as that object
    // lives.
    const Json& Member(const Json& object, const std::string& name, const std::string& where) const {
        const auto found = object.find(name);
        if (found == object.end()) {
            Fail(where, "\"" + name + "\" is missing");
        }
        return *found;
    }

    std::string Text(const Json& value, const std::string& where) const {
        // The type is tested first because get_ref throws the JSON library's own exception on a
        // value that is not a string.
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Fail(where, "expected a non-empty string");
        }
        return value.get<std::string>();
    }

    ResourceLocation Entry(const Json& json, const ContentUrl& base, const std::string& where) const {
        if (!json.is_object()) {
            Fail(where, "expected an object");
        }
        ResourceLocation entry;
        entry.key = Text(Member(json, "key", where), where + "/key");

        const std::string type = Text(Member(json, "type", where), where + "/type");
        if (type == "template") {
            entry.type = ContentType::Template;
        } else if (type == "texture") {
            entry.type = ContentType::Texture;
        } else {
            Fail(where + "/type", "\"" + type + "\" is not \"template\" or \"texture\"");
        }

        const std::string location = Text(Member(json, "location", where), where + "/location");
        try {
            // Resolve does not know the place in the catalog, so its error is caught and thrown
            // again with the JSON path.
            entry.url = base.Resolve(location).Text();
        } catch (const ContentError& e) {
            Fail(where + "/location", e.what());
        }

        const Json& size = Member(json, "size", where);
        // A value such as 12.0 is refused because it is not an integer in JSON terms. Unsigned
        // values from 2^63 turn negative when read as int64_t, so the test against 1 refuses them
        // too.
        if (!size.is_number_integer() || size.get<std::int64_t>() < 1 ||
            size.get<std::int64_t>() > static_cast<std::int64_t>(maxContentFileBytes)) {
            Fail(where + "/size",
                 "expected a whole number of bytes from 1 to " + std::to_string(maxContentFileBytes));
        }
        entry.size = size.get<std::int64_t>();

        std::string sha = Text(Member(json, "sha256", where), where + "/sha256");
        if (sha.size() != 64 ||
            !std::all_of(sha.begin(), sha.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
            Fail(where + "/sha256", "expected 64 hex digits");
        }
        // Sha256Hex writes lower-case digits and hashes are compared as strings, so an upper-case
        // hash left as it is would not match its file.
        std::transform(sha.begin(), sha.end(), sha.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        entry.sha256 = sha;

        if (const auto dependencies = json.find("dependencies"); dependencies != json.end()) {
            if (!dependencies->is_array()) {
                Fail(where + "/dependencies", "expected an array of keys");
            }
            for (std::size_t i = 0; i < dependencies->size(); ++i) {
                const std::string at = where + "/dependencies/" + std::to_string(i);
                std::string key = Text((*dependencies)[i], at);
                if (key == entry.key) {
                    Fail(at, "\"" + key + "\" depends on itself");
                }
                // Repeated keys are dropped and the first order kept: "a", "b", "a" gives "a",
                // "b". The linear search keeps that order, which a set sorted by key would lose.
                if (std::find(entry.dependencies.begin(), entry.dependencies.end(), key) ==
                    entry.dependencies.end()) {
                    entry.dependencies.push_back(std::move(key));
                }
            }
        }
        return entry;
    }

private:
    const ContentUrl& catalogUrl;
};

} // namespace

std::vector<ResourceLocation> ParseCatalog(const std::string& text, const ContentUrl& catalogUrl) {
    const Reader reader(catalogUrl);
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reader.Fail("/", "it is not JSON");
    }
    if (!root.is_object()) {
        reader.Fail("/", "expected an object");
    }
    const Json& format = reader.Member(root, "format", "/");
    // A JSON value is compared with a number here, so the string "1" is refused.
    if (format != 1) {
        reader.Fail("/format", "only format 1 is understood");
    }

    // Without a "base" member, locations resolve against the catalog itself, whose file name
    // Resolve drops.
    ContentUrl base = catalogUrl;
    if (const auto found = root.find("base"); found != root.end()) {
        const std::string relative = reader.Text(*found, "/base");
        try {
            base = catalogUrl.Resolve(relative).AsFolder();
        } catch (const ContentError& e) {
            reader.Fail("/base", e.what());
        }
    }

    const Json& entries = reader.Member(root, "entries", "/");
    if (!entries.is_array()) {
        reader.Fail("/entries", "expected an array");
    }
    std::vector<ResourceLocation> out;
    std::set<std::string> keys;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string where = "/entries/" + std::to_string(i);
        ResourceLocation entry = reader.Entry(entries[i], base, where);
        // The set copies the key, so entry is still whole for the message and for the move below.
        if (!keys.insert(entry.key).second) {
            reader.Fail(where + "/key", "\"" + entry.key + "\" appears twice");
        }
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace Engine
