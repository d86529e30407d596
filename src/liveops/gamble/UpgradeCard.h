/*
 * Declares a card of the upgrade pick: the widgets it fills, the two looks it chooses from and the
 * flags that decide whether it can be collected. The GambleController sets the card up with Init,
 * locks it with CanPlayerSelectCard and switches its ad button; the card calls the controller back
 * once it is collected.
 */
#pragma once

#include <string>
#include <vector>

#include "core/upgrades/UpgradeController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace velmora {

namespace ui {
class Graphic;
class Image;
class Text;
}  // namespace ui
class GambleController;
class PressMeAnimationAD;
class UIButtonScaleAnim;

/// One card of the upgrade pick: an upgrade with its level, its value now and after one more level.
class UpgradeCard : public Component {
public:
    static constexpr float CARD_POP_DURATION = 0.3f;
    static constexpr float CARD_POP_DELAY = 0.1f;
    // The pop grows the card to this scale and back to 1, each way in CARD_POP_DURATION, so 0.6 s
    // in all.
    static constexpr float CARD_POP_SCALE = 1.05f;

    /// How the card looks for a player-wide upgrade, and for one of this floor.
    struct Look {
        ui::Sprite cardBg;
        ui::Sprite arrowIcon;
        Color textColor;
        Color outlineColor;
    };

    // Kept from the last Init; GetUpgradeLabel returns a reference into it, so the text behind
    // that reference changes when the card is filled again.
    UpgradeController::UpgradeInfo data;
    Required<GameObject> buttonAd;
    Ref<PressMeAnimationAD> pressMeAnimation;
    Ref<UIButtonScaleAnim> uiButtonScaleAnim;
    Required<GameObject> selectOutline;
    Required<GameObject> cardCollectedMask;
    Required<ui::Image> cardBackground;
    Required<ui::Image> upgradeIcon;
    Required<ui::Image> upgradeArrowIcon;
    Required<ui::Text> upgradeLevelLabel;
    Required<ui::Text> upgradeNameLabel;
    Required<ui::Text> currentValLabel;
    Required<ui::Text> nextValLabel;
    Required<ui::Text> upgradeScopeLabel;
    std::vector<Ref<ui::Graphic>> textShadows;
    std::vector<Ref<ui::Graphic>> textOutlines;
    // Used when the upgrade's scope is GLOBAL; any other scope takes the floor look.
    Look global;
    Look floor;

    void Init(const UpgradeController::UpgradeInfo& info, int floorNumber);
    /// The card pressed.
    void SetCardCollected();
    void EnableAdButton(float pulseDelay, float showDelay);
    void DisableAdButton();
    /// The card's ad button.
    void CollectAdButton();
    void UnselectCard();
    void SetOutlinesAndShadows(Color colour);

    bool IsCardCollected() const { return isCollected; }
    bool IsAdButtonActivated() const { return adButtonActivated; }
    bool CanSelect() const { return canSelectPlayer; }
    const std::string& GetUpgradeLabel() const { return data.upgradeData.upgradeLabel; }
    UpgradeScopeType GetUpgradeScopeType() const { return data.upgradeData.upgradeScopeType; }
    void CanPlayerSelectCard(bool b) { canSelectPlayer = b; }
    void SetButtonAnimationIndex(int i);
    void SetButtonAnimationDelayTime(float d);

private:
    void OnCreate() override;

    Ref<GambleController> gambleController;
    // Set once per Init; a collected card ignores further presses and ad buttons.
    bool isCollected = false;
    // False while the free pick is spent; the ad's callback sets it again for its own card.
    bool canSelectPlayer = true;
    // True from the request on, so it can be true before buttonAd is visible.
    bool adButtonActivated = false;
};

}  // namespace velmora
