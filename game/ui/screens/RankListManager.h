#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class Button;
class InputField;
class SpriteBundle;
struct Sprite;
} // namespace engine

namespace game {

class FillRankList;

/// The cash leaderboard: a hundred players generated once a run with their portraits from
/// the head bundle, and below them the player's own row with an editable name, the real cash
/// balance and the rank it earns.
class RankListManager : public OptimizedComponent {
public:
    /// The head bundle under the packaged data folder.
    static constexpr const char* kHeadBundle = "/UnkonwPack/HeadCodeAndroid.QV";
    /// The stored name and its default.
    static constexpr const char* kNameKey = "_playerName";
    static constexpr const char* kDefaultName = "PLAYER";
    /// Most characters of the player's name.
    static constexpr int kNameLimit = 12;
    /// Seconds of game time from the closing animation's start to the panel going.
    static constexpr float kCloseSeconds = 0.65f;

    static RankListManager* Instance() { return instance_.get(); }
    RankListManager();
    ~RankListManager() override;

    /// Registers the instance, binds the back button and the name field, and lets the
    /// panel's contents initialise.
    void Awake() override;
    /// Hides the panel.
    void Start() override;

    /// Shows the leaderboard: generated the first time in this run (the head bundle is read
    /// then), the player's row refreshed every other time.
    void ShowUI();
    /// Hides it, after its closing animation when it has one.
    void HiddenUI();
    /// The player's name: the cached one, else the stored one ("PLAYER" by default).
    std::string GetPlayerName();
    /// Keeps and stores a changed name at once.
    void ChangePlayerName(const std::string& value);
    /// The bundle's picture named `name`, else the default picture.
    const engine::Sprite* GetHeadImg(const std::string& name) const;
    /// The head bundle has been read (it may have held nothing usable).
    bool headsLoaded() const { return headsTried_; }

    engine::Ref<engine::GameObject> thisObj;
    engine::Ref<FillRankList> FillRankListI;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::InputField> changeName;
    /// The panel's animator with the trigger "Closs" (optional).
    engine::Ref<engine::Animator> rankAni;
    /// Where the head bundle is, under the packaged data folder (scene value).
    std::string headBundle = kHeadBundle;
    /// The picture of a player without one (the player's own row too).
    const engine::Sprite* nullHead = nullptr;
    /// The ranking has been generated in this run.
    bool _isShow = false;
    std::string playerName;

private:
    // Reads the head bundle (once; a bundle that cannot be read is logged and left).
    void LoadHeadImage();
    void HidePanel();

    std::unique_ptr<engine::SpriteBundle> heads_;
    bool headsTried_ = false;
    bool closing_ = false;
    static inline engine::Ref<RankListManager> instance_;
};

} // namespace game
