/*
 * Gives a core test a world in which Recorder is registered and the shared call log starts empty.
 */
#pragma once

#include "Tests/Engine/Core/Recorder.h"
#include "Tests/Fixtures/TestWorld.h"

namespace CoreTests {

class CoreWorld : public Morvane::Testing::TestWorld {
public:
    CoreWorld() {
        Recorder::RegisterType();
        // The log is static and outlives a test, so old lines would spoil exact comparisons.
        Calls().clear();
    }
    Recorder& AddRecorder(Engine::SceneObject& object, const std::string& label) {
        return object.AddComponent<Recorder>(label);
    }
};

} // namespace CoreTests
