/*
 * Bounces a cabin between two heights around a middle, with a reach that shrinks until the cabin
 * is brought to rest. A start tweens the cabin to the bottom point and a drag places it by hand;
 * both end in Release, which turns the cabin's height into a direction, a lerp and a share of the
 * full reach. OnFrame then drives the cabin and tilts the columns until the reach falls below
 * stopDamping at a turn. ReturnToMiddle finishes the ride and calls ToggleOperation(false) when
 * its tween completes.
 */
#include "areas/pets/amusement_park/PetsParkSlingShot.h"

#include "areas/pets/amusement_park/PetsParkJoint.h"
#include "areas/pets/amusement_park/PetsParkMachineButton.h"
#include "content/props/PropSound.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/timing/Time.h"
#include "engine/tweens/Tweens.h"

namespace {
constexpr float PullDownSeconds = 2;
constexpr float ReturnSeconds = 0.3f;
constexpr float ColumnDegreesPerSecond = 20;
} // namespace

void PetsParkSlingShot::Describe(Type<PetsParkSlingShot>& type) {
    type.Base<PetsParkMachine>()
        .Required("cabin", &PetsParkSlingShot::cabin)
        .Optional("curve", &PetsParkSlingShot::curve)
        .Required("bottomPoint", &PetsParkSlingShot::bottomPoint)
        .Required("topPoint", &PetsParkSlingShot::topPoint)
        .Optional("period", &PetsParkSlingShot::period)
        .Optional("damping", &PetsParkSlingShot::damping)
        .Optional("stopDamping", &PetsParkSlingShot::stopDamping)
        .Optional("columns", &PetsParkSlingShot::columns)
        .Optional("columnMaxTiltAngle", &PetsParkSlingShot::columnMaxTiltAngle);
}

void PetsParkSlingShot::Initialize() {
    PetsParkMachine::Initialize();
    if (!LocalSceneManager::Find()) return;
    for (const Ref<PetsParkJoint>& joint : GetAllInChildren<PetsParkJoint>(Inactive::Include))
        joint->ToggleFunction(true);
    // With the points at heights 2 and 10, the middle is 6 and the full reach 4.
    middleHeight = (bottomPoint->Position().y + topPoint->Position().y) / 2;
    heightOffset = topPoint->Position().y - middleHeight;
    // Supplies the fixed x and z for later moves; the y stored here is not used by them.
    tempPosition = cabin->Position();
}

void PetsParkSlingShot::PlayFunction() {
    canInteract = false;
    StartTensionSound();
    cabinTween.Kill();
    // OnFrame leaves the cabin alone during this pull as long as playing is false; Release sets it
    // once the bottom is reached.
    cabinTween =
        Tweens::Move(cabin, bottomPoint->Position(), PullDownSeconds).SetOwner(this).OnComplete({this, [this] {
                                                                                                     StopTensionSound();
                                                                                                     Release();
                                                                                                 }});
}

void PetsParkSlingShot::StopFunction() {
    canInteract = true;
}

void PetsParkSlingShot::Release() {
    CalculateFromCabin();
    playing = true;
    canInteract = false;
    PlaySwingSound();
}

void PetsParkSlingShot::StartPlay() {
    Release();
}

void PetsParkSlingShot::StopPlaying() {
    playing = false;
    ReturnToMiddle();
}

// Starts the bounce at the end nearer the cabin, so it moves towards the middle first. With middle
// 6 and reach 4, a cabin at 4 gets direction 1, lerp 0 and a currentDamping of 0.5. Exactly at the
// middle the share is 0, so the cabin stays there for one stroke and then stops.
void PetsParkSlingShot::CalculateFromCabin() {
    const float y = cabin->Position().y;
    if (y < middleHeight) {
        direction = 1;
        lerp = 0;
    } else {
        direction = -1;
        lerp = 1;
    }
    currentDamping = heightOffset != 0 ? std::abs(y - middleHeight) / heightOffset : 0;
}

void PetsParkSlingShot::OnFrame() {
    PetsParkMachine::OnFrame();
    if (!playing) return;
    const float delta = Time::Delta();
    // currentDamping is the share of the reach that is left: at 0.5, a middle of 6 and a reach of
    // 4 give a stroke from 4 to 8.
    const float low = middleHeight - heightOffset * currentDamping;
    const float high = middleHeight + heightOffset * currentDamping;
    cabin->SetPosition(Vec3(tempPosition.x, LerpUnclamped(low, high, curve.Evaluate(lerp)), tempPosition.z));
    lerp += delta * direction / period;
    // A higher damping loses reach more slowly. The default 0.6 takes about 40 percent per second,
    // so a 0.02 s frame multiplies the share by 0.992.
    currentDamping = LerpUnclamped(currentDamping, 0.f, (1 - damping) * delta);
    const float tilt = Lerp(0.f, columnMaxTiltAngle, currentDamping * lerp);
    for (const Ref<Object>& column : columns) {
        float angle = column->LocalEuler().z;
        // Makes the angle signed, so 350 counts as -10 and the column turns the short way.
        if (angle > 180) angle -= 360;
        column->SetLocalEuler({0, 0, MoveTowards(angle, tilt, ColumnDegreesPerSecond * delta)});
    }
    // One stroke lasts period seconds, and the stop is tested just at its ends, so the cabin is
    // not halted halfway.
    if ((direction > 0 && lerp > 1) || (direction < 0 && lerp < 0)) {
        if (currentDamping < stopDamping) {
            playing = false;
            ReturnToMiddle();
        } else {
            PlaySwingSound();
        }
        // Puts an overshoot such as 1.03 back to 1 before the direction flips, so the next stroke
        // starts exactly at its end.
        lerp = std::clamp(lerp, 0.f, 1.f);
        direction = -direction;
    }
}

void PetsParkSlingShot::ReturnToMiddle() {
    cabinTween.Kill();
    cabinTween = Tweens::Move(cabin, Vec3(tempPosition.x, middleHeight, tempPosition.z), ReturnSeconds)
                     .SetEase(Ease::OutQuad)
                     .SetOwner(this)
                     .OnComplete({this, [this] { ToggleOperation(false); }});
}

void PetsParkSlingShot::PlaySwingSound() {
    const auto player = PropSound::ScenePlayer();
    const int id = direction > 0 ? player->Play("AmusementPark_Slingshot_Swinging_01"_sound, Self())
                                 : player->Play("AmusementPark_Slingshot_Swinging_02"_sound, Self());
    // The sound fades with the reach that is left; without a playing sound there is no volume to
    // set.
    if (id != SoundPlayer::NoSound) player->SetVolume(id, std::clamp(currentDamping, 0.f, 1.f), true);
}

void PetsParkSlingShot::StartTensionSound() {
    if (!tension.IsPlaying()) tension.Play("AmusementPark_Slingshot_Tension"_sound, Self());
}

void PetsParkSlingShot::StopTensionSound() {
    tension.Stop();
}

void PetsParkSlingShot::OnDragStart() {
    // Keeps the grip distance so the cabin does not jump to the finger: cabin at 6 and finger at 7
    // give 1, and a finger at 5 then puts the cabin at 4.
    dragOffset = GetFingerPosition().y - cabin->Position().y;
    StartTensionSound();
}

void PetsParkSlingShot::OnDragging() {
    const float y = std::clamp(GetFingerPosition().y - dragOffset, bottomPoint->Position().y, topPoint->Position().y);
    cabin->SetPosition(Vec3(tempPosition.x, y, tempPosition.z));
}

void PetsParkSlingShot::OnDragEnd() {
    if (button) button->ToggleEnable(false);
    StopTensionSound();
    Release();
}

void PetsParkSlingShot::OnDestroyed() {
    PetsParkMachine::OnDestroyed();
    // The tween's completion callbacks use this object, so it must not outlive it.
    cabinTween.Kill();
}
