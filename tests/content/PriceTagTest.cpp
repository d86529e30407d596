/*
 * Checks on the loaded ground floor that cash pads show the icon of what they sell, even where two
 * pads use the same kind of label. Pads are looked up by their parent site's name, and their
 * labels are brought up on demand.
 */
#include <gtest/gtest.h>

#include "content/LoadedGroundFloor.h"
#include "core/unlock/PadArea.h"
#include "engine/core/World.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelIcon.h"

namespace velmora::content {
namespace {

class PriceTagTest : public LoadedGroundFloor {
protected:
    /// The cash pad of the step that buys the site.
    static PadArea& PadOf(const std::string& site) {
        for (PadArea* pad : FindAllObjects<PadArea>()) {
            // A pad may have no parent, so that is tested before the name is read.
            if (pad->gameObject().parent() && pad->gameObject().parent()->name() == site) return *pad;
        }
        throw std::invalid_argument("no pad buys " + site);
    }
    static const ui::Sprite& Shown(const PadArea& pad) {
        // Needs a pad whose label is already up.
        return pad.label()->gameObject().GetComponentInChildren<LabelIcon>()->shown();
    }
};

TEST_F(PriceTagTest, PadsThatShareALabelKindEachShowWhatTheySell) {
    const std::pair<std::string, std::string> sharing[] = {
        {"TreatmentChair2", "FirstAidOrange"},
        {"ReceptionDesk", "OfficeDoctor"},
        {"ReceptionChairs2", "FirstAidPurple"},
        {"ReceptionSofa", "LabCabinet"},
    };
    for (const auto& [first, second] : sharing) {
        PadArea& one = PadOf(first);
        PadArea& other = PadOf(second);
        ASSERT_EQ(one.m_LabenEnum, other.m_LabenEnum) << first << " and " << second;
        // If both pads had the same icon, a mix-up between them would go unnoticed.
        ASSERT_NE(one.m_LabelIcon, other.m_LabelIcon) << first << " and " << second;
        one.DebugLabel();
        // Both labels are up before either is read, so a second label that changed the first one's
        // icon would be caught.
        other.DebugLabel();
        ASSERT_TRUE(one.label() && other.label());
        EXPECT_EQ(Shown(one), one.m_LabelIcon) << first;
        EXPECT_EQ(Shown(other), other.m_LabelIcon) << second;
    }
}

TEST_F(PriceTagTest, TheGroundFloorsPadsUseTheGroundFloorsLabelKinds) {
    for (const PadArea* pad : FindAllObjects<PadArea>()) {
        // Relies on the enum's order: kinds declared after this one do not belong to the ground
        // floor.
        EXPECT_LE(pad->m_LabenEnum, LabelEnum::UnlockNurseGemLabel) << pad->Describe();
        EXPECT_TRUE(pad->m_LabelIcon) << pad->Describe();
    }
}

}  // namespace
}  // namespace velmora::content
