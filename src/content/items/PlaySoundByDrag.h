/*
 * Declares a component that joins one drag to one sound, whose volume follows a short average of
 * the motion.
 */
#pragma once

#include "common/sound/SoundName.h"

#include "content/props/PropSound.h"
#include "engine/objects/Component.h"
#include "shell/game/timing/DataStatistics.h"

class QZDrag2D;
class SoundPlayer;

/// Plays a sound while its object is dragged, the louder the faster it moves or turns.
class PlaySoundByDrag : public Component {
public:
    NESTED_ENUM(TriggerType, Move, Rotate);

    static void Describe(Type<PlaySoundByDrag>& type);

    void OnFirstFrame() override;
    // Deactivation in the middle of a drag silences the sound without waiting for the drag to end.
    void OnDeactivated() override { StopSound(); }

private:
    // More frames would smooth the volume but make it lag behind the motion.
    static constexpr int AveragedFrames = 5;

    void StartSound();
    void StopSound();
    Routine FollowMotion();
    Vec3 Pose() const;
    float Change(Vec3 from, Vec3 to) const;

    TriggerType type = TriggerType::Move;
    SoundName soundName;
    // May be left out of the data; OnFirstFrame then looks for one.
    Ref<QZDrag2D> drag;
    PropSound sound;
    DataStatistics dataStatistics{AveragedFrames};
    Pending following;
};
