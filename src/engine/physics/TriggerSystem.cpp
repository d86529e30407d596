#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <numeric>

namespace velmora {

void TriggerSystem::Add(Collider& collider) {
    volumes_.push_back({&collider, collider.whileEnabled(), ++volumesAdded_});
}

std::vector<Collider*> TriggerSystem::Overlapping(const Shape& shape, LayerMask layers) const {
    const ShapeBounds bounds = BoundsOf(shape);
    std::vector<Collider*> found;
    for (const Volume& volume : volumes_) {
        if (!volume.enabled || !(volume.collider->layer & layers)) continue;
        if (volume.collider->bounds().Touches(bounds) && Overlaps(volume.collider->shape(), shape)) {
            found.push_back(volume.collider);
        }
    }
    return found;
}

void TriggerSystem::Step() {
    std::swap(contacts_, previous_);
    FindContacts();
    for (const Contact& contact : previous_) {
        if (!Lists(contacts_, contact)) Report(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : contacts_) {
        if (!Lists(previous_, contact)) Report(contact, &Component::OnTriggerEnter);
    }
    for (const Contact& contact : contacts_) Report(contact, &Component::OnTriggerStay);
}

void TriggerSystem::FindContacts() {
    std::erase_if(volumes_, [](const Volume& volume) { return !volume.enabled; });
    bounds_.clear();
    for (const Volume& volume : volumes_) bounds_.push_back(volume.collider->bounds());

    // A sweep along x: each volume is held only against those whose span along x it starts inside.
    byStart_.resize(volumes_.size());
    std::iota(byStart_.begin(), byStart_.end(), std::size_t{0});
    std::ranges::sort(byStart_, {}, [&](std::size_t i) { return bounds_[i].min.x; });
    pairs_.clear();
    spanning_.clear();
    for (const std::size_t next : byStart_) {
        std::erase_if(spanning_, [&](std::size_t i) { return bounds_[i].max.x < bounds_[next].min.x; });
        for (const std::size_t earlier : spanning_) {
            const bool nextVisits = volumes_[next].collider->visitor,
                       earlierVisits = volumes_[earlier].collider->visitor;
            if (!(nextVisits || earlierVisits) || !bounds_[next].Touches(bounds_[earlier])) continue;
            // The visitor comes first; of two visitors, the older volume.
            const bool nextFirst = nextVisits && (!earlierVisits || next < earlier);
            pairs_.push_back(nextFirst ? std::pair(next, earlier) : std::pair(earlier, next));
        }
        spanning_.push_back(next);
    }

    // In the order of the volumes, and so of their serials.
    std::ranges::sort(pairs_);
    contacts_.clear();
    for (const auto& [visitor, other] : pairs_) {
        const Collider& first = *volumes_[visitor].collider;
        const Collider& second = *volumes_[other].collider;
        if (&first.gameObject() == &second.gameObject()) continue;
        if (Overlaps(first.shape(), second.shape())) contacts_.push_back({volumes_[visitor], volumes_[other]});
    }
}

bool TriggerSystem::Lists(const std::vector<Contact>& contacts, const Contact& contact) {
    // The volumes are in serial order, so the contacts are found in key order.
    return std::ranges::binary_search(contacts, contact.key(), {}, &Contact::key);
}

void TriggerSystem::Report(const Contact& contact, Handler handler) {
    if (!contact.alive()) return;
    Tell(contact.first, *contact.second.collider, handler);
    Tell(contact.second, *contact.first.collider, handler);
}

void TriggerSystem::Tell(const Volume& listener, Collider& other, Handler handler) {
    const GameObject& object = listener.collider->gameObject();
    for (std::size_t i = 0; i < object.components().size() && object.activeInHierarchy() && !other.destroyed(); ++i) {
        object.components()[i]->Call(handler, other);
    }
}

}  // namespace velmora
