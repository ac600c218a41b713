/*
 * Serves a single plain HTTP exchange over POSIX sockets on a background thread. The constructor
 * listens and starts the thread, Serve() gathers the request into a string, and Captured() joins
 * the thread before handing that string out. The join is what makes the unlocked string safe to
 * read, so a test sends its request first and calls Captured() afterwards.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

// Takes one request on 127.0.0.1 and keeps its bytes exactly as they arrived, then answers 200 "ok".
// For checks of order on the wire, which a parsing server does not keep.
class RawCaptureServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname() reads it back.
    // The thread starts last because Serve() uses the listener.
    RawCaptureServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("raw capture server could not listen");
        }
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    // Joins before closing, as the thread may still be waiting on the listener.
    ~RawCaptureServer() {
        if (thread.joinable()) {
            thread.join();
        }
        close(listener);
    }

    RawCaptureServer(const RawCaptureServer&) = delete;
    RawCaptureServer& operator=(const RawCaptureServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Waits for the exchange to end (a few seconds at most) and gives the request's bytes.
    const std::string& Captured() {
        if (thread.joinable()) {
            thread.join();
        }
        return captured;
    }

private:
    // Waits up to five seconds for data or a connection; a timeout or an error gives false.
    static bool Readable(int fd) {
        pollfd entry{fd, POLLIN, 0};
        return poll(&entry, 1, 5000) == 1;
    }

    // The announced body length; the headers are searched without regard to letter case.
    static std::size_t ContentLength(std::string_view head) {
        std::string lower(head);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto at = lower.find("\r\ncontent-length:");
        // 17 is the length of the searched text, line break included. strtoul skips the space
        // after the colon, so "Content-Length: 5" gives 5, and a head without the header counts as
        // no body.
        return at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + 17, nullptr, 10);
    }

    void Serve() {
        if (!Readable(listener)) {
            return;
        }
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        char buffer[4096];
        while (true) {
            const auto headEnd = captured.find("\r\n\r\n");
            // With the blank line found at 40 and a length of 5, reading stops once 40 + 4 + 5 =
            // 49 bytes are in.
            if (headEnd != std::string::npos &&
                captured.size() >=
                    headEnd + 4 + ContentLength(std::string_view(captured).substr(0, headEnd))) {
                break;
            }
            if (!Readable(connection)) {
                break;
            }
            const ssize_t got = recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                break;
            }
            captured.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the test process. The marker then shows up in the captured text.
        if (send(connection, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) {
            captured += "<answer not sent>";
        }
        close(connection);
    }

    int listener = -1;
    int port = 0;
    std::string captured;
    std::thread thread;
};
