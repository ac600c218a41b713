#pragma once

#include "Engine/Core/Runtime.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace Morvane::App {

struct PlayerOptions {
    std::filesystem::path dataRoot = "Data";
    std::filesystem::path persistentDataPath;
    // A scene file to start with; the bootstrap scene by default.
    std::optional<std::filesystem::path> sceneFile;
    // A scenario of timed device actions; it may set its own end.
    std::optional<std::filesystem::path> scenarioFile;
    // The campaign server configuration to use instead of the data folder's.
    std::optional<std::filesystem::path> serverConfig;
    double seconds = 10;
    int framesPerSecond = 60;
    std::uint32_t seed = 1;
};

// The `morvane` player: loads the first scene, runs the frame loop in simulated time and prints the log.
class Player {
public:
    Player(PlayerOptions options, std::ostream& out);
    // Returns the process exit code.
    int Run();

private:
    PlayerOptions options;
    std::ostream& out;
};

} // namespace Morvane::App
