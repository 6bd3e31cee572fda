/*
 * Assembles the collection book as a hidden dialog with a fish tab, a boat tab and a scrolled page
 * for each. No fish, boss or boat entry is placed here: the book receives empty containers
 * together with template names, and the factories registered under those names build a hidden
 * entry whose component fields already point at its children. BuildArchive drives everything and
 * needs the "Dialogs" object and the dialog manager to exist first. It registers the templates,
 * builds the frame, tabs and pages, stores them in the Archive component, and finally hands that
 * component to the manager.
 */
#include "game/scene/ArchiveBuilder.h"

#include "game/scene/DialogParts.h"
#include "game/scene/SeaNames.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/Archive.h"
#include "game/ui/screens/ArchiveParam.h"
#include "game/ui/screens/BoatArchiveParam.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

using namespace ui_parts;
using namespace dialog_parts;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Scene values of the book, in one place (canvas units of the 1080x1920 reference).
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kPanel{1000, 1640};
constexpr Vector2 kTab{330, 130};
constexpr float kTabY = 600;        // the tabs' centre, just under the title band
// Centred at -130 and 1340 high, the page reaches from 540 down to -800. Its top meets the tabs'
// lower edge (600 - 65 = 535) and its bottom stays inside the panel, which ends at -820. Change
// these values together.
constexpr Vector2 kPage{920, 1340}; // the scrolled page under the tabs
constexpr float kPageY = -130;
constexpr float kPageSpacing = 12;
const engine::RectOffset kPagePadding{0, 0, 8, 24};
// Two entries and the gap take 2 * 440 + 16 = 896 of the page's 920 units; a wider entry would
// spill over the page.
constexpr Vector2 kEntry{440, 200}; // one fish entry; two to a row
constexpr Vector2 kEntrySpacing{16, 16};
constexpr Vector2 kPicture{180, 150}; // an entry's picture well
constexpr Vector2 kBoatRow{880, 200};
constexpr float kHeader = 96;    // a sea's name above its page
constexpr int kEntryText = 38;   // a species' name: two short lines beside its picture
constexpr float kHandBob = 0.6f; // seconds of the hint's bob
const char* const kEntryTemplate = "ArchiveParam";
const char* const kRareTemplate = "ArchiveRateParam";
const char* const kSpacerTemplate = "ArchiveSpacer";
const char* const kBossTemplate = "ArchiveBossParam";
const char* const kBoatTemplate = "BoatArchiveParam";

// Switches to nine-slice drawing when the picture has a sprite, and otherwise leaves the image's
// type alone. Returns its argument so that it can wrap a Picture call; the image must not be null.
engine::Image* Sliced(engine::Image* image) {
    if (image->sprite) image->type = engine::Image::Type::Sliced;
    return image;
}

/// A fish or boss entry on its frame: the picture in its well, the name beside it, the
/// "new" badge on the corner.
GameObject* MakeEntry(Transform* parent, const char* frame, const char* badge) {
    // Fish, rare fish and bosses all get this object name, whichever template built them, so the
    // name does not tell the kinds apart.
    GameObject* root = Rect(kEntryTemplate, parent, kCentre, kEntry)->gameObject();
    Transform* tr = &root->transform();
    Sliced(Picture("frame", tr, kCentre, kEntry, {}, Sprite("UI", frame)));
    // Anchors the frame to the whole entry, so it follows the root if a layout resizes it.
    engine::RectTransform::Of(tr->Find("frame")->gameObject())->Stretch();
    Sliced(Picture("well", tr, {0, 0.5f}, kPicture, {kPicture.x / 2 + 16, 0}, Sprite("UI", "book_well")));
    auto* entry = root->AddComponent<ArchiveParam>();
    entry->img = Picture("img", tr, {0, 0.5f}, kPicture - Vector2{16, 16}, {kPicture.x / 2 + 16, 0}, nullptr);
    // The name gets 440 - 180 - 40 = 220 units, centred 122 from the right edge. It therefore runs
    // from 208 to 428, leaving 12 units after the well, which ends at 196, and 12 before the
    // entry's edge.
    entry->fishname =
        Ink("fishname", tr, {1, 0.5f}, {kEntry.x - kPicture.x - 40, 150},
            {-(kEntry.x - kPicture.x - 40) / 2 - 12, 0}, LabelDef{.fontSize = kEntryText, .wrap = true}, "");
    if (badge) Picture("kind", tr, {0, 1}, {96, 48}, {56, -14}, Sprite("UI", badge));
    GameObject* fresh =
        Picture("newTip", tr, {1, 1}, {110, 55}, {-50, -10}, Sprite("UI", "badge_new"))->gameObject();
    fresh->SetActive(false);
    entry->newTip = fresh;
    // Returned inactive, as the picture has no sprite and the name is empty until an entry's data
    // is filled in.
    root->SetActive(false);
    return root;
}

/// The cell in front of a rare species that starts a row: points at it.
GameObject* MakeSpacer(Transform* parent) {
    // As large as an entry, so it fills one whole cell of the two-column grid and pushes the next
    // entry into the second column.
    GameObject* root = Rect(kSpacerTemplate, parent, kCentre, kEntry)->gameObject();
    Transform* tr = &root->transform();
    Picture("art", tr, kCentre, kEntry - Vector2{20, 20}, {}, Sprite("UI", "book_spacer"));
    Ink("Text", tr, kCentre, {220, 70}, {10, 0}, kBodySize, "Rare");
    root->SetActive(false);
    return root;
}

/// One boat: its picture (or silhouette with a lock), name and how it unlocks, and on the right
/// the button that sails it or the marker of the boat in use.
GameObject* MakeBoatRow(Transform* parent) {
    GameObject* root = Rect(kBoatTemplate, parent, kCentre, kBoatRow)->gameObject();
    Transform* tr = &root->transform();
    Sliced(Picture("frame", tr, kCentre, kBoatRow, {}, Sprite("UI", "list_row")));
    // The row's height for a layout that stacks it; the rect's own size is not what a layout group
    // reads as the preferred size.
    root->AddComponent<engine::LayoutElement>()->preferredHeight = kBoatRow.y;
    auto* row = root->AddComponent<BoatArchiveParam>();
    const Vector2 picture{200, 130};
    // Measured from the row's centre: -440 + 100 + 24 = -316, which puts the picture's left edge
    // 24 units inside the row.
    const Vector2 at{-kBoatRow.x / 2 + picture.x / 2 + 24, 0};
    Sliced(Picture("well", tr, kCentre, picture + Vector2{10, 20}, at, Sprite("UI", "book_well")));
    row->unlockImg = Picture("unlockImg", tr, kCentre, picture, at, nullptr);
    // Lies exactly over unlockImg, so the two are meant as alternatives. The padlock is its child
    // and is shown or hidden along with it.
    engine::Image* locked = Picture("lockImg", tr, kCentre, picture, at, nullptr);
    Picture("lock", &locked->gameObject()->transform(), kCentre, {80, 80}, {0, -10}, Sprite("Icons", "lock"));
    row->lockImg = locked;
    // Between the picture and the button on the right.
    const float textWidth = 410;
    // -316 + 100 + 28 + 205 = 17, so the text spans -188 to 222 and stops 8 units short of the
    // button, whose left edge is at 230.
    const float textX = at.x + picture.x / 2 + 28 + textWidth / 2;
    row->nameTxt = Ink("nameTxt", tr, kCentre, {textWidth, 64}, {textX, 40},
                       LabelDef{.fontSize = kBodySize,
                                .alignment = engine::TextAnchor::MiddleLeft,
                                .bestFitMin = kCaptionSize},
                       "");
    row->noteTxt = Label("noteTxt", tr, kCentre, {textWidth, 96}, {textX, -32},
                         LabelDef{.fontSize = kCaptionSize,
                                  .alignment = engine::TextAnchor::MiddleLeft,
                                  .wrap = true,
                                  .color = Color{0.25f, 0.3f, 0.42f, 1}},
                         "");
    // The sail button and the "In use" marker share this centre, 325. The marker starts hidden and
    // the button visible, so showing one calls for hiding the other.
    const Vector2 right{kBoatRow.x / 2 - 115, 0};
    engine::Button* sail = PressButton("btnChose", tr, kCentre, {190, 130}, right, Sprite("UI", "btn_green"));
    Caption("Text", &sail->gameObject()->transform(), kCentre, {170, 70}, {0, 4}, kBodySize, "Sail");
    row->btnChose = sail;
    GameObject* inUse =
        Picture("chosed", tr, kCentre, {210, 84}, right, Sprite("UI", "ribbon_blue"))->gameObject();
    Caption("Text", &inUse->transform(), kCentre, {150, 60}, {0, 6}, kCaptionSize, "In use");
    inUse->SetActive(false);
    row->chosed = inUse;
    GameObject* fresh =
        Picture("newLock", tr, {0, 1}, {110, 55}, {70, -16}, Sprite("UI", "badge_new"))->gameObject();
    fresh->SetActive(false);
    row->newLock = fresh;
    root->SetActive(false);
    return root;
}

// The keys are the same constants that BuildArchive stores in the book, which keeps lookup and
// registration in step. Three of the factories share MakeEntry and differ in the frame and the
// badge; a null badge adds no picture.
void RegisterTemplates() {
    engine::Templates::Register(kEntryTemplate,
                                [](Transform* p) { return MakeEntry(p, "book_entry", nullptr); });
    engine::Templates::Register(kRareTemplate,
                                [](Transform* p) { return MakeEntry(p, "book_entry_rare", "badge_rare"); });
    engine::Templates::Register(kBossTemplate,
                                [](Transform* p) { return MakeEntry(p, "book_entry_boss", nullptr); });
    engine::Templates::Register(kSpacerTemplate, MakeSpacer);
    engine::Templates::Register(kBoatTemplate, MakeBoatRow);
}

/// A sea's (or the bosses') name over its entries.
void Header(Transform* column, const std::string& name, const char* title) {
    GameObject* header = Rect(name, column, kCentre, {kPage.x, kHeader})->gameObject();
    header->AddComponent<engine::LayoutElement>()->preferredHeight = kHeader;
    Sliced(
        Picture("plate", &header->transform(), kCentre, {560, kHeader - 8}, {}, Sprite("UI", "ribbon_blue")));
    Caption("Text", &header->transform(), kCentre, {460, 70}, {0, 8}, kBodySize, title);
}

/// Two entries to a row.
GameObject* Grid(Transform* column, const std::string& name, Vector2 cell) {
    // Starts with no height, since that depends on how many rows the entries fill; the width is
    // fixed to the page's.
    GameObject* grid = Rect(name, column, kCentre, {kPage.x, 0})->gameObject();
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = cell;
    layout->spacing = kEntrySpacing;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    return grid;
}

// The x is the tab's centre relative to the parent's. The sprite swap set below works through the
// button's disabled state, so a tab takes the light face when its interactable flag is cleared.
engine::Button* Tab(const char* name, Transform* parent, float x, const char* icon, const char* text) {
    engine::Button* tab = PressButton(name, parent, kCentre, kTab, {x, kTabY}, Sprite("UI", "tab_off"));
    // The chosen tab cannot be pressed and shows the light face.
    tab->transition = engine::Selectable::Transition::SpriteSwap;
    tab->spriteState.disabledSprite = Sprite("UI", "tab_on");
    Transform* tr = &tab->gameObject()->transform();
    Picture("icon", tr, kCentre, {84, 84}, {-90, 6}, Sprite("Icons", icon));
    Caption("Text", tr, kCentre, {200, 70}, {40, 6}, kBodySize, text);
    return tab;
}

/// A hand that bobs over the boat tab.
GameObject* Hand(Transform* parent, Vector2 at) {
    engine::Image* hand = Picture("boatHand", parent, kCentre, {130, 130}, at, Sprite("Icons", "hand"));
    engine::AnimatorController& c = hand->gameObject()->AddComponent<engine::Animator>()->EditController();
    // Loops from normal size to 1.15 at 0.3 seconds and back at 0.6. The first and last keys are
    // equal, so the repeat shows no jump; the empty path targets the hand itself.
    c.AddClip("bob", kHandBob, true)
        .Scale("", {{0, {1, 1, 1}}, {kHandBob / 2, {1.15f, 1.15f, 1}}, {kHandBob, {1, 1, 1}}});
    c.AddState("Bob", "bob");
    hand->gameObject()->SetActive(false);
    return hand->gameObject();
}

} // namespace

// When a prerequisite is absent it logs an error and returns before registering anything, so
// neither the book nor its templates exist then.
void BuildArchive(engine::Scene& scene) {
    GameObject* dialogs = scene.Find("Dialogs");
    PopUIManager* pop = PopUIManager::Instance();
    if (!dialogs || !pop) {
        engine::Log::Error("Archive: the dialogs come first");
        return;
    }
    RegisterTemplates();
    engine::Button* close = nullptr;
    GameObject* root = DialogFrame(&dialogs->transform(), "Archive", kPanel, "Collection", &close);
    Transform* tr = &root->transform();
    // Relies on DialogFrame naming its background child "panel". The frame's own sprite stays when
    // the book's picture is not available.
    if (engine::Image* frame = tr->Find("panel")->gameObject()->GetComponent<engine::Image>()) {
        if (const engine::Sprite* book = Sprite("UI", "book_panel")) frame->sprite = book;
    }
    auto* book = root->AddComponent<Archive>();
    book->self = root;
    book->ani = root->GetComponent<engine::Animator>();
    book->closs = close;
    // The centres are at -175 and 175; with tabs 330 wide this leaves a gap of 20 between them.
    book->btnFish = Tab("btnFish", tr, -kTab.x / 2 - 10, "fish", "Fish");
    book->btnBoat = Tab("btnBoat", tr, kTab.x / 2 + 10, "boat", "Boats");
    // At (305, 530), the lower right corner of the boat tab, so the hand leaves the icon and most
    // of the caption visible.
    book->boatHand = Hand(tr, {kTab.x / 2 + 10 + 130, kTabY - 70});

    GameObject* fishPage = nullptr;
    engine::RectTransform* fishColumn =
        ScrolledColumn(tr, "fishContent", kPage, {0, kPageY}, kPageSpacing, kPagePadding, &fishPage);
    Transform* column = &fishColumn->gameObject()->transform();
    // Adds a header and then its grid, because the column stacks children in creation order. The
    // grids are pushed in the order of kSeaNames, so parent[i] belongs to sea i; keep that order
    // when adding a sea.
    for (std::size_t sea = 0; sea < kSeaNames.size(); ++sea) {
        const std::string n = std::to_string(sea);
        Header(column, "page" + n, kSeaNames[sea]);
        book->parent.push_back(Grid(column, "sea" + n, kEntry));
    }
    Header(column, "pageBoss", "Bosses");
    book->bossParent = Grid(column, "bosses", kEntry);
    // The page is the outer object to show or hide, while the column inside it holds the headers
    // and grids and is the one whose layout changes as entries are added.
    book->fishContent = fishPage;
    book->layoutGroupTr = fishColumn;

    GameObject* boatPage = nullptr;
    // Occupies the same rectangle as the fish page, so one of the two has to be hidden. The book
    // starts with the fish page showing.
    engine::RectTransform* boatColumn =
        ScrolledColumn(tr, "boatContent", kPage, {0, kPageY}, kPageSpacing, kPagePadding, &boatPage);
    // Boat rows go straight into the column, one below another, with no grid between.
    book->boatParent = boatColumn->gameObject();
    book->boatContent = boatPage;
    boatPage->SetActive(false);

    book->param = kEntryTemplate;
    book->rateParam = kRareTemplate;
    book->archive = kSpacerTemplate;
    book->bossParam = kBossTemplate;
    book->boatParam = kBoatTemplate;
    // Hidden before it is registered, so the book is closed until something opens it.
    root->SetActive(false);
    pop->Register(PopUIEnum::archive, book);
}

} // namespace game
