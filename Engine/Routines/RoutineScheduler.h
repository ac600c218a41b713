#pragma once

#include "Engine/Routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

// Runs routines for their owners. An owner is a component (for StopAllRoutines) inside a group, its
// scene object (deactivating the object stops the group); `alive` tells when the owner is gone.
class RoutineScheduler : private detail::ChildStarter {
public:
    struct Owner {
        const void* component = nullptr;
        const void* group = nullptr;
        std::function<bool()> alive;
    };
    using ErrorSink = std::function<void(const std::string&)>;

    explicit RoutineScheduler(ErrorSink errors);
    ~RoutineScheduler() override;

    // Runs the first step at once, up to the routine's first wait.
    RoutineId Start(Routine routine, Owner owner);
    void Stop(RoutineId id);
    void StopComponent(const void* component);
    void StopGroup(const void* group);
    bool IsRunning(RoutineId id) const;

    // The clock the waits are measured against; the runtime sets it every frame.
    void SetClock(std::uint64_t frame, double time) {
        currentFrame = frame;
        currentTime = time;
    }
    // Resumes every routine whose frame, time or condition wait is over, in start order.
    void ResumeFrameWaits();
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    std::size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        detail::RoutineHandle handle;
        Owner owner;
        std::uint64_t waitFrame = 0;
        double waitTime = 0;
        std::uint64_t waitSeq = 0;
        bool done = false;
        bool running = false;
    };

    std::function<bool()> StartChild(Routine child) override;
    void ResumeDue(bool endOfFrame);
    void Step(Entry& entry);
    bool Due(const Entry& entry, bool endOfFrame, std::uint64_t passSeq) const;
    void Finish(Entry& entry);
    void Compact();
    Entry* Find(RoutineId id);

    ErrorSink errors;
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    std::uint64_t waitSeq = 0;
    std::uint64_t currentFrame = 0;
    double currentTime = 0;
    Owner stepOwner;
    int passDepth = 0;
};

} // namespace Engine
