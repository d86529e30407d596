/*
 * Checks the storage helpers on two levels: single values with the list of keys written so far,
 * and whole objects turned into JSON and back. Some tests go through PersistentData and then look
 * into the underlying store, or write to the store directly to plant text that Serialize would not
 * produce.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/saving/PersistentData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The fields are declared out of alphabetical order and mostly have defaults other than zero, so
// sorting and falling back to defaults both show in the results.
struct Marker {
    int zeta = 3;
    float beta = 0.5f;
    bool alpha = false;
    std::string name = "none";

    template <class Visit>
    void ForEachField(Visit&& visit) {
        visit("zeta", zeta);
        visit("beta", beta);
        visit("alpha", alpha);
        visit("name", name);
    }
};

class PersistentDataTest : public testing::Test {
protected:
    Engine engine;
};

TEST_F(PersistentDataTest, TheKeyListHoldsEachKeyWrittenInThisRunOnce) {
    PersistentData::SetInt("QUALITY_SETTINGS", 2);
    // The key list is stored under a key of its own and therefore contains itself.
    EXPECT_THAT(PersistentData::GetStoredKeys(), ElementsAre("QUALITY_SETTINGS", "STORED_KEYS"));
    EXPECT_EQ(Store().GetString("STORED_KEYS"), R"(["QUALITY_SETTINGS","STORED_KEYS"])");

    PersistentData::SetInt("QUALITY_SETTINGS", 1);
    PersistentData::SetString("marker", "x");
    PersistentData::DeleteKey("marker");
    // Deleting a value leaves its key in the list.
    EXPECT_THAT(PersistentData::GetStoredKeys(), ElementsAre("QUALITY_SETTINGS", "STORED_KEYS", "marker"));

    // Clearing removes the list but not the values it named; the next write starts a new list.
    PersistentData::ClearStoredKeys();
    EXPECT_FALSE(PersistentData::HasKey("STORED_KEYS"));
    EXPECT_EQ(PersistentData::GetInt("QUALITY_SETTINGS"), 1);
    PersistentData::SaveJsonData(Marker{}, "marker");
    EXPECT_EQ(Store().GetString("STORED_KEYS"), R"(["marker","STORED_KEYS"])");
}

TEST_F(PersistentDataTest, ObjectsKeepOnlyWhatDiffersFromTheirDefaultsInNameOrder) {
    EXPECT_EQ(PersistentData::Serialize(Marker{}), "{}");
    // The beta given here equals its default and is therefore left out of the text.
    const Marker changed{.zeta = 4, .beta = 0.5f, .alpha = true, .name = "ward"};
    EXPECT_EQ(PersistentData::Serialize(changed), R"({"alpha":true,"name":"ward","zeta":4})");

    // A null keeps the default, and an unknown key is skipped without spoiling the rest.
    const Marker read = PersistentData::Deserialize<Marker>(R"({"zeta":9,"beta":null,"unknown":[1]})");
    EXPECT_EQ(read.zeta, 9);
    EXPECT_EQ(read.beta, 0.5f);
    EXPECT_EQ(read.name, "none");

    PersistentData::SaveJsonData(changed, "marker");
    EXPECT_EQ(PersistentData::LoadJsonData<Marker>("marker").name, "ward");
}

TEST_F(PersistentDataTest, AMissingOrUnreadableObjectLoadsAsItsDefaults) {
    EXPECT_EQ(PersistentData::LoadJsonData<Marker>("absent").zeta, 3);
    EXPECT_FALSE(PersistentData::HasKey("absent"));
    EXPECT_TRUE(PersistentData::GetStoredKeys().empty());

    // One bad field rejects the whole object: in the last text the name is valid, yet it comes
    // back as "none". The long number is above 2147483647, the largest 32-bit int.
    for (const char* text : {"{\"zeta\":", "[1]", R"({"zeta":"4"})", R"({"zeta":1.5})", R"({"alpha":1})",
                             R"({"zeta":9999999999})", R"({"name":"ward","beta":"x"})"}) {
        Store().SetString("marker", text);
        const int errors = Log::errorCount();
        const Marker loaded = PersistentData::LoadJsonData<Marker>("marker");
        EXPECT_EQ(Log::errorCount(), errors + 1) << text;
        EXPECT_EQ(loaded.zeta, 3) << text;
        EXPECT_EQ(loaded.name, "none") << text;
    }
}

}  // namespace
}  // namespace velmora
