/*
 * Tests a component that leaves exactly one object of its list on, picked by the engine's random
 * generator. The expected index is found by seeding the generator again and repeating the draw,
 * which works only while the component's draw is the first one after seeding.
 */
#include "Tests/Runtime/Games/ActivityScreenWorld.h"

#include "Engine/Core/Random.h"

#include <array>
#include <set>

namespace Morvane::Testing {
namespace {

class RandomObject : public ActivityScreenWorld {
protected:
    // A component over three objects, the first and last of them on before it starts.
    std::array<Engine::SceneObject*, 3> AddChooser() {
        std::array<Engine::SceneObject*, 3> objects{};
        Engine::SceneObject& root = TestScene().CreateObject("Chooser");
        // Kept off while the list is filled, so the component starts with all three objects in
        // place when the root is switched on.
        root.SetActive(false);
        auto& chooser = root.AddComponent<EnableRandomObject>();
        for (int i = 0; i < 3; ++i) {
            objects[i] = &root.CreateChild("Option" + std::to_string(i));
            // Starting as on, off, on means the component has to switch objects off as well as on.
            objects[i]->SetActive(i != 1);
            chooser.objects.emplace_back(objects[i]);
        }
        root.SetActive(true);
        return objects;
    }
    static int OnlyActive(const std::array<Engine::SceneObject*, 3>& objects) {
        // Stays -1 when no object is on, which matches no expected index.
        int active = -1;
        for (int i = 0; i < 3; ++i) {
            if (objects[i]->ActiveSelf()) {
                EXPECT_EQ(active, -1) << "more than one object on";
                active = i;
            }
        }
        return active;
    }
};

TEST_F(RandomObject, TurnsOnExactlyTheObjectAtARandomIndexBelowTheCount) {
    std::set<int> chosen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        std::array<Engine::SceneObject*, 3> objects = AddChooser();
        StepFrames(1);
        Engine::Random::InitState(seed);
        const int expected = Engine::Random::Range(0, 3);
        EXPECT_EQ(OnlyActive(objects), expected) << "seed " << seed;
        chosen.insert(expected);
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2})) << "every object can be the one";
}

TEST_F(RandomObject, AnEmptyListIsAnError) {
    TestScene().CreateObject("Empty").AddComponent<EnableRandomObject>();
    StepFrames(1);
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
}

} // namespace
} // namespace Morvane::Testing
