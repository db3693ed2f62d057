#pragma once

#include <optional>
#include <string>
#include <vector>

template <class T> class Type;

/// A WeChat mini program that the game may open.
struct QZWeChatMiniProgramConfigData {
    static void Describe(Type<QZWeChatMiniProgramConfigData>& type);

    std::string id;
    std::string tag;
    std::string path;
};

/// The WeChat module's section of the backend data: the follow popup, the user back-end and the rewards.
struct QZWeChatCMSData {
    static void Describe(Type<QZWeChatCMSData>& type);

    std::string cmsDataVersion;
    std::string popupImageURL;
    /// Counted across runs.
    int maxShowPopupTimes = 1;
    std::string openWeChatPopupInfoText;
    std::string openWeChatPopupOKText;
    std::string openWeChatPopupCloseText;
    std::string gameRewardPopupInfo;
    std::string gameRewardPopupOK;
    /// The subscribe address lies beside it.
    std::string userBackendURL;
    /// Handed to the game with the user's data.
    std::string gameParameters;
    /// "gameReward" among them switches the game's rewards on.
    std::optional<std::vector<std::string>> rewardParameters;
    std::string h5Url;
    /// A new one lets the popup show again.
    std::string configTimestamp;
    // For the account pages, with a binding QR code.
    int boundCheckTimes = 12;
    int boundCheckInterval = 5;
    bool crmEnabled = false;
    std::vector<QZWeChatMiniProgramConfigData> miniProgramConfigs;
    /// The popup's picture cannot be tapped.
    bool turnOffPopupInteraction = false;
};

/// What the maker's WeChat user back-end knows of the device's WeChat user.
struct QZWeChatUserData {
    static void Describe(Type<QZWeChatUserData>& type);

    std::string openID;
    bool isFollowing = false;
    /// As the back-end writes it.
    std::string initialFollowDate;
};

/// The texts of a custom popup. Without a close text it has one button.
struct QZWeChatCustomPopupData {
    std::string PopupDescriptionText;
    std::string PopupOKText;
    std::string PopupCloseText;
};

/// Asks the user back-end to send the subscribed message.
struct QZWeChatSendOpenIDAndURLToBackendRequestData {
    static void Describe(Type<QZWeChatSendOpenIDAndURLToBackendRequestData>& type);

    std::string bundleId;
    std::string openId;
    std::string templateId;
    std::string url;
    std::string platform;
};

struct QZWeChatSendOpenIDAndURLToBackendResponseData {
    static void Describe(Type<QZWeChatSendOpenIDAndURLToBackendResponseData>& type);

    bool data = false;
    /// None when the answer has no code, which is no success.
    std::optional<int> code;
    std::string message;
};

/// The module's stored values.
namespace QZWeChatDataKeys {
inline constexpr char WeChatData_Cache_Key[] = "QZWeChatDataCache";
inline constexpr char WeChatUserData_Cache_Key[] = "QZWeChatUserDataCache";
inline constexpr char WeChat_Popup_Show_Count[] = "QZWeChatPopupShowCount";
} // namespace QZWeChatDataKeys
