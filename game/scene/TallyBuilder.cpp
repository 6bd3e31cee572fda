#include "game/scene/TallyBuilder.h"

#include "game/settlement/CallStruct.h"
#include "game/economy/SumEff.h"
#include "game/economy/SumEffParam.h"
#include "game/settlement/SumSystem.h"
#include "game/hook/AutoDeactivate.h"
#include "game/scene/DialogKit.h"
#include "game/scene/UiParts.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

using namespace dialog_kit;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

// Scene values of the tally, in one place.
constexpr int kTallyCanvasOrder = 30; // the tally plays over the boat, under the dialogs
constexpr float kSumLerp = 0.5f;      // seconds from the haul's landing to the first row
constexpr float kInterval = 0.3f;     // seconds per row
constexpr float kSumInterval = 1.0f;  // seconds from the last row to the payout dialog
constexpr float kEffectTime = 0.6f;   // a row's coin burst, seconds
const char* const kEndEffectTemplate = "SumEndEff";
constexpr Vector2 kRowSize{660, 130};

/// The chain that follows the tally, in its order. The steps that read the haul come before
/// the reset that clears it; the four dialogs report back, the map check and the reset do not.
std::vector<CallStruct> SettlementChain() {
    return {
        {0, {&SumSystem::RewardCoin}, true}, {1, {&SumSystem::GetItem}, true},
        {2, {&SumSystem::RewardCash}, true}, {3, {&SumSystem::ShowRateUs}, true},
        {4, {&SumSystem::CheckMap}, false},  {5, {&SumSystem::ReSetGame}, false},
    };
}

GameObject* MakeRow(Transform* parent) {
    GameObject* row = GameObject::Create("SumEffParam", parent);
    engine::RectTransform::Of(row)->Place({0.5f, 0.5f}, kRowSize);
    auto* param = row->AddComponent<SumEffParam>();
    // A dark plate under the row keeps its number legible over the bright sea and sky.
    engine::Image* plate = Panel("plate", &row->transform(), kRowSize, {}, kPanel);
    Dress(plate, ui_parts::Sprite("UI", "panel_dark"));
    plate->raycastTarget = false;
    param->fishImg = Panel("fishImg", &row->transform(), {120, 100}, {-250, 0}, Color::white());
    param->fishImg->preserveAspect = true;
    param->money = Label("money", &row->transform(), {300, 100}, {-40, 0}, 52, "");
    param->money->color = Color::white();
    param->money->outline.enabled = true;
    param->money->outline.color = kOutline;
    // The ribbon is drawn whole: its ends need 130 units each.
    engine::Image* extraPlate = Panel("extraGo", &row->transform(), {300, 90}, {230, 0}, kGold);
    Dress(extraPlate, ui_parts::Sprite("UI", "ribbon"));
    GameObject* extra = extraPlate->gameObject();
    param->extraTxt = Label("extraTxt", &extra->transform(), {160, 70}, {0, 6}, 36, "");
    param->extraTxt->color = Color::white();
    param->extraTxt->outline.enabled = true;
    param->extraTxt->outline.color = kOutline;
    param->extraGo = extra;
    row->SetActive(false);
    return row;
}

GameObject* MakeEndEffect(Transform* parent) {
    GameObject* effect = GameObject::Create(kEndEffectTemplate, parent);
    engine::RectTransform::Of(effect)->Place({0.5f, 0.5f}, {340, 340});
    engine::Image* burst = effect->AddComponent<engine::Image>();
    burst->color = kGold;
    if (const engine::Sprite* art = ui_parts::Sprite("Effects", "star_burst")) {
        burst->sprite = art;
        burst->color = Color::white();
    }
    effect->GetComponent<engine::Image>()->raycastTarget = false;
    effect->AddComponent<AutoDeactivate>()->seconds = kEffectTime;
    return effect;
}

} // namespace

void BuildTally(engine::Scene& scene) {
    engine::Templates::Register("SumEffParam", MakeRow);
    engine::Templates::Register(kEndEffectTemplate, MakeEndEffect);

    GameObject* canvas = scene.CreateObject("SumUI");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kTallyCanvasOrder;
    // The tally's object stands where its total is: each row's burst shows there, behind it.
    GameObject* holder = Node("SumEff", &canvas->transform(), {0.5f, 0.5f}, {1080, 1920}, {0, -250});
    auto* sum = holder->AddComponent<SumEff>();
    GameObject* rows = Node("rows", &holder->transform(), {0.5f, 0.5f}, {700, 600}, {0, 350});
    sum->parent = rows;
    // An opaque dark plate under the gold total: it reads at more than 4.5:1 over any water.
    engine::Image* totalPlate = Panel("totalPlate", &holder->transform(), {900, 150}, {}, kInk);
    Dress(totalPlate, ui_parts::Sprite("UI", "bar_frame"));
    totalPlate->raycastTarget = false;
    totalPlate->gameObject()->SetActive(false);
    sum->moneyBack = totalPlate->gameObject();
    GameObject* total = Node("total", &holder->transform(), {0.5f, 0.5f}, {880, 140});
    engine::Text* money = total->AddComponent<engine::Text>();
    money->fontSize = 80;
    money->font = ui_parts::kCoinFont;
    money->color = kGold;
    money->alignment = engine::TextAnchor::MiddleCenter;
    money->outline.enabled = true;
    money->outline.color = kOutline;
    money->raycastTarget = false;
    sum->money = money;
    engine::AnimatorController& c = total->AddComponent<engine::Animator>()->EditController();
    c.AddClip("idle", 0.1f);
    c.AddClip("pulse", 0.2f).Scale("", {{0, {1.2f, 1.2f, 1}}, {0.2f, {1, 1, 1}}});
    c.AddState("Idle", "idle");
    c.AddState("Pulse", "pulse");
    c.AddTrigger("Enter");
    c.AddAnyStateTransition("Pulse").When("Enter");
    c.AddTransition("Pulse", "Idle").ExitTime(1);
    sum->moneyAni = total->GetComponent<engine::Animator>();
    total->SetActive(false);
    // Four places over the water, under the boat: a row shows 1 s and one comes every 0.3 s.
    sum->rowPlaces = {{0, 200}, {0, 65}, {0, -70}, {0, -205}};
    // A tap anywhere hurries a long tally; the hint says so.
    GameObject* hint = Node("hurryHint", &holder->transform(), {0.5f, 0.5f}, {620, 100}, {0, -150});
    engine::Image* hintPlate = Panel("plate", &hint->transform(), {620, 100}, {}, kPanel);
    Dress(hintPlate, ui_parts::Sprite("UI", "panel_dark"));
    hintPlate->raycastTarget = false;
    engine::Text* hintText = Label("Text", &hint->transform(), {580, 90}, {}, 44, "Tap to speed up");
    hintText->color = Color::white();
    hintText->outline.enabled = true;
    hintText->outline.color = kOutline;
    hint->SetActive(false);
    sum->hurryHint = hint;
    // Over the whole screen, whatever its shape.
    GameObject* hurry = Node("hurry", &holder->transform(), {0.5f, 0.5f}, {4000, 6000});
    hurry->AddComponent<engine::Image>()->color = Color::clear();
    sum->hurry = hurry->AddComponent<engine::Button>();
    sum->hurry->transition = engine::Selectable::Transition::None;
    hurry->SetActive(false);
    sum->param = SumEffParam::kTemplateName;
    sum->endEffect = kEndEffectTemplate;
    sum->sumLerp = kSumLerp;
    sum->interval = kInterval;
    sum->sumInterval = kSumInterval;

    holder->AddComponent<SumSystem>()->SumPopList = SettlementChain();
}

} // namespace game
