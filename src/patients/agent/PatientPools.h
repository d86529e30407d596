#pragma once

#include <vector>

#include "core/SingletonBase.h"
#include "patients/agent/ObjectPool.h"

namespace velmora {

class AiPatientController;

/// Patient characters made from a set of templates: one of each to begin with, and more as they are needed.
class PatientPool {
public:
    std::vector<Prefab> m_AiPatientController;

    /// A free character, switched off; the caller activates it before asking for another.
    AiPatientController& SpawnAiCharacter();

protected:
    enum class Order { Random, Oldest };

    explicit PatientPool(Order order) : order_(order) {}
    void Stock();

private:
    ObjectPool<AiPatientController> m_AiControllerList;
    Order order_;
};

/// The floor's adults.
class AiPatientCharacterSpawner : public SingletonBase<AiPatientCharacterSpawner>, public PatientPool {
public:
    AiPatientCharacterSpawner() : PatientPool(Order::Random) {}

private:
    void OnCreate() override;
};

/// The children who come with a parent.
class AiChildPatientCharacterSpawner : public Component, public PatientPool {
public:
    AiChildPatientCharacterSpawner() : PatientPool(Order::Random) {}

private:
    void OnCreate() override { Stock(); }
};

/// The newborns of the birth ward.
class AiBornChildCharacterSpawner : public Component, public PatientPool {
public:
    AiBornChildCharacterSpawner() : PatientPool(Order::Oldest) {}

private:
    void OnCreate() override { Stock(); }
};

}  // namespace velmora
