#pragma once

#include "Engine/Core/Arg.h"
#include "Engine/Core/Component.h"
#include "Engine/Routines/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class LoadContext;

// What scene data and names can reach of a type: its fields under their data names, and its named
// operations (delayed calls, tween callbacks, routines started by name, event bindings).
class TypeInfo {
public:
    struct Field {
        std::function<void(void* instance, const nlohmann::json& value, LoadContext& context)> read;
    };
    struct Operation {
        std::function<void(Object& target, const Arg& arg)> call;
        // Set for operations that are routines: the caller decides where the routine runs.
        std::function<Routine(Object& target, const Arg& arg)> routine;
    };

    TypeInfo(std::string name, std::type_index type) : name(std::move(name)), type(type) {}

    const std::string& Name() const { return name; }
    std::type_index CppType() const { return type; }
    const TypeInfo* Base() const { return base; }
    bool IsComponent() const { return static_cast<bool>(factory) || isComponent; }
    bool CanCreate() const { return static_cast<bool>(factory); }
    std::unique_ptr<Component> Create() const { return factory(); }

    const Field* FindField(const std::string& fieldName) const;
    const Operation* FindOperation(const std::string& operationName) const;

private:
    template <class T> friend class TypeBuilder;
    friend class TypeRegistry;

    std::string name;
    std::type_index type;
    const TypeInfo* base = nullptr;
    bool isComponent = false;
    std::function<std::unique_ptr<Component>()> factory;
    std::map<std::string, Field> fields;
    std::map<std::string, Operation> operations;
};

template <class E> struct EnumValues { std::vector<std::pair<std::string, int>> values; };

// Enum names for scene data: a field of an enum type takes its name or its number.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

// Plain records nested in component fields.
struct RecordInfo {
    std::string name;
    std::map<std::string, TypeInfo::Field> fields;
};

template <class T> class TypeBuilder;
template <class T> class RecordBuilder;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T> TypeBuilder<T> Register(const std::string& name);
    template <class T> RecordBuilder<T> RegisterRecord(const std::string& name);
    template <class E>
    void RegisterEnum(const std::string& name, std::vector<std::pair<std::string, int>> values) {
        enums[typeid(E)] = EnumInfo{name, std::move(values)};
    }

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    const RecordInfo* FindRecord(std::type_index type) const;
    const EnumInfo* FindEnum(std::type_index type) const;

    // The registered type of an object's dynamic type.
    const TypeInfo* TypeOf(const Object& object) const { return Find(typeid(object)); }

    // Runs a named operation on `target`; routines start on the target component. Returns false
    // (after logging) when the operation does not exist or fails.
    static bool Call(Object& target, const std::string& operation, const Arg& arg = {});

private:
    TypeInfo& Slot(const std::string& name, std::type_index type);

    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*> byName;
    std::map<std::type_index, RecordInfo> records;
    std::map<std::type_index, EnumInfo> enums;
};

} // namespace Engine

#include "Engine/Core/TypeBuilder.h"
