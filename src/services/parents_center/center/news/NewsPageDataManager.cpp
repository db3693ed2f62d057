/*
 * Chooses one news item from the backend's list and passes its pictures on to listeners. Applying
 * backend data drops items by the installed apps, takes an index from a counter kept in the
 * preferences, and asks the request processor for that item's news picture and sticker. Each
 * picture has a slot, filled from the cache or by a web request, and both ways lead to the same
 * completion check. That check's event travels through the manager, so Initialize has to bind it
 * before data is applied.
 */
#include "services/parents_center/center/news/NewsPageDataManager.h"

#include "engine/services/Preferences.h"
#include "services/backend/cache/QZBaseCacher.h"
#include "services/parents_center/center/QZMyCenterConstants.h"
#include "shell/ui/device/QZBaseAppGroupManager.h"

namespace {

constexpr ModuleLog processorLog = QZMyCenterLogger(NewsPageDataRequestProcessor::Classname);
constexpr ModuleLog managerLog = QZMyCenterLogger(NewsPageDataManager::ClassName);

} // namespace

// The pictures

std::string NewsPageDataRequestProcessor::GetFileName(std::string_view url) {
    // The name is also the cache key under ModuleKey: while the cache holds it, RequestIcon makes
    // no web request. "news/a.png" gives "a.png", and an address that ends in "/" gives an empty
    // name.
    const size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

void NewsPageDataRequestProcessor::HandleRequestNewsPageIconAndStickerIcon(const QZMyCenterNewsPageSingleData& entry) {
    if (entry.iconUrl.empty())
        processorLog.Error("News Page Icon URL is null, please check backend-data!");
    else
        RequestIcon(newsPageIcon, entry.iconUrl, GetFileName(entry.iconUrl));
    if (!entry.stickerEnable) return;
    if (entry.stickerImageUrl.empty())
        processorLog.Error("News Page Sticker Icon URL is null, please check backend-data!");
    else
        RequestIcon(stickerIcon, entry.stickerImageUrl, GetFileName(entry.stickerImageUrl));
}

// The callbacks keep a reference to the slot, not a copy. That works because both slots are
// members of this object and live as long as it does.
void NewsPageDataRequestProcessor::RequestIcon(Slot& slot, const std::string& url, const std::string& fileName) {
    // A download still under way for this slot is stopped first, or its late answer could put the
    // earlier picture over the new one.
    std::exchange(slot.request, {}).StopRequest();
    slot.isPending = false;
    if (url.empty()) {
        processorLog.Error("{} Icon URL is null, Please check backend data.", fileName);
        return;
    }
    const Ref<QZBaseCacher> cache = QZBaseCacher::Instance();
    if (cache->IsCached(ModuleKey, fileName)) {
        processorLog.Info("Reading from cache for {} Icon image.", fileName);
        // Set before the read starts: HandleOnBytes clears it, and if the cache answered at once,
        // setting it afterwards would leave the slot pending for good.
        slot.isPending = true;
        cache->ReadFromCache(ModuleKey, fileName,
                             {this, [this, &slot](const Bytes& bytes) { HandleOnBytes(slot, bytes); }});
        CheckForCompletion();
        return;
    }
    slot.isPending = true;
    slot.request = QZWebRequest(QZWebRequest::GetRequestConfiguration(url),
                                {this, [this, &slot, fileName](const QZWebRequestResponseData& response) {
                                     HandleOnResponse(slot, fileName, response);
                                 }});
}

void NewsPageDataRequestProcessor::HandleOnResponse(Slot& slot, const std::string& fileName,
                                                    const QZWebRequestResponseData& response) {
    slot.request = {};
    // An empty body counts as a failure even without an error, so no empty picture is cached or
    // shown.
    if (response.HasError || response.BinaryData().empty()) {
        processorLog.Info("{} Icon Request failed with code: {}", fileName, response.ResponseCode);
        slot.isPending = false;
        // A news picture that is there need not wait for a sticker that will not come.
        return CheckForCompletion();
    }
    processorLog.Info("{} Icon has been downloaded", fileName);
    // A name that the cache refuses is shown all the same, and fetched again next time.
    QZBaseCacher::Instance()->WriteToCache(ModuleKey, fileName, response.BinaryData());
    HandleOnBytes(slot, response.BinaryData());
}

// Cached bytes can be missing, since the type is optional. A sticker without bytes then no longer
// holds up the news picture.
void NewsPageDataRequestProcessor::HandleOnBytes(Slot& slot, const Bytes& bytes) {
    slot.bytes = bytes;
    slot.isPending = false;
    CheckForCompletion();
}

// Runs after each slot's outcome, in whichever order they come. If the news picture arrives while
// the sticker is pending, nothing is raised until the sticker arrives or fails. If the sticker
// comes first, the news picture's arrival raises the event. Without a news picture it is never
// raised.
void NewsPageDataRequestProcessor::CheckForCompletion() {
    if (newsPageIcon.bytes && !stickerIcon.isPending)
        OnNewsPageIconAndPromptIconRequestComplete.Raise(*newsPageIcon.bytes, stickerIcon.bytes);
}

// The items

void NewsPageDataManager::Initialize() {
    dataRequestProcessor.OnNewsPageIconAndPromptIconRequestComplete.Bind(this,
                                                                         &NewsPageDataManager::HandleOnIconsLoaded);
}

void NewsPageDataManager::ApplyBackendData(const QZMyCenterNewsPageData& data) {
    newsPageData = data;
    // The order matters: the index is checked against the list's length, so the items have to be
    // dropped before it is chosen.
    ExcludeInstalledApps();
    SetupNewsPageOrderIndex();
    if (const auto* entry = Current()) dataRequestProcessor.HandleRequestNewsPageIconAndStickerIcon(*entry);
}

void NewsPageDataManager::ExcludeInstalledApps() {
    if (newsPageData.newsPageList.empty()) return;
    const std::vector<std::string>& installed = QZBaseAppGroupManager::Instance().GetInstalledAppsList();
    std::string found;
    for (const std::string& app : installed) found += app + "\n ";
    managerLog.Info("Found installed apps : \n{}", found);
    std::erase_if(newsPageData.newsPageList, [&](const QZMyCenterNewsPageSingleData& entry) {
        const auto& apps = entry.excludeBasedOnInstalledApps;
        // An item goes only when every app it names is installed: one that names A and B stays
        // while only A is there. The check for an empty list is needed because all_of is true for
        // no elements, which would drop each item that names no apps.
        return !apps.empty() && std::ranges::all_of(apps, [&](const auto& app) { return Contains(installed, app); });
    });
}

// Takes the stored index and stores the one after it, so each call moves on by one item. With
// three items, a stored 2 shows the last and stores 3; the next call finds 3 out of range, shows
// item 0 and stores 1.
void NewsPageDataManager::SetupNewsPageOrderIndex() {
    if (Preferences::Has(NewsPageOrderIndexKey)) {
        newsPageOrderIndex = Preferences::GetInt(NewsPageOrderIndexKey);
        // A counter that another build left, or one that ran past a shorter list, starts again.
        if (newsPageOrderIndex < 0 || newsPageOrderIndex >= Count(newsPageData.newsPageList)) newsPageOrderIndex = 0;
    }
    managerLog.Info("NewsPage index to show : {}", newsPageOrderIndex);
    Preferences::SetInt(NewsPageOrderIndexKey, newsPageOrderIndex + 1);
}

// Null when the list is empty, as index 0 is then out of range too. The pointer leads into
// newsPageData, so it must not be kept past the next ApplyBackendData.
const QZMyCenterNewsPageSingleData* NewsPageDataManager::Current() const {
    const auto& list = newsPageData.newsPageList;
    return newsPageOrderIndex >= 0 && newsPageOrderIndex < Count(list) ? &list[newsPageOrderIndex] : nullptr;
}

std::string NewsPageDataManager::GetNewsPageWebsiteUrl() const {
    return Current() ? Current()->websiteUrl : "";
}

bool NewsPageDataManager::GetNewsPageParentsLockOnEnter() const {
    return Current() && Current()->parentsLockOnEnter;
}

bool NewsPageDataManager::NewsPageShouldHideAfterVisit() const {
    return Current() && Current()->hideAfterVisit;
}

bool NewsPageDataManager::GetNewsPageStickerStatus() const {
    return Current() && Current()->stickerEnable;
}

std::string NewsPageDataManager::GetNewsPageStickerTitle() const {
    return Current() ? Current()->stickerTitle : "";
}

std::string NewsPageDataManager::GetNewsPageSpeechBubbleText() const {
    return Current() ? Current()->speechBubbleText : "";
}

// Reads nothing from the cache: it raises the event again with the bytes that the processor holds
// in memory, for a listener that was not ready the first time.
void NewsPageDataManager::LoadNewsPageIconAndStickerIconFromCache() {
    if (const auto& newsIcon = dataRequestProcessor.GetNewsPageIconBytes())
        OnNewsPageIconAndStickerIconLoaded.Raise(*newsIcon, dataRequestProcessor.GetStickerIconBytes());
}

void NewsPageDataManager::HandleOnIconsLoaded(const std::string& newsIcon,
                                              const NewsPageDataRequestProcessor::Bytes& stickerIcon) {
    OnNewsPageIconAndStickerIconLoaded.Raise(newsIcon, stickerIcon);
}
