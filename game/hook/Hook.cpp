/*
 * Moves the hook through a cast by coroutines that read and write the transform frame by frame.
 * State callbacks start them, and a routine that has finished asks MainControl for the next
 * transition: Descent for Bottom, BottomWait for Fishing, CatchingClimb for Rise and RiseUp for
 * Sum. Steering runs apart from them in Update and changes only x, so it adds to the vertical
 * motion. GoFishing has to come first, since it records originPos, the point RiseUp returns to.
 */
#include "game/hook/Hook.h"

#include "game/core/GuideManager.h"
#include "game/core/Haul.h"
#include "game/core/MainControl.h"
#include "game/core/RewardBox.h"
#include "game/data/GameData.h"
#include "game/data/GuideData.h"
#include "game/data/SkillData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

namespace {

const GameConfig& Config() { return GameData::GameConfig(); }

int NormalCount() {
    Haul* haul = Haul::Current();
    return haul ? haul->GetNormalCount() : 0;
}

bool InState(GameState state) { return MainControl::Instance().gameState() == state; }

engine::Vector3 PointerWorld() {
    engine::Vector2 screen = engine::Input::mousePosition();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

} // namespace

void Hook::Awake() { HookTransform = transform(); }

void Hook::OnDestroy() {
    // Cleared only while it still points at this hook, so destroying an old hook after a newer one
    // has stored itself leaves the newer pointer alone.
    if (HookTransform == transform()) HookTransform = nullptr;
}

void Hook::MoveY(float dy) {
    engine::Vector3 p = transform()->position();
    p.y += dy;
    transform()->SetPosition(p);
}

void Hook::Idle() {
    if (engine::SpriteRenderer* render = hookRender.get()) render->SetEnabled(false);
    if (engine::ParticleEmitter* effect = dropEffect.get()) effect->gameObject()->SetActive(false);
}

void Hook::GoFishing() {
    waitingAtBottom = false;
    if (engine::GameObject* mask = hookMask.get()) mask->SetActive(true);
    if (engine::SpriteRenderer* render = hookRender.get()) {
        render->SetEnabled(true);
        render->sprite = MainControl::Instance().AllGold ? hookGold : hookNormal;
    }
    // Taken before Descent is started, while the hook is still at rest, because RiseUp aims at
    // this point and ends exactly on it.
    originPos = transform()->position();
    if (engine::ParticleEmitter* effect = dropEffect.get()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    StartRoutine(Descent());
}

engine::Routine Hook::Descent() {
    const GameConfig& config = Config();
    const int64_t bottomDepth = SkillData::Instance().HookBottomDepth();
    // Depth is the absolute y, counted from world y 0 and not from originPos. With a bottom at 100
    // and a slopDropLength of 20.5, the conversion cuts 20.5 to 20 and braking begins near depth
    // 80.
    const int64_t constantSpeedDepth = bottomDepth - static_cast<int64_t>(config.slopDropLength);
    MoveY(-config.dropSpeed * engine::Time::deltaTime);
    co_await engine::EndOfFrame{};

    while (std::fabs(transform()->position().y) < static_cast<double>(constantSpeedDepth)) {
        MoveY(-config.dropSpeed * engine::Time::deltaTime);
        co_await engine::EndOfFrame{};
    }
    float slowSpeed = config.dropSpeed;
    MoveY(-slowSpeed * engine::Time::deltaTime);
    co_await engine::EndOfFrame{};

    for (;;) {
        // From a dropSpeed of 10, with dropAcceleration 5 and a step of 0.02 s, the speed goes to
        // 9.9, then 9.8, and so on. A positive dropMinSpeed keeps the hook sinking until it
        // reaches the bottom.
        slowSpeed =
            std::max(config.dropMinSpeed, slowSpeed - config.dropAcceleration * engine::Time::deltaTime);
        const double depth = std::fabs(transform()->position().y);
        // With a bottom at 100 the bubbles stop past depth 99. The flag makes this happen once per
        // cast; Bottom clears it for the next.
        if (depth > static_cast<double>(bottomDepth - 1) && !closedEmission) {
            closedEmission = true;
            if (engine::ParticleEmitter* effect = dropEffect.get()) effect->Stop();
        }
        if (depth >= static_cast<double>(bottomDepth)) {
            engine::Vector3 p = transform()->position();
            p.y = static_cast<float>(-bottomDepth);
            transform()->SetPosition(p);
            MainControl::Instance().Bottom();
            co_return;
        }
        MoveY(-slowSpeed * engine::Time::deltaTime);
        co_await engine::EndOfFrame{};
    }
}

// Only the last branch starts the timed wait. After either guide the time scale is 0 and the hook
// stays put until Fishing or EnterCreazy is called from elsewhere. The swipe guide takes
// precedence over the bottle guide when both would apply.
void Hook::Bottom() {
    closedEmission = false;
    waitingAtBottom = true;
    if (!GuideData::IsGuidedCatchFish()) {
        GuideData::IsGuidedCatchFish(true);
        engine::Time::timeScale = 0;
        GuideManager::Instance()->ShowSwipeToCollect();
    } else if (RewardBox* box = RewardBox::Current(); box && box->IsFirstShowCash()) {
        engine::Time::timeScale = 0;
        GuideData::IsGuidedCatchBottle(true);
        GuideManager::Instance()->ShowBottleGuide();
    } else {
        StartRoutine(BottomWait());
    }
}

engine::Routine Hook::BottomWait() {
    co_await engine::Seconds{Config().bottomWaitSeconds};
    MainControl::Instance().Fishing();
}

void Hook::Fishing() {
    waitingAtBottom = false;
    // Ends a BottomWait that is still pending, which would otherwise ask for Fishing again during
    // the climb.
    StopAllRoutines();
    StartRoutine(CatchingClimb());
}

void Hook::EnterCreazy() {
    // A frenzy begun while the hook waits at the bottom ends the wait: the climb starts inside
    // the frenzy, which then ends as every frenzy does (past its fish, or at the surface).
    // Firing Fishing from the wait instead would leave the frenzy without its end.
    if (!waitingAtBottom) return;
    waitingAtBottom = false;
    StopAllRoutines();
    StartRoutine(CatchingClimb());
}

// Climbs until the haul holds GetFish fish or y reaches the zero line; in the Creazy state the
// fish limit does not count. With GetFish at 5 and zeroLine at 3, the fifth fish ends a normal
// climb at whatever depth, while a frenzy goes on to y -3. The state is read anew each frame, so a
// frenzy may begin or end midway.
engine::Routine Hook::CatchingClimb() {
    const float speed = Config().fishingSpeed;
    const float zeroY = -static_cast<float>(Config().zeroLine);
    for (;;) {
        const bool creazy = InState(GameState::Creazy);
        if ((NormalCount() < SkillData::Instance().GetFish() || creazy) &&
            transform()->position().y < zeroY) {
            MoveY(speed * engine::Time::deltaTime);
            co_await engine::EndOfFrame{};
            continue;
        }
        if (creazy) MainControl::Instance().ExitCreazy();
        MainControl::Instance().Rise();
        co_return;
    }
}

void Hook::BossShow() {
    StopAllRoutines();
    StartRoutine(Centring());
}

engine::Routine Hook::Centring() {
    for (;;) {
        engine::Vector3 p = transform()->position();
        if (std::fabs(p.x) <= 0.1f) break;
        // Takes off a share of the remaining distance: at a step of 0.02 s that is 5 percent, so 2
        // becomes 1.9. The approach slows towards 0, hence the 0.1 tolerance that ends the loop.
        p.x += p.x * engine::Time::deltaTime * -2.5f;
        transform()->SetPosition(p);
        co_await engine::EndOfFrame{};
    }
    // Upright: in the plane of the game that is no turn at all.
    transform()->SetRotation(engine::Quaternion::identity());
}

void Hook::Rise() { StartRoutine(RiseUp()); }

engine::Routine Hook::RiseUp() {
    const GameConfig& config = Config();
    // Fixed at the start, so the hook travels back in a straight line, sideways drift included.
    const engine::Vector3 normalOffset = (originPos - transform()->position()).normalized();
    float speed = config.fishingSpeed;
    while (transform()->position().y < originPos.y) {
        // Not clamped: the last increment may carry the speed past riseSpeed.
        if (speed < config.riseSpeed) speed += config.riseAcceleration * engine::Time::deltaTime;
        transform()->SetPosition(transform()->position() + normalOffset * (speed * engine::Time::deltaTime));
        co_await engine::EndOfFrame{};
    }
    transform()->SetPosition(originPos);
    MainControl::Instance().Sum();
}

void Hook::Sum() {
    if (engine::GameObject* mask = hookMask.get()) mask->SetActive(false);
    if (engine::SpriteRenderer* render = hookRender.get()) render->SetEnabled(false);
}

void Hook::Update() {
    switch (MainControl::Instance().gameState()) {
    case GameState::GoFishing:
    case GameState::Bottom:
    case GameState::Fishing:
    case GameState::Creazy:
        Steer();
        break;
    default:
        break;
    }
}

void Hook::Steer() {
    if (engine::Input::GetMouseButtonDown(0)) {
        isMouseDown = true;
        lastMousePos = PointerWorld();
    }
    if (engine::Input::GetMouseButton(0)) {
        // The button may already be held when steering begins, for instance if it was pressed in
        // another state. Starting from the present pointer position makes the first delta 0, so
        // the hook does not jump.
        if (!isMouseDown) {
            isMouseDown = true;
            lastMousePos = PointerWorld();
        }
        const engine::Vector3 world = PointerWorld();
        const float deltaX = world.x - lastMousePos.x;
        lastMousePos = world;
        engine::Vector3 p = transform()->position();
        p.x = std::max(GameData::MinScreenX(),
                       std::min(GameData::MaxScreenX(), p.x + deltaX * Config().sensitivity));
        transform()->SetPosition(p);
    }
    if (engine::Input::GetMouseButtonUp(0)) isMouseDown = false;
}

} // namespace game
