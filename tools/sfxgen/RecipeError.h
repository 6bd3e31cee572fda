#pragma once

#include <stdexcept>
#include <string>

namespace sfxgen {

/// A mistake in a description file; the message names the clip and the field, for example
/// `clip "Splash": field "layers[0].env.attack": expected a number >= 0, got -1`.
class RecipeError : public std::runtime_error {
public:
    explicit RecipeError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace sfxgen
