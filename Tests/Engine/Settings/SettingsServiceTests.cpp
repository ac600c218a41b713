/*
 * Tests when player settings move between memory and settings.json in the world's data folder.
 * Values are set through PlayerSettings, then the world quits, saves or restarts, and the tests
 * look at the file or read the values back in the next run. Restart() without Quit() stands for a
 * run that ends abruptly.
 */
#include "Engine/Settings/PlayerSettings.h"
#include "Engine/Settings/SettingsService.h"
#include "Engine/Settings/StoredSettings.h"
#include "Tests/Fixtures/TestWorld.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using Engine::PlayerSettings;

class SettingsServiceTest : public Morvane::Testing::TestWorld {
protected:
    std::filesystem::path Folder() const { return DataFolder() / "persistent"; }
    std::filesystem::path File() const { return Folder() / "settings.json"; }
};

TEST_F(SettingsServiceTest, WritesReachTheDiskAtQuitAndAreReadInTheNextRun) {
    PlayerSettings::SetString("LastCode", "ABC");
    PlayerSettings::SetInt("Count", 3);
    PlayerSettings::SetFloat("Volume", 0.5f);
    StepFrames(3);
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before a flush";

    World().Quit();
    ASSERT_TRUE(std::filesystem::exists(File()));
    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Restart();
    EXPECT_EQ(PlayerSettings::GetString("LastCode"), "ABC");
    EXPECT_EQ(PlayerSettings::GetInt("Count"), 3);
    EXPECT_EQ(PlayerSettings::GetFloat("Volume"), 0.5f);
    // "Count" was stored as an integer, so the string lookup does not convert it to "3".
    EXPECT_EQ(PlayerSettings::GetString("Count", "none"), "none") << "another kind reads as the default";
}

TEST_F(SettingsServiceTest, WritesWithoutAFlushAreLostWhenTheRunEndsWithoutQuitting) {
    PlayerSettings::SetString("Kept", "yes");
    ASSERT_TRUE(PlayerSettings::Save());
    PlayerSettings::SetString("Unsaved", "no");
    // Neither this deletion nor the write before it is saved, so the next run sees the file as
    // Save() left it.
    PlayerSettings::DeleteKey("Kept");
    Restart();
    EXPECT_TRUE(PlayerSettings::HasKey("Kept"));
    EXPECT_FALSE(PlayerSettings::HasKey("Unsaved"));
}

TEST_F(SettingsServiceTest, AFileWrittenBeforeTheRunIsReadAtFirstUse) {
    // A separate store on the same folder writes the file before this test first touches
    // PlayerSettings.
    Engine::StoredSettings earlier(Folder().string());
    earlier.Load();
    earlier.SetString("LastURL", "https://cdn.example.com/catalog.json");
    // Flush() gives a value that tests false on success, the reverse of Save().
    ASSERT_FALSE(earlier.Flush());
    EXPECT_EQ(PlayerSettings::GetString("LastURL"), "https://cdn.example.com/catalog.json");
}

TEST_F(SettingsServiceTest, AQuitWithoutUseLeavesNoFileAndAFailedSaveSaysSo) {
    World().Quit();
    EXPECT_FALSE(std::filesystem::exists(File()));

    Restart();
    std::filesystem::remove_all(Folder());
    // A regular file takes the folder's path, so settings.json cannot be created beneath it and
    // the save has to fail.
    std::ofstream(Folder()) << "a file where the folder should be";
    PlayerSettings::SetString("Key", "value");
    EXPECT_FALSE(PlayerSettings::Save());
    EXPECT_TRUE(HasLogContaining("Stored settings not saved"));
    EXPECT_EQ(PlayerSettings::GetString("Key"), "value") << "the value stays in memory";
}

} // namespace
