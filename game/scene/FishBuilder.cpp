#include "game/scene/FishBuilder.h"

#include "game/data/DataError.h"
#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/data/SkillData.h"
#include "game/fish/BGFactory.h"
#include "game/fish/BottleItem.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/CheckFish.h"
#include "game/fish/Fish.h"
#include "game/fish/FishCoin.h"
#include "game/fish/FishFactory.h"
#include "game/fish/FishMeter.h"
#include "game/fish/HookCollider.h"
#include "game/fish/RowLayout.h"
#include "game/fish/SeaDresser.h"
#include "game/fish/SeaPicture.h"
#include "game/fish/TailWag.h"
#include "game/fish/TriggerAnimator.h"
#include "game/scene/SceneArt.h"

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/Atlases.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

#include <string>

namespace game {
namespace {

// Scene values of the group, in one place.
constexpr float kFishWidth = 1.6f; // placeholder body while the art is missing, metres
constexpr float kFishHeight = 0.6f;
constexpr float kHookReach = 0.6f; // radius of the hook's trigger area
constexpr float kArtHeight = 8;    // height of one drawing of a background layer
constexpr float kFishRowHeight = kArtHeight;
// The drawings alternate, so an even count keeps the pattern going from row to row.
constexpr int kDrawingsPerDecorationRow = 4;
constexpr float kDecorationRowHeight = kDrawingsPerDecorationRow * kArtHeight;
constexpr float kRowWidth = 13.5f;        // the sea art's rows span the screen
constexpr float kBackdropWidth = 30;      // wide enough for the fish's turning band
constexpr float kFirstBackdropDepth = 30; // when the tables cannot say how deep the line goes
constexpr float kLabelX = -5.6f;          // depth labels along the left edge
const engine::Color kFishColor{0.95f, 0.55f, 0.2f};
const engine::Color kGoldColor{1.0f, 0.84f, 0.1f};

/// Runs trigger detection for the scene while it lives.
class TriggerHost : public engine::Component {
public:
    void Awake() override { gameObject()->scene().AddSystem(engine::FramePhase::Triggers, &triggers); }
    void OnDestroy() override { gameObject()->scene().RemoveSystem(&triggers); }
    engine::TriggerSystem triggers;
};

using scene_art::ArtOr;

// A piece of art a species may lack (a seahorse draws its tail with its body): none, unlogged.
const engine::Sprite* OptionalArt(const char* atlas, const std::string& name) {
    const engine::Atlas* found = engine::Atlases::Get(std::string("Atlases/") + atlas);
    return found ? found->FindSprite(name) : nullptr;
}

// The tail fin, when the art draws it apart: a hinge at the fin's edge nearest the body (the
// body's picture is mirrored, so the fin lies on the other side of the pivot), swinging the fin,
// which hangs from it at its place in the whole picture.
void AddTail(Fish& fish, engine::GameObject& body, const engine::Sprite* tail,
             const engine::Sprite* goldTail) {
    if (!tail) return;
    const float edge = (1 - tail->pivot.x) * tail->size().x;
    engine::GameObject* hinge = engine::GameObject::Create("TailHinge", &body.transform());
    hinge->transform().SetLocalPosition({-edge, 0, 0});
    engine::GameObject* art = engine::GameObject::Create("Tail", &hinge->transform());
    art->transform().SetLocalPosition({edge, 0, 0});
    auto* renderer = art->AddComponent<engine::SpriteRenderer>(tail);
    renderer->sortingLayer = engine::SortingLayers::Fish;
    renderer->flipX = true;
    auto* wag = hinge->AddComponent<TailWag>();
    wag->fish = &fish;
    wag->tail = renderer;
    wag->normalTail = tail;
    wag->goldTail = goldTail;
}

engine::GameObject* MakeFish(const FishInfo& info, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(info.prefabName, parent);
    Fish* fish = root->AddComponent<Fish>();
    engine::GameObject* ani = engine::GameObject::Create("FishAni", &root->transform());
    fish->FishAni = ani->AddComponent<TriggerAnimator>();
    // Thrown into the boat (or lost to a boss), a caught fish shrinks out of sight rather than
    // hanging in the sky where its throw ends.
    fish->FishAni->shrinkScale = 0;

    engine::GameObject* body = engine::GameObject::Create("Body", &ani->transform());
    fish->normalSprite =
        ArtOr("Fishes", info.unlockSprite, engine::Sprite::Placeholder(kFishWidth, kFishHeight, kFishColor));
    fish->goldSprite = ArtOr("Fishes", info.unlockSprite + "_gold",
                             engine::Sprite::Placeholder(kFishWidth, kFishHeight, kGoldColor));
    // Made before the body's picture, so that at the same sorting order it is drawn behind it.
    AddTail(*fish, *body, OptionalArt("Fishes", info.unlockSprite + "_tail"),
            OptionalArt("Fishes", info.unlockSprite + "_gold_tail"));
    engine::SpriteRenderer* renderer = body->AddComponent<engine::SpriteRenderer>(fish->normalSprite);
    renderer->sortingLayer = engine::SortingLayers::Fish;
    // The art faces right; a fish at rotation zero swims left, head first.
    renderer->flipX = true;
    fish->MeshRenderer = renderer;
    fish->SkeletonAnimation = body->AddComponent<TriggerAnimator>();

    engine::GameObject* area = engine::GameObject::Create("Collider", &ani->transform());
    area->SetTag("Item");
    const engine::Vector2 size = fish->normalSprite->size();
    area->AddComponent<engine::BoxCollider2D>(engine::Vector2{size.x * 0.8f, size.y * 0.8f});

    engine::GameObject* sparkle = engine::GameObject::Create("GoldEffect", &ani->transform());
    const engine::ParticleEmitterDef gold{
        .rateOverTime = 6,
        .shapeRadius = size.x * 0.4f,
        .startSize = 0.12f,
        .endSize = 0.02f,
        .startColor = kGoldColor,
        .endColor = kGoldColor.WithAlpha(0),
        .sprite = ArtOr("Effects", "sparkle", nullptr),
    };
    engine::ParticleEmitter* glitter = sparkle->AddComponent<engine::ParticleEmitter>(gold, 16);
    glitter->sortingLayer = engine::SortingLayers::Effect;
    fish->goldEffect = sparkle;
    return root;
}

engine::GameObject* MakeBottle(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("BottleItem", parent);
    BottleItem* bottle = root->AddComponent<BottleItem>();
    engine::GameObject* ani = engine::GameObject::Create("FishAni", &root->transform());
    bottle->FishAni = ani->AddComponent<TriggerAnimator>();
    bottle->FishAni->shrinkScale = 0;
    engine::GameObject* glass = engine::GameObject::Create("Sprite", &ani->transform());
    engine::SpriteRenderer* renderer = glass->AddComponent<engine::SpriteRenderer>(
        ArtOr("Effects", "bottle", engine::Sprite::Placeholder(0.61f, 0.94f, {0.4f, 0.9f, 0.5f, 0.9f})));
    renderer->sortingLayer = engine::SortingLayers::Fish;
    bottle->sprite = renderer;
    engine::GameObject* area = engine::GameObject::Create("Collider", &ani->transform());
    area->SetTag("Bottle");
    area->AddComponent<engine::CircleCollider2D>(0.5f);
    root->SetActive(false);
    return root;
}

engine::GameObject* MakeSplash(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("CatchEffect", parent);
    const engine::ParticleEmitterDef burst{
        .playOnAwake = false,
        .looping = false,
        .duration = 0.2f,
        .rateOverTime = 0,
        .burstCount = 16,
        .startLifetimeMin = 0.3f,
        .startLifetimeMax = 0.6f,
        .startSpeedMin = 1,
        .startSpeedMax = 3,
        .spread = 360,
        .startColor = {0.9f, 0.97f, 1.0f, 0.9f},
        .endColor = {0.9f, 0.97f, 1.0f, 0},
        .sprite = ArtOr("Effects", "bubble_small", nullptr),
    };
    engine::ParticleEmitter* splash = root->AddComponent<engine::ParticleEmitter>(burst, 24);
    splash->sortingLayer = engine::SortingLayers::Effect;
    return root;
}

engine::GameObject* MakeLabel(const char* name, engine::Transform* parent, bool meter) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    engine::TextRenderer* text = root->AddComponent<engine::TextRenderer>();
    text->sortingLayer = engine::SortingLayers::Foreground;
    text->outlineColor = {0, 0, 0, 0.6f};
    if (meter) {
        text->fontSize = 0.6f;
        root->AddComponent<FishMeter>()->txtMeter = text;
    } else {
        text->fontSize = 0.5f;
        text->color = kGoldColor;
        root->AddComponent<FishCoin>()->txtCoin = text;
    }
    root->SetActive(false);
    return root;
}

// The sea art of the map being played, by sprite name; nullptr while the art is missing.
const engine::Sprite* SeaArt(const std::string& name) {
    return ArtOr(("Sea" + std::to_string(MapData::GetIndex())).c_str(), name, nullptr);
}

// A row of a layer. A background-fish row is one drawing of the layer; a decoration row holds
// its two drawings in turn, four deep, so the first row alone already dresses the main screen's
// view of the sea, down to the bottom of the screen.
engine::GameObject* MakeRow(const char* name, const char* art, engine::Transform* parent, engine::Color color,
                            bool backgroundFish) {
    engine::GameObject* row = engine::GameObject::Create(name, parent);
    auto picture = [&](const std::string& pictureName, const char* half, float y) {
        engine::GameObject* object = engine::GameObject::Create(pictureName, &row->transform());
        object->transform().SetLocalPosition({0, y, 0});
        const engine::Sprite* sprite = SeaArt(std::string(art) + half);
        engine::SpriteRenderer* renderer = object->AddComponent<engine::SpriteRenderer>(
            sprite ? sprite : engine::Sprite::Placeholder(kRowWidth, kArtHeight, color));
        renderer->sortingLayer = engine::SortingLayers::Background;
        renderer->sortingOrder = backgroundFish ? -1 : -2;
        object->AddComponent<SeaPicture>(std::string(art) + half);
        return object;
    };
    if (backgroundFish) {
        // Neighbouring rows alternate between the two drawings of the layer.
        const bool odd = parent && parent->childCount() % 2 == 0;
        engine::GameObject* art = picture("Art", odd ? "_b" : "_a", 0);
        CheckFish* check = row->AddComponent<CheckFish>();
        check->ani = art->AddComponent<TriggerAnimator>();
    } else {
        for (int i = 0; i < kDrawingsPerDecorationRow; ++i) {
            const float top = kDecorationRowHeight / 2 - kArtHeight * static_cast<float>(i);
            picture(i == 0 ? "Art" : "Art" + std::to_string(i + 1), i % 2 ? "_b" : "_a",
                    top - kArtHeight / 2);
        }
    }
    return row;
}

void RegisterRowTemplate(const char* name, const char* art, engine::Color color, bool backgroundFish) {
    engine::Templates::Register(name, [name, art, color, backgroundFish](engine::Transform* parent) {
        return MakeRow(name, art, parent, color, backgroundFish);
    });
}

constexpr const char* kLayer2Row = "BGLayer2Row";
constexpr const char* kLayer3Row = "BGLayer3Row";
constexpr const char* kFishRow = "BGFishRow";

BGFactory::Layer& SetUpLayer(BGFactory& bg, int index, const char* name, const char* rowTemplate,
                             float rowHeight) {
    engine::GameObject* holder = engine::GameObject::Create(name, bg.transform());
    BGFactory::Layer& layer = bg.layers[index];
    layer.layout = holder->AddComponent<RowLayout>();
    layer.layout->spacing = rowHeight;
    layer.layout->SetEnabled(false);
    layer.rowTemplate = rowTemplate;
    layer.firstItem = engine::Templates::Instantiate(rowTemplate, &holder->transform());
    if (layer.firstItem) layer.firstItem->transform().SetLocalPosition({0, -rowHeight / 2, 0});
    return layer;
}

// The depth of the line, from the water line: before the first cast the backdrop already
// hangs that deep, as the cast will hang it, so the main screen shows the sea the cast opens on.
float FirstBackdropDepth() {
    try {
        return static_cast<float>(SkillData::Instance().HookBottomDepth());
    } catch (const DataError&) {
        return kFirstBackdropDepth; // the start-up table check reports it
    }
}

void BuildBackground(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("BGFactory");
    BGFactory* bg = root->AddComponent<BGFactory>();

    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", &root->transform());
    const engine::Sprite* seaArt = SeaArt("bg");
    engine::SpriteRenderer* sea = backdrop->AddComponent<engine::SpriteRenderer>(
        seaArt ? seaArt : engine::Sprite::Placeholder(kBackdropWidth, 10, {0.1f, 0.45f, 0.75f}));
    if (seaArt) backdrop->transform().SetLocalScale({kBackdropWidth / seaArt->size().x, 1, 1});
    sea->sortingLayer = engine::SortingLayers::Background;
    sea->sortingOrder = -10;
    backdrop->AddComponent<SeaPicture>("bg");
    bg->bg = sea;
    if (seaArt) bg->StretchBg(FirstBackdropDepth());

    SeaDresser* dresser = root->AddComponent<SeaDresser>();
    dresser->backdrop = sea;
    if (const engine::Sprite* deepArt = SeaArt("deep")) {
        engine::GameObject* deep = engine::GameObject::Create("DeepWater", &root->transform());
        deep->transform().SetLocalScale(
            {kBackdropWidth / deepArt->size().x, dresser->deepHeight / deepArt->size().y, 1});
        engine::SpriteRenderer* fill = deep->AddComponent<engine::SpriteRenderer>(deepArt);
        fill->sortingLayer = engine::SortingLayers::Background;
        fill->sortingOrder = -10;
        deep->AddComponent<SeaPicture>("deep");
        dresser->deep = fill;
    }

    SetUpLayer(*bg, 0, "Layer2", kLayer2Row, kDecorationRowHeight);
    SetUpLayer(*bg, 1, "Layer3", kLayer3Row, kDecorationRowHeight);
    SetUpLayer(*bg, 2, "BgFishes", kFishRow, kFishRowHeight);

    engine::GameObject* meters = engine::GameObject::Create("FishMeterContent", &root->transform());
    meters->transform().SetLocalPosition({kLabelX, 0, 0});
    bg->fishMeterContent = meters;
    bg->fishCoinContent = engine::GameObject::Create("FishCoinContent", &root->transform());

    engine::GameObject* duck = engine::GameObject::Create("DuckSea", &root->transform());
    TriggerAnimator* duckAni = duck->AddComponent<TriggerAnimator>();
    duckAni->SetEnabled(false);
    bg->duckSeaAni = duckAni;
}

} // namespace

void RegisterFishTemplates() {
    if (!GameData::IsLoaded()) {
        try {
            GameData::LoadData();
        } catch (const DataError& error) {
            // The start-up table check reports it; without tables there are no species to build.
            engine::Log::Error(std::string("Fish templates not registered: ") + error.what());
        }
    }
    if (GameData::IsLoaded()) {
        for (const FishInfo& info : GameData::FishInfoDic()) {
            engine::Templates::Register(info.prefabName,
                                        [info](engine::Transform* parent) { return MakeFish(info, parent); });
        }
    }
    engine::Templates::Register(std::string(BottleItem::kTemplateName), MakeBottle);
    engine::Templates::Register("CatchEffect", MakeSplash);
    engine::Templates::Register(FishMeter::kTemplateName, [](engine::Transform* parent) {
        return MakeLabel("FishMeter", parent, true);
    });
    engine::Templates::Register(FishCoin::kTemplateName, [](engine::Transform* parent) {
        return MakeLabel("FishCoin", parent, false);
    });
    RegisterRowTemplate(kLayer2Row, "layer2", {0.12f, 0.4f, 0.62f, 0.6f}, false);
    RegisterRowTemplate(kLayer3Row, "layer3", {0.08f, 0.3f, 0.5f, 0.6f}, false);
    RegisterRowTemplate(kFishRow, "fishrow", {0.1f, 0.35f, 0.55f, 0.35f}, true);
}

void BuildFish(engine::Scene& scene) {
    RegisterFishTemplates();

    scene.CreateObject("Physics")->AddComponent<TriggerHost>();
    scene.CreateObject("FishFactory")->AddComponent<FishFactory>();
    scene.CreateObject("CatchedFishes")->AddComponent<CatchedFishes>();

    engine::GameObject* hookArea = scene.CreateObject("HookCollider");
    hookArea->AddComponent<engine::CircleCollider2D>(kHookReach);
    engine::GameObject* effects = scene.CreateObject("CatchEffects");
    HookCollider* collider = hookArea->AddComponent<HookCollider>();
    collider->effectParent = effects;
    collider->effectFollow = true;

    BuildBackground(scene);
}

} // namespace game
