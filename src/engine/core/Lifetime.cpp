/*
 * Ends a span by raising its slot's generation, which turns all copies of its Life false at once,
 * however many there are.
 */
#include "engine/core/Lifetime.h"

namespace velmora {

void Lifetime::Begin() {
    End();
    if (freeSlots_.empty()) {
        life_.slot_ = static_cast<std::uint32_t>(Life::generations_.size());
        Life::generations_.push_back(1);
    } else {
        life_.slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    life_.generation_ = Life::generations_[life_.slot_];
}

void Lifetime::End() {
    if (!running()) return;
    // A span of generation 1 leaves 2 behind for the slot's next user, so old watches stay false
    // after reuse.
    ++Life::generations_[life_.slot_];
    freeSlots_.push_back(life_.slot_);
    life_ = {};
}

}  // namespace velmora
