#pragma once

#include <string>

#include "engine/core/Component.h"

namespace velmora {

/// Puts a localised text into the text element of its object.
class OrvelinLocalizationText final : public Component {
public:
    enum class TextTransformation { AsIs, ToLower, ToUpper };

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;

private:
    void OnFirstFrame() override;
};

}  // namespace velmora
