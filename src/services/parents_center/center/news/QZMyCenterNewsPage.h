#pragma once

#include "services/parents_center/center/news/NewsPageDataManager.h"

class NewsPageUI;

/// Hears what the pages in the web view say about news: a video was tapped, or a link, which opens outside the app.
class NewsPageWebView : public Tracked {
public:
    static constexpr std::string_view WebViewVideoTapPath = "NewsPageVideoTap";
    static constexpr std::string_view WebViewLinkTapPath = "NewsPageLinkTap";
    static constexpr std::string_view WebViewBuyMessageDicKey = "url";
    static constexpr std::string_view WebViewURLMessageDicKey = "Url=";

    void ToggleNewsPageWebViewEventSubscription(bool subscribe);
    /// The web address after "Url=", or none.
    static std::optional<std::string> LinkOf(const std::string& rawMessage);

private:
    void OnNewsPageWebViewMessageReceived(const std::string& raw, const std::string& path,
                                          const std::map<std::string, std::string>& args);
};

/// The button on the title that shows one of the backend's news items in turn, and opens its page.
class QZMyCenterNewsPage : public Tracked {
public:
    /// On iOS only from version 10 on.
    static bool IsNewsPageEnabled();

    QZMyCenterNewsPage();
    ~QZMyCenterNewsPage() override;

    void Launch();
    void ApplyBackendData(const QZMyCenterNewsPageData& newsPageData);
    void Dispose();

    // Not after a visit of an item that is to be seen once.
    void AnimateInNewsPage();
    void AnimateInNewsPageInstantly();
    void AnimateOutNewsPage();
    void AnimateOutNewsPageInstantly();
    void TryShowNewsPage(bool instantly);
    void TryHideNewsPage(bool instantly);
    void ReturnToForeground();
    void SendToBackground();

    /// From a tap until its page closes.
    bool IsOnScreen() const { return isOnScreen; }
    bool IsLaunched() const { return isLaunched; }
    Ref<NewsPageUI> UI() const { return newsPageUI; }
    const NewsPageDataManager& DataManager() const { return dataManager; }

    /// Whenever IsOnScreen may have changed.
    Event<> OnUIToggled;

private:
    void HandleOnIconsLoaded(const std::string& newsIcon, const NewsPageDataRequestProcessor::Bytes& stickerIcon);
    void HandleOnNewsPageEnter();
    void HandleOnParentsLockOutcome(bool isPassed);
    void OpenPage();
    void HandleOnWebViewClosed(int webViewId);
    void LeaveScreen();

    Ref<NewsPageUI> newsPageUI;
    std::unique_ptr<NewsPageWebView> newsPageWebView;
    NewsPageDataManager dataManager;
    bool isOnScreen = false;
    bool newsPageDataLoaded = false;
    bool isLaunched = false;
    bool hasBeenVisitedAndShouldHide = false;
    int currentWebViewId = -1;
};

/// What the news button tells the analytics.
namespace NewsPageAnalytics {

inline constexpr char NewsPage_Enter_EventName[] = "NewsPage_Enter";
inline constexpr char NewsPopup_Close_EventName[] = "NewsPopupClosed";
inline constexpr char NewsPage_VideoTap_EventName[] = "NewsPage_VideoTap";
inline constexpr char NewsPage_LinkTap_EventName[] = "NewsPageLinkTap";
inline constexpr char NewsPage_WebView_TileID_ParameterID[] = "TileID";

void SendNewsPageEnterEvent();
void SendNewsPopupCloseEvent();
void SendNewsPageWebViewVideoTapEvent(const std::map<std::string, std::string>& args);
void SendNewsPageWebViewLinkTapEvent(const std::map<std::string, std::string>& args);

} // namespace NewsPageAnalytics
