/*
 * Turns a component's enabled flag and its object's activity into creation, enable and disable
 * calls. GameObject calls CreateIfDue() and then RefreshRunning() after a change, and running_
 * remembers which state the handlers were last told. Listeners and callers of whileEnabled() hang
 * on that same span.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace velmora {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before adoption there is no object to ask; GameObject::Adopt() applies the flag later.
    if (gameObject_) RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) return {};
    // All routines share one span. Begin() on a running one would end those already started.
    if (!routines_.running()) routines_.Begin();
    return PerRun<RoutineRunner>().Start(std::move(routine), *this, routines_.life());
}

std::vector<std::string> Component::MissingReferences() const {
    std::vector<std::string> missing;
    for (const Requirement& requirement : requirements_) {
        if (!*requirement.target) missing.push_back(TypeName(*requirement.type));
    }
    return missing;
}

std::string Component::Describe() const {
    return TypeName(typeid(*this)) + " on '" + gameObject_->path() + "'";
}

void Component::After(float seconds, std::function<void()> callback) {
    tween::DelayedCall(*this, seconds, std::move(callback));
}

void Component::CreateIfDue() {
    if (created_ || !gameObject_->activeInHierarchy()) return;
    // Set before the call, so that a handler which switches the object again cannot cause a second
    // creation.
    created_ = true;
    Call(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool due = created_ && enabled_ && gameObject_->activeInHierarchy();
    if (due == running_.running()) return;
    if (due) {
        // The span must begin before OnEnable, because Listen() ties its subscriptions to it.
        running_.Begin();
        World::Get().Schedule(*this);
        Call(&Component::OnEnable);
    } else {
        running_.End();
        Call(&Component::OnDisable);
    }
}

void Component::NotifyDestruction() {
    RefreshRunning();
    if (created_) Call(&Component::OnDestroy);
}

}  // namespace velmora
