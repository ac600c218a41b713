/*
 * Reads a list of bound calls from scene JSON and later runs them in order. Reading fills in
 * operation names and plain arguments at once, but object references are left to callbacks that
 * the load context runs when it has the object. Invoking works on a copy of the finished bindings
 * and dispatches each by name through the type registry.
 */
#include "Engine/Core/EventList.h"

#include "Engine/Core/LoadContext.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {
Arg ReadArgument(const nlohmann::json& json, LoadContext& context, std::size_t index,
                 std::vector<EventBinding>& bindings) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    // Whole numbers are tested first because is_number accepts them too: 3 is stored as an int,
    // 3.0 as a float.
    if (json.is_number_integer()) {
        return json.get<int>();
    }
    if (json.is_number()) {
        return json.get<float>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_object() && json.contains("ref") && json["ref"].is_string()) {
        // The callback keeps the list's address and an index, so the list must neither move nor
        // shrink before it runs. The empty Ref returned below is a placeholder, which the callback
        // must overwrite after it has been stored.
        std::vector<EventBinding>* list = &bindings;
        context.ResolveLater(json["ref"].get<std::string>(),
                             [list, index](Object& found) { (*list)[index].argument = Ref<Object>(&found); });
        return Ref<Object>();
    }
    context.Fail("expected a boolean, number, text or {\"ref\": \"<id>\"} argument");
}
} // namespace

void EventListBase::ReadSceneData(const nlohmann::json& json, LoadContext& context) {
    if (!json.is_array()) {
        context.Fail("expected a list of calls");
    }
    bindings.clear();
    // Sized once up front, so that the indexes held by the callbacks stay valid while the rest is
    // read.
    bindings.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        LoadContext::Scope scope(context, std::to_string(i));
        const auto& call = json[i];
        if (!call.is_object()) {
            context.Fail("expected {\"target\": {\"ref\": \"<id>\"}, \"op\": \"<operation>\"}");
        }
        // Unknown keys are refused, so a misspelled "arg" is reported instead of ignored.
        for (const auto& [key, value] : call.items()) {
            if (key != "target" && key != "op" && key != "arg") {
                LoadContext::Scope field(context, key);
                context.Fail("unknown field \"" + key + "\" of a call");
            }
        }
        if (!call.contains("op") || !call["op"].is_string()) {
            context.Fail("a call needs \"op\", the operation's name");
        }
        bindings[i].operation = call["op"].get<std::string>();
        if (!call.contains("target") || !call["target"].is_object() || !call["target"].contains("ref") ||
            !call["target"]["ref"].is_string()) {
            LoadContext::Scope field(context, "target");
            context.Fail("a call needs \"target\": {\"ref\": \"<id>\"}");
        }
        std::vector<EventBinding>* list = &bindings;
        {
            LoadContext::Scope field(context, "target");
            context.ResolveLater(call["target"]["ref"].get<std::string>(), [list, i](Object& found) {
                // The operation can be checked only here, since the target's type is unknown until
                // the object is found.
                const TypeInfo* type = TypeRegistry::Instance().TypeOf(found);
                const std::string& op = (*list)[i].operation;
                if (!type || !type->FindOperation(op)) {
                    throw std::runtime_error("the target has no operation \"" + op + "\"");
                }
                (*list)[i].target = Ref<Object>(&found);
            });
        }
        if (call.contains("arg")) {
            LoadContext::Scope field(context, "arg");
            bindings[i].argument = ReadArgument(call["arg"], context, i, bindings);
            bindings[i].hasArgument = true;
        }
    }
}

void EventListBase::InvokeBindings(const Arg& raised) {
    // A called operation may change the bindings, which would otherwise upset the loop.
    auto snapshot = bindings;
    for (const auto& binding : snapshot) {
        Object* target = binding.target.Get();
        if (!target) {
            continue;
        }
        // A fixed argument wins over the raised one. An exception that leaves this call ends the
        // loop, so later bindings and the run-time listeners do not run.
        TypeRegistry::Call(*target, binding.operation, binding.hasArgument ? binding.argument : raised);
    }
}

} // namespace Engine
