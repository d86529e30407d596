/*
 * Checks that saved settings come back unchanged from their JSON file, that the file is private to
 * its owner, and that bad content falls back to the starting values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/publisher/OrvelinSavedSettings.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

TEST(SavedSettingsTest, TheSettingsSurviveAnyTextAndAreTheOwnersAlone) {
    const TempFolder folder;
    const auto path = folder / "OrvelinSettings.json";
    OrvelinSavedSettings saved;
    saved.deviceId = "device";
    // Written without escaping, this text would close its own string and add a second noads of
    // false, which is why noads is saved as true below.
    saved.source = R"(net","noads":false,"x":")";
    // JSON allows none of these characters to stand raw in a string.
    saved.campaign = "line\nbreak \\ and \x01";
    saved.level = 7;
    saved.noads = true;
    saved.Save(path);

    const OrvelinSavedSettings loaded = OrvelinSavedSettings::Load(path);
    EXPECT_EQ(loaded.source, saved.source);
    EXPECT_EQ(loaded.campaign, saved.campaign);
    EXPECT_EQ(loaded.level, 7);
    EXPECT_TRUE(loaded.noads);

    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask keeps the permission bits; 0600 lets the owner read and write and gives group and
    // others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary is left";
}

TEST(SavedSettingsTest, AnUnreadableFileGivesTheStartingValues) {
    const TempFolder folder;
    const auto path = folder / "OrvelinSettings.json";
    // In turn: no text, valid JSON that is not an object, values of the wrong type, and text cut
    // short.
    for (const char* text : {"", "null", "[1]", R"({"noads":"yes"})", R"({"level":1.5})", "{\"noads\":tru"}) {
        std::ofstream(path) << text;
        const OrvelinSavedSettings loaded = OrvelinSavedSettings::Load(path);
        EXPECT_FALSE(loaded.noads) << text;
        EXPECT_EQ(loaded.level, 0) << text;
    }
}

TEST(SavedSettingsTest, AValueOfTheWrongTypeKeepsItsStartingValueAndTheOthersLoad) {
    const TempFolder folder;
    const auto path = folder / "OrvelinSettings.json";
    // Good and bad values alternate, so loading cannot stop at the first bad one.
    std::ofstream(path) << R"({"deviceId":"device","level":"x","stage":-1,"trackingPopupShown":"","noads":true})";
    const OrvelinSavedSettings loaded = OrvelinSavedSettings::Load(path);
    EXPECT_EQ(loaded.deviceId, "device");
    EXPECT_EQ(loaded.level, 0);
    EXPECT_EQ(loaded.stage, -1);
    EXPECT_FALSE(loaded.trackingPopupShown);
    EXPECT_TRUE(loaded.noads);
}

}  // namespace
}  // namespace velmora
