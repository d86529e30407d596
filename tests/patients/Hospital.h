/*
 * Builds in code the scene that the patient tests share: a floor, a label manager with its
 * prefabs, patients, the pool they are spawned from, activity spots and treatment chairs. The
 * builders nest: BuildPatientPool hands BuildPatient to the spawner, BuildPatient passes the clips
 * of PatientBody to BuildCharacter, and Chair hangs a treatment on a Spot. References between
 * components are set by hand on public fields. The fixtures that use these builders hold an Engine
 * as a member, so it exists before their constructors call BuildFloor.
 */
#pragma once

#include <functional>
#include <stdexcept>

#include "engine/Gameplay.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "patients/agent/Activities.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/AiPatientSmiles.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/agent/PatientAnimationEvents.h"
#include "patients/agent/PatientPools.h"
#include "patients/amenities/ToiletActivitie.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/PacientReceptLabel.h"
#include "patients/stations/NeedLabels.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/PacientTreatment.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/RugPlane.h"
#include "presentation/widgets/UIBarTimer.h"
#include "staff/AiMover.h"

namespace velmora::hospital {

// With a single state and no transitions, this controller stays in Idle whatever triggers are set,
// and it fires no clip events.
inline ControllerPtr Body() {
    return AnimatorController().State("Idle").Share();
}

/// Sits down when told to start, and at the end of getting up sends the patient on, as the patient's clips do.
inline ControllerPtr PatientBody() {
    constexpr float kGetUpSeconds = 0.1f;
    // The event sits at the very end of the clip, 0.1 s in, which is also where exitTime 1 lets
    // the state go back to Stand. Lengthening the clip moves both together, because the constant
    // feeds the length and the event time.
    const ClipPtr getUp =
        AnimationClip("Get up", kGetUpSeconds).Fire(kGetUpSeconds, "StartAnotherActivitieAnimationEvent").Share();
    // Either StartActivitie or LoopActivitie takes a standing patient to Sit, so it sits down
    // whichever comes first. EndActivitie has a transition from Sit only. With every fade at 0 the
    // states change without a blend, which keeps the timing of the tests exact.
    return AnimatorController()
        .State("Stand")
        .State("Sit")
        .State("Get up", getUp)
        .Transition("Stand", "Sit", {.trigger = "StartActivitie", .fadeSeconds = 0})
        .Transition("Stand", "Sit", {.trigger = "LoopActivitie", .fadeSeconds = 0})
        .Transition("Sit", "Get up", {.trigger = "EndActivitie", .fadeSeconds = 0})
        .Transition("Get up", "Stand", {.exitTime = 1, .fadeSeconds = 0})
        .Share();
}

/// Steps frame by frame until the condition holds, and answers how long that took; throws after a minute.
inline double Until(Engine& engine, const std::function<bool()>& condition, double frame = 1.0 / 60) {
    // The condition is checked before the first step, so one that already holds costs no frame and
    // returns 0. Otherwise the answer is a whole number of frames: a condition met by the third
    // step of 1/60 s gives 0.05. The frame must be above zero, since the time limit counts the
    // same sum.
    double waited = 0;
    for (; !condition(); waited += frame) {
        if (waited > 60) throw std::runtime_error("nothing happens for a minute");
        engine.Step(frame);
    }
    return waited;
}

/// A floor to walk on, and labels of every kind, each with a bar.
inline void BuildFloor() {
    GameObject::Create("Floor").AddComponent<NavFloor>(Vec2{40, 40});
    Instantiate("Labels", [](GameObject& root) {
        auto& labels = root.AddComponent<LabelManager>();
        // The cast takes the kinds to be numbered from 0 without gaps, so a new kind gets its
        // prefab here as long as kLabelKindCount includes it.
        for (std::size_t kind = 0; kind < kLabelKindCount; ++kind) {
            // One builder serves every kind, so each label carries the bar, the room label and the
            // prescription card together, and any script finds the component it wants on whichever
            // kind it asks for.
            labels.m_PrefebLabels[static_cast<LabelEnum>(kind)] = [](GameObject& label) {
                label.AddComponent<UIBarTimer>();
                label.AddComponent<DiagnozeRoomLabel>().m_NeedBed = label.AddChild("Need bed");
                auto& card = label.AddComponent<PacientReceptLabel>();
                card.m_Background = label.AddComponent<ui::Image>();
                // A blank sprite answers for every medicine, so the rows need no image assets.
                card.iconOf = [](MedicineType) { return ui::Sprite{}; };
                // Builds as many rows as the card can ever show. Each entry holds the row object,
                // the icon on it and the count text on its child, in that order.
                for (int row = 0; row < PacientReceptLabel::kMostRows; ++row) {
                    GameObject& line = label.AddChild("Row");
                    card.m_Text.push_back(
                        {line, line.AddComponent<ui::Image>(), line.AddChild("Count").AddComponent<ui::Text>()});
                }
            };
        }
    });
}

/// A patient moved by those clips, with all a patient needs, and nothing to look at.
inline void BuildCharacter(GameObject& root, ControllerPtr body) {
    // Parts are added before whatever refers to them, and the controller comes near the end
    // because it links to almost all the others. Mover, activities, skin, smile and controller
    // share this one animator, so a trigger set through any of them drives the same state machine.
    auto& agent = root.AddComponent<NavAgent>();
    auto& animator = root.AddComponent<Animator>(std::move(body));
    auto& mover = root.AddComponent<AiMover>();
    mover.m_NavMeshAgent = agent;
    mover.m_Animator = animator;
    auto& activities = root.AddComponent<Activities>();
    activities.m_Animator = animator;
    auto& recept = root.AddComponent<PacientRecept>();
    recept.m_LabelPosition = root.AddChild("Label point", {0, 2, 0});
    auto& skin = root.AddComponent<PacientSkinChange>();
    skin.m_SkinnedMeshRenderer = root.AddChild("Body").AddComponent<MeshRenderer>();
    skin.m_Animator = animator;
    auto& smile = root.AddComponent<AiPatientSmiles>();
    smile.m_SmileObject = root.AddChild("Smile").AddComponent<ui::Image>();
    smile.m_SmileAnimator = animator;
    // One blank sprite keeps the list from being empty, so there is an entry to pick.
    smile.m_Sprites = {ui::Sprite{}};

    auto& patient = root.AddComponent<AiPatientController>();
    patient.m_Mover = mover;
    patient.m_NavMeshAgent = agent;
    patient.m_Animator = animator;
    patient.m_Activities = activities;
    patient.m_ToiletActivitie = root.AddComponent<ToiletActivitie>();
    patient.m_PacientRecept = recept;
    patient.m_PacientSkinChange = skin;
    patient.m_Smile = smile;
    auto& clips = root.AddComponent<PatientAnimationEvents>();
    clips.m_AiPAtientController = patient;
}

/// An adult.
inline void BuildPatient(GameObject& root) {
    BuildCharacter(root, PatientBody());
}

inline void BuildPatientPool() {
    Instantiate("Patients", [](GameObject& root) {
        // The list has a single prefab, so it makes no difference which entry a spawn picks.
        root.AddComponent<AiPatientCharacterSpawner>().m_AiPatientController = {BuildPatient};
    });
}

/// A spot whose patient stands and faces as the spot's own object does.
inline AiPatientActivitie& Spot(ActivitiesObjectEnum kind, const Vec3& at) {
    GameObject& object = GameObject::Create("Spot");
    object.SetPosition(at);
    auto& spot = object.AddComponent<AiPatientActivitie>();
    spot.m_InteractiveObjectName = kind;
    // Start and Wait get no offset and so coincide with the spot itself, while the label point is
    // 2 units above it. The environment type keeps its default; tests that need another set it on
    // the returned spot before they step the engine.
    spot.m_StartInteractivePosition = object.AddChild("Start");
    spot.m_WaitingPositionForUnusuableObject = object.AddChild("Wait");
    spot.m_ReceptSpotLabel = object.AddChild("Label point", {0, 2, 0});
    return spot;
}

/// A treatment chair: its patient spot, with the treatment that the relay beside it switches on.
inline PacientTreatment& Chair(const Vec3& at) {
    AiPatientActivitie& spot = Spot(ActivitiesObjectEnum::Patient_Room_, at);
    GameObject& holder = spot.gameObject().AddChild("Treatment");
    // The holder is switched off before the treatment is added, so a new chair starts with no
    // treatment running. It is a child object so that it can be off while the spot itself stays
    // active and can seat a patient.
    holder.SetActive(false);
    auto& treatment = holder.AddComponent<PacientTreatment>();
    treatment.m_AiPatientActivitie = spot;
    treatment.m_MedicineMovingPosition = holder.AddChild("Item point", {0, 1, 0});
    treatment.m_AiMovingPosition = holder.AddChild("Nurse point", {1, 0, 0});
    treatment.m_RugPlane = holder.AddChild("Pad").AddComponent<RugPlane>();
    // The relay sits on the spot's object and not on the holder, so it is still active while the
    // treatment is off.
    spot.gameObject().AddComponent<ActivateRecept>().m_PacientTreatment = treatment;
    return treatment;
}

}  // namespace velmora::hospital
