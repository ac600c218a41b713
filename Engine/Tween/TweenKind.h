#pragma once

namespace Engine {

enum class TweenKind { Move, Scale, Value };

} // namespace Engine
