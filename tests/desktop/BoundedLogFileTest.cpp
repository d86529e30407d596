/*
 * Writes more lines than two files of the bound can hold and checks their sizes and the last line,
 * twice on the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/services/BoundedLogFile.h"
#include "support/TempFolder.h"

namespace velmora::desktop {
namespace {

std::string LastLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    std::string last;
    while (std::getline(file, line)) last = line;
    return last;
}

TEST(BoundedLogFileTest, TheJournalKeepsItsNewestLinesWithinItsBoundAlsoAcrossARestart) {
    constexpr std::uintmax_t kBound = 200;
    const TempFolder folder;
    const auto path = folder / "events.log";
    const auto older = folder / "events.log.1";
    for (int run = 0; run < 2; ++run) {
        BoundedLogFile journal(path, kBound);
        // 40 lines are 390 characters without their line ends, nearly twice the bound, so the
        // journal has to move on to a new file while writing. The second run starts on the files
        // the first one left.
        for (int line = 0; line < 40; ++line) journal.Append(std::to_string(run) + ": line " + std::to_string(line));
        EXPECT_LE(std::filesystem::file_size(path), kBound);
        EXPECT_LE(std::filesystem::file_size(older), kBound);
        EXPECT_EQ(LastLine(path), std::to_string(run) + ": line 39");
    }
}

}  // namespace
}  // namespace velmora::desktop
