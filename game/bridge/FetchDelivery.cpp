#include "game/bridge/FetchDelivery.h"

#include "engine/platform/HttpFetcher.h"

namespace game {

void FetchDelivery::Update() { engine::HttpFetcher::Current().DeliverFinished(); }

} // namespace game
