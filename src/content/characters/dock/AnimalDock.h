#pragma once

#include "content/characters/dock/AnimalCategory.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class AnimalCategoryButton;
class AnimalDockArea;
class AnimalDockButton;
class CameraController;
class QZRaycastReceiver;
class SoundPlayer;
struct QZRaycastHit;
struct QZTouch;

/// The tray of characters below the scene. Those in it travel with the player from location to location.
class AnimalDock : public SaveableObjectStatic, public ICameraBlocker {
public:
    /// The seconds in which it opens or closes.
    static constexpr float RisingDuring = 0.7f;

    static void Describe(Type<AnimalDock>& type);

    AnimalDock() { saveCustomData = true; }

    void Initialize() override;
    std::shared_ptr<SaveData> GetSaveData() override;
    std::string HierarchyId() override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    /// Opens or closes, unless it is moving.
    void ToggleAnimalDock();
    bool IsOpen() const { return isOpen; }
    Ref<AnimalDockArea> GetAnimalDockArea() const { return animalDockArea; }
    Ref<AnimalDockButton> GetAnimalDockButton() const { return animalDockButton; }

    void InitializeAnimalCategory();
    void ChangeCategoryTo(AnimalCategory category, bool withTween);

    // One finger at a time scrolls the row. It may have landed on the tray or on a character.
    void OnTouch(const QZRaycastHit& hit);
    void OnTouchUp(Ref<QZTouch> touch);

private:
    void OnSceneInitialized();
    void OnDockRiseAndFallOver();
    void ResetGoDownInvoke();
    void AnimalDockGoDown();

    void OnTouching(Ref<QZTouch> touch);
    void EndScroll();
    float Scroll() const;
    void SetScroll(float x);
    void GlideTo(float x, float seconds);
    /// How far the row may rest from the middle.
    float ScrollRange() const;

    bool EnableCategoryButton() const;
    void OnAnimalCategoryButtonTouch(AnimalCategory category);
    void ChangeAreaCategory(AnimalCategory category, bool withTween);
    void ToggleAnimalActive(bool active);
    void ResetDockScroolPosition(bool withTween);
    void ToggleCategoryButton(bool show, bool withTween);

    Ref<QZRaycastReceiver> receiver;
    Ref<SoundPlayer> soundPlayer;
    Ref<AnimalDockArea> animalDockArea;
    Ref<AnimalDockButton> animalDockButton;
    Ref<AnimalCategoryButton> animalCategoryButton;

    Ref<CameraController> cameraController;
    bool isOpen = false;
    bool isAnimating = false;
    AnimalCategory currentCategory = AnimalCategory::All;
    std::optional<int> touchFingerId;
    /// In pixels.
    float touchingX = 0;
    Pending dockGoDownInvoke;
    Tween dockScrollBackTween;
    /// Where the row was scrolled to when it was saved last.
    Vec3 savedScroll{0};
};
