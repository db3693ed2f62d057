#pragma once

#include "services/guard/gate/QZParentsLockBase.h"

/// Puts the gates on the screen and follows them until they are gone.
class QZParentsLockController : public Tracked {
public:
    using ShowData = QZParentsLockDataManager::ShowData;

    void Show(ShowData showData, QZParentsLockManager::StatusCallback callback);
    /// Ends the front gate as not passed.
    void ForceClose();
    /// From a gate's opening until its object is gone.
    bool IsActiveAndVisible() const { return !openPanels.empty(); }
    /// The front gate, or none.
    Ref<QZParentsLockBase> CurrentPanel() const;
    /// A new gate of that kind, inactive and kept across scenes; empty for an unknown kind.
    static Ref<QZParentsLockBase> GetParentsLock(const std::string& kind);

    Event<> OnParentsLockOpen;
    /// With whether it was passed.
    Event<bool> OnParentsLockDestroy;
    Callback<> OnParentsLockPanelScaleFinished;

private:
    void HandleOnDestroy(Ref<QZParentsLockBase> panel, bool unlocked);

    /// The gates that opened and are not gone yet, the front one last. Two can be open when a caller does not wait.
    std::vector<Ref<QZParentsLockBase>> openPanels;
};
