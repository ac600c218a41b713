#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Calls scheduled by name to run after a number of scaled seconds; only the owner's end cancels them.
class DelayedCalls {
public:
    struct Call {
        const void* owner = nullptr;
        std::string name;
        std::function<bool()> alive;
        std::function<void()> run;
    };
    using ErrorSink = std::function<void(const std::string&)>;

    explicit DelayedCalls(ErrorSink errors) : errors(std::move(errors)) {}

    void Schedule(Call call, double delay, std::uint64_t frame, double now);
    // Runs the due calls in the order they were scheduled.
    void RunDue(std::uint64_t frame, double now);
    bool IsPending(const void* owner, const std::string& name) const;
    std::size_t Count() const { return pending.size(); }

private:
    struct Pending {
        Call call;
        double due;
        std::uint64_t frame;
    };
    ErrorSink errors;
    std::vector<Pending> pending;
};

} // namespace Engine
