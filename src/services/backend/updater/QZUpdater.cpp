#include "services/backend/updater/QZUpdater.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Json.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"
#include "shell/framework/modules/QZModuleVersionChecker.h"

class QZUpdaterProxy : public IQZBaseModuleProxy {
public:
    static void Describe(Type<QZUpdaterProxy>& type) { type.Base<IQZBaseModuleProxy>(); }

    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZUpdater; }
    void Initialize() override {
        if (QZUpdater::IsInitialized()) return;
        const Ref<Object> object = Object::Create(GetModuleKey());
        object->KeepAcrossScenes();
        object->Add<QZUpdater>()->Initialize();
        ReportInitialized();
    }
};

class QZUpdaterModuleVersionInformation : public IModuleVersionInformation {
public:
    static void Describe(Type<QZUpdaterModuleVersionInformation>& type) { type.Base<IModuleVersionInformation>(); }

    const TypeInfo& TargetModuleInformationType() const override { return TypeOf<UpdaterInformationData>(); }
    std::string ChangelogPath() const override { return "Assets/QZUpdater/changelog.txt"; }
};

void QZUpdater::Describe(Type<QZUpdater>& type) {
    type.Base<Component>().Action("OnAlertClosed", &QZUpdater::OnAlertClosed);
}

void QZUpdater::Initialize() {
    if (IsInitialized()) {
        QZUpdaterLog.Warning("Already initialized. Cannot initialize twice.");
        return;
    }
    QZBase::Instance()->RuntimeCoreData().updaterInformationData.apiVersion = QZUpdaterConstants::ApiVersion;
    QZBaseEventAggregator::GetEvent<OnUpdaterReceiveDataEvent>().Subscribe(this, &QZUpdater::OnDataReceived);
    ExistingSingleton<QZUpdater>() = this;
    alertController.Initialize();
    QZUpdaterLog.Info("Well initialized!");
}

void QZUpdater::OnDataReceived(const std::string& jsonData) {
    try {
        data = Json::Read<QZUpdaterData>(jsonData);
    } catch (const std::exception&) {
        QZUpdaterLog.Warning("Data is corrupted.");
        return;
    }
    QZUpdaterLog.Info("Processing data.");
    QZBase::Instance()->RuntimeCoreData().updaterInformationData.cmsDataVersion = data.cmsDataVersion;

    isAlertPending = QZUpdaterDataValidator::ValidateCoreData(data);
    if (isAlertPending) OnAlertPending.Raise();
    if (QZUpdaterDataValidator::ValidateGameCustomisableData(data)) {
        hasGameCustomisableAlert = true;
        OnGameCustomisableAlertReceived.Raise();
    }
}

void QZUpdater::ShowAlert() {
    if (!std::exchange(isAlertPending, false)) {
        QZUpdaterLog.Warning("There is no alert pending.");
        return;
    }
    QZUpdaterLog.Info("Showing an alert.");
    alertController.ShowAlert(data.core);
}

void QZUpdater::OnAlertClosed(const std::string& alertValue) {
    QZUpdaterLog.Info("Native alert closed with value: {}", alertValue);
    QZUpdaterAlertController::OnAlertClosed(alertValue, data.core);
}
