/*
 * Looks up typed values in a JSON object and loads whole files. The lookups follow one pattern: an
 * absent key gives the fallback, a value of the wrong type is an error naming the key.
 */
#include "tools/artgen/Desc.h"

#include <fstream>
#include <stdexcept>

namespace artgen {

// A key that is present but null counts as the wrong type and throws; only an absent key gives the
// fallback. Whole numbers are accepted and widened to double.
double Num(const nlohmann::json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw std::runtime_error(std::string("'") + key + "' must be a number");
    return it->get<double>();
}

Color Col(const nlohmann::json& j, const char* key, const Color& fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) throw std::runtime_error(std::string("'") + key + "' must be a colour text");
    try {
        return Color::Hex(it->get<std::string>());
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(std::string("'") + key + "': " + e.what());
    }
}

std::string Str(const nlohmann::json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) throw std::runtime_error(std::string("'") + key + "' must be a text");
    return it->get<std::string>();
}

std::vector<double> Nums(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return {};
    if (!it->is_array()) throw std::runtime_error(std::string("'") + key + "' must be a list of numbers");
    return it->get<std::vector<double>>();
}

nlohmann::json LoadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

} // namespace artgen
