/*
 * Draws the console page that shows the player's coins, cash and three skill levels and lets a
 * developer overwrite them. Current values are read afresh on each draw, while the typed text
 * lives in the console manager and so survives from frame to frame. Pressing a row's button sends
 * its text through parsing and range checks; what passes is written to the game's data, and what
 * fails is logged and changes nothing.
 */
#include "game/tools/console/DataPage.h"

#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/economy/MoneyManager.h"
#include "game/tools/console/DebugerManager.h"

#include "engine/log/Log.h"
#include "engine/text/Trim.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace game {
namespace {

// Accepts the text only if the whole of it, once trimmed, is one number: "12" gives 12, while
// "12a" stops before the end and is refused. A number too large for T, such as 3000000000 for a
// 32-bit int, comes back as an error code and is refused too. std::from_chars takes no leading
// plus sign and ignores the locale.
template <class T> std::optional<T> Parse(const std::string& text) {
    const std::string_view t = engine::Trim(text);
    T value{};
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

void Refuse(const char* caption, const std::string& text, const std::string& why) {
    engine::Log::Warning(std::string("Data page: ") + caption + " \"" + text + "\" " + why);
}

void ApplyCoins(const std::string& text) {
    const auto value = Parse<int64_t>(text);
    if (!value) return Refuse("金币数:", text, "is not a whole number");
    if (MoneyData* money = MoneyData::Instance()) money->SetMoney(*value);
}

void ApplyCash(const std::string& text) {
    const auto value = Parse<float>(text);
    // std::from_chars reads "inf" and "nan" as valid floats, so they are turned away separately
    // before they can reach the balance.
    if (!value || !std::isfinite(*value)) return Refuse("现金数:", text, "is not a number");
    if (MoneyData* money = MoneyData::Instance()) money->SetGoldMoney(*value);
}

// A level outside its table would leave the game nothing to look up.
void ApplyLevel(const char* caption, const std::string& text, int last, void (SkillData::*set)(int)) {
    const auto value = Parse<int>(text);
    if (!value) return Refuse(caption, text, "is not a whole number");
    // Levels count from 1, so a table of 10 rows admits 1 to 10, both included.
    if (*value < 1 || *value > last)
        return Refuse(caption, text, "is not a level from 1 to " + std::to_string(last));
    (SkillData::Instance().*set)(*value);
    // Reached only after an accepted level, so the manager updates from the new value.
    if (MoneyManager* manager = MoneyManager::Instance()) manager->UpDataSkill();
}

void Row(DebugerManager& m, const char* caption, const std::string& current, std::string& field,
         const char* id, const std::function<void()>& apply) {
    // Every row uses the same field and button labels; the pushed id keeps ImGui from treating
    // them as one widget. It must be popped at the row's end.
    ImGui::PushID(id);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(caption);
    ImGui::SameLine(m.U(78));
    ImGui::TextUnformatted(current.c_str());
    // Columns are in the console's scaled units: the value starts at 78, the field at 170 and,
    // being 100 wide, ends at 270, with the button after it.
    ImGui::SameLine(m.U(170));
    ImGui::SetNextItemWidth(m.U(100));
    ImGui::InputText("##field", &field);
    m.devUi()->NoteItem(std::string(id) + " field");
    ImGui::SameLine();
    // True only in the frame the button is clicked, so apply runs once per click.
    if (ImGui::Button("修改")) apply();
    m.devUi()->NoteItem(std::string(id) + " apply");
    ImGui::PopID();
}

} // namespace

void DataPage::Draw(DebugerManager& m) {
    ImGui::BeginChild("DataView", {0, m.U(300)}, false);
    MoneyData* money = MoneyData::Instance();
    const SkillData& skills = SkillData::Instance();
    char cash[32];
    // A very large balance is cut to the 31 characters that fit rather than overrunning the
    // buffer.
    std::snprintf(cash, sizeof cash, "%.2f", money ? static_cast<double>(money->GetGoldMoney()) : 0.0);
    // A dash stands for the amount while there is no money data.
    Row(m, "金币数:", money ? std::to_string(money->GetMoney()) : "-", m.coinCount, "coins",
        [&] { ApplyCoins(m.coinCount); });
    Row(m, "现金数:", money ? cash : "-", m.cashCount, "cash", [&] { ApplyCash(m.cashCount); });
    Row(m, "深度等级:", std::to_string(skills.GetDeeplevel()), m.depthLevel, "depth", [&] {
        // The table's row count is the highest level allowed, so the limit follows the data.
        ApplyLevel("深度等级:", m.depthLevel, static_cast<int>(skills.DeepTable().Count()),
                   &SkillData::SetDeeplevel);
    });
    Row(m, "容量等级:", std::to_string(skills.GetFishlevel()), m.fishLevel, "capacity", [&] {
        ApplyLevel("容量等级:", m.fishLevel, static_cast<int>(skills.FishTable().Count()),
                   &SkillData::SetFishlevel);
    });
    Row(m, "离线等级:", std::to_string(skills.GetOfflinelevel()), m.offlineLevel, "offline", [&] {
        ApplyLevel("离线等级:", m.offlineLevel, static_cast<int>(skills.OfflineTable().Count()),
                   &SkillData::SetOfflinelevel);
    });
    // Must be read before EndChild, since ImGui reports the scroll of the window currently being
    // drawn.
    m._scrollDataView = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

} // namespace game
