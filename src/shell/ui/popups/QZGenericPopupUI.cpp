/*
 * Fills one popup from its configuration and turns button taps, link taps and the back key into
 * events for its owner. SetupPopupAndShow adds handlers without removing earlier ones, so an
 * instance is set up once, and it activates the popup last. Dispose ends the instance. The custom
 * config at the end lets a build supply its own popup template.
 */
#include "shell/ui/popups/QZGenericPopupUI.h"

#include "common/helpers/QZLogger.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIControls.h"
#include "shell/ui/UIClickableText.h"

void QZGenericPopupUI::Describe(Type<QZGenericPopupUI>& type) {
    type.Base<Component>()
        .Required("background", &QZGenericPopupUI::background)
        .Required("header", &QZGenericPopupUI::header)
        .Required("message", &QZGenericPopupUI::message)
        .Required("watermark", &QZGenericPopupUI::watermark)
        .Required("leftButton", &QZGenericPopupUI::leftButton)
        .Required("rightButton", &QZGenericPopupUI::rightButton)
        .Optional("defaultColor", &QZGenericPopupUI::defaultColor)
        .Optional("transparentColor", &QZGenericPopupUI::transparentColor);
}

void QZGenericPopupUI::SetupPopupAndShow(const QZGenericPopupBaseConfiguration& config) {
    FitScreen();
    // Turning the device can swap width and height while the popup is open, and the canvas match
    // depends on which is greater.
    Screen::OnResized().Add(this, &QZGenericPopupUI::FitScreen);
    background->SetColor(config.IsTransparent ? transparentColor : defaultColor);
    message->SetText(config.MessageText);
    message->OnLinkClicked.Add(this, [this](const std::string& target) { OnHrefTextTapped.Raise(target); });
    watermark->SetText(config.WatermarkText);

    for (const bool isRight : {false, true}) {
        const Ref<UIButton> button = isRight ? rightButton : leftButton;
        // Inactive children are included because the popup is activated only at the end of this
        // method.
        button->GetInChildren<UIText>(Inactive::Include)
            ->SetText(isRight ? config.RightButtonText : config.LeftButtonText);
        button->OnClick.Add(this, [this, isRight] { OnPopupButtonOneTapped.Raise(isRight); });
    }
    leftButton->Self()->SetActive(!config.LeftButtonText.empty());
    ShowHeader(config);

    Get<UICanvas>()->SetOrder(config.UseMaxCameraDepth ? MaxCameraDepth : DefaultCameraDepth);
    Self()->SetActive(true);
}

void QZGenericPopupUI::ShowHeader(const QZGenericPopupBaseConfiguration& config) {
    const bool isCustom = config.ConfigurationType == PopupConfigurationType::Custom;
    // The enum's name is part of the key: Wibbet_Happy looks for "mascots#Wibbet_Happy".
    const Picture mascot = Picture::Find("mascots#" + EnumName(config.HeaderIcon));
    const Template custom = isCustom ? Template::Find(config.CustomHeaderIconResourcesPath) : Template();
    header->SetPicture(mascot);
    header->SetEnabled(bool(mascot));
    // The object must be active for either kind of header, since a custom one is instantiated
    // under it. With a custom template and no mascot, the picture is disabled but its object stays
    // active. With neither, the whole header is hidden.
    header->Self()->SetActive(mascot || custom);
    if (!custom) return;
    const Ref<UIRect> icon = custom.Instantiate(header->Self())->GetOrAdd<UIRect>();
    icon->SetAnchor(Anchor::Bottom);
    icon->SetAnchoredPosition({0, 0});
}

void QZGenericPopupUI::FitScreen() {
    constexpr float PortraitCanvasScalerMatch = 0.25f;
    // A screen of 1080 by 1920 gives 0.25, and one of 1920 by 1080 gives 1. A square one counts as
    // landscape.
    Get<UICanvas>()->SetMatch(Screen::Height() > Screen::Width() ? PortraitCanvasScalerMatch : 1);
}

void QZGenericPopupUI::OnFrame() {
    sawBackKeyPress |= Input::WasPressed(Key::Escape);
    // A release counts only after a press seen by this popup. If the key went down before the
    // popup came, the flag is still false when it goes up, and nothing is answered.
    if (sawBackKeyPress && Input::WasReleased(Key::Escape)) {
        Input::Consume(Key::Escape);
        OnPopupButtonOneTapped.Raise(false);
    }
}

void QZGenericPopupUI::Dispose() {
    // A second finger may lift on a button in this very frame.
    OnPopupButtonOneTapped.Clear();
    Self()->SetActive(false);
    Self()->Destroy();
}

void QZGenericPopupCustomUIConfig::Describe(Type<QZGenericPopupCustomUIConfig>& type) {
    type.Base<Component>().Optional("CustomGenericPopupPrefab",
                                    &QZGenericPopupCustomUIConfig::CustomGenericPopupPrefab);
}

// A null result is an ordinary case: the manager then uses the standard templates.
Ref<QZGenericPopupCustomUIConfig> QZGenericPopupCustomUIConfig::LoadConfigSetup() {
    const Template found = Template::Find("QZGenericPopup/QZGenericPopupCustomUIConfig");
    QZLogger::Log(found ? "QZGenericPopup Custom UI Config Load: " + found.Name()
                        : "QZGenericPopup Custom UI Config: Config is null");
    return found ? found.Peek<QZGenericPopupCustomUIConfig>() : nullptr;
}
