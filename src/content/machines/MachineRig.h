#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "content/machines/Machines.h"
#include "content/models/Machines.h"
#include "engine/animation/AnimationClip.h"
#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

namespace velmora {
class MeshRenderer;
class TwoRecipeMachine;
class ParticleSystem;
class SoundEffect;
}  // namespace velmora

namespace velmora::content {

/// One machine while it is being built. A row's build installs the machine's classes, composes its model and gives
/// its clips; the rig does the rest, which every machine has: the input spot, the output tray with its pick-up point,
/// the labels, the state machine, and what the floor needs to know of it.
///
/// The model's state machine: "StartWorking" enters the working clip, which goes on into the busy loop, and
/// "EndWorking" leaves either for the finishing clip and then rest. Each ingredient's trigger plays its own clip.
class MachineRig {
public:
    MachineRig(Site& site, const MachineSpec& row);
    /// A second machine on the model of `first`, which has finished: it has an input and an output of its own, at
    /// the given places in the body's frame.
    MachineRig(MachineRig& first, const MachineSpec& row, Vec3 intakeAt, Vec3 outputAt);

    template <class MachineClass, class HolderClass>
    MachineClass& Install() {
        auto& machine = spot.AddComponent<MachineClass>();
        machine_ = machine;
        holder_ = output.AddComponent<HolderClass>();
        return machine;
    }
    ProductionMachine& machine() const { return *machine_; }
    /// A second output, for a machine of two recipes: its tray stands at `trayAt`, its pad in the row in front.
    template <class HolderClass>
    HolderClass& AddOutput(MedicineType product, Vec3 trayAt) {
        GameObject& object = body.AddChild("Output" + std::to_string(extraOutputs_.size() + 2));
        object.SetActive(false);
        auto& holder = object.AddComponent<HolderClass>();
        extraOutputs_.push_back({object, holder, product, trayAt});
        return holder;
    }
    OutputHolder& holder() const { return *holder_; }

    /// Puts up the still body, and takes its intake and tray as the input's and the output's places.
    void SetFrame(models::MachineGrade grade, const models::MachineBody& frame);
    models::MachineGrade grade() const { return grade_; }
    /// A moving part, under the model, named as the clips name it.
    GameObject& AddPart(std::string name, const Model& part, Vec3 at, GameObject* parent = nullptr);
    /// A part shown as a liquid, whose level follows "_Fill" from `empty` to `full`.
    MeshRenderer& AddLiquid(std::string name, const Model& part, Vec3 at, float empty, float full, Color surface,
                            Color front);
    ParticleSystem& AddEffect(std::string name, Vec3 at);
    /// A still model under the machine's, hidden until its relay shows it.
    GameObject& AddHidden(std::string name, MeshPtr mesh, Vec3 at, Vec3 turn = {});

    /// What the machine shows of an ingredient that has arrived, and the clip that its trigger plays. Either may be
    /// left out; an ingredient without a clip sets no trigger.
    void OnIngredient(MedicineType kind, GameObject* shown, std::optional<AnimationClip> clip = std::nullopt);
    /// The item's own model, standing in the intake's mouth, hidden until it arrives.
    GameObject& ShowInIntake(MedicineType kind);
    void SetWorkingClips(AnimationClip working, AnimationClip busy, AnimationClip finish);
    /// For a model whose clips play once and rest: each plays at its trigger, also "StartWorking".
    void SetOneShotClips(std::vector<std::pair<std::string, AnimationClip>> clips);

    /// A recipe card of a further recipe, and the floor's dispensers for it.
    void AddRecipe(Recipe& recipe, LabelEnum card);

    /// Where ingredients of the row's second kind land; the first land in the intake's mouth.
    Vec3 secondSpotAt;
    /// Where each product comes out, before it goes to the tray.
    Vec3 exitAt;
    Ref<SoundEffect> spawnSound;

    /// Wires what every machine has. Called once the row's build is done.
    void Finish();
    /// Runs at the end of Finish(), for what builds on the finished machine.
    std::vector<std::function<void()>> afterFinish;

    Site& site;
    const MachineSpec& row;
    /// Bought with the machine: it carries the model and the places that stay while the input is shut.
    GameObject& body;
    /// Carries the Animator, the relay and the moving parts.
    GameObject& model;
    /// The input spot, on which the machine sits; it shrinks away while the machine is shut.
    GameObject& spot;
    /// Carries the output holder, its tray's slots and its pick-up point.
    GameObject& output;

private:
    struct Ingredient {
        MedicineType kind;
        GameObject* shown;
        std::optional<AnimationClip> clip;
    };

    struct Output {
        GameObject& object;
        OutputHolder& holder;
        MedicineType product;
        Vec3 trayAt;
    };

    void BuildController();
    void BuildHolder(const Output& output);
    void BuildInput();
    void BuildLabels();
    void Describe();

    models::MachineGrade grade_ = models::MachineGrade::Basic;
    Vec2 footprint_{};
    /// The second machine on another's model.
    bool side_ = false;
    Vec3 intakeAt_{};
    Vec3 outputAt_{};
    std::vector<Ingredient> ingredients_;
    std::vector<AnimationClip> working_;
    std::vector<std::pair<std::string, AnimationClip>> oneShots_;
    Ref<ProductionMachine> machine_;
    Ref<OutputHolder> holder_;
    std::vector<Output> extraOutputs_;
};

/// An item's own model, smaller, for one that stands inside a machine.
MeshPtr Shrunk(MedicineType kind, float scale);

/// Puts up the frame in the trade's colour, as a basic machine's.
models::MachineBody BasicFrame(MachineRig& rig, Color trade, float intakeHeight = 1.1f);

/// A row's build: installs the machine's classes, then builds its model with `model(rig, args...)`.
template <class MachineClass, class HolderClass, class... Args>
std::function<void(MachineRig&)> Builds(void (*model)(MachineRig&, Args...), std::type_identity_t<Args>... args) {
    return [model, args...](MachineRig& rig) {
        rig.Install<MachineClass, HolderClass>();
        model(rig, args...);
    };
}

/// The second recipe of a two-recipe machine, fed at the same input: its products go out onto a side table at the
/// right of the tray, edged in `trim`, under a recipe card of their own.
TwoRecipeMachine& AddSideRecipe(MachineRig& rig, MedicineType product, MedicineType ingredient, LabelEnum card,
                                Color trade, Color trim);

/// The rows' builds, by the models they use.
void BuildPillPress(MachineRig& rig, models::MachineGrade grade);
void BuildSyrupMixer(MachineRig& rig, models::MachineGrade grade);
void BuildBandageRoller(MachineRig& rig, models::MachineGrade grade);
void BuildSyringeFiller(MachineRig& rig, models::MachineGrade grade);
void BuildOintmentMixer(MachineRig& rig);
void BuildDressingDyer(MachineRig& rig);
void BuildDripFiller(MachineRig& rig);
void BuildToolPress(MachineRig& rig);
void BuildLimbPrinter(MachineRig& rig);
/// The gold printer's two sides: `rig` is the arm's, and the leg's row is built on its model.
void BuildTwinPrinter(MachineRig& rig, const MachineSpec& legRow);

}  // namespace velmora::content
