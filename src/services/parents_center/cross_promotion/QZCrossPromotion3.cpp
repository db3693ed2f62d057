#include "services/parents_center/cross_promotion/QZCrossPromotion3.h"

#include "common/events/FrameworkEvents.h"
#include "services/parents_center/cross_promotion/CP3DataManager.h"
#include "services/parents_center/cross_promotion/CP3Logger.h"
#include "services/parents_center/cross_promotion/CP3PlatformHelperManager.h"
#include "services/parents_center/cross_promotion/panel/CP3PanelBase.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/framework/modules/QZModuleVersionChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"

namespace {

constexpr const ModuleLog& logger = CP3Logger::Module;

struct InstanceSlot {
    Ref<QZCrossPromotion3> initialized;
    QZCrossPromotion3 standIn;
};

} // namespace

class CP3ModuleVersionInformation : public IModuleVersionInformation {
public:
    static void Describe(Type<CP3ModuleVersionInformation>& type) { type.Base<IModuleVersionInformation>(); }

    const TypeInfo& TargetModuleInformationType() const override { return TypeOf<CrossPromotion3InformationData>(); }
    std::string ChangelogPath() const override { return "Assets/QZCrossPromotion3/changelog.txt"; }
};

void QZCrossPromotion3::Describe(Type<QZCrossPromotion3>& type) {
    type.Base<IQZBaseModuleProxy>();
}

void QZCrossPromotion3LanguageTextSnippet::Describe(Type<QZCrossPromotion3LanguageTextSnippet>& type) {
    type.Base<QZBaseLanguageTextSnippet>();
}

QZCrossPromotion3& QZCrossPromotion3::Instance() {
    InstanceSlot& slot = RunValue<InstanceSlot>();
    return slot.initialized ? *slot.initialized : slot.standIn;
}

// Defined here and not in the header, because the unique_ptr to CP3DataManager needs the complete
// type to destroy it.
QZCrossPromotion3::QZCrossPromotion3() = default;
QZCrossPromotion3::~QZCrossPromotion3() = default;

void QZCrossPromotion3::Initialize() {
    RunValue<InstanceSlot>().initialized = this;
    CrossPromotion3InformationData& information = QZBase::Instance()->RuntimeCoreData().crossPromotion3InformationData;
    information.apiVersion = CP3ModuleAPIVersion::APIVersion;
    logger.Info("Initializing {}", information.version);

    CP3PlatformHelperManager::Instance().Initialize();
    // The panel comes before the data manager, since DataManagerOnDataLoaded uses uiPanel without
    // a check.
    LoadPanel();
    dataManager = std::make_unique<CP3DataManager>();
    // Bound before the manager's Initialize, so that icons announced during that call are not
    // missed.
    dataManager->OnDataLoaded.Bind(this, &QZCrossPromotion3::DataManagerOnDataLoaded);
    initialized = true;
    dataManager->Initialize();
    // The module reports itself initialised from the language loader's callback, not at the end of
    // this method.
    QZBaseLanguageManager::Instance().LoadModuleLanguage(GetModuleKey(), {this, &QZCrossPromotion3::ReportInitialized});
}

void QZCrossPromotion3::LoadPanel() {
    const bool isGoogle = QZBaseRuntimePlatformHelper::GetTargetPlatform() == QZPlatform::Google;
    uiPanel = Template::Get(isGoogle ? GooglePanelTemplate : PanelTemplate).Instantiate<CP3PanelBase>();
    uiPanel->Initialize();
    uiPanel->OnPanelOnScreenStatusChanged.Bind(this, &QZCrossPromotion3::HandleOnPanelOnScreenStatusChanged);
}

void QZCrossPromotion3::Launch() {
    // The launch is reported even when there is no data manager, that is, before Initialize.
    if (dataManager) dataManager->HandleModuleLaunched();
    ReportLaunched();
}

void QZCrossPromotion3::AnimateIn() {
    if (initialized) uiPanel->TryAnimateInPanel(false);
}

void QZCrossPromotion3::AnimateInInstantly() {
    if (initialized) uiPanel->TryAnimateInPanel(true);
}

void QZCrossPromotion3::AnimateOut() {
    if (initialized) uiPanel->TryAnimateOutPanel(false);
}

void QZCrossPromotion3::AnimateOutInstantly() {
    if (initialized) uiPanel->TryAnimateOutPanel(true);
}

void QZCrossPromotion3::HandleOnPanelOnScreenStatusChanged(bool isPanelOnScreen) {
    // Stores the new status and drops repeats: from the start, true, true, false publishes twice.
    // As the status is stored first, a listener that asks IsModuleOnScreen gets the new value.
    if (std::exchange(isOnScreen, isPanelOnScreen) == isPanelOnScreen) return;
    QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(GetModuleKey(), isPanelOnScreen);
}

void QZCrossPromotion3::DataManagerOnDataLoaded(const CP3Icons& icons) {
    logger.Info("CP3 data loaded");
    uiPanel->RefreshPanel(icons);
}
