#pragma once

#include "game/core/DialogOpener.h"
#include "game/core/PopUIEnum.h"
#include "game/foundation/OptimizedComponent.h"
#include "game/ui/dialogs/PopUIBase.h"
#include "game/ui/dialogs/PopUIListC.h"

#include "engine/core/Object.h"

#include <map>
#include <vector>

namespace game {

/// Opens and closes the game's dialogs by identifier, and switches the shared dialog layer.
class PopUIManager : public OptimizedComponent, public DialogOpener {
public:
    static PopUIManager* Instance() { return instance_.get(); }
    /// Registers the instance (also as the DialogOpener) and builds the registry from `popUIList`.
    void Awake() override;

    /// Switches the dialog layer on, plays the dialog's chime and shows the dialog; an
    /// identifier without a dialog is logged and changes nothing.
    void ShowUI(PopUIEnum id) override;
    /// Switches the dialog layer off when no dialog is shown under it any more.
    void LateUpdate() override;
    /// Ordinary close of the dialog.
    void HiddenUI(PopUIEnum id);
    /// Switches the dialog layer off; the end of every ordinary close.
    void HiddenUIForAni();
    /// The registry: identifier value to dialog.
    const std::map<int, engine::Ref<PopUIBase>>& GetPopUIDic() const { return popUIDic; }
    /// Adds a dialog built after the manager (another group's builder); a second dialog for
    /// the same identifier is a configuration error, logged and not added.
    void Register(PopUIEnum id, PopUIBase* dialog);
    /// The dialog registered for `id`, or nullptr.
    PopUIBase* Find(PopUIEnum id) const;

    /// The shared dialog layer, active while a dialog is up.
    engine::Ref<engine::GameObject> self;
    /// The registry entries in scene order (set before the manager is first active).
    std::vector<PopUIListC> popUIList;

private:
    bool Add(const PopUIListC& entry);
    bool AnyDialogShown() const;
    PopUIBase* Lookup(PopUIEnum id) const;
    static void PopUISound(PopUIEnum id);

    std::map<int, engine::Ref<PopUIBase>> popUIDic;
    static inline engine::Ref<PopUIManager> instance_;
};

} // namespace game
