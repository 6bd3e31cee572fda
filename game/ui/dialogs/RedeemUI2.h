#pragma once

#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Image;
struct Sprite;
class Text;
} // namespace engine

namespace game {

/// The page of one gift card: its picture and its text from the gift-card table.
class RedeemUI2 : public PopUIBase {
public:
    /// The text shown when no row of the table names the card's picture.
    static constexpr const char* kNoText = "Nill";

    /// Binds the close button; the scene calls it once.
    void Bind();

    engine::Ref<engine::Button> btnClose;
    /// The card's picture.
    engine::Ref<engine::Image> Icon;
    /// The card pictures, indexed like the wallet's card buttons (not owned).
    std::vector<const engine::Sprite*> iconSprites;
    /// Labels that all receive the card's text.
    std::vector<engine::Ref<engine::Text>> text;

protected:
    void BeforShow() override;
    void AfterHiddenUI() override {}

private:
    void SetText(const std::string& value);
    void Close();
};

} // namespace game
