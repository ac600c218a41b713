/*
 * Marks queued operations done batch by batch; what a callback queues meanwhile waits for the next
 * batch.
 */
#include "Engine/Core/AsyncOperation.h"

namespace Engine {

AsyncQueue*& AsyncQueue::Current() {
    static AsyncQueue* current = nullptr;
    return current;
}

void AsyncQueue::MarkCompletedDone() {
    auto batch = std::move(pending);
    pending.clear();
    for (auto& state : batch) {
        state->MarkDone();
    }
}

} // namespace Engine
