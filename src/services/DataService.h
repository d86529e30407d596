#pragma once

#include <string>

namespace velmora {

/// The few facts about this installation that the other services need. Making one begins a session.
class DataService {
public:
    DataService();

    bool IsFirstGameStart() const { return isFirstGameStart_; }
    /// The configuration's version at the installation's first start, and now.
    const std::string& InitialConfigVersion() const { return initialConfigVersion_; }
    const std::string& CurrentConfigVersion() const { return currentConfigVersion_; }

    int SessionSerialNumber() const { return sessionSerialNumber_; }
    int GenerateNextSessionSerialNumber();

private:
    bool isFirstGameStart_;
    std::string currentConfigVersion_;
    std::string initialConfigVersion_;
    int sessionSerialNumber_ = 0;
};

}  // namespace velmora
