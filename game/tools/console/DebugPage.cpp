/*
 * Draws one checkbox per entry of the manager's list, finding the switch among the components of
 * the entry's object each frame.
 */
#include "game/tools/console/DebugPage.h"

#include "game/tools/console/DebugerManager.h"
#include "game/tools/console/IDebuger.h"

namespace game {
namespace {

IDebuger* SwitchOf(engine::GameObject& object) {
    // The cast goes across from Component to the separate IDebuger base, so it must be dynamic.
    // The first match wins.
    for (const auto& c : object.components()) {
        if (auto* d = dynamic_cast<IDebuger*>(c.get())) return d;
    }
    return nullptr;
}

} // namespace

void DebugPage::Draw(DebugerManager& m) {
    for (const DebugerStruct& entry : m.DebugerBoolList) {
        engine::GameObject* object = entry.debugerObject.get();
        // An entry without an object is passed over, whereas an object without a switch gets a
        // notice.
        if (!object) continue;
        if (IDebuger* d = SwitchOf(*object)) {
            bool allow = d->GetAllowDebug();
            if (ImGui::Checkbox(entry.name.c_str(), &allow)) d->SetAllowDebug(allow);
            m.devUi()->NoteItem(entry.name);
        } else {
            ImGui::TextColored({1, 0.92f, 0.016f, 1}, "Not Found IDebuger From %s", entry.name.c_str());
        }
    }
}

} // namespace game
