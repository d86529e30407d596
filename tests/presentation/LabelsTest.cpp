/*
 * Runs floor labels, area locks and the worker upgrade label on a live engine. LabelManager builds
 * labels from templates stored per kind and lends them out, and a label pops in at a place and out
 * again over some frames. AreaLock shows its sign through the same manager and writes its state to
 * the key-value store. Timed effects are checked after stepping the engine, saving and events
 * straight after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/saving/SaveableEntity.h"
#include "engine/Gameplay.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "presentation/labels/AreaLock.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/labels/LabelText.h"
#include "presentation/labels/ShowLocalUpgradeUI.h"
#include "presentation/labels/ShowUI.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr LabelEnum kPrice = LabelEnum::UnlockBedLabel;
constexpr const char* kLockIdentifier = "area-lock";

/// A floor's label manager with templates of a price tag and an area-lock sign.
class LabelsTest : public testing::Test {
protected:
    LabelsTest() {
        // Both kinds share one template whose number sits on a child, with m_Text pointing at it;
        // LevelShown reads the sign through that field. ExpandLabel gets no template, which is why
        // asking for it returns null.
        const Prefab numbered = [](GameObject& root) {
            root.AddComponent<LabelText>().m_Text = root.AddChild("Number").AddComponent<ui::Text>();
        };
        manager->m_PrefebLabels[kPrice] = numbered;
        manager->m_PrefebLabels[LabelEnum::AreaLockLabel] = numbered;
    }

    void Play(double seconds) {
        for (double done = 0; done < seconds - Time::kTolerance; done += Time::kPhysicsStep) {
            engine.Step(Time::kPhysicsStep);
        }
    }

    // Each call makes a new object under the same identifier, so a second lock can load what the
    // first one saved.
    static AreaLock& AddLock() {
        GameObject& object = GameObject::Create("Lock");
        object.AddComponent<SaveableEntity>(kLockIdentifier);
        return object.AddComponent<AreaLock>();
    }

    static std::string LevelShown() {
        for (Label* label : LabelManager::Instance()->gameObject().GetComponentsInChildren<Label>()) {
            if (label->ReturnLabelEnum() == LabelEnum::AreaLockLabel)
                return label->GetComponent<LabelText>()->m_Text->text();
        }
        return "no sign";
    }

    static Transform& Placed(std::string name, const Vec3& position) {
        Transform& placed = GameObject::Create(std::move(name));
        placed.SetPosition(position);
        return placed;
    }

    Engine engine;
    Ref<LabelManager> manager = LabelManager::Instance();
    Transform& here = GameObject::Create("Here");
    Transform& there = Placed("There", {5, 0, 0});
};

TEST_F(LabelsTest, AFreedLabelIsLentAgainBeforeAnyNewerFreeOne) {
    Label* first = manager->ReturnLabel(kPrice);
    Label* second = manager->ReturnLabel(kPrice);
    Label* own = manager->ReturnLabelNotFromList(kPrice);
    ASSERT_TRUE(first && second && own);
    EXPECT_NE(first, second);
    EXPECT_NE(second, own);

    // The labels are freed in the order own, first, yet lent as first, own: the older label wins,
    // whichever was freed earlier. A label made outside the list is lent like the others once it
    // is free.
    own->NotUsing();
    first->NotUsing();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(manager->ReturnLabel(kPrice), first);
    EXPECT_EQ(manager->ReturnLabel(kPrice), own);

    // A free label of the kind does not stop a label of one's own from being made.
    first->NotUsing();
    EXPECT_NE(manager->ReturnLabelNotFromList(kPrice), first);
    EXPECT_EQ(manager->ReturnLabel(LabelEnum::ExpandLabel), nullptr);
}

TEST_F(LabelsTest, PopsAreIgnoredWhenRepeatedAndAPopOutAlwaysEndsHidden) {
    Label& label = *manager->ReturnLabel(kPrice);
    label.LabelActivation(here);
    Play(0.1);
    label.LabelActivation(there);
    EXPECT_EQ(label.transform().position(), here.position());

    // Cut short, the pop-out shrinks from where the pop-in had got to and still hides the label.
    label.DisableLabel();
    Play(0.4);
    EXPECT_FALSE(label.gameObject().activeSelf());
    EXPECT_EQ(label.transform().localScale(), Vec3(0));

    label.LabelActivation(there);
    Play(0.1);
    label.DisableLabel();
    // Activating during the pop-out starts the label again from zero at the new place. The half
    // second outlasts the 0.4 that was enough for hiding above, so a pop-out still running would
    // have hidden the label by then.
    label.LabelActivation(here);
    EXPECT_EQ(label.transform().localScale(), Vec3(0));
    Play(0.5);
    EXPECT_TRUE(label.gameObject().activeSelf());
    EXPECT_EQ(label.transform().localScale(), Vec3(1));
    EXPECT_EQ(label.transform().position(), here.position());
}

TEST(LabelNumberTest, ShowsSevenSignificantDigitsAndExponentsFromTenMillion) {
    // 9999999 is the largest whole number with seven digits, and a float holds it exactly; one
    // more gives eight digits and switches to the exponent form.
    const struct {
        float value;
        const char* shown;
    } cases[] = {
        {12345, "12345"}, {4, "4"}, {2.5f, "2.5"}, {9999999, "9999999"}, {10000000, "1E+07"}, {0, "0"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(FormatGeneral(value), shown) << value;
}

TEST_F(LabelsTest, ALockOpenedBeforeItWasEverShownIsSavedOpenAndStaysOpen) {
    AreaLock& lock = AddLock();
    int opened = 0;
    lock.m_DisableLevelNeedShow.Subscribe(lock, [&] { ++opened; });
    // No ActivateLock came before, so the lock has no sign yet, and the event and the saved entry
    // still have to follow at once.
    lock.UnlockLock();
    EXPECT_TRUE(lock.IsUnlcokedLock());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Store().GetString(kLockIdentifier), R"({"AreaLock":{"IsUnlocked":"True"}})");

    AreaLock& restored = AddLock();
    restored.m_DisableLevelNeedShow.Subscribe(restored, [&] { ++opened; });
    // Loading an open lock raises the event again, so a listener on the restored lock learns of
    // it; the count goes from 1 to 2.
    restored.Load();
    EXPECT_TRUE(restored.IsUnlcokedLock());
    EXPECT_EQ(opened, 2);
}

TEST_F(LabelsTest, ALockKeepsTheLevelItWasFirstShownWithAndItsSignGoesWhenItOpens) {
    AreaLock& lock = AddLock();
    lock.ActivateLock(4);
    // The second level is ignored: the sign still reads 4.
    lock.ActivateLock(7);
    EXPECT_TRUE(lock.IsLockActivated());
    EXPECT_EQ(LevelShown(), "4");

    lock.UnlockLock();
    Play(0.5);
    for (const Label* label : manager->gameObject().GetComponentsInChildren<Label>())
        EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(Store().GetString(kLockIdentifier), R"({"AreaLock":{"IsUnlocked":"True"}})");
}

TEST(WorkerUpgradeLabelTest, ShowsNearAWorkerOnlyWhenWorkersAreUpgradedPerFloor) {
    // The setting also serves as the expected count: 0 means no event and no label, 1 means one
    // opening and one closing.
    for (const int separate : {0, 1}) {
        SCOPED_TRACE(separate);
        Engine engine;
        Orvelin::remoteConfig().SeparateWorkersAndPlayerUpgrades = separate;
        GameObject& player = GameObject::Create("Player");
        player.AddComponent<CapsuleCollider>(0.5f, 2.0f, Vec3(0, 1, 0)).visitor = true;
        player.AddComponent<ShowUI>();
        // The player starts well outside the two-unit box, so that moving to the origin is an
        // entry and moving back an exit.
        player.SetPosition({20, 0, 0});

        GameObject& worker = GameObject::Create("Worker trigger");
        worker.SetTag("LocalUpgradeUI");
        worker.AddComponent<BoxCollider>(Vec3(2, 2, 2));
        auto& labelOwner = worker.AddComponent<ShowLocalUpgradeUI>();
        GameObject& label = worker.AddChild("Upgrade label");
        label.SetActive(false);
        labelOwner.m_LocalUpgradeWorkerUi = label;
        int shown = 0, hidden = 0;
        labelOwner.m_OnActivatePanel.Subscribe(worker, [&] { ++shown; });
        labelOwner.m_OnDisablePanel.Subscribe(worker, [&] { ++hidden; });

        const auto play = [&](double seconds) {
            for (double done = 0; done < seconds; done += Time::kPhysicsStep) engine.Step(Time::kPhysicsStep);
        };
        player.SetPosition(kZero);
        play(0.5);
        EXPECT_EQ(label.activeSelf(), separate == 1);
        EXPECT_EQ(shown, separate);
        player.SetPosition({20, 0, 0});
        play(0.5);
        EXPECT_FALSE(label.activeSelf());
        // With the setting off the label did not open, so leaving must not announce a closing
        // either.
        EXPECT_EQ(hidden, separate);
    }
}

}  // namespace
}  // namespace velmora
