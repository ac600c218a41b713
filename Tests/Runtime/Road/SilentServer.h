#pragma once

#include <string>
#include <vector>

namespace Morvane::Testing {

// A TCP listener on 127.0.0.1 that takes connections and never says a word: requests sent to it
// wait until the client gives up. No thread: connections are taken when the test asks.
class SilentServer {
public:
    // Throws std::runtime_error when no loopback port can be had.
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Takes every connection waiting to be taken and holds it open; returns how many it holds.
    int TakeConnections();

private:
    int listener = -1;
    int port = 0;
    std::vector<int> held;
};

} // namespace Morvane::Testing
