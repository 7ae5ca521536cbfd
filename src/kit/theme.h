#pragma once

#include "engine/core/geometry.h"

// The colours and sizes that every screen shares. Lengths are in canvas units.
namespace kit {

using engine::Color;

inline constexpr Color kWhite{};
inline constexpr Color kInk = Color::Hex(0x3B2A1A);      // Text on paper.
inline constexpr Color kSoftInk = Color::Hex(0x7A5A2E);  // Lesser text on paper.
inline constexpr Color kCream = Color::Hex(0xFFF6E0);    // Text and glyphs on anything dark.
inline constexpr Color kNight = Color::Hex(0x0B2A3A);
inline constexpr Color kSand = Color::Hex(0xC99A55);  // Rules and rims on paper.
inline constexpr Color kGold = Color::Hex(0xF7BE45);
inline constexpr Color kBrightGold = Color::Hex(0xFFDA52);  // Amounts on anything dark.
inline constexpr Color kDeepGold = Color::Hex(0xA9620F);    // Amounts on paper.
inline constexpr Color kGreen = Color::Hex(0x3F9B35);
inline constexpr Color kDeepGreen = Color::Hex(0x256B24);
inline constexpr Color kBlue = Color::Hex(0x2D8BA3);
inline constexpr Color kDeepBlue = Color::Hex(0x0B3342);
inline constexpr Color kRed = Color::Hex(0xD2554A);
inline constexpr Color kDeepRed = Color::Hex(0x7F2427);
inline constexpr Color kDim = Color::Hex(0x000000, 0.7f);  // Over the scene, behind a dialog.
inline constexpr Color kTrail = Color::Hex(0xFFD66B);      // The line that joins a wheel's letters.

// On the "Dialog" layer: above the guides and what they lift.
inline constexpr int kDialogOrder = 10;

inline constexpr float kSmallestText = 34;
inline constexpr float kSmallestTouch = 110;
// From the screen's edges to the centre of a corner button, and from its top to the middle of the top bar.
inline constexpr float kCornerInset = 104;

}  // namespace kit
