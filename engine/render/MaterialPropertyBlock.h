#pragma once

#include "engine/render/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Per-renderer material values set by name, applied with RenderComponent::SetPropertyBlock.
/// Our one material knows two properties: "_FillPhase" (float 0..1, how far the picture is
/// filled with the fill colour: the hit flash) and "_FillColor" (the fill colour, white by
/// default). Make one and reuse it: setting a name already present does not allocate.
class MaterialPropertyBlock {
public:
    static constexpr std::string_view kFillPhase = "_FillPhase";
    static constexpr std::string_view kFillColor = "_FillColor";

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    /// The value stored under `name`, or `fallback` when there is none.
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = Color::white()) const;
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool isEmpty() const { return entries_.empty(); }
    /// Names stored that the material does not know (they have no effect).
    int UnknownCount() const;
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::string name;
        bool isColor = false;
        float value = 0;
        Color color;
    };
    Entry& Slot(std::string_view name, bool isColor);
    const Entry* Find(std::string_view name, bool isColor) const;

    std::vector<Entry> entries_;
};

} // namespace engine
