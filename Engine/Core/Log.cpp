/*
 * Stamps each log line with the installed clock and hands it to the installed sink, or prints it
 * to stderr when there is none. Sink and clock are process-wide, and installing an empty function
 * removes them.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

namespace Engine {

namespace {
Log::Sink& CurrentSink() {
    // Created on first use, so logging also works from static initialisers in other files.
    static Log::Sink sink;
    return sink;
}
std::function<double()>& CurrentClock() {
    static std::function<double()> clock;
    return clock;
}
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Without a clock the entry's time is 0.
    LogEntry entry{level, std::string(message), CurrentClock() ? CurrentClock()() : 0.0};
    if (CurrentSink()) {
        CurrentSink()(entry);
    } else {
        // Printing with %s needs a terminated string, which holds because LevelName returns only
        // literals.
        std::fprintf(stderr, "%s %s\n", LevelName(level).data(), entry.message.c_str());
    }
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Log::SetClock(std::function<double()> clock) {
    CurrentClock() = std::move(clock);
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARN";
    case LogLevel::Error:
        return "ERROR";
    }
    return "INFO";
}

} // namespace Engine
