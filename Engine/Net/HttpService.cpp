/*
 * Ties the HTTP client to the frame loop by polling it in the input phase alone.
 */
#include "Engine/Net/HttpService.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

HttpService& HttpService::Current() {
    return Runtime::Current().GetService<HttpService>();
}

void HttpService::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        client.Poll();
    }
}

} // namespace Engine
