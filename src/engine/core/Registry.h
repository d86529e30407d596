#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

namespace velmora {

/// A list whose entries each last as long as a Life, in the order added. It may be added to, removed from and walked
/// again during a walk; a walk does not visit what was added during it.
template <class Value>
class LiveList {
public:
    void Add(Life life, Value value) {
        if (entries_.size() == entries_.capacity()) Prune();
        entries_.push_back({life, std::move(value)});
    }

    /// Visits a copy of each live value, and drops those for which `visit` answers false.
    template <class Visit>
    void KeepIf(Visit&& visit) {
        bool anyDead = false;
        {
            const Walk walk(walks_);
            for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
                if (entries_[i].life && visit(Value(entries_[i].value))) continue;
                entries_[i].life = {};
                anyDead = true;
            }
        }
        if (anyDead) Prune();
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        KeepIf([&](const Value& value) { return visit(value), true; });
    }

    bool empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return bool(entry.life); });
    }

private:
    struct Entry {
        Life life;
        Value value;
    };

    struct Walk {
        explicit Walk(int& count) : walks(++count) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void Prune() {
        if (walks_ == 0) std::erase_if(entries_, [](const Entry& entry) { return !entry.life; });
    }

    std::vector<Entry> entries_;
    int walks_ = 0;
};

/// The enabled components of one kind. A component adds itself in OnEnable, typically to `PerRun<Registry<T>>()`,
/// and drops out by itself when it is disabled.
template <class T>
class Registry {
public:
    void Add(T& component) { components_.Add(component.whileEnabled(), &component); }

    template <class Visit>
    void ForEach(Visit&& visit) {
        components_.ForEach([&](T* component) { visit(*component); });
    }

    bool empty() const { return components_.empty(); }

private:
    LiveList<T*> components_;
};

}  // namespace velmora
