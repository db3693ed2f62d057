#pragma once

#include "engine/Prelude.h"
#include "shell/ui/BackKeyLatch.h"

class UIButton;
class UIPressedColorButton;
class UIRect;
class UIScaleAnimator;
class UIScrollArea;

/// The button on the title that opens the parents' center. It pops in and out, and takes taps only when it stands.
class OpenCenterButton : public Component {
public:
    static void Describe(Type<OpenCenterButton>& type);

    /// Hides it at once.
    void Initialize();
    void AddOnClickListener(Callback<> action);
    void Show(bool instantly);
    void Hide(bool instantly);
    /// A hide is only for a button that is there.
    void ToggleButton(bool show, bool instantly);
    void ToggleInteractable(bool isInteractable);
    /// Stops its animation where it is.
    void Dispose();

private:
    Ref<UIButton> button;
    Ref<UIScaleAnimator> animator;
};

/// One entry of the center.
class ServiceObject : public Tracked {
public:
    ServiceObject(std::string id, int order, Ref<UIRect> objectTransform)
        : ID(std::move(id)), Order(order), ObjectTransform(objectTransform) {}

    void Remove() { OnServiceRemoved.Raise(this); }

    const std::string ID;
    const int Order;
    const Ref<UIRect> ObjectTransform;
    Event<Ref<ServiceObject>> OnServiceRemoved;
};

/// A row of entries, kept in their order. Of two with the same order, the first to come stays first.
class ServiceObjectController : public Component {
public:
    static void Describe(Type<ServiceObjectController>& type);

    void Initialize();
    Ref<ServiceObject> AddNewServiceObject(const std::string& id, int order, Ref<UIRect> rect);
    /// In their order.
    std::vector<Ref<ServiceObject>> ServiceObjects() const;

private:
    void HandleOnServiceRemoved(Ref<ServiceObject> serviceObject);
    /// An empty row takes no room beside the other.
    void ShowWhileFilled();

    std::vector<std::unique_ptr<ServiceObject>> serviceObjects;
};

/// The row of buttons. A service that gives only what its button shows has it put into a standard button.
class SecondaryServiceObjectController : public ServiceObjectController {
public:
    static constexpr std::string_view DefaultSecondaryServiceButtonName = "MyCenterSecondaryServiceButton";

    static void Describe(Type<SecondaryServiceObjectController>& type);

    using ServiceObjectController::AddNewServiceObject;
    Ref<ServiceObject> AddNewServiceObject(const std::string& id, int order, Ref<Object> buttonContent,
                                           Callback<> onClickAction);
};

/// The parents' center as it is seen: the open button, which asks for the parents' gate, and the overlay with the rows
/// of entries that the services offer.
class QZMyCenterUI : public Component {
public:
    static constexpr std::string_view CLASS_NAME = "QZMyCenterUI";

    static void Describe(Type<QZMyCenterUI>& type);

    void Initialize();

    void AddPrimaryService(const std::string& id, int order, Ref<Object> rect);
    void AddSecondaryServiceButton(const std::string& id, int order, Ref<Object> buttonContent,
                                   Callback<> onClickAction);
    void AddCustomSecondaryServiceButton(const std::string& id, int order, Ref<Object> rect);
    void RemoveServiceObject(const std::string& id);
    /// False, with an error, for an id that is there already.
    bool CanAddNewObject(const std::string& id) const;

    void ToggleOpenMyCenterButton(bool show, bool instantly);
    /// As the game wants it, also after the background.
    void ToggleSettingsButton(bool show, bool instantly);
    void SetOpenMyCenterButtonActive(bool active) { isOpenMyCenterButtonActive = active; }
    bool IsOpenMyCenterButtonActive() const { return isOpenMyCenterButtonActive; }
    void ReturnToForeground();
    void SendToBackground();

    void OnOpenCenterButtonPressed();
    void ShowFullScreenOverlay();
    void HideFullScreenOverlay();
    void TryToggleCamera(bool on);
    /// Everything of it goes, the entries too.
    void Dispose();

    /// From the tap on the open button until the gate fails or the overlay is hidden.
    bool IsShowing() const { return isShowing; }
    bool IsOverlayShown() const;
    Ref<ServiceObjectController> PrimaryRow() const { return primaryServiceObjectController; }
    Ref<ServiceObjectController> SecondaryRow() const { return secondaryServiceObjectController; }

    Event<> OnAndroidBackButtonPressed;
    Event<> OnParentsLockToggled;
    Event<> OnShowFullScreenOverlay;
    Event<> OnHideFullScreenOverlay;

    void OnFrame() override;

private:
    void HandleOnParentsLockOutcome(bool isPassed);
    void Forget(Ref<ServiceObject> serviceObject);

    /// What draws the center; it is off while nothing of it shows.
    Ref<Object> myCenterCameraObject;
    Ref<Object> fullScreenOverlay;
    Ref<UIPressedColorButton> closeCenterButton;
    Ref<ServiceObjectController> primaryServiceObjectController;
    Ref<SecondaryServiceObjectController> secondaryServiceObjectController;
    Ref<UIScrollArea> scrollRect;
    Ref<OpenCenterButton> openCenterButton;

    std::map<std::string, Ref<ServiceObject>> activeServiceObjects;
    bool isShowing = false;
    bool isOpenMyCenterButtonActive = false;
    /// Only what was in force when the overlay opened is put back.
    std::optional<bool> multiTouchStateWhenOpened;
    BackKeyLatch backKey;
};

/// What the center tells the analytics.
namespace QZMyCenterAnalytics {

inline constexpr char MyCenter_Entry_Tap_EventName[] = "MyCenter_Entry_Tap";
inline constexpr char MyCenter_Enter_EventName[] = "MyCenter_Enter";
inline constexpr char MyCenter_Enter_Fail_EventName[] = "MyCenter_Enter_Fail";

void SendMyCenterEntryTapEvent();
void SendMyCenterEnterEvent();
void SendMyCenterEnterFailEvent();
/// To the three services that hear the center's taps.
void SendTapEvent(std::string_view eventName);

} // namespace QZMyCenterAnalytics
