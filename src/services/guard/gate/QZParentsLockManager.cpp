/*
 * Routes the static calls to one shared Gate, which joins the data manager, the controller and the
 * callers' show configs. Initialize must come first: until then a showing ends at once as not
 * passed. After it, ShowParentsLock gets the kind of gate from the data manager, adds the config
 * stored for the access point and hands the request to the controller.
 */
#include "services/guard/gate/QZParentsLockManager.h"

#include "services/guard/gate/QZParentsLockController.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr ModuleLog logger{"cobalt", "QZParentsLockManager"};
constexpr char APIVersion[] = "1";

struct Gate : Tracked {
    QZParentsLockDataManager dataManager;
    QZParentsLockController controller;
    std::map<std::string, QZParentsLockShowConfig, std::less<>> showConfigs;
    bool isInitialized = false;

    void HandleOnDataStatusChanged(QZParentsLockDataStatus status) {
        logger.Info("Data Status: {}", EnumName(status));
        // Only a delivery that was read brings a version to publish; other statuses leave the last
        // one in place.
        if (status == QZParentsLockDataStatus::Received)
            QZBase::Instance()->RuntimeCoreData().parentsLockInformationData.cmsDataVersion =
                dataManager.CmsDataVersion();
    }
};

constinit PerRun<Gate> gate;

} // namespace

void QZParentsLockManager::Initialize() {
    logger.Info("Trying to initialize");
    // Without this, a second call would add the status handler again and wipe the data already
    // received.
    if (gate->isInitialized) {
        logger.Info("Already initialized. Skipping.");
        return;
    }
    QZBase::Instance()->RuntimeCoreData().parentsLockInformationData.apiVersion = APIVersion;
    // Added before the data manager subscribes, so that no status is missed.
    gate->dataManager.OnDataStatusChanged.Add(&*gate, &Gate::HandleOnDataStatusChanged);
    gate->dataManager.Initialize();
    gate->isInitialized = true;
}

bool QZParentsLockManager::IsInitialized() {
    return gate->isInitialized;
}

void QZParentsLockManager::Show(Callback<bool> onOutcome, std::string accessPoint) {
    // Wraps the plain callback in a status callback under the same keeper, so both forms take one
    // path and this one passes on just IsPassed.
    Show(StatusCallback(onOutcome.GetKeeper(),
                        [onOutcome](const QZParentsLockStatus& status) { onOutcome(status.IsPassed); }),
         std::move(accessPoint));
}

void QZParentsLockManager::ForceShow(Callback<bool> onOutcome, std::string accessPoint) {
    ForceShow(StatusCallback(onOutcome.GetKeeper(),
                             [onOutcome](const QZParentsLockStatus& status) { onOutcome(status.IsPassed); }),
              std::move(accessPoint));
}

void QZParentsLockManager::ShowParentsLock(StatusCallback onOutcome, std::string accessPoint, bool forceShow) {
    if (!gate->isInitialized) {
        logger.Error("Not initialized. The gate stays shut.");
        onOutcome({accessPoint, "", false});
        return;
    }
    QZParentsLockDataManager::ShowData data = gate->dataManager.GenerateShowData(accessPoint, forceShow);
    // The config is copied, so it serves later showings too until it is removed. Without one,
    // ShowConfig stays unset and the gate keeps its defaults.
    if (!accessPoint.empty())
        if (const auto config = gate->showConfigs.find(accessPoint); config != gate->showConfigs.end())
            data.ShowConfig = config->second;
    gate->controller.Show(std::move(data), std::move(onOutcome));
}

void QZParentsLockManager::ForceClose() {
    gate->controller.ForceClose();
}

bool QZParentsLockManager::IsActiveAndVisible() {
    return gate->isInitialized && gate->controller.IsActiveAndVisible();
}

void QZParentsLockManager::AddShowConfigByAccessPoint(const std::string& accessPoint, QZParentsLockShowConfig config) {
    // Replaces an earlier config for the same access point; a request already made keeps its own
    // copy.
    gate->showConfigs[accessPoint] = std::move(config);
}

bool QZParentsLockManager::RemoveShowConfigByAccessPoint(const std::string& accessPoint) {
    return gate->showConfigs.erase(accessPoint) > 0;
}

Event<>& QZParentsLockManager::OnParentsLockOpen() {
    return gate->controller.OnParentsLockOpen;
}

Event<bool>& QZParentsLockManager::OnParentsLockDestroy() {
    return gate->controller.OnParentsLockDestroy;
}

Callback<>& QZParentsLockManager::OnParentsLockPanelScaleFinished() {
    return gate->controller.OnParentsLockPanelScaleFinished;
}
