#pragma once

#include <functional>
#include <string>

#include "engine/ui/Rect.h"

namespace velmora::ui {
class Text;
}

// The plain widgets of what a phone would lay over the game. They are meant not to look like part of it.
namespace velmora::desktop::overlay {

inline constexpr Color kPaper = Color::Hex(0xFFFFFF);
inline constexpr Color kInk = Color::Hex(0x202428);
inline constexpr Color kGrey = Color::Hex(0x70767C);
inline constexpr Color kBlue = Color::Hex(0x2F6FDE);

/// A canvas above all of the game's, kept across scenes until it is destroyed.
GameObject& OpenCanvas(std::string name);
/// Dims the game and keeps every press from it.
void AddScrim(GameObject& canvas, float opacity);
GameObject& AddCard(GameObject& parent, const ui::Placement& placement, float cornerRadius);
ui::Text& AddText(GameObject& parent, std::string text, const ui::Placement& placement, float size, Color color = kInk);
void AddButton(GameObject& parent, std::string text, const ui::Placement& placement, Color color,
               std::function<void()> pressed);

}  // namespace velmora::desktop::overlay
