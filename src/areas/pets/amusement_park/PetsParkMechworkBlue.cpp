/*
 * Runs the lift as a chain of two moves: a tap sends the board down, OnBoardDown loads it and
 * sends it up, and OnBoardUp makes it ready again. The moving flag covers the whole trip, blocking
 * further taps and keeping the hint dark. Items that arrive on or leave the board have the hint
 * checked again.
 */
#include "areas/pets/amusement_park/PetsParkMechworkBlue.h"

#include "areas/pets/amusement_park/PetsParkHint.h"
#include "content/items/generators/ItemGenerator.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/tweens/Tweens.h"

namespace {
constexpr float HintFrequency = 0.5f;
constexpr float Drop = 5;
constexpr float MoveSeconds = 1;
} // namespace

void PetsParkMechworkBlue::Describe(Type<PetsParkMechworkBlue>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("boardArea", &PetsParkMechworkBlue::boardArea)
        .Required("tapChecker", &PetsParkMechworkBlue::tapChecker)
        .Optional("hint", &PetsParkMechworkBlue::hint)
        .Required("generator", &PetsParkMechworkBlue::generator)
        .Required("board", &PetsParkMechworkBlue::board);
}

void PetsParkMechworkBlue::Initialize() {
    SaveableObjectStatic::Initialize();
    if (!LocalSceneManager::Find()) return;
    tapChecker->OnTap.Bind({this, &PetsParkMechworkBlue::HandleOnTap});
    // Both moves aim at heights worked out from this one reading, so repeated trips do not drift:
    // a rest height of 2 sinks to -3 and returns to 2.
    boardOriginalY = board->LocalPosition().y;
    CheckHint();
}

void PetsParkMechworkBlue::ToggleHint(bool on) {
    if (hint) hint->ToggleHint(on, HintFrequency);
}

void PetsParkMechworkBlue::CheckHint() {
    // The hint asks for a tap only when the board is at rest with nothing on it.
    ToggleHint(!moving && boardArea->IsEmpty());
}

void PetsParkMechworkBlue::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemInPositionInOwnedArea(area, item);
    CheckHint();
}

void PetsParkMechworkBlue::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemDetachedFromOwnedArea(area, item);
    CheckHint();
}

void PetsParkMechworkBlue::HandleOnTap(TapInfo) {
    // A trip takes two seconds, one each way, and a tap during it does nothing.
    if (moving) return;
    ToggleHint(false);
    moving = true;
    Tweens::Move(board, Axis::Y, boardOriginalY - Drop, MoveSeconds, Space::Local)
        .SetOwner(this)
        .OnComplete({this, &PetsParkMechworkBlue::OnBoardDown});
    PropSound::ScenePlayer()->Play("General_Cupboard_Close"_sound, Self());
}

void PetsParkMechworkBlue::OnBoardDown() {
    // A full board comes back with what it already holds, and when the generator yields no item
    // the board rises without a new one.
    if (!boardArea->IsAreaFull())
        if (const auto item = generator->DoGenerate()) boardArea->TriggerAction(item, true);
    Tweens::Move(board, Axis::Y, boardOriginalY, MoveSeconds, Space::Local)
        .SetOwner(this)
        .OnComplete({this, &PetsParkMechworkBlue::OnBoardUp});
    PropSound::ScenePlayer()->Play("General_Cupboard_Open"_sound, Self());
}

void PetsParkMechworkBlue::OnBoardUp() {
    // Cleared before the check, which would otherwise still see a moving board and leave the hint
    // off.
    moving = false;
    CheckHint();
}
