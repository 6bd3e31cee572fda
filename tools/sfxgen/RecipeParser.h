#pragma once

#include "tools/sfxgen/Recipe.h"

#include <string>

namespace sfxgen {

/// Reads a description file (JSON) into a `RecipeBook`. The format is documented in
/// tools/sfxgen/README.md. Any mistake throws a `RecipeError` whose message names the clip and the
/// field, so a broken recipe fails the build with one readable line.
class RecipeParser {
public:
    /// Parses the text of a description file.
    static RecipeBook Parse(const std::string& text);
    /// Reads and parses the file at `path`.
    static RecipeBook ParseFile(const std::string& path);
};

} // namespace sfxgen
