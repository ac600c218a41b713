#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// Shared between an engine object and every Ref to it, so that a Ref can tell that its target is gone
// without owning it.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point to: scene objects, components and assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Life() const { return life; }
    bool IsAlive() const { return life->alive; }
    std::uint64_t InstanceId() const { return instanceId; }

protected:
    void MarkDestroyed() { life->alive = false; }

private:
    std::shared_ptr<LifeToken> life;
    std::uint64_t instanceId;
};

} // namespace Engine
