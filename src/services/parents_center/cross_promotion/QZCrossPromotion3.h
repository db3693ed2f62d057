#pragma once

#include "services/parents_center/cross_promotion/CP3Data.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"

class CP3DataManager;
class CP3PanelBase;

/// The module that shows icons of the maker's other apps on the title. The backend names them; without it there is
/// no panel.
class QZCrossPromotion3 : public IQZBaseModuleProxy {
public:
    static void Describe(Type<QZCrossPromotion3>& type);
    /// A stand-in until the framework has initialised the module, so do not keep it.
    static QZCrossPromotion3& Instance();

    QZCrossPromotion3();
    ~QZCrossPromotion3() override;

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZCrosspromotion3; }
    bool IsModuleOnScreen() const override { return isOnScreen; }

    // A panel that is asked for before it has icons comes when they do.
    void AnimateIn();
    void AnimateInInstantly();
    void AnimateOut();
    void AnimateOutInstantly();

private:
    void LoadPanel();
    void HandleOnPanelOnScreenStatusChanged(bool isPanelOnScreen);
    void DataManagerOnDataLoaded(const CP3Icons& icons);

    std::unique_ptr<CP3DataManager> dataManager;
    Ref<CP3PanelBase> uiPanel;
    bool isOnScreen = false;
};
