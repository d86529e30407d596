#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace velmora {

struct SceneLoad;
namespace ui {
class Canvas;
class CanvasGroup;
class Image;
class Rect;
}  // namespace ui

/// The loading screen, kept for the whole run: the only way the game changes floors. A floor loads behind it and
/// activates once it has nearly loaded and the services kit is up.
class SceneLoader : public Component {
public:
    /// Expected seconds of waiting for the services kit.
    static constexpr float EXPECTED_LOAD_TIME = 5.0f;
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr const char* LAST_SCENE_KEY = "Last Scene Played";
    static constexpr const char* DEFAULT_SCENE = "1_Floor";

    /// The kept loader, or none.
    static SceneLoader* Instance();

    /// Raised with the scene's name when a load starts.
    Event<const std::string&> OnStartLoad;

    Required<ui::Canvas> canvas;
    Required<ui::Image> fillImage;
    Required<ui::CanvasGroup> bgCanvasGroup;
    /// Rides on the bar's leading edge.
    Required<ui::Rect> m_Fatty;

    void LoadGameScene();
    /// The floor played last; the first floor when none is stored or the stored name is no floor of this game.
    std::string GetLastLoadedScene() const;
    /// Replaces a load still waiting for activation.
    void LoadScene(const std::string& name);
    void LoadSceneWithAnim(const std::string& name);
    void SaveSceneState(const std::string& name);
    void FadeOutBackground();
    void OnLoaderComplete();

    /// The bar's fill, 0 to 1.
    float progress() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool IsFloorScene(const std::string& name) const;
    void Show();
    void SetBar(float fill);
    float AcceptedSceneProgress(float reported);
    void OnSceneActive(const std::string& name);

    std::string loadingScene_;
    std::shared_ptr<SceneLoad> sceneLoading;
    bool loading = false;
    bool sceneLoaded = false;
    float progressScene = 0;
    bool remoteDone = false;
    /// Nothing advances it: while the kit is not up, the bar shows half the scene's progress.
    float remoteLoadTime = 0;
    float progressRemote = 0;
};

}  // namespace velmora
