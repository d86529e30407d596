/*
 * Counts down in real time and rewrites its labels when the whole second changes. InitTimer() sets
 * the state and runs the first update itself; each later update subtracts the frame's time, picks
 * text and colour for the seconds left, and raises OnTimerUp once the time runs out. The formats
 * share Span for splitting the seconds and Fill() for putting the parts into the pattern.
 */
#include "presentation/widgets/UITextTimer.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr float kUnitSizeShare = 0.8f;

struct Span {
    // Each part is what the larger units leave over: 93784 seconds give 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    explicit Span(int total)
        : days(total / kDay), hours(total % kDay / kHour), minutes(total % kHour / kMinute), seconds(total % kMinute) {}

    int days, hours, minutes, seconds;
};

std::string TwoDigits(int value) {
    return fmt::format("{:02}", value);
}

/// Puts each text in place of its token; an empty pattern stands for all the texts, joined by colons.
std::string Fill(std::string pattern, std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    // Noted before the loop, because the pattern stops being empty after the first text.
    const bool join = pattern.empty();
    for (const auto& [token, text] : fields) {
        if (join) pattern += pattern.empty() ? text : ":" + text;
        // The search resumes behind the inserted text, so a text that contained its own token
        // could not loop forever.
        for (auto at = pattern.find(token); at != std::string::npos; at = pattern.find(token, at + text.size())) {
            pattern.replace(at, token.size(), text);
        }
    }
    return pattern;
}

// Hours are taken from the whole total and may pass 24: with an empty pattern, 93784 seconds read
// "26:03:04".
std::string HoursText(const std::string& pattern, int total) {
    const Span span(total);
    return Fill(
        pattern,
        {{"[H]", TwoDigits(total / kHour)}, {"[M]", TwoDigits(span.minutes)}, {"[S]", TwoDigits(span.seconds)}});
}

}  // namespace

void UITextTimer::InitTimer(std::int64_t seconds) {
    timeMultiplier = 1;
    updating = true;
    timeLeft = static_cast<double>(seconds);
    // Without a last shown second, the update below is bound to write the labels, even if the new
    // time equals the old one.
    timeFlat.reset();
    // Shows the time within this call. It also subtracts the current frame's time, and for 0
    // seconds it raises OnTimerUp before returning.
    OnUpdate();
}

int UITextTimer::GetTimeLeft() const {
    // Rounds to the nearest second while the labels cut off: at 59.6 this returns 60 and they show
    // 59.
    return static_cast<int>(std::lrint(static_cast<float>(timeLeft)));
}

void UITextTimer::OnUpdate() {
    if (!updating) return;
    timeLeft -= Time::realDelta() * timeMultiplier;

    // A long frame, or a window that has already closed, must not show a negative time.
    const int seconds = static_cast<int>(std::max(timeLeft, 0.0));
    if (seconds != timeFlat) {
        timeFlat = seconds;
        const std::string text = TextFor(seconds);
        for (ui::Text* label : {&*buttonLabel, PanelLabel.get()}) {
            if (!label) continue;
            label->SetText(text);
            // Without a matching style the label keeps the colour it has.
            label->color = ColorFor(seconds).value_or(label->color);
        }
        OnTimerUpdate.Raise();
    }

    if (timeLeft > 0) return;
    // Cleared before the event, so a listener that restarts the timer with InitTimer() leaves it
    // running.
    updating = false;
    OnTimerUp.Raise();
}

std::string UITextTimer::TextFor(int seconds) const {
    switch (format) {
        case Format::SECONDS:
            return Fill(formattingString, {{"[S]", std::to_string(seconds)}});
        case Format::MINUTES:
            return Fill(formattingString,
                        {{"[M]", TwoDigits(seconds / kMinute)}, {"[S]", TwoDigits(seconds % kMinute)}});
        case Format::HOURS:
            return HoursText(formattingString, seconds);
        case Format::DAYS:
            return DaysText(seconds);
        case Format::MAJOR_MINOR:
            return MajorMinorText(seconds);
        case Format::CUSTOM:
            return CustomText(seconds);
    }
    return {};
}

std::string UITextTimer::DaysText(int seconds) const {
    const Span span(seconds);
    if (formattingString.find("[D]") != std::string::npos) {
        return Fill(formattingString, {{"[D]", TwoDigits(span.days)},
                                       {"[H]", TwoDigits(span.hours)},
                                       {"[M]", TwoDigits(span.minutes)},
                                       {"[S]", TwoDigits(span.seconds)}});
    }
    // A day begun counts as a whole one if more than a minute of it is left: 93784 seconds show as
    // 2 days, while 86430 count as one and fall through to "24:00:30" with an empty pattern.
    const int daysBegun = span.days + (seconds % kDay > kMinute ? 1 : 0);
    if (daysBegun <= 1) return HoursText(formattingString, seconds);
    if (colorCustomDaysNumber.empty()) return fmt::format("{} D", daysBegun);
    return fmt::format("<color={}>{}</color> D", colorCustomDaysNumber, daysBegun);
}

// Shows the two largest units that matter: 93784 seconds give days and hours, 3725 give "1h" and
// "2min", and 45 give "0min" and "45s".
std::string UITextTimer::MajorMinorText(int seconds) const {
    const auto both = [this](std::string major, std::string minor) {
        return Fill(formattingString, {{"[MJ]", std::move(major)}, {"[MN]", std::move(minor)}});
    };
    const Span span(seconds);
    if (span.days > 0) return both(WithSmallUnit(span.days, "D"), WithSmallUnit(span.hours, "H"));
    if (span.hours > 0) return both(fmt::format("{}h", span.hours), fmt::format("{}min", span.minutes));
    return both(fmt::format("{}min", span.minutes), fmt::format("{}s", span.seconds));
}

std::string UITextTimer::CustomText(int seconds) const {
    const Span span(seconds);
    const std::array<std::pair<int, const char*>, 4> parts{
        {{span.days, "D"}, {span.hours, "H"}, {span.minutes, "MIN"}, {span.seconds, "S"}}};
    // Counts units from days downwards, zero ones included, and stops at the four there are.
    const int shown = std::min(notationCount, static_cast<int>(parts.size()));

    std::string text;
    bool nothingYet = true;
    for (int i = 0; i < shown; ++i) {
        const auto& [value, unit] = parts[i];
        // Zero parts are left out, except seconds, which close the full list even at 0.
        if (value > 0 || &parts[i] == &parts.back()) {
            text += WithSmallUnit(value, unit);
            nothingYet = false;
        } else if (nothingYet && i + 1 == shown) {
            text += "< " + WithSmallUnit(1, unit);
        }
        text += ' ';
    }
    return text;
}

std::string UITextTimer::WithSmallUnit(int value, const char* unit) const {
    // The size comes from buttonLabel, though PanelLabel receives the same text; a font size of 40
    // gives units of 32.
    const long size = std::lrint(buttonLabel->fontSize * (dontChangeSize ? 1 : kUnitSizeShare));
    return fmt::format("{}<size={}>{}</size>", value, size, unit);
}

// Picks the lowest threshold still above the time left. With styles at 60 and 10, 5 seconds take
// the second and 30 the first; exactly 60 takes neither and falls back to the style with a
// negative threshold, the last one if there are several.
std::optional<Color> UITextTimer::ColorFor(int seconds) const {
    const ColorStyle* nearest = nullptr;
    std::optional<Color> otherwise;
    for (const ColorStyle& style : colorStyles) {
        if (style.secondsLeft < 0) {
            otherwise = style.color;
        } else if (style.secondsLeft > seconds && (!nearest || style.secondsLeft < nearest->secondsLeft)) {
            nearest = &style;
        }
    }
    return nearest ? nearest->color : otherwise;
}

}  // namespace velmora
