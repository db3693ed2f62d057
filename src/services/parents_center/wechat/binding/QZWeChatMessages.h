#pragma once

#include <map>
#include <string>

/// The texts of the account pages for binding WeChat, by key. They are Chinese, as WeChat is used in China.
namespace QZWeChatMessages {

inline constexpr char BindingPageSkipButtonTextKey[] = "BindingPageSkipButtonTextKey";
inline constexpr char BindingPageSkipButtonText[] = "跳过";
inline constexpr char BindingPageMessageTextKey[] = "BindingPageMessageTextKey";
inline constexpr char BindingPageMessageText[] = "绑定微信号后，可以通过微信查看学习报告和最新内容";
inline constexpr char BindingAccountButtonTextKey[] = "BindingAccountTextKey";
inline constexpr char BindingAccountButtonText[] = "绑定微信";
inline constexpr char UnbindingAccountButtonTextKey[] = "UnbindingAccountButtonTextKey";
inline constexpr char UnbindingAccountButtonText[] = "解绑微信";
inline constexpr char BindingPageAccountBindingButtonTextKey[] = "BindingPageAccountBindingButtonTextKey";
inline constexpr char BindingPageAccountBindingButtonText[] = "绑定微信";
inline constexpr char BindingQRCodePageHeaderTextKey[] = "BindingQRCodePageHeaderTextKey";
inline constexpr char BindingQRCodePageHeaderText[] = "绑定微信";
inline constexpr char BindingQRCodePageIntroductionTextKey[] = "BindingQRCodePageIntroductionTextKey";
inline constexpr char BindingQRCodePageIntroductionText[] = "微信扫描二维码，\n关注成功后即可收到学习报告";
inline constexpr char BindingQRCodePageSafeTipMessageTextKey[] = "BindingQRCodePageSafeTipMessageTextKey";
inline constexpr char BindingQRCodePageSafeTipMessageText[] = "为确保账户安全，请家长使用本人微信扫码绑定";
inline constexpr char BindingQRCodeTimeOutMessageTextKey[] = "BindingQRCodeTimeOutMessageTextKey";
inline constexpr char BindingQRCodeTimeOutMessageText[] = "二维码已过期，\n您可以刷新二维码重新扫描，或关闭窗口";
inline constexpr char BindingSuccessfulTextKey[] = "BindingSuccessfulTextKey";
inline constexpr char BindingSuccessfulText[] = "绑定成功";
inline constexpr char BindingFailedTextKey[] = "BindingFailedTextKey";
inline constexpr char BindingFailedText[] = "绑定失败!";
inline constexpr char UnbindingConfirmMessageTextKey[] = "UnbindingConfirmMessageTextKey";
inline constexpr char UnbindingConfirmMessageText[] = "确定解绑微信吗?";
inline constexpr char UnbindingSuccessfulTextKey[] = "UnbindingSuccessfulTextKey";
inline constexpr char UnbindingSuccessfulText[] = "解绑成功!";
inline constexpr char UnbindingFailedTextKey[] = "UnbindingFailedTextKey";
inline constexpr char UnbindingFailedText[] = "解绑失败!";
inline constexpr char AccountBindingKnownButtonTextKey[] = "AccountBindingKnownButtonTextKey";
inline constexpr char AccountBindingKnownButtonText[] = "知道了";
inline constexpr char AccountBindingOKButtonTextKey[] = "AccountBindingOKButtonTextKey";
inline constexpr char AccountBindingOKButtonText[] = "确定";
inline constexpr char AccountBindingCancelButtonTextKey[] = "AccountBindingCancelButtonTextKey";
inline constexpr char AccountBindingCancelButtonText[] = "取消";
inline constexpr char BindingSuccessfulQRCodeIntroductionTextKey[] = "BindingSuccessfulQRCodeIntroductionTextKey";
inline constexpr char BindingSuccessfulQRCodeIntroductionText[] =
    "关注微信公众号，即可微信查看学习报告，获得更多会员福利";
inline constexpr char BindingSuccessfulQRCodeScanFlowTextKey[] = "BindingSuccessfulQRCodeScanFlowTextKey";
inline constexpr char BindingSuccessfulQRCodeScanFlowText[] =
    "扫描关注或保存二维码 > 打开微信 > 扫一扫 > 扫码保存的二维码";
inline constexpr char BindingSuccessfulSaveQRCodeOpenAppButtonTextKey[] =
    "BindingSuccessfulSaveQRCodeOpenAppButtonTextKey";
inline constexpr char BindingSuccessfulSaveQRCodeOpenAppButtonText[] = "保存二维码并启动微信";
inline constexpr char AccountAlreadyBindTextKey[] = "AccountAlreadyBindTextKey";
inline constexpr char AccountAlreadyBindText[] = "您的微信已绑定其他账号，\n请先解绑后重试。";

/// Every text by its key, made at the first call.
const std::map<std::string, std::string>& GetDictionary();
/// The key itself when it has no text.
std::string GetLocalizedMessage(const std::string& key);
/// Adds the module's translation of the English text under that text, with each "\n" written out as a line break.
void AddLocalizedMessageToDictionary(const std::string& referenceString);

} // namespace QZWeChatMessages
