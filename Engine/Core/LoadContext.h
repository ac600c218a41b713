#pragma once

#include "Engine/Core/Object.h"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class AssetStore;
class Asset;

// Bad scene data: the message names the file and the JSON path of the offending value.
class SceneDataError : public std::runtime_error {
public:
    explicit SceneDataError(const std::string& what) : std::runtime_error(what) {}
};

// State of one load: where in the file the reader is, the ids seen so far, and the references that can
// only be resolved once every object of the file exists.
class LoadContext {
public:
    using ContentResolver = std::function<Asset*(std::type_index type, const std::string& key)>;

    LoadContext(std::string file, AssetStore* assets) : file(std::move(file)), assets(assets) {}

    const std::string& File() const { return file; }
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& message) const;

    // Keeps the JSON path while reading a nested value.
    class Scope {
    public:
        Scope(LoadContext& context, std::string segment) : context(context) {
            context.path.push_back(std::move(segment));
        }
        ~Scope() { context.path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& context;
    };

    void DeclareId(const std::string& id, Object& object);
    // Queues `resolve(target)` for after the build; a dangling id fails the load at that point.
    void ResolveLater(const std::string& id, std::function<void(Object&)> resolve);
    void ResolveAll();

    AssetStore* Assets() const { return assets; }
    Asset* LoadAsset(std::type_index type, const std::string& relativePath);
    Asset* LoadContent(std::type_index type, const std::string& key);
    static void SetContentResolver(ContentResolver resolver);

private:
    struct Pending {
        std::string id;
        std::string where;
        std::function<void(Object&)> resolve;
    };

    std::string file;
    AssetStore* assets;
    std::vector<std::string> path;
    std::map<std::string, Object*> ids;
    std::vector<Pending> pending;
};

} // namespace Engine
