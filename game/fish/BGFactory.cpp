/*
 * Dresses the water for a cast, driven by the state hooks and two per-frame passes. GoFishing
 * reads the line depth, sizes the backdrop, starts the three layers growing and lays out the depth
 * labels. RunPhase then adds rows at the end of frames and steps the background fish, while Update
 * scrubs the sea animation and times the value labels. ResetState takes rows and depth labels back
 * for the next cast. The lists of layers[2] are mirrored by the row index, so code that alters
 * them must set rowsChanged.
 */
#include "game/fish/BGFactory.h"

#include "game/data/DataError.h"
#include "game/data/GameData.h"
#include "game/data/SkillData.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/CheckFish.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// A label with no more than this left counts as expired, so float rounding from the repeated
// subtraction cannot hold it up for another frame.
constexpr float kTimeEpsilon = 1e-5f;

template <class T> T* Instantiate(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* made = engine::Templates::Instantiate(name, parent ? &parent->transform() : nullptr);
    return made ? made->GetComponentInChildren<T>(true) : nullptr;
}

// Moves `child` under `parent` keeping its local values, as a row or label of that parent.
void ResetParent(engine::Transform& child, engine::GameObject* parent) {
    if (parent && child.parent() != &parent->transform()) child.SetParent(&parent->transform(), false);
}

} // namespace

void BGFactory::Awake() {
    instance_ = this;
    try {
        // Divisor for the animation position in Update, which tests for zero; the zero left by a
        // failed read therefore just keeps progress at 0.
        totalDepth = static_cast<float>(SkillData::Instance().GetMaxDeep() + GameData::GameConfig().zeroLine);
    } catch (const DataError&) {
        // The start-up table check stops the game with the message; nothing to dress without tables.
        totalDepth = 0;
    }
    // Guards against registering twice, which would run the end-of-frame pass twice and grow the
    // layers at double pace. OnDestroy undoes it, so the scene does not call a destroyed object.
    if (!systemAdded) {
        gameObject()->scene().AddSystem(engine::FramePhase::EndOfFrame, this);
        systemAdded = true;
    }
}

void BGFactory::Start() {
    // Both makers yield null when the template gives no label, which is why the callers of Get
    // test the result.
    fishCoinPool.Init([this] { return Instantiate<FishCoin>(fishCoinTemplate, fishCoinContent.get()); });
    fishMeterPool.Init([this] { return Instantiate<FishMeter>(fishMeterTemplate, fishMeterContent.get()); });
    coinTimers.reserve(64);
}

void BGFactory::OnDestroy() {
    rowIndex.Clear();
    if (systemAdded) gameObject()->scene().RemoveSystem(this);
    systemAdded = false;
}

void BGFactory::GoFishing() {
    SpawnBg();
    if (TriggerAnimator* sea = duckSeaAni.get()) sea->SetEnabled(true);
}

void BGFactory::SpawnBg() {
    depthM = static_cast<float>(SkillData::Instance().HookBottomDepth());
    StretchBg(depthM);
    // The first row is where growth starts but is not put in `active`, so ResetState leaves it
    // showing. The step at the end of the loop adds a row at once, without waiting for the end of
    // the frame.
    for (Layer& layer : layers) {
        if (!layer.firstItem) continue;
        if (RowLayout* lay = layer.layout.get()) lay->SetEnabled(true);
        layer.reference = layer.firstItem;
        layer.phase = 1;
        StepLayer(layer);
    }
    SpawnFishMeters();
}

void BGFactory::StretchBg(float m) {
    const engine::Camera* cam = engine::Camera::main();
    const float top =
        cam ? cam->ScreenToWorldPoint({0, static_cast<float>(engine::Screen::height), 0}).y : 12.0f;
    const float w = static_cast<float>(engine::Screen::width);
    // Example: m = 100, top = 10 and a 1080 x 1920 screen give 10 * 1920 * 0.25 = 4800. A zero top
    // or width gives 0 instead of a division by zero.
    bgHeight = top != 0 && w > 0
                   ? (m / top) * (static_cast<float>(engine::Screen::height) * 1080.0f / w) * 0.25f
                   : 0;
    engine::SpriteRenderer* backdrop = bg.get();
    if (!backdrop || !backdrop->sprite) return;
    // The world backdrop hangs from the origin down to the deepest point of the cast.
    const float spriteHeight = backdrop->sprite->size().y;
    engine::Transform& tr = *backdrop->transform();
    const engine::Vector3 scale = tr.localScale();
    // With m = 60 and a sprite 12 high the scale becomes 5; the centre then goes to y = -30, so a
    // sprite with a centred pivot spans 0 to -60.
    if (spriteHeight > 0) tr.SetLocalScale({scale.x, m / spriteHeight, scale.z});
    const engine::Vector3 pos = tr.position();
    tr.SetPosition({pos.x, -m / 2, pos.z});
}

// Takes the most recently kept row, passing over references whose object is gone, and makes a copy
// when none is left. Needs layer.firstItem to be set. Null means no row could be made, which
// StepLayer treats as the end of the growth.
engine::GameObject* BGFactory::TakeRow(Layer& layer) {
    engine::GameObject* first = layer.firstItem.get();
    engine::GameObject* row = nullptr;
    while (!row && !layer.inactive.empty()) {
        row = layer.inactive.back().get();
        layer.inactive.pop_back();
    }
    rowsChanged = true;
    if (row) {
        row->SetActive(true);
    } else {
        row = engine::Templates::Instantiate(layer.rowTemplate, first->transform().parent());
        if (!row) return nullptr;
    }
    ResetParent(row->transform(), first->parentObject());
    // A reused row goes to the end, as a new copy would, so the layout puts it below the others.
    row->transform().SetAsLastSibling();
    // Just a starting place: the layout has to move the row down from here, because StepLayer
    // reads the height of the newest row to decide whether another is needed.
    row->transform().SetLocalPosition(first->transform().localPosition());
    return row;
}

// Phase 1 adds one row per call while the newest lies above -depthM, phase 2 waits for a later
// frame and finishes the layer, phase 0 is idle. With depthM = 50 and rows 20 apart from y = 0,
// the row at -40 still calls for one at -60, and the next call ends the growth.
void BGFactory::StepLayer(Layer& layer) {
    if (layer.phase == 1) {
        engine::GameObject* reference = layer.reference.get();
        if (reference && reference->transform().position().y > -depthM) {
            engine::GameObject* row = TakeRow(layer);
            if (row) {
                layer.active.push_back(row);
                layer.reference = row;
                return;
            }
        }
        layer.phase = 2;
        // The layout stays on until a later frame, so the last row can be placed before the layout
        // is switched off and the fish checks are initialised.
        layer.waitFrame = engine::Time::frameCount;
        return;
    }
    if (layer.phase == 2 && engine::Time::frameCount > layer.waitFrame) {
        if (RowLayout* lay = layer.layout.get()) lay->SetEnabled(false);
        if (layer.firstItem && layer.firstItem->GetComponent<CheckFish>()) {
            for (const engine::Ref<engine::GameObject>& row : layer.active) {
                if (CheckFish* fish = row ? row->GetComponent<CheckFish>() : nullptr) fish->Init();
            }
        }
        layer.phase = 0;
    }
}

void BGFactory::SpawnFishMeters() {
    const int64_t deep = SkillData::Instance().GetDeep();
    const int zeroLine = GameData::GameConfig().zeroLine;
    // Runs one label past the depth: deep = 35 gives 0, 10, 20, 30 and 40. The label reads d,
    // while its height also includes the zero line, so d = 20 with zeroLine = 2 sits at y = -22.
    for (int64_t d = 0; d <= deep + 10; d += 10) {
        FishMeter* meter = fishMeterPool.Get();
        if (!meter) return;
        ResetParent(*meter->transform(), fishMeterContent.get());
        const engine::Vector3 p = meter->transform()->position();
        meter->transform()->SetPosition({p.x, static_cast<float>(-d - zeroLine), p.z});
        meter->Init(static_cast<int>(d));
        meter->gameObject()->SetActive(true);
        fishMeters.push_back(meter);
    }
}

// Switches the container, not the labels, so their own active state survives and BossHide brings
// back the same set.
void BGFactory::BossShow() {
    if (engine::GameObject* content = fishMeterContent.get()) content->SetActive(false);
}

void BGFactory::BossHide() {
    if (engine::GameObject* content = fishMeterContent.get()) content->SetActive(true);
}

void BGFactory::Sum() {
    // Disabling the animator also stops the scrubbing, since Update tests enabled().
    if (TriggerAnimator* sea = duckSeaAni.get()) sea->SetEnabled(false);
}

// Also cuts short a layer that is still growing, by setting its phase to 0. Rows whose object is
// gone drop out of the lists here. Value labels are left alone; Update retires them when their
// time is up.
void BGFactory::ResetState() {
    for (int i = 0; i < 3; ++i) {
        Layer& layer = layers[i];
        for (const engine::Ref<engine::GameObject>& ref : layer.active) {
            engine::GameObject* row = ref.get();
            if (!row) continue;
            row->SetActive(false);
            if (CheckFish* fish = row->GetComponent<CheckFish>()) fish->allowCheck = false;
            layer.inactive.push_back(ref);
        }
        layer.active.clear();
        layer.phase = 0;
        rowsChanged = true;
    }
    for (const engine::Ref<FishMeter>& ref : fishMeters) {
        if (FishMeter* meter = ref.get()) {
            meter->gameObject()->SetActive(false);
            fishMeterPool.Release(meter);
        }
    }
    fishMeters.clear();
}

void BGFactory::SpawnFishCoin(engine::Vector3 pos, int64_t price) {
    FishCoin* coin = fishCoinPool.Get();
    if (!coin) return;
    engine::Transform& tr = *coin->transform();
    if (engine::GameObject* content = fishCoinContent.get();
        content && tr.parent() != &content->transform()) {
        tr.SetParent(&content->transform(), true);
    }
    tr.SetPosition(pos);
    // Set after the parenting, which keeps world values and may therefore rewrite the local scale;
    // a reused label starts at the template's size again.
    tr.SetLocalScale(fishCoinScale);
    coin->gameObject()->SetActive(true);
    coin->Init(price);
    coinTimers.push_back({coin, fishCoinSeconds, engine::Time::frameCount});
}

void BGFactory::Update() {
    if (TriggerAnimator* sea = duckSeaAni.get(); sea && sea->enabled()) {
        const engine::Transform* hook = CatchedFishes::HookTr();
        const float hookY = hook ? hook->position().y : 0.0f;
        // A hook at y = -30 with totalDepth = 120 gives 0.25; without a hook the animation rests
        // at 0.
        progress = totalDepth != 0 ? std::fabs(hookY / totalDepth) : 0.0f;
        sea->Play("duckSeaAni", 0, progress);
    }
    for (std::size_t i = 0; i < coinTimers.size();) {
        CoinTimer& timer = coinTimers[i];
        // The frame in which the label was made is not counted, so a long frame at that moment
        // does not shorten its showing.
        if (timer.startFrame < engine::Time::frameCount) timer.remaining -= engine::Time::deltaTime;
        FishCoin* coin = timer.coin.get();
        if (coin && timer.remaining > kTimeEpsilon) {
            ++i;
            continue;
        }
        if (coin) {
            coin->gameObject()->SetActive(false);
            fishCoinPool.Release(coin);
        }
        // The last timer fills the gap and `i` stays put, so the moved timer is examined in this
        // same pass. Order among timers carries no meaning.
        coinTimers[i] = coinTimers.back();
        coinTimers.pop_back();
    }
}

void BGFactory::RunPhase(engine::Scene& /*scene*/, engine::FramePhase phase) {
    if (phase != engine::FramePhase::EndOfFrame) return;
    // Layers grow before the rows are counted, so the index below is built from the lists as they
    // stand this frame.
    for (Layer& layer : layers) {
        if (layer.phase != 0) StepLayer(layer);
    }
    // Looked up once for every row: the rows hold no camera, so switching them on and off
    // leaves the main camera as it is.
    const engine::Camera* mainCamera = engine::Camera::main();
    const std::vector<engine::Ref<engine::GameObject>>& shown = layers[2].active;
    const std::vector<engine::Ref<engine::GameObject>>& kept = layers[2].inactive;
    if (fullWalk) {
        WalkRows(mainCamera, true, 0);
        return;
    }
    const std::size_t count = shown.size() + kept.size();
    if (rowsChanged || count != rowIndex.size()) {
        rowIndex.Reset(count);
        rowsChanged = false;
    }
    const bool maySleep = rowIndex.WakeInView(mainCamera);
    const std::size_t split = shown.size();
    for (std::size_t slot = rowIndex.NextAwake(0); slot < count; slot = rowIndex.NextAwake(slot + 1)) {
        const bool inShown = slot < split;
        // Slots number the shown rows first and the kept rows after them: with 12 shown, slot 14
        // is kept[2].
        const std::size_t i = inShown ? slot : slot - split;
        engine::GameObject* row = inShown ? shown[i].get() : kept[i].get();
        CheckFish* fish = RowCheck(inShown ? activeChecks : inactiveChecks, i, row);
        if (fish && fish->checking) fish->CheckStep(mainCamera);
        // `split` and `count` were taken before the step; once the lists differ from them, slots
        // no longer point at the right rows. Leaving rowsChanged set makes the next pass rebuild
        // the index.
        if (rowsChanged || shown.size() != split || shown.size() + kept.size() != count) {
            // A step changed the lists: the rest of the pass as the full walk goes on.
            rowsChanged = true;
            WalkRows(mainCamera, inShown, i + 1);
            return;
        }
        rowIndex.Settle(slot, row, fish, mainCamera, maySleep);
    }
}

// Goes on from `from` in the chosen list; starting in the shown list also covers the kept list
// from 0. Access is by index with the size read anew each time, because a step may alter the lists
// and invalidate iterators.
void BGFactory::WalkRows(const engine::Camera* mainCamera, bool shownList, std::size_t from) {
    const std::vector<engine::Ref<engine::GameObject>>& shown = layers[2].active;
    for (std::size_t i = shownList ? from : shown.size(); i < shown.size(); ++i) {
        if (CheckFish* fish = RowCheck(activeChecks, i, shown[i].get()); fish && fish->checking)
            fish->CheckStep(mainCamera);
    }
    const std::vector<engine::Ref<engine::GameObject>>& kept = layers[2].inactive;
    for (std::size_t i = shownList ? 0 : from; i < kept.size(); ++i) {
        if (CheckFish* fish = RowCheck(inactiveChecks, i, kept[i].get()); fish && fish->checking)
            fish->CheckStep(mainCamera);
    }
}

// Positions are reused when rows move between lists, so a remembered check counts only if it still
// belongs to `row`. A row without a check stores null and is searched again on the next call.
CheckFish* BGFactory::RowCheck(std::vector<engine::Ref<CheckFish>>& kept, std::size_t i, engine::GameObject* row) {
    if (!row) return nullptr;
    if (i >= kept.size()) kept.resize(i + 1);
    // Components are only ever added after the others, so the first check found stays the
    // first while it lives.
    if (CheckFish* known = kept[i].get(); known && known->gameObject() == row && !known->life().destroying)
        return known;
    CheckFish* found = row->GetComponent<CheckFish>();
    kept[i] = found;
    return found;
}

} // namespace game
