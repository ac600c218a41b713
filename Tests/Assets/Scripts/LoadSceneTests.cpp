/*
 * Presses the script's button twice in a booted scene and checks that each press loads another
 * copy of the main scene without replacing what is there.
 */
#include "Assets/Scripts/LoadScene.h"
#include "Engine/Core/SceneManager.h"
#include "Tests/Fixtures/TestWorld.h"

namespace {

class LoadSceneScript : public Morvane::Testing::TestWorld {
public:
    LoadSceneScript() { LoadScene::RegisterType(); }
};

TEST_F(LoadSceneScript, EachPressAddsTheMainSceneBesideTheLoadedOnes) {
    WriteDataFile("Scenes/MorvaneApp.scene.json", R"({"objects": [{"name": "Main"}]})");
    LoadSceneFromString(R"({"objects": [{"name": "Boot", "components": [{"type": "LoadScene"}]}]})",
                        "Bootstrap");
    auto* script = Engine::SceneObject::Find("Boot")->GetComponent<LoadScene>();
    script->LoadSceneButton();
    script->LoadSceneButton();
    StepFrames(3);
    EXPECT_TRUE(World().Scenes().IsLoaded("Bootstrap"));
    EXPECT_EQ(World().Scenes().LoadedScenes().size(), 3u) << "pressed twice, added twice";
    // One object from the boot scene plus one from each added copy; none sets a tag, so all three
    // are found.
    EXPECT_EQ(Engine::SceneObject::FindAllWithTag("Untagged").size(), 3u);
}

} // namespace
