#pragma once

#include "engine/Prelude.h"
#include "services/parents_center/wechat/sdk/IQZWeChatSDKHelper.h"

class QZWeChatSDKListener;

/// The WeChat module's one way to WeChat: it picks the platform's helper, and makes sure that WeChat is there before
/// asking it for anything that needs an answer.
class QZWeChatSDKManager : public Tracked {
public:
    using Text = const std::string&;

    static constexpr std::string_view ClassName = "QZWeChatSDKManager";

    QZWeChatSDKManager();
    ~QZWeChatSDKManager() override;

    void Initialize();
    /// In place of the platform's own, before Initialize.
    void UseHelper(std::unique_ptr<IQZWeChatSDKHelper> helper);

    bool IsWeChatAppInstalled() const;
    // Without WeChat these raise OnSDKWeChatAppNotInstalled instead.
    void TryOneTimeSubscriptionMessage();
    /// The callback takes the place of the one before, and gets every code that comes until the next.
    void TryAuthLogin(Callback<Text> onAccepted);
    void TryOpenWeChatApp();

    void CheckActionBackFromWeChatApp();
    void OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath);
    /// In Base64, perhaps as a data URL.
    void ShareImageToFriend(Text data);
    void ShareImageToMoments(Text data);
    void ShareImageUrlToFriend(Text imageUrl);
    void ShareImageUrlToMoments(Text imageUrl);
    void ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl);
    void ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl);
    std::string GetWeChatLaunchAppData() const;
    bool HasNewWeChatLaunchAppData() const;

    /// The Base64 text of a picture without a leading "data:image/png;base64,".
    static std::string GetBase64ImageData(std::string_view data);

    Event<> OnSDKWeChatAppNotInstalled;
    /// With the user's openId.
    Event<Text> OnSDKOneTimeSubscriptionMessageConfirmed;
    Event<> OnSDKOneTimeSubscriptionMessageCancelled;
    Event<> OnSDKAuthLoginCancelled;
    Event<> OnSDKAuthLoginDenied;
    Event<QZWeChatSDKShareType> OnSDKShareSucceed;
    Event<> OnSDKOpenAppFromWeChat;

private:
    void HandleOnOneTimeSubscriptionMessageConfirmed(Text openId);
    void HandleOnOneTimeSubscriptionMessageCancelled();
    void HandleOnAuthLoginAccepted(Text code);
    void HandleOnAuthLoginCancelled();
    void HandleOnAuthLoginDenied();
    void HandleOnShareSucceed(QZWeChatSDKShareType shareType);
    void HandleOnOpenAppFromWeChat();
    bool CheckInstalled();

    std::unique_ptr<IQZWeChatSDKHelper> sdkHelper;
    Ref<QZWeChatSDKListener> sdkListener;
    Callback<Text> onSDKAuthLoginAccepted;
};
