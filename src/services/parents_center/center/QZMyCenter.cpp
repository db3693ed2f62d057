#include "services/parents_center/center/QZMyCenter.h"

#include "common/events/FrameworkEvents.h"
#include "services/parents_center/center/QZMyCenterConstants.h"
#include "services/parents_center/center/QZMyCenterData.h"
#include "services/parents_center/center/QZMyCenterMarketingPopup.h"
#include "services/parents_center/center/QZMyCenterSupportSubService.h"
#include "services/parents_center/center/QZMyCenterUI.h"
#include "services/parents_center/center/about/QZMyCenterAboutUsSubService.h"
#include "services/parents_center/center/news/NewsPageUI.h"
#include "services/parents_center/center/news/QZMyCenterNewsPage.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/modules/QZModuleVersionChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"
#include "shell/ui/device/QZBaseOrientationController.h"

namespace {

using Hub = QZBaseEventAggregator;

constexpr std::string_view MyCenterClassName = "QZMyCenter";
constexpr std::string_view UIObjectLandscapeName = "QZMyCenterUI_Landscape";
constexpr std::string_view UIObjectPortraitName = "QZMyCenterUI_Portrait";
constexpr ModuleLog logger = QZMyCenterLogger(MyCenterClassName);
constexpr ModuleLog layoutLogger = QZMyCenterLogger("QZMyCenterServicesLayoutUtils");

struct Instances {
    std::unique_ptr<QZMyCenter> standIn;
    Ref<QZMyCenter> current;
    Ref<QZMyCenterServicesOrderData> servicesOrder;
};

constinit PerRun<Instances> instances;

} // namespace

/// Gives the center's texts from its own language files.
class QZMyCenterLanguageTextSnippet : public QZBaseLanguageTextSnippet {
public:
    static void Describe(Type<QZMyCenterLanguageTextSnippet>& type) { type.Base<QZBaseLanguageTextSnippet>(); }

    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZMyCenter; }
};

class QZMyCenterModuleVersion : public IModuleVersionInformation {
public:
    static void Describe(Type<QZMyCenterModuleVersion>& type) { type.Base<IModuleVersionInformation>(); }

    const TypeInfo& TargetModuleInformationType() const override { return TypeOf<MyCenterInformationData>(); }
    std::string ChangelogPath() const override { return "Assets/QZMyCenter/changelog.txt"; }
};

// The order of the entries

void QZMyCenterServicesOrderData::ServiceOrderEntry::Describe(Type<ServiceOrderEntry>& type) {
    type.Required("Name", &ServiceOrderEntry::Name).Required("Order", &ServiceOrderEntry::Order);
}

void QZMyCenterServicesOrderData::Describe(Type<QZMyCenterServicesOrderData>& type) {
    type.Base<Component>().Optional("Services", &QZMyCenterServicesOrderData::Services);
}

bool QZMyCenterServicesLayoutUtils::TryGetOrderBySubServicesID(const std::string& id, int& order) {
    order = 0;
    Ref<QZMyCenterServicesOrderData>& servicesOrder = instances->servicesOrder;
    if (!servicesOrder) {
        if (const Template asset = Template::Find(ServicesOrderPath))
            servicesOrder = asset.Peek<QZMyCenterServicesOrderData>();
    }
    if (!servicesOrder) {
        layoutLogger.Error("Can not find this file in Resource Folder: ServicesOrderData");
        return false;
    }
    for (const auto& entry : servicesOrder->Services) {
        if (entry.Name != id) continue;
        order = entry.Order;
        return true;
    }
    return false;
}

// The module

void QZMyCenter::Describe(Type<QZMyCenter>& type) {
    type.Base<IQZBaseModuleProxy>();
}

QZMyCenter& QZMyCenter::Instance() {
    if (instances->current) return *instances->current;
    if (!instances->standIn) instances->standIn = std::make_unique<QZMyCenter>();
    return *instances->standIn;
}

QZMyCenter::QZMyCenter() = default;

QZMyCenter::~QZMyCenter() {
    if (newsPage) newsPage->Dispose();
    if (ui) ui->Dispose();
}

void QZMyCenter::Initialize() {
    if (isInitialized) return;
    instances->current = this;
    QZBaseRuntimeCoreData& runtime = QZBase::Instance()->RuntimeCoreData();
    runtime.myCenterInformationData.apiVersion = QZMyCenterAPIVersion::APIVersion;

    newsPage = std::make_unique<QZMyCenterNewsPage>();
    aboutUs = std::make_unique<QZMyCenterAboutUsSubService>();
    support = std::make_unique<QZMyCenterSupportSubService>();
    if (runtime.myCenterInformationData.marketingPopupEnabled) CreateMarketingPopup();
    subServices = {aboutUs.get(), support.get()};
    isInitialized = true;
    logger.Info("Initialized.");

    Hub::GetEvent<OnMyCenterDataReceivedEvent>().Subscribe(this, &QZMyCenter::HandleOnBackendData);
    Hub::GetEvent<OnServiceOpened>().Subscribe(this, &QZMyCenter::HandleOnServiceOpened);
    Hub::GetEvent<OnServiceClosed>().Subscribe(this, &QZMyCenter::HandleOnServiceClosed);
    QZBaseLanguageManager::Instance().LoadModuleLanguage(GetModuleKey(), {this, &QZMyCenter::ReportInitialized});
}

void QZMyCenter::CreateMarketingPopup() {
    auto popups = Implementations<QZMyCenterMarketingPopup>();
    if (popups.empty()) return;
    marketingPopup = std::move(popups.front());
    marketingPopup->Initialize();
    marketingPopup->OnAndroidBackButtonPressed.Bind(this, &QZMyCenter::HandleOnBackButton);
    logger.Info("Initializing Promotional Popup: {}", ClassName(typeid(*marketingPopup)));
}

void QZMyCenter::Launch() {
    LoadMyCenter();
    ReportLaunched();
}

void QZMyCenter::LoadMyCenter() {
    if (!isInitialized || moduleLoaded) return;
    ToggleEntryEvents(true);

    const bool isLandscape = QZBaseOrientationController::Instance().IsLandscape();
    ui = Template::Get(isLandscape ? UIObjectLandscapeName : UIObjectPortraitName).Instantiate<QZMyCenterUI>();
    ui->OnParentsLockToggled.Add(this, &QZMyCenter::ReportOnScreen);
    ui->OnShowFullScreenOverlay.Add(this, &QZMyCenter::HandleOnOverlayShown);
    ui->OnHideFullScreenOverlay.Add(this, &QZMyCenter::HandleOnOverlayHidden);
    ui->OnAndroidBackButtonPressed.Add(this, &QZMyCenter::HandleOnBackButton);
    ui->Initialize();

    newsPage->Launch();
    newsPage->OnUIToggled.Bind(this, &QZMyCenter::ReportOnScreen);
    aboutUs->Launch();
    support->Launch();

    moduleLoaded = true;
    Hub::GetEvent<OnAllServicesCanEnable>().Publish();
}

void QZMyCenter::UnloadMyCenter() {
    if (!moduleLoaded) return;
    TryToggleFullScreenOverlay(false);
    moduleLoaded = false;
    ToggleEntryEvents(false);
    Hub::GetEvent<OnAllServicesDisabled>().Publish();
    if (ui) {
        ui->OnParentsLockToggled.RemoveAll(this);
        ui->OnShowFullScreenOverlay.RemoveAll(this);
        ui->OnHideFullScreenOverlay.RemoveAll(this);
        ui->OnAndroidBackButtonPressed.RemoveAll(this);
    }
    newsPage->OnUIToggled.RemoveAll(this);
    newsPage->Dispose();
    if (ui) ui->Dispose();
    ui = {};
}

void QZMyCenter::ToggleEntryEvents(bool subscribe) {
    auto& primary = Hub::GetEvent<OnPrimaryServiceInitialized>();
    auto& secondary = Hub::GetEvent<OnSecondaryServiceInitialized>();
    auto& custom = Hub::GetEvent<OnCustomSecondaryServiceInitialized>();
    auto& removal = Hub::GetEvent<OnServiceRemovalRequested>();
    // The three with several values would hold a handler twice.
    primary.Unsubscribe(this, &QZMyCenter::HandleOnPrimaryService);
    secondary.Unsubscribe(this, &QZMyCenter::HandleOnSecondaryService);
    custom.Unsubscribe(this, &QZMyCenter::HandleOnCustomSecondaryService);
    removal.Unsubscribe(this, &QZMyCenter::HandleOnServiceRemoval);
    if (!subscribe) return;
    primary.Subscribe(this, &QZMyCenter::HandleOnPrimaryService);
    secondary.Subscribe(this, &QZMyCenter::HandleOnSecondaryService);
    custom.Subscribe(this, &QZMyCenter::HandleOnCustomSecondaryService);
    removal.Subscribe(this, &QZMyCenter::HandleOnServiceRemoval);
}

// The screen

bool QZMyCenter::IsModuleOnScreen() const {
    if (!moduleLoaded || !ui) return false;
    return ui->IsShowing() || std::ranges::any_of(subServices, &IQZMyCenterSubService::IsShowing) ||
           newsPage->IsOnScreen() || (marketingPopup && marketingPopup->IsOnScreen());
}

bool QZMyCenter::TryMoveModuleToBackground() {
    if (isInBackground || !TryToggleFullScreenOverlay(false)) return false;
    isInBackground = true;
    if (ui->IsOpenMyCenterButtonActive()) ui->SendToBackground();
    newsPage->SendToBackground();
    return true;
}

bool QZMyCenter::TryMoveModuleToScreen() {
    if (!isInBackground || !TryToggleFullScreenOverlay(true)) return false;
    isInBackground = false;
    if (ui->IsOpenMyCenterButtonActive()) ui->ReturnToForeground();
    newsPage->ReturnToForeground();
    return true;
}

void QZMyCenter::ReportOnScreen() {
    Hub::GetEvent<OnModuleOnScreenEvent>().Publish(GetModuleKey(), IsModuleOnScreen());
}

bool QZMyCenter::TryToggleFullScreenOverlay(bool enable) {
    if (!moduleLoaded || !ui || ui->IsShowing() == enable) return false;
    if (enable) {
        ui->ShowFullScreenOverlay();
        ReportOnScreen();
        Hub::GetEvent<OnServicesCanLoad>().Publish();
    } else {
        ui->HideFullScreenOverlay();
        Hub::GetEvent<OnServicesCanUnload>().Publish();
    }
    return true;
}

void QZMyCenter::HandleOnOverlayShown() {
    OnFullScreenOverlayToggled.Raise(true);
    if (marketingPopup && !marketingPopup->IsOnScreen()) marketingPopup->ShowPopup();
}

void QZMyCenter::HandleOnOverlayHidden() {
    OnFullScreenOverlayToggled.Raise(false);
    ReportOnScreen();
}

void QZMyCenter::HandleOnBackButton() {
    if (marketingPopup && marketingPopup->IsOnScreen()) return marketingPopup->HidePopup();
    // Only the overlay itself: the gate, and the pages over the center, close by themselves.
    if (moduleLoaded && ui && ui->IsOverlayShown()) TryToggleFullScreenOverlay(false);
}

// The game's calls

void QZMyCenter::ToggleButtons(bool show, bool instantly) {
    if (!moduleLoaded || !ui) return;
    ui->SetOpenMyCenterButtonActive(show);
    ui->ToggleOpenMyCenterButton(show, instantly);
    show ? AnimateInNewsPage(instantly) : AnimateOutNewsPage(instantly);
}

void QZMyCenter::AnimateInNewsPage(bool instantly) {
    if (!moduleLoaded) return;
    instantly ? newsPage->AnimateInNewsPageInstantly() : newsPage->AnimateInNewsPage();
}

void QZMyCenter::AnimateOutNewsPage(bool instantly) {
    if (!moduleLoaded) return;
    instantly ? newsPage->AnimateOutNewsPageInstantly() : newsPage->AnimateOutNewsPage();
}

void QZMyCenter::TryOpenMyCenter() {
    if (moduleLoaded && ui && !ui->IsOverlayShown()) ui->OnOpenCenterButtonPressed();
}

// The entries

void QZMyCenter::HandleOnPrimaryService(const std::string& id, int order, Ref<Object> rect) {
    if (ui) ui->AddPrimaryService(id, order, rect);
}

void QZMyCenter::HandleOnSecondaryService(const std::string& id, int order, Ref<Object> content,
                                          Callback<> onClickAction) {
    if (!ui) return;
    int packagedOrder = 0;
    if (QZMyCenterServicesLayoutUtils::TryGetOrderBySubServicesID(id, packagedOrder)) order = packagedOrder;
    ui->AddSecondaryServiceButton(id, order, content, std::move(onClickAction));
}

void QZMyCenter::HandleOnCustomSecondaryService(const std::string& id, int order, Ref<Object> rect) {
    if (ui) ui->AddCustomSecondaryServiceButton(id, order, rect);
}

void QZMyCenter::HandleOnServiceRemoval(const std::string& id) {
    if (ui) ui->RemoveServiceObject(id);
}

void QZMyCenter::HandleOnServiceOpened(const std::string& id) {
    TryToggleFullScreenOverlay(false);
    QZLogger::Log(id + " is on screen.");
}

void QZMyCenter::HandleOnServiceClosed(const std::string& id) {
    TryToggleFullScreenOverlay(true);
    QZLogger::Log(id + " is off screen.");
}

// The backend's section

void QZMyCenter::HandleOnBackendData(const std::string& json) {
    logger.Info("Backend data received");
    try {
        const QZMyCenterData data = QZMyCenterData::Read(json);
        aboutUs->ApplyBackendData(data.aboutData);
        support->ApplyBackendData(data.supportData);
        newsPage->ApplyBackendData(data.newsPageData);
        QZBase::Instance()->RuntimeCoreData().myCenterInformationData.cmsDataVersion = data.cmsDataVersion;
    } catch (const std::exception& exception) {
        logger.Error("Failed to parse Backend data. {}", exception.what());
    }
}
