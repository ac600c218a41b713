/*
 * Turns the command line into PlayerOptions and returns the player's result as the exit code.
 * Paths that may be absent are parsed into plain strings and copied into the optional fields only
 * when filled, so the player can tell "not given" from a value. Frames per second has no option
 * here and keeps its default.
 */
#include "App/Player.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    Morvane::App::PlayerOptions options;
    CLI::App app{"morvane: runs the app headless on the simulated device and prints its log"};
    std::string scene;
    app.add_option("--data", options.dataRoot, "the app's data folder")->check(CLI::ExistingDirectory);
    app.add_option("--persistent", options.persistentDataPath, "where the app may write (settings, cache)");
    app.add_option("--scene", scene, "a scene file to start with instead of Data/Scenes/Bootstrap.scene.json")
        ->check(CLI::ExistingFile);
    std::string serverConfig;
    app.add_option("--server-config", serverConfig,
                   "campaign server configuration (default: Data/Config/server.json)")
        ->check(CLI::ExistingFile);
    std::string scenario;
    app.add_option("--scenario", scenario, "a JSON list of timed device actions (see the README)")
        ->check(CLI::ExistingFile);
    app.add_option("--seconds", options.seconds, "simulated seconds to run")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "seed of the random generator");
    // The macro returns from main itself on a parse error or a help request, so the lines below
    // see only arguments that passed their checks.
    CLI11_PARSE(app, argc, argv);
    if (!serverConfig.empty()) {
        options.serverConfig = serverConfig;
    }
    if (!scenario.empty()) {
        options.scenarioFile = scenario;
    }
    if (!scene.empty()) {
        options.sceneFile = scene;
    }
    return Morvane::App::Player(options, std::cout).Run();
}
