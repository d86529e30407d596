/*
 * Builds the stations where the player upgrades single workers, along with the labels that show
 * the levels over those workers. Work happens in two phases: placing a station creates its board,
 * pad, trigger and sign at once, while everything that needs other objects of the floor waits in a
 * Wire callback. The first callback links a station to its workers and their upgrade rows; the
 * second lists the stations by level in the progression. Kinds, pictures and steps come from the
 * shared tables in the catalogue.
 */
#include "content/upgrades/LocalUpgrades.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/kit/Kit.h"
#include "content/ui/Widgets.h"
#include "content/upgrades/Catalogue.h"
#include "core/TessarkConfig.h"
#include "core/TunableDocument.h"
#include "core/progression/GameProgressionManager.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/local/LocalUpgradeWorkerUI.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "presentation/labels/ShowLocalUpgradeUI.h"
#include "staff/AiWorker.h"

namespace velmora::content {
namespace {

using namespace palette;

// Sets both the rug and the trigger volume over it, so what the player sees and what reacts change
// size together.
constexpr float kPad = 1.3f;
constexpr Vec3 kPadAt{0, 0, -0.75f};
constexpr Vec3 kVolume{kPad, 1, kPad};
// Shared by the board's shadow and its navigation obstacle. The pad is not part of it, so the
// obstacle leaves the pad free to walk on.
constexpr Vec2 kBoardFootprint{1.3f, 0.4f};
constexpr Vec2 kBoardFootprintCenter{0, 0.35f};
// Covers board and pad together. Around its centre at -0.25 it runs from -1.45 to 0.95 in depth;
// the pad takes -1.4 to -0.1 and the board 0.15 to 0.55. Moving either means checking these limits
// again.
constexpr Vec2 kFootprint{1.6f, 2.4f};
constexpr Vec2 kFootprintCenter{0, -0.25f};
constexpr Vec3 kSignAt{0, 2.55f, 0.35f};
constexpr int kMaxLevel = 5;
constexpr Color kStationAccent = kPurple;
constexpr Vec3 kWorkerLabelAt{0, 2.3f, 0};
constexpr Vec3 kWorkerLabelReach{3, 2, 3};
constexpr Vec2 kBarSize{112, 38};
constexpr float kBarSpacing = 4;

/// A board on a post behind the pad, with an arrow that says "better".
Model StationBoard() {
    const std::vector<Vec2> arrow = {{0, 0.3f},       {0.26f, 0.04f}, {0.1f, 0.04f},  {0.1f, -0.28f},
                                     {-0.1f, -0.28f}, {-0.1f, 0.04f}, {-0.26f, 0.04f}};
    // The front faces towards negative z. The slab ends at 0.35 - 0.05 = 0.30, the white panel
    // lies at 0.29 and the arrow at 0.26, so each layer stands clear of the one behind it instead
    // of sharing its plane.
    return Model()
        .Shadow(kBoardFootprint, {0, 0, 0.35f})
        .RoundCylinder(0.32f, 0.08f, 0.03f, kSlate, {0, 0.04f, 0.35f})
        .Cylinder(0.06f, 1.15f, kSilver, {0, 0.6f, 0.35f})
        .Slab({1.1f, 0.8f, 0.1f}, 0.12f, kStationAccent, {0, 1.55f, 0.35f})
        .RoundRect({0.92f, 0.62f}, 0.09f, kWhite, {0, 1.55f, 0.29f}, kToCamera)
        .Extrude(arrow, 0.04f, kCash, {0, 1.55f, 0.26f});
}

/// The tunable's default prices for this floor and level, which the tunable may change at load.
std::vector<int> DefaultPrices(int floorNumber, int level) {
    // A freshly constructed config holds the defaults. Floor 2 and level 3 ask it for
    // "Floor2Level3LocalUpgradePriceList"; the prices are kept in the table's own order and the
    // keys are dropped.
    const TessarkConfig defaults;
    const auto table = TunableDocument::IntTable(
        defaults.Document(fmt::format("Floor{}Level{}LocalUpgradePriceList", floorNumber, level)));
    std::vector<int> prices;
    if (table) {
        for (const auto& [key, price] : *table) prices.push_back(price);
    }
    // A table that cannot be read and one without entries both end here, so a station cannot be
    // built for a floor and level that have no default prices.
    if (prices.empty()) throw std::invalid_argument(fmt::format("No prices for stations of level {}", level));
    return prices;
}

void AddLevelSign(GameObject& body, LocalUpgradesManager& station, int level) {
    GameObject& sign = AddSign(body);
    sign.SetLocalPosition(kSignAt);
    ui::Image& bubble = AddBubble(sign, {150, 60});
    AddIcon(bubble, "Icon", ui::Sprite::Emoji("🧑‍⚕️"), {-46, 0}, 40);
    AddText(bubble, "Caption", "LVL", {{6, 0}, {56, 34}}, 22, kSlate);
    // The number is a text of its own beside the caption, and the station keeps hold of it.
    station.m_LevelText = AddText(bubble, "Level", fmt::to_string(level), {{46, 0}, {40, 40}}, 30, kStationAccent);
}

// Goes through the whole shared table, so a kind added there has its picture on the labels without
// a change here.
LocalUpgradeWorkerUiData KindIcons() {
    LocalUpgradeWorkerUiData icons;
    for (const WorkerKind& kind : WorkerKinds())
        icons.m_LocalUpgradeTypeImageList.push_back({ui::Sprite::Emoji(kind.icon), kind.type});
    return icons;
}

/// One row of a worker's label: the kind's picture and its level.
void UpgradeBar(GameObject& root) {
    // Given to the label as a function for making rows, so picture and level start out empty here.
    ui::Rect::Of(root).SetSize(kBarSize);
    auto& bar = root.AddComponent<LocalUpgradeShowBar>();
    bar.m_LocalUpgradeImage = AddIcon(root, "Icon", {}, {-36, 0}, 30);
    bar.m_LocalUpgradeLevelText = AddText(root, "Level", "", {{18, 0}, {72, 32}}, 22, kStationAccent);
}

/// The card over a worker that shows the levels of its upgrades while the player is near, and the volume that the
/// player's label trigger recognises.
void AddWorkerLabel(AiWorker& worker) {
    // Two stations may list the same worker, and each calls this when it is wired. Without the
    // check the worker would get a second sign and a second reach volume.
    if (worker.m_LocalUpgradeWorkerUI) return;
    GameObject& sign = AddSign(worker.gameObject());
    sign.SetLocalPosition(kWorkerLabelAt);
    // The sign sets the scale of the world's units; the card on it is what pops in and out.
    GameObject& card = ui::AddRect(sign, "UpgradeLabel", {{}, {kBarSize.x, kBarSize.y}});
    auto& label = card.AddComponent<LocalUpgradeWorkerUI>();
    // With the margin of 12 this background measures 124 by 50 for one bar, and the next one 124
    // by 2 * 38 + 4 + 12 = 92 for two. A third bar would need a taller background of its own.
    ui::Image& one = AddBubble(card, {kBarSize.x + 12, kBarSize.y + 12});
    ui::Image& two = AddBubble(card, {kBarSize.x + 12, 2 * kBarSize.y + kBarSpacing + 12});
    two.gameObject().SetActive(false);
    // The bars stack up from the bottom, so that one bar sits in the small card and two fill the tall one.
    ui::Layout& bars = AddColumn(
        card, "Bars", {{0, 15}, {kBarSize.x, 2 * kBarSize.y + kBarSpacing}, ui::kCenter, ui::kBottom}, kBarSpacing);
    bars.align = ui::kBottom;
    label.m_LocalUpgradeUIBar = UpgradeBar;
    label.m_LocalUpgradeUiBarHolder = bars.gameObject();
    label.m_LocalUpgradeWorkerUiData = KindIcons();
    label.m_Background1Slot = one.gameObject();
    label.m_Background2Slot = two.gameObject();
    card.SetActive(false);
    worker.m_LocalUpgradeWorkerUI = label;

    // A child of the worker, so the volume moves along with it, and the tag sits on this object
    // rather than on the worker itself.
    GameObject& reach = worker.gameObject().AddChild("UpgradeLabelReach");
    reach.SetTag("LocalUpgradeUI");
    // Raised by half its height, so the box reaches from the worker's origin up to 2 instead of
    // sinking halfway below it.
    reach.AddComponent<BoxCollider>(kWorkerLabelReach, kUp * (kWorkerLabelReach.y / 2));
    reach.AddComponent<ShowLocalUpgradeUI>().m_LocalUpgradeWorkerUi = card;
}

}  // namespace

UpgradesDatabase WorkerUpgrades(const AiWorker& worker, const std::string& fixtureId) {
    UpgradesDatabase catalogue;
    // A worker whose frame names no scope is treated as a doctor, in its picture as well as in the
    // scope of its rows.
    const UpgradeScopeType scope = worker.frame().scope.value_or(UpgradeScopeType::DOCTOR);
    // A station serves more than one worker: each row shows whose it is by the worker's picture.
    const char* who = StaffCardsOf(scope, 0).icon;
    for (const UpgradeType type : worker.frame().localTypes) {
        const WorkerKind* kind = WorkerKindOf(type);
        if (!kind) continue;
        // The fixture id keeps labels apart when one station serves several workers of a kind: ids
        // "a" and "b" give "a.Walk faster" and "b.Walk faster". The kind's own picture steps in
        // when the scope has no row in the staff table.
        catalogue.upgradesDatabase.push_back({.upgradeIcon = ui::Sprite::Emoji(who ? who : kind->icon),
                                              .upgradeLabel = fmt::format("{}.{}", fixtureId, kind->description),
                                              .upgradeType = type,
                                              .upgradeScopeType = scope,
                                              .upgradeValueType = kind->value,
                                              .upgradeDescription = kind->description,
                                              .initialValue = kind->initial,
                                              .upgradeValueStep = kind->step,
                                              .maxLevel = kMaxLevel});
    }
    return catalogue;
}

Fixture LocalUpgradeStation(int level, std::vector<std::string> workers) {
    // The fixture owns the list of workers, and the callback below takes its own copy, so wiring
    // does not depend on the fixture still existing. Site and station are captured by reference
    // and must outlive the wiring.
    return [level, workers = std::move(workers)](Site& site) {
        GameObject& body = site.body;
        AddModel(body, "Board", Cached(StationBoard));
        body.AddComponent<NavObstacle>(kBoardFootprint, kBoardFootprintCenter);
        AddRug(body, kPadAt, {.size = {kPad, kPad}, .icon = ui::Sprite::Emoji("⬆️"), .round = true});
        body.SetTag(LocalUpgradesManager::kTag);
        body.AddComponent<BoxCollider>(kVolume, kPadAt + kUp * (kVolume.y / 2));
        body.AddComponent<SaveableEntity>(site.saveId());
        auto& station = body.AddComponent<LocalUpgradesManager>();
        station.m_FloorNumber = site.floor.number();
        station.m_Level = level;
        station.m_UpgradePriceList = DefaultPrices(site.floor.number(), level);
        AddLevelSign(body, station, level);
        site.AddMarker(body, "UpgradePad", kPadAt);
        site.footprint = kFootprint;
        site.footprintCenter = kFootprintCenter;

        // Workers are looked up by id, and they may be placed after this station, so the lookup
        // has to wait.
        site.floor.Wire([&site, &station, workers] {
            for (const std::string& id : workers) {
                AiWorker& worker = site.floor.Get<AiWorker>(id);
                auto* link = worker.gameObject().GetComponent<LocalWorkerUpgrade>();
                // One link per worker: a later station finds the component that an earlier one
                // added and refers to the same one.
                if (!link) link = &worker.gameObject().AddComponent<LocalWorkerUpgrade>();
                AddWorkerLabel(worker);
                station.m_WorkerUpgradeData.push_back(
                    {.upgradesDatabase = WorkerUpgrades(worker, id), .m_LocalWorkerUpgrade = *link});
            }
        });
    };
}

void PlaceLocalUpgradeStations(Floor& floor, std::span<const UpgradeStationRow> rows) {
    GameObject& group = floor.root().AddChild("LocalUpgrades");
    group.AddComponent<LocalUpgradesHolder>();
    std::vector<Site*> sites;
    for (const UpgradeStationRow& row : rows) {
        Site& site = floor.Place(row.id, row.department, row.at, row.yaw, LocalUpgradeStation(row.level, row.workers));
        site.root.SetParent(group);
        // Keeps the sites in the order of the rows, because the callback below pairs them by
        // index.
        sites.push_back(&site);
    }
    // A station of a level that the step table does not have yet waits, unlisted, for its level.
    floor.Wire([&floor, sites, levels = std::vector<UpgradeStationRow>(rows.begin(), rows.end())] {
        // The rows were copied into the callback because a span does not own them and the caller's
        // storage may be gone by now.
        auto& progression = floor.Get<GameProgressionManager>();
        std::vector<Ref<IUpgradeStation>>& listed = progression.m_LocalUpgradeManagers;
        // Drops whatever was listed and leaves one null slot per progression level; a level
        // without a station stays null.
        listed.assign(progression.m_ProgressionLevels.size(), nullptr);
        for (std::size_t i = 0; i < sites.size(); ++i) {
            // Levels count from 1, so level 3 goes to index 2 and is left out while the table has
            // only two levels. Level 0 would wrap to a huge index and fail the same test. If two
            // rows share a level, the later one takes the slot.
            const auto index = static_cast<std::size_t>(levels[i].level - 1);
            if (index < listed.size()) listed[index] = sites[i]->body.GetComponent<LocalUpgradesManager>();
        }
    });
}

}  // namespace velmora::content
