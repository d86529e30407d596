#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Lifetime.h"

namespace velmora {

/// Anything that a Ref can point at, or that can own a subscription or a tween. Main thread only.
class Object {
public:
    Object() { lifetime_.Begin(); }
    virtual ~Object() = default;

    Life life() const { return lifetime_.life(); }
    /// A destroyed scene object stays in memory until the frame ends, so code that is running in it can finish.
    bool destroyed() const { return !lifetime_.running(); }

protected:
    void EndLife() { lifetime_.End(); }

private:
    Lifetime lifetime_;
};

/// A type's name as written in the source, without the project's own namespaces: "Box", "Dorv::Saving::SavingSystem".
std::string TypeName(const std::type_info& type);

}  // namespace velmora
