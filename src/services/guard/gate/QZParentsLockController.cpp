/*
 * Creates a gate for each request, hands it the caller's callback and keeps the open gates in the
 * order they opened. A killed request or an unknown kind is answered at once, without a gate. The
 * panel's own events put it on the list and take it off, and are passed on to outside listeners.
 */
#include "services/guard/gate/QZParentsLockController.h"

void QZParentsLockController::Show(ShowData showData, QZParentsLockManager::StatusCallback callback) {
    if (showData.IsKilled) {
        callback({showData.AccessPoint, showData.ParentLockType, true});
        return;
    }
    const Ref<QZParentsLockBase> panel = GetParentsLock(showData.ParentLockType);
    if (!panel) {
        // A gate that cannot be shown does not let anyone through.
        Log::Error("There is no parents' gate of the kind {}", showData.ParentLockType);
        callback({showData.AccessPoint, showData.ParentLockType, false});
        return;
    }
    const Ref<Object> root = panel->GetInParents<QZParentsLockOrientationSelector>()->Self();
    // The handlers go on before Show, so that an opening raised during that call is not missed.
    panel->OnParentsLockOpen.Add(this, [this, panel] {
        if (!Contains(openPanels, panel)) openPanels.push_back(panel);
        OnParentsLockOpen.Raise();
    });
    panel->OnParentsLockDestroy.Add(this, [this, panel](bool unlocked) { HandleOnDestroy(panel, unlocked); });
    // The callback is looked up when the panel has grown, so a handler set after Show still runs.
    panel->OnParentsLockPanelScaleFinished.Add(this, [this] { OnParentsLockPanelScaleFinished(); });
    panel->Show(std::move(callback), {root, [root] { root->Destroy(); }}, std::move(showData));
}

Ref<QZParentsLockBase> QZParentsLockController::GetParentsLock(const std::string& kind) {
    const Template found = Template::Find(kind);
    if (!found) return nullptr;
    const Ref<Object> root = found.Instantiate();
    root->KeepAcrossScenes();
    return root->Get<QZParentsLockOrientationSelector>()->GetParentsLock();
}

void QZParentsLockController::HandleOnDestroy(Ref<QZParentsLockBase> panel, bool unlocked) {
    // Taken off before the event, so a listener that asks for CurrentPanel no longer finds this
    // gate.
    std::erase(openPanels, panel);
    OnParentsLockDestroy.Raise(unlocked);
}

Ref<QZParentsLockBase> QZParentsLockController::CurrentPanel() const {
    return openPanels.empty() ? nullptr : openPanels.back();
}

void QZParentsLockController::ForceClose() {
    if (const Ref<QZParentsLockBase> panel = CurrentPanel()) panel->ForceClose();
}
