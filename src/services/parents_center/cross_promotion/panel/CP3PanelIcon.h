#pragma once

#include "services/parents_center/cross_promotion/CP3Data.h"

class Bitmap;
class UIButton;
class UIImage;
class UIText;

NAMED_ENUM(CP3PanelIconState, Hidden, Showing);

/// One app's icon on the cross-promotion panel, with a badge for what is new about it.
class CP3PanelIcon : public Component {
public:
    static void Describe(Type<CP3PanelIcon>& type);

    void Initialize();
    /// Shows the picture and the badge of what it was given.
    void ReloadIconWithCurrentData();
    void ShowIconInstantly();
    void HideIconInstantly();
    /// Hidden and inactive, without its picture.
    void Unload();
    /// A PNG or JPEG file. Anything else leaves the tile blank.
    void SetImageSprite(const std::string& bytes);
    void ToggleBadge();
    void SetBadgeFontSizeBasedOnFeatureType();
    void DestroyCurrentTextures();

    void SetIconData(CP3IconData data, std::string bytes, int position);
    /// Whether it shows one of the panel's icons.
    void SetActive(bool active) { isActive = active; }
    void ToggleInput(bool on);
    void SetIconStateAsShowing() { iconState = CP3PanelIconState::Showing; }
    void SetIconStateAsHidden() { iconState = CP3PanelIconState::Hidden; }

    Ref<Object> BadgeTransform() const { return badgeTransform; }
    CP3PanelIconState IconState() const { return iconState; }
    bool UsesBadge() const { return usesBadge; }
    bool IsActive() const { return isActive; }
    const CP3IconData& IconData() const { return iconData; }
    int IndexOnPanel() const { return indexOnPanel; }
    bool IsInteractable() const;

    /// With its app and its place on the panel, counted from 0.
    Event<const CP3IconData&, int> OnIconTapped;

private:
    void HandleOnClick();

    int updateTextSize = 33;
    int defaultTextSize = 45;
    Ref<Object> badgeTransform;
    Ref<UIText> badgeText;
    Ref<UIImage> rawImage;
    Ref<UIButton> button;

    CP3IconData iconData;
    std::string iconSpriteBytes;
    int indexOnPanel = 0;
    std::shared_ptr<const Bitmap> imageTexture;
    CP3PanelIconState iconState = CP3PanelIconState::Hidden;
    bool usesBadge = false;
    bool isActive = false;
};
