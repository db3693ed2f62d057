#pragma once

#include "services/parents_center/cross_promotion/panel/CP3PanelIcon.h"

/// Base of the panels that show the maker's other apps on the title: a row of icons that the module refreshes and
/// moves in and out. A tap passes the parents' gate before the app's store page opens.
class CP3PanelBase : public Component {
public:
    static void Describe(Type<CP3PanelBase>& type);

    /// Keeps the panel across scene loads.
    void Initialize();

    /// The icons' template.
    virtual std::string CP3IconType() const = 0;
    virtual void RefreshPanel(const CP3Icons& icons) = 0;
    virtual void TryAnimateInPanel(bool instantly) = 0;
    virtual void TryAnimateOutPanel(bool instantly) = 0;

    /// The last refresh brought icons.
    bool HasData() const { return hasData; }
    /// Those that show the icons of the last refresh, in their order.
    const std::vector<Ref<CP3PanelIcon>>& ActivePanelIcons() const { return activePanelIcons; }
    std::vector<Ref<CP3PanelIcon>> GetSpecificStateIcons(CP3PanelIconState state) const;
    void ToggleIconsInput(bool on);

    /// True while a grown-up's business with it covers the game.
    Event<bool> OnPanelOnScreenStatusChanged;

protected:
    virtual void HandleOnInitialize() = 0;
    virtual void HandleOnIconTapped(const CP3IconData& iconData, int indexOnPanel) = 0;

    void HandleOnRefreshPanel(const CP3Icons& icons, bool isShowingOrWaitingToShow);
    /// The first `amountToShow` icons are the active ones; icons are made as needed and never destroyed.
    void PrepareForTargetIconsAmount(int amountToShow);
    void PrepareActiveIcons(const CP3Icons& icons);
    void SendOnPanelOnScreenStatusChanged(bool isOnScreen) { OnPanelOnScreenStatusChanged.Raise(isOnScreen); }
    void OnAnimateOutComplete();
    /// Shows the gate, reports the tap when it has an answer and opens the app's page when it was passed.
    void ShowParentsLockForTappedIcon(const CP3IconData& iconData, int indexOnPanel, Callback<> onGateClosed = {});
    void HandleOnParentsLockPassedForTappedIcon(const CP3IconData& iconData, int indexOnPanel);

    /// What the icons hang from, in their order.
    Ref<Object> panelTransform;

private:
    std::vector<Ref<CP3PanelIcon>> panelIcons;
    std::vector<Ref<CP3PanelIcon>> activePanelIcons;
    bool hasData = false;
};
