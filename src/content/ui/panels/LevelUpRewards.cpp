#include "content/kit/Kit.h"
#include "content/props/Props.h"
#include "content/ui/Icons.h"
#include "content/ui/panels/Panels.h"
#include "core/levelup/LevelUpDatabase.h"

namespace velmora::content {

const LevelUpDatabase& GroundFloorLevelUps() {
    // The first level opens the ward, whose beds the patients come to lie in; the last one opens the elevator.
    static const LevelUpDatabase table{{
        {
            .m_RewardSprite = ui::Sprite::OfMesh(Cached(props::kTrolley.model, palette::kSky)),
            .m_TextRewardSprite = "Beds",
            .m_RewardSprite1 = ui::Sprite::Emoji("🤒"),
            .m_TextRewardSprite1 = "Patients",
        },
        {
            .m_RewardSprite = ui::Sprite::Emoji("🛗"),
            .m_TextRewardSprite = "Floor 2",
            .m_RewardSprite1 = icons::Star(),
            .m_TextRewardSprite1 = "Goals",
            .m_LastLevel = true,
        },
    }};
    return table;
}

}  // namespace velmora::content
