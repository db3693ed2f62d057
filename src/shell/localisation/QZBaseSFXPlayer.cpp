/*
 * Plays one sound at a time through a single audio source and identifies it by a number. Starting
 * a sound sets the number, stopping clears it, and OnFrame compares it with the source to notice a
 * sound that ended by itself. The sound setting is read once on creation and then followed through
 * its event.
 */
#include "shell/localisation/QZBaseSFXPlayer.h"

#include "services/guard/settings/QZGameSettingsProxyManager.h"
#include "shell/localisation/QZBaseLanguageManager.h"

void QZBaseSFXPlayer::Describe(Type<QZBaseSFXPlayer>& type) {
    type.Base<Component>();
}

void QZBaseSFXPlayer::OnCreated() {
    audioSource = Self()->GetOrAdd<AudioSource>();
    QZGameSettingsProxyManager& settings = QZGameSettingsProxyManager::Instance();
    SetCanPlaySFX(settings.GetSettingState(QZGameSettingsProxySetting::SFX));
    settings.OnSettingChanged.Add(this, [this](QZGameSettingsProxySetting setting, bool state) {
        if (setting == QZGameSettingsProxySetting::SFX) SetCanPlaySFX(state);
    });
}

void QZBaseSFXPlayer::SetCanPlaySFX(bool canPlay) {
    if (!canPlay) StopCurrentSFX();
    canPlaySFX = canPlay;
}

int QZBaseSFXPlayer::PlaySFX(const AudioClip& clip, bool ignoreGameSFXState) {
    if (!clip || (!canPlaySFX && !ignoreGameSFXState)) return EmptySoundID;
    audioSource->SetClip(clip);
    audioSource->Play();
    // Ids start at 0, so none equals EmptySoundID.
    return currentSoundID = Random::Range(0, std::numeric_limits<int>::max());
}

int QZBaseSFXPlayer::PlayLocalizedSFX(std::string_view set, bool ignoreGameSFXState) {
    return PlayLocalizedSFX(set, "", ignoreGameSFXState);
}

int QZBaseSFXPlayer::PlayLocalizedSFX(std::string_view set, std::string_view suffix, bool ignoreGameSFXState) {
    const QZBaseLanguageManager& languages = QZBaseLanguageManager::Instance();
    const QZBaseLanguage language =
        languages.IsCurrentLanguageEnglish() ? QZBaseLanguage::English : languages.Language();
    // All English variants share one clip: set "Intro" with suffix "_2" gives Intro_English_2 for
    // EnglishGB too.
    return PlaySFX(AudioClip::Find(fmt::format("{}_{}{}", set, EnumName(language), suffix)), ignoreGameSFXState);
}

void QZBaseSFXPlayer::StopSFX(int id) {
    if (audioSource->IsPlaying() && id == currentSoundID) StopCurrentSFX();
}

// Clearing the id keeps OnFrame from reporting a stopped sound as complete.
void QZBaseSFXPlayer::StopCurrentSFX() {
    audioSource->SetClip({});
    currentSoundID = EmptySoundID;
}

// An id still set while the source is silent means that the clip ran out.
void QZBaseSFXPlayer::OnFrame() {
    if (currentSoundID == EmptySoundID || audioSource->IsPlaying()) return;
    // Reset first, so that a handler can start the next sound.
    const int ended = currentSoundID;
    StopCurrentSFX();
    OnSFXPlaybackComplete.Raise(ended);
}
