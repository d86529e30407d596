/*
 * Keeps each placement name in one place as a compile-time string, so that callers cannot drift
 * apart in spelling. The values matter more than the constants' names: a changed string is a new
 * placement to whatever receives it.
 */
#pragma once

namespace velmora {

/// The names under which the game asks for ads; they travel to the mediation and into the ad events.
struct AdPlacements {
    static constexpr const char* AD_INTERSTITIAL_COLLECT_MONEY = "ad_interstitial_collect_money";
    static constexpr const char* AD_INTERSTITIAL_SPEND_MONEY = "ad_interstitial_spend_money";
    static constexpr const char* AD_INTERSTITIAL_AFK = "ad_interstitial_afk";
    static constexpr const char* AD_REWARDED_CASH_BAG = "ad_rewarded_cash_bag";
    static constexpr const char* AD_REWARDED_CASH_LEVELUP = "ad_rewarded_cash_levelup";
    static constexpr const char* AD_REWARDED_CASH_LOCALUPGRADE = "ad_rewarded_cash_localupgrade";
    static constexpr const char* AD_REWARDED_CASH_UI = "ad_rewarded_cash_ui";
    static constexpr const char* AD_REWARDED_COLLECT_FLOOR_MONEY = "ad_rewarded_collect_floor_money";
    static constexpr const char* AD_REWARDED_RUSH_HOUR_BUFF = "ad_rewarded_rush_hour_buff";
    static constexpr const char* AD_REWARDED_UPGRADE_GAMBLE = "ad_rewarded_upgrade_gamble";
    // These two begin with neither ad_interstitial nor ad_rewarded, so anything that sorts
    // placements by those prefixes has to treat them separately. Their spelling is part of the
    // value.
    static constexpr const char* AD_SPETCIAL_UPGRADE_SPEED_BOOST = "ad_spetcial_upgrade_speed_boost";
    static constexpr const char* AD_SPETCIAL_UPGRADE_MAGNET = "ad_spetcial_upgrade_magnet";
};

}  // namespace velmora
