#pragma once

#include <cstdint>

// The activity a campaign runs. Campaign content may hold any 32-bit value; one outside this list
// runs no activity.
enum class GameType : std::int32_t {
    arColouring = 0,
    endlessRunner = 1,
    faceTracking = 2,
    factGather = 3,
    basicCollection = 4,
};
