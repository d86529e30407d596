#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace velmora {

class GameManager;
class OfflineManager;
class SaveProgression;
namespace ui {
class CanvasGroup;
class FloatingJoystick;
class Image;
class ScrollView;
class Text;
}  // namespace ui

/// One floor's row of the elevator panel: it takes the player there, and collects what that floor earned meanwhile.
class UIFloorButton : public Component {
public:
    static constexpr const char* kCollectPlacement = "ad_rewarded_collect_floor_money";
    /// From this share of its cap, a floor's stored money can be collected.
    static constexpr float kCollectFromShare = 0.75f;

    Required<ui::Text> floorNameLabel;
    Required<ui::Text> floorNumberLabel;
    /// On the ad button and on the ticket button: what collecting pays.
    Required<ui::Text> floorCollectRewardCashText;
    Required<ui::Text> floorCollectedTickerCashText;
    /// The stored money, inside `moneyText`.
    Required<ui::Text> floorCollectedCashText;
    Required<ui::Image> floorButtonOutline;
    Ref<ui::Image> floorRewardButtonImage;
    Required<GameObject> lockIcon;
    Required<GameObject> moneyText;
    Required<GameObject> videoRewardButton;
    Required<GameObject> ticketButton;
    Required<GameObject> newFloor;
    ui::Sprite currentFloorOutline;
    ui::Sprite regularFloorOutline;
    Ref<GameManager> gameManager;
    Ref<SaveProgression> saveProgression;

    int floorIndex = 0;
    /// The offline entry that this button collects.
    int rewardindex = 0;
    bool isActive = false;
    bool m_IsCurrentScene = false;
    bool isUnlocked = false;

    void Init(std::function<void(int)> floorSelected, int index, const std::string& name, bool isCurrent,
              std::function<void(int)> rewardTouched, SaveProgression* wallet, bool active);
    void UpdateRewardButton(float share, int storedMoney, int collectValue, bool open, int entry, int level);
    void OnButtonSelected();
    void OnRewardButtonSelected();

private:
    void HideCollecting();
    void Collect();

    std::function<void(int)> onFloorSelected;
    std::function<void(int)> OnRewardButtonTouch;
};

/// The pop-up of the elevator's floors.
class ElevatorPanel : public Component {
public:
    struct FloorData {
        int floorIndex = 0;
        std::string floorSceneName;
        std::string floorName;
    };

    /// The floors, bottom first.
    std::vector<FloorData> allFloorData;
    /// Made when the panel is created, top floor first.
    std::vector<Ref<UIFloorButton>> floorButtons;
    Required<Transform> floorButtonsParent;
    /// Builds one floor's button under the list.
    Prefab floorButtonPrefab;
    Required<GameObject> floorSelectPopup;
    Required<ui::CanvasGroup> bgCanvasGroup;
    Required<ui::ScrollView> scrollRect;
    /// The HUD's sign that some other floor's money can be collected.
    Ref<GameObject> showCollectRewardButton;
    Ref<ui::FloatingJoystick> joystickComponent;
    Ref<OfflineManager> m_OfflineManager;
    Ref<GameManager> m_GameManager;
    bool isPopupShown = false;
    int currentSceneIndex = 0;

    void ShowPopup();
    void HidePopup();
    void GoToFloor(int floorIndex);
    void UpdateButtons();
    void CheckIfActivateRewardCollectButtonUI();
    void CreateFloorButtons();

    /// The button made for the floor at `position` in `allFloorData`.
    UIFloorButton* ButtonOf(std::size_t position) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine ScrollToCurrentFloor();

    std::function<void(int)> onFloorSelected;
};

}  // namespace velmora
