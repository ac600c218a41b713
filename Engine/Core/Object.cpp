/*
 * Numbers objects upwards from 1 and marks their shared life token dead on destruction.
 */
#include "Engine/Core/Object.h"

namespace Engine {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<LifeToken>()), instanceId(nextInstanceId++) {}

Object::~Object() {
    life->alive = false;
}

} // namespace Engine
