/*
 * Builds, switches and destroys the object tree, and decides when component handlers become due.
 * An object is active if its own flag is set, it is not held and its parent is active;
 * SpreadActivity() works that out for a subtree and gathers the components affected. Instantiate()
 * and Destroy() use the held flag to keep an object off while it is being built or taken apart.
 */
#include "engine/core/GameObject.h"

#include <cstddef>
#include <utility>

#include "engine/core/World.h"

namespace velmora {

// Diverts enrolment to this list and remembers the previous one, so a component built inside
// another's constructor gathers its own requirements.
GameObject::Construction::Construction() : outer_(std::exchange(Requirement::enrolment, &requirements_)) {}

GameObject::Construction::~Construction() {
    Requirement::enrolment = outer_;
}

std::vector<Requirement> GameObject::Construction::Finish(const void* component, std::size_t size) {
    // Restored already here because Adopt() may run handlers while this Construction still exists.
    // The destructor covers a component constructor that throws.
    Requirement::enrolment = outer_;
    const void* end = static_cast<const std::byte*>(component) + size;
    constexpr std::less<const void*> before;
    // Keeps only requirements whose address lies inside the component itself. std::less orders
    // unrelated pointers, which a plain < does not promise.
    std::erase_if(requirements_, [&](const Requirement& requirement) {
        return before(requirement.target, component) || !before(requirement.target, end);
    });
    return std::move(requirements_);
}

GameObject::GameObject(Key, std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    GameObject& object = World::Get().Add(std::make_unique<GameObject>(Key{}, std::move(name)));
    object.activity_.Begin();
    return object;
}

GameObject& GameObject::AddChild(std::string name, const Vec3& localPosition, float localYaw) {
    GameObject& child = Create(std::move(name));
    child.SetLocalPose({localPosition, Yaw(localYaw)});
    child.Link(this);
    // Create() made the child active, so under an inactive parent this switches it off.
    child.RefreshActivity();
    return child;
}

std::string GameObject::path() const {
    return parent() ? parent()->path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

// Depth first: everything below one child is searched before its next sibling.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children()) {
        if (child->name_ == name) return child;
        if (GameObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

void GameObject::Adopt(std::unique_ptr<Component> component, std::vector<Requirement> requirements) {
    Component& added = *components_.emplace_back(std::move(component));
    added.gameObject_ = this;
    added.requirements_ = std::move(requirements);
    World::Get().Index(added);
    added.CreateIfDue();
    added.RefreshRunning();
}

void GameObject::RefreshActivity() {
    // The flags change first, so that every handler sees the whole subtree in its new state. A handler may switch
    // things again; each later step therefore asks afresh whether it is still due.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->RefreshRunning();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !held_ && (!parent() || parent()->activeInHierarchy());
    // Children depend on the activity of this object alone, so if it is unchanged the subtree
    // needs no visit.
    if (active == activeInHierarchy()) return;
    active ? activity_.Begin() : activity_.End();
    for (const auto& component : components_) affected.push_back(component.get());
    for (GameObject* child : children()) child->SpreadActivity(affected);
}

void GameObject::Dismantle() {
    dismantling_ = held_ = true;
    // Walks a copy, since each dismantled child unlinks itself from the list. Handlers may also
    // have moved or destroyed a child by the time its turn comes.
    for (GameObject* child : std::vector(children())) {
        if (child->parent() == this && !child->dismantling_) child->Dismantle();
    }
    // Goes by index because a handler may add a component. Lives end only after all these handlers
    // have run.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->NotifyDestruction();
    for (const auto& component : components_) component->EndLife();
    while (!children().empty()) children().back()->Link(nullptr);
    Link(nullptr);
    EndLife();
    World::Get().NoteDestruction();
}

GameObject& Instantiate(std::string name, const Prefab& prefab, Transform* parent) {
    GameObject& object = parent ? parent->gameObject().AddChild(std::move(name)) : GameObject::Create(std::move(name));
    // Held off, the object collects components without creating them. The second refresh then
    // starts them together, or leaves them waiting if the prefab cleared the active flag.
    object.held_ = true;
    object.RefreshActivity();
    prefab(object);
    object.held_ = false;
    object.RefreshActivity();
    return object;
}

void Destroy(GameObject& object) {
    // Makes a repeated call harmless, including one from a handler that this destruction runs.
    if (std::exchange(object.dismantling_, true)) return;
    object.held_ = true;
    // Disables the whole subtree before the first OnDestroy runs.
    object.RefreshActivity();
    object.Dismantle();
}

void KeepAcrossScenes(GameObject& object) {
    // Left under its parent, the object would be dismantled along with it, kept or not.
    object.SetParent(nullptr);
    object.kept_ = true;
}

void SetActiveOn(EventList& hook, GameObject& object, bool active) {
    // Owned by the object, the subscription ends with it, so the captured reference is not used
    // afterwards.
    hook.Subscribe(object, [&object, active] { object.SetActive(active); });
}

}  // namespace velmora
