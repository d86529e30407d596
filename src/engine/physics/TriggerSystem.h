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
    TriggerSystem() : System(Phase::Triggers) {}

    void Add(Collider& collider);
    std::vector<Collider*> Overlapping(const Shape& shape, LayerMask layers) const;
    void Step() override;

private:
    /// One spell of a collider's being enabled. Switched off and on again it is a new volume, and is entered anew.
    struct Volume {
        Collider* collider;
        Life enabled;
        std::uint64_t serial;
    };

    struct Contact {
        auto key() const { return std::pair(first.serial, second.serial); }
        bool alive() const { return first.enabled && second.enabled; }

        Volume first, second;
    };

    using Handler = void (Component::*)(Collider&);

    void FindContacts();
    static bool Lists(const std::vector<Contact>& contacts, const Contact& contact);
    static void Report(const Contact& contact, Handler handler);
    static void Tell(const Volume& listener, Collider& other, Handler handler);

    std::vector<Volume> volumes_;
    /// The step's working lists, kept to spare their allocation. Their indices are into `volumes_`.
    std::vector<ShapeBounds> bounds_;
    /// Each visitor's start along x, and its index.
    std::vector<std::pair<float, std::size_t>> visitors_;
    std::vector<std::pair<std::size_t, std::size_t>> pairs_;
    std::vector<Contact> contacts_, previous_;
    std::uint64_t volumesAdded_ = 0;
};

}  // namespace velmora
