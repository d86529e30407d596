#pragma once

#include "core/SingletonBase.h"
#include "core/saving/SavingSystem.h"

namespace velmora {

class Version;

/// Restores a floor's active objects when its scene has loaded. Objects that become active later load themselves.
class SavingWrapper : public SingletonBase<SavingWrapper> {
public:
    Ref<Version> m_Version;

    // For another object's record; a component's own is ISaveable::Save() and Load().
    static void SaveOne(const SaveableEntity& entity) { SavingSystem::CaptureState(entity); }
    static void loadOneState(SaveableEntity& entity) { SavingSystem::RestoreOneState(entity); }

private:
    void OnSceneReady() override;
};

}  // namespace velmora
