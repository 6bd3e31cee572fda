/*
 * Renders a clip with the mixer, then normalises the buffer towards the book's RMS target plus the
 * clip's level, passing the figures on when asked.
 */
#include "tools/sfxgen/SoundGenerator.h"

#include "tools/sfxgen/Mixer.h"

namespace sfxgen {

SoundGenerator::SoundGenerator(const RecipeBook& book) : book(book) {}

AudioBuffer SoundGenerator::Generate(const ClipRecipe& clip, LoudnessReport* report) const {
    AudioBuffer buffer = Mixer(book.sampleRate).Render(clip);
    const LoudnessReport r = Normaliser(book.peakDb).Normalise(buffer, book.targetRmsDb + clip.levelDb);
    if (report) *report = r;
    return buffer;
}

} // namespace sfxgen
