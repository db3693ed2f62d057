#pragma once

#include "services/backend/requests/QZWebRequest.h"

/// Fetches the follow popup's picture, through the file cache, and talks to the maker's WeChat user back-end. At most
/// one request of each kind runs; a new picture or user-data request takes the place of the running one.
class QZWeChatDataRequestProcessor : public Tracked {
public:
    using Text = const std::string&;
    /// With the answer, or an empty text when there was none.
    using AnswerCallback = Callback<Text>;

    static constexpr std::string_view ClassName = "QZWeChatDataRequestProcessor";
    static constexpr std::string_view SendOpenIDAndURLToBackendURLParameters = "/subscribe/oneTimeMessage";
    /// The file cache's key.
    static constexpr std::string_view ModuleKey = "QZWeChat";

    void RequestPopupImage(Text url);
    /// The user's data, as a JSON text.
    void RequestUserFollowingData(Text userBackendURL, Text openID, AnswerCallback callback);
    /// Asks the back-end to send the message that the user subscribed to, then fetches the user's data.
    void RequestUserDataAfterAuthorization(Text userBackendURL, Text openID, Text h5URL, AnswerCallback callback);

    /// The user-data address for the openId.
    static std::string UserDataUrl(Text userBackendURL, Text openID);
    /// Beside the user-data address; none for an address that has no path.
    static std::optional<std::string> SubscribeUrl(Text userBackendURL);

    /// With the bytes of the picture.
    Event<Text> OnPopupImageRequestComplete;

private:
    void HandleOnPopupImageRequestDone(const QZWebRequestResponseData& response);
    void HandleOnPopupImageRead(const std::optional<std::string>& bytes);
    void HandleOnUserDataRequestDone(const QZWebRequestResponseData& response);
    void HandleOnSendOpenIdAndUrlToBackendRequestDone(const QZWebRequestResponseData& response);
    void SendOnPopupImageRequestCompleteEvent(Text bytes);
    void EndSubscription(Text answer);

    std::string popupImageFileName;
    QZWebRequest userDataWebRequest;
    QZWebRequest popupImageWebRequest;
    QZWebRequest sendOpenIDAndURLToBackendWebRequest;
    AnswerCallback userDataRequestCallback;
    std::string userBackendURL;
    std::string openID;
    AnswerCallback sendOpenIDAndURLToBackendWebRequestCallback;
};
