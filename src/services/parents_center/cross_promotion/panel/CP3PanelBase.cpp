/*
 * Keeps a pool of icons and fills its front part from each refresh, in the order of the list. A
 * refresh hides the panel if need be, sizes the pool, hands out the data and shows the panel
 * again. Derived classes supply the animations and the icons' template. Taps go through the
 * parents' gate, which leads to the analytics events and the store page.
 */
#include "services/parents_center/cross_promotion/panel/CP3PanelBase.h"

#include "engine/device/Device.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/cross_promotion/CP3AnalyticsHelper.h"
#include "shell/framework/modules/QZBaseModuleKeys.h"

void CP3PanelBase::Describe(Type<CP3PanelBase>& type) {
    type.Base<Component>().Required("panelTransform", &CP3PanelBase::panelTransform);
}

void CP3PanelBase::Initialize() {
    Self()->KeepAcrossScenes();
    panelIcons.clear();
    activePanelIcons.clear();
    HandleOnInitialize();
}

void CP3PanelBase::HandleOnRefreshPanel(const CP3Icons& icons, bool isShowingOrWaitingToShow) {
    // Comes first, while activePanelIcons still names the old icons, so that the exit can deal
    // with them.
    if (isShowingOrWaitingToShow) TryAnimateOutPanel(true);
    // Set before the panel is shown again, since CP3Panel's check for showing reads it.
    hasData = !icons.empty();
    if (!hasData) return;
    PrepareForTargetIconsAmount(Count(icons));
    PrepareActiveIcons(icons);
    if (isShowingOrWaitingToShow) TryAnimateInPanel(false);
}

// With five icons made and three wanted, icons 3 and 4 are unloaded and marked inactive; a later
// list of five uses them again without new ones.
void CP3PanelBase::PrepareForTargetIconsAmount(int amountToShow) {
    if (Count(panelIcons) < amountToShow) {
        const Template iconTemplate = Template::Get(CP3IconType());
        while (Count(panelIcons) < amountToShow) {
            const Ref<CP3PanelIcon> icon = iconTemplate.Instantiate<CP3PanelIcon>(panelTransform);
            icon->Initialize();
            icon->OnIconTapped.Bind(this, &CP3PanelBase::HandleOnIconTapped);
            panelIcons.push_back(icon);
        }
    }
    // Icons that a shorter list left unused come back in their place, so the row keeps the list's order.
    for (int i = 0; i < Count(panelIcons); ++i) {
        const bool isUsed = i < amountToShow;
        // The flag still holds the last refresh's value here, so icons that were already spare
        // aren't unloaded twice.
        if (!isUsed && panelIcons[i]->IsActive()) panelIcons[i]->Unload();
        panelIcons[i]->SetActive(isUsed);
    }
}

void CP3PanelBase::PrepareActiveIcons(const CP3Icons& icons) {
    // Needs PrepareForTargetIconsAmount to have run for the same list, or the range would reach
    // past the pool's end.
    activePanelIcons.assign(panelIcons.begin(), panelIcons.begin() + Count(icons));
    for (int i = 0; i < Count(icons); ++i) activePanelIcons[i]->SetIconData(icons[i].data, icons[i].bytes, i);
}

std::vector<Ref<CP3PanelIcon>> CP3PanelBase::GetSpecificStateIcons(CP3PanelIconState state) const {
    std::vector<Ref<CP3PanelIcon>> icons;
    for (const Ref<CP3PanelIcon>& icon : activePanelIcons)
        if (icon->IconState() == state) icons.push_back(icon);
    return icons;
}

void CP3PanelBase::ToggleIconsInput(bool on) {
    for (const Ref<CP3PanelIcon>& icon : activePanelIcons) icon->ToggleInput(on);
}

void CP3PanelBase::OnAnimateOutComplete() {
    // The pictures are freed as well; ReloadIconWithCurrentData decodes them again for the next
    // show.
    Self()->SetActive(false);
    for (const Ref<CP3PanelIcon>& icon : activePanelIcons) icon->Unload();
}

void CP3PanelBase::ShowParentsLockForTappedIcon(const CP3IconData& iconData, int indexOnPanel,
                                                Callback<> onGateClosed) {
    // Copies the icon's data, because a refresh may give the icon another app before the gate
    // answers.
    const auto onOutcome = [this, iconData, indexOnPanel, onGateClosed](bool isPassed) {
        // Counts the tap for either answer; the success event is sent just when the gate was
        // passed.
        CP3AnalyticsHelper::SendIconTappedEvent(iconData.appBundleId, indexOnPanel, iconData.featureType);
        if (isPassed) HandleOnParentsLockPassedForTappedIcon(iconData, indexOnPanel);
        onGateClosed();
    };
    QZParentsLockManager::Show(Callback<bool>(this, onOutcome), QZBaseModuleKeys::QZCrosspromotion3);
}

void CP3PanelBase::HandleOnParentsLockPassedForTappedIcon(const CP3IconData& iconData, int indexOnPanel) {
    // Reported before the store page takes the user out of the app.
    CP3AnalyticsHelper::SendIconTapSuccessEvent(iconData.appBundleId, indexOnPanel, iconData.featureType);
    Device::OpenAddress(CP3AnalyticsHelper::TryToAppendIDFA(iconData.appStoreUrl));
}
