/*
 * Checks that the remembered child and parent lookups of RectTransform stay right when the object
 * tree changes. Each case builds a fresh small tree whose lookups have already been asked, applies
 * one change, lets a frame pass if the case wants one, and asks again. The answers are compared as
 * short strings: the names found below P, and the name of the rect above G.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace engine;
using uitest::UiScene;

// A panel P with children A, X (no RectTransform) and B, a grandchild G under B, and a
// spare panel Q beside P; every lookup is asked once before the change so it is remembered.
struct LookupScene {
    UiScene ui;
    // Members are initialised in the order they are declared, so the scene comes first and a
    // parent has to stand above its children.
    RectTransform* p = ui.Rect("P", {0.5f, 0.5f}, {400, 400});
    RectTransform* a = ui.Rect("A", {0.5f, 0.5f}, {10, 10}, {}, p);
    GameObject* x = ui.scene().CreateObject("X", p->transform());
    RectTransform* b = ui.Rect("B", {0.5f, 0.5f}, {10, 10}, {}, p);
    RectTransform* g = ui.Rect("G", {0.5f, 0.5f}, {5, 5}, {}, b);
    RectTransform* q = ui.Rect("Q", {0.5f, 0.5f}, {50, 50});

    LookupScene() {
        ui.harness->Step();
        Names();
        (void)g->parentRect();
    }

    // The names of what the walks find below P, in order.
    std::string Names() {
        // Names here are single letters, so the joined string shows both which children were found
        // and their order: "AB" is A followed by B.
        std::string out;
        for (RectTransform* entry : p->childRects()) {
            // ChildAt may give null for an entry; such an entry is skipped and adds no name.
            if (RectTransform* rt = RectTransform::ChildAt(entry)) out += rt->gameObject()->name();
        }
        return out;
    }
};

struct LookupCase {
    const char* change;
    std::function<void(LookupScene&)> apply;
    bool step; // a frame between the change and the question (destroyed objects are gone)
    const char* children;
    // The two lookups treat an object without a rect differently. Going up passes over it, so G
    // under X has P as its parent rect; going down stops at it, so P does not list that G.
    const char* parentOfG;
};

// GoogleTest finds this by argument lookup and shows the name of the change in place of the raw
// bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.change; }

class RectLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(RectLookupTest, RememberedLookupsFollowEveryChangeOfTheTree) {
    LookupScene s;
    // Stops the test if the starting tree is wrong, since nothing after it would mean much. X is
    // left out for want of a rect, and Q because it is not under P.
    ASSERT_EQ(s.Names(), "AB");
    GetParam().apply(s);
    if (GetParam().step) s.ui.harness->Step();
    EXPECT_EQ(s.Names(), GetParam().children);
    RectTransform* up = s.g->parentRect();
    // A null parent becomes "-", which no case expects, so it fails with a readable message
    // instead of a crash.
    EXPECT_EQ(up ? up->gameObject()->name() : std::string("-"), GetParam().parentOfG);
}

// The new object has no RectTransform yet; the cases that use it add one with RectTransform::Of.
GameObject* Spare(LookupScene& s, const char* name, Transform* parent) {
    return s.ui.scene().CreateObject(name, parent);
}

// Removals come in pairs, with and without a frame: something marked for destruction must already
// be gone from the answers before it is really deleted. The names become part of the test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, RectLookupTest,
    ::testing::Values(
        LookupCase{"ChildAdded", [](LookupScene& s) { RectTransform::Of(Spare(s, "C", s.p->transform())); },
                   false, "ABC", "B"},
        LookupCase{"PlainChildGetsARect", [](LookupScene& s) { RectTransform::Of(s.x); }, false, "AXB", "B"},
        LookupCase{"ChildBeingDestroyed", [](LookupScene& s) { GameObject::Destroy(s.a->gameObject()); },
                   false, "B", "B"},
        LookupCase{"ChildDestroyed", [](LookupScene& s) { GameObject::Destroy(s.a->gameObject()); }, true,
                   "B", "B"},
        LookupCase{"RectBeingRemoved", [](LookupScene& s) { s.a->gameObject()->DestroyComponent(s.a); }, false,
                   "B", "B"},
        LookupCase{"RectRemoved", [](LookupScene& s) { s.a->gameObject()->DestroyComponent(s.a); }, true, "B",
                   "B"},
        LookupCase{"ParentRectBeingRemoved", [](LookupScene& s) { s.b->gameObject()->DestroyComponent(s.b); },
                   false, "A", "P"},
        LookupCase{"ParentRectRemoved", [](LookupScene& s) { s.b->gameObject()->DestroyComponent(s.b); }, true,
                   "A", "P"},
        LookupCase{"ChildMovedAway",
                   [](LookupScene& s) { s.b->transform()->SetParent(s.q->transform(), false); }, false, "A", "B"},
        LookupCase{"ChildMovedIn",
                   [](LookupScene& s) { s.q->transform()->SetParent(s.p->transform(), false); }, false, "ABQ",
                   "B"},
        LookupCase{"GrandchildMovedUp", [](LookupScene& s) { s.g->transform()->SetParent(s.p->transform(), false); },
                   false, "ABG", "P"},
        LookupCase{"GrandchildMovedUnderAPlainObject",
                   [](LookupScene& s) { s.g->transform()->SetParent(&s.x->transform(), false); }, false, "AB", "P"},
        LookupCase{"SiblingOrderChanged", [](LookupScene& s) { s.b->transform()->SetAsFirstSibling(); }, false,
                   "BA", "B"},
        // Never active, so never awoken: its RectTransform goes without OnDestroy (a lookup
        // kept past it reads freed memory, which the address-sanitizer build reports).
        LookupCase{"SleepingChildsRectRemoved",
                   [](LookupScene& s) {
                       GameObject* c = Spare(s, "C", s.p->transform());
                       // Switched off before the rect is added, so the rect never belongs to an
                       // active object.
                       c->SetActive(false);
                       RectTransform* rt = RectTransform::Of(c);
                       // Makes P's list take in C's rect, so that there is a remembered entry to
                       // go stale.
                       s.Names();
                       c->DestroyComponent(rt);
                   },
                   true, "AB", "B"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.change); });

} // namespace
