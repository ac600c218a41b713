/*
 * Measures how the cost of one runtime frame grows with the number of live components. Each object
 * carries an update method, a routine resumed every frame and a delayed call that stays pending,
 * so the three kinds of per-frame work are timed together. World sets this up outside the timed
 * loop.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"

#include <benchmark/benchmark.h>

namespace {

// Work typical of the app's components: a little arithmetic every frame.
class Spinner : public Engine::Component {
public:
    void OnUpdate() override { angle += 1.5f; }
    void Noop() {}
    float angle = 0;
};

// Never finishes; it counts one tick, then gives control back until the next frame.
Engine::Routine EveryFrame(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await Engine::NextFrame{};
    }
}

struct World {
    explicit World(int count) {
        Engine::Log::SetSink([](const Engine::LogEntry&) {});
        Engine::TypeRegistry::Instance().Register<Spinner>("BenchSpinner").Op("Noop", &Spinner::Noop);
        Engine::Scene& scene = runtime.Scenes().CreateScene("Bench");
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& object = scene.CreateObject("Spinner");
            auto& spinner = object.AddComponent<Spinner>();
            spinner.StartRoutine(EveryFrame(&ticks));
            // Far in the future, so that each frame only pays for keeping it pending.
            spinner.Invoke("Noop", 1e9f);
        }
        // Runs one frame up front so that first-frame work stays out of the measurement.
        runtime.Frame(1.0 / 60);
    }
    ~World() { Engine::Log::SetSink({}); }
    Engine::Runtime runtime;
    int ticks = 0;
};

void BM_Frame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.runtime.Frame(1.0 / 60);
    }
    state.SetComplexityN(state.range(0));
    // The rate is objects times iterations over time, and the invert flag turns it into time per
    // object: 1000 objects in a 2 ms frame give 2 microseconds each.
    state.counters["per_object_ns"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}

} // namespace

BENCHMARK(BM_Frame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
