#pragma once

#include "services/parents_center/cross_promotion/google/CP3GooglePanelStateManager.h"
#include "services/parents_center/cross_promotion/panel/CP3PanelBase.h"

class UIButton;

/// The panel of Google Play builds: a tab that peeks up from the bottom of the title. Its open button slides a sheet
/// of icons up, and its close buttons bring the tab back.
class CP3GooglePanel : public CP3PanelBase {
public:
    static void Describe(Type<CP3GooglePanel>& type);

    std::string CP3IconType() const override { return "CP3GooglePanelIcon"; }
    void RefreshPanel(const CP3Icons& icons) override;
    void TryAnimateInPanel(bool instantly) override;
    void TryAnimateOutPanel(bool instantly) override;

    /// The tab or the sheet is in view, or on its way.
    bool IsShowing() const;
    bool CanShow() const { return IsShowing() || isWaitingToShow; }
    template <class T> bool IsIn() const { return cp3GooglePanelStateManager.IsIn<T>(); }

    void OnClickOpenButton();
    void OnClickCloseButton();

protected:
    void HandleOnInitialize() override;
    void HandleOnIconTapped(const CP3IconData& iconData, int indexOnPanel) override;

private:
    /// False when the panel is in that state already.
    template <class T> bool TryChangeState(bool instantly);
    void AddButtonListener();
    void RemoveButtonListener();

    Ref<CP3GoolePanelAnimatorController> cp3GoolePanelAnimatorController;
    Ref<UIButton> openButton;
    std::vector<Ref<UIButton>> closeButton;
    CP3GooglePanelStateManager cp3GooglePanelStateManager;
    /// From any request to show until a request to hide.
    bool isWaitingToShow = false;
};
