/*
 * Covers a change of floor with a loading screen that survives scene changes. LoadScene starts the
 * load with activation held back, and OnUpdate then moves the bar each frame until the scene is
 * nearly in and the services kit is up. Only then may the scene activate; its completed event
 * leads to OnSceneActive, which stores the floor and fades the screen out. Instance finds the
 * loader only after its OnCreate has run.
 */
#include "core/loading/SceneLoader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTweens.h"
#include "liveops/purchases/PurchasesController.h"
#include "presentation/settings/GameQuality.h"
#include "services/Tessark.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

// The engine reports this stretch of a load unevenly, so the bar holds still over it.
constexpr float kIgnoredProgressFrom = 0.72f;
constexpr float kIgnoredProgressTo = 0.73f;
/// Past this the scene waits only for its activation.
constexpr float kSceneLoadedProgress = 0.89f;
constexpr float kSceneShare = 0.5f;
constexpr float kFadeOutDelay = 1;

struct Kept {
    Ref<SceneLoader> loader;
};

}  // namespace

SceneLoader* SceneLoader::Instance() {
    return PerRun<Kept>().loader;
}

// The first loader of a run stays; a second one, as when the loading scene opens again, destroys
// itself before it touches any state. The active scene's name is taken here because this is still
// the loading scene, which IsFloorScene must later reject.
void SceneLoader::OnCreate() {
    Ref<SceneLoader>& kept = PerRun<Kept>().loader;
    if (kept && kept.get() != this) {
        Destroy(gameObject());
        return;
    }
    kept = this;
    loadingScene_ = Scenes::activeName();
    KeepAcrossScenes(gameObject());
    gameObject().SetActive(false);
    canvas->SetEnabled(true);
    GameQuality::SetupQualitySettings();
}

void SceneLoader::OnEnable() {
    SetBar(0);
}

void SceneLoader::LoadGameScene() {
    LoadScene(GetLastLoadedScene());
}

bool SceneLoader::IsFloorScene(const std::string& name) const {
    return name != loadingScene_ && Scenes::Exists(name);
}

std::string SceneLoader::GetLastLoadedScene() const {
    std::string last = Store().GetString(LAST_SCENE_KEY, DEFAULT_SCENE);
    return IsFloorScene(last) ? last : DEFAULT_SCENE;
}

void SceneLoader::SaveSceneState(const std::string& name) {
    Store().SetString(LAST_SCENE_KEY, name);
}

void SceneLoader::Show() {
    gameObject().SetActive(true);
    SetBar(0);
}

void SceneLoader::LoadScene(const std::string& name) {
    OnStartLoad.Raise(name);
    Show();
    // Also stops the fade-out of an earlier load, whose end would switch this object off in the
    // middle of the new one.
    tween::KillAll();
    sceneLoaded = false;
    sceneLoading = Scenes::Load(name);
    sceneLoading->allowActivation = false;
    sceneLoading->completed.Subscribe(*this, [this, name] { OnSceneActive(name); });
    loading = true;
}

// Starts the load only when the background has fully faded in, so the old floor stays active until
// it is covered.
void SceneLoader::LoadSceneWithAnim(const std::string& name) {
    Show();
    tween::Kill(*bgCanvasGroup);
    tween::Fade(*bgCanvasGroup, 1, FADE_DURATION).OnComplete([this, name] { LoadScene(name); });
}

// Returns the last value accepted outside the ignored stretch: after 0.71, a report of 0.725 still
// gives 0.71, and 0.74 moves on.
float SceneLoader::AcceptedSceneProgress(float reported) {
    if (reported < kIgnoredProgressFrom || reported > kIgnoredProgressTo) progressScene = reported;
    return progressScene;
}

void SceneLoader::OnUpdate() {
    if (!loading || !sceneLoading) return;
    remoteDone = Tessark::Initialized();
    const float scene = AcceptedSceneProgress(sceneLoading->progress);
    float bar = scene;
    if (remoteDone) {
        progressRemote = 1;
    } else {
        progressRemote = remoteLoadTime / EXPECTED_LOAD_TIME;
        bar = kSceneShare * scene + (1 - kSceneShare) * progressRemote;
    }
    SetBar(bar);
    if (progressScene > kSceneLoadedProgress) sceneLoaded = true;
    if (remoteDone && sceneLoaded && loading) {
        // Runs before activation is allowed, so purchases are set up before the floor's own
        // objects wake. Clearing `loading` afterwards keeps this to once per load.
        OnLoaderComplete();
        sceneLoading->allowActivation = true;
        loading = false;
    }
}

void SceneLoader::SetBar(float fill) {
    fillImage->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    const float width = ui::Rect::Of(fillImage->gameObject()).size().x;
    const Vec2 at = m_Fatty->anchoredPosition();
    // Measured from the bar's centre: a width of 400 filled to 0.25 gives 100 - 200 = -100.
    m_Fatty->SetAnchoredPosition({width * fillImage->fillAmount - 0.5f * width, at.y});
}

float SceneLoader::progress() const {
    return fillImage->fillAmount;
}

// Stores the floor only once it is active, so a load cut short leaves the previous floor as the
// one to reopen.
void SceneLoader::OnSceneActive(const std::string& name) {
    sceneLoaded = true;
    SaveSceneState(name);
    FadeOutBackground();
}

void SceneLoader::FadeOutBackground() {
    tween::Kill(*bgCanvasGroup);
    tween::Fade(*bgCanvasGroup, 0, FADE_DURATION).SetDelay(kFadeOutDelay).OnComplete([this] {
        gameObject().SetActive(false);
    });
}

void SceneLoader::OnLoaderComplete() {
    PurchasesController::Setup();
    Orvelin::ShowBanner();
}

}  // namespace velmora
