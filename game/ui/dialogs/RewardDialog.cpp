/*
 * Ties the buttons a reward dialog has to its handlers and writes amounts into the labels it has;
 * absent ones are skipped, so dialogs with fewer controls can share the code.
 */
#include "game/ui/dialogs/RewardDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void RewardDialog::Bind() {
    if (engine::Button* b = click.get()) {
        buttonlist.push_back(b);
        // The handler is called virtually, so a derived override runs; without one the tap does
        // nothing.
        b->onClick.AddListener([this] { OnClick(); });
    }
    if (engine::Button* b = doubleClick.get()) {
        buttonlist.push_back(b);
        b->onClick.AddListener([this] { OnDoubleClick(); });
    }
    if (engine::Button* b = closs.get()) {
        buttonlist.push_back(b);
        b->onClick.AddListener([this] { HiddenUI(); });
    }
}

void RewardDialog::SetMoney(const std::string& text) {
    if (engine::Text* label = money.get()) label->text = text;
}

void RewardDialog::SetAdMoney(const std::string& text) {
    if (engine::Text* label = moneyx3_01.get()) label->text = text;
    if (engine::Text* label = moneyx3_02.get()) label->text = text;
}

} // namespace game
