/*
 * Holds one icon's data, picture and badge, and passes taps on with them. SetIconData just stores;
 * ReloadIconWithCurrentData then decodes the picture and sets the badge. Scale and state are
 * separate from that, so an icon can be loaded while still shrunk and then popped in by the
 * animator.
 */
#include "services/parents_center/cross_promotion/panel/CP3PanelIcon.h"

#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"

void CP3PanelIcon::Describe(Type<CP3PanelIcon>& type) {
    type.Base<Component>()
        .Optional("updateTextSize", &CP3PanelIcon::updateTextSize)
        .Optional("defaultTextSize", &CP3PanelIcon::defaultTextSize)
        .Required("badgeTransform", &CP3PanelIcon::badgeTransform)
        .Required("badgeText", &CP3PanelIcon::badgeText);
}

void CP3PanelIcon::Initialize() {
    rawImage = Get<UIImage>();
    button = Get<UIButton>();
    button->OnClick.Bind(this, &CP3PanelIcon::HandleOnClick);
    // Starts shrunk and deaf to taps, until the panel's entrance turns both around.
    HideIconInstantly();
    ToggleInput(false);
}

void CP3PanelIcon::HandleOnClick() {
    OnIconTapped.Raise(iconData, indexOnPanel);
}

void CP3PanelIcon::ReloadIconWithCurrentData() {
    Self()->SetActive(true);
    SetImageSprite(iconSpriteBytes);
    ToggleBadge();
}

void CP3PanelIcon::SetImageSprite(const std::string& bytes) {
    // The old picture is let go before the new one is decoded.
    DestroyCurrentTextures();
    imageTexture = std::make_shared<const Bitmap>(Bitmap::Decode(bytes).value_or(Bitmap()));
    rawImage->SetBitmap(imageTexture);
}

void CP3PanelIcon::DestroyCurrentTextures() {
    imageTexture.reset();
    // There is no image component before Initialize has run.
    if (rawImage) rawImage->SetBitmap(nullptr);
}

void CP3PanelIcon::ToggleBadge() {
    using namespace CP3IconFeatureType;
    const std::string& type = iconData.featureType;
    // An app with the Update type but an empty label gets no badge, and UsesBadge then also spares
    // the animator its badge steps.
    usesBadge = type != None && type != AlwaysShow && !iconData.featureLabelText.empty();
    if (usesBadge) {
        SetBadgeFontSizeBasedOnFeatureType();
        badgeText->SetText(iconData.featureLabelText);
    }
    badgeTransform->SetActive(usesBadge);
}

void CP3PanelIcon::SetBadgeFontSizeBasedOnFeatureType() {
    // By default 33 for an Update badge and 45 for the others.
    badgeText->SetFontSize(
        float(iconData.featureType == CP3IconFeatureType::Update ? updateTextSize : defaultTextSize));
}

void CP3PanelIcon::ShowIconInstantly() {
    SetIconStateAsShowing();
    Self()->SetLocalScale(1);
    badgeTransform->SetLocalScale(1);
}

void CP3PanelIcon::HideIconInstantly() {
    SetIconStateAsHidden();
    Self()->SetLocalScale(0);
    // The badge has a scale of its own, so that it can pop after its icon.
    badgeTransform->SetLocalScale(0);
}

// Keeps the data and the encoded bytes, from which the icon can be reloaded.
void CP3PanelIcon::Unload() {
    HideIconInstantly();
    Self()->SetActive(false);
    DestroyCurrentTextures();
}

// What is on screen doesn't change until the next reload.
void CP3PanelIcon::SetIconData(CP3IconData data, std::string bytes, int position) {
    iconData = std::move(data);
    iconSpriteBytes = std::move(bytes);
    indexOnPanel = position;
}

void CP3PanelIcon::ToggleInput(bool on) {
    button->SetInteractable(on);
}

bool CP3PanelIcon::IsInteractable() const {
    return button->IsInteractable();
}
