/*
 * Tests the key-value store against a real temporary folder: what survives closing, killing,
 * damage and a full disk. The tests write through one KeyValueStore and look through a freshly
 * opened one, which sees what reached the disk and not what the writer holds in memory. Where a
 * damaged store must be set aside, its content is compared byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/KeyValueStore.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    KeyValueStore Opened() const {
        KeyValueStore store;
        store.Open(folder.path());
        return store;
    }

    void SaveCash(int cash) const {
        KeyValueStore store = Opened();
        store.SetInt("cash", cash);
        // The padding makes the file large enough to be cut or overwritten in the middle.
        store.SetString("padding", std::string(20000, 'x'));
        ASSERT_TRUE(store.Flush());
    }

    Engine engine;
    TempFolder folder;
};

TEST_F(StoreTest, KeepsFlushedValuesWithTheirTypes) {
    {
        KeyValueStore store = Opened();
        store.SetInt("int", -7);
        store.SetFloat("float", 2.0f);
        store.SetString("it's; text", "007");
        store.SetInt("deleted", 1);
        store.Flush();
        store.DeleteKey("deleted");
        store.Flush();
        // Set after the last flush, and lost, as closing the store does not flush.
        store.SetInt("never flushed", 1);
    }
    KeyValueStore store = Opened();
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2.0f);
    EXPECT_EQ(store.GetString("it's; text"), "007");
    // Types are not converted: a string read as an integer gives the default.
    EXPECT_EQ(store.GetInt("it's; text", -1), -1);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_FALSE(store.HasKey("never flushed"));

    store.DeleteAll();
    store.SetInt("after", 1);
    store.Flush();
    EXPECT_FALSE(Opened().HasKey("int"));
    EXPECT_TRUE(Opened().HasKey("after"));
}

TEST_F(StoreTest, ATransactionHoldsBackTheFlushesInsideIt) {
    KeyValueStore store = Opened();
    {
        KeyValueStore::Transaction outer(store);
        {
            KeyValueStore::Transaction inner(store);
            store.SetInt("wallet", 5);
            // Neither this flush nor the end of the inner transaction writes; the end of the outer
            // one does, without another Flush().
            store.Flush();
        }
        EXPECT_FALSE(Opened().HasKey("wallet"));
    }
    EXPECT_EQ(Opened().GetInt("wallet"), 5);
}

TEST_F(StoreTest, AWriterKilledAtAnyMomentLeavesOneWholeFlush) {
    constexpr int kRecords = 20;
    const auto record = [](int generation) { return std::to_string(generation) + std::string(600, '.'); };
    int generation = 0;
    // Goes on past 40 rounds until at least one flush has landed, as a writer may be killed before
    // its first.
    for (int round = 0; round < 40 || generation == 0; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            KeyValueStore store = Opened();
            // The child has no way out of this loop but the kill, so it does not run on into the
            // test.
            for (int next = generation + 1;; ++next) {
                store.SetInt("generation", next);
                for (int i = 0; i < kRecords; ++i) store.SetString(std::to_string(i), record(next));
                store.Flush();
            }
        }
        usleep(Random::Range(0, 30'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const KeyValueStore store = Opened();
        ASSERT_GE(store.GetInt("generation"), generation);
        generation = store.GetInt("generation");
        // All 20 records must carry the generation just read; a mix would be half a flush. With
        // nothing flushed yet, the generation is 0 and the default record(0) matches.
        for (int i = 0; i < kRecords; ++i) ASSERT_EQ(store.GetString(std::to_string(i), record(0)), record(generation));
    }
    EXPECT_FALSE(fs::exists(folder / "store.db.damaged-1"));
}

TEST_F(StoreTest, ADamagedStoreIsSetAsideAndTheGoodCopyUsed) {
    SaveCash(100);
    // After the second save the good copy still holds 100, so that value shows that the copy was
    // used. It has to last through all five damages.
    SaveCash(200);
    const std::string sound = *ReadFile(folder / "store.db");
    const std::string damages[] = {"", sound.substr(0, 50), sound.substr(0, sound.size() / 2), std::string(9000, '#'),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '#')};
    int number = 0;
    for (const std::string& damaged : damages) {
        WriteFileAtomically(folder / "store.db", damaged);
        EXPECT_EQ(Opened().GetInt("cash"), 100) << number;
        EXPECT_EQ(ReadFile(folder / ("store.db.damaged-" + std::to_string(++number))), damaged);
    }
}

TEST_F(StoreTest, StartsAfreshWhenTheGoodCopyIsDamagedToo) {
    WriteFileAtomically(folder / "store.db", "garbage");
    WriteFileAtomically(folder / "store.good.db", "rubbish");
    SaveCash(5);
    EXPECT_EQ(Opened().GetInt("cash"), 5);
    // The damaged store took the number 1, so the good copy is set aside as 2.
    EXPECT_EQ(ReadFile(folder / "store.db.damaged-2"), "rubbish");
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndLosesNothing) {
    KeyValueStore store = Opened();
    WriteFileAtomically(folder / "file", "old");
    store.SetInt("cash", 9);
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.FlushToDisk());
        EXPECT_THROW(WriteFileAtomically(folder / "file", "new"), std::system_error);
    }
    // The second failed flush adds no error, and the value stays in memory until the disk has room
    // again.
    EXPECT_EQ(Log::errorCount(), 1);
    EXPECT_EQ(ReadFile(folder / "file"), "old");
    EXPECT_TRUE(store.FlushToDisk());
    EXPECT_EQ(Opened().GetInt("cash"), 9);
}

TEST_F(StoreTest, ADataFolderServesOneGameAtATime) {
    {
        const DataFolder first(folder / "new/data");
        EXPECT_THROW(DataFolder(folder / "new/data"), std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder(folder / "new/data"));
    // The lock is a file, so no folder can be made below it.
    EXPECT_THROW(DataFolder(folder / "new/data/lock/below a file"), std::runtime_error);
}

}  // namespace
}  // namespace velmora
