/*
 * Turns C++ members into entries that can be looked up by name: the builders wrap member pointers
 * in type-erased functions and store them in a TypeInfo or RecordInfo owned by the registry.
 * TypeRegistry::Register creates or resets the entry first, then hands out a builder whose methods
 * return itself for chaining. When run, the stored functions restore the concrete type and reach
 * the member through it.
 */
#pragma once

#include "Engine/Core/FieldCodec.h"
#include "Engine/Core/TypeRegistry.h"

#include <type_traits>

namespace Engine {

// Describes a registered type: `Register<T>("Name").Base<B>().Field("speed", &T::speed).Op("Show",
// &T::Show)`.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <class B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // The lookup happens now, so B must be registered before T; otherwise base is null and
        // lookups on T never reach B's fields and operations.
        info.base = TypeRegistry::Instance().Find(typeid(B));
        return *this;
    }

    // U is deduced apart from T because a pointer to an inherited member has the type of the class
    // that declares it.
    template <class M, class U> TypeBuilder& Field(const std::string& name, M U::*member) {
        static_assert(std::is_base_of_v<U, T>);
        info.fields[name] =
            TypeInfo::Field{[member](void* instance, const nlohmann::json& json, LoadContext& ctx) {
                // The untyped pointer must have been made from an Object*: casting back through
                // Object lets the compiler adjust the address when Object is not at the start of
                // T.
                ReadField(json, static_cast<T*>(static_cast<Object*>(instance))->*member, ctx);
            }};
        return *this;
    }

    template <class U> TypeBuilder& Op(const std::string& name, void (U::*method)()) {
        info.operations[name].call = [method](Object& target, const Arg&) { (Cast(target).*method)(); };
        return *this;
    }
    template <class U, class A> TypeBuilder& Op(const std::string& name, void (U::*method)(A)) {
        info.operations[name].call = [method](Object& target, const Arg& arg) {
            (Cast(target).*method)(ArgCast<A>(arg));
        };
        return *this;
    }
    template <class U> TypeBuilder& Op(const std::string& name, Routine (U::*method)()) {
        info.operations[name].routine = [method](Object& target, const Arg&) {
            return (Cast(target).*method)();
        };
        return *this;
    }
    template <class U, class A> TypeBuilder& Op(const std::string& name, Routine (U::*method)(A)) {
        info.operations[name].routine = [method](Object& target, const Arg& arg) {
            return (Cast(target).*method)(ArgCast<A>(arg));
        };
        return *this;
    }
    TypeBuilder& Op(const std::string& name, std::function<void(T&, const Arg&)> call) {
        info.operations[name].call = [call](Object& target, const Arg& arg) { call(Cast(target), arg); };
        return *this;
    }

private:
    // A target that is not a T throws std::bad_cast, which TypeRegistry::Call logs and turns into
    // false.
    static T& Cast(Object& target) { return dynamic_cast<T&>(target); }
    TypeInfo& info;
};

template <class T> class RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : info(info) {}
    template <class M> RecordBuilder& Field(const std::string& name, M T::*member) {
        info.fields[name] =
            TypeInfo::Field{[member](void* instance, const nlohmann::json& json, LoadContext& ctx) {
                // Here instance must point at the T itself, unlike in TypeBuilder::Field, because
                // a record need not derive from Object.
                ReadField(json, static_cast<T*>(instance)->*member, ctx);
            }};
        return *this;
    }

private:
    RecordInfo& info;
};

template <class T> TypeBuilder<T> TypeRegistry::Register(const std::string& name) {
    TypeInfo& info = Slot(name, typeid(T));
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isComponent = true;
        // An abstract T, or one without a default constructor, gets no factory: CanCreate is then
        // false, yet isComponent still marks it as a component.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.factory = [] { return std::unique_ptr<Component>(new T()); };
        }
    }
    return TypeBuilder<T>(info);
}

template <class T> RecordBuilder<T> TypeRegistry::RegisterRecord(const std::string& name) {
    RecordInfo& info = records[typeid(T)];
    info.name = name;
    info.fields.clear();
    return RecordBuilder<T>(info);
}

} // namespace Engine
