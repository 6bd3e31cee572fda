#pragma once

#include "game/data/BoatInfo.h"
#include "game/data/BossInfo.h"
#include "game/data/CrazyInfo.h"
#include "game/data/DistributionInfo.h"
#include "game/data/FishInfo.h"
#include "game/data/GameConfig.h"
#include "game/data/OrderedTable.h"
#include "game/data/RareDistributionInfo.h"
#include "game/data/SoundInfo.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// The game's eight main tables, loaded together on first use of any of them and kept for
/// the run, plus the extra-revenue percentage and the horizontal screen limits.
class GameData {
public:
    /// Gives the world x of the right edge of the view (`right` true) or of the left edge.
    using ScreenEdgeSource = std::function<float(bool right)>;
    /// Half the view width of the default camera (24 m high, 9:16 portrait), metres.
    static constexpr float kDefaultHalfViewWidth = 6.75f;

    /// Row 0 of "GameConfig".
    static const game::GameConfig& GameConfig();
    /// "FishInfo" keyed by id, in file order.
    static const OrderedTable<int, FishInfo>& FishInfoDic();
    /// "DistributionInfo" in file order.
    static const std::vector<DistributionInfo>& DistributionInfos();
    /// "RareDistributionInfo" in file order.
    static const std::vector<RareDistributionInfo>& RareDistributionInfos();
    /// "SoundInfo" in file order.
    static const std::vector<SoundInfo>& SoundInfoList();
    /// "BossInfo" keyed by id, in file order.
    static const OrderedTable<int, BossInfo>& BossInfoDic();
    /// Row 0 of "CrazyInfo".
    static const game::CrazyInfo& CrazyInfo();
    /// "BoatInfo" keyed by id, in file order.
    static const OrderedTable<int, BoatInfo>& BoatInfoDic();

    /// Loads the eight tables unless they are loaded. All or nothing: on a DataError
    /// (missing table, wrong type, duplicate key, missing row 0, a species id that
    /// "FishInfo" lacks) nothing is kept and the error propagates.
    static void LoadData();
    /// Whether LoadData has succeeded in this run.
    static bool IsLoaded();
    /// Loads and checks every table of the game at once (these eight, the upgrade tables of
    /// SkillData, "cashinfo" and "giftcardinfo", and how they fit together); the boot calls
    /// it first and stops the game with the DataError's message when it throws.
    static void LoadAll();
    /// Makes `check` decide which "SoundInfo" enumName texts LoadAll accepts (the sound
    /// code installs the SoundType names); by default every name is accepted.
    static void SetSoundNameCheck(std::function<bool(std::string_view)> check);

    /// Percent added to the price of a normal fish: by the map being played (0, 5, 10, 20
    /// for maps 0..3), plus 10 while the coin start bonus is on.
    static int ExtraRevenue();
    /// Switches the coin start bonus (`isCoinUp`).
    static void ExtraRevenueUpFive(bool value);

    /// Installs where the screen limits come from; the camera code sets it when it builds
    /// the main camera. Until then the default camera's width is assumed. Drops the cached
    /// limits, which are otherwise computed once on first read and kept for the run.
    static void SetScreenEdgeSource(ScreenEdgeSource source);
    /// World x of the right edge of the view.
    static float MaxScreenX();
    /// World x of the left edge of the view.
    static float MinScreenX();
    /// MaxScreenX × borderScale: where fish turn round out of sight.
    static float MaxScreenBorderX();
    /// MinScreenX × borderScale.
    static float MinScreenBorderX();

    /// Drops the tables, the bonus flag, the cached limits and their source, as at a new
    /// start of the game.
    static void Reset();

    /// The coin start bonus is on (set by the round-start bonus).
    static inline bool isCoinUp = false;
    /// Scale of the band beyond each screen edge in which fish turn round.
    static inline float borderScale = 1.5f;

private:
    struct Tables;
    static const Tables& Loaded();
    static std::unique_ptr<Tables>& Held();
};

} // namespace game
