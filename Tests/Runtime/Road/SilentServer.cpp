/*
 * Plays a server that accepts and then stays silent, for testing timeouts. The constructor opens a
 * listener on a free loopback port, TakeConnections() collects clients, and the destructor closes
 * them all.
 */
#include "Tests/Runtime/Road/SilentServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Morvane::Testing {

SilentServer::SilentServer() {
    // Non-blocking, so that accepting returns at once when no client is waiting.
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        throw std::runtime_error(std::string("silent server: socket: ") + std::strerror(errno));
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Saved before close, which may overwrite errno. The socket is closed by hand because a
        // throwing constructor gets no destructor call.
        const std::string reason = std::strerror(errno);
        ::close(listener);
        throw std::runtime_error("silent server: " + reason);
    }
    port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    for (int connection : held) {
        ::close(connection);
    }
    ::close(listener);
}

int SilentServer::TakeConnections() {
    // Ends at the first failed accept, normally because the queue is empty.
    for (int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0;
         connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) {
        held.push_back(connection);
    }
    return static_cast<int>(held.size());
}

} // namespace Morvane::Testing
