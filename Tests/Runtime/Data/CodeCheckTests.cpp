/*
 * Runs the client's code check against the local campaign server and compares four views of the
 * outcome: the success and failure events, the stored settings, the log, and the requests the
 * server recorded. What a test stores or configures is written before LoadClient, since the
 * configuration is read when the client is created. A check is then started with CheckQRCode and,
 * unless it has to be answered within the call, awaited with AwaitCheckOutcome. The parameterized
 * suites cover accepted codes, refusals, the choice between live and test root, and bad
 * configuration files.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Tests/Runtime/Data/CampaignWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Morvane::Testing {
namespace {

using Engine::PlayerSettings;

class CodeCheckTest : public CampaignWorld {};

// The label becomes the last part of the test's name, so in this and the other tables it must be
// unique within its suite and free of spaces and punctuation.
struct AcceptedCase {
    const char* label;
    const char* code;
    const char* target; // as it reaches the server, still percent-encoded
    const char* name;
    const char* brand;
    const char* androidUrlTemplate;
    bool placesContent; // only "MorvaneDino" is in the catalog
};

class AcceptedCodeTest : public CampaignWorld, public testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedCodeTest, StoresTheCampaignAndLoadsItsCatalogForThisVersion) {
    const AcceptedCase& c = GetParam();
    LoadClient();
    // Taken after LoadClient, so that unload requests made while the scene loads don't count
    // towards the single one expected from the check.
    const int unloadsBefore = World().Assets().UnloadRequests();

    Client().CheckQRCode(c.code);
    ASSERT_TRUE(AwaitCheckOutcome());

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    // The settings are read with no further wait, so the client must have stored them by the end
    // of the frame that raised the event.
    EXPECT_EQ(Stored("LastCode"), c.code);
    EXPECT_EQ(Stored("LastCampaign"), c.name);
    EXPECT_EQ(Stored("LastBrand"), c.brand);
    EXPECT_EQ(Stored("LastURL"), CatalogAddressFor(c.androidUrlTemplate));
    EXPECT_EQ(Stored("LastURL").find('\\'), std::string::npos);
    EXPECT_EQ(Client().currentCampaignName, c.name);
    EXPECT_EQ(Client().CurrentCampaignBrand(), c.brand);
    // Textures and scene are expected to differ here: there are textures to unload but no scene,
    // so "No Textures to unload" must be absent while "No Scene to unload" must appear.
    EXPECT_LOG(*this, "Try unload Textures");
    EXPECT_FALSE(HasLog("No Textures to unload"));
    EXPECT_LOG(*this, "Try unload Scene");
    EXPECT_LOG(*this, "No Scene to unload");
    // Pins the logged response as compact JSON with the name as the campaign's first field, for
    // example {"campaign":{"name":"Dino".
    EXPECT_TRUE(HasLogContaining(std::string(R"({"campaign":{"name":")") + c.name + "\""));
    EXPECT_EQ(World().Assets().UnloadRequests(), unloadsBefore + 1);
    // Loading the catalog takes further frames after the success event, hence the wait. The server
    // has a single Android catalog, so this key turns up for each of the campaigns in the table.
    EXPECT_TRUE(Await([&] { return CatalogHas("MorvaneDino"); }));
    // Content is looked up by brand and name joined: "Morvane" and "Dino" give the catalog's key,
    // while "Fair" and "Spring" give "FairSpring", which it lacks. A false value skips the wait
    // and does not assert that nothing was placed.
    if (c.placesContent) {
        EXPECT_TRUE(Await([&] { return Engine::SceneObject::Find("DinoContent") != nullptr; }));
    }

    const auto checks = Server().CodeChecks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].target, c.target);
    EXPECT_EQ(checks[0].code, c.code);
    EXPECT_EQ(checks[0].accessCode, serverAccessCode);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AcceptedCodeTest,
    testing::Values(AcceptedCase{"Plain", "DINO-01", "/api/campaign/DINO-01", "Dino", "Morvane",
                                 dinoAndroidUrl, true},
                    // One segment: the slash and the space are escaped, so the server sees the whole code.
                    AcceptedCase{"Escaped", "Spring Fair/2", "/api/campaign/Spring%20Fair%2F2", "Spring",
                                 "Fair", "http://{host}/content/{pad}/An\\dro\\id/catalog.json", false},
                    AcceptedCase{"Unreserved", "Tilde.dot_x~y-1", "/api/campaign/Tilde.dot_x~y-1", "Tilde",
                                 "", dinoAndroidUrl, false}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.label); });

struct RefusedCase {
    const char* label;
    const char* code;
    const char* accessCode;
    const char* target;
    int status;
};

class RefusedCodeTest : public CampaignWorld, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCodeTest, RaisesTheFailureAndKeepsTheStoredCampaign) {
    const RefusedCase& c = GetParam();
    // Replaces the constructor's configuration with the same roots and the case's own access code.
    WriteConfig(ServerRoot(), "http://127.0.0.1:1", c.accessCode);
    PlayerSettings::SetString("LastCode", "OLD");
    // No LastCampaign is stored, so the name given in the scene stays in place and any change by
    // the refused check would show.
    LoadClient(R"({"currentCampaignName": "Before"})");

    Client().CheckQRCode(c.code);
    ASSERT_TRUE(AwaitCheckOutcome());
    // The wait ends at the first event; the extra frames give a second event or a late write the
    // chance to appear before the counts are compared.
    StepFrames(3);

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_ERROR_LOG(*this, "HTTP error " + std::to_string(c.status));
    EXPECT_EQ(Stored("LastCode"), "OLD");
    EXPECT_EQ(Stored("LastCampaign"), "<absent>");
    EXPECT_EQ(Client().currentCampaignName, "Before");
    EXPECT_FALSE(HasLog("Try unload Textures"));
    const auto checks = Server().CodeChecks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].target, c.target);
    EXPECT_EQ(checks[0].status, c.status);
}

// WrongAccessCode uses a code that the server knows, so its 401 can come only from the access
// code. The other three send the right access code and get 404 for the campaign.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedCodeTest,
    testing::Values(RefusedCase{"UnknownCode", "NOPE-99", serverAccessCode, "/api/campaign/NOPE-99", 404},
                    RefusedCase{"EmptyCodePostsToTheBase", "", serverAccessCode, "/api/campaign/", 404},
                    // Dots alone would be folded into the parent path on the way.
                    RefusedCase{"DotSegment", "..", serverAccessCode, "/api/campaign/%2E%2E", 404},
                    RefusedCase{"WrongAccessCode", "DINO-01", "WRONGwrongWRONGwrong1234",
                                "/api/campaign/DINO-01", 401}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

TEST_F(CodeCheckTest, UnreachableServerFailsWithoutLeakingTheToken) {
    PlayerSettings::SetString("appDeviceToken", "tok-secret-4711");
    PlayerSettings::SetString("LastCode", "OLD");
    LoadClient();
    // Stopped after the configuration was written, so the client still holds a well-formed root at
    // which nothing answers any more.
    StopServer();

    Client().CheckQRCode("DINO-01");
    ASSERT_TRUE(AwaitCheckOutcome());

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    // Exactly one line: the failure has to be logged, but not once per layer it passes through.
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Stored("LastCode"), "OLD");
    EXPECT_FALSE(HasLogContaining("tok-secret-4711"));
}

TEST_F(CodeCheckTest, StoredTokenThatCannotBeSentFailsTheCheckAtOnce) {
    // A line break ends an HTTP header field, so the text after it would be read as a header of
    // its own.
    PlayerSettings::SetString("appDeviceToken", "tok\r\nX-Injected: 1");
    LoadClient();

    Client().CheckQRCode("DINO-01");

    // Checked without stepping a frame, so the failure has to be raised inside CheckQRCode itself.
    // The frames further down then confirm that no request reached the server.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_FALSE(HasLogContaining("X-Injected"));
    StepFrames(5);
    EXPECT_TRUE(Server().CodeChecks().empty());
}

TEST_F(CodeCheckTest, InactiveClientAnswersTheCheckWithAFailure) {
    LoadClient();
    Client().GetSceneObject().SetActive(false);

    Client().CheckQRCode("DINO-01");
    Client().LogAnaltyicsEvent("Object", 1, "Event", "");

    // Both calls log an error, which makes two lines, but only the check raises the failure event.
    // A caller waiting for a check's outcome therefore gets one even from an inactive client, and
    // within the call.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 2u);
}

struct ServerChoiceCase {
    const char* label;
    bool liveIsServer; // otherwise the test root is the server and the live root is closed
    const char* fields;
    const char* configExtra;
};

class ServerChoiceTest : public CampaignWorld, public testing::WithParamInterface<ServerChoiceCase> {};

// The root that should not be used is always the closed port, so a wrong choice ends in a failure
// instead of passing unnoticed. ConfigOverridesField, for instance, sets the field to false and
// the configuration to true; the live root is the server there, and the check succeeds only if the
// configuration wins.
TEST_P(ServerChoiceTest, ChecksGoToTheChosenRoot) {
    const ServerChoiceCase& c = GetParam();
    if (c.liveIsServer) {
        WriteConfig(ServerRoot(), "http://127.0.0.1:1", serverAccessCode, c.configExtra);
    } else {
        WriteConfig("http://127.0.0.1:1", ServerRoot(), serverAccessCode, c.configExtra);
    }
    LoadClient(c.fields);

    Client().CheckQRCode("DINO-01");
    ASSERT_TRUE(AwaitCheckOutcome());

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Server().CodeChecks().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, ServerChoiceTest,
    testing::Values(ServerChoiceCase{"LiveByDefault", true, "{}", ""},
                    ServerChoiceCase{"TestByField", false, R"({"_isLiveServer": false})", ""},
                    ServerChoiceCase{"TestByConfig", false, "{}", R"(, "useLiveServer": false)"},
                    ServerChoiceCase{"ConfigOverridesField", true, R"({"_isLiveServer": false})",
                                     R"(, "useLiveServer": true)"}),
    [](const testing::TestParamInfo<ServerChoiceCase>& info) { return std::string(info.param.label); });

struct ConfigCase {
    const char* label;
    // A function taking the world, because the table is built before any world exists and
    // RootWithPath needs the port of the running server.
    std::function<void(CampaignWorld&)> write;
    const char* errorPart; // of the error line at creation
};

class ConfigTest : public CampaignWorld, public testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigTest, BadConfigurationIsReportedAndChecksFailCleanly) {
    GetParam().write(*this);
    LoadClient();
    EXPECT_TRUE(HasLogContaining(GetParam().errorPart)) << GetParam().errorPart;
    // In RootWithPath the file holds the real access code, so the error line must name the bad
    // entry without quoting the rest of the file.
    EXPECT_FALSE(HasLogContaining(serverAccessCode));

    Client().CheckQRCode("DINO-01");
    ASSERT_TRUE(AwaitCheckOutcome());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

// Missing leaves the constructor's valid server.json in its usual place, so falling back to it
// would show up as a success. RootWithPath differs from a valid root by its trailing slash alone.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigTest,
    testing::Values(
        ConfigCase{"Missing", [](CampaignWorld&) { Base::APIDataManager::SetConfigPath("Config/none.json"); },
                   "none.json: cannot be read"},
        ConfigCase{"NotJson", [](CampaignWorld& w) { w.WriteDataFile("Config/server.json", "{accessCode"); },
                   "server.json: not a JSON object"},
        ConfigCase{"RootWithPath",
                   [](CampaignWorld& w) { w.WriteConfig(w.ServerRoot() + "/", "http://127.0.0.1:1"); },
                   "\"liveServerRoot\" must be"},
        ConfigCase{"EmptyAccessCode",
                   [](CampaignWorld& w) { w.WriteConfig(w.ServerRoot(), "http://127.0.0.1:1", ""); },
                   "\"accessCode\" must be"}),
    [](const testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.label); });

TEST_F(CodeCheckTest, ConfigurationCanComeFromAnotherFile) {
    const std::filesystem::path live = DataFolder() / "live.json";
    // The copy must be made before WriteConfig replaces the original. Afterwards the usual file
    // has two closed roots, so a success proves that live.json was read.
    std::filesystem::copy_file(DataFolder() / "Data" / "Config" / "server.json", live);
    WriteConfig("http://127.0.0.1:1", "http://127.0.0.1:1");
    Base::APIDataManager::SetConfigPath(live);
    LoadClient();

    Client().CheckQRCode("DINO-01");
    ASSERT_TRUE(AwaitCheckOutcome());
    EXPECT_EQ(successes, 1);
}

} // namespace
} // namespace Morvane::Testing
