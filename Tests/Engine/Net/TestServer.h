/*
 * Wraps an httplib server for tests: Start() binds, runs the listening loop on a thread and waits
 * until it is up, after which Url() gives addresses with the real port. The destructor stops the
 * loop and joins.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

// A cpp-httplib server on 127.0.0.1 with a port the system picks, served by its own thread. Routes
// are added to `http` before Start().
class TestServer {
public:
    // Takes ownership of the given server, so a derived one can be passed in. The reference is
    // bound before the pointer is moved, and stays valid because the move leaves the object in
    // place.
    explicit TestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : http(*server), owned(std::move(server)) {}

    ~TestServer() {
        http.stop();
        if (thread.joinable()) {
            thread.join();
        }
    }

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    void Start() {
        // Binding happens on the calling thread, so the port is known before the loop starts.
        port = http.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            throw std::runtime_error("test server could not bind");
        }
        thread = std::thread([this] { http.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!http.is_running()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("test server did not start");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server& http;

private:
    std::unique_ptr<httplib::Server> owned;
    int port = 0;
    std::thread thread;
};
