#pragma once

#include "Engine/AR/AddReferenceImageJobStatus.h"
#include "Engine/Core/AsyncOperation.h"

#include <optional>

namespace Engine {

// The handle of one add-image job. The job finishes on a later frame, at that frame's asynchronous
// work; from then on it is complete with its final status, and on success the library holds the image.
// A routine can `co_await` it. A default-made handle stands for no job: complete, status None.
class AddReferenceImageJobState {
public:
    AddReferenceImageJobState() = default;
    explicit AddReferenceImageJobState(AsyncOperation<AddReferenceImageJobStatus> job)
        : job(std::move(job)) {}

    bool IsComplete() const { return !job || job->IsDone(); }
    bool IsDone() const { return IsComplete(); }
    // Pending until the job is complete.
    AddReferenceImageJobStatus Status() const {
        if (!job) {
            return AddReferenceImageJobStatus::None;
        }
        return job->IsDone() ? job->Result() : AddReferenceImageJobStatus::Pending;
    }

private:
    std::optional<AsyncOperation<AddReferenceImageJobStatus>> job;
};

} // namespace Engine
