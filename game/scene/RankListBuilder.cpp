/*
 * Builds the leaderboard on its own canvas and connects it to its manager. MakeRow makes every
 * row, whether a configured one, one from the registered template or the player's own; only the
 * last has an editable name. FillRankList receives the rows and the template name, and
 * RankListManager receives the panel, the name field and the back button. The manager sits on a
 * holder above the panel, so hiding the panel leaves the manager active.
 */
#include "game/scene/RankListBuilder.h"

#include "game/scene/CloseButton.h"
#include "game/scene/DialogParts.h"
#include "game/scene/UiParts.h"
#include "game/ui/screens/FillRankList.h"
#include "game/ui/screens/HeadName.h"
#include "game/ui/screens/RankListManager.h"
#include "game/ui/screens/RankParam.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

using namespace ui_parts;
using namespace dialog_parts;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Scene values of the leaderboard, in one place (canvas units of the 1080x1920 reference).
constexpr int kCanvasOrder = 90; // over the main screen, under the dialogs
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kPanel{1000, 1720};
constexpr Vector2 kRow{900, 130};
constexpr Vector2 kHead{110, 110};
constexpr Vector2 kList{920, 1060};
// Measured from the board's centre, the list covers -450 to 610, below the headings (620 to 680)
// and above the player's own row (-655 to -505) and the hint (-760 to -700). Moving one of them
// means checking its neighbours.
constexpr float kListY = 80;
constexpr float kHeadingsY = 650;
constexpr float kOwnRowY = -580;
constexpr float kHintY = -730;
constexpr int kRowText = 40;
// The first three carry medals, the fourth is plain.
constexpr int kConfiguredRows = 4;
const Color kDim{0, 0, 0, 0.6f};
const char* const kRowTemplate = "RankParam";
const char* const kMedals[] = {"medal_1", "medal_2", "medal_3"};

// Columns of a row, from its centre.
constexpr float kRankX = -385;
constexpr float kHeadX = -255;
constexpr float kNameWidth = 330;
// The column's left edge is fixed at -182, so the centre is -182 + 165 = -17 and the right edge
// 148. The portrait ends at -255 + 55 = -200, which leaves 18 units before the name.
constexpr float kNameX = -182 + kNameWidth / 2;
constexpr float kCashX = 320;
constexpr float kCashWidth = 210;

// Long text wraps and may shrink from kRowText down to kCaptionSize to stay inside its column.
engine::Text* RowText(const char* name, Transform* row, float x, float width, engine::TextAnchor align) {
    return Ink(name, row, kCentre, {width, 90}, {x, 0},
               LabelDef{.fontSize = kRowText, .alignment = align, .wrap = true, .bestFitMin = kCaptionSize},
               "");
}

/// The player's name as a field the player taps to type a new one, with a pencil beside it.
engine::Text* NameField(Transform* row, engine::InputField** field) {
    GameObject* box = Rect("changeName", row, kCentre, {kNameWidth, 126}, {kNameX, 0})->gameObject();
    // A plain face: the row shows through; the field only catches the tap.
    box->AddComponent<engine::Image>()->color = Color::clear();
    Transform* tr = &box->transform();
    // The 70 units kept free hold the pencil: in a box from -165 to 165 the text covers -165 to 95
    // and the pencil 101 to 157.
    const float textWidth = kNameWidth - 70;
    engine::Text* name = RowText("thisHeadName", tr, -kNameWidth / 2 + textWidth / 2, textWidth,
                                 engine::TextAnchor::MiddleLeft);
    Picture("pencil", tr, kCentre, {56, 56}, {kNameWidth / 2 - 36, 0}, Sprite("Icons", "pencil"));
    engine::Text* placeholder =
        Label("placeholder", tr, kCentre, {textWidth, 90}, {-kNameWidth / 2 + textWidth / 2, 0},
              LabelDef{.fontSize = kCaptionSize,
                       .alignment = engine::TextAnchor::MiddleLeft,
                       .color = Color{0.35f, 0.38f, 0.48f, 1}},
              "Your name");
    auto* input = box->AddComponent<engine::InputField>();
    // The returned label is this same text, so the row's name and the field's typed text are one
    // object.
    input->textComponent = name;
    input->placeholder = placeholder;
    *field = input;
    return name;
}

/// One row: rank, portrait, name and cash on a plate (`frame`); the medal behind the rank of
/// the first three; with `field`, the name is the player's own, editable.
GameObject* MakeRow(Transform* parent, const char* frame, const char* medal,
                    engine::InputField** field = nullptr) {
    GameObject* root = Rect(kRowTemplate, parent, kCentre, kRow)->gameObject();
    // In the list a layout sets the row's size, and this keeps it at its 130 units. The player's
    // own row is outside the list and is placed by hand.
    root->AddComponent<engine::LayoutElement>()->preferredHeight = kRow.y;
    Transform* tr = &root->transform();
    engine::Image* plate = Picture("frame", tr, kCentre, kRow, {}, Sprite("UI", frame));
    // Slicing only makes sense with a sprite; without one the plate stays a plain rectangle.
    if (plate->sprite) plate->type = engine::Image::Type::Sliced;
    // Lets the plate follow when the row is resized, as OwnRow does.
    engine::RectTransform::Of(plate->gameObject())->Stretch();
    // Made before the rank so that the number is drawn over it.
    if (medal) Picture("medal", tr, kCentre, {104, 104}, {kRankX, 0}, Sprite("Icons", medal));
    auto* row = root->AddComponent<RankParam>();
    engine::Text* rank = RowText("thisID", tr, kRankX, 120, engine::TextAnchor::MiddleCenter);
    if (medal) {
        // White with a dark outline keeps the number legible on the medal.
        rank->color = Color::white();
        rank->outline.enabled = true;
        rank->outline.color = Color{0.3f, 0.18f, 0.02f, 0.9f};
    }
    row->thisID = rank;
    // Empty until a portrait is set.
    row->thisHeadImg = Picture("thisHeadImg", tr, kCentre, kHead, {kHeadX, 0}, nullptr);
    row->thisHeadName = field
                            ? NameField(tr, field)
                            : RowText("thisHeadName", tr, kNameX, kNameWidth, engine::TextAnchor::MiddleLeft);
    // The cash column begins at 320 - 105 = 215, so the icon is centred at 187, between the name
    // and the amount.
    Picture("cashIcon", tr, kCentre, {64, 64}, {kCashX - kCashWidth / 2 - 28, 0}, Sprite("Icons", "cash"));
    row->thisGoldMoney = RowText("thisGoldMoney", tr, kCashX, kCashWidth, engine::TextAnchor::MiddleRight);
    // Rows are handed back switched off; OwnRow and the loop in BuildRankList switch theirs on
    // after naming them.
    root->SetActive(false);
    return root;
}

/// The player's own row under the list.
RankParam* OwnRow(Transform* board, engine::InputField** field) {
    GameObject* own = MakeRow(board, "list_row_self", nullptr, field);
    own->SetName("self");
    // 20 units larger than a list row each way, so 920x150. The columns are placed from the centre
    // and keep in line with the list above.
    engine::RectTransform::Of(own)->Place(kCentre, {kRow.x + 20, kRow.y + 20}, {0, kOwnRowY});
    own->SetActive(true);
    return own->GetComponent<RankParam>();
}

// Uses the same column centres as the rows, so headings and cells move together.
void Headings(Transform* board) {
    const struct {
        const char* name;
        const char* text;
        float x;
        float width;
        engine::TextAnchor align;
    } heads[] = {{"rankHeading", "Rank", kRankX, 140, engine::TextAnchor::MiddleCenter},
                 {"nameHeading", "Player", kNameX, kNameWidth, engine::TextAnchor::MiddleLeft},
                 {"cashHeading", "Cash", kCashX, kCashWidth, engine::TextAnchor::MiddleRight}};
    for (const auto& h : heads) {
        Ink(h.name, board, kCentre, {h.width, 60}, {h.x, kHeadingsY},
            LabelDef{.fontSize = kCaptionSize, .alignment = h.align}, h.text);
    }
}

} // namespace

// Registers what the rows need, then builds from the outside in: canvas, holder, panel, board,
// list. The manager is added last, when all it refers to exists.
void BuildRankList(engine::Scene& scene) {
    engine::StaticResets::Add("HeadName", [] { HeadName::Reset(); });
    // The template's maker takes just a parent, so the plain plate and the missing medal are fixed
    // here.
    engine::Templates::Register(kRowTemplate, [](Transform* p) { return MakeRow(p, "list_row", nullptr); });

    GameObject* canvas = scene.CreateObject("RankListUI");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kCanvasOrder;
    // The manager is active for good; its panel comes and goes.
    GameObject* holder = Rect("RankListManager", &canvas->transform(), kCentre, {1080, 1920})->gameObject();
    engine::RectTransform::Of(holder)->Stretch();
    // Stays off until the manager added below has its references.
    holder->SetActive(false);

    // The dimmed backdrop takes every tap until the panel is gone, also while it shrinks away.
    GameObject* panel = Rect("RankList", &holder->transform(), kCentre, {1080, 1920})->gameObject();
    engine::RectTransform::Of(panel)->Stretch();
    panel->AddComponent<engine::Image>()->color = kDim;
    engine::Button* back = nullptr;
    GameObject* board = DialogFrame(&panel->transform(), "board", kPanel, "Top anglers", &back);
    // The board itself stays on; showing and hiding is done with the panel around it.
    board->SetActive(true);
    Transform* tr = &board->transform();
    // Relies on DialogFrame making a child named "panel". The frame keeps its own sprite when the
    // header art is missing.
    if (engine::Image* frame = tr->Find("panel")->gameObject()->GetComponent<engine::Image>()) {
        if (const engine::Sprite* gold = Sprite("UI", "panel_header")) frame->sprite = gold;
    }
    Headings(tr);

    auto* fill = board->AddComponent<FillRankList>();
    GameObject* column = ScrolledColumn(tr, "list", kList, {0, kListY}, 10, {10, 10, 6, 12})->gameObject();
    fill->thisFather = column;
    for (int k = 0; k < kConfiguredRows; ++k) {
        // The test keeps the index within the three medals; at k = 3 the row gets none.
        GameObject* row = MakeRow(&column->transform(), "list_row", k < 3 ? kMedals[k] : nullptr);
        row->SetName("rank" + std::to_string(k + 1));
        row->SetActive(true);
        fill->thisRankParam03.push_back(row->GetComponent<RankParam>());
    }
    fill->rowTemplate = kRowTemplate;
    // Filled by NameField through OwnRow and MakeRow; passing its address is what makes the name
    // editable.
    engine::InputField* field = nullptr;
    fill->thisObj = OwnRow(tr, &field);
    engine::Text* hint =
        Ink("hint", tr, kCentre, {900, 60}, {0, kHintY}, kCaptionSize, "Tap your name to change it");
    hint->color = Color{0.25f, 0.3f, 0.42f, 1};

    auto* manager = holder->AddComponent<RankListManager>();
    // This is the whole dimmed panel, while the field of the same name in fill is the player's
    // row.
    manager->thisObj = panel;
    manager->FillRankListI = fill;
    manager->backBtn = back;
    manager->changeName = field;
    manager->rankAni = board->GetComponent<engine::Animator>();
    manager->nullHead = Sprite("Heads", "head_default");
    // The panel goes off before the holder comes on, so the manager starts with the leaderboard
    // hidden.
    panel->SetActive(false);
    holder->SetActive(true);
}

} // namespace game
