#pragma once

#include <stdexcept>

namespace velmora::playtest {

/// A command that could not be played, or stalled; what() says why, fit for standard error.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmora::playtest
