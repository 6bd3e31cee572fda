#pragma once

#include "tools/sfxgen/AudioBuffer.h"
#include "tools/sfxgen/Normaliser.h"
#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

/// Turns one recipe into the finished clip: rendered, then normalised to the book's loudness target
/// shifted by the clip's own level.
class SoundGenerator {
public:
    /// `book` must outlive the generator.
    explicit SoundGenerator(const RecipeBook& book);

    /// The finished samples of `clip`; `report` (if given) receives the loudness figures.
    AudioBuffer Generate(const ClipRecipe& clip, LoudnessReport* report = nullptr) const;

private:
    const RecipeBook& book;
};

} // namespace sfxgen
