/*
 * Keeps a copy of the latest draw list along with running totals; the two queries search that copy
 * only, while the totals span frames until Reset.
 */
#include "engine/backend/headless/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::Submit(const DrawList& list) {
    // Copy-assignment reuses the vectors' storage once it is large enough.
    last_ = list;
    ++submits_;
    totalCommands_ += static_cast<int64_t>(list.size());
}

int RecordingRenderer::CountKind(DrawKind kind) const {
    int n = 0;
    for (const DrawCommand& c : last_.commands()) {
        if (c.kind == kind) ++n;
    }
    return n;
}

// The result points into the kept list, so use it before the next Submit or Reset.
const DrawCommand* RecordingRenderer::FindText(std::string_view text) const {
    for (const DrawCommand& c : last_.commands()) {
        if (c.kind == DrawKind::Text && last_.Text(c) == text) return &c;
    }
    return nullptr;
}

void RecordingRenderer::Reset() {
    last_.Clear();
    submits_ = 0;
    totalCommands_ = 0;
}

} // namespace engine
