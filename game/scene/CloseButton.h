#pragma once

#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace game::ui_parts {

/// The smallest side of anything the player taps, in canvas units of the 1080-wide layout
/// (48 dp on a typical phone).
inline constexpr float kMinTouch = 126;
/// Side of every dialog's close button (its picture and its hit area).
inline constexpr float kCloseSize = 136;
/// From a dialog panel's top and right edges to its close button's centre.
inline constexpr float kCloseInset = 56;

/// The one close button of every dialog: a round red button with a cross, on the title band
/// at the top right corner of a panel of `panelSize` centred in `dialogRoot`.
engine::Button* CloseButton(std::string_view name, engine::Transform* dialogRoot, engine::Vector2 panelSize);
/// Width a dialog title may take on a panel `panelWidth` wide: centred, it stays clear of the
/// close button on the right and of the same margin on the left.
float TitleWidth(float panelWidth);

} // namespace game::ui_parts
