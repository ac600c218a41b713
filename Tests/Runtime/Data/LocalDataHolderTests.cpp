/*
 * Checks what LocalDataHolder keeps in PlayerSettings, and how InternetConnection reads the
 * device's network state. Most tests use LocalDataTest, which has no server: they store settings,
 * load a holder where an instance is needed, and read the values back. Calling Restart without a
 * quit shows whether a write had already reached the disk. AppStartTest alone builds on
 * CampaignWorld, because it counts the analytics posts that arrive at the server.
 */
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Runtime/General/InternetConnection.h"
#include "Runtime/General/LocalDataHolder.h"
#include "Tests/Runtime/Data/CampaignWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace Morvane::Testing {
namespace {

using Base::LocalDataHolder;
using Engine::PlayerSettings;

class LocalDataTest : public TestWorld {
protected:
    // This fixture derives from TestWorld directly, so the campaign types have to be registered
    // here before LoadHolder names two of them in its scene.
    LocalDataTest() { CampaignWorld::RegisterTypes(); }

    // The instance is set by loading the scene, so this has to come before any use of it. Tests of
    // the static functions can do without.
    LocalDataHolder& LoadHolder() {
        LoadSceneFromString(R"({"objects": [{"name": "Data", "components": [{"type": "LocalDataHolder"},
                                                                             {"type": "InternetConnection"}]}]})");
        return *LocalDataHolder::instance;
    }
};

TEST_F(LocalDataTest, WritesReachTheDiskAtOnce) {
    LocalDataHolder::SavePrefsString("text", "value");
    LocalDataHolder::SavePrefsFloat("float", 0.25f);
    LocalDataHolder::SavePrefsInt("int", 7);
    // With an argument these three functions store a value, without one they read it. The last
    // checks of the test pin the keys behind them, which differ from the function names:
    // loginName, for example, is kept as LoginHandle.
    LocalDataHolder::loginName("handle");
    LocalDataHolder::fullName("Full Name");
    LocalDataHolder::email("someone@example.com");

    Restart(); // no quit, so nothing else flushes

    EXPECT_EQ(LocalDataHolder::GetPrefsString("text", "default"), "value");
    // Exact comparison works because 0.25 has an exact binary form; keep to such values when
    // adding float checks.
    EXPECT_EQ(LocalDataHolder::GetPrefsFloat("float"), 0.25f);
    EXPECT_EQ(LocalDataHolder::GetPrefsInt("int"), 7);
    EXPECT_EQ(LocalDataHolder::loginName(), "handle");
    EXPECT_EQ(LocalDataHolder::fullName(), "Full Name");
    EXPECT_EQ(LocalDataHolder::email(), "someone@example.com");
    EXPECT_EQ(PlayerSettings::GetString("LoginHandle"), "handle");
    EXPECT_EQ(PlayerSettings::GetString("FullName"), "Full Name");
    EXPECT_EQ(PlayerSettings::GetString("Email"), "someone@example.com");
}

// Each kind of read has its own answer for a missing key: strings give the caller's default,
// floats 0, integers -1, and the three account fields an empty string. So -1 from GetPrefsInt can
// mean that nothing was stored.
TEST_F(LocalDataTest, AbsentKeysGiveTheirDefaults) {
    EXPECT_EQ(LocalDataHolder::GetPrefsString("none", "default"), "default");
    EXPECT_EQ(LocalDataHolder::GetPrefsFloat("none"), 0.0f);
    EXPECT_EQ(LocalDataHolder::GetPrefsInt("none"), -1);
    EXPECT_EQ(LocalDataHolder::loginName(), "");
    EXPECT_EQ(LocalDataHolder::fullName(), "");
    EXPECT_EQ(LocalDataHolder::email(), "");
}

struct FlagCase {
    const char* label;
    const char* key;
    // Left empty, the key is not written at all, which tests absence and not an empty string.
    std::optional<std::string> stored;
    bool expected;
};

class FlagTest : public LocalDataTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(FlagTest, OnlyTrueInAnyLetterCaseCountsAsSet) {
    const FlagCase& c = GetParam();
    if (c.stored) {
        PlayerSettings::SetString(c.key, *c.stored);
    }
    LocalDataHolder& holder = LoadHolder();
    const std::string key = c.key;
    // Any key other than the first two ends at HasReceivedCertificate, so a case for a further
    // flag needs its own branch here.
    const bool value = key == "UserAuthLogin" ? holder.HasLoggedIn()
                       : key == "QRCodeLogin" ? holder.HasScannedQR()
                                              : holder.HasReceivedCertificate();
    EXPECT_EQ(value, c.expected);
}

// Letter case is ignored but nothing is trimmed: "tRuE" counts as set, while " true" with its
// leading space does not.
INSTANTIATE_TEST_SUITE_P(Flags, FlagTest,
                         testing::Values(FlagCase{"Upper", "UserAuthLogin", "TRUE", true},
                                         FlagCase{"Capital", "QRCodeLogin", "True", true},
                                         FlagCase{"Mixed", "EmailProvided", "tRuE", true},
                                         FlagCase{"Yes", "UserAuthLogin", "yes", false},
                                         FlagCase{"Spaced", "QRCodeLogin", " true", false},
                                         FlagCase{"AbsentLogin", "UserAuthLogin", std::nullopt, false},
                                         FlagCase{"AbsentScan", "QRCodeLogin", std::nullopt, false},
                                         FlagCase{"AbsentCertificate", "EmailProvided", std::nullopt, false}),
                         [](const testing::TestParamInfo<FlagCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(LocalDataTest, ActivityProgressOnlyRisesAndIsKeptUnderTheMatchingReference) {
    LocalDataHolder& holder = LoadHolder();
    // No references are known yet, so the call can only log the name; it must not create a key
    // called "runner".
    holder.SetActivityProgress("runner", 0.5f);
    EXPECT_TRUE(HasLogContaining("\"runner\""));
    EXPECT_FALSE(PlayerSettings::HasKey("runner"));

    // "runner" fits both RunnerProgress and RunnerBonus, and the checks at the end expect the
    // value under the first of them alone.
    holder.SaveTrainingExercises({"ColouringProgress", "RunnerProgress", "RunnerBonus"});
    EXPECT_EQ(holder.GetActivityProgress("runner"), 0.0f);
    // The name matches in any letter case. The value goes from 0 to 0.5, and the later 0.25 is
    // ignored because it is lower, so 0.5 is what the restart must find.
    holder.SetActivityProgress("RUNNER", 0.5f);
    holder.SetActivityProgress("runner", 0.25f);
    holder.SetActivityFull("colour");
    // Drops the lines logged so far, so that the one warning counted below can come only from
    // "quiz", which matches no reference.
    ClearLog();
    holder.SetActivityProgress("quiz", 0.5f);
    EXPECT_EQ(LogLines(Engine::LogLevel::Warning).size(), 1u);

    Restart();
    EXPECT_EQ(LocalDataHolder::GetPrefsFloat("RunnerProgress"), 0.5f);
    EXPECT_EQ(LocalDataHolder::GetPrefsFloat("ColouringProgress"), 1.0f);
    EXPECT_FALSE(PlayerSettings::HasKey("RunnerBonus"));
    EXPECT_FALSE(PlayerSettings::HasKey("quiz"));
}

// Calls the methods by name through the registry, as a scene binding does, so renaming one of them
// breaks this test even where the C++ callers still compile. The "facts" call also covers passing
// a string argument, and has to end in 1 under FactsProgress.
TEST_F(LocalDataTest, SceneBindingsReachTheOperations) {
    LocalDataHolder& holder = LoadHolder();
    EXPECT_FALSE(holder.IsEngineer());
    EXPECT_TRUE(Engine::TypeRegistry::Call(holder, "AllowEngineerAccess"));
    EXPECT_TRUE(holder.IsEngineer());
    holder.SaveTrainingExercises({"FactsProgress"});
    EXPECT_TRUE(Engine::TypeRegistry::Call(holder, "SetActivityFull", std::string("facts")));
    EXPECT_EQ(LocalDataHolder::GetPrefsFloat("FactsProgress"), 1.0f);
}

struct ReachabilityCase {
    const char* label;
    Engine::NetworkReachabilityState state;
    bool connected;
};

class ReachabilityTest : public LocalDataTest, public testing::WithParamInterface<ReachabilityCase> {};

TEST_P(ReachabilityTest, AnyReachableNetworkCountsAsConnected) {
    LoadHolder();
    // Set after the holder's scene is loaded, so IsConnected has to read the device's state at the
    // time of the call and not one kept from creation.
    GetDevice().reachability = GetParam().state;
    EXPECT_EQ(Base::InternetConnection::instance->IsConnected(), GetParam().connected);
}

INSTANTIATE_TEST_SUITE_P(
    States, ReachabilityTest,
    testing::Values(
        ReachabilityCase{"None", Engine::NetworkReachabilityState::NotReachable, false},
        ReachabilityCase{"Carrier", Engine::NetworkReachabilityState::ViaCarrierDataNetwork, true},
        ReachabilityCase{"LocalArea", Engine::NetworkReachabilityState::ViaLocalAreaNetwork, true}),
    [](const testing::TestParamInfo<ReachabilityCase>& info) { return std::string(info.param.label); });

struct AppStartCase {
    const char* label;
    const char* scanned;
    std::size_t posts;
};

class AppStartTest : public CampaignWorld, public testing::WithParamInterface<AppStartCase> {};

TEST_P(AppStartTest, MultimediaStartReportsTheAppStartOnceLoggedInAndScanned) {
    PlayerSettings::SetString("appDeviceToken", "tok-1");
    // The login flag is set in both cases and only the scan flag varies, so NotScanned shows that
    // being logged in is not enough.
    PlayerSettings::SetString("UserAuthLogin", "true");
    PlayerSettings::SetString("QRCodeLogin", GetParam().scanned);
    LoadClient();
    LoadSceneFromString(R"({"objects": [{"name": "Data", "components": [{"type": "LocalDataHolder"}]}]})");

    EXPECT_TRUE(Engine::TypeRegistry::Call(*LocalDataHolder::instance, "InitialiseMultimediaAssets"));
    // With no post expected, the frames give one that must not come the time it would need.
    for (int i = 0; i < 1000 && (GetParam().posts == 0 ? i < 50 : Server().AnalyticsPosts().empty()); ++i) {
        // The sleep gives the server real time and the step moves the client on. A case that
        // expects a post leaves the loop at the first one, or gives up after 1000 rounds, about 2
        // seconds; a case that expects none runs 50 rounds, about 100 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        StepFrames(1);
    }

    const auto posts = Server().AnalyticsPosts();
    ASSERT_EQ(posts.size(), GetParam().posts);
    // NotScanned arrives here with an empty list, so the first element may be read only behind
    // this test.
    if (!posts.empty()) {
        EXPECT_EQ(posts[0].event["log_event"], "App Start");
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, AppStartTest,
                         testing::Values(AppStartCase{"Scanned", "True", 1},
                                         AppStartCase{"NotScanned", "no", 0}),
                         [](const testing::TestParamInfo<AppStartCase>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
} // namespace Morvane::Testing
