/*
 * Turns an app's icon address into the icon's bytes, read from the file cache when the address's
 * file name is stored there and downloaded otherwise. A request that goes to the cache or the
 * network stands in activeRequests under its app with a number of its own, and its answer counts
 * only while that number stands there. Asking again for the app or stopping everything removes it,
 * which silences the older answer. Entries go before OnRequestComplete is raised, so a handler may
 * request icons again from inside it.
 */
#include "services/parents_center/cross_promotion/CP3DataRequestProcessor.h"

#include "services/backend/cache/QZBaseCacher.h"
#include "services/parents_center/cross_promotion/CP3Logger.h"

namespace {

constexpr const ModuleLog& logger = CP3Logger::RequestProcessor;

} // namespace

// "a/b/icon.png" gives "icon.png", a text without a slash comes back whole, and one that ends in a
// slash gives an empty name.
std::string CP3DataRequestProcessor::FileNameOf(std::string_view address) {
    const size_t slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

void CP3DataRequestProcessor::Initialize() {
    StopAllRequests();
}

void CP3DataRequestProcessor::RequestIcon(const CP3IconData& iconData) {
    const std::string fileName = FileNameOf(iconData.iconDownloadUrl);
    // The app's older request is dropped even when the new address turns out to be empty.
    if (const auto running = activeRequests.find(iconData.appBundleId); running != activeRequests.end()) {
        running->second.request.StopRequest();
        activeRequests.erase(running);
    }
    if (iconData.iconDownloadUrl.empty()) {
        logger.Error("URL of {} is empty or NULL, please check the backend configuration!", iconData.appBundleId);
        return Complete(iconData, std::nullopt);
    }

    // Numbers only grow: if read 4 answers after the same app was requested again as 5, Settle
    // finds 5 and the old bytes are dropped.
    const int number = ++requestsMade;
    const std::string cacheKey(CacheKey);
    const Ref<QZBaseCacher> cache = QZBaseCacher::Instance();
    if (cache->IsCached(cacheKey, fileName)) {
        logger.Info("Reading from cache for {}", iconData.appBundleId);
        // Entered before the read starts, so that its answer finds the number however soon it
        // comes.
        activeRequests[iconData.appBundleId] = {number, {}};
        const auto onRead = [this, iconData, number](const std::optional<std::string>& bytes) {
            if (Settle(iconData.appBundleId, number)) Complete(iconData, bytes);
        };
        // A refused read is answered here with no bytes. Settling first keeps a callback of that
        // read from counting.
        if (!cache->ReadFromCache(cacheKey, fileName, {this, onRead})) {
            Settle(iconData.appBundleId, number);
            Complete(iconData, std::nullopt);
        }
        return;
    }

    const auto onDone = [this, iconData, number](const QZWebRequestResponseData& response) {
        HandleOnIconDownloaded(iconData, number, response);
    };
    activeRequests[iconData.appBundleId] = {
        number, QZWebRequest(QZWebRequest::GetRequestConfiguration(iconData.iconDownloadUrl), {this, onDone})};
}

void CP3DataRequestProcessor::StopAllRequests() {
    // The map is emptied before the first stop. Cache reads run on, but Settle no longer finds
    // them.
    for (const auto& [appBundleId, active] : std::exchange(activeRequests, {})) active.request.StopRequest();
}

bool CP3DataRequestProcessor::Settle(const std::string& appBundleId, int number) {
    const auto active = activeRequests.find(appBundleId);
    if (active == activeRequests.end() || active->second.number != number) return false;
    activeRequests.erase(active);
    return true;
}

void CP3DataRequestProcessor::HandleOnIconDownloaded(const CP3IconData& iconData, int number,
                                                     const QZWebRequestResponseData& response) {
    // The response belongs to the request, which must outlive this call.
    const auto active = activeRequests.find(iconData.appBundleId);
    if (active == activeRequests.end() || active->second.number != number) return;
    const QZWebRequest request = std::move(active->second.request);
    activeRequests.erase(active);

    // An empty body counts as a failure even without an error, so it never reaches the cache.
    if (response.HasError || response.BinaryData().empty()) {
        logger.Error("CPDataManager was not able to download image for {} at: {}", iconData.appBundleId,
                     response.RequestUrl);
        return Complete(iconData, std::nullopt);
    }
    logger.Info("Icon for {} has been downloaded", iconData.appBundleId);
    // Before it is handed on, so that a run that starts from the handler finds it.
    QZBaseCacher::Instance()->WriteToCache(std::string(CacheKey), FileNameOf(iconData.iconDownloadUrl),
                                           response.BinaryData());
    Complete(iconData, response.BinaryData());
}

void CP3DataRequestProcessor::Complete(const CP3IconData& iconData, const std::optional<std::string>& bytes) {
    OnRequestComplete.Raise(iconData, bytes);
}
