/*
 * Keeps the registered scenes and swaps the active one. Load only leaves a request, which the
 * director's Step first marks ready and, in a later step, activates if allowed; LoadNow goes
 * straight to Activate. Both paths share Activate, so objects are torn down and built in the same
 * order either way.
 */
#include "engine/core/Scenes.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace velmora {

/// Keeps the list of scenes and carries out the load under way.
class SceneDirector final : public System {
public:
    struct Entry {
        std::string name;
        Prefab build;
    };

    SceneDirector() : System(Phase::Scenes) {}

    const Entry* Find(const std::string& name) const {
        // With duplicate names, the one registered first wins.
        const auto found = std::ranges::find(scenes, name, &Entry::name);
        return found == scenes.end() ? nullptr : &*found;
    }

    const Entry& Get(const std::string& name) const {
        if (const Entry* scene = Find(name)) return *scene;
        throw std::invalid_argument("There is no scene named '" + name + "'");
    }

    void Step() override {
        // For a fresh load the exchange below returns 0, sets 0.9 and ends this step; the next
        // step gets 0.9 back and goes on. A load that is not allowed to activate waits here at
        // 0.9.
        if (!pending) return;
        // A scene is built in one go when it activates; the frame before lets a loading screen show first.
        if (std::exchange(pending->progress, SceneLoad::kReady) < SceneLoad::kReady) return;
        if (!pending->allowActivation) return;
        // Taken out first, so that a Load called while the scene is built or from `completed`
        // becomes the new pending one instead of being wiped.
        const auto load = std::move(pending);
        Activate(Get(load->name));
        load->progress = 1;
        load->completed.Raise();
    }

    void Activate(const Entry& scene) {
        World& world = World::Get();
        // The old objects are destroyed and freed before the new scene is built. The name is set
        // before Instantiate, so code run by the build already sees it.
        world.DestroyAll(false);
        world.FreeDestroyed();
        activeName = scene.name;
        Instantiate(scene.name, scene.build);
        world.AnnounceSceneReady();
    }

    std::vector<Entry> scenes;
    std::shared_ptr<SceneLoad> pending;
    std::string activeName;
};

namespace Scenes {

void Register(std::string name, Prefab build) {
    PerRun<SceneDirector>().scenes.push_back({std::move(name), std::move(build)});
}

bool Exists(const std::string& name) {
    return PerRun<SceneDirector>().Find(name) != nullptr;
}

std::vector<std::string> names() {
    std::vector<std::string> names;
    for (const auto& scene : PerRun<SceneDirector>().scenes) names.push_back(scene.name);
    return names;
}

const std::string& activeName() {
    return PerRun<SceneDirector>().activeName;
}

std::shared_ptr<SceneLoad> Load(const std::string& name) {
    auto& director = PerRun<SceneDirector>();
    // An unknown name throws before the assignment, leaving the earlier load in place. A load that
    // is replaced never completes.
    return director.pending = std::make_shared<SceneLoad>(SceneLoad{director.Get(name).name});
}

// Leaves a pending load alone, so that one still activates afterwards.
void LoadNow(const std::string& name) {
    auto& director = PerRun<SceneDirector>();
    director.Activate(director.Get(name));
}

}  // namespace Scenes
}  // namespace velmora
