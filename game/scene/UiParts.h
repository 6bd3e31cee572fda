#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/ui/TextAnchor.h"

#include <optional>

#include <string_view>

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
struct Sprite;
} // namespace engine

namespace game::ui_parts {

/// The font of amounts of coins: the "c" before an amount is drawn as a coin.
inline constexpr std::string_view kCoinFont = "Coins";
/// Defines kCoinFont (once the icons' atlas can be read).
void DefineCoinFont();

/// The sprite `name` of the generated atlas "Atlases/<atlas>", or nullptr while the art is missing.
const engine::Sprite* Sprite(std::string_view atlas, std::string_view name);
/// A UI object placed at `anchor` of its parent (size and position in canvas units).
engine::RectTransform* Rect(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position = {});
/// A picture (or a plain rectangle in `color` without a sprite) that lets taps through.
engine::Image* Picture(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position, const engine::Sprite* sprite,
                       engine::Color color = engine::Color::white());
/// How a label is set, with the defaults of a plain one: one centred line at `fontSize`
/// (running past its box rather than breaking), white, no outline, in the default font.
/// Builders fill in what differs by name.
struct LabelDef {
    /// Canvas units; the largest size when `bestFitMin` is set.
    int fontSize = 40;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    /// Long text breaks into lines inside the box.
    bool wrap = false;
    /// When above 0, the text is set at the largest size from this up to `fontSize` that fits.
    int bestFitMin = 0;
    engine::Color color = engine::Color::white();
    /// An outline of this colour around the glyphs; none when unset.
    std::optional<engine::Color> outline = std::nullopt;
    /// "" for the default font.
    std::string_view font = {};
};

/// A label set as `def` says; it lets taps through.
engine::Text* Label(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position, const LabelDef& def,
                    std::string_view text = {});
/// A plain centred label at `fontSize`.
engine::Text* Label(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position, int fontSize, std::string_view text = {});
/// A button with its picture.
engine::Button* PressButton(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position, const engine::Sprite* sprite);
/// An animator on `object` whose controller has the trigger `trigger` (a short pulse state).
engine::Animator* TriggerAnimator(engine::Transform* object, std::string_view trigger);
/// An animator on `object` whose controller follows the bool `parameter` (states off and on).
engine::Animator* BoolAnimator(engine::Transform* object, std::string_view parameter);

} // namespace game::ui_parts
