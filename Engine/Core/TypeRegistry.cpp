/*
 * Keeps one TypeInfo for each registered C++ type and finds it by type or by name. Slot creates or
 * resets an entry for the builder to fill, and FindField and FindOperation search an entry and
 * then its bases. Call ties these together: it takes the target's dynamic type, finds the
 * operation by name and runs it or starts it as a routine. byType owns the entries while byName
 * only points at them, so both maps must change together.
 */
#include "Engine/Core/TypeRegistry.h"

#include "Engine/Core/Log.h"

namespace Engine {

const TypeInfo::Field* TypeInfo::FindField(const std::string& fieldName) const {
    // The nearest type is searched first, so a field registered on a subclass hides one of the
    // same name on its base.
    for (const TypeInfo* t = this; t; t = t->base) {
        if (auto it = t->fields.find(fieldName); it != t->fields.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

const TypeInfo::Operation* TypeInfo::FindOperation(const std::string& operationName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (auto it = t->operations.find(operationName); it != t->operations.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on the first call, so registration code that runs during static initialization finds
    // it ready.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Slot(const std::string& name, std::type_index type) {
    auto& slot = byType[type];
    if (slot) {
        // Registering again refreshes the record in place: subclasses keep pointing at it as their base.
        byName.erase(slot->name);
        slot->name = name;
        slot->base = nullptr;
        slot->isComponent = false;
        slot->factory = nullptr;
        slot->fields.clear();
        slot->operations.clear();
    } else {
        slot = std::make_unique<TypeInfo>(name, type);
    }
    byName[name] = slot.get();
    return *slot;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// Matches the exact type: an unregistered subclass of a registered type gives null.
const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second.get();
}

const RecordInfo* TypeRegistry::FindRecord(std::type_index type) const {
    auto it = records.find(type);
    return it == records.end() ? nullptr : &it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : &it->second;
}

bool TypeRegistry::Call(Object& target, const std::string& operation, const Arg& arg) {
    const TypeInfo* type = Instance().TypeOf(target);
    const TypeInfo::Operation* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Error("No operation \"{}\" on {}", operation,
                   type ? type->Name() : std::string("an unregistered type"));
        return false;
    }
    try {
        // The routine wins when an entry has both functions, which happens if Op is used twice for
        // one name with different kinds of method.
        if (op->routine) {
            auto* component = dynamic_cast<Component*>(&target);
            if (!component) {
                Log::Error("Routine \"{}\" needs a component to run on", operation);
                return false;
            }
            component->StartRoutine(op->routine(target, arg));
        } else {
            op->call(target, arg);
        }
    } catch (const std::exception& e) {
        Log::Error("Exception in operation \"{}\": {}", operation, e.what());
        return false;
    }
    return true;
}

} // namespace Engine
