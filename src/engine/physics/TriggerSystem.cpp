#include "engine/physics/TriggerSystem.h"

#include <algorithm>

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

    contacts_.clear();
    for (std::size_t i = 0; i < volumes_.size(); ++i) {
        const Collider& visitor = *volumes_[i].collider;
        if (!visitor.visitor) continue;
        const ShapeBounds reach = bounds_[i];
        for (std::size_t j = 0; j < volumes_.size(); ++j) {
            if (!reach.Touches(bounds_[j])) continue;
            const Collider& other = *volumes_[j].collider;
            const bool seenFromOtherSide = other.visitor && j < i;
            if (seenFromOtherSide || &other.gameObject() == &visitor.gameObject()) continue;
            if (Overlaps(visitor.shape(), other.shape())) contacts_.push_back({volumes_[i], volumes_[j]});
        }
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
