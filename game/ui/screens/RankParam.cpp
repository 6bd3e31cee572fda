#include "game/ui/screens/RankParam.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <cstdlib>

namespace game {

void RankParam::ChangeUI(int rank, const engine::Sprite* picture, const std::string& name, int amount) {
    if (engine::Text* label = thisID.get()) label->SetText(std::to_string(rank));
    if (engine::Image* image = thisHeadImg.get()) image->sprite = picture;
    if (engine::Text* label = thisHeadName.get()) label->SetText(name);
    if (engine::Text* label = thisGoldMoney.get()) {
        // From the whole hundredths, so no amount is rounded on its way to the screen.
        char text[24];
        const long long whole = std::llabs(static_cast<long long>(amount));
        std::snprintf(text, sizeof text, "%s%lld.%02lld", amount < 0 ? "-" : "", whole / 100, whole % 100);
        label->SetText(text);
    }
}

} // namespace game
