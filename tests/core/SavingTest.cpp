/*
 * Checks the saving path and the two single-instance bases against a live engine. The saving tests
 * build an object with two saveable components, write or plant a JSON string in the store under
 * its identifier, and compare what the components hold after a restore. The version test looks at
 * the stored string itself after a version is recorded. The manager tests follow an instance
 * through lookup, duplication, quitting and destruction. gtest builds the fixture anew for each
 * test, so each one has its own Engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/Singleton.h"
#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"
#include "core/saving/SaveableEntity.h"
#include "core/saving/SavingSystem.h"
#include "core/saving/SavingWrapper.h"
#include "core/saving/Version.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace velmora {

/// Two saving components that sit on one object.
struct Doors : Component, ISaveable {
    SaveState CaptureState() const override { return {{"Open", open}, {"Count", count}}; }
    void RestoreState(const SaveState& state) override {
        // Count is read into a local before open is assigned. Given {"Open":"TRUE"} without a
        // Count, the tests expect open to stay false, so a failed read must leave before either
        // field changes.
        const int restored = state.GetInt("Count");
        open = state.GetBool("Open");
        count = restored;
    }
    bool open = false;
    int count = 0;
};

// Stores no values of its own; the flag shows whether a restore reached this component at all.
struct Lamp : Component, ISaveable {
    SaveState CaptureState() const override { return {}; }
    void RestoreState(const SaveState& /*state*/) override { restored = true; }
    bool restored = false;
};

struct Ward : SingletonBase<Ward> {};
struct Keeper : Singleton<Keeper> {};

namespace {

class SavingTest : public testing::Test {
protected:
    static GameObject& Saving(const std::string& identifier) {
        GameObject& object = GameObject::Create("Saving " + identifier);
        object.AddComponent<SaveableEntity>(identifier);
        // Doors goes on before Lamp, and the expected JSON lists the members in that order.
        object.AddComponent<Doors>();
        object.AddComponent<Lamp>();
        return object;
    }

    Engine engine;
};

TEST_F(SavingTest, AnObjectWritesOneCompactEntryWithAMemberPerComponentInOrder) {
    for (const std::string identifier : {"Ward 1", ""}) {
        GameObject& object = Saving(identifier);
        object.GetComponent<Doors>()->open = true;
        object.GetComponent<Doors>()->count = 3;
        SavingSystem::CaptureState(*object.GetComponent<SaveableEntity>());
        EXPECT_EQ(Store().GetString(identifier), R"({"Doors":{"Open":"True","Count":"3"},"Lamp":{}})");

        // A second object under the same identifier starts from the defaults, so open and 3 can
        // only have come from the store.
        GameObject& next = Saving(identifier);
        SavingSystem::RestoreOneState(*next.GetComponent<SaveableEntity>());
        EXPECT_TRUE(next.GetComponent<Doors>()->open) << identifier;
        EXPECT_EQ(next.GetComponent<Doors>()->count, 3) << identifier;
        EXPECT_TRUE(next.GetComponent<Lamp>()->restored) << identifier;
    }
}

TEST_F(SavingTest, AComponentWithoutAGoodMemberKeepsItsDefaultsAndTheOthersRestore) {
    // The cases are a missing Doors member, a missing Count, an Open that is no boolean beside a
    // good Count, and a Doors that is text instead of an object. Lamp comes after the bad member
    // and must still restore.
    for (const char* stored :
         {R"({"Lamp":{}})", R"({"Doors":{"Open":"TRUE"},"Lamp":{}})",
          R"({"Doors":{"Open":"yes","Count":"2"},"Lamp":{}})", R"({"Doors":"broken","Lamp":{}})"}) {
        GameObject& object = Saving("Ward 2");
        Store().SetString("Ward 2", stored);
        SavingSystem::RestoreOneState(*object.GetComponent<SaveableEntity>());
        EXPECT_FALSE(object.GetComponent<Doors>()->open) << stored;
        EXPECT_EQ(object.GetComponent<Doors>()->count, 0) << stored;
        EXPECT_TRUE(object.GetComponent<Lamp>()->restored) << stored;
    }
}

TEST_F(SavingTest, BooleansReadBackWhateverTheirCase) {
    GameObject& object = Saving("Ward 3");
    Store().SetString("Ward 3", R"({"Doors":{"Open":"tRuE","Count":"7"}})");
    SavingSystem::RestoreOneState(*object.GetComponent<SaveableEntity>());
    EXPECT_TRUE(object.GetComponent<Doors>()->open);
    EXPECT_EQ(object.GetComponent<Doors>()->count, 7);
    // The planted entry has no Lamp member, so its RestoreState is not called.
    EXPECT_FALSE(object.GetComponent<Lamp>()->restored);
}

TEST_F(SavingTest, AFirstStartAfterAnUpdateStoresTheNewVersionOnly) {
    // The version 0.9 is replaced by 1.0, and in the last case the unrelated Other member survives
    // the write.
    for (const auto& [stored, running, saved] : {
             std::tuple{R"({"Version":{"Version":"0.9"}})", "1.0", R"({"Version":{"Version":"1.0"}})"},
             std::tuple{"", "1.0", R"({"Version":{"Version":"1.0"}})"},
             std::tuple{R"({"Version":{"Version":"1.0"},"Other":{}})", "1.0",
                        R"({"Version":{"Version":"1.0"},"Other":{}})"},
         }) {
        if (*stored)
            Store().SetString("Version", stored);
        else
            Store().DeleteKey("Version");
        GameObject& holder = GameObject::Create("Version");
        holder.AddComponent<SaveableEntity>("Version");
        holder.AddComponent<Version>().Record(running);
        // Nothing else asks for a save here, so Record has to reach the store by itself.
        EXPECT_EQ(Store().GetString("Version"), saved) << stored;
    }
}

TEST_F(SavingTest, ASceneManagerIsFoundOrMadeAndASecondIsRemoved) {
    Ward* made = Ward::Instance().get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Ward");
    EXPECT_EQ(Ward::Instance().get(), made);

    // Errors are counted from this baseline, so that only the duplicate's own message is measured.
    const int errors = Log::errorCount();
    GameObject& second = GameObject::Create("Second ward");
    second.AddComponent<Ward>();
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(Ward::Instance().get(), made);
}

TEST_F(SavingTest, NothingIsMadeOnceTheApplicationQuits) {
    // Quit comes before the first Instance() call, so a lookup that still created an object would
    // show up in FindObjects.
    engine.Quit();
    EXPECT_EQ(Ward::Instance(), nullptr);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_TRUE(FindObjects<Ward>().empty());
    EXPECT_TRUE(FindObjects<Keeper>().empty());
}

TEST_F(SavingTest, AKeptManagerIsGoneForGoodOnceDestroyed) {
    Keeper* kept = Keeper::Instance().get();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->gameObject().name(), "Keeper (Singleton)");
    EXPECT_EQ(Keeper::Instance().get(), kept);
    Destroy(kept->gameObject());
    // A frame runs after Destroy before the lookup, which must then return null instead of making
    // a new Keeper.
    engine.Step(0.02);
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

}  // namespace
}  // namespace velmora
