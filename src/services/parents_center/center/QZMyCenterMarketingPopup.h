#pragma once

#include "engine/Prelude.h"

/// A page of the center itself that is open while it shows.
class IQZMyCenterSubService {
public:
    virtual ~IQZMyCenterSubService() = default;
    virtual bool IsShowing() const = 0;
};

/// A popup that a game may show when the center's overlay opens. The game derives it and says
/// `type.Base<QZMyCenterMarketingPopup>()`; the runtime data's `marketingPopupEnabled` lets the first such class in.
class QZMyCenterMarketingPopup : public Tracked {
public:
    static void Describe(Type<QZMyCenterMarketingPopup>& type);

    virtual Event<>& OnPopupHidden() = 0;
    virtual void HandleInitialize() = 0;
    /// True when it opened.
    virtual bool TryOpenPopup() = 0;
    virtual void HidePopup() = 0;

    bool IsOnScreen() const { return isOnScreen; }
    bool IsInitialized() const { return isInitialized; }
    /// Once only.
    void Initialize();
    void ShowPopup();
    /// Nothing calls this by itself: whoever shows the popup calls it in each frame.
    void CheckBackButton();

    Event<> OnAndroidBackButtonPressed;

private:
    void HandleOnPopupHidden() { isOnScreen = false; }

    bool isOnScreen = false;
    bool isInitialized = false;
};
