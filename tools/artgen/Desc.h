#pragma once

#include "tools/artgen/Color.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace artgen {

/// Reading helpers for the art description files: a missing member gives the default, a member
/// of the wrong kind throws with its name so the description's author sees what to fix.
double Num(const nlohmann::json& j, const char* key, double fallback);
Color Col(const nlohmann::json& j, const char* key, const Color& fallback);
std::string Str(const nlohmann::json& j, const char* key, const std::string& fallback);
/// A list of numbers; empty when missing.
std::vector<double> Nums(const nlohmann::json& j, const char* key);

/// Reads a JSON file; throws std::runtime_error naming the file on a read or parse failure.
nlohmann::json LoadJson(const std::string& path);

} // namespace artgen
