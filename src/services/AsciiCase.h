#pragma once

#include <string>

namespace velmora {

/// Both leave every byte outside ASCII as it is.
inline std::string AsciiUpper(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

inline std::string AsciiLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

}  // namespace velmora
