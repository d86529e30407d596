#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/floor/Fixture.h"
#include "engine/core/World.h"

namespace velmora::content {

/// A floor while it is being built: no handler has run yet. Managers and fixtures are built first, in any order, and
/// then wired to each other by looking each other up here. It does not outlive the build.
class Floor {
public:
    Floor(GameObject& root, int number) : root_(root), number_(number) {}

    GameObject& root() const { return root_; }
    /// 1 to 4.
    int number() const { return number_; }
    /// A key in the store that belongs to this floor alone.
    std::string SaveId(std::string_view name) const;

    Site& Place(const std::string& id, const std::string& department, const Vec3& at, float yaw,
                const Fixture& fixture);
    /// Throws for an unknown id.
    Site& site(std::string_view id);
    std::deque<Site>& sites() { return sites_; }
    /// The site that the object is part of, or none.
    Site* SiteOf(const GameObject& object);

    /// Runs `wiring` once everything has been built, in the order asked.
    void Wire(std::function<void()> wiring) { wiring_.push_back(std::move(wiring)); }
    /// Runs the wiring, then refuses fixtures whose footprints overlap.
    void FinishWiring();

    /// Every T on the floor, bought or not, in table order. T may be an interface.
    template <class T>
    std::vector<T*> All() const {
        return FindAllObjects<T>();
    }

    template <class T>
    std::vector<T*> AllIn(std::string_view department) const {
        std::vector<T*> found;
        for (const Site& site : sites_) {
            if (site.department != department) continue;
            for (T* match : site.root.GetComponentsInChildren<T>()) found.push_back(match);
        }
        return found;
    }

    /// The floor's first T, such as a manager; throws when there is none.
    template <class T>
    T& Get() const {
        const std::vector<T*> found = All<T>();
        if (found.empty()) ThrowMissing(typeid(T), root_.name());
        return *found.front();
    }

    /// The first T of one fixture; throws when there is none.
    template <class T>
    T& Get(std::string_view id) {
        T* found = site(id).root.GetComponentInChildren<T>();
        if (!found) ThrowMissing(typeid(T), id);
        return *found;
    }

    /// Points a reference at the floor's one T, or fills a list with all of them, once everything has been built.
    template <class T>
    void Connect(Ref<T>& reference) {
        Wire([this, &reference] { reference = Get<T>(); });
    }

    template <class T>
    void Connect(std::vector<Ref<T>>& list) {
        Wire([this, &list] { Append(list, All<T>()); });
    }

    template <class T>
    void ConnectIn(const std::string& department, std::vector<Ref<T>>& list) {
        Wire([this, department, &list] { Append(list, AllIn<T>(department)); });
    }

private:
    template <class T>
    static void Append(std::vector<Ref<T>>& list, const std::vector<T*>& found) {
        list.insert(list.end(), found.begin(), found.end());
    }

    void RefuseOverlaps() const;
    [[noreturn]] static void ThrowMissing(const std::type_info& type, std::string_view where);

    GameObject& root_;
    int number_;
    std::deque<Site> sites_;
    std::deque<std::function<void()>> wiring_;
};

}  // namespace velmora::content
