#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "presentation/tutorial/Itutorial.h"

namespace velmora {

class Money;
class MoneyObjectPool;

/// The pile beside a station, where patients' bills lie until somebody walks over them.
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

    /// Pays `count` bills worth `cost` each, which jump from `from` onto the pile.
    void ClientPay(int cost, int count, const Transform* from = nullptr);
    /// Lays bills down at once, also beyond the limit.
    void ClientPayAtStartGame(int cost, int count);
    /// A bill of this pile was collected.
    void RemoveFromList(Money& bill);

    /// What lies here.
    int value() const { return m_MoneyCollectedIndex; }

    bool IsActionDoneByPlayer() const override { return m_MoneyList.empty(); }
    bool IsReadyForTutorialActivation() const override { return m_ClientPayMoney; }

private:
    int spotCount() const { return m_MoneyHigh * static_cast<int>(m_MoneyMovePositions.size()); }
    Pose PoseOfSpot(int spot) const;
    /// The lowest spot that no bill holds, or none.
    std::optional<int> FreeSpot() const;
    Money& SpawnBill(int cost);
    Money& PlaceBill(int cost, int spot);
    void AddOntoLyingBill(int cost);

    Ref<MoneyObjectPool> m_MoneyObjectPool;
    /// In the order placed.
    std::vector<Ref<Money>> m_MoneyList;
    /// Which bill holds each spot, bottom layer first.
    std::vector<Ref<Money>> m_MovePositions;
    int m_MoneyCollectedIndex = 0;
    /// The lying bill that takes the next added value.
    std::size_t moneyListIndex = 0;
    bool m_ClientPayMoney = false;
};

}  // namespace velmora
