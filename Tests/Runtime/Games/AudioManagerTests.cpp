/*
 * Checks how named sound effects are looked up and played, with one manager and one audio source
 * on the same object. PlaySound walks the list of named clips and hands each match to the source,
 * so the source's clip and playing state show the outcome. Registration of the manager and loading
 * its list from scene data are covered as well.
 */
#include "Tests/Runtime/Games/ActivityScreenWorld.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"

#include <vector>

namespace Morvane::Testing {
namespace {

using Base::Games::GameController;

class SoundEffects : public ActivityScreenWorld {
protected:
    SoundEffects() {
        Engine::SceneObject& object = TestScene().CreateObject("Sfx");
        source = &object.AddComponent<Engine::AudioSource>();
        manager = &object.AddComponent<AudioManager>();
        manager->sfxSource = source;
    }
    Engine::Ref<Engine::AudioClip> Clip() { return World().Assets().Create<Engine::AudioClip>(2.0f); }

    Engine::AudioSource* source;
    AudioManager* manager;
};

TEST_F(SoundEffects, EachManagerTakesTheRegistrySlotAtCreation) {
    EXPECT_EQ(GameController::audioManager.Get(), manager);
    auto& later = TestScene().CreateObject("Later").AddComponent<AudioManager>();
    EXPECT_EQ(GameController::audioManager.Get(), &later);
}

TEST_F(SoundEffects, PlaysEveryEntryOfTheNameInOrderSoTheLastIsHeard) {
    Engine::Ref<Engine::AudioClip> first = Clip(), second = Clip(), negative = Clip();
    // The other name sits between the two matches, so the walk has to go on past it to reach
    // `second`.
    manager->audioClips = {{"Positive", first}, {"Negative", negative}, {"Positive", second}};
    manager->PlaySound("Positive");
    EXPECT_EQ(source->clip, second);
    EXPECT_TRUE(source->IsPlaying());

    manager->PlaySound("Negative");
    EXPECT_EQ(source->clip, negative);
}

TEST_F(SoundEffects, AnUnknownNameOrAnEmptyListPlaysNothing) {
    Engine::Ref<Engine::AudioClip> positive = Clip();
    struct Case {
        const char* name;
        std::vector<AudioManager::AudioClipLookup> clips;
    };
    // The lower-case "positive" shows that names are compared with case. The source is shared by
    // the three cases and starts without a clip, so a sound played in one case would show in the
    // later ones too.
    const Case cases[] = {
        {"positive", {{"Positive", positive}}}, {"Unknown", {{"Positive", positive}}}, {"Positive", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->audioClips = c.clips;
        manager->PlaySound(c.name);
        EXPECT_FALSE(source->clip);
        EXPECT_FALSE(source->IsPlaying());
    }
    manager->sfxSource = nullptr;
    manager->PlaySound("Unknown");
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty()) << "no match needs no source";
}

TEST_F(SoundEffects, AMatchWithoutASourceIsOneErrorAndStopsTheWalk) {
    // Both entries match, and one error instead of two shows that the walk ends at the first entry
    // it cannot play.
    manager->audioClips = {{"Positive", Clip()}, {"Positive", Clip()}};
    manager->sfxSource = nullptr;
    manager->PlaySound("Positive");
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundEffects, NamedEffectsComeFromSceneData) {
    LoadSceneFromString(R"({"objects": [{"id": "s", "name": "FromData", "components": [
        {"type": "AudioSource"},
        {"type": "AudioManager", "fields": {"sfxSource": {"ref": "s"},
            "audioClips": [{"name": "Positive"}, {"name": "Negative"}]}}]}]})");
    AudioManager* loaded = Object("FromData").GetComponent<AudioManager>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(GameController::audioManager.Get(), loaded);
    ASSERT_EQ(loaded->audioClips.size(), 2u);
    EXPECT_EQ(loaded->audioClips[1].name, "Negative");
    // The reference names the object, and the field ends up with that object's AudioSource.
    EXPECT_EQ(loaded->sfxSource.Get(), Object("FromData").GetComponent<Engine::AudioSource>());
}

} // namespace
} // namespace Morvane::Testing
