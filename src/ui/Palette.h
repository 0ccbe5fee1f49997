#pragma once

#include "engine/core/Math.h"

// The game's colours, one set for the screens and the dialogs.
namespace Palette {
inline const engine::Color BackgroundTop = engine::Color::FromHex("#0e3b3c");
inline const engine::Color BackgroundBottom = engine::Color::FromHex("#1f6b63");
inline const engine::Color Cream = engine::Color::FromHex("#f6efe0");
inline const engine::Color Ink = engine::Color::FromHex("#0e3b3c");
// White at 13 % over the background behind the grid, made opaque so the ring stays thin.
inline const engine::Color HiddenCell = engine::Color::FromHex("#315f5e");
inline const engine::Color HiddenOutline{1, 1, 1, 0.25f};
inline const engine::Color Accent = engine::Color::FromHex("#f4b942");
inline const engine::Color Ruby = engine::Color::FromHex("#e2475b");
// The ruby's deeper shade, for badges with light figures on them (5.6:1).
inline const engine::Color RubyDeep = engine::Color::FromHex("#c03048");
inline const engine::Color Plate{0, 0, 0, 0.3f};
inline const engine::Color Answer = engine::Color::FromHex("#3fa34d");
inline const engine::Color Wrong = engine::Color::FromHex("#d64545");
inline const engine::Color Exist = engine::Color::FromHex("#e0a400");
inline const engine::Color Valid = engine::Color::FromHex("#3d7fd6");
// The result colours a shade deeper, as plates under the white preview word (4.7:1 or more).
inline const engine::Color AnswerPlate = engine::Color::FromHex("#2c7a38");
inline const engine::Color WrongPlate = engine::Color::FromHex("#c03a3a");
inline const engine::Color ExistPlate = engine::Color::FromHex("#9a6a00");
inline const engine::Color ValidPlate = engine::Color::FromHex("#2f68b3");
}  // namespace Palette
