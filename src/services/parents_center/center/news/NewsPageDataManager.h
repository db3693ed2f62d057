#pragma once

#include "services/backend/requests/QZWebRequest.h"
#include "services/parents_center/center/QZMyCenterData.h"

/// Fetches the pictures of one news item, once: later runs read them from the cache.
class NewsPageDataRequestProcessor : public Tracked {
public:
    static constexpr std::string_view Classname = "NewsPageDataRequestProcessor";
    /// The cache's key for the pictures.
    static constexpr char ModuleKey[] = "QZMyCenter";

    using Bytes = std::optional<std::string>;

    void HandleRequestNewsPageIconAndStickerIcon(const QZMyCenterNewsPageSingleData& entry);
    const Bytes& GetNewsPageIconBytes() const { return newsPageIcon.bytes; }
    const Bytes& GetStickerIconBytes() const { return stickerIcon.bytes; }
    /// What follows the address's last "/", or the whole address.
    static std::string GetFileName(std::string_view url);

    /// With the news picture, and the sticker's when there is one: once the news picture is there and the sticker's is
    /// no longer awaited.
    Event<const std::string&, const Bytes&> OnNewsPageIconAndPromptIconRequestComplete;

private:
    struct Slot {
        QZWebRequest request;
        Bytes bytes;
        bool isPending = false;
    };

    void RequestIcon(Slot& slot, const std::string& url, const std::string& fileName);
    void HandleOnResponse(Slot& slot, const std::string& fileName, const QZWebRequestResponseData& response);
    void HandleOnBytes(Slot& slot, const Bytes& bytes);
    void CheckForCompletion();

    Slot newsPageIcon;
    Slot stickerIcon;
};

/// The news items of the backend's section, of which each section shows the next one in turn.
class NewsPageDataManager : public Tracked {
public:
    static constexpr std::string_view ClassName = "NewsPageDataManager";
    /// In the preferences: the index of the item that the next section shows.
    static constexpr std::string_view NewsPageOrderIndexKey = "NewsPageOrderIndexKey";

    void Initialize();
    void ApplyBackendData(const QZMyCenterNewsPageData& data);

    /// The item that is shown, if any.
    const QZMyCenterNewsPageSingleData* Current() const;
    int CurrentIndex() const { return newsPageOrderIndex; }
    // Empty or false without an item.
    std::string GetNewsPageWebsiteUrl() const;
    bool GetNewsPageParentsLockOnEnter() const;
    bool NewsPageShouldHideAfterVisit() const;
    bool GetNewsPageStickerStatus() const;
    std::string GetNewsPageStickerTitle() const;
    std::string GetNewsPageSpeechBubbleText() const;

    /// Tells the pictures that are there again.
    void LoadNewsPageIconAndStickerIconFromCache();

    Event<const std::string&, const NewsPageDataRequestProcessor::Bytes&> OnNewsPageIconAndStickerIconLoaded;

private:
    void ExcludeInstalledApps();
    void SetupNewsPageOrderIndex();
    void HandleOnIconsLoaded(const std::string& newsIcon, const NewsPageDataRequestProcessor::Bytes& stickerIcon);

    NewsPageDataRequestProcessor dataRequestProcessor;
    QZMyCenterNewsPageData newsPageData;
    int newsPageOrderIndex = 0;
};
