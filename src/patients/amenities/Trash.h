#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Medicine;
class ParticleSystem;
class RugPlane;

/// A bin, which makes any carried item vanish.
class Trash : public Component {
public:
    Required<Transform> m_IntoTrashMovingPoint;
    Required<Transform> m_AiMovePosition;
    Required<RugPlane> m_RugPlane;
    Ref<ParticleSystem> m_ParticalsTrash;

    /// Takes over an item that has left its carrier's stack.
    void MoveMedicineToTrashBox(Medicine& medicine);
    void ActivateRugPlane();
    void DiActivateRugPlane();
    Transform& ReturnAiMovePosition() const { return *m_AiMovePosition; }
};

/// Announces a bin as the emergency department's.
class TrashDiagnozeZone : public Component {
public:
    static inline Event<Trash&> m_AddTrashBoxToList;

    Required<Trash> m_TrashBox;

private:
    void OnFirstFrame() override { m_AddTrashBoxToList.Raise(*m_TrashBox); }
};

}  // namespace velmora
