#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::content {

class Floor;

/// How a step of the table is bought or done.
enum class StepKind {
    /// A cash pad: the site's fixture says what it sells and where the pad lies. Starred.
    Pad,
    /// A crate round what the site holds, opened by standing on it.
    Crate,
    /// A dirt pile where the site's body will stand, swept away by standing on it.
    Dirt,
    /// The site's fixture is a step of its own: a lesson, a key room, a new medicine.
    Fixture,
};

/// One row of a floor's step table. The steps of a level are bought in any order that their prerequisites allow.
struct Step {
    /// The fixture that the step buys or opens.
    std::string site;
    StepKind kind = StepKind::Pad;
    /// Only for pads.
    int price = 0;
    /// The steps that must be bought first; the one before it in the level when empty.
    std::vector<std::string> after{};
};

struct Level {
    std::vector<Step> steps;
    /// The key room that finishing the level hands the key to, or none.
    std::string opens{};
};

/// A floor's steps in buying order, which also fixes the order of its tunable price list.
using StepTable = std::vector<Level>;

/// The purchases that come before the site's step in the table: the cash pads, crates and dirt piles, which the game
/// counts as bought objects.
int PurchasesBefore(const StepTable& table, std::string_view site);
/// The value of the game's purchase counter from which an upgrade card comes: once that site's pad is bought, since
/// the counter must exceed the purchases before it and the pad itself.
int CardsAfter(const StepTable& table, std::string_view site);

/// Builds every step of the table on its site, and the floor's progression that offers them.
void AddProgression(Floor& floor, const StepTable& table);

}  // namespace velmora::content
