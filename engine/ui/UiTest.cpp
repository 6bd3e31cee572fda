/*
 * Finds objects in a live scene by name or slash path and drives their widgets. Lookups go through
 * Find, and the typed ones add a component check that logs a miss. Methods that aim at the screen
 * get their point from ScreenCenter, which lays the scene out first; the raycasts that follow rely
 * on that fresh layout.
 */
#include "engine/ui/UiTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {
// An object is compared before its children, and an inactive one hides its whole subtree from the
// search.
GameObject* FindByName(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (const auto& o : list) {
        if (!o->activeInHierarchy() || o->isDestroying()) continue;
        if (o->name() == name) return o.get();
        if (GameObject* hit = FindByName(o->children(), name)) return hit;
    }
    return nullptr;
}

// Each part is matched against direct children only, and the first match decides, with no return
// to try a later sibling of the same name. Inactive children are accepted here; Find checks
// activity at the end. A trailing slash changes nothing.
GameObject* WalkDown(GameObject* from, std::string_view rest) {
    while (from && !rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        GameObject* next = nullptr;
        for (const auto& kid : from->children()) {
            if (kid->name() == part && !kid->isDestroying()) {
                next = kid.get();
                break;
            }
        }
        from = next;
        // The last part must empty `rest` explicitly: npos + 1 wraps to 0, and the same part would
        // be looked up again without end.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return from;
}

// The component must sit on the named object itself, unlike in TextOf, which also looks below it.
template <class T> T* FindWidget(const Scene& scene, std::string_view nameOrPath, const char* kind) {
    GameObject* o = UiTest::Find(scene, nameOrPath);
    T* t = o ? o->GetComponent<T>() : nullptr;
    if (!t) Log::Warning("UiTest: no active " + std::string(kind) + " named " + std::string(nameOrPath));
    return t;
}
} // namespace

GameObject* UiTest::Find(const Scene& scene, std::string_view nameOrPath) {
    std::size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    GameObject* top = FindByName(scene.roots(), first);
    if (!top || slash == std::string_view::npos) return top;
    GameObject* hit = WalkDown(top, nameOrPath.substr(slash + 1));
    return hit && hit->activeInHierarchy() ? hit : nullptr;
}

Button* UiTest::FindButton(const Scene& scene, std::string_view n) {
    return FindWidget<Button>(scene, n, "button");
}
Toggle* UiTest::FindToggle(const Scene& scene, std::string_view n) {
    return FindWidget<Toggle>(scene, n, "toggle");
}
Slider* UiTest::FindSlider(const Scene& scene, std::string_view n) {
    return FindWidget<Slider>(scene, n, "slider");
}
InputField* UiTest::FindInputField(const Scene& scene, std::string_view n) {
    return FindWidget<InputField>(scene, n, "text field");
}

// Layout runs before the rectangle is read, since it may have moved. An object that is not found
// gives a default Vector2, so callers check existence themselves.
Vector2 UiTest::ScreenCenter(const Scene& scene, std::string_view nameOrPath) {
    UiRaycaster::LayoutScene(scene);
    GameObject* o = Find(scene, nameOrPath);
    auto* rt = o ? RectTransform::Get(o) : nullptr;
    return rt ? rt->ScreenRect().center() : Vector2{};
}

bool UiTest::IsReachable(Scene& scene, std::string_view nameOrPath) {
    GameObject* o = Find(scene, nameOrPath);
    if (!o) return false;
    Vector2 at = ScreenCenter(scene, nameOrPath);
    Graphic* hit = UiRaycaster::Raycast(scene, at);
    // The ray often hits a child, such as a label on a button, so the hit's parents are climbed
    // until the object or the root is passed.
    for (GameObject* h = hit ? hit->gameObject() : nullptr; h; h = h->parentObject()) {
        if (h == o) return true;
    }
    return false;
}

bool UiTest::Click(Scene& scene, std::string_view nameOrPath) {
    Button* button = FindButton(scene, nameOrPath);
    if (!button) return false;
    if (!button->IsInteractable()) {
        Log::Warning("UiTest: button " + std::string(nameOrPath) + " is not interactable");
        return false;
    }
    Vector2 at = ScreenCenter(scene, nameOrPath);
    // The target is noted before the tap, because the tap itself may change what lies there; it
    // serves only the warning. Success is judged by the click count instead.
    Graphic* hit = UiRaycaster::Raycast(scene, at);
    int before = button->clickCount();
    PointerDispatcher pointer;
    pointer.Down(scene, at);
    pointer.Up(scene, at);
    if (button->clickCount() != before) return true;
    Log::Warning("UiTest: the tap on " + std::string(nameOrPath) + " went to " +
                 (hit ? hit->gameObject()->name() : std::string("nothing")));
    return false;
}

// The button must still be found active, but no layout, raycast or pointer event is involved.
bool UiTest::Press(const Scene& scene, std::string_view nameOrPath) {
    Button* button = FindButton(scene, nameOrPath);
    return button && button->Click();
}

std::string UiTest::TextOf(const Scene& scene, std::string_view nameOrPath) {
    GameObject* o = Find(scene, nameOrPath);
    Text* t = o ? o->GetComponentInChildren<Text>() : nullptr;
    if (!t) {
        Log::Warning("UiTest: no active text at " + std::string(nameOrPath));
        return {};
    }
    return t->text;
}

// Text is fed only once the field reports focus, so one that refuses activation leaves TextInput
// untouched. OnUpdateSelected has to run between the feed and the deactivation for the field to
// handle the text while it is being edited. True means the edit ran, not that the field accepted
// all of `text`.
bool UiTest::Type(Scene& scene, std::string_view nameOrPath, std::string_view text) {
    InputField* field = FindInputField(scene, nameOrPath);
    if (!field || !field->IsInteractable()) return false;
    field->ActivateInputField();
    if (!field->isFocused()) return false;
    TextInput::Feed(text);
    field->OnUpdateSelected();
    field->DeactivateInputField();
    return true;
}

} // namespace engine
