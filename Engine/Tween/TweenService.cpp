#include "Engine/Tween/TweenService.h"

#include "Engine/Core/Runtime.h"

#include <algorithm>

namespace Engine {

void TweenService::Add(std::unique_ptr<TweenJob> job) {
    jobs.push_back(std::move(job));
}

int TweenService::Count(const SceneObject& target) const {
    return static_cast<int>(std::count_if(jobs.begin(), jobs.end(), [&](const auto& job) {
        return !job->Finished() && job->Target() == &target;
    }));
}

void TweenService::Stop(const SceneObject& target) {
    for (auto& job : jobs) {
        if (job->Target() == &target) {
            job->Cancel();
        }
    }
}

void TweenService::Begin(TweenJob& job) {
    if (job.Kind() != TweenKind::Value) {
        std::vector<TweenJob*> rivals;
        for (auto& other : jobs) {
            if (other.get() != &job && other->Begun() && !other->Finished() && other->Kind() == job.Kind() &&
                other->Target() == job.Target()) {
                if (other->Settings() == job.Settings()) {
                    job.Cancel();
                    return;
                }
                rivals.push_back(other.get());
            }
        }
        for (TweenJob* rival : rivals) {
            rival->Cancel();
        }
    }
    job.Begin();
}

void TweenService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) {
        return;
    }
    Runtime& runtime = Runtime::Current();
    std::uint64_t frame = runtime.FrameCount();
    double dt = runtime.DeltaTime();
    // Callbacks may add tweens; those wait for the next frame, so the count is read once.
    std::size_t count = jobs.size();
    std::vector<TweenJob*> stepping;
    // Every tween due to begin does so before any tween steps, so that a replaced tween never moves
    // its object again and the new one reads its start values as they were left for it.
    for (std::size_t i = 0; i < count; ++i) {
        TweenJob& job = *jobs[i];
        if (job.Finished()) {
            continue;
        }
        SceneObject* object = job.Target();
        if (!object) {
            job.Cancel();
            continue;
        }
        if (!object->ActiveInHierarchy() || frame <= job.CreatedInFrame()) {
            continue;
        }
        job.Advance(dt);
        if (!job.Begun()) {
            if (!job.DelayOver()) {
                continue;
            }
            Begin(job);
        }
        stepping.push_back(&job);
    }
    for (TweenJob* job : stepping) {
        if (!job->Finished()) {
            job->Step();
        }
    }
    std::erase_if(jobs, [](const auto& job) { return job->Finished(); });
}

} // namespace Engine
