/*
 * Plays one configured sound at start-up, on request or after a delay. Each of these ends in the
 * PlaySound without arguments, which checks the quiet time and chooses between item and prop
 * playback. A quiet time set by the guarded call therefore holds back the other ways of playing
 * too.
 */
#include "content/props/helpers/StreetSoundHelper.h"

#include "core/scenes/LocalSceneManager.h"

void StreetSoundHelper::Describe(Type<StreetSoundHelper>& type) {
    using Helper = StreetSoundHelper;
    type.Base<Component>()
        .Optional("soundName", &Helper::soundName)
        .Optional("isItem", &Helper::isItem)
        .Optional("allowDuplicate", &Helper::allowDuplicate)
        .Optional("fadeOut", &Helper::fadeOut)
        .Optional("playOnStart", &Helper::playOnStart)
        .Action("PlaySound", static_cast<void (Helper::*)()>(&Helper::PlaySound))
        .Action("PlaySoundGuarded", static_cast<void (Helper::*)(float)>(&Helper::PlaySound))
        .Action("PlayDelaySound", &Helper::PlayDelaySound)
        .Action("StopSound", &Helper::StopSound);
}

void StreetSoundHelper::Initialize() {
    if (!playOnStart) return;
    // The scene's player stops whatever it was given during the set-up.
    const auto scene = LocalSceneManager::Find();
    // Only a prop's sound in a scene that is still being set up has to wait; the rest play right
    // away.
    if (!isItem && scene && !scene->IsInitialized())
        scene->OnSceneInitialized.Bind(this, static_cast<void (StreetSoundHelper::*)()>(&StreetSoundHelper::PlaySound));
    else
        PlaySound();
}

void StreetSoundHelper::PlaySound() {
    if (Time::Now() < silentUntil) return;
    if (isItem)
        sound.PlayAsItem(soundName, Self(), allowDuplicate);
    else
        sound.Play(soundName, Self());
}

void StreetSoundHelper::PlaySound(float interval) {
    // Plays before the quiet time is moved, or the call would silence itself. With an interval of
    // 2, a call at second 10 sounds, one at 11 is silent and moves the end from 12 to 13, so one
    // at 12.5 is silent as well.
    PlaySound();
    silentUntil = Time::Now() + interval;
}

void StreetSoundHelper::PlayDelaySound(float delayTime) {
    // The quiet time is checked when the delay ends, not when the sound is asked for.
    CallAfter(delayTime, {this, [this] { PlaySound(); }});
}

void StreetSoundHelper::StopSound() {
    // `fadeOut` counts for props only; an item's sound takes the default.
    sound.Stop(isItem ? SoundPlayer::DefaultFade : fadeOut);
}
