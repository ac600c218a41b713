/*
 * Turns scene JSON into field values: numbers, colours, enums, records, assets and object
 * references. Each reader checks the shape first and reports a mismatch through the load context,
 * whose nested scopes follow the position in the data. Records recurse through the readers
 * registered for their fields. References take two steps: the id is read first, and the object
 * found for it is matched to the wanted type separately.
 */
#include "Engine/Core/FieldCodec.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

namespace Engine::detail {

float ReadNumber(const nlohmann::json& json, LoadContext& context) {
    if (!json.is_number()) {
        context.Fail("expected a number");
    }
    return json.get<float>();
}

std::vector<float> ReadNumbers(const nlohmann::json& json, LoadContext& context, std::size_t min,
                               std::size_t max) {
    // Both limits are inclusive: with 3 and 4, lists of two or five numbers fail.
    if (!json.is_array() || json.size() < min || json.size() > max) {
        context.Fail(min == max ? "expected a list of " + std::to_string(min) + " numbers"
                                : "expected a list of " + std::to_string(min) + " to " + std::to_string(max) +
                                      " numbers");
    }
    std::vector<float> out;
    for (std::size_t i = 0; i < json.size(); ++i) {
        LoadContext::Scope scope(context, std::to_string(i));
        out.push_back(ReadNumber(json[i], context));
    }
    return out;
}

Color ReadColor(const nlohmann::json& json, LoadContext& context) {
    if (json.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string text = json.get<std::string>();
        // With length and digits checked here, the hex conversion below cannot fail.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            context.Fail("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        // Reads two digits and scales them to 0 to 1: "#FF8000" gives 1, 128/255 or about 0.502,
        // and 0, with alpha 1 because no fourth pair is there.
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    }
    // List values are taken as they stand, neither divided by 255 nor limited to a range.
    auto v = ReadNumbers(json, context, 3, 4);
    return Color{v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

int ReadEnum(const nlohmann::json& json, LoadContext& context, std::type_index type) {
    const EnumInfo* info = TypeRegistry::Instance().FindEnum(type);
    // A whole number is accepted without comparing it to the registered values, even for an enum
    // that is not registered.
    if (json.is_number_integer()) {
        return json.get<int>();
    }
    if (!json.is_string()) {
        context.Fail("expected a name or a whole number");
    }
    std::string name = json.get<std::string>();
    if (info) {
        for (const auto& [valueName, value] : info->values) {
            if (valueName == name) {
                return value;
            }
        }
    }
    context.Fail("unknown value \"" + name + "\"" + (info ? " for " + info->name : std::string()));
}

// The instance must really be of the given type, as the untyped pointer cannot be checked. Fields
// that the JSON leaves out keep their present values, and those read before a failure stay
// written.
void ReadRecord(void* instance, const nlohmann::json& json, LoadContext& context, std::type_index type) {
    const RecordInfo* info = TypeRegistry::Instance().FindRecord(type);
    if (!info) {
        context.Fail(std::string("no scene data reader for type ") + type.name());
    }
    if (!json.is_object()) {
        context.Fail("expected an object for " + info->name);
    }
    for (const auto& [key, value] : json.items()) {
        LoadContext::Scope scope(context, key);
        auto field = info->fields.find(key);
        if (field == info->fields.end()) {
            context.Fail("unknown field \"" + key + "\" of " + info->name);
        }
        field->second.read(instance, value, context);
    }
}

std::string ReadRefId(const nlohmann::json& json, LoadContext& context) {
    if (json.is_null()) {
        // An empty id stands for no reference.
        return {};
    }
    // The size check refuses extra keys beside "ref".
    if (!json.is_object() || !json.contains("ref") || !json["ref"].is_string() || json.size() != 1) {
        context.Fail("expected {\"ref\": \"<id>\"} or null");
    }
    return json["ref"].get<std::string>();
}

// The single key decides the lookup: "asset" goes by path and "content" by key, both with the
// wanted type. Null is a valid way to name no asset.
Asset* ReadAsset(const nlohmann::json& json, LoadContext& context, std::type_index type) {
    if (json.is_null()) {
        return nullptr;
    }
    if (json.is_object() && json.size() == 1 && json.contains("asset") && json["asset"].is_string()) {
        return context.LoadAsset(type, json["asset"].get<std::string>());
    }
    if (json.is_object() && json.size() == 1 && json.contains("content") && json["content"].is_string()) {
        return context.LoadContent(type, json["content"].get<std::string>());
    }
    context.Fail("expected {\"asset\": \"<path>\"}, {\"content\": \"<key>\"} or null");
}

// Tries the found object itself, then its components, then the owner if it is a component. The
// result is never null, because a mismatch throws. The type info serves only the error text; the
// matching is left to the callback.
Object* ObjectOrComponent(Object& found, const std::type_info& wanted, bool (*matches)(Object*)) {
    if (matches(&found)) {
        return &found;
    }
    // An object id stands for the first component of the wanted type on that object.
    if (auto* object = dynamic_cast<SceneObject*>(&found)) {
        for (const auto& component : object->Components()) {
            if (matches(component.get())) {
                return component.get();
            }
        }
    }
    // The other way round, a component's id can stand for its owner, but the owner's other
    // components are not searched.
    if (auto* component = dynamic_cast<Component*>(&found);
        component && matches(&component->GetSceneObject())) {
        return &component->GetSceneObject();
    }
    throw std::runtime_error(std::string("the referenced object is not a ") + wanted.name());
}

} // namespace Engine::detail
