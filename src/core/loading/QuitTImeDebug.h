#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Text;
}

/// A debug text with the time the game was last left, as the offline earnings restored it.
class QuitTImeDebug : public Component {
public:
    /// Seconds of server time; the offline earnings set it when they restore their record.
    static inline std::int64_t m_QuitTIme = 0;

    Required<ui::Text> m_Text;

private:
    void OnFirstFrame() override;
};

}  // namespace velmora
