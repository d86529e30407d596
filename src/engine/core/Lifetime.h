#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

/// A copyable watch on a Lifetime: true until that lifetime ends, and safe to ask for ever after.
class Life {
public:
    explicit operator bool() const { return generations_[slot_] == generation_; }
    bool operator==(const Life&) const = default;

private:
    friend class Lifetime;

    // Slot 0 is never handed out and never matches, which makes a default Life dead.
    static inline std::vector<std::uint32_t> generations_{1};

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// A span of time that others can watch: an object's existence, its being active, a routine's run.
/// Whatever must end with the span holds its Life, so ending it needs no list of dependants.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    /// Starts a new span, ending the running one.
    void Begin();
    void End();

    bool running() const { return life_.slot_ != 0; }
    Life life() const { return life_; }

private:
    static inline std::vector<std::uint32_t> freeSlots_;

    Life life_;
};

}  // namespace velmora
