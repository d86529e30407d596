#pragma once

#include <optional>
#include <vector>

#include "core/money/Money.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "presentation/tutorial/Itutorial.h"

namespace velmora {

class MoneyObjectPool;

/// One place for a bill on a pile.
struct MoneyPosition {
    Vec3 m_Position;
    Quat m_Rotation;
    /// The bill that lies or lands here; none while the spot is free.
    Ref<Money> m_Holder;
};

/// The pile beside a station, where patients' bills lie until somebody walks over them. It is never saved: each
/// floor starts with its piles empty and the offline earnings lay them down again.
class ClientPayMoney : public Component, public Itutorial {
public:
    /// Where bills start when the payer names no place.
    Required<Transform> m_MoneySpawnPosition;
    /// The spots of one layer.
    std::vector<Ref<Transform>> m_MoneyMovePositions;
    /// The number of layers.
    int m_MoneyHigh = 20;
    /// What is paid into a pile of this value is lost.
    int m_MoneyLimit = 1000;

    /// Pays `count` bills worth `cost` each, which jump from `from` onto the pile. Once every spot holds a bill,
    /// the value goes onto the lying bills in turn, and a bill flies in only to show it.
    void ClientPay(int cost, int count, const Transform* from = nullptr);
    /// Lays bills down at once, also beyond the limit.
    void ClientPayAtStartGame(int cost, int count);
    /// A bill of this pile was collected: it frees its spot and takes its value away.
    void RemoveFromList(Money& bill);

    /// What lies here.
    int value() const { return m_MoneyCollectedIndex; }
    int ReturmMoneyLimit() const { return m_MoneyLimit; }
    /// In the order placed, flying ones included.
    const std::vector<Ref<Money>>& bills() const { return m_MoneyList.list; }
    /// Bottom layer first, in the anchors' order within a layer.
    const std::vector<MoneyPosition>& spots() const { return m_MovePositions; }

    bool IsActionDoneByPlayer() const override { return m_MoneyList.list.empty(); }
    bool IsReadyForTutorialActivation() const override { return m_ClientPayMoney; }

private:
    void OnCreate() override;

    /// The lowest spot that no bill holds, or none.
    std::optional<std::size_t> FreeSpot() const;
    Money& SpawnBill(int cost, const Vec3& start);
    void PlaceBill(int cost, std::size_t spot, const Vec3& start, float delay);
    /// A bill that carries no value flies in to show a payment, and goes back to the pool on landing.
    void ShowPayment(int cost, const Vec3& start, float delay);
    /// Onto the lying bill whose turn it is; lost when there is none.
    void AddOntoLyingBill(int cost);
    void Count(int cost);
    static Tween Fly(Money& bill, const MoneyPosition& spot, float delay);

    Ref<MoneyObjectPool> m_MoneyObjectPool;
    /// Its `moneyListIndex` is the bill that takes the next added value.
    LyingBills m_MoneyList;
    std::vector<MoneyPosition> m_MovePositions;
    int m_MoneyCollectedIndex = 0;
    bool m_ClientPayMoney = false;
};

}  // namespace velmora
