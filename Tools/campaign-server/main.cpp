/*
 * Runs the campaign server from the command line until SIGINT or SIGTERM arrives. The options are
 * parsed first, the signals are blocked next, and only then is the server built and started. The
 * main thread then sleeps in sigwait while requests are served on other threads. A standard
 * exception from setup is printed and gives exit code 1.
 */
#include "Tools/campaign-server/CampaignServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Reference campaign server: code check, analytics log and content hosting"};
    Tools::CampaignServer::Options options;
    std::string host = "127.0.0.1";
    int port = 0;
    app.add_option("--campaigns", options.campaignsFile, "campaigns file (JSON)")->required();
    app.add_option("--content", options.contentRoot, "folder served under /content/")->required();
    app.add_option("--access-code", options.accessCode, "access code every code check must carry")
        ->required();
    app.add_option("--device-token", options.deviceTokens,
                   "accepted device token; repeat for several; none: Authorization is not checked");
    app.add_option("--host", host, "address to listen on")->capture_default_str();
    app.add_option("--port", port, "port to listen on, 0 for any free one")->capture_default_str();
    // Returns from main here for a parse error or a help request, before anything is started.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server starts its threads, so that they inherit the mask and the signal is
    // taken here by sigwait alone.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        Tools::CampaignServer server(options);
        const int bound = server.Start(host, port);
        // An IPv6 address needs brackets to keep its colons apart from the port: "::1" is shown as
        // "[::1]".
        const std::string shownHost = host.find(':') == std::string::npos ? host : "[" + host + "]";
        // Prints the bound port, since port 0 leaves the choice to the system; std::endl flushes
        // before the wait.
        std::cout << "listening on http://" << shownHost << ":" << bound << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "campaign-server: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
