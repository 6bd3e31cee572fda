#include "game/scene/BossBuilder.h"

#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossUI.h"
#include "game/boss/TapRipple.h"
#include "game/data/DataError.h"
#include "game/data/GameData.h"
#include "game/fish/TriggerAnimator.h"
#include "game/scene/SkeletonJson.h"
#include "game/scene/UiParts.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/render/Atlases.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace game {
namespace {

// Scene values of the group, in one place.
constexpr float kDelayShow = 1.5f;     // warning to the boss's entrance, seconds
constexpr float kDistanceY = 15;       // the boss enters this far below the hook, metres
constexpr float kApproachSpeed = 1.6f; // metres per frame
constexpr float kThrowSpeed = 26;      // a boss flies higher and lands later than a fish
constexpr float kThrowGravity = 20;
constexpr float kThrowShrinkHeight = 9;
constexpr float kThrowEndHeight = 5;
constexpr float kMagnify = 1.1f;      // a caught boss grows less than a fish
constexpr int kBossSortingOrder = 50; // in front of the fish of its layer
constexpr float kWheelSpeed = 6;      // degrees per frame added by a tap
constexpr float kWheelMaxSpeed = 30;
constexpr float kWheelBackSpeed = 20; // degrees per frame lost per second
constexpr float kRippleSeconds = 0.3f;
// Fight screen layout in reference pixels from the screen's centre (y up). The boss bites the
// hook in the upper part of the screen, so the screen keeps to the middle and the bottom.
constexpr engine::Vector2 kWarnPos{0, -40};
// Both bars are 64 high. This one spans -282 to -218 and the time bar -367 to -303, while the
// reel's top edge is at -630 + 240 = -390, so the three stay clear of each other. Check these sums
// when moving one.
constexpr engine::Vector2 kBloodBarPos{0, -250};
constexpr engine::Vector2 kTimeBarPos{0, -335};
constexpr engine::Vector2 kReelPos{0, -630};
constexpr float kReelSize = 480;
constexpr float kButtonSize = 340;
// Between the button's 340 and the wheel's 480, so the ring shows as a band of 40 around the
// button and stays inside the wheel's rim.
constexpr float kRippleSize = 420;
constexpr engine::Vector2 kHandOffset{150, -120};
constexpr int kCanvasOrder = 20; // over the round's display, under the dialogs
// Body of a boss drawn while its generated skeleton is missing.
constexpr float kPlaceholderLength = 5;
constexpr float kPlaceholderHeight = 2.4f;
const char* const kComingText = "BOSS IS COMING!";
// On the warning board, which stays up through the fight, once the boss has come.
const char* const kFightText = "TAP TO REEL IT IN!";

/// Owns a skeleton made in code for a boss whose generated skeleton is missing.
class SkeletonHolder : public engine::Component {
public:
    // Freed together with the component. The SkeletonAnimation is given the bare pointer, so the
    // holder sits on the boss's root and must stay there as long as the skeleton is drawn.
    std::unique_ptr<engine::SkeletonData> data;
};

/// The skeleton every boss has: the bone "mouth" and the four animations with their lengths,
/// showing the boss's picture (a placeholder of the body's size until the art exists).
nlohmann::json PlaceholderSkeleton(const BossInfo& info) {
    using nlohmann::json;
    using skeleton_json::Bone;
    using skeleton_json::StillClip;
    const json body = {
        {"name", "body"}, {"bone", "body"}, {"attachment", info.unlockSprite}, {"color", "ffffffff"}};
    json skins;
    skins["default"]["body"][info.unlockSprite] = {{"atlas", "Bosses"},
                                                   {"sprite", info.unlockSprite},
                                                   {"x", 0},
                                                   {"y", 0},
                                                   {"rotation", 0},
                                                   {"scaleX", 1},
                                                   {"scaleY", 1},
                                                   {"width", kPlaceholderLength},
                                                   {"height", kPlaceholderHeight}};
    return skeleton_json::Skeleton(info.prefabName,
                                   json::array({Bone("bone", "", 0), Bone("body", "bone", 0),
                                                Bone("mouth", "body", kPlaceholderLength * 0.45f)}),
                                   json::array({body}), std::move(skins),
                                   {{"attack", StillClip(0.6f)},
                                    {"pull", StillClip(0.8f)},
                                    {"hurt", StillClip(0.3f)},
                                    {"fly", StillClip(1.0f)}});
}

bool HasBossParts(const engine::SkeletonData& data) {
    for (const char* name : {"attack", "pull", "hurt", "fly"}) {
        if (!data.FindAnimation(name)) return false;
    }
    // FindBone gives an index, so 0 counts as found and a negative value means there is no such
    // bone.
    return data.FindBone("mouth") >= 0;
}

const engine::SkeletonData* BossSkeleton(const BossInfo& info, engine::GameObject& root) {
    if (const engine::SkeletonData* art = engine::SkeletonData::Load("Skeletons/" + info.prefabName)) {
        if (HasBossParts(*art)) return art;
        engine::Log::Error("Skeleton of " + info.prefabName + " lacks the mouth bone or a boss animation");
    }
    std::string error;
    auto* holder = root.AddComponent<SkeletonHolder>();
    holder->data = engine::SkeletonData::Read(PlaceholderSkeleton(info), info.prefabName, error,
                                              engine::Atlases::Get("Atlases/Bosses") != nullptr);
    if (!holder->data) engine::Log::Error("Placeholder skeleton of " + info.prefabName + ": " + error);
    return holder->data.get();
}

// Makes three nested objects: the root with Boss and its movement values, FishAni with the grow
// and shrink scales, and Skeleton with the drawing. Scaling FishAni therefore changes the picture
// without scaling the root.
engine::GameObject* MakeBoss(const BossInfo& info, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(info.prefabName, parent);
    Boss* boss = root->AddComponent<Boss>();
    boss->bossInfo = info;
    boss->distanceY = kDistanceY;
    boss->speed = kApproachSpeed;
    boss->throwOoutSpeed = kThrowSpeed;
    boss->gravity = kThrowGravity;
    boss->shrinkedHeight = kThrowShrinkHeight;
    boss->endHeight = kThrowEndHeight;

    engine::GameObject* ani = engine::GameObject::Create("FishAni", &root->transform());
    TriggerAnimator* trigger = ani->AddComponent<TriggerAnimator>();
    trigger->magnifyScale = kMagnify;
    // Thrown into the boat, a caught boss shrinks out of sight like the fish.
    trigger->shrinkScale = 0;
    boss->FishAni = trigger;

    engine::GameObject* body = engine::GameObject::Create("Skeleton", &ani->transform());
    auto* skeleton = body->AddComponent<engine::SkeletonAnimation>(BossSkeleton(info, *root));
    skeleton->sortingLayer = engine::SortingLayers::Fish;
    skeleton->sortingOrder = kBossSortingOrder;
    boss->skeletonAnimation = skeleton;
    // The same component fills both fields, since the skeleton is also what renders the boss.
    boss->meshRenderer = skeleton;
    boss->skeletonTr = body;
    return root;
}

engine::Image* MakeImage(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position, const engine::Sprite* sprite,
                         engine::Color color) {
    engine::RectTransform* rect = ui_parts::Rect(name, parent, anchor, size, position);
    engine::Image* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite;
    // The pictures carry their own colours; the colour stands in while the art is missing.
    image->color = sprite ? engine::Color::white() : color;
    image->raycastTarget = false;
    return image;
}

// The boss's words break into lines and carry the text's own soft outline.
engine::Text* MakeText(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position, const char* text, int fontSize) {
    return ui_parts::Label(
        name, parent, anchor, size, position,
        ui_parts::LabelDef{.fontSize = fontSize, .wrap = true, .outline = engine::Text::Effect{}.color},
        text);
}

/// A display-only bar: a frame and a fill that the slider stretches with its value.
engine::Slider* MakeBar(const char* name, engine::Transform* parent, engine::Vector2 position,
                        const char* fill, engine::Color fillColor) {
    engine::Image* frame =
        MakeImage(name, parent, {0.5f, 0.5f}, {820, 64}, position, ui_parts::Sprite("UI", "bar_frame"),
                  engine::Color{0.15f, 0.15f, 0.2f, 0.9f});
    frame->type = engine::Image::Type::Sliced;
    engine::RectTransform* area = ui_parts::Rect("Fill Area", frame->transform(), {0.5f, 0.5f}, {0, 0});
    area->Stretch();
    area->SetOffsetMin({8, 8});
    area->SetOffsetMax({-8, -8});
    engine::Image* bar = MakeImage("Fill", area->transform(), {0.5f, 0.5f}, {0, 0}, {},
                                   ui_parts::Sprite("UI", fill), fillColor);
    bar->type = engine::Image::Type::Sliced;
    engine::Slider* slider = frame->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = bar->rectTransform();
    slider->interactable = false;
    slider->transition = engine::Selectable::Transition::None;
    return slider;
}

void BuildWarning(BossUI& ui, engine::Transform* root) {
    engine::RectTransform* warn = ui_parts::Rect("warn", root, {0.5f, 0.5f}, {1080, 420}, kWarnPos);
    ui.warn = warn->gameObject();
    engine::Image* board =
        MakeImage("ridBoard", warn->transform(), {0.5f, 0.5f}, {940, 260}, {},
                  ui_parts::Sprite("UI", "warning"), engine::Color{0.85f, 0.15f, 0.15f, 0.9f});
    board->type = engine::Image::Type::Sliced;
    ui.ridBoard = board->gameObject();
    MakeImage("bossIcon", board->transform(), {0, 0.5f}, {180, 180}, {130, 0},
              ui_parts::Sprite("Icons", "boss"), engine::Color::white());
    engine::Text* coming =
        MakeText("isComming", warn->transform(), {0.5f, 0.5f}, {700, 120}, {70, 0}, kComingText, 64);
    coming->color = engine::Color{1, 0.95f, 0.6f};
    ui.isComming = coming->gameObject();
}

void BuildFight(BossUI& ui, engine::Transform* root) {
    engine::RectTransform* fight = ui_parts::Rect("fight", root, {0.5f, 0.5f}, {0, 0});
    fight->Stretch();
    ui.fight = fight->gameObject();

    ui.bloodSlider =
        MakeBar("bloodSlider", fight->transform(), kBloodBarPos, "bar_fill_red", {0.9f, 0.2f, 0.2f});
    ui.timeSlider = MakeBar("timeSlider", fight->transform(), kTimeBarPos, "bar_fill_blue", {0.3f, 0.6f, 1});
    ui.leftTimeTxt =
        MakeText("leftTimeTxt", ui.timeSlider->transform(), {0.5f, 0.5f}, {300, 60}, {}, "0.00", 40);
    engine::Text* call = MakeText("fightCall", fight->transform(), {0.5f, 0.5f}, {700, 120},
                                  kWarnPos + engine::Vector2{70, 0}, kFightText, 60);
    call->color = engine::Color{1, 0.95f, 0.6f};

    engine::Image* wheel =
        MakeImage("rotateTr", fight->transform(), {0.5f, 0.5f}, {kReelSize, kReelSize}, kReelPos,
                  ui_parts::Sprite("UI", "reel_wheel"), engine::Color{0.8f, 0.8f, 0.85f});
    ui.rotateTr = wheel->gameObject();

    engine::Image* face =
        MakeImage("btnFight", fight->transform(), {0.5f, 0.5f}, {kButtonSize, kButtonSize}, kReelPos,
                  ui_parts::Sprite("UI", "btn_round_red"), engine::Color{0.95f, 0.3f, 0.25f});
    face->raycastTarget = true;
    engine::Button* button = face->gameObject()->AddComponent<engine::Button>();
    ui.btnFight = button;
    MakeText("label", face->transform(), {0.5f, 0.5f}, {300, 120}, {}, "TAP!", 72);

    engine::Image* effect =
        MakeImage("pressEffect", fight->transform(), {0.5f, 0.5f}, {kRippleSize, kRippleSize}, kReelPos,
                  ui_parts::Sprite("UI", "tap_ring"), engine::Color{1, 1, 0.8f, 0.7f});
    ui.pressEffect = effect->gameObject();
    TapRipple* ripple = effect->gameObject()->AddComponent<TapRipple>();
    ripple->image = effect;
    ripple->duration = kRippleSeconds;
    effect->gameObject()->SetActive(false);

    engine::Image* hand =
        MakeImage("guide", fight->transform(), {0.5f, 0.5f}, {200, 200}, kReelPos + kHandOffset,
                  ui_parts::Sprite("Icons", "hand"), engine::Color::white());
    ui.guide = hand->gameObject();
    hand->gameObject()->SetActive(false);
}

} // namespace

void RegisterBossTemplates() {
    // Loads the tables if that has not happened yet, so the function can be called on its own. If
    // loading throws a DataError, it is logged and no boss template is registered.
    if (!GameData::IsLoaded()) {
        try {
            GameData::LoadData();
        } catch (const DataError& error) {
            // The start-up table check reports it; without tables there are no bosses to build.
            engine::Log::Error(std::string("Boss templates not registered: ") + error.what());
            return;
        }
    }
    for (const BossInfo& info : GameData::BossInfoDic()) {
        // The factory keeps its own copy of the row, because it runs long after this loop's
        // reference is gone. Skeletons are looked up when a boss is made, not here.
        engine::Templates::Register(info.prefabName,
                                    [info](engine::Transform* parent) { return MakeBoss(info, parent); });
    }
}

// The screen and the manager are built even when the boss templates could not be registered.
void BuildBoss(engine::Scene& scene) {
    RegisterBossTemplates();

    engine::GameObject* screen = scene.CreateObject("BossUI");
    engine::Canvas* canvas = screen->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kCanvasOrder;
    // At 1 the canvas scales with the screen's height, so the vertical layout above holds on wider
    // and narrower screens.
    canvas->matchWidthOrHeight = 1;
    BossUI* ui = screen->AddComponent<BossUI>();
    ui->speed = kWheelSpeed;
    ui->maxSpeed = kWheelMaxSpeed;
    ui->backSpeed = kWheelBackSpeed;
    BuildWarning(*ui, &screen->transform());
    BuildFight(*ui, &screen->transform());
    // Comes after both groups are built, when the fields of BossUI point to their objects.
    ui->Hide();

    BossManager* manager = scene.CreateObject("BossManager")->AddComponent<BossManager>();
    manager->bossUI = ui;
    manager->delayShow = kDelayShow;
}

} // namespace game
