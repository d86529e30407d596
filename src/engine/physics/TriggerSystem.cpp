#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {
namespace {

/// Covers the rounding in a visitor's measured width.
constexpr float kSlack = 1e-3f;

}  // namespace

TriggerSystem::TriggerSystem() : System(Phase::Triggers) {
    listening_ = this;
    Transform::poseWatcher = &Heard;
}

TriggerSystem::~TriggerSystem() {
    if (listening_ != this) return;
    listening_ = nullptr;
    Transform::poseWatcher = nullptr;
}

void TriggerSystem::Add(Collider& collider) {
    collider.serial_ = ++volumesAdded_;
    volumes_.push_back({&collider, collider.whileEnabled(), collider.serial_});
    collider.transform().WatchPose(collider);
    // A flag left from an earlier spell belongs to a record that has gone with it.
    collider.queued_ = false;
    Queue(collider);
}

void TriggerSystem::Queue(Collider& collider) {
    if (std::exchange(collider.queued_, true)) return;
    queued_.push_back({&collider, collider.whileEnabled()});
    RecordOf(collider).stale = true;
}

TriggerSystem::Volume& TriggerSystem::RecordOf(const Collider& collider) {
    return *std::ranges::lower_bound(volumes_, collider.serial_, {}, &Volume::serial);
}

void TriggerSystem::Heard(Component& watcher) {
    // Only colliders watch poses.
    if (auto& collider = static_cast<Collider&>(watcher); collider.whileEnabled()) listening_->Queue(collider);
}

std::vector<Collider*> TriggerSystem::Overlapping(const Shape& shape, LayerMask layers) const {
    const ShapeBounds bounds = BoundsOf(shape);
    std::vector<Collider*> found;
    for (const Volume& volume : volumes_) {
        // A volume measured since it last moved is passed over on its copy of the bounds alone.
        if (!volume.enabled || (!volume.stale && !volume.bounds.Touches(bounds))) continue;
        if (!(volume.collider->layer & layers)) continue;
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

void TriggerSystem::Measure() {
    // Reading the bounds brings the object's pose up to date, so that its next move is heard again.
    for (const auto& [collider, enabled] : queued_) {
        if (!enabled) continue;
        collider->queued_ = false;
        Volume& volume = RecordOf(*collider);
        volume.bounds = collider->bounds();
        volume.visitor = collider->visitor;
        volume.stale = false;
    }
    queued_.clear();
}

void TriggerSystem::FindContacts() {
    std::erase_if(volumes_, [](const Volume& volume) { return !volume.enabled; });
    Measure();
    visitors_.clear();
    float widestVisitor = 0;
    for (std::size_t i = 0; i < volumes_.size(); ++i) {
        if (!volumes_[i].visitor) continue;
        const ShapeBounds& bounds = volumes_[i].bounds;
        visitors_.emplace_back(bounds.min.x, i);
        widestVisitor = std::max(widestVisitor, bounds.max.x - bounds.min.x);
    }

    // Only pairs with a visitor count, and visitors are few: each volume is held against the visitors that start
    // along x within its span or just before it, found by a search of the visitors sorted by their start. A heap of
    // other volumes in one place then costs no more than as many scattered.
    std::ranges::sort(visitors_);
    const float reachBack = widestVisitor + kSlack;
    pairs_.clear();
    for (std::size_t other = 0; other < volumes_.size(); ++other) {
        const ShapeBounds& bounds = volumes_[other].bounds;
        auto visitor = std::ranges::lower_bound(visitors_, std::pair(bounds.min.x - reachBack, std::size_t{0}));
        for (; visitor != visitors_.end() && visitor->first <= bounds.max.x; ++visitor) {
            // Of two visitors, the older volume comes first, and the pair is taken once.
            if (visitor->second >= other && volumes_[other].visitor) continue;
            if (volumes_[visitor->second].bounds.Touches(bounds)) pairs_.emplace_back(visitor->second, other);
        }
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
