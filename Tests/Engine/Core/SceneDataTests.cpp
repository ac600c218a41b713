/*
 * Checks how scene text becomes objects: which values each kind of field accepts, how ids turn
 * into references, and how scenes are loaded by name. Good data is loaded and read back from a
 * Recorder, which has a field of each kind. Bad data has to fail with the file and the path of the
 * faulty value before any hook runs. The last test loads scene files in single, additive and
 * asynchronous mode and follows what stays loaded.
 */
#include "Engine/Core/LoadContext.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneBuilder.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Tests/Engine/Core/CoreWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::HasSubstr;

namespace CoreTests {
namespace {

class SceneData : public CoreWorld {};

TEST_F(SceneData, EveryFieldKindIsRead) {
    // Written before the load because the scene's "prefab" field names this file by its path in
    // the data folder.
    WriteDataFile("Templates/Thing.template.json", R"({"object": {"name": "Thing"}})");
    // References point forward as well as back: "other", "peer" and "peers" name ids that appear
    // later in the text, so they cannot be resolved while reading from top to bottom. "peers" also
    // names the component that holds it.
    LoadSceneFromString(R"({"objects": [
      {"id": "root", "name": "Root", "tag": "Player", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
       "components": [{"type": "Recorder", "id": "main", "fields": {
         "label": "main", "flag": true, "count": 7, "amount": 2, "mood": "busy", "offset": [1, 0, -1],
         "tint": "#FF000080", "numbers": [3, 4], "settings": {"speed": 1.5, "names": ["x", "y"]},
         "other": {"ref": "child"}, "peer": {"ref": "child"}, "peers": [{"ref": "second"}, {"ref": "main"}],
         "prefab": {"asset": "Templates/Thing.template.json"}}}],
       "children": [{"id": "child", "name": "Child", "active": false,
                     "components": [{"type": "Recorder", "id": "second", "enabled": false, "fields": {"label": "second"}}]}]}
    ]})");
    SceneObject* root = SceneObject::FindWithTag("Player");
    ASSERT_NE(root, nullptr);
    auto& r = *root->GetComponent<Recorder>();
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.count, 7);
    // The data says 2 without a fraction; a whole number is fine for a float field.
    EXPECT_FLOAT_EQ(r.amount, 2);
    EXPECT_EQ(r.mood, Mood::busy);
    EXPECT_EQ(r.offset, (Vector3{1, 0, -1}));
    // The last two digits of the colour are alpha: hex 80 is 128, out of 255.
    EXPECT_NEAR(r.tint.a, 128.0 / 255, 1e-6);
    EXPECT_EQ(r.numbers, (std::vector<int>{3, 4}));
    EXPECT_FLOAT_EQ(r.settings.speed, 1.5);
    EXPECT_EQ(r.settings.names.size(), 2u);
    ASSERT_TRUE(r.other);
    EXPECT_EQ(r.other->Name(), "Child");
    EXPECT_FALSE(r.other->ActiveSelf());
    ASSERT_TRUE(r.peer) << "an object id stands for its component of the wanted type";
    EXPECT_EQ(r.peer->label, "second");
    EXPECT_FALSE(r.peer->Enabled());
    ASSERT_EQ(r.peers.size(), 2u);
    // "main" is the id of a component and not of an object, and it leads back to this same
    // Recorder.
    EXPECT_EQ(r.peers[1].Get(), &r);
    ASSERT_TRUE(r.prefab);
    EXPECT_EQ(r.prefab->Data()["object"]["name"], "Thing");
    EXPECT_EQ(root->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(SceneData, BadDataFailsWithFileAndPathAndBuildsNothing) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The expected texts give the path down to the faulty value, with array positions counted from
    // 0. Numbers in quotes are not converted, misspelt names are errors instead of being ignored,
    // and an asset path may not climb out of the data folder. A missing id and an unknown
    // operation can be judged only once the target has been looked up.
    const Case cases[] = {
        {R"({"objects": [{"name": "A",)", "Bad.scene.json: /: broken JSON"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "Bad.scene.json: /objects/0/components/0/type: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"speed": 1}}]}]})",
         "Bad.scene.json: /objects/0/components/0/fields/speed: unknown field \"speed\" of Recorder"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"count": "7"}}]}]})",
         "Bad.scene.json: /objects/0/components/0/fields/count: expected a whole number"},
        {R"({"objects": [{"children": [{"components": [{"type": "Recorder", "fields": {"other": {"ref": "gone"}}}]}]}]})",
         "Bad.scene.json: /objects/0/children/0/components/0/fields/other: no object or component with id "
         "\"gone\""},
        {R"({"objects": [{"components": [{"type": "Recorder", "fields": {"mood": "angry"}}]}]})",
         "Bad.scene.json: /objects/0/components/0/fields/mood: unknown value \"angry\" for Mood"},
        {R"({"objects": [{"components": [{"type": "Recorder", "fields": {"settings": {"sped": 1}}}]}]})",
         "Bad.scene.json: /objects/0/components/0/fields/settings/sped: unknown field \"sped\" of Settings"},
        {R"({"objects": [{"components": [{"type": "Recorder", "fields": {"onPoke": [{"target": {"ref": "x"}, "op": "Nope"}]}}], "id": "x"}]})",
         "Bad.scene.json: /objects/0/components/0/fields/onPoke/0/target: the target has no operation "
         "\"Nope\""},
        {R"({"objects": [{"components": [{"type": "Recorder", "fields": {"prefab": {"asset": "../secret"}}}]}]})",
         "Bad.scene.json: /objects/0/components/0/fields/prefab: asset path \"../secret\" leaves the data "
         "folder"},
        {R"({"objects": [{"nmae": "A"}]})",
         "Bad.scene.json: /objects/0/nmae: unknown field \"nmae\" of an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Needed for the check at the end of the loop: whatever stands in the log then was written
        // by this case.
        Calls().clear();
        try {
            LoadSceneFromString(c.json, "Bad");
            ADD_FAILURE() << "loaded";
        } catch (const SceneDataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
        // "A" and Recorder are valid in several cases, so an empty log means that the data was
        // checked before anything was created, not half built and then undone.
        EXPECT_TRUE(Calls().empty()) << "no hook ran";
        EXPECT_FALSE(World().Scenes().IsLoaded("Bad"));
    }
}

TEST_F(SceneData, ScenesLoadByNameSingleOrAdditiveAndAsynchronouslyWithHeldBackActivation) {
    WriteDataFile("Scenes/First.scene.json", R"({"objects": [{"name": "One"}]})");
    WriteDataFile("Scenes/Second.scene.json", R"({"objects": [{"name": "Two"}]})");
    // The plain call blocks: its objects can be found without stepping a frame.
    World().Scenes().LoadScene("First");
    World().Scenes().LoadScene("Second", LoadSceneMode::Additive);
    EXPECT_TRUE(World().Scenes().IsLoaded("First"));
    EXPECT_NE(SceneObject::Find("One"), nullptr);
    EXPECT_NE(SceneObject::Find("Two"), nullptr);

    auto load = World().Scenes().LoadSceneAsync("First", LoadSceneMode::Single);
    // Has to be set before the next frame, or the load could go through and replace the scenes.
    load->allowSceneActivation = false;
    StepFrames(3);
    // Progress stops at 0.9 while activation is held back, however many frames pass, and the old
    // scenes stay in place.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(SceneObject::Find("Two"), nullptr);
    load->allowSceneActivation = true;
    // The remaining work fits into one frame once activation is allowed.
    StepFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(World().Scenes().IsLoaded("Second")) << "single mode replaces the loaded scenes";
    EXPECT_EQ(SceneObject::Find("Two"), nullptr);
    // "First" was loaded before and is loaded anew, so "One" is there again although single mode
    // removed the old scenes.
    EXPECT_NE(SceneObject::Find("One"), nullptr);

    auto missing = World().Scenes().LoadSceneAsync("Missing");
    StepFrames(2);
    // A failed load counts as done too, and nothing is thrown, so code that waits for the end has
    // to look at the status as well.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->operation.Status(), AsyncStatus::Failed);
}

} // namespace
} // namespace CoreTests
