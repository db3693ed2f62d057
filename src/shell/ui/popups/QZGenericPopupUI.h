#pragma once

#include "engine/Prelude.h"
#include "shell/ui/popups/QZGenericPopupConfiguration.h"

class UIButton;
class UIClickableText;
class UIImage;
class UIRect;
class UIText;

/// One generic popup on screen. It sits on the popup's canvas.
class QZGenericPopupUI : public Component {
public:
    // The canvas's order.
    static constexpr int DefaultCameraDepth = 98;
    static constexpr int MaxCameraDepth = 100;

    static void Describe(Type<QZGenericPopupUI>& type);

    void SetupPopupAndShow(const QZGenericPopupBaseConfiguration& config);
    void Dispose();

    /// With true for the right button.
    Event<bool> OnPopupButtonOneTapped;
    Event<const std::string&> OnHrefTextTapped;

    void OnFrame() override;

private:
    void ShowHeader(const QZGenericPopupBaseConfiguration& config);
    void FitScreen();

    Ref<UIImage> background;
    Ref<UIImage> header;
    Ref<UIClickableText> message;
    Ref<UIText> watermark;
    Ref<UIButton> leftButton, rightButton;
    Color defaultColor, transparentColor = Color::Clear();
    /// The key that opened the popup must not also answer it.
    bool sawBackKeyPress = false;
};

/// Gives every popup of a build another look: a template "QZGenericPopup/QZGenericPopupCustomUIConfig" with this on it.
class QZGenericPopupCustomUIConfig : public Component {
public:
    static void Describe(Type<QZGenericPopupCustomUIConfig>& type);
    /// Empty when the build has none.
    static Ref<QZGenericPopupCustomUIConfig> LoadConfigSetup();

    /// Has a QZGenericPopupUI.
    Template CustomGenericPopupPrefab;
};
