/*
 * Keeps a pointing hand and a plate of words beside a target found by its scene path. Enabling the
 * hint hooks the buttons that finish it and places it at once; after that LateUpdate finds the
 * target again each frame and either ends the hint, hides its parts while something covers the
 * target, or places them anew. Placing gathers the boxes of other buttons and labels so that the
 * layout can take them into account. The lists of components behind those boxes are kept between
 * frames and refilled when the scene's change counters move.
 */
#include "game/ui/screens/GuideHint.h"

#include "game/core/MainControl.h"
#include "game/ui/dialogs/DialogTapGuard.h"
#include "game/ui/screens/HintLayout.h"
#include "game/ui/screens/RankListManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace game {

namespace {

// A hint shown in the same frame as its target (a dialog filling itself before it appears)
// waits this many frames for it before giving up.
constexpr int kFramesToAppear = 2;
constexpr const char* kDialogsRoot = "Dialogs";
constexpr const char* kMainScreenRoot = "MainScreen";

// Looked for every frame while a hint shows: no copies of the path.
engine::GameObject* FindPath(const engine::Scene& scene, const std::string& path) {
    // For "MainScreen/SkillPanel/deepBtn" the slash is at 10: the root is "MainScreen" and the
    // child path "SkillPanel/deepBtn". Without a slash the whole string names the root, which is
    // then the result.
    const std::size_t slash = path.find('/');
    engine::GameObject* root = scene.Find(std::string_view(path).substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    engine::Transform* child = root->transform().Find(path.c_str() + slash + 1);
    return child ? child->gameObject() : nullptr;
}

/// The object at the root of the scene that holds `object`.
const engine::Transform* RootOf(const engine::GameObject* object) {
    const engine::Transform* t = &object->transform();
    while (t->parent()) t = t->parent();
    return t;
}

/// The box of `object` in the space of `space`, from its screen corners.
std::optional<engine::Rect> BoxIn(const engine::RectTransform& space, engine::GameObject* object) {
    engine::RectTransform* rect = engine::RectTransform::Get(object);
    if (!rect) return std::nullopt;
    // Screen pixels are the common ground between canvases, so a target on another canvas still
    // gets a box in this hint's units.
    const engine::Rect screen = rect->ScreenRect();
    engine::Vector2 lo, hi;
    if (!space.ScreenPointToLocal({screen.x, screen.y}, lo) ||
        !space.ScreenPointToLocal({screen.xMax(), screen.yMax()}, hi))
        return std::nullopt;
    return engine::Rect::MinMax(lo, hi);
}

} // namespace

// Runs from 0 to kWave and back, never negative: 0 at 0 s, 22 at 0.3125 s, 0 again at 0.625 s,
// which is one beat at 1.6 per second.
float GuideHint::Wave(float seconds) {
    return kWave * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * kWaveRate * seconds));
}

void GuideHint::OnEnable() {
    unseenFrames_ = 0;
    BindDone();
    // The parts may still be hidden from an earlier showing that ended while covered.
    ShowParts(true);
    if (std::optional<engine::Rect> box = TargetBox()) Place(*box, TargetObject());
}

engine::GameObject* GuideHint::TargetObject() const {
    engine::GameObject* object = FindPath(gameObject()->scene(), target);
    return object && object->activeInHierarchy() ? object : nullptr;
}

std::optional<engine::Rect> GuideHint::TargetBox() const {
    engine::GameObject* object = TargetObject();
    const engine::RectTransform* space = engine::RectTransform::Get(gameObject());
    if (!object || !space) return std::nullopt;
    return BoxIn(*space, object);
}

void GuideHint::BindDone() {
    if (bound_) return;
    std::vector<std::string> paths = alsoDone;
    paths.push_back(target);
    // The listeners sit on buttons of other objects, so they hold a Ref and check it rather than
    // rely on this hint still existing.
    engine::Ref<GuideHint> self(this);
    for (const std::string& path : paths) {
        engine::GameObject* object = FindPath(gameObject()->scene(), path);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        button->onClick.AddListener([self] {
            if (GuideHint* hint = self.get()) hint->Done();
        });
        // One button found is enough to stop later enables from adding listeners a second time;
        // with none found, the next enable tries again.
        bound_ = true;
    }
}

void GuideHint::Done() {
    // The listeners stay on the buttons after the hint has gone, so a press may come while it is
    // already inactive; the check makes that a no-op.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void GuideHint::LateUpdate() {
    std::optional<engine::Rect> box = TargetBox();
    if (!box) {
        // Misses must be consecutive, as a seen target resets the count: the first two are
        // tolerated and the third ends the hint.
        if (++unseenFrames_ > kFramesToAppear) Done();
        return;
    }
    unseenFrames_ = 0;
    engine::GameObject* object = TargetObject();
    // A cast has begun: the hints of the main screen are over (the screen goes with the cast).
    if (RootOf(object)->gameObject()->name() == kMainScreenRoot &&
        MainControl::Instance().gameState() != GameState::Idle) {
        Done();
        return;
    }
    const bool covered = Covered(object);
    // Only the parts are hidden, not this object, so LateUpdate keeps running and can show them
    // again once the cover is gone.
    ShowParts(!covered);
    if (!covered) Place(*box, object);
}

bool GuideHint::Covered(const engine::GameObject* targetObject) const {
    // The leaderboard lies over the main screen on a canvas of its own, outside the dialogs.
    if (const RankListManager* board = RankListManager::Instance()) {
        const engine::GameObject* panel = board->thisObj.get();
        if (panel && panel->activeInHierarchy() && !targetObject->transform().IsChildOf(&panel->transform()))
            return true;
    }
    const engine::GameObject* dialogs = gameObject()->scene().Find(kDialogsRoot);
    // A target inside the dialogs root does not count as covered by a dialog; otherwise a hint
    // about a dialog's own button would hide itself.
    if (!dialogs || RootOf(targetObject) == &dialogs->transform()) return false;
    const DialogTapGuard* guard = dialogs->GetComponent<DialogTapGuard>();
    return guard && guard->AnyDialogUp();
}

void GuideHint::ShowParts(bool shown) {
    for (const engine::Ref<engine::GameObject>& part : {hand, bubble}) {
        // Parts already in the wanted state are left alone, since a change of activity makes
        // FindButtonsAndLabels search the scene again.
        if (engine::GameObject* go = part.get(); go && go->activeSelf() != shown) go->SetActive(shown);
    }
}

// Uses the hint's RectTransform unchecked; Place has already returned if there is none.
void GuideHint::CollectOthers(const engine::GameObject* targetObject) {
    others_.clear();
    const engine::RectTransform* space = engine::RectTransform::Get(gameObject());
    const engine::Transform* side = RootOf(targetObject);
    const engine::GameObject* dialogs = gameObject()->scene().Find(kDialogsRoot);
    const bool inDialogs = dialogs && side == &dialogs->transform();
    FindButtonsAndLabels();
    auto onTheSide = [&](engine::GameObject* go) {
        const bool inTheDialogs = dialogs && RootOf(go) == &dialogs->transform();
        // Objects count only if they are on the target's side, in the dialogs or outside them. The
        // hint's own root is left out, or the plate would have to avoid its own words.
        return inTheDialogs == inDialogs && RootOf(go) != RootOf(gameObject());
    };
    for (engine::Button* button : buttons_) {
        engine::GameObject* go = button->gameObject();
        // A button that cannot be pressed is no obstacle here, though its label still counts among
        // the texts below.
        if (go == targetObject || !button->interactable || !onTheSide(go)) continue;
        if (std::optional<engine::Rect> box = BoxIn(*space, go)) others_.push_back(*box);
    }
    texts_.clear();
    for (engine::Text* label : labels_) {
        engine::GameObject* go = label->gameObject();
        if (label->text.empty() || !onTheSide(go)) continue;
        if (std::optional<engine::Rect> box = BoxIn(*space, go)) texts_.push_back(*box);
    }
}

void GuideHint::FindButtonsAndLabels() {
    // Which components the scene finds changes only with a component made, enabled, disabled
    // or marked for destruction, or an object's activity: each moves activityChanges.
    const engine::Scene* scene = &gameObject()->scene();
    const uint64_t activity = engine::Component::activityChanges();
    const uint64_t hierarchy = engine::GameObject::hierarchyVersion();
    // The kept lists hold plain pointers, so this comparison is also what stops a destroyed
    // component from being used. A difference in scene or in either counter forces a new search.
    if (keepFound_ && found_ && scene == foundScene_ && activity == foundActivity_ && hierarchy == foundHierarchy_)
        return;
    buttons_.clear();
    scene->FindObjectsOfType(buttons_);
    labels_.clear();
    scene->FindObjectsOfType(labels_);
    found_ = true;
    foundScene_ = scene;
    foundActivity_ = activity;
    foundHierarchy_ = hierarchy;
}

void GuideHint::Place(const engine::Rect& targetBox, engine::GameObject* targetObject) {
    const engine::RectTransform* space = engine::RectTransform::Get(gameObject());
    engine::RectTransform* handRect = hand ? engine::RectTransform::Get(hand.get()) : nullptr;
    engine::RectTransform* bubbleRect = bubble ? engine::RectTransform::Get(bubble.get()) : nullptr;
    if (!space) return;
    engine::Rect handBox{};
    if (handRect) {
        const engine::Vector2 size = handRect->sizeDelta;
        engine::Vector2 at = HintLayout::HandCentre(targetBox, size);
        // Taken before the wave is applied, so the plate is laid out against the hand's resting
        // place and does not follow its beat. A 100 by 120 hand centred at (50, -200) gives a box
        // starting at (0, -260).
        handBox = {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
        // The hand taps towards the target, up and down, in real time.
        at.y -= Wave(engine::Time::realtimeSinceStartup());
        handRect->Place({0.5f, 0.5f}, size, at);
    }
    if (bubbleRect) {
        const engine::Vector2 size = bubbleRect->sizeDelta;
        // Must come before BubbleCentre, which reads the others_ and texts_ filled here.
        CollectOthers(targetObject);
        bubbleRect->Place({0.5f, 0.5f}, size,
                          HintLayout::BubbleCentre(targetBox, handBox, size, space->rect(), others_, texts_));
    }
}

} // namespace game
