#pragma once

// The colours of the app. Everything the kit draws takes its colours from here, so that a card, a
// board and a button from different builders look like one family.

#include "engine/geometry.h"

namespace rz::kit::palette {

constexpr Color rgb(uint32_t v, uint8_t a = 255)
{
    return Color::rgb(v, a);
}

// Text and outlines, and what they stand on.
constexpr Color ink = rgb(0x2B2A4C);
constexpr Color paper = rgb(0xFFFDF6);
constexpr Color paperLip = rgb(0xE6DCC3);  // the darker edge under every card
constexpr Color shadow = rgb(0x2B2A4C, 46);
constexpr Color white = rgb(0xFFFFFF);

// Brand colours.
constexpr Color orange = rgb(0xFF8A3D);
constexpr Color orangeLip = rgb(0xD9651E);
constexpr Color sun = rgb(0xFFD43B);
constexpr Color sunHalo = rgb(0xFFF3B0);
constexpr Color blue = rgb(0x3D8BFD);
constexpr Color blueLip = rgb(0x2563C9);
constexpr Color coral = rgb(0xFF6B5B);
constexpr Color purple = rgb(0x8C6CF0);
constexpr Color pink = rgb(0xFF8FC0);
constexpr Color teal = rgb(0x2EC4B6);
constexpr Color lemon = rgb(0xFFE066);

// Right and wrong also carry a tick or a cross; colour alone never tells them apart.
constexpr Color right = rgb(0x4CB944);
constexpr Color rightFace = rgb(0xE4F7D8);
constexpr Color rightLip = rgb(0xA9D98F);
constexpr Color wrong = rgb(0xE5533D);
constexpr Color wrongFace = rgb(0xFBE3DE);
constexpr Color wrongLip = rgb(0xE4B2A8);

// Soft panels behind pictures on cards.
constexpr Color peachPanel = rgb(0xFDE3C3);
constexpr Color skyPanel = rgb(0xDCEEFB);
constexpr Color lilacPanel = rgb(0xE8E0FB);
constexpr Color mintPanel = rgb(0xDDF3E8);
constexpr Color lemonPanel = rgb(0xFFF2B8);
constexpr Color rosePanel = rgb(0xFCE0EA);

// Outdoors.
constexpr Color skyTop = rgb(0x6EC3F5);
constexpr Color skyLow = rgb(0xD4F0FF);
constexpr Color cloud = rgb(0xFFFFFF);
constexpr Color grass = rgb(0x7CC95A);
constexpr Color grassDark = rgb(0x5DB043);
constexpr Color grassLight = rgb(0xA8DE7C);
constexpr Color leaf = rgb(0x4FAE4E);
constexpr Color leafDark = rgb(0x3A8F3F);
constexpr Color hillFar = rgb(0xB9E0D0);
constexpr Color trunk = rgb(0x9A6A43);
constexpr Color wood = rgb(0xC98A4E);
constexpr Color woodLip = rgb(0x9C6332);
constexpr Color woodLight = rgb(0xE0A96D);
constexpr Color sand = rgb(0xF6D89A);
constexpr Color sea = rgb(0x3FB1E3);
constexpr Color deepSea = rgb(0x1B5C9E);
constexpr Color snow = rgb(0xF4FAFF);
constexpr Color stone = rgb(0xB8BCC8);
constexpr Color night = rgb(0x27285A);
constexpr Color space = rgb(0x1C1B3F);

}  // namespace rz::kit::palette
