/*
 * Opens and closes the tray, scrolls its row, switches its category and closes it again when it is
 * left alone. ToggleAnimalDock flips isOpen and starts the camera, the row and the category
 * buttons together; OnDockRiseAndFallOver finishes the change when the camera reports back.
 * Scrolling moves the area's object sideways, while the area itself places the characters inside
 * it. Initialize has to run before anything else, because it fetches the camera controller that
 * both opening and scrolling use.
 */
#include "content/characters/dock/AnimalDock.h"

#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "common/sound/SoundPlayer.h"
#include "content/characters/Animal.h"
#include "content/characters/dock/AnimalCategoryButton.h"
#include "content/characters/dock/AnimalDockAreaWithCategory.h"
#include "content/characters/dock/AnimalDockButton.h"
#include "content/characters/dock/AnimalDockable.h"
#include "core/camera/CameraController.h"
#include "core/saving/records/HierarchyData.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Camera.h"
#include "shell/game/services/OddmereGameSettings.h"

namespace {

constexpr float AutoCloseSeconds = 10;
/// How far the row can be pulled beyond its end, in world units.
constexpr float MaxScrollOffset = 10;
constexpr float SnapSeconds = 0.5f;
constexpr float RecentreSeconds = 0.2f;

} // namespace

void AnimalDock::Describe(Type<AnimalDock>& type) {
    type.Base<SaveableObjectStatic>()
        .Record("QZ.Oddmere.Core.DockData")
        .Saved("Position", &AnimalDock::savedScroll)
        .Required("soundPlayer", &AnimalDock::soundPlayer)
        .Required("receiver", &AnimalDock::receiver)
        .Required("animalDockArea", &AnimalDock::animalDockArea)
        .Required("animalDockButton", &AnimalDock::animalDockButton)
        .Derived("animalCategoryButton", &AnimalDock::animalCategoryButton);
}

void AnimalDock::Initialize() {
    SaveableObjectStatic::Initialize();
    const auto scene = LocalSceneManager::Instance();
    cameraController = scene->GetCameraController();
    receiver->OnTouch.Bind(this, &AnimalDock::OnTouch);
    animalDockButton->Initialize();
    animalDockButton->OnButtonTouch.Bind(this, &AnimalDock::ToggleAnimalDock);
    InitializeAnimalCategory();
    scene->OnSceneInitialized.Bind(this, &AnimalDock::OnSceneInitialized);
    ToggleObjectChecked(ObjectState::InActive, true);
}

void AnimalDock::OnSceneInitialized() {
    // The range depends on the number of characters and the width of the view, so a saved place
    // can lie outside it by now. Zero means there is nothing to restore.
    if (savedScroll != Vec3(0)) SetScroll(Clamp(savedScroll.x, -ScrollRange(), ScrollRange()));
    animalDockButton->ResetScaleTween();
    soundPlayer->Initialize();
}

std::shared_ptr<SaveData> AnimalDock::GetSaveData() {
    // The slots and the scroll are brought up to date before the base class builds the record,
    // which stores savedScroll as Position.
    animalDockArea->SaveAnimalDockPosition();
    savedScroll = animalDockArea->Self()->LocalPosition();
    return SaveableObjectStatic::GetSaveData();
}

std::string AnimalDock::HierarchyId() {
    return std::to_string(DockLocationId);
}

void AnimalDock::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemInPositionInOwnedArea(area, item);
    // A character that comes back to the dock reuses the component it got the first time, and
    // Initialize binds its touches anew.
    item->Self()->GetOrAdd<AnimalDockable>()->Initialize(this);
}

void AnimalDock::ToggleAnimalDock() {
    if (isAnimating) return;
    isAnimating = true;
    isOpen = !isOpen;
    if (isOpen) {
        animalDockButton->StopScale();
        // This has to come before MoveAnimals below: it can rebuild the row's list, and
        // MoveAnimals raises just the characters in that list.
        ChangeCategoryTo(AnimalCategory::All, false);
    } else {
        // Lets go of a finger that is still scrolling, and sends the row back if it was pulled
        // past its end.
        EndScroll();
        dockGoDownInvoke.Cancel();
    }
    cameraController->CameraDownOrUp(isOpen, RisingDuring, {this, &AnimalDock::OnDockRiseAndFallOver});
    animalDockArea->MoveAnimals(isOpen);
    soundPlayer->Play("AnimalDockButton"_sound);
    soundPlayer->Play("AnimalDock"_sound);
    ToggleCategoryButton(isOpen, true);
}

// isOpen was flipped when the movement began, so here it already tells the state that has been
// reached.
void AnimalDock::OnDockRiseAndFallOver() {
    isAnimating = false;
    animalDockArea->ToggleArea(isOpen ? ObjectState::Active : ObjectState::InActive, true);
    animalDockButton->SwitchSvg(isOpen);
    if (isOpen)
        ResetGoDownInvoke();
    else
        animalDockButton->ResetScaleTween();
}

void AnimalDock::ResetGoDownInvoke() {
    // Only the latest countdown may run. With ten seconds to wait, a dock last scrolled at second
    // 8 closes at second 18, not at 10.
    dockGoDownInvoke.Cancel();
    dockGoDownInvoke = CallAfter(AutoCloseSeconds, {this, &AnimalDock::AnimalDockGoDown});
}

void AnimalDock::AnimalDockGoDown() {
    // Toggling a closed dock would open it.
    if (isOpen) ToggleAnimalDock();
}

float AnimalDock::Scroll() const {
    return animalDockArea->Self()->LocalPosition().x;
}

void AnimalDock::SetScroll(float x) {
    const Ref<Object> row = animalDockArea->Self();
    row->SetLocalPosition(Vec2(x, row->LocalPosition().y));
}

void AnimalDock::GlideTo(float x, float seconds) {
    // One glide at a time: two of them would both write the row's x.
    dockScrollBackTween.Kill();
    dockScrollBackTween = Tweens::Move(animalDockArea->Self(), Axis::X, x, seconds, Space::Local);
}

float AnimalDock::ScrollRange() const {
    // Half of what does not fit in the view, since the row is centred. Ten characters at 6 units
    // make 60; in a view 20 wide the row may rest up to 20 to either side. Three make 18, which
    // fits, so the range is 0.
    return std::max(0.f, animalDockArea->AreaWidth() - cameraController->MainCamera()->WorldRect().Width()) / 2;
}

void AnimalDock::OnTouch(const QZRaycastHit& hit) {
    // The first finger keeps the row until EndScroll; a second one is ignored meanwhile.
    if (touchFingerId) return;
    touchFingerId = hit.touch->fingerId;
    touchingX = hit.touch->touchPosition.x;
    // A glide still under way would pull the row from under the finger.
    dockScrollBackTween.Kill();
    QZInput::Instance()->OnTouching.Bind(this, &AnimalDock::OnTouching);
    QZInput::Instance()->OnTouchUp.Bind(this, &AnimalDock::OnTouchUp);
}

void AnimalDock::OnTouching(Ref<QZTouch> touch) {
    // An empty touchFingerId differs from every finger, so nothing scrolls after EndScroll.
    if (touch->fingerId != touchFingerId) return;
    // Measured on the screen: the dock rides with the camera, which another finger may be panning.
    const float pixels = touch->touchPosition.x - std::exchange(touchingX, touch->touchPosition.x);
    const float step = pixels / cameraController->MainCamera()->PixelsPerUnit();
    const float overshoot = std::abs(Scroll()) - ScrollRange();
    // Within the range the overshoot is negative and clamps to 0, so the row follows the finger
    // fully. Beyond it the pull weakens: with a range of 20 and the row at 25, the overshoot is 5
    // of 10 and a step of 2 moves it by 1.
    SetScroll(Scroll() + step * (1 - Clamp01(overshoot / MaxScrollOffset)));
    // Scrolling counts as use and puts off the automatic closing.
    ResetGoDownInvoke();
}

void AnimalDock::OnTouchUp(Ref<QZTouch> touch) {
    if (touch->fingerId == touchFingerId) EndScroll();
}

void AnimalDock::EndScroll() {
    touchFingerId.reset();
    QZInput::Instance()->OnTouching.RemoveAll(this);
    QZInput::Instance()->OnTouchUp.RemoveAll(this);
    const float range = ScrollRange();
    // With a range of 20, a row left at -27 glides to -20. One left within the range stays where
    // it is.
    if (std::abs(Scroll()) > range) GlideTo(Sign(Scroll()) * range, SnapSeconds);
}

void AnimalDock::InitializeAnimalCategory() {
    currentCategory = AnimalCategory::All;
    // The buttons are optional; without them the category stays All.
    if (!animalCategoryButton) return;
    animalCategoryButton->Initialize({this, &AnimalDock::OnAnimalCategoryButtonTouch});
    animalCategoryButton->ChangeCategory(currentCategory);
    animalCategoryButton->MoveOut(false);
}

bool AnimalDock::EnableCategoryButton() const {
    return OddmereGameSettings::EnableAnimalCategoryButton && animalCategoryButton;
}

void AnimalDock::ToggleCategoryButton(bool show, bool withTween) {
    if (!EnableCategoryButton()) return;
    if (show)
        animalCategoryButton->MoveIn(withTween);
    else
        animalCategoryButton->MoveOut(withTween);
}

void AnimalDock::OnAnimalCategoryButtonTouch(AnimalCategory category) {
    // A tap on the category already shown does nothing, and does not prolong the countdown either.
    if (category != currentCategory) ChangeCategoryTo(category, true);
}

void AnimalDock::ChangeCategoryTo(AnimalCategory category, bool withTween) {
    // This asks for the component and not for the setting in EnableCategoryButton, so opening
    // still rebuilds the row as All when the setting keeps the buttons out of view.
    if (!animalCategoryButton) return;
    // Opening changes the category at once, and has a click of its own.
    if (withTween) soundPlayer->Play("AnimalDockButton"_sound);
    ResetGoDownInvoke();
    currentCategory = category;
    animalCategoryButton->ChangeCategory(category);
    ChangeAreaCategory(category, withTween);
    ResetDockScroolPosition(withTween);
}

void AnimalDock::ChangeAreaCategory(AnimalCategory category, bool withTween) {
    const auto area = animalDockArea.As<AnimalDockAreaWithCategory>();
    isAnimating = bool(area);
    if (!area) return;
    const auto finish = [this] {
        isAnimating = false;
        ToggleAnimalActive(true);
    };
    // The list is rebuilt first, because the two steps that follow go through the new one.
    area->ChangeCategory(category);
    ToggleAnimalActive(false);
    area->MoveToCategory({this, finish}, withTween);
}

void AnimalDock::ToggleAnimalActive(bool active) {
    for (const auto& animal : animalDockArea->AnimalList())
        animal->ToggleObjectChecked(active ? ObjectState::Active : ObjectState::InActive, true);
}

void AnimalDock::ResetDockScroolPosition(bool withTween) {
    // GlideTo stops the previous glide itself. The direct way below has to do so by hand, or that
    // glide would carry the row off again.
    if (withTween) return GlideTo(0, RecentreSeconds);
    dockScrollBackTween.Kill();
    SetScroll(0);
}
