#include "engine/render/DrawList.h"
#include "engine/math/SameBits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One piece of drawing done through the Add calls (and the clip they go under).
using Drawing = std::function<void(DrawList&)>;

const std::array<Vector2, 4> kQuad{Vector2{10, 60}, Vector2{40, 60}, Vector2{40, 20}, Vector2{10, 20}};
const std::array<Vector2, 4> kTurned{Vector2{1.5f, 2.25f}, Vector2{3, 4}, Vector2{1.75f, 5.5f}, Vector2{0.25f, 3.75f}};

void Textured(DrawList& l) {
    l.AddTexturedQuad(7, {1, 2, 3, 4}, kTurned, Color(0.5f, 0.25f, 0.125f, 0.75f), Color(0, 1, 0, 1), 0.375f);
}
void Solid(DrawList& l) { l.AddSolidQuad(kQuad, Color(0.1f, 0.2f, 0.3f, -0.0f)); }
void Label(DrawList& l, std::string_view text, std::string_view font) {
    TextStyle style;
    style.pixelSize = 27.5f;
    style.color = Color(1, 0.5f, 0, 1);
    style.outlineColor = Color(0, 0, 0, 0.5f);
    style.outlineWidth = 1.25f;
    style.alignment = TextAlignment::Right;
    style.verticalAlignment = TextVerticalAlignment::Bottom;
    style.font = font;
    style.wrap = true;
    l.AddText(text, style, {12.5f, 30, 200, 48});
}

// What a keeper holds of a run: the commands as the Add calls left them, and their strings
// in a buffer of its own. The buffer is laid out unlike the list's store (something before
// them, each font ahead of its text), so the run's offsets must be read, not assumed.
struct Kept {
    std::vector<DrawCommand> commands;
    std::string strings;
};

Kept Keep(const DrawList& drawn) {
    Kept kept;
    kept.strings = "unrelated";
    for (const DrawCommand& c : drawn.commands()) {
        DrawCommand& k = kept.commands.emplace_back(c);
        if (c.kind != DrawKind::Text) continue;
        k.fontOffset = static_cast<uint32_t>(kept.strings.size());
        kept.strings.append(drawn.Font(c));
        k.textOffset = static_cast<uint32_t>(kept.strings.size());
        kept.strings.append(drawn.Text(c));
    }
    return kept;
}


struct RunCase {
    const char* name;
    Drawing before; // what the list holds already (drawn the same way in both lists)
    Drawing run;    // the run: drawn by the Add calls in one list, appended whole in the other
    bool clipSetBeforeRun = false; // the list's own clip is on when the run goes in
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

void Nothing(DrawList&) {}

const RunCase kRunCases[] = {
    {"UnclippedTexturedQuad", Nothing, Textured},
    {"UnclippedSolidQuad", Nothing, Solid},
    {"ClippedQuads",
     Nothing,
     [](DrawList& l) {
         l.SetClip({5, 6, 70, 80});
         Textured(l);
         Solid(l);
         l.ClearClip();
     }},
    {"Text", Nothing, [](DrawList& l) { Label(l, "1234567", "Title"); }},
    {"TextInDefaultFontAndEmptyText",
     Nothing,
     [](DrawList& l) {
         Label(l, "深度 12 m", "");
         Label(l, "", "Title");
     }},
    {"MixedClipsAndKinds",
     Nothing,
     [](DrawList& l) {
         Solid(l);
         l.SetClip({0, 0, 30, 30});
         Label(l, "Catch", "Title");
         Textured(l);
         l.SetClip({-4, 2.5f, 1e6f, 0.5f});
         Solid(l);
         Label(l, "x2", "Body");
         l.ClearClip();
         Textured(l);
         Label(l, "end", "");
     }},
    {"EmptyRunAfterCommands",
     [](DrawList& l) {
         Textured(l);
         Label(l, "before", "Title");
     },
     Nothing},
    {"RunAfterTextAndClippedCommands",
     [](DrawList& l) {
         Label(l, "already here", "Body");
         l.SetClip({1, 1, 2, 2});
         Solid(l);
         l.ClearClip();
         Label(l, "and here", "");
     },
     [](DrawList& l) {
         Label(l, "new", "Title");
         Textured(l);
         l.SetClip({3, 3, 9, 9});
         Label(l, "clipped", "Body");
         l.ClearClip();
     }},
    {"ListClipOnWhenTheRunGoesIn",
     [](DrawList& l) { Solid(l); },
     [](DrawList& l) {
         Textured(l);
         l.SetClip({2, 2, 8, 8});
         Label(l, "in", "Title");
         l.ClearClip();
         Solid(l);
     },
     true},
};

class DrawListRun : public ::testing::TestWithParam<RunCase> {};

// A run kept from the Add calls and appended whole is the very list those calls make: the
// same commands in the same order, every field and corner the same bits, and the same strings.
TEST_P(DrawListRun, AppendsWhatTheAddCallsWouldHave) {
    const RunCase& c = GetParam();
    const Rect listClip{100, 200, 5, 5};

    DrawList added;
    c.before(added);
    if (c.clipSetBeforeRun) added.SetClip(listClip);
    added.ClearClip(); // a run carries its own clips: it is drawn from no clip
    c.run(added);

    DrawList drawnAlone;
    c.run(drawnAlone);
    const Kept kept = Keep(drawnAlone);

    DrawList appended;
    c.before(appended);
    if (c.clipSetBeforeRun) appended.SetClip(listClip);
    const std::size_t first = appended.size();
    appended.AppendRun(kept.commands, kept.strings);
    EXPECT_EQ(appended.size() - first, drawnAlone.size());

    ASSERT_EQ(appended.size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        SCOPED_TRACE(i);
        const DrawCommand& a = appended[i];
        const DrawCommand& b = added[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.texture, b.texture);
        EXPECT_TRUE(SameBits(a.source, b.source));
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(SameBits(a.corners[k], b.corners[k])) << "corner " << k;
        }
        EXPECT_TRUE(SameBits(a.color, b.color));
        EXPECT_TRUE(SameBits(a.flashColor, b.flashColor));
        EXPECT_TRUE(SameBits(a.flash, b.flash));
        EXPECT_TRUE(SameBits(a.startWidth, b.startWidth));
        EXPECT_TRUE(SameBits(a.endWidth, b.endWidth));
        EXPECT_EQ(a.textOffset, b.textOffset);
        EXPECT_EQ(a.textLength, b.textLength);
        EXPECT_EQ(a.fontOffset, b.fontOffset);
        EXPECT_EQ(a.fontLength, b.fontLength);
        EXPECT_TRUE(SameBits(a.pixelSize, b.pixelSize));
        EXPECT_TRUE(SameBits(a.outlineColor, b.outlineColor));
        EXPECT_TRUE(SameBits(a.outlineWidth, b.outlineWidth));
        EXPECT_EQ(a.alignment, b.alignment);
        EXPECT_EQ(a.verticalAlignment, b.verticalAlignment);
        EXPECT_EQ(a.wrap, b.wrap);
        EXPECT_TRUE(SameBits(a.box, b.box));
        EXPECT_EQ(a.clipped, b.clipped);
        EXPECT_TRUE(SameBits(a.clip, b.clip));
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "the whole command, padding too";
        EXPECT_EQ(appended.Text(a), added.Text(b));
        EXPECT_EQ(appended.Font(a), added.Font(b));
    }

    // Both lists go on the same way: the next text lands at the same place in the store.
    appended.ClearClip();
    added.ClearClip();
    Label(appended, "next", "Body");
    Label(added, "next", "Body");
    EXPECT_EQ(appended.commands().back().textOffset, added.commands().back().textOffset);
    EXPECT_EQ(appended.Text(appended.commands().back()), "next");
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawListRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Appending keeps the list's own clip setting for what is added after the run.
TEST(DrawListRunClip, TheListsClipStaysForLaterCommands) {
    DrawList drawn;
    Solid(drawn);
    const Kept kept = Keep(drawn);
    DrawList list;
    list.SetClip({1, 2, 3, 4});
    list.AppendRun(kept.commands, kept.strings);
    Solid(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].clipped) << "the run's own clip";
    EXPECT_TRUE(list[1].clipped);
    EXPECT_EQ(list[1].clip, (Rect{1, 2, 3, 4}));
}

} // namespace
