/*
 * Turns the running game into a list of named text values and compares two such lists. Take reads
 * the game's shared objects and the active scene without changing its own inputs' order: entries
 * are appended in one fixed sequence, which matters because operator== and Hash both depend on it.
 * Hash folds the list into a short text, while Differences pairs entries by name to explain a
 * mismatch.
 */
#include "game/tools/replay/StateDigest.h"

#include "game/core/MainControl.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/data/PowerData.h"
#include "game/fish/CatchableBoss.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/hook/Hook.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace game {
namespace {

// Floats are compared exactly: the text is the value for reading, the bits after it decide.
std::string Exact(float value) {
    // memcpy rather than std::bit_cast, which the web build's standard library lacks.
    uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    char buffer[48];
    // 1.5f gives "1.500/3fc00000". Values that round to the same three decimals still differ in
    // the hex part, and so do 0.0f and -0.0f.
    std::snprintf(buffer, sizeof buffer, "%.3f/%08x", static_cast<double>(value), static_cast<unsigned>(bits));
    return buffer;
}

int ActiveFish() {
    int count = 0;
    if (engine::Scene* scene = engine::Scene::Active()) {
        // Counts Fish and classes derived from it; without an active scene the count stays 0.
        for (engine::Component* c : scene->components()) {
            if (c && c->isActiveAndEnabled() && dynamic_cast<Fish*>(c)) ++count;
        }
    }
    return count;
}

} // namespace

StateDigest StateDigest::Take(int frame) {
    StateDigest d;
    d.frame = frame;
    auto add = [&](const char* name, std::string value) { d.values.emplace_back(name, std::move(value)); };
    add("state", ToString(MainControl::Instance().gameState()));
    // A null result is written as "-", so the entry keeps its place in the list.
    MoneyData* money = MoneyData::Existing();
    add("coins", money ? std::to_string(money->GetMoney()) : "-");
    add("cash", money ? Exact(money->GetGoldMoney()) : "-");
    const SkillData& skills = SkillData::Instance();
    add("line level", std::to_string(skills.GetDeeplevel()));
    add("capacity level", std::to_string(skills.GetFishlevel()));
    add("offline level", std::to_string(skills.GetOfflinelevel()));
    add("energy", std::to_string(PowerData::GetPowerInt()));
    CatchedFishes* haul = CatchedFishes::Existing();
    add("fish on the hook", haul ? std::to_string(haul->TotalCount()) : "-");
    add("fish counted", haul ? std::to_string(haul->GetNormalCount()) : "-");
    const CatchableBoss* boss = haul ? haul->GetCatchedBoss() : nullptr;
    add("boss caught", boss ? std::to_string(boss->Id()) : "none");
    if (engine::Transform* hook = Hook::HookTransform) {
        const engine::Vector3 p = hook->position();
        add("hook.x", Exact(p.x));
        add("hook.y", Exact(p.y));
    } else {
        // One "hook" entry replaces both coordinates, so a hook present in only one of two runs
        // shows up as differing names.
        add("hook", "none");
    }
    // Without a main camera the entry is left out altogether.
    if (engine::Camera* camera = engine::Camera::main())
        add("camera.y", Exact(camera->transform()->position().y));
    add("fish about", std::to_string(ActiveFish()));
    add("time scale", Exact(engine::Time::timeScale));
    return d;
}

std::string StateDigest::Hash() const {
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&](const std::string& text) {
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
        // Closes each text with a byte that UTF-8 never contains, so "ab" then "c" is not mixed as
        // the same bytes as "a" then "bc".
        h = (h ^ 0xffu) * 1099511628211ull;
    };
    for (const auto& [name, value] : values) {
        mix(name);
        mix(value);
    }
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return buffer;
}

// Looks entries up by name, so neither their order nor the frame number is reported, although
// operator== checks both.
std::string StateDigest::Differences(const StateDigest& recorded) const {
    std::string text;
    const auto note = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    for (const auto& [name, value] : values) {
        std::string was = "(missing)";
        for (const auto& [n, v] : recorded.values) {
            if (n == name) was = v;
        }
        if (was != value) note(name + " " + value + " (recorded " + was + ")");
    }
    // The first loop cannot see names that only the recording has; this one adds them, such as
    // "hook.x missing (recorded 0.500/3f000000)".
    for (const auto& [n, v] : recorded.values) {
        bool here = false;
        for (const auto& [name, value] : values) here = here || name == n;
        if (!here) note(n + " missing (recorded " + v + ")");
    }
    return text;
}

} // namespace game
