/*
 * Ties a sound's volume to how much a dragged object moves or turns. The start of a drag plays the
 * sound and starts a routine, which in each frame adds the change in pose to an average and sets
 * the volume from it. The end of the drag, or deactivation, cancels the routine and stops the
 * sound.
 */
#include "content/items/PlaySoundByDrag.h"

#include "common/drag/QZDrag2D.h"
#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"

void PlaySoundByDrag::Describe(Type<PlaySoundByDrag>& description) {
    description.Base<Component>()
        .Optional("type", &PlaySoundByDrag::type)
        .Required("soundName", &PlaySoundByDrag::soundName)
        .Optional("drag", &PlaySoundByDrag::drag);
}

void PlaySoundByDrag::OnFirstFrame() {
    // Searched for only when the data names none.
    if (!drag) drag = GetInChildren<QZDrag2D>();
    if (!drag) return;
    drag->OnDragStart.Bind(this, &PlaySoundByDrag::StartSound);
    drag->OnDragEnd.Bind(this, &PlaySoundByDrag::StopSound);
}

void PlaySoundByDrag::StartSound() {
    if (sound.IsTracked()) return;
    sound.Play(LocalSceneManager::Instance()->GetSoundPlayer(), soundName, Self());
    following = StartRoutine(FollowMotion());
}

void PlaySoundByDrag::StopSound() {
    // The routine goes first, as it uses the sound's player and id in each frame.
    following.Cancel();
    sound.Stop();
}

Routine PlaySoundByDrag::FollowMotion() {
    for (Vec3 previous = Pose();;) {
        const Vec3 present = Pose();
        dataStatistics.Append(Change(previous, present));
        previous = present;
        // An average change of 0.3 a frame gives volume 0.3; from 1 upwards, be it a unit or a
        // degree, the volume is full.
        sound.Player()->SetVolume(sound.Id(), Clamp01(dataStatistics.Average()), true);
        co_await NextFrame{};
    }
}

Vec3 PlaySoundByDrag::Pose() const {
    return type == TriggerType::Move ? drag->Self()->Position() : drag->Self()->Euler();
}

float PlaySoundByDrag::Change(Vec3 from, Vec3 to) const {
    if (type == TriggerType::Move) return glm::distance(from, to);
    // Angles are compared the short way round: from 350 to 10 is a turn of 20, not 340.
    return glm::length(Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)));
}
