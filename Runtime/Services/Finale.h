#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Morvane::Base {

// The character show of a colouring campaign, reached through its singleton. So far it only holds the
// slot; the performance and the timed finale are not part of it yet, so StartFinale has nothing to play.
class Finale : public Engine::Component {
public:
    static inline Engine::Ref<Finale> instance;

    void StartFinale();

    static void RegisterType();

protected:
    void OnCreate() override;
};

} // namespace Morvane::Base
