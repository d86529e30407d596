#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace velmora {

/// Finds the overlapping volumes in each physics step and reports exits, then entries, then stays.
class TriggerSystem final : public System {
public:
    TriggerSystem();
    TriggerSystem(const TriggerSystem&) = delete;
    TriggerSystem& operator=(const TriggerSystem&) = delete;
    ~TriggerSystem() override;

    void Add(Collider& collider);
    /// The volume is measured anew at the next step; until then the step keeps its last bounds.
    void Queue(Collider& collider);
    std::vector<Collider*> Overlapping(const Shape& shape, LayerMask layers) const;
    void Step() override;

private:
    /// One spell of a collider's being enabled. Switched off and on again it is a new volume, and is entered anew.
    /// Its bounds and visitor flag are copies, taken when the volume was last measured: a volume that does not move
    /// costs a step no visit to its collider or its object.
    struct Volume {
        Collider* collider;
        Life enabled;
        std::uint64_t serial;
        ShapeBounds bounds{};
        bool visitor = false;
        /// Asked to be measured anew: the copies may be out of date.
        bool stale = true;
    };

    struct Queued {
        Collider* collider;
        Life enabled;
    };

    struct Contact {
        auto key() const { return std::pair(first.serial, second.serial); }
        bool alive() const { return first.enabled && second.enabled; }

        Volume first, second;
    };

    using Handler = void (Component::*)(Collider&);

    static void Heard(Component& watcher);
    Volume& RecordOf(const Collider& collider);
    void Measure();
    void FindContacts();
    static bool Lists(const std::vector<Contact>& contacts, const Contact& contact);
    static void Report(const Contact& contact, Handler handler);
    static void Tell(const Volume& listener, Collider& other, Handler handler);

    static inline TriggerSystem* listening_ = nullptr;

    /// In the order of their serials.
    std::vector<Volume> volumes_;
    /// Those to measure at the next step.
    std::vector<Queued> queued_;
    /// The step's working lists, kept to spare their allocation. Their indices are into `volumes_`.
    /// Each visitor's start along x, and its index.
    std::vector<std::pair<float, std::size_t>> visitors_;
    std::vector<std::pair<std::size_t, std::size_t>> pairs_;
    std::vector<Contact> contacts_, previous_;
    std::uint64_t volumesAdded_ = 0;
};

}  // namespace velmora
