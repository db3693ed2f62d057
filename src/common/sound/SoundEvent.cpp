/*
 * Runs one play of a sound on its borrowed source. The constructor prepares the source and starts
 * it or lets the delay run; after that, Update ends the delay, notices when the clip has run out,
 * moves the fade and follows the attach point. Stop and Mute share the same fade to silence, and
 * isStopping tells OnFadeComplete which of them completes the sound.
 */
#include "common/sound/SoundEvent.h"

#include "common/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"

// The fade, the volume and the delay are read from the member, as aSound has been moved from by
// then. The member sound must therefore stay declared ahead of them.
SoundEvent::SoundEvent(int id, Sound aSound, Ref<Object> parent, Vec3 position, bool mute, Callback<int> onComplete)
    : eventID(id), sound(std::move(aSound)), attachPoint(parent), onComplete(std::move(onComplete)),
      fade(sound.audioSource), targetVolume(sound.soundInfo.GetVolume()), startTime(Time::PreciseRealNow()),
      isDelaying(sound.soundInfo.delayAtStart > 0) {
    PrepareAudioSource(position);
    ToggleMute(mute);
    if (!isDelaying) sound.audioSource->Play(Name());
    // During a start delay this fade waits, because Update returns before it reaches the fade.
    fade.FadeIn(Clamp01(targetVolume), sound.soundInfo.fading ? sound.soundInfo.fadeInTime : 0);
}

void SoundEvent::PrepareAudioSource(Vec3 position) {
    const SoundInfo& info = sound.soundInfo;
    AudioSource& source = *sound.audioSource;
    source.Self()->SetPosition(position);
    source.SetClip(info.GetAudioClip());
    // FadeIn measures its way from the current volume, so the source has to start silent.
    source.SetVolume(0);
    source.SetLooping(info.looping);
    if (info.randomPitch) source.SetPitch(info.GetRandomPitch());
}

void SoundEvent::Update() {
    if (isComplete) return;
    AudioSource& source = *sound.audioSource;
    if (isDelaying) {
        isDelaying = Time::PreciseRealNow() - startTime < sound.soundInfo.delayAtStart;
        if (!isDelaying) source.Play(Name());
        // The check for a clip that has run out begins with the next Update, after the source was
        // told to play.
        return;
    }
    // A looping sound does not end here; it takes a Stop to complete it.
    if (!source.IsLooping() && !source.IsPlaying()) return CallOnComplete();
    if (fade.Update()) OnFadeComplete();
    if (attachPoint) source.Self()->SetPosition(attachPoint->Position());
}

void SoundEvent::Stop(float fadeout) {
    if (isComplete) return;
    if (fadeout == SoundPlayer::DefaultFade) fadeout = sound.soundInfo.fading ? sound.soundInfo.fadeOutTime : 0;
    // Set before the fade, because a fade of no length ends inside FadeOut and OnFadeComplete must
    // already find the flag.
    isStopping = true;
    if (fade.FadeOut(fadeout)) OnFadeComplete();
}

void SoundEvent::Mute(float fadeout) {
    // Without isStopping the sound plays on in silence. During a stop the flag is still set, so
    // this changes the length of the fade and the sound completes all the same.
    if (!isComplete && fade.FadeOut(fadeout)) OnFadeComplete();
}

void SoundEvent::UnMute(float fadein) {
    if (!isComplete && fade.FadeIn(targetVolume, fadein)) OnFadeComplete();
}

void SoundEvent::OnFadeComplete() {
    // Unmuting a sound that is fading to its stop brings it back.
    if (std::exchange(isStopping, false) && IsFadingOut()) CallOnComplete();
}

void SoundEvent::CallOnComplete() {
    // Set before the callback, so that a Stop or Mute called from it does nothing.
    isComplete = true;
    onComplete(eventID);
}

void SoundEvent::SetVolume(float volume, bool stopFade) {
    if (stopFade) {
        fade.Stop();
        sound.audioSource->SetVolume(volume * SoundPlayer::RelativeVolume());
        return;
    }
    targetVolume = volume;
    // Aims at the new volume in the time the running fade had left, or at once if none runs. The
    // state stays FadeOut after a mute has ended, so a muted sound stays silent and UnMute picks
    // up the new target.
    if (!IsFadingOut()) UnMute(fade.TimeLeft());
}

float SoundEvent::GetVolume() const {
    return sound.audioSource->Volume();
}

void SoundEvent::SetPitch(float pitch) {
    sound.audioSource->SetPitch(pitch);
}

void SoundEvent::ToggleMute(bool mute) {
    sound.audioSource->SetMuted(mute);
}

void SoundEvent::SetNormalizedTime(float normalizedTime) {
    sound.audioSource->Seek(sound.audioSource->Clip().Length() * normalizedTime);
}

float SoundEvent::GetNormalizedTime() const {
    const float length = sound.audioSource->Clip().Length();
    // A clip without length answers 0 instead of dividing by it.
    return length > 0 ? sound.audioSource->PlayPosition() / length : 0;
}

int SoundEventIDGenerator::GetID() {
    // Stopping at the largest int keeps the next increment from overflowing. The call that gets
    // there returns 0, and the one after it 1.
    if (++curInUseNumber == std::numeric_limits<int>::max()) {
        curInUseNumber = 0;
        Log::Error("Current in use id is out of range, force to start at 0!");
    }
    return curInUseNumber;
}
