#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

namespace ui {
class Text;
}

/// A text that counts down in real time, on a button and optionally on its panel.
class UITextTimer : public Component {
public:
    enum class Format { SECONDS, MINUTES, HOURS, DAYS, MAJOR_MINOR, CUSTOM };

    /// The text's colour below `secondsLeft`; a negative one gives the colour for all other times.
    struct ColorStyle {
        int secondsLeft = 0;
        Color color;
    };

    Format format = Format::MINUTES;
    /// A pattern with the tokens [D] [H] [M] [S], or [MJ] [MN]; empty for the format's own.
    std::string formattingString;
    /// How many parts the CUSTOM format shows.
    int notationCount = 0;
    std::vector<ColorStyle> colorStyles;
    /// A markup colour, such as "#FFC933", for the day count.
    std::string colorCustomDaysNumber;
    EventList OnTimerUp;
    EventList OnTimerUpdate;
    Required<ui::Text> buttonLabel;
    Ref<ui::Text> PanelLabel;

    void InitTimer(std::int64_t seconds);
    void SetTimeMultiplier(float multiplier) { timeMultiplier = multiplier; }
    void StopUpdating() { updating = false; }
    /// Draws unit letters as large as the digits.
    void SetDontChangeSize() { dontChangeSize = true; }
    int GetTimeLeft() const;

private:
    void OnUpdate() override;

    std::string TextFor(int seconds) const;
    std::string DaysText(int seconds) const;
    std::string MajorMinorText(int seconds) const;
    std::string CustomText(int seconds) const;
    std::string WithSmallUnit(int value, const char* unit) const;
    std::optional<Color> ColorFor(int seconds) const;

    double timeLeft = 0;
    /// The whole seconds on show.
    std::optional<int> timeFlat;
    float timeMultiplier = 1;
    bool updating = false;
    bool dontChangeSize = false;
};

}  // namespace velmora
