#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace velmora {

/// Objects that are reused and never destroyed. One is free while it is switched off, which is how it is handed out.
template <class T>
class ObjectPool {
public:
    T& Add(std::string name, const Prefab& prefab) {
        GameObject& made = Instantiate(std::move(name), [&](GameObject& root) {
            prefab(root);
            root.SetActive(false);
        });
        return *members_.emplace_back(made.GetComponent<T>());
    }

    T* FirstFree() const {
        const auto found = std::ranges::find_if(members_, IsFree);
        return found == members_.end() ? nullptr : found->get();
    }

    T* RandomFree() const {
        std::vector<Ref<T>> free;
        std::ranges::copy_if(members_, std::back_inserter(free), IsFree);
        return free.empty() ? nullptr : Random::Pick(free).get();
    }

private:
    static bool IsFree(const Ref<T>& member) { return !member->gameObject().activeSelf(); }

    std::vector<Ref<T>> members_;
};

}  // namespace velmora
