#pragma once

#include "Engine/Core/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class AsyncStatus { None, Succeeded, Failed };

class AsyncState;

// Completed operations become done at the next frame's asynchronous-work phase, never inside the call
// that completed them; the runtime drains this queue there.
class AsyncQueue {
public:
    void Enqueue(std::shared_ptr<AsyncState> state) { pending.push_back(std::move(state)); }
    void MarkCompletedDone();
    static AsyncQueue*& Current();

    // Within its scope, operations that complete are done at once: for work whose result is already at
    // hand (a table in memory), so that the caller can read it without waiting a frame.
    class Immediate {
    public:
        Immediate() : saved(std::exchange(Current(), nullptr)) {}
        ~Immediate() { Current() = saved; }
        Immediate(const Immediate&) = delete;
        Immediate& operator=(const Immediate&) = delete;

    private:
        AsyncQueue* saved;
    };

private:
    std::vector<std::shared_ptr<AsyncState>> pending;
};

class AsyncState : public std::enable_shared_from_this<AsyncState> {
public:
    bool done = false;
    bool finishing = false;
    AsyncStatus status = AsyncStatus::None;
    float progress = 0;
    std::string error;
    std::vector<std::function<void()>> completed;

    void Finish(AsyncStatus result, std::string errorText) {
        if (done || finishing) {
            return;
        }
        finishing = true;
        status = result;
        error = std::move(errorText);
        if (AsyncQueue* queue = AsyncQueue::Current()) {
            queue->Enqueue(shared_from_this());
        } else {
            MarkDone();
        }
    }
    void MarkDone() {
        done = true;
        progress = 1;
        auto callbacks = std::move(completed);
        completed.clear();
        for (auto& callback : callbacks) {
            try {
                callback();
            } catch (const std::exception& e) {
                Log::Error("Exception in completion callback: {}", e.what());
            }
        }
    }
};

template <class T> class AsyncOperation;

template <class T> struct AsyncResultState : AsyncState { std::optional<T> result; };

// A handle on work that finishes on a later frame: done flag, status, result, progress, completion.
template <class T> class AsyncOperation {
public:
    AsyncOperation() : state(std::make_shared<AsyncResultState<T>>()) {}

    bool IsValid() const { return state != nullptr; }
    bool IsDone() const { return state->done; }
    AsyncStatus Status() const { return state->status; }
    bool Succeeded() const { return state->done && state->status == AsyncStatus::Succeeded; }
    float Progress() const { return state->progress; }
    const std::string& Error() const { return state->error; }
    // The result once succeeded; a default value otherwise.
    const T& Result() const {
        static const T empty{};
        return state->result ? *state->result : empty;
    }
    bool HasResult() const { return state->result.has_value(); }

    // Runs on the main thread once done; at once when already done.
    void OnCompleted(std::function<void(const AsyncOperation&)> callback) const {
        if (state->done) {
            callback(*this);
            return;
        }
        AsyncOperation self = *this;
        state->completed.push_back([self, callback = std::move(callback)] { callback(self); });
    }

    // Producer side.
    void SetProgress(float value) const { state->progress = value; }
    void Succeed(T value) const {
        if (!state->done && !state->finishing) {
            state->result = std::move(value);
        }
        state->Finish(AsyncStatus::Succeeded, {});
    }
    void Fail(std::string errorText) const { state->Finish(AsyncStatus::Failed, std::move(errorText)); }

    bool operator==(const AsyncOperation& other) const { return state == other.state; }

private:
    std::shared_ptr<AsyncResultState<T>> state;
};

struct Unit {};
using AsyncAction = AsyncOperation<Unit>;

} // namespace Engine
