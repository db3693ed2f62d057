#pragma once

#include "engine/Prelude.h"

/// The module's own texts for its popups. WeChat is used in China, so they are Chinese.
namespace QZWeChatCustomPopupConstStrings {
inline constexpr char WeChatNotInstalled[] = "您的设备未安装微信";
inline constexpr char WeChatNotInstalledOKText[] = "知道了";
} // namespace QZWeChatCustomPopupConstStrings

class UIButton;
class UIImage;
class UIText;

/// The face of a custom popup: its texts and buttons, which call the two entry points below.
class QZWeChatCustomPopupUI : public Component {
public:
    static void Describe(Type<QZWeChatCustomPopupUI>& type);

    /// Buttons off.
    void Initialize();
    void SetTexts(const std::string& message, const std::string& ok, const std::string& cancel);
    void AnimateIn();
    /// The object goes when it has shrunk away.
    void AnimateOut();
    void ToggleButtons(bool enable);

    void OneButtonPopupButtonTapped();
    void TwoButtonPopupButtonTapped(bool isOKButtonTapped);

    Event<> OnOneButtonPopupButtonTapped;
    Event<bool> OnTwoButtonPopupButtonTapped;

private:
    Ref<UIText> txt_Message;
    Ref<UIText> txt_OK;
    Ref<UIText> txt_Cancel;
    Ref<UIButton> btn_OK;
    Ref<UIButton> btn_Cancel;
    Ref<UIButton> btn_Blocker;
    Ref<UIImage> img_Blocker;
    Ref<Object> tr_Panel;
};

/// A small popup of the WeChat module with a notice and one button, or a question with two. One is on screen at a
/// time, and later ones wait their turn. Each answers its callback once: the back key counts as its cancel button.
class QZWeChatCustomPopup : public Component {
public:
    static constexpr std::string_view oneButtonPopupResourcePath = "QZWeChatCustomOneButtonPopup";
    static constexpr std::string_view twoButtonPopupResourcePath = "QZWeChatCustomTwoButtonPopup";

    static void Describe(Type<QZWeChatCustomPopup>& type);

    static void ShowOneButton(const std::string& messageTxt, const std::string& okButtonTxt, Callback<> callBack);
    /// With true for OK.
    static void ShowTwoButton(const std::string& messageTxt, const std::string& okButtonTxt,
                              const std::string& cancelButtonTxt, Callback<bool> callBack);
    /// Answers the one on screen as its back key would.
    static void Close();
    /// The one on screen, if any.
    static Ref<QZWeChatCustomPopup> Current();

    void OnFrame() override;

    Event<> OnOneButtonPopupClose;
    Event<bool> OnTwoButtonPopupClose;

private:
    struct Request {
        std::string message, ok, cancel;
        Callback<> oneButtonAnswer;
        Callback<bool> twoButtonAnswer;
        bool isTwoButton = false;
    };
    struct Queue;

    static Queue& Waiting();
    static void Show(Request request);
    static void ShowNext();
    void Setup(Request request);
    /// None for the one button.
    void Answer(std::optional<bool> isOK);

    Ref<QZWeChatCustomPopupUI> popupUI;
    bool isShowing = false;
    bool isTwoButton = false;
    bool sawBackKeyPress = false;
};
