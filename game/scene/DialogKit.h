#pragma once

#include "game/scene/CloseButton.h"
#include "game/ui/dialogs/PopUIBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/Color.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
struct Sprite;
} // namespace engine

namespace game {
class RewardDialog;
class VideoDialog;
} // namespace game

/// The look of the pop-up dialogs (payouts, offers, the wallet, the rating) and of the
/// end-of-round tally: their colours and the parts every one of them is built from.
namespace game::dialog_kit {

inline const engine::Color kPanel{0.11f, 0.25f, 0.42f, 0.97f};
/// The three button colours; each has its picture in the interface kit.
inline const engine::Color kPlain{0.22f, 0.62f, 0.32f, 1};
inline const engine::Color kVideo{0.95f, 0.62f, 0.12f, 1};
inline const engine::Color kGold{1, 0.84f, 0.2f, 1};
/// Text on the light dialog panels.
inline const engine::Color kInk{0.13f, 0.2f, 0.36f, 1};
/// Around light text over the sea.
inline const engine::Color kOutline{0.03f, 0.08f, 0.2f, 1};
/// The lesser words on a light panel.
inline const engine::Color kFaded{0.3f, 0.36f, 0.5f, 1};

/// A UI object placed at `anchor` of its parent (canvas units).
engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 pos = {});
/// A centred rectangle of `color`.
engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                     engine::Vector2 pos, engine::Color color);
/// Centred ink words at `fontSize` that let taps through.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                    engine::Vector2 pos, int fontSize, const std::string& text);
/// Shows the kit's picture `sprite` in place of the plain colour, when the art exists.
void Dress(engine::Image* image, const engine::Sprite* sprite);
/// A button of one of the three colours, with its picture and white words (none for "").
engine::Button* Btn(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                    engine::Vector2 pos, engine::Color color, const std::string& caption);
/// The dialog's root: a panel with a title and an animator that opens it and plays "Closs";
/// inactive.
engine::GameObject* DialogRoot(engine::Transform* canvas, const std::string& name, engine::Vector2 size,
                               const std::string& title);
/// A picture kept just left of the text of `label` (a coin before an amount).
engine::Image* IconBefore(engine::Text* label, const char* atlas, const char* sprite, engine::Vector2 size);
/// The ad button with the video picture and its words, and the video-loading marker in its
/// place. With `times` ("x3"), it shows the multiplier and the amount the video pays (the
/// dialog's first ad label); without, the words "Watch video". Named "doubleClick", it is the
/// dialog's second button; otherwise its only one.
void VideoButton(VideoDialog* dialog, engine::Transform* root, const std::string& name, engine::Vector2 pos,
                 const char* times);
/// "x3 with a video:" and, beside it, the dialog's second ad label with its coin.
void VideoPays(RewardDialog* dialog, engine::Transform* root, float y, const char* words);
/// The amount on offer, large, with its coin before it.
engine::Text* Amount(engine::Transform* root, float y, int size);

/// The dialog component `T` on `root`, knowing its root and its animator.
template <class T> T* AddDialog(engine::GameObject* root) {
    T* dialog = root->AddComponent<T>();
    dialog->self = root;
    dialog->ani = root->GetComponent<engine::Animator>();
    return dialog;
}

/// A dialog that offers one thing for a video: its title, `body` words, what `offer(dialog,
/// root)` puts under them, the video button and the close button.
template <class T, class Offer>
PopUIBase* VideoOffer(engine::Transform* canvas, const std::string& name, const std::string& title,
                      const std::string& body, Offer&& offer) {
    const engine::Vector2 size{880, 760};
    engine::GameObject* root = DialogRoot(canvas, name, size, title);
    auto* d = AddDialog<T>(root);
    engine::Transform* tr = &root->transform();
    Label("body", tr, {780, 120}, {0, 180}, 44, body);
    offer(d, tr);
    VideoButton(d, tr, "click", {0, -190}, nullptr);
    d->closs = ui_parts::CloseButton("closs", tr, size);
    d->Bind();
    return d;
}

} // namespace game::dialog_kit
