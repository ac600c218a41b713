/*
 * Holds calls until both a later frame and their due time have come. RunDue first sorts the list
 * into due and waiting, then runs the due ones.
 */
#include "Engine/Routines/DelayedCalls.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {
// Lets a clock that rounding left just short of the due time still reach it.
constexpr double timeTolerance = 1e-6;
}

void DelayedCalls::Schedule(Call call, double delay, std::uint64_t frame, double now) {
    pending.push_back({std::move(call), now + delay, frame});
}

void DelayedCalls::RunDue(std::uint64_t frame, double now) {
    std::vector<Pending> due;
    std::vector<Pending> keep;
    for (auto& p : pending) {
        bool gone = p.call.alive && !p.call.alive();
        if (gone) {
            continue;
        }
        // Even a zero delay waits for a later frame.
        if (frame > p.frame && now >= p.due - timeTolerance) {
            due.push_back(std::move(p));
        } else {
            keep.push_back(std::move(p));
        }
    }
    // Stored before anything runs, so a call may schedule others without disturbing the loop
    // below.
    pending = std::move(keep);
    for (auto& p : due) {
        // Asked again because an earlier call in this batch may have ended the owner.
        if (p.call.alive && !p.call.alive()) {
            continue;
        }
        try {
            p.call.run();
        } catch (const std::exception& e) {
            if (errors) {
                errors("Exception in delayed call " + p.call.name + ": " + e.what());
            }
        }
    }
}

bool DelayedCalls::IsPending(const void* owner, const std::string& name) const {
    return std::any_of(pending.begin(), pending.end(),
                       [&](const Pending& p) { return p.call.owner == owner && p.call.name == name; });
}

} // namespace Engine
