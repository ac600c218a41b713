#pragma once

namespace Engine {

// The frame's phases in which engine modules do their per-frame work, in frame order.
enum class FramePhase { Input, AR, Physics, Tweens, Render };

// A per-run engine module (HTTP client, tweens, AR world...). The runtime owns it and steps it.
class Service {
public:
    virtual ~Service() = default;
    virtual void OnPhase(FramePhase) {}
    // Runs when the app quits (before teardown), e.g. to flush stored settings.
    virtual void OnQuit() {}
};

} // namespace Engine
