/*
 * Checks when an audio source counts as playing and how clips are loaded from JSON descriptors.
 * Playback is observed through IsPlaying() alone, while the tests advance the world's clock by set
 * amounts against a clip of known length. The loading tests write descriptor files and compare the
 * resulting clip, or the error text, with them.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Tests/Fixtures/TestWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::HasSubstr;

namespace Morvane::Testing {
namespace {

class AudioSourceTest : public TestWorld {
public:
    AudioSourceTest() { RegisterAudioTypes(); }

    // Makes a new object at each call, so several sources can live side by side in one test. The
    // source does not play until told to.
    AudioSource& Source(float clipLength) {
        auto& source = TestScene().CreateObject("Speaker").AddComponent<AudioSource>();
        source.clip = World().Assets().Create<AudioClip>(clipLength);
        return source;
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOnTheScaledClock) {
    AudioSource& source = Source(1);
    World().SetTimeScale(0.5);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // 1.5 s at half speed is 0.75 s of a 1 s clip. The next 0.5 s brings it to exactly 1 s, and at
    // that point the source has to have stopped.
    StepSeconds(1.5);
    EXPECT_TRUE(source.IsPlaying()) << "0.75 s of scaled time";
    StepSeconds(0.5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsTheClip) {
    AudioSource& source = Source(1);
    source.Play();
    StepSeconds(0.75);
    source.Play();
    // 1.5 s have passed since the first Play(), more than the clip lasts, so it can only still be
    // playing if the second call started again from zero.
    StepSeconds(0.75);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopDisableAndLoop) {
    AudioSource& stopped = Source(1);
    stopped.Play();
    stopped.Stop();
    EXPECT_FALSE(stopped.IsPlaying());

    AudioSource& disabled = Source(1);
    disabled.Play();
    // Disabling ends playback for good; enabling again does not resume it.
    disabled.SetEnabled(false);
    disabled.SetEnabled(true);
    EXPECT_FALSE(disabled.IsPlaying());

    AudioSource& looping = Source(1);
    looping.loop = true;
    looping.Play();
    // Three times the clip's length, so the clip has to wrap around more than once.
    StepSeconds(3);
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    auto& source = TestScene().CreateObject("Speaker").AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SceneDataLoadsTheClipFromItsDescriptor) {
    WriteDataFile("Audio/hello.clip.json", R"({"length": 2.5})");
    WriteDataFile("Audio/named.clip.json", R"({"length": 1, "name": "Welcome"})");
    LoadSceneFromString(R"({"objects": [{"name": "S", "components": [{"type": "AudioSource",
        "fields": {"clip": {"asset": "Audio/hello.clip.json"}, "volume": 0.5, "loop": true}}]}]})");
    auto* source = SceneObject::Find("S")->GetComponent<AudioSource>();
    ASSERT_TRUE(source->clip);
    // Without a name in the descriptor, the clip is called after its file, less the .clip.json
    // ending. A given name takes precedence, as with Welcome.
    EXPECT_EQ(source->clip->Name(), "hello");
    EXPECT_FLOAT_EQ(source->clip->Length(), 2.5f);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(World().Assets().Load<AudioClip>("Audio/named.clip.json")->Name(), "Welcome");
}

struct BadClip {
    const char* content;
    // Only a part of the expected message, since the file name stands in front of it.
    const char* problem;
};

TEST_F(AudioSourceTest, BadDescriptorsAreRejectedWithTheirProblem) {
    // The same file is rewritten for each case, so a failed load must not leave behind anything
    // that a later one would pick up.
    for (const BadClip& c : {BadClip{"{", "not an audio clip descriptor"},
                             BadClip{R"({"name": "x"})", "/length: expected a length in seconds"},
                             BadClip{R"({"length": -1})", "/length: expected a length in seconds"},
                             BadClip{R"({"length": "2"})", "/length: expected a length in seconds"},
                             BadClip{R"({"length": 2, "name": 3})", "/name: expected a text"}}) {
        WriteDataFile("Audio/bad.clip.json", c.content);
        try {
            World().Assets().Load<AudioClip>("Audio/bad.clip.json");
            ADD_FAILURE() << "accepted " << c.content;
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr("bad.clip.json: ")) << c.content;
            EXPECT_THAT(e.what(), HasSubstr(c.problem)) << c.content;
        }
    }
}

} // namespace
} // namespace Morvane::Testing
