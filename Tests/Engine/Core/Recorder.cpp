/*
 * Owns the shared call log and describes Recorder to the type registry. Scene data and calls by
 * name reach a member through these entries, under the quoted name.
 */
#include "Tests/Engine/Core/Recorder.h"

namespace CoreTests {

std::vector<std::string>& Calls() {
    // Created on first use and kept for the whole run, so tests have to clear it themselves.
    static std::vector<std::string> calls;
    return calls;
}

void Recorder::RegisterType() {
    auto& registry = Engine::TypeRegistry::Instance();
    registry.RegisterEnum<Mood>("Mood", {{"calm", 0}, {"busy", 1}});
    registry.RegisterRecord<Settings>("Settings")
        .Field("speed", &Settings::speed)
        .Field("names", &Settings::names);
    // Results such as received and lastText, and the logUpdates switch, have no entry, so scene
    // data that names them is refused as an unknown field.
    registry.Register<Recorder>("Recorder")
        .Field("label", &Recorder::label)
        .Field("flag", &Recorder::flag)
        .Field("count", &Recorder::count)
        .Field("amount", &Recorder::amount)
        .Field("mood", &Recorder::mood)
        .Field("offset", &Recorder::offset)
        .Field("tint", &Recorder::tint)
        .Field("numbers", &Recorder::numbers)
        .Field("settings", &Recorder::settings)
        .Field("other", &Recorder::other)
        .Field("peer", &Recorder::peer)
        .Field("peers", &Recorder::peers)
        .Field("prefab", &Recorder::prefab)
        .Field("onPoke", &Recorder::onPoke)
        .Field("onNumber", &Recorder::onNumber)
        .Op("Poke", &Recorder::Poke)
        .Op("Take", &Recorder::Take)
        .Op("Say", &Recorder::Say)
        .Op("Fail", &Recorder::Fail);
}

} // namespace CoreTests
