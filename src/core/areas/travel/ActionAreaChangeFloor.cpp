/*
 * Takes a character off the steps of one floor and hands it to an area on the next. An ordinary
 * drop goes through PositionItem, which hides the character, starts the camera's floor change,
 * moves the character to the stairs' exit and queues a jump; OnAnimalLanded then shows it and
 * gives it to the target area. A forced placement skips camera and jump and hands over at once.
 * The arrow is separate and pulses while an animal is dragged.
 */
#include "core/areas/travel/ActionAreaChangeFloor.h"

#include "content/characters/Animal.h"
#include "core/camera/CameraController.h"
#include "core/camera/CameraFloorLevel.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"

namespace {
constexpr float PauseSeconds = 0.25f;
constexpr float JumpSeconds = 1;
constexpr float JumpHeightUp = 5;
constexpr float JumpHeightDown = 2;
constexpr float ArrowPulseScale = 1.5f;
constexpr float ArrowPulseSeconds = 1;
} // namespace

void ActionAreaChangeFloor::Describe(Type<ActionAreaChangeFloor>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("direction", &ActionAreaChangeFloor::direction)
        .Required("animalStairsExitPoint", &ActionAreaChangeFloor::animalStairsExitPoint)
        .Required("animalTargetPosition", &ActionAreaChangeFloor::animalTargetPosition)
        .Optional("animalTargetArea", &ActionAreaChangeFloor::animalTargetArea)
        .Optional("arrow", &ActionAreaChangeFloor::arrow);
}

void ActionAreaChangeFloor::Initialize() {
    ActionAreaAttach::Initialize();
    Animal::OnAnimalDragToggled().Bind(this, &ActionAreaChangeFloor::ToggleArrow);
    SettleAtEverySave();
    ToggleArrow(false);
}

// An area set by hand wins. Otherwise the answer depends on the camera's current floor, and where
// no floor lies that way the character stays on the current one.
Ref<ActionAreaAttach> ActionAreaChangeFloor::FindTargetArea() const {
    if (animalTargetArea) return animalTargetArea;
    const auto camera = LocalSceneManager::Instance()->GetCameraController();
    const auto neighbour = LeadsUp() ? camera->GetNextFloorLevel() : camera->GetPreviousFloorLevel();
    return (neighbour ? neighbour : camera->CurrentFloorLevel())->FloorActionAreaAttach();
}

void ActionAreaChangeFloor::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    // A stain stays on the steps.
    if (!Holds(item)) return ActionAreaAttach::PositionItem(item, useTween, desiredPosition);

    item->ToggleObjectChecked(ObjectState::InActive, true);
    // Looked up once and passed along to the landing. By then the camera may have made the new
    // floor its current one, and a second lookup would go a floor too far.
    const auto targetArea = FindTargetArea();
    const auto camera = LocalSceneManager::Instance()->GetCameraController();
    if (LeadsUp())
        camera->MoveToNextFloorLevel();
    else
        camera->MoveToPreviousFloorLevel();
    ParentItem(item, targetArea->Self());
    item->Self()->SetPosition(Vec2(animalStairsExitPoint->Position()));
    // The random point gives only x and y; the depth stays the item's own.
    const Vec3 landing(GetRandomPositionInBounds(animalTargetPosition), item->Self()->Position().z);
    // The view goes along to where the character comes out, wherever on the steps it was let go.
    camera->BringIntoView(Vec2(landing));
    SetPositionSequence(item, LetAnimalJumpIn(item, targetArea, landing));
}

Tween ActionAreaChangeFloor::LetAnimalJumpIn(Ref<ItemDraggable> animal, Ref<ActionAreaAttach> targetArea,
                                             Vec3 landing) {
    return Tweens::Sequence(this)
        .AppendInterval(PauseSeconds)
        .Append(Tweens::Jump(animal->Self(), landing, LeadsUp() ? JumpHeightUp : JumpHeightDown, 1, JumpSeconds))
        .OnComplete({this, [this, animal, targetArea] { OnAnimalLanded(animal, targetArea); }});
}

void ActionAreaChangeFloor::OnAnimalLanded(Ref<ItemDraggable> animal, Ref<ActionAreaAttach> targetArea) {
    animal->ToggleObjectChecked(ObjectState::Active, true);
    // The stairs let go before the target area takes the animal, so that the two do not hold it at
    // once.
    InterruptAction(animal);
    targetArea->TriggerAction(animal, false);
}

bool ActionAreaChangeFloor::ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2>) {
    if (!item) return false;
    OnActionTriggered(item);
    InterruptAction(item);
    const auto targetArea = FindTargetArea();
    ParentItem(item, targetArea->Self());
    targetArea->ForceTriggerAction(item, GetRandomPositionInBounds(animalTargetPosition));
    return true;
}

void ActionAreaChangeFloor::ToggleArrow(bool on) {
    if (!arrow) return;
    // A pulse still running would go on scaling the arrow beside the new one.
    arrowTweener.Kill();
    arrow->SetEnabled(on);
    if (!on) return;
    // The killed pulse may have stopped anywhere between 1 and 1.5, and the new one starts from
    // the scale it finds.
    arrow->Self()->SetLocalScale(1);
    arrowTweener = Tweens::Scale(arrow->Self(), ArrowPulseScale, ArrowPulseSeconds)
                       .SetEase(Ease::InOutQuad)
                       .SetLoops(Tween::Endless, LoopType::Yoyo);
}
