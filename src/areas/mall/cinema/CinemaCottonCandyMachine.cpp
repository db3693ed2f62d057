/*
 * Runs the machine from its button, which switches the sound, particles, animators and bowl
 * collider together. While a candy stick hovers over the bowl, each hover call goes to SpinCandy.
 * The first one moves a candy from the pool to the stick's slot at zero size, and the later ones
 * make it grow until it is full. The sign's bulbs blink on a timer of their own, whether the
 * machine is on or off.
 */
#include "areas/mall/cinema/CinemaCottonCandyMachine.h"

#include "areas/mall/cinema/CinemaCottonCandy.h"
#include "common/input/QZRaycastReceiver.h"
#include "common/sound/SoundPlayer.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "content/props/particles/StreeToggleParticle.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float BlinkSeconds = 0.5f;
/// Half the item id of either candy stick.
constexpr int CandyStickPair = 10302;

Ref<SoundPlayer> Player() {
    // Null without a scene, so Toggle checks it and still switches the machine silently.
    const auto scene = LocalSceneManager::Find();
    return scene ? scene->GetSoundPlayer() : nullptr;
}

} // namespace

void CinemaCottonCandyMachine::Describe(Type<CinemaCottonCandyMachine>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("button", &CinemaCottonCandyMachine::button)
        .Required("animator", &CinemaCottonCandyMachine::animator)
        .Required("animatorRotor", &CinemaCottonCandyMachine::animatorRotor)
        .Required("createCandyArea", &CinemaCottonCandyMachine::createCandyArea)
        .Required("candyAreaCollider", &CinemaCottonCandyMachine::candyAreaCollider)
        .Required("particle", &CinemaCottonCandyMachine::particle)
        .Required("cottonPool", &CinemaCottonCandyMachine::cottonPool)
        .Optional("boardLight1", &CinemaCottonCandyMachine::boardLight1)
        .Optional("boardLight2", &CinemaCottonCandyMachine::boardLight2)
        .Action("Toggle", &CinemaCottonCandyMachine::Toggle);
}

void CinemaCottonCandyMachine::Initialize() {
    SaveableObjectStatic::Initialize();
    button->OnTouch.Bind(this, &CinemaCottonCandyMachine::OnButtonTouch);
    // Brings the parts in line with `on`, which starts false; Toggle would flip it and start the
    // sound.
    TurnOff();
    // ToggleLights reads the first bulb of the first list, so that list must not be empty.
    if (!boardLight1.empty() && !boardLight2.empty())
        CallRepeating("Blink", BlinkSeconds, BlinkSeconds, {this, &CinemaCottonCandyMachine::ToggleLights});
}

void CinemaCottonCandyMachine::OnButtonTouch(const QZRaycastHit&) {
    Toggle();
}

void CinemaCottonCandyMachine::ToggleLights() {
    // One bulb decides for both groups, so they are opposite after the first blink however they
    // were set up.
    const bool firstIsOn = boardLight1.front()->IsEnabled();
    for (const auto& bulb : boardLight1) bulb->SetEnabled(!firstIsOn);
    for (const auto& bulb : boardLight2) bulb->SetEnabled(firstIsOn);
}

void CinemaCottonCandyMachine::Toggle() {
    on = !on;
    // The particles are flipped, not set, so they follow the switch only as long as both change
    // together here.
    particle->Toggle();
    const auto player = Player();
    if (on) {
        if (player) player->Play(std::string_view(machineSound));
        TurnOn();
    } else {
        if (player) player->Stop(std::string_view(machineSound));
        TurnOff();
    }
}

void CinemaCottonCandyMachine::TurnOn() {
    createCandyArea->ToggleArea(ObjectState::Active, true);
    candyAreaCollider->SetEnabled(true);
    animator->Play();
    animatorRotor->Play();
}

void CinemaCottonCandyMachine::TurnOff() {
    candyAreaCollider->SetEnabled(false);
    animator->Stop();
    animatorRotor->Stop();
}

void CinemaCottonCandyMachine::OnItemHoveringInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    // The division drops the last bit, so ids 20604 and 20605 both give 10302 and count as sticks.
    if (area == createCandyArea && item->ItemId() / 2 == CandyStickPair) SpinCandy(item);
    SaveableObjectStatic::OnItemHoveringInOwnedArea(area, item);
}

void CinemaCottonCandyMachine::SpinCandy(Ref<ItemDraggable> stick) {
    const auto slot = stick->GetInChildren<ActionAreaAttachSlot>();
    if (!slot) return;
    if (const auto candy = slot->FirstItem().As<CinemaCottonCandy>()) {
        const Ref<Object> head = candy->Candy();
        if (!head) return;
        const Vec3 scale = head->LocalScale();
        // The length covers all three axes, so an even scale reaches 1 at about 0.58 on each axis.
        // The head grows up to there by the frame time and then jumps to full size.
        head->SetLocalScale(glm::length(scale) < 1 ? scale + Vec3(Time::Delta()) : Vec3(1));
        if (glm::length(head->LocalScale()) >= 1) head->SetLocalScale(Vec3(1));
        return;
    }
    // Something other than candy is on the stick, and it stays there.
    if (!slot->IsEmpty()) return;
    Log::Info("possesed count: {}", cottonPool->PossessedCount());
    // A wrapped stick gathers nothing, and an empty pool has nothing to give.
    if (cottonPool->IsEmpty() || stick->IsWrapped()) return;
    const auto candy = cottonPool->FirstItem().As<CinemaCottonCandy>();
    if (!candy) return;
    // The pool must let go of the candy before the stick's slot takes it.
    cottonPool->InterruptAction(candy);
    candy->Self()->SetActive(true);
    candy->ToggleObjectChecked(ObjectState::Active, true);
    slot->TriggerAction(candy, false);
    if (const Ref<Object> head = candy->Candy()) {
        // Growth adds to the present scale, so a fresh head has to start from zero.
        head->SetLocalScale(Vec3(0));
        head->SetLocalPosition(Vec3(0));
    }
}
