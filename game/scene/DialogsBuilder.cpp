#include "game/scene/DialogsBuilder.h"

#include "game/economy/BoxCoinData.h"
#include "game/scene/CashDialogsBuilder.h"
#include "game/scene/DialogKit.h"
#include "game/scene/OfflineEnergyDialogsBuilder.h"
#include "game/scene/RateUsBuilder.h"
#include "game/scene/RewardDialogsBuilder.h"
#include "game/scene/TallyBuilder.h"
#include "game/ui/dialogs/DialogTapGuard.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/dialogs/RateUs.h"
#include "game/ui/dialogs/RedeemUI.h"
#include "game/ui/dialogs/RedeemUIData.h"
#include "game/ui/dialogs/rewardCoinData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace game {
namespace {

using dialog_kit::Node;
using engine::Color;
using engine::GameObject;
using engine::Transform;

constexpr int kDialogCanvasOrder = 100; // over every screen and the boss display
const Color kDim{0, 0, 0, 0.6f};

void RegisterResets() {
    engine::StaticResets::Add("RateUs", [] { RateUs::Rated = false; });
    engine::StaticResets::Add("RedeemUI", [] { RedeemUI::spIndex = 0; });
    engine::StaticResets::Add("rewardCoinData", [] { rewardCoinData::money = 0; });
    engine::StaticResets::Add("BoxCoinData", [] { BoxCoinData::money = 0; });
    engine::StaticResets::Add("RedeemUIData", [] { RedeemUIData::Reset(); });
}

} // namespace

void BuildDialogs(engine::Scene& scene) {
    RegisterResets();
    BuildTally(scene);
    GameObject* boxCanvas = BuildRewardBox(scene);

    GameObject* canvas = scene.CreateObject("Dialogs");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kDialogCanvasOrder;
    Transform* under = &canvas->transform();
    // The layer dims and blocks the screens below; the dialogs are its siblings, so one that
    // is up stays usable when a closing one switches the layer off.
    GameObject* layer = Node("PopUI", under, {0.5f, 0.5f}, {1080, 1920});
    engine::RectTransform::Of(layer)->Stretch();
    layer->AddComponent<engine::Image>()->color = kDim;
    layer->SetActive(false);
    // Under every dialog too: it keeps taps off the screens while a dialog is up without the
    // layer and for a moment after the last one has gone (DialogTapGuard).
    GameObject* shield = Node("TapShield", under, {0.5f, 0.5f}, {1080, 1920});
    engine::RectTransform::Of(shield)->Stretch();
    shield->AddComponent<engine::Image>()->color = Color::clear();
    shield->SetActive(false);
    // Over every dialog for a moment after one appears.
    GameObject* armShield = Node("ArmShield", under, {0.5f, 0.5f}, {1080, 1920});
    engine::RectTransform::Of(armShield)->Stretch();
    armShield->AddComponent<engine::Image>()->color = Color::clear();
    armShield->SetActive(false);
    auto* guard = canvas->AddComponent<DialogTapGuard>();
    guard->shield = shield;
    guard->armShield = armShield;
    guard->layer = layer;
    guard->shade = kDim;

    std::vector<PopUIListC> list;
    auto add = [&list](PopUIEnum id, PopUIBase* dialog) {
        dialog->gameObject()->SetActive(false);
        list.push_back({id, dialog});
    };
    // The payout hides the reward box, which would sit over it.
    add(PopUIEnum::rewardCoin, BuildRewardCoin(under, boxCanvas));
    add(PopUIEnum::rewardCash, BuildRewardCash(under));
    add(PopUIEnum::newFish, BuildNewFish(under));
    add(PopUIEnum::offline, BuildOffline(under));
    add(PopUIEnum::BoxCoin, BuildBoxCoin(under));
    add(PopUIEnum::goldHook, BuildGoldHook(under));
    add(PopUIEnum::repower, BuildRePower(under));
    add(PopUIEnum::bottle, BuildBottle(under));
    add(PopUIEnum::cash2coin, BuildCash2Coin(under));
    add(PopUIEnum::rateUs, BuildRateUs(under));
    BuildWallet(under, list);

    GameObject* managerObject = GameObject::Create("PopUIManager", under);
    // Inactive until its registry is set, so the registry is built from the full list.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<PopUIManager>();
    manager->self = layer;
    manager->popUIList = std::move(list);
    managerObject->SetActive(true);
}

} // namespace game
