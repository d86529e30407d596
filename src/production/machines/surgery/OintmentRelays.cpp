/*
 * Drives the liquids, rolls and paint of the ointment, dressing and dropper machines from events
 * in their clips. Where a clip asks for the start, the colour and dropper relays move their liquid
 * only if StartMachineWorking returns true; both also offer that movement as an event of its own.
 * The colour relay alone keeps a running level and a paint flag between events, while the others
 * pour to fixed values.
 */
#include "production/machines/surgery/OintmentRelays.h"

#include <string>

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {
namespace {

constexpr float kPourSeconds = 1;
constexpr float kDrainSeconds = 3;

}  // namespace

void OintmentMachineAnimationEvents::OnCreate() {
    On("CheckIfMachineCanStartWork", [this] { m_OintmentMachine->StartMachineWorking(); });
}

void OintmentColorMachineAnimationEvent::OnCreate() {
    SetLevel(*m_LiquidMeshRender, m_LiquidFuel);
    // The untouched colours are read before a pour can blend them, since RemoveFuel needs them to
    // restore the vessel.
    m_DefaultSurface = m_LiquidMeshRender->material().GetColor(Material::kSurfaceColor);
    m_DefaultFront = m_LiquidMeshRender->material().GetColor(Material::kFrontColor);

    On("CheckIfCanStartMakeMedicine", [this] {
        if (m_OintmentColorMachine->StartMachineWorking()) RemoveFuel();
    });
    On("IncreaseLiquidOintmantFuel", [this] { IncreaseLiquidOintmantFuel(); });
    On("IncreaseLiquidCOlorIngridientFuel", [this] { IncreaseLiquidCOlorIngridientFuel(); });
    On("RemoveFuel", [this] { RemoveFuel(); });
}

void OintmentColorMachineAnimationEvent::IncreaseLiquidOintmantFuel() {
    // Portions add up in the field, not on the mesh: from -0.5 the ointment brings the level to
    // -0.25 and the paint to 0.1. The sum is the same if the paint comes first.
    m_LiquidFuel += kOintmentPortion;
    PourTo(*m_LiquidMeshRender, m_LiquidFuel, kPourSeconds);
    // Ointment poured after the paint raises the level but must not wash the paint's colour out.
    if (!m_OintmantColorAdd) {
        BlendColors(*m_LiquidMeshRender, m_OintmantSurfaceColor, m_OintmantFrontColor, kPourSeconds);
    }
}

void OintmentColorMachineAnimationEvent::IncreaseLiquidCOlorIngridientFuel() {
    m_LiquidFuel += kPaintPortion;
    m_OintmantColorAdd = true;
    PourTo(*m_LiquidMeshRender, m_LiquidFuel, kPourSeconds);
    BlendColors(*m_LiquidMeshRender, m_OintmantColorSurfaceColor, m_OintmantColorFrontColor, kPourSeconds);
}

void OintmentColorMachineAnimationEvent::RemoveFuel() {
    // The count drops to empty at once although the mesh takes 3 seconds to follow, so the next
    // portion is added to -0.5 and not to the old total.
    m_LiquidFuel = kEmpty;
    PourTo(*m_LiquidMeshRender, kEmpty, kDrainSeconds).OnComplete([this] {
        // The default colours return only when the vessel has drained, so the change does not show
        // in the falling liquid.
        SetColors(*m_LiquidMeshRender, m_DefaultSurface, m_DefaultFront);
        m_OintmantColorAdd = false;
    });
}

void OperationBandeMachineAnimationEvents::OnCreate() {
    On("SwitchRolls", [this] {
        m_BlueRollsHolder->SetActive(true);
        Show(m_WhiteRolls, false);
    });
    On("DisableBlueRolls", [this] { m_BlueRollsHolder->SetActive(false); });
    On("UsePaints", [this] {
        // Linear easing lowers the paint at an even rate, from 0.15 to -0.15 in 3.5 seconds by
        // default. The level then jumps back to full for the next batch.
        PourTo(*m_PaintMeshrender, kPaintEmpty, m_PaintBottleTime).SetEase(Ease::Linear).OnComplete([this] {
            SetLevel(*m_PaintMeshrender, kPaintFull);
        });
    });
    On("PainBottleOff", [this] { m_PaintBottle->SetActive(false); });
}

void DropperMachineAnimationEvents::OnCreate() {
    for (const int which : {1, 2}) SetLevel(Dropper(which), m_DropperMachineLiquidDropperDecreaseValue);

    On("CheckIfCanStartMakeMedicine", [this] {
        if (m_DropperMachine->StartMachineWorking()) StartMachineLiquidMovement();
    });
    On("StartMachineLiquidMovement", [this] { StartMachineLiquidMovement(); });
    for (const int which : {1, 2}) {
        // The names built here must match the clips letter for letter. For 1 they are
        // IncreaseDropper1MachineLiquid, DecreaseDropper1MachineLiquid and
        // DecreaseDropperBottle1Liquid.
        const std::string dropper = "Dropper" + std::to_string(which);
        On("Increase" + dropper + "MachineLiquid",
           [this, which] { PourTo(Dropper(which), m_DropperMachineLiquidDropperIncreaseValue, kPourSeconds); });
        On("Decrease" + dropper + "MachineLiquid",
           [this, which] { PourTo(Dropper(which), m_DropperMachineLiquidDropperDecreaseValue, kPourSeconds); });
        On("DecreaseDropperBottle" + std::to_string(which) + "Liquid",
           [this, which] { PourTo(Bottle(which), m_DropperBottleDecreaseValue, kPourSeconds); });
    }
}

// The tank rises while both droppers fall during the first second, the tank falls during the next,
// and the bottles jump to full at about 2 seconds.
void DropperMachineAnimationEvents::StartMachineLiquidMovement() {
    PourTo(*m_DropperMachineMeshRender, m_DropperMachineIncreaseLiquidValue, kPourSeconds);
    for (const int which : {1, 2}) PourTo(Dropper(which), m_DropperMachineLiquidDropperDecreaseValue, kPourSeconds);
    // The tank fills, then drains into the droppers, and the bottles stand refilled for the next batch.
    tween::DelayedCall(*this, kPourSeconds, [this] {
        PourTo(*m_DropperMachineMeshRender, m_DropperMachineDecreaseLiquidValue, kPourSeconds).OnComplete([this] {
            for (const int which : {1, 2}) SetLevel(Bottle(which), m_DropperBottleIncreaseValue);
        });
    });
}

}  // namespace velmora
