/*
 * Drives coroutines from one wait to the next. Start takes over a routine's handle and runs it to
 * its first wait. Each later pass asks Due which entries may go on and gives them to Step, which
 * resumes one and then records its new wait or finishes it. Finish marks an entry done and frees
 * its coroutine, and Compact drops marked entries once no step is running. The clock should be set
 * before a frame's passes, as waits are measured against it.
 */
#include "Engine/Routines/RoutineScheduler.h"

#include <algorithm>

namespace Engine {

namespace {
// Clock sums of binary-inexact frame times must still reach a wait that they reach on paper.
constexpr double timeTolerance = 1e-6;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
} // namespace

RoutineScheduler::RoutineScheduler(ErrorSink errorSink) : errors(std::move(errorSink)) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries) {
        // Finished entries have had their handle cleared, so no coroutine is destroyed twice.
        if (entry->handle) {
            entry->handle.destroy();
        }
    }
}

RoutineId RoutineScheduler::Start(Routine routine, Owner owner) {
    detail::RoutineHandle handle = routine.Release();
    if (!handle) {
        return {};
    }
    // Must be set before the first step, which may already wait on a child through it.
    handle.promise().starter = this;
    auto entry = std::make_unique<Entry>();
    entry->id = RoutineId{nextId++};
    entry->handle = handle;
    entry->owner = std::move(owner);
    // The step may start more routines and grow the vector. The entry itself is on the heap, so
    // this reference stays valid.
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    Step(ref);
    return ref.id;
}

// The child inherits the owner of the routine being stepped, so stopping that component or group
// stops both. The predicate also turns true when the child is stopped or fails, so the parent then
// goes on.
std::function<bool()> RoutineScheduler::StartChild(Routine child) {
    RoutineId id = Start(std::move(child), stepOwner);
    return [this, id] { return !IsRunning(id); };
}

void RoutineScheduler::Step(Entry& entry) {
    // Steps nest when a routine starts another, so the outer owner is put back afterwards.
    Owner previous = stepOwner;
    stepOwner = entry.owner;
    ++passDepth;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    --passDepth;
    stepOwner = previous;
    if (entry.done) {
        // Stopped from inside its own step: the frame could not be freed while it was running.
        Finish(entry);
        return;
    }
    auto& promise = entry.handle.promise();
    // Checked before the finished flag, because a coroutine that ended by an exception also
    // reaches its final suspend and sets that flag.
    if (promise.error) {
        if (errors) {
            errors("Exception in routine: " + Describe(promise.error));
        }
        Finish(entry);
        return;
    }
    if (promise.finished) {
        Finish(entry);
        return;
    }
    entry.waitFrame = currentFrame;
    entry.waitTime = currentTime;
    entry.waitSeq = ++waitSeq;
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.done = true;
    // A coroutine may not be destroyed while it runs. Step sees the done mark after the resume and
    // calls this again.
    if (entry.running) {
        return;
    }
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

bool RoutineScheduler::Due(const Entry& entry, bool endOfFrame, std::uint64_t passSeq) const {
    if (entry.done || entry.waitSeq > passSeq) {
        return false;
    }
    const RoutineWait& wait = entry.handle.promise().wait;
    if (endOfFrame) {
        return wait.kind == RoutineWait::Kind::EndOfFrame;
    }
    // Frame waits need a later frame, so even a wait of 0 seconds lasts until the next one.
    if (currentFrame <= entry.waitFrame) {
        return false;
    }
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::Seconds:
        // For a 0.5 second wait begun at 1.0, a clock of 1.4 is too early and 1.5 is enough.
        return currentTime - entry.waitTime >= wait.seconds - timeTolerance;
    case RoutineWait::Kind::Until:
        return !wait.until || wait.until();
    case RoutineWait::Kind::EndOfFrame:
    case RoutineWait::Kind::None:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeDue(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeDue(true);
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // Routines that start or wait again during the pass are looked at in a later one.
    std::uint64_t passSeq = waitSeq;
    // Entries appended during the pass lie beyond this count. Indexing is used because appending
    // can invalidate iterators.
    std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.done) {
            continue;
        }
        if (entry.owner.alive && !entry.owner.alive()) {
            Finish(entry);
            continue;
        }
        bool due = false;
        try {
            due = Due(entry, endOfFrame, passSeq);
        } catch (const std::exception& e) {
            if (errors) {
                errors(std::string("Exception in routine condition: ") + e.what());
            }
            // A condition that throws ends its routine, while the pass carries on with the others.
            Finish(entry);
            continue;
        }
        if (due) {
            Step(entry);
        }
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // A pass begun from inside a step must not erase entries that outer calls still refer to.
    if (passDepth > 0) {
        return;
    }
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->done; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    for (auto& entry : entries) {
        if (entry->id == id) {
            return entry.get();
        }
    }
    return nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* entry = Find(id); entry && !entry->done) {
        Finish(*entry);
    }
}

void RoutineScheduler::StopComponent(const void* component) {
    for (auto& entry : entries) {
        if (!entry->done && entry->owner.component == component) {
            Finish(*entry);
        }
    }
}

void RoutineScheduler::StopGroup(const void* group) {
    for (auto& entry : entries) {
        if (!entry->done && entry->owner.group == group) {
            Finish(*entry);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& entry : entries) {
        if (entry->id == id) {
            // An entry can be done but not yet erased, so finding the id is not enough.
            return !entry->done;
        }
    }
    return false;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->done; }));
}

} // namespace Engine
