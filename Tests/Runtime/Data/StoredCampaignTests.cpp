/*
 * Covers what the client keeps of a campaign between runs: restoring name and brand at creation,
 * replaying the stored campaign without a new code check, and refusing a record it cannot use.
 * Settings are stored before LoadClient, because the restore happens while the client is created.
 * The last suite checks the rule that the other tests rely on when they use an instance: the first
 * object of a type stays and a second one goes.
 */
#include "Engine/Core/SceneObject.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Runtime/General/InternetConnection.h"
#include "Runtime/General/LocalDataHolder.h"
#include "Tests/Runtime/Data/CampaignWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace Morvane::Testing {
namespace {

using Engine::PlayerSettings;

class StoredCampaignTest : public CampaignWorld {};

TEST_F(StoredCampaignTest, ReplayAfterARestartUsesTheSameNameBrandAndCatalog) {
    LoadClient();
    Client().CheckQRCode("DINO-01");
    ASSERT_TRUE(AwaitCheckOutcome());
    ASSERT_EQ(successes, 1);
    // Waits for the first run's catalog, so that the quit does not come in the middle of loading
    // it.
    ASSERT_TRUE(Await([&] { return CatalogHas("MorvaneDino"); }));

    World().Quit();
    Restart();
    // The scene brings a name of its own, which the stored "Dino" has to replace.
    LoadClient(R"({"currentCampaignName": "Scene"})");

    EXPECT_EQ(Client().currentCampaignName, "Dino");
    EXPECT_EQ(Client().CurrentCampaignBrand(), "Morvane");
    EXPECT_EQ(Stored("LastCode"), "DINO-01");
    // Shows that the restart dropped the catalog and the placed content, so finding DinoContent
    // later can only be the work of the replay. The server belongs to the fixture and keeps
    // running throughout.
    EXPECT_FALSE(CatalogHas("MorvaneDino"));
    EXPECT_EQ(Engine::SceneObject::Find("DinoContent"), nullptr);

    Client().ProcessCampaignDataOffline();
    // Only the key made of the restored brand and the stored name finds the content.
    EXPECT_TRUE(Await([&] { return Engine::SceneObject::Find("DinoContent") != nullptr; }));
    // Still the one check from the first run: the replay works from the stored settings and must
    // not ask the server about the code again.
    EXPECT_EQ(Server().CodeChecks().size(), 1u);
    EXPECT_EQ(Client().currentCampaignName, "Dino");
    EXPECT_EQ(Client().CurrentCampaignBrand(), "Morvane");
}

TEST_F(StoredCampaignTest, RecordWithoutRoomForTheVersionChangesNothing) {
    LoadClient(R"({"currentCampaignName": "Before"})");
    Base::CampaignResponse record;
    // The address is too short to take the app version. The client has to find that out before it
    // changes anything, since name, brand and both stored keys are expected untouched.
    record.campaign = {"Odd", "", "http://127.0.0.1:1/short", "Brand"};

    Client().ProcessCampaignData(record);

    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Client().currentCampaignName, "Before");
    EXPECT_EQ(Client().CurrentCampaignBrand(), "");
    EXPECT_EQ(Stored("LastCampaign"), "<absent>");
    EXPECT_EQ(Stored("LastURL"), "<absent>");
}

struct RestoreCase {
    const char* label;
    std::map<std::string, std::string> stored;
    const char* name;
    const char* brand;
};

class RestoreTest : public CampaignWorld, public testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, CreationRestoresNameAndBrandTogether) {
    // An empty map stores nothing, which is the state of a first start.
    for (const auto& [key, value] : GetParam().stored) {
        PlayerSettings::SetString(key, value);
    }
    LoadClient(R"({"currentCampaignName": "Scene"})");
    EXPECT_EQ(Client().currentCampaignName, GetParam().name);
    EXPECT_EQ(Client().CurrentCampaignBrand(), GetParam().brand);
}

// The name decides: without it a stored brand is ignored, so BrandWithoutName gives "Scene" and an
// empty brand, not "Scene" paired with "Morvane".
INSTANTIATE_TEST_SUITE_P(
    Stored, RestoreTest,
    testing::Values(
        RestoreCase{"Nothing", {}, "Scene", ""},
        // Stored before brands were kept.
        RestoreCase{"NameOnly", {{"LastCampaign", "Dino"}}, "Dino", ""},
        RestoreCase{"NameAndBrand", {{"LastCampaign", "Dino"}, {"LastBrand", "Morvane"}}, "Dino", "Morvane"},
        RestoreCase{"BrandWithoutName", {{"LastBrand", "Morvane"}}, "Scene", ""}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.label); });

struct SingletonCase {
    const char* type;
    // A function because the table is built before any scene is loaded, when there is no instance
    // to point to yet.
    std::function<Engine::Component*()> instance;
};

class SingletonTest : public CampaignWorld, public testing::WithParamInterface<SingletonCase> {};

TEST_P(SingletonTest, SecondInstanceRemovesItsOwnObject) {
    const std::string type = GetParam().type;
    LoadSceneFromString(R"({"objects": [{"name": "First", "components": [{"type": ")" + type +
                        R"("}]}, {"name": "Second", "components": [{"type": ")" + type + R"("}]}]})");
    // Gives the second object's removal a frame to take effect before the lookups.
    StepFrames(1);

    ASSERT_NE(GetParam().instance(), nullptr);
    EXPECT_EQ(GetParam().instance()->GetSceneObject().Name(), "First");
    EXPECT_EQ(Engine::SceneObject::Find("Second"), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("First"), nullptr);
}

// The type name also serves as the test's label, so it has to be a plain identifier.
INSTANTIATE_TEST_SUITE_P(
    Types, SingletonTest,
    testing::Values(SingletonCase{"APIDataManager", [] { return Base::APIDataManager::instance.Get(); }},
                    SingletonCase{"LocalDataHolder", [] { return Base::LocalDataHolder::instance.Get(); }},
                    SingletonCase{"InternetConnection",
                                  [] { return Base::InternetConnection::instance.Get(); }}),
    [](const testing::TestParamInfo<SingletonCase>& info) { return std::string(info.param.type); });

} // namespace
} // namespace Morvane::Testing
