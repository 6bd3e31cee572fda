#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderComponent.h"

#include <string>

namespace engine {

/// A label in the world (depth marks, coin values): text placed at its object's position
/// and drawn upright at a size in world units. Rotation and mirroring of the transform do
/// not turn the text; the transform's vertical scale sizes it.
class TextRenderer final : public RenderComponent {
public:
    /// UTF-8 text; "\n" breaks lines.
    std::string text;
    /// Line height in world units.
    float fontSize = 0.5f;
    Color color = Color::white();
    /// Where the object's position lies on the text: Center/Middle puts it in the middle.
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    /// Outline around the glyphs (none while transparent), its width in world units.
    Color outlineColor = Color::clear();
    float outlineWidth = 0.04f;
    /// Font name; empty for the default font.
    std::string font;

    /// Replaces the text, reusing the string's storage.
    void SetText(std::string_view value) { text.assign(value); }

    /// Appends this renderer's command unless it lies off screen or is fully transparent.
    void Draw(const RenderView& view, DrawList& out) const override;
    /// False for an empty or transparent label and for one whose text cannot reach the
    /// screen from where it stands (Draw's first test, so those are neither sorted nor drawn).
    bool MayShow(const RenderView& view) const override;

private:
    // Draw's first test; gives the label's pixel size and its anchor on screen.
    bool Reach(const RenderView& view, float& pixelSize, Vector3& anchor) const;
};

} // namespace engine
