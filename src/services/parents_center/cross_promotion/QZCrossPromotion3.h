#pragma once

#include "services/parents_center/cross_promotion/CP3Data.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"

class CP3DataManager;
class CP3PanelBase;

namespace CP3ModuleAPIVersion {
inline constexpr char APIVersion[] = "1";
} // namespace CP3ModuleAPIVersion

/// The module that shows icons of the maker's other apps on the title. The backend names them; without it there is
/// no panel.
class QZCrossPromotion3 : public IQZBaseModuleProxy {
public:
    /// The panel's templates, as packaged. Google Play builds have a panel of their own.
    static constexpr std::string_view PanelTemplate = "CP3Panel";
    static constexpr std::string_view GooglePanelTemplate = "CP3GooglePanel";

    static void Describe(Type<QZCrossPromotion3>& type);
    /// A stand-in until the framework has initialised the module, so do not keep it.
    static QZCrossPromotion3& Instance();

    QZCrossPromotion3();
    ~QZCrossPromotion3() override;

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZCrosspromotion3; }
    bool IsModuleOnScreen() const override { return isOnScreen; }

    // A panel that is asked for before it has icons comes when they do. None of these does anything before the
    // module is initialised.
    void AnimateIn();
    void AnimateInInstantly();
    void AnimateOut();
    void AnimateOutInstantly();

    /// Empty before the module is initialised.
    Ref<CP3PanelBase> Panel() const { return uiPanel; }

private:
    void LoadPanel();
    void HandleOnPanelOnScreenStatusChanged(bool isPanelOnScreen);
    void DataManagerOnDataLoaded(const CP3Icons& icons);

    std::unique_ptr<CP3DataManager> dataManager;
    Ref<CP3PanelBase> uiPanel;
    bool initialized = false;
    bool isOnScreen = false;
};

/// Translates the UIText beside it as one of the module's texts.
class QZCrossPromotion3LanguageTextSnippet : public QZBaseLanguageTextSnippet {
public:
    static void Describe(Type<QZCrossPromotion3LanguageTextSnippet>& type);

    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZCrosspromotion3; }
};
