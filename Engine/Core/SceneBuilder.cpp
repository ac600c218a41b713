/*
 * Turns JSON documents into trees of scene objects. BuildScene and BuildTemplate each open a
 * LoadContext and check the outer shape, then descend through BuildObject, which calls itself for
 * children and hands the rest to ReadTransform and BuildComponent. Objects are dormant from the
 * moment they are made, so adding components runs no hooks. Ids are declared during the descent
 * and ResolveAll runs once the whole tree stands. Waking is a separate step for whoever places the
 * tree. The code relies on Fail not returning: the lines after it use what was just checked.
 */
#include "Engine/Core/SceneBuilder.h"

#include "Engine/Core/FieldCodec.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"

#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// Rejects keys outside the allowed list, so a misspelt optional key such as "nme" stops the load
// instead of silently leaving a default. The callers have already checked that the value is an
// object.
void CheckKeys(const nlohmann::json& json, std::initializer_list<const char*> allowed, const char* what,
               LoadContext& context) {
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const char* a : allowed) {
            known = known || key == a;
        }
        if (!known) {
            // The scope is opened before failing so that the context has the offending key as its
            // innermost place.
            LoadContext::Scope scope(context, key);
            context.Fail(std::string("unknown field \"") + key + "\" of " + what);
        }
    }
}

// The pointer leads into the document itself, so it lasts only as long as the document does. Null
// means that the key is absent; a key written with a JSON null still yields a pointer and goes on
// to the reader.
const nlohmann::json* Member(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}
} // namespace

// Reads the whole file before parsing. An empty file opens normally and then fails in ParseJson,
// because empty text is not valid JSON.
nlohmann::json SceneBuilder::ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SceneDataError(file.string() + ": cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), file.string());
}

nlohmann::json SceneBuilder::ParseJson(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Parser errors leave as SceneDataError, the type a file that cannot be opened also gives,
        // so callers have one kind to handle for both.
        throw SceneDataError(file + ": /: broken JSON: " + e.what());
    }
}

std::vector<std::unique_ptr<SceneObject>>
SceneBuilder::BuildScene(const nlohmann::json& document, const std::string& file, AssetStore* assets) {
    LoadContext context(file, assets);
    if (!document.is_object()) {
        context.Fail("expected {\"objects\": [...]}");
    }
    CheckKeys(document, {"objects"}, "a scene", context);
    const nlohmann::json* objects = Member(document, "objects");
    std::vector<std::unique_ptr<SceneObject>> roots;
    // A document without "objects" is a valid empty scene; nothing was declared, so there is
    // nothing to resolve.
    if (!objects) {
        return roots;
    }
    LoadContext::Scope scope(context, "objects");
    if (!objects->is_array()) {
        context.Fail("expected a list of objects");
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
        LoadContext::Scope item(context, std::to_string(i));
        // The roots belong to this local vector until the return, so an exception from a later
        // object frees those built before it.
        roots.push_back(BuildObject((*objects)[i], context));
    }
    // Resolving waits for the end of the loop because the ids of later objects are not declared
    // before then.
    context.ResolveAll();
    return roots;
}

std::unique_ptr<SceneObject> SceneBuilder::BuildTemplate(const nlohmann::json& document,
                                                         const std::string& file, AssetStore* assets) {
    LoadContext context(file, assets);
    // Unlike the list of a scene, "object" is required. The check also protects the lookup below,
    // since operator[] on a const document needs an existing key.
    if (!document.is_object() || !document.contains("object")) {
        context.Fail("expected {\"object\": {...}}");
    }
    CheckKeys(document, {"object"}, "a template", context);
    LoadContext::Scope scope(context, "object");
    auto root = BuildObject(document["object"], context);
    context.ResolveAll();
    return root;
}

// Builds one object and, by recursion, everything below it. Each key is optional and an absent one
// keeps the default of SceneObject, for example the tag "Untagged".
std::unique_ptr<SceneObject> SceneBuilder::BuildObject(const nlohmann::json& json, LoadContext& context) {
    if (!json.is_object()) {
        context.Fail("expected an object");
    }
    CheckKeys(json, {"id", "name", "tag", "active", "transform", "components", "children"}, "an object",
              context);
    auto object = std::make_unique<SceneObject>();
    // Must come before any component is added: AddComponent creates components at once on an
    // active object that is not dormant, and MarkHierarchy keeps a dormant one inactive.
    object->dormant = true;
    if (auto* name = Member(json, "name")) {
        LoadContext::Scope scope(context, "name");
        ReadField(*name, object->name, context);
    }
    if (auto* tag = Member(json, "tag")) {
        LoadContext::Scope scope(context, "tag");
        ReadField(*tag, object->tag, context);
    }
    if (auto* active = Member(json, "active")) {
        LoadContext::Scope scope(context, "active");
        ReadField(*active, object->activeSelf, context);
    }
    if (auto* id = Member(json, "id")) {
        LoadContext::Scope scope(context, "id");
        std::string value;
        ReadField(*id, value, context);
        // The address handed over stays valid when the finished object moves into a list, because
        // only the unique_ptr moves.
        context.DeclareId(value, *object);
    }
    if (auto* transform = Member(json, "transform")) {
        LoadContext::Scope scope(context, "transform");
        ReadTransform(*transform, *object, context);
    }
    if (auto* components = Member(json, "components")) {
        LoadContext::Scope scope(context, "components");
        if (!components->is_array()) {
            context.Fail("expected a list of components");
        }
        for (std::size_t i = 0; i < components->size(); ++i) {
            LoadContext::Scope item(context, std::to_string(i));
            BuildComponent((*components)[i], *object, context);
        }
    }
    if (auto* children = Member(json, "children")) {
        LoadContext::Scope scope(context, "children");
        if (!children->is_array()) {
            context.Fail("expected a list of objects");
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            LoadContext::Scope item(context, std::to_string(i));
            auto child = BuildObject((*children)[i], context);
            // The child is linked only after its own subtree is complete. Its scene pointer stays
            // null, since only roots carry one.
            child->parent = object.get();
            object->children.push_back(std::move(child));
        }
    }
    return object;
}

// Sets local values, so it works although the object has no parent yet at this point. Parts left
// out keep what the Transform started with.
void SceneBuilder::ReadTransform(const nlohmann::json& json, SceneObject& object, LoadContext& context) {
    if (!json.is_object()) {
        context.Fail("expected {\"position\", \"rotation\", \"scale\"}");
    }
    CheckKeys(json, {"position", "rotation", "scale"}, "a transform", context);
    Transform& t = object.GetTransform();
    if (auto* p = Member(json, "position")) {
        LoadContext::Scope scope(context, "position");
        Vector3 v;
        ReadField(*p, v, context);
        t.SetLocalPosition(v);
    }
    if (auto* r = Member(json, "rotation")) {
        LoadContext::Scope scope(context, "rotation");
        Quaternion q;
        ReadField(*r, q, context);
        t.SetLocalRotation(q);
    }
    if (auto* s = Member(json, "scale")) {
        LoadContext::Scope scope(context, "scale");
        Vector3 v;
        ReadField(*s, v, context);
        t.SetLocalScale(v);
    }
}

void SceneBuilder::BuildComponent(const nlohmann::json& json, SceneObject& object, LoadContext& context) {
    // The order of the tests matters: json["type"] may be read only once the value is known to be
    // an object that has the key.
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        context.Fail("expected {\"type\": \"<component type>\", ...}");
    }
    CheckKeys(json, {"type", "id", "enabled", "fields"}, "a component", context);
    std::string typeName = json["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    // An unknown name and a registered type that is not a component are reported alike, both
    // placed at "type".
    if (!type || !type->IsComponent()) {
        LoadContext::Scope scope(context, "type");
        context.Fail("unknown component type \"" + typeName + "\"");
    }
    if (!type->CanCreate()) {
        LoadContext::Scope scope(context, "type");
        context.Fail("component type \"" + typeName + "\" cannot be created from scene data");
    }
    // The object takes ownership here, while the reference stays usable for the steps below. As
    // the object is dormant, the enabled state and fields are filled in before OnCreate can run.
    Component& component = object.AddComponent(type->Create());
    if (auto* id = Member(json, "id")) {
        LoadContext::Scope scope(context, "id");
        std::string value;
        ReadField(*id, value, context);
        context.DeclareId(value, component);
    }
    if (auto* enabled = Member(json, "enabled")) {
        LoadContext::Scope scope(context, "enabled");
        bool value = true;
        ReadField(*enabled, value, context);
        component.SetEnabled(value);
    }
    if (auto* fields = Member(json, "fields")) {
        LoadContext::Scope scope(context, "fields");
        if (!fields->is_object()) {
            context.Fail("expected an object of field values");
        }
        for (const auto& [key, value] : fields->items()) {
            LoadContext::Scope field(context, key);
            const TypeInfo::Field* info = type->FindField(key);
            if (!info) {
                context.Fail("unknown field \"" + key + "\" of " + typeName);
            }
            // The reader receives an untyped pointer to the Object base, so it has to convert back
            // to Object* before going to the component's own type. Casting straight from
            // Component* could give another address.
            info->read(static_cast<void*>(static_cast<Object*>(&component)), value, context);
        }
    }
}

// Clears the flag on the whole tree and nothing more: activeInHierarchy stays false and no hook
// runs until RefreshHierarchy is called on the root. A node left dormant would keep its whole
// subtree inactive.
void SceneBuilder::Wake(SceneObject& root) {
    root.dormant = false;
    for (auto& child : root.children) {
        Wake(*child);
    }
}

} // namespace Engine
