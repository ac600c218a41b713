#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Net/HttpClient.h"

namespace Engine {

// The run's one HTTP client. It is polled once per frame in the input phase, so a request sent
// during a frame is answered on a later frame, never inside the call that sent it.
class HttpService : public Service {
public:
    // The service of the current runtime, created on first use.
    static HttpService& Current();

    HttpClient& Client() { return client; }

    void OnPhase(FramePhase phase) override;

private:
    HttpClient client;
};

} // namespace Engine
