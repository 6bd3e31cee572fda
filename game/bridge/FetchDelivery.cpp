/*
 * Drains two sources per update, finished downloads before decoded pictures, from the frame loop.
 */
#include "game/bridge/FetchDelivery.h"

#include "engine/platform/HttpFetcher.h"
#include "engine/platform/ImageDecoder.h"

namespace game {

void FetchDelivery::Update() {
    engine::HttpFetcher::Current().DeliverFinished();
    engine::ImageDecoder::Current().DeliverFinished();
}

} // namespace game
