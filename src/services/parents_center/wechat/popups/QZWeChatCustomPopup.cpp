/*
 * Puts up one popup at a time and hands its answer to the caller. A request enters a shared queue;
 * the front one is built from the one-button or two-button template, has its face's events tied to
 * Answer, and grows in. A tap, the back key and Close all end in Answer, which starts the
 * shrinking, frees the place on screen, calls back and then brings up the next request.
 */
#include "services/parents_center/wechat/popups/QZWeChatCustomPopup.h"

#include "engine/input/Input.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "services/parents_center/wechat/popups/QZWeChatPopupAnimator.h"

// The face

void QZWeChatCustomPopupUI::Describe(Type<QZWeChatCustomPopupUI>& type) {
    using U = QZWeChatCustomPopupUI;
    type.Base<Component>()
        .Required("txt_Message", &U::txt_Message)
        .Required("txt_OK", &U::txt_OK)
        .Optional("txt_Cancel", &U::txt_Cancel)
        .Required("btn_OK", &U::btn_OK)
        .Optional("btn_Cancel", &U::btn_Cancel)
        .Required("btn_Blocker", &U::btn_Blocker)
        .Required("img_Blocker", &U::img_Blocker)
        .Required("tr_Panel", &U::tr_Panel)
        .Action("OneButtonPopupButtonTapped", &U::OneButtonPopupButtonTapped)
        .Action("TwoButtonPopupButtonTapped", &U::TwoButtonPopupButtonTapped);
}

void QZWeChatCustomPopupUI::Initialize() {
    ToggleButtons(false);
}

void QZWeChatCustomPopupUI::SetTexts(const std::string& message, const std::string& ok, const std::string& cancel) {
    txt_Message->SetText(message);
    txt_OK->SetText(ok);
    // A template may have no cancel label, and an empty text leaves the label as it was.
    if (txt_Cancel && !cancel.empty()) txt_Cancel->SetText(cancel);
}

void QZWeChatCustomPopupUI::AnimateIn() {
    Self()->SetActive(true);
    // Buttons work only once the panel has grown in. The back key does not wait for that, as it
    // goes by isShowing.
    QZWeChatPopupAnimator::Instance()->AnimateInPopup(img_Blocker, tr_Panel, {this, [this] { ToggleButtons(true); }});
}

void QZWeChatCustomPopupUI::AnimateOut() {
    ToggleButtons(false);
    // The answer is given while the panel still shrinks, so the object outlives it until this
    // callback.
    QZWeChatPopupAnimator::Instance()->AnimateOutPopup(img_Blocker, tr_Panel, {this, [this] { Self()->Destroy(); }});
}

void QZWeChatCustomPopupUI::ToggleButtons(bool enable) {
    for (const Ref<UIButton>& button : {btn_Blocker, btn_OK, btn_Cancel})
        if (button) button->SetInteractable(enable);
}

void QZWeChatCustomPopupUI::OneButtonPopupButtonTapped() {
    OnOneButtonPopupButtonTapped.Raise();
}

void QZWeChatCustomPopupUI::TwoButtonPopupButtonTapped(bool isOKButtonTapped) {
    OnTwoButtonPopupButtonTapped.Raise(isOKButtonTapped);
}

// The popup

struct QZWeChatCustomPopup::Queue {
    // The popup that still awaits its answer; one that is shrinking away is no longer held here.
    Ref<QZWeChatCustomPopup> instance;
    std::deque<Request> requests;
};

void QZWeChatCustomPopup::Describe(Type<QZWeChatCustomPopup>& type) {
    type.Base<Component>().Required("popupUI", &QZWeChatCustomPopup::popupUI);
}

QZWeChatCustomPopup::Queue& QZWeChatCustomPopup::Waiting() {
    return RunValue<Queue>();
}

Ref<QZWeChatCustomPopup> QZWeChatCustomPopup::Current() {
    return Waiting().instance;
}

void QZWeChatCustomPopup::ShowOneButton(const std::string& messageTxt, const std::string& okButtonTxt,
                                        Callback<> callBack) {
    Show({.message = messageTxt, .ok = okButtonTxt, .oneButtonAnswer = std::move(callBack)});
}

void QZWeChatCustomPopup::ShowTwoButton(const std::string& messageTxt, const std::string& okButtonTxt,
                                        const std::string& cancelButtonTxt, Callback<bool> callBack) {
    Show({.message = messageTxt,
          .ok = okButtonTxt,
          .cancel = cancelButtonTxt,
          .twoButtonAnswer = std::move(callBack),
          .isTwoButton = true});
}

void QZWeChatCustomPopup::Show(Request request) {
    Waiting().requests.push_back(std::move(request));
    // While a popup is up the request just waits, and that popup's Answer brings it on.
    if (!Current()) ShowNext();
}

void QZWeChatCustomPopup::ShowNext() {
    Queue& queue = Waiting();
    if (queue.requests.empty()) return;
    // Moved out first, because pop_front destroys the element.
    Request request = std::move(queue.requests.front());
    queue.requests.pop_front();
    const std::string_view path = request.isTwoButton ? twoButtonPopupResourcePath : oneButtonPopupResourcePath;
    const Ref<QZWeChatCustomPopup> popup = Template::Get(path).Instantiate<QZWeChatCustomPopup>();
    // The place is taken before Setup, so a request made from here on finds Current() set and
    // waits.
    queue.instance = popup;
    popup->Setup(std::move(request));
}

void QZWeChatCustomPopup::Setup(Request request) {
    Self()->KeepAcrossScenes();
    isTwoButton = request.isTwoButton;
    popupUI->Initialize();
    popupUI->SetTexts(request.message, request.ok, request.cancel);
    if (isTwoButton) {
        OnTwoButtonPopupClose.Add(std::move(request.twoButtonAnswer));
        popupUI->OnTwoButtonPopupButtonTapped.Add(this, [this](bool isOK) { Answer(isOK); });
    } else {
        OnOneButtonPopupClose.Add(std::move(request.oneButtonAnswer));
        popupUI->OnOneButtonPopupButtonTapped.Add(this, [this] { Answer(std::nullopt); });
    }
    isShowing = true;
    popupUI->AnimateIn();
}

void QZWeChatCustomPopup::Close() {
    // A question gets false, the same as its cancel button; a notice has no value to give.
    if (const Ref<QZWeChatCustomPopup> popup = Current())
        popup->Answer(popup->isTwoButton ? std::optional(false) : std::nullopt);
}

void QZWeChatCustomPopup::OnFrame() {
    // A release counts only after this popup has seen a press. The release that closes one popup
    // therefore cannot close the next, whose flag starts as false.
    sawBackKeyPress |= Input::WasPressed(Key::Escape);
    if (!isShowing || !sawBackKeyPress || !Input::WasReleased(Key::Escape)) return;
    Input::Consume(Key::Escape);
    Close();
}

void QZWeChatCustomPopup::Answer(std::optional<bool> isOK) {
    // The first answer wins: a back key during the shrinking finds the flag cleared and goes no
    // further.
    if (!std::exchange(isShowing, false)) return;
    popupUI->OnOneButtonPopupButtonTapped.RemoveAll(this);
    popupUI->OnTwoButtonPopupButtonTapped.RemoveAll(this);
    popupUI->AnimateOut();
    // Freed before the callbacks run, so that a Show made inside one can put up a popup at once.
    // If A already waits and the callback asks for B, the queue holds A, B and A comes up; the
    // check at the end then finds Current() set and leaves B waiting.
    if (Waiting().instance.Get() == this) Waiting().instance = {};

    if (isTwoButton)
        OnTwoButtonPopupClose.Raise(isOK.value_or(false));
    else
        OnOneButtonPopupClose.Raise();
    // The object lives on until it has shrunk, so the callbacks are dropped now and not with it.
    OnOneButtonPopupClose.Clear();
    OnTwoButtonPopupClose.Clear();
    // The answer may have asked for the next one itself.
    if (!Current()) ShowNext();
}
