#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Morvane::Base {

// Tells whether the device can reach the network at all.
class InternetConnection : public Engine::Component {
public:
    static inline Engine::Ref<InternetConnection> instance;

    // True unless the device reports the network as not reachable: carrier data and a local area
    // network both count.
    bool IsConnected() const;

    static void RegisterType();

protected:
    void OnCreate() override;
};

} // namespace Morvane::Base
