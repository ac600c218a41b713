#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Tween/TweenJob.h"

#include <memory>
#include <vector>

namespace Engine {

// Steps every tween of the run once per frame, in the Tweens phase, with the scaled frame time.
//
// - A tween takes its first step in the frame after the one it was created in; its start values are
//   read when its delay is over, and the last step sets exactly the end value ("to" for value tweens).
// - When a move or scale tween begins, it is compared with the begun tweens of the same kind on the
//   same object: if one has identical settings, the new tween is dropped; otherwise those are ended and
//   the new one runs. Value tweens never replace one another.
// - A tween whose object is destroyed ends silently; while its object is inactive in the hierarchy it
//   pauses (its clock does not run) and resumes when the object is active again.
// - Callbacks ("onupdate" each step, "oncomplete" at the end) are operations named by text, run on
//   every component of the target object ("onupdatetarget"/"oncompletetarget", default the tweened
//   object) whose registered type has that operation. Value tweens pass the current value to
//   "onupdate"; "oncomplete" receives "oncompleteparams" when given.
// - Looping tweens ("looptype" "loop" or "pingPong") never complete and never call "oncomplete".
class TweenService : public Service {
public:
    void Add(std::unique_ptr<TweenJob> job);
    int Count(const SceneObject& target) const;
    void Stop(const SceneObject& target);

    void OnPhase(FramePhase phase) override;

private:
    void Begin(TweenJob& job);

    std::vector<std::unique_ptr<TweenJob>> jobs;
};

} // namespace Engine
