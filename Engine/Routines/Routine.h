#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Routine;

// What a suspended routine waits for; the scheduler reads it to decide when to resume.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, EndOfFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> until;
};

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    double value;
};
struct Until {
    std::function<bool()> predicate;
};

namespace detail {

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

// Lets a routine wait on another routine it started: the scheduler runs the child as its own entry.
struct ChildStarter {
    virtual ~ChildStarter() = default;
    // Runs the child's first step; returns a predicate that is true once the child has finished.
    virtual std::function<bool()> StartChild(Routine child) = 0;
};

struct RoutinePromise {
    RoutineWait wait;
    std::exception_ptr error;
    bool finished = false;
    ChildStarter* starter = nullptr;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        finished = true;
        return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Awaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Awaiter await_transform(NextFrame) {
        wait = {RoutineWait::Kind::NextFrame, 0, {}};
        return {false};
    }
    Awaiter await_transform(EndOfFrame) {
        wait = {RoutineWait::Kind::EndOfFrame, 0, {}};
        return {false};
    }
    Awaiter await_transform(Seconds s) {
        wait = {RoutineWait::Kind::Seconds, s.value, {}};
        return {false};
    }
    // Only a named Until can be awaited: GCC 12 destroys a lambda made inside a co_await expression
    // twice, so `co_await Until{[p] {...}}` would free what the lambda captured. Write
    // `Until ready{[p] {...}}; co_await ready;` instead.
    Awaiter await_transform(const Until& u) {
        wait = {RoutineWait::Kind::Until, 0, u.predicate};
        return {false};
    }
    Awaiter await_transform(Until&& u) = delete;
    Awaiter await_transform(Routine&& child);
    // Any asynchronous operation with IsDone(): resumes on a later frame once it is done.
    template <class Op>
    requires requires(const Op& op) {
        { op.IsDone() } -> std::convertible_to<bool>;
    }
    Awaiter await_transform(const Op& op) {
        Op copy = op;
        wait = {RoutineWait::Kind::Until, 0, [copy] { return copy.IsDone(); }};
        return {false};
    }
};

} // namespace detail

// A stepwise routine: a coroutine that the frame loop resumes after each wait.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineHandle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle); }
    detail::RoutineHandle Release() { return std::exchange(handle, {}); }

private:
    void Destroy() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
    detail::RoutineHandle handle;
};

inline Routine detail::RoutinePromise::get_return_object() {
    return Routine(RoutineHandle::from_promise(*this));
}

} // namespace Engine

namespace Engine::detail {

inline RoutinePromise::Awaiter RoutinePromise::await_transform(Routine&& child) {
    std::function<bool()> childDone = starter->StartChild(std::move(child));
    if (childDone()) {
        return {true};
    }
    wait = {RoutineWait::Kind::Until, 0, std::move(childDone)};
    return {false};
}

} // namespace Engine::detail
