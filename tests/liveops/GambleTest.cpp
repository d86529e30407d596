/*
 * Tests a pop-up that offers three upgrade cards, one to be picked for free and the others through
 * ads. The constructor assembles the scene by hand: a game state, a controller whose upgrades
 * already have different levels, and the pick with its panel parts. The tests open the pick, play
 * enough frames for it to appear, collect cards and then read the levels back from the controller.
 * What a card shows and what the controller holds are thus checked separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/Gameplay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/gamble/GambleController.h"
#include "liveops/gamble/UpgradeCard.h"
#include "services/publisher/OrvelinRemoteConfig.h"
#include "services/publisher/OrvelinRemoteJSONConfig.h"
#include "support/GameState.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;

UpgradeData Upgrade(const std::string& label, UpgradeValueType valueType = UpgradeValueType::NUMERICAL,
                    UpgradeScopeType scope = UpgradeScopeType::GLOBAL) {
    UpgradeData data;
    data.upgradeLabel = label;
    data.upgradeDescription = "faster " + label;
    data.upgradeScopeType = scope;
    data.upgradeValueType = valueType;
    // A numerical upgrade shows 2 at level 1 and 0.5 more for each level above it, so 3 at level
    // 3. A percentage shows only the steps: +0.5% at level 2 and +1% at level 3.
    data.initialValue = 2;
    data.upgradeValueStep = 0.5f;
    data.maxLevel = 5;
    return data;
}

// Serves as the template from which the pick builds its cards, so it must fill in the parts that a
// card uses.
void MakeCard(GameObject& root) {
    auto& card = root.AddComponent<UpgradeCard>();
    card.buttonAd = root.AddChild("Ad");
    card.selectOutline = root.AddChild("Outline");
    card.cardCollectedMask = root.AddChild("Collected");
    card.cardBackground = root.AddComponent<ui::Image>();
    card.upgradeIcon = root.AddChild("Icon").AddComponent<ui::Image>();
    card.upgradeArrowIcon = root.AddChild("Arrow").AddComponent<ui::Image>();
    // Each pair holds the address of a label field, so the assignment in the loop writes into the
    // card itself.
    for (auto [label, name] : {std::pair{&card.upgradeLevelLabel, "Level"}, std::pair{&card.upgradeNameLabel, "Name"},
                               std::pair{&card.currentValLabel, "Now"}, std::pair{&card.nextValLabel, "Next"},
                               std::pair{&card.upgradeScopeLabel, "Scope"}}) {
        *label = root.AddChild(name).AddComponent<ui::Text>();
    }
}

/// A floor's pick with its level-up panel, and a controller of three player and two nurse upgrades.
class GambleTest : public testing::Test {
protected:
    GambleTest() {
        // Upgrades open up with purchases; with 0 here the pick would find none to offer.
        AddGameState(GameObject::Create("Floor")).m_HowMuchObjectUnlocked = 10;
        GameObject& upgrades = GameObject::Create("Upgrades");
        // Kept inactive until the databases are filled, so that the controller doesn't begin its
        // work without them.
        upgrades.SetActive(false);
        upgrades.AddComponent<SaveableEntity>("Floor1Upgrades");
        controller = upgrades.AddComponent<UpgradeController>();
        controller->upgradesDatabase.upgradesDatabase = {
            Upgrade("walk", UpgradeValueType::PERCENTAGE), Upgrade("carry"), Upgrade("clean"),
            Upgrade("nurse walk", UpgradeValueType::NUMERICAL, UpgradeScopeType::NURSE),
            Upgrade("nurse carry", UpgradeValueType::PERCENTAGE, UpgradeScopeType::NURSE)};
        controller->onlyPlayerUpgradesDatabase = controller->upgradesDatabase;
        upgrades.SetActive(true);
        // This leaves walk, carry and nurse walk at level 3, nurse carry at 2 and clean at 1. The
        // differences decide which cards a free pick draws.
        for (const char* label : {"walk", "walk", "carry", "carry", "nurse walk", "nurse walk", "nurse carry"}) {
            controller->IncreaseUpgradeLevel(label, false);
        }

        GameObject& root = GameObject::Create("Gamble");
        pick = root.AddComponent<GambleController>();
        pick->levelUpPanel = levelUp;
        pick->backgroundGroup = root.AddChild("Backdrop").AddComponent<ui::CanvasGroup>();
        pick->gambleBlock = root.AddChild("Block");
        pick->upgradeTitle = pick->gambleBlock->AddChild("Title");
        pick->buttonDescription = pick->gambleBlock->AddChild("Hint");
        pick->closeButtonText = pick->gambleBlock->AddChild("Close").AddComponent<ui::Text>();
        pick->upgradeItemsHolder = pick->gambleBlock->AddChild("Cards");
        pick->upgradeItemTemplate = MakeCard;
        // The pick starts hidden, backdrop included, so a test can tell whether opening it showed
        // them.
        pick->gambleBlock->SetActive(false);
        pick->backgroundGroup->gameObject().SetActive(false);
        GameManager::Instance()->m_IsRewardVideoDisable = true;
    }

    void Play(double seconds) {
        // Plays whole frames until at least the given time has passed.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    // Looks through both scopes, since the label alone doesn't tell which one an upgrade belongs
    // to. Returns -1 if neither has it.
    int Level(const std::string& label) const {
        for (const UpgradeScopeType scope : {UpgradeScopeType::GLOBAL, UpgradeScopeType::NURSE}) {
            for (const UpgradeInfo& info : controller->GetUpgradeInfos(scope)) {
                if (info.upgradeData.upgradeLabel == label) return info.upgradeLevel;
            }
        }
        return -1;
    }

    // `at` throws when the card doesn't exist, so a pick that was never filled fails the test
    // clearly.
    UpgradeCard& card(int i) const { return *pick->upgradeItems.at(i); }

    // Declared first because members are initialised in order and the next one already creates a
    // game object; it is also destroyed last.
    Engine engine;
    GameObject& levelUp = GameObject::Create("LevelUpPanel");
    Ref<UpgradeController> controller;
    Ref<GambleController> pick;
};

TEST_F(GambleTest, OpensOnlyOnceTheLevelUpPanelIsClosedAndShowsEachCardsLevelAndValues) {
    // The level-up panel is still open, so the request has to wait. It isn't lost: closing the
    // panel is enough to open the pick, without a second call.
    pick->ActivateGamblePopUp();
    Play(1);
    EXPECT_FALSE(pick->IsShown());
    levelUp.SetActive(false);
    Play(2);
    ASSERT_TRUE(pick->IsShown());
    ASSERT_EQ(pick->upgradeItems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Full size means that the cards have finished appearing.
        EXPECT_FLOAT_EQ(card(i).transform().localScale().x, 1);
        EXPECT_TRUE(card(i).CanSelect());
    }
    EXPECT_TRUE(pick->buttonDescription->gameObject().activeSelf()) << "the hint invites the free pick";

    // The free pick draws the least raised player upgrade and the two least raised of the staff.
    const struct {
        const char* label;
        const char* level;
        const char* now;
        const char* next;
        const char* scope;
    } shown[] = {
        {"clean", "1", "2", "2.5", "GLOBAL"},
        {"nurse walk", "3", "3", "3.5", "FLOOR 1"},
        {"nurse carry", "2", "+0.5%", "+1%", "FLOOR 1"},
    };
    // The order of the cards isn't fixed, so each expected one is looked up by its label.
    for (const auto& expected : shown) {
        const UpgradeCard* found = nullptr;
        for (int i = 0; i < 3; ++i) {
            if (card(i).GetUpgradeLabel() == expected.label) found = &card(i);
        }
        ASSERT_TRUE(found) << expected.label;
        EXPECT_EQ(found->upgradeLevelLabel->text(), expected.level);
        EXPECT_EQ(found->currentValLabel->text(), expected.now);
        EXPECT_EQ(found->nextValLabel->text(), expected.next);
        EXPECT_EQ(found->upgradeScopeLabel->text(), expected.scope);
    }
    // Only the first word is compared, because any of the three upgrades may be on this card. The
    // descriptions are written in lower case, so the card must have capitalised it.
    EXPECT_EQ(card(0).upgradeNameLabel->text().substr(0, 6), "FASTER");
}

TEST_F(GambleTest, TheFreePickAndEachAdRaiseOneLevelAndTheTwoCardModeStopsAtTwo) {
    const struct {
        // Without the setting all three cards can be collected, the free one and two through ads.
        // With it, the free one and a single ad use up the limit.
        const char* config;
        int collectable;
    } modes[] = {{R"({"game_config":{}})", 3}, {R"({"game_config":{"SeparateWorkersAndPlayerUpgrades":1}})", 2}};
    levelUp.SetActive(false);
    for (const auto& mode : modes) {
        OrvelinRemoteConfig::Get().document() = OrvelinRemoteJSONConfig::Parse(mode.config);
        pick->ShowGambleView();
        Play(2);
        ASSERT_TRUE(pick->IsShown()) << mode.config;
        // The second round starts from levels the first has raised, so only the differences are
        // compared.
        std::vector<int> before;
        before.reserve(3);
        for (int i = 0; i < 3; ++i) before.push_back(Level(card(i).GetUpgradeLabel()));

        card(0).SetCardCollected();
        card(0).SetCardCollected();  // A second press collects nothing more.
        Play(1);
        EXPECT_TRUE(pick->closeButtonText->gameObject().activeSelf());
        EXPECT_EQ(pick->closeButtonText->text(), "CLOSE");
        EXPECT_FALSE(card(1).CanSelect()) << "only its ad collects it now";
        // After the free pick an ordinary press on another card must do nothing; its ad button is
        // the only way left.
        card(1).SetCardCollected();
        EXPECT_FALSE(card(1).IsCardCollected());
        EXPECT_TRUE(card(1).buttonAd->activeSelf());
        EXPECT_TRUE(card(2).buttonAd->activeSelf());

        card(1).CollectAdButton();
        // In the two-card mode this comes after the limit is reached, so it must neither collect
        // the card nor raise its level.
        card(2).CollectAdButton();
        Play(1);
        int collected = 0;
        for (int i = 0; i < 3; ++i) {
            const int raised = Level(card(i).GetUpgradeLabel()) - before[i];
            EXPECT_EQ(raised, card(i).IsCardCollected() ? 1 : 0) << mode.config << " card " << i;
            // A collected card adds 1, since the bool converts to a number.
            collected += card(i).IsCardCollected();
        }
        EXPECT_EQ(collected, mode.collectable) << mode.config;
        // The ad button is gone in both modes: either the card was collected or no more may be.
        EXPECT_FALSE(card(2).buttonAd->activeSelf()) << mode.config;

        // Closing hides the pick and its backdrop, which lets the next round open it afresh.
        pick->OnCloseButton();
        EXPECT_FALSE(pick->IsShown());
        EXPECT_FALSE(pick->backgroundGroup->gameObject().activeSelf());
    }
}

TEST_F(GambleTest, TooFewUpgradesLeaveThePickShut) {
    // In the two-card mode only player upgrades are drawn, and none is open before the first purchase.
    OrvelinRemoteConfig::Get().document() =
        OrvelinRemoteJSONConfig::Parse(R"({"game_config":{"SeparateWorkersAndPlayerUpgrades":1}})");
    levelUp.SetActive(false);
    // Replaces the 10 from the constructor, before the pick looks for upgrades.
    GameManager::Instance()->m_HowMuchObjectUnlocked = 0;
    pick->ShowGambleView();
    Play(1);
    EXPECT_FALSE(pick->IsShown());
    // A backdrop left on would stay over the floor with no pick to close.
    EXPECT_FALSE(pick->backgroundGroup->gameObject().activeSelf());
}

}  // namespace
}  // namespace velmora
