/*
 * Hands out random display names without repeating a list entry until the list is used up. The
 * first Instance call loads the names and copies them to _tempNames, from which GetRandomName
 * removes each one it returns. Reset destroys the instance, so a reference obtained earlier must
 * not be used after it.
 */
#include "game/ui/screens/HeadName.h"

#include "game/foundation/Dbg.h"
#include "game/foundation/Utils.h"

#include "engine/resources/Resources.h"

#include <memory>
#include <optional>
#include <sstream>

namespace game {

namespace {

std::unique_ptr<HeadName>& Held() {
    static std::unique_ptr<HeadName> held;
    return held;
}

std::vector<std::string> LoadNames() {
    std::vector<std::string> names;
    const std::optional<std::string> text = engine::Resources::LoadText(HeadName::kNamesAsset);
    if (!text) return names;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a Windows line ending, which would become part of
        // the name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

} // namespace

HeadName& HeadName::Instance() {
    std::unique_ptr<HeadName>& held = Held();
    if (!held) {
        held = std::make_unique<HeadName>();
        held->names = LoadNames();
        held->_tempNames = held->names;
    }
    return *held;
}

void HeadName::Reset() { Held().reset(); }

std::string HeadName::GetRandomName() {
    // Refills after the last draw; if it is still empty, the list itself has no names.
    if (_tempNames.empty()) _tempNames = names;
    if (_tempNames.empty()) {
        // Said once: a hundred draws of a missing list would fill the log.
        if (!warned_) Dbg::LogError("HeadName: no display names in " + std::string(kNamesAsset));
        warned_ = true;
        return "Angler";
    }
    const int index = Utils::Random(0, static_cast<int>(_tempNames.size()) - 1);
    std::string name = std::move(_tempNames[static_cast<std::size_t>(index)]);
    _tempNames.erase(_tempNames.begin() + index);
    return name;
}

} // namespace game
