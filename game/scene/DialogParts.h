#pragma once

#include "game/scene/UiParts.h"

#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
struct RectOffset;
} // namespace engine

namespace game::dialog_parts {

/// Size of the title of a dialog, and of its body text (canvas units).
inline constexpr int kTitleSize = 56;
inline constexpr int kBodySize = 44;
/// The smallest text of the game.
inline constexpr int kCaptionSize = 36;

/// White text with a dark outline, legible over any art (the colours of `def` give way to these).
engine::Text* Caption(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 pos, ui_parts::LabelDef def,
                      std::string_view text);
engine::Text* Caption(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 pos, int fontSize, std::string_view text);
/// Dark text on a dialog's light panel (the colour of `def` gives way to it).
engine::Text* Ink(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                  engine::Vector2 size, engine::Vector2 pos, ui_parts::LabelDef def, std::string_view text);
engine::Text* Ink(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                  engine::Vector2 size, engine::Vector2 pos, int fontSize, std::string_view text);
/// Opening scale-up and the "Closs" shrink of a dialog, on `root`.
void DialogAnimator(engine::GameObject* root);
/// A full-screen dialog root `name` with its panel of `size`, the title band and a close
/// button (returned in `close`); inactive.
engine::GameObject* DialogFrame(engine::Transform* parent, const char* name, engine::Vector2 size,
                                const char* title, engine::Button** close);

/// A list that scrolls with a finger: a clipped viewport `name` of `size` at `pos` (it catches
/// the finger between the entries) over a column, `spacing` apart inside `padding`, that grows
/// with its entries; returns the column, and the viewport in `view` when asked.
engine::RectTransform* ScrolledColumn(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 pos, float spacing, const engine::RectOffset& padding,
                                      engine::GameObject** view = nullptr);

} // namespace game::dialog_parts
