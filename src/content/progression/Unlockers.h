#pragma once

namespace velmora {
class PurchareGemArea;
class UnlockableItem;
}  // namespace velmora

namespace velmora::content {

struct Site;

// The steps that a table row builds round a site. Each hides what the step brings until it is bought or done, and
// answers the step's marker.

/// A cash pad where the site's sale says, which shows, hires or raises the site's body.
UnlockableItem& AddPad(Site& site);
/// A gem pad where the site's sale says, for `gems`. It is no step: it waits until something offers it.
PurchareGemArea& AddGemPad(Site& site, int gems);
/// A crate over the site that holds its body.
UnlockableItem& AddCrate(Site& site);
/// A heap of dirt over the site, under which its body waits.
UnlockableItem& AddDirtPile(Site& site);

}  // namespace velmora::content
