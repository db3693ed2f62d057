/*
 * Runs the visible side of the center: the open button, the overlay behind the gate and two rows
 * of entries. A tap on the button goes to the parents' gate, whose answer shows the overlay or
 * ends the attempt. Row controllers place and sort the entries, while activeServiceObjects finds
 * them by id across both rows. The camera depends on isShowing and the open button, so both are
 * brought up to date before it is asked to go off. Initialize has to run first, as it finds the
 * button that later calls use without a check.
 */
#include "services/parents_center/center/QZMyCenterUI.h"

#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILayouts.h"
#include "services/analytics/QZAnalytics.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/center/QZMyCenterConstants.h"
#include "shell/framework/QZBase.h"
#include "shell/ui/UIPressedColorButton.h"
#include "shell/ui/UIScaleAnimator.h"

namespace {

constexpr ModuleLog logger = QZMyCenterLogger(QZMyCenterUI::CLASS_NAME);

} // namespace

// The open button

void OpenCenterButton::Describe(Type<OpenCenterButton>& type) {
    type.Base<Component>();
}

void OpenCenterButton::Initialize() {
    button = GetInChildren<UIButton>(Inactive::Include);
    animator = Self()->GetOrAdd<UIScaleAnimator>();
    // Bound before the first Hide, so that any change this causes already reaches the button.
    animator->OnToggleInteractable.Bind(this, &OpenCenterButton::ToggleInteractable);
    Hide(true);
}

void OpenCenterButton::AddOnClickListener(Callback<> action) {
    button->OnClick.Add(std::move(action));
}

void OpenCenterButton::Show(bool instantly) {
    animator->Show(instantly);
}

void OpenCenterButton::Hide(bool instantly) {
    animator->Hide(instantly);
}

void OpenCenterButton::ToggleButton(bool show, bool instantly) {
    // Hiding is skipped when the button is inactive already, but showing is always passed on to
    // the animator.
    if (show)
        Show(instantly);
    else if (Self()->IsActiveSelf())
        Hide(instantly);
}

void OpenCenterButton::ToggleInteractable(bool isInteractable) {
    button->SetInteractable(isInteractable);
}

void OpenCenterButton::Dispose() {
    // The animator is null until Initialize has run.
    if (animator) animator->Stop();
}

// The rows

void ServiceObjectController::Describe(Type<ServiceObjectController>& type) {
    type.Base<Component>();
}

void ServiceObjectController::Initialize() {
    serviceObjects.clear();
    ShowWhileFilled();
}

void ServiceObjectController::ShowWhileFilled() {
    // A row without entries is switched off as a whole and comes back with its first entry.
    Self()->SetActive(!serviceObjects.empty());
}

Ref<ServiceObject> ServiceObjectController::AddNewServiceObject(const std::string& id, int order, Ref<UIRect> rect) {
    rect->Self()->SetParent(Self(), Keep::Local);
    auto& added = serviceObjects.emplace_back(std::make_unique<ServiceObject>(id, order, rect));
    // Taken before the sort, because `added` names a place in the vector that may hold another
    // entry afterwards. The entry itself lives on the heap and does not move.
    const Ref<ServiceObject> serviceObject = added.get();
    serviceObject->OnServiceRemoved.Add(this, &ServiceObjectController::HandleOnServiceRemoved);
    // Lower orders come first, and equal ones keep the order in which they came. With 10 and 40 in
    // the row, a new 20 lands at index 1, and a new 40 goes last.
    std::ranges::stable_sort(serviceObjects, std::less(), [](const auto& entry) { return entry->Order; });
    // The scene's children are put in the same order as the vector. An entry whose object is
    // already gone is passed over, which leaves its index unused.
    for (int index = 0; index < Count(serviceObjects); ++index)
        if (const Ref<UIRect> entryRect = serviceObjects[index]->ObjectTransform)
            entryRect->Self()->SetSiblingIndex(index);
    ShowWhileFilled();
    return serviceObject;
}

std::vector<Ref<ServiceObject>> ServiceObjectController::ServiceObjects() const {
    std::vector<Ref<ServiceObject>> entries;
    for (const auto& entry : serviceObjects) entries.emplace_back(entry.get());
    return entries;
}

void ServiceObjectController::HandleOnServiceRemoved(Ref<ServiceObject> serviceObject) {
    // The row disposes of the object it was given, so whoever offered it must not count on it
    // after the removal.
    if (const Ref<UIRect> rect = serviceObject->ObjectTransform) {
        rect->Self()->SetActive(false);
        rect->Self()->Destroy();
    }
    // The entry goes in the middle of its own notice, which is made to bear that.
    std::erase_if(serviceObjects, [&](const auto& entry) { return serviceObject == entry.get(); });
    ShowWhileFilled();
}

void SecondaryServiceObjectController::Describe(Type<SecondaryServiceObjectController>& type) {
    type.Base<ServiceObjectController>();
}

Ref<ServiceObject> SecondaryServiceObjectController::AddNewServiceObject(const std::string& id, int order,
                                                                         Ref<Object> buttonContent,
                                                                         Callback<> onClickAction) {
    const auto button = Template::Get(DefaultSecondaryServiceButtonName).Instantiate<UIPressedColorButton>(Self());
    button->AddOnClickListener(std::move(onClickAction));
    // A template without a "Content" child takes the content directly on the button.
    const Ref<Object> slot = button->Self()->FindChild("Content");
    buttonContent->SetParent(slot ? slot : button->Self(), Keep::Local);
    // The button, not the content, becomes the entry's object, so a removal takes both away.
    return AddNewServiceObject(id, order, button->Get<UIRect>());
}

// The center

void QZMyCenterUI::Describe(Type<QZMyCenterUI>& type) {
    type.Base<Component>()
        .Required("myCenterCameraObject", &QZMyCenterUI::myCenterCameraObject)
        .Required("fullScreenOverlay", &QZMyCenterUI::fullScreenOverlay)
        .Required("closeCenterButton", &QZMyCenterUI::closeCenterButton)
        .Required("primaryServiceObjectController", &QZMyCenterUI::primaryServiceObjectController)
        .Required("secondaryServiceObjectController", &QZMyCenterUI::secondaryServiceObjectController);
}

void QZMyCenterUI::Initialize() {
    Self()->KeepAcrossScenes();
    // Inactive children are searched too, as parts of the center may be switched off. The scroll
    // area may be missing, which ShowFullScreenOverlay allows for.
    scrollRect = GetInChildren<UIScrollArea>(Inactive::Include);
    openCenterButton = GetInChildren<OpenCenterButton>(Inactive::Include);
    openCenterButton->Initialize();
    openCenterButton->AddOnClickListener({this, &QZMyCenterUI::OnOpenCenterButtonPressed});
    closeCenterButton->AddOnClickListener({this, &QZMyCenterUI::HideFullScreenOverlay});
    primaryServiceObjectController->Initialize();
    secondaryServiceObjectController->Initialize();
    activeServiceObjects.clear();
    fullScreenOverlay->SetActive(false);
    // Comes last: the camera goes off only when the open button is inactive, and that button's own
    // Initialize has hidden it by now.
    TryToggleCamera(false);
}

void QZMyCenterUI::OnFrame() {
    // The gate and the pages over the center answer the key themselves.
    if (backKey.WasReleased(IsOverlayShown())) OnAndroidBackButtonPressed.Raise();
}

// Entries

bool QZMyCenterUI::CanAddNewObject(const std::string& id) const {
    // Both rows share this map, so a primary and a secondary entry cannot have the same id. The
    // later one is refused before its object is touched.
    if (!activeServiceObjects.contains(id)) return true;
    logger.Error("A service with the ID: {} already exists in My Center.", id);
    return false;
}

void QZMyCenterUI::AddPrimaryService(const std::string& id, int order, Ref<Object> rect) {
    if (!CanAddNewObject(id)) return;
    const auto entry = primaryServiceObjectController->AddNewServiceObject(id, order, rect->GetOrAdd<UIRect>());
    // An entry can also be removed through its own ServiceObject, without RemoveServiceObject, and
    // the map has to hear of that.
    entry->OnServiceRemoved.Add(this, &QZMyCenterUI::Forget);
    activeServiceObjects[id] = entry;
}

void QZMyCenterUI::AddCustomSecondaryServiceButton(const std::string& id, int order, Ref<Object> rect) {
    if (!CanAddNewObject(id)) return;
    const auto entry = secondaryServiceObjectController->AddNewServiceObject(id, order, rect->GetOrAdd<UIRect>());
    entry->OnServiceRemoved.Add(this, &QZMyCenterUI::Forget);
    activeServiceObjects[id] = entry;
}

void QZMyCenterUI::AddSecondaryServiceButton(const std::string& id, int order, Ref<Object> buttonContent,
                                             Callback<> onClickAction) {
    if (!CanAddNewObject(id)) return;
    const auto entry =
        secondaryServiceObjectController->AddNewServiceObject(id, order, buttonContent, std::move(onClickAction));
    entry->OnServiceRemoved.Add(this, &QZMyCenterUI::Forget);
    activeServiceObjects[id] = entry;
}

void QZMyCenterUI::RemoveServiceObject(const std::string& id) {
    const auto found = activeServiceObjects.find(id);
    if (found == activeServiceObjects.end()) return;
    // The reference is copied and the map's entry erased before Remove runs, so Forget has nothing
    // left to erase for it and the iterator is not used after a change.
    const Ref<ServiceObject> entry = found->second;
    activeServiceObjects.erase(found);
    if (entry) entry->Remove();
}

void QZMyCenterUI::Forget(Ref<ServiceObject> serviceObject) {
    // The notice carries the entry and not the key of the map, so the search goes by value.
    std::erase_if(activeServiceObjects, [&](const auto& entry) { return entry.second == serviceObject; });
}

// The open button

void QZMyCenterUI::ToggleOpenMyCenterButton(bool show, bool instantly) {
    openCenterButton->ToggleButton(show, instantly);
    // When hiding, the camera stays on for as long as the button is still active.
    TryToggleCamera(show);
}

void QZMyCenterUI::ToggleSettingsButton(bool show, bool instantly) {
    // Remembers what was asked for, so that a trip to the background can be undone.
    // ToggleOpenMyCenterButton alone does not change this.
    isOpenMyCenterButtonActive = show;
    ToggleOpenMyCenterButton(show, instantly);
}

void QZMyCenterUI::ReturnToForeground() {
    if (isOpenMyCenterButtonActive) openCenterButton->Show(true);
}

void QZMyCenterUI::SendToBackground() {
    // The flag stays true here, which is how ReturnToForeground knows that it has to bring the
    // button back.
    if (isOpenMyCenterButtonActive) openCenterButton->Hide(true);
}

void QZMyCenterUI::OnOpenCenterButtonPressed() {
    if (QZBase::IsOnScreen()) return;
    QZMyCenterAnalytics::SendMyCenterEntryTapEvent();
    // Set before the gate is shown, so that the camera stays on while the gate is up even if the
    // open button is hidden meanwhile.
    isShowing = true;
    OnParentsLockToggled.Raise();
    // The gate may answer before this returns.
    QZParentsLockManager::Show({this, &QZMyCenterUI::HandleOnParentsLockOutcome},
                               QZMyCenterAccessPoints::OpenMyCenterButton);
}

void QZMyCenterUI::HandleOnParentsLockOutcome(bool isPassed) {
    if (isPassed) {
        QZMyCenterAnalytics::SendMyCenterEnterEvent();
        // isShowing stays true from the tap through to the overlay, and OnParentsLockToggled is
        // not raised again. Listeners get OnShowFullScreenOverlay instead.
        ShowFullScreenOverlay();
        return;
    }
    QZMyCenterAnalytics::SendMyCenterEnterFailEvent();
    // Cleared before the event, so listeners can tell a failed attempt from the start of one by
    // this flag.
    isShowing = false;
    OnParentsLockToggled.Raise();
}

// The overlay

bool QZMyCenterUI::IsOverlayShown() const {
    return fullScreenOverlay->IsActiveSelf();
}

void QZMyCenterUI::ShowFullScreenOverlay() {
    isShowing = true;
    TryToggleCamera(true);
    fullScreenOverlay->SetActive(true);
    if (scrollRect) {
        // Entries that came while it was hidden are placed first, so that the start of the row is known.
        if (const Ref<UICanvas> canvas = scrollRect->GetInParents<UICanvas>()) canvas->LayOut();
        // Movement left from the last visit is stopped first, so that it cannot carry the row away
        // from its start. Only the horizontal position is reset.
        scrollRect->StopMoving();
        scrollRect->SetNormalizedPosition({0, scrollRect->NormalizedPosition().y});
    }
    // Saved only when nothing is held yet. If multi-touch was on and this ran twice, the second
    // run would otherwise save the false set below, and closing would leave multi-touch off.
    if (!multiTouchStateWhenOpened) multiTouchStateWhenOpened = Input::IsMultiTouchEnabled();
    Input::SetMultiTouchEnabled(false);
    OnShowFullScreenOverlay.Raise();
}

void QZMyCenterUI::HideFullScreenOverlay() {
    // Has to be cleared before TryToggleCamera, which keeps the camera on while this is true.
    isShowing = false;
    fullScreenOverlay->SetActive(false);
    TryToggleCamera(false);
    // The exchange empties the saved state, so a second hide leaves the input alone and the next
    // opening reads the setting afresh.
    if (multiTouchStateWhenOpened) Input::SetMultiTouchEnabled(*std::exchange(multiTouchStateWhenOpened, {}));
    OnHideFullScreenOverlay.Raise();
}

void QZMyCenterUI::TryToggleCamera(bool on) {
    if (on) {
        if (!myCenterCameraObject->IsActiveInScene()) myCenterCameraObject->SetActive(true);
    } else if (!isShowing && !openCenterButton->Self()->IsActiveSelf()) {
        myCenterCameraObject->SetActive(false);
    }
}

void QZMyCenterUI::Dispose() {
    // The button's animation is stopped before its object is switched off and destroyed.
    openCenterButton->Dispose();
    Self()->SetActive(false);
    Self()->Destroy();
}

// Analytics

void QZMyCenterAnalytics::SendTapEvent(std::string_view eventName) {
    // The services are flags joined into one value, so a single call reports to all three. The
    // Support entry sends its tap through here as well.
    QZAnalytics::Report(AnalyticsService::Flurry | AnalyticsService::StagioAnalytics | AnalyticsService::SensorsData,
                        eventName);
}

void QZMyCenterAnalytics::SendMyCenterEntryTapEvent() {
    SendTapEvent(MyCenter_Entry_Tap_EventName);
}

void QZMyCenterAnalytics::SendMyCenterEnterEvent() {
    SendTapEvent(MyCenter_Enter_EventName);
}

void QZMyCenterAnalytics::SendMyCenterEnterFailEvent() {
    // A failed gate goes to SensorsData alone, unlike the tap and the entry.
    QZAnalytics::Report(AnalyticsService::SensorsData, MyCenter_Enter_Fail_EventName);
}
