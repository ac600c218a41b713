#include "Tests/Engine/Tween/TweenProbe.h"

#include "Engine/Core/TypeRegistry.h"

namespace TweenTests {

void TweenProbe::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<TweenProbe>("TweenProbe")
        .Op("Receive", &TweenProbe::Receive)
        .Op("Updated", &TweenProbe::Updated)
        .Op("Done", &TweenProbe::Done);
}

void OtherProbe::RegisterType() {
    Engine::TypeRegistry::Instance().Register<OtherProbe>("OtherProbe").Op("Receive", &OtherProbe::Receive);
}

void Bystander::RegisterType() {
    Engine::TypeRegistry::Instance().Register<Bystander>("Bystander");
}

} // namespace TweenTests
