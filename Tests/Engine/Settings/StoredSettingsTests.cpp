#include "Engine/Settings/StoredSettings.h"
#include "Tests/Engine/Settings/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace {

using Engine::StoredSettings;
using testing::HasSubstr;

class StoredSettingsTest : public testing::Test {
protected:
    // A second instance over the same folder, as after a restart.
    StoredSettings Reopened() const {
        StoredSettings settings(folder.Path());
        EXPECT_EQ(settings.Load(), std::nullopt);
        return settings;
    }

    TemporaryFolder folder;
};

TEST_F(StoredSettingsTest, EveryKindSurvivesARestart) {
    const std::string texts[] = {"", "plain", "5", "Grüße ✓ 日本", std::string("nul\0inside", 10)};
    const int integers[] = {0, -1, 42, INT_MIN, INT_MAX};
    const float floats[] = {0.1f, -0.0f, 1e-42f, FLT_MAX, -FLT_MAX, INFINITY, -INFINITY};
    {
        StoredSettings settings(folder.Path());
        ASSERT_EQ(settings.Load(), std::nullopt);
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            settings.SetString("text" + std::to_string(i), texts[i]);
        }
        for (std::size_t i = 0; i < std::size(integers); ++i) {
            settings.SetInt("int" + std::to_string(i), integers[i]);
        }
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            settings.SetFloat("float" + std::to_string(i), floats[i]);
        }
        settings.SetFloat("nan", NAN);
        ASSERT_EQ(settings.Flush(), std::nullopt);
    }
    const StoredSettings settings = Reopened();
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(settings.GetString("text" + std::to_string(i), "default"), texts[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(integers); ++i) {
        EXPECT_EQ(settings.GetInt("int" + std::to_string(i), 7), integers[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.GetFloat("float" + std::to_string(i), 7)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << i;
    }
    EXPECT_TRUE(std::isnan(settings.GetFloat("nan", 7)));
}

TEST_F(StoredSettingsTest, ReadingAnotherKindGivesTheDefault) {
    {
        StoredSettings settings(folder.Path());
        ASSERT_EQ(settings.Load(), std::nullopt);
        settings.SetString("text", "5");
        settings.SetInt("int", 5);
        settings.SetFloat("float", 5.0f);
        settings.SetString("changed", "was text");
        settings.SetInt("changed", 9);
        EXPECT_EQ(settings.GetInt("text", -1), -1);
        EXPECT_EQ(settings.GetString("changed", "none"), "none");
        ASSERT_EQ(settings.Flush(), std::nullopt);
    }
    const StoredSettings settings = Reopened();
    EXPECT_EQ(settings.GetInt("text", -1), -1);
    EXPECT_EQ(settings.GetFloat("text", -1), -1);
    EXPECT_EQ(settings.GetString("int", "none"), "none");
    EXPECT_EQ(settings.GetFloat("int", -1), -1);
    EXPECT_EQ(settings.GetInt("float", -1), -1);
    EXPECT_EQ(settings.GetString("float", "none"), "none");
    EXPECT_EQ(settings.GetInt("changed", -1), 9);
    EXPECT_EQ(settings.GetString("changed", "none"), "none");
    EXPECT_EQ(settings.GetInt("absent", -1), -1);
}

TEST_F(StoredSettingsTest, WritesReachTheDiskOnlyOnFlush) {
    StoredSettings settings(folder.Path());
    ASSERT_EQ(settings.Load(), std::nullopt);
    settings.SetInt("kept", 1);
    ASSERT_EQ(settings.Flush(), std::nullopt);
    settings.SetInt("kept", 2);
    settings.SetString("pending", "x");
    EXPECT_EQ(settings.GetInt("kept", 0), 2);
    EXPECT_EQ(Reopened().GetInt("kept", 0), 1);
    EXPECT_FALSE(Reopened().HasKey("pending"));

    ASSERT_EQ(settings.Load(), std::nullopt);
    EXPECT_EQ(settings.GetInt("kept", 0), 1) << "Load drops unflushed changes";
    EXPECT_FALSE(settings.HasKey("pending"));
}

TEST_F(StoredSettingsTest, DeletionsAreStoredByFlush) {
    {
        StoredSettings settings(folder.Path());
        ASSERT_EQ(settings.Load(), std::nullopt);
        settings.SetInt("a", 1);
        settings.SetInt("b", 2);
        ASSERT_EQ(settings.Flush(), std::nullopt);
        settings.DeleteKey("a");
        settings.DeleteKey("never there");
        EXPECT_FALSE(settings.HasKey("a"));
        EXPECT_TRUE(settings.HasKey("b"));
        ASSERT_EQ(settings.Flush(), std::nullopt);
    }
    {
        StoredSettings settings = Reopened();
        EXPECT_FALSE(settings.HasKey("a"));
        EXPECT_EQ(settings.GetInt("b", 0), 2);
        settings.DeleteAll();
        EXPECT_FALSE(settings.HasKey("b"));
        ASSERT_EQ(settings.Flush(), std::nullopt);
    }
    EXPECT_FALSE(Reopened().HasKey("b"));
}

TEST_F(StoredSettingsTest, FileIsPrivateToTheUser) {
    // A file left by an earlier crash, and an old file, both readable by others.
    folder.Write("settings.json.tmp", "partial");
    folder.Write("settings.json", "{}");
    ::chmod(folder.File("settings.json.tmp").c_str(), 0666);
    ::chmod(folder.File("settings.json").c_str(), 0644);
    StoredSettings settings(folder.Path());
    ASSERT_EQ(settings.Load(), std::nullopt);
    settings.SetString("secret", "token");
    ASSERT_EQ(settings.Flush(), std::nullopt);
    struct stat status {};
    ASSERT_EQ(::stat(folder.File("settings.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(folder.File("settings.json.tmp")));
}

TEST_F(StoredSettingsTest, CorruptFileIsKeptAsideAndReported) {
    const std::string cases[] = {
        "{",
        "not json",
        "[]",
        "",
        R"({"k": 5})",
        R"({"k": {"type": "int", "value": "5"}})",
        R"({"k": {"type": "int", "value": 1.5}})",
        R"({"k": {"type": "int", "value": 3000000000}})",
        R"({"k": {"type": "float", "value": 1e300}})",
        R"({"k": {"type": "bool", "value": true}})",
        R"({"k": {"type": "string", "value": "x", "extra": 1}})",
        R"({"ok": {"type": "int", "value": 1}, "k": {"type": "string"}})",
        "{\"k\": {\"type\": \"string\", \"value\": \"\xff\"}}",
    };
    for (const std::string& broken : cases) {
        SCOPED_TRACE(broken);
        TemporaryFolder local;
        local.Write("settings.json", broken);
        StoredSettings settings(local.Path());
        const std::optional<std::string> warning = settings.Load();
        ASSERT_TRUE(warning);
        EXPECT_THAT(*warning, HasSubstr("settings.json.corrupt"));
        EXPECT_FALSE(settings.HasKey("ok"));
        EXPECT_FALSE(settings.HasKey("k"));
        EXPECT_EQ(local.Read("settings.json"), broken) << "loading must not touch the broken file";

        settings.SetInt("fresh", 3);
        ASSERT_EQ(settings.Flush(), std::nullopt);
        EXPECT_EQ(local.Read("settings.json.corrupt"), broken);
        StoredSettings reopened(local.Path());
        EXPECT_EQ(reopened.Load(), std::nullopt);
        EXPECT_EQ(reopened.GetInt("fresh", 0), 3);
    }
}

TEST_F(StoredSettingsTest, UnreadableFileIsKeptAsideAndReported) {
    std::filesystem::create_directory(folder.File("settings.json"));
    StoredSettings settings(folder.Path());
    ASSERT_TRUE(settings.Load());
    settings.SetInt("fresh", 3);
    ASSERT_EQ(settings.Flush(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("settings.json.corrupt")));
    EXPECT_EQ(Reopened().GetInt("fresh", 0), 3);
}

TEST_F(StoredSettingsTest, FlushBeforeLoadKeepsTheStoredFile) {
    folder.Write("settings.json", R"({"k": {"type": "int", "value": 1}})");
    StoredSettings settings(folder.Path());
    settings.SetInt("other", 2);
    EXPECT_TRUE(settings.Flush());
    EXPECT_EQ(Reopened().GetInt("k", 0), 1);
}

TEST_F(StoredSettingsTest, FailedFlushIsReported) {
    StoredSettings settings(folder.File("missing-folder"));
    ASSERT_EQ(settings.Load(), std::nullopt);
    settings.SetInt("k", 1);
    const std::optional<std::string> error = settings.Flush();
    ASSERT_TRUE(error);
    EXPECT_THAT(*error, HasSubstr("missing-folder"));
    EXPECT_EQ(settings.GetInt("k", 0), 1);
}

TEST_F(StoredSettingsTest, RejectsTextThatIsNotUtf8) {
    StoredSettings settings(folder.Path());
    ASSERT_EQ(settings.Load(), std::nullopt);
    EXPECT_THROW(settings.SetString("k", "\xc3"), std::invalid_argument);
    EXPECT_THROW(settings.SetInt("\xff", 1), std::invalid_argument);
    EXPECT_FALSE(settings.HasKey("k"));
    EXPECT_EQ(settings.Flush(), std::nullopt);
}

} // namespace
