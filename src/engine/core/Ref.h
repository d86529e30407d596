#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace velmora {

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

/// A non-owning reference that reads as none once its object is destroyed. It converts to and from a plain pointer,
/// and following an empty one throws instead of crashing. T is an Object, or an interface that one implements; it
/// may be incomplete wherever the reference is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : object_(&object), life_(LifeOf(object)) {}
    Ref(T* object) : object_(object), life_(object ? LifeOf(*object) : Life{}) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ ? object_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_) ThrowMissingReference(typeid(T*));
        return *object_;
    }

protected:
    const Life& watched() const { return life_; }

private:
    static Life LifeOf(T& object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object.Object::life();
        } else {
            return dynamic_cast<const Object&>(object).life();
        }
    }

    T* object_ = nullptr;
    Life life_;
};

/// Where a Required member sits, and the pointer type it stands for.
struct Requirement {
    const Life* target;
    const std::type_info* type;

    /// Where new Required references enrol; set only while a component is being constructed.
    static inline std::vector<Requirement>* enrolment = nullptr;
};

/// A component's reference that its prefab must set; Component::MissingReferences() reports those that are not.
/// Anywhere but directly inside a component it is a plain Ref.
template <class T>
class Required : public Ref<T> {
public:
    Required() {
        if (Requirement::enrolment) Requirement::enrolment->push_back({&this->watched(), &typeid(T*)});
    }
    Required& operator=(const Ref<T>& target) {
        Ref<T>::operator=(target);
        return *this;
    }
};

}  // namespace velmora

// Lets the range algorithms search a list of references for a pointer.
template <class T>
struct std::common_type<velmora::Ref<T>, T*> : std::type_identity<T*> {};
template <class T>
struct std::common_type<T*, velmora::Ref<T>> : std::type_identity<T*> {};
