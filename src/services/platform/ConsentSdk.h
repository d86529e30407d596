#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

inline const char* NameOf(ConsentStatus status) {
    constexpr const char* kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return kNames[static_cast<int>(status)];
}

struct ConsentError {
    int code = 0;
    std::string message;
};

/// Finds out whether the player must be asked before ads are personalised, and asks.
class ConsentSdk {
public:
    using Answer = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~ConsentSdk() = default;

    virtual std::string shortName() const = 0;
    virtual ConsentStatus status() const = 0;
    virtual void UpdateConsentInformation(Answer done) = 0;
    virtual void ShowFormIfRequired(Answer dismissed) = 0;
};

}  // namespace velmora
