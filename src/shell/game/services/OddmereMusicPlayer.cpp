/*
 * Chooses the background tune for the active scene and keeps one player alive across scene loads.
 * The area's template is looked up by name and cloned, and the clone listens to the loader and to
 * the instruments. The start of the loading cover stops and forgets the tune, and the end of the
 * load chooses the next one. Instruments silence the tune but leave its name, so that it can come
 * back.
 */
#include "shell/game/services/OddmereMusicPlayer.h"

#include "common/sound/SoundPlayer.h"
#include "content/items/instruments/InstrumentMusicPlayer.h"
#include "engine/objects/Scenes.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/loading/OddmereLoader.h"

void OddmereMusicPlayer::Describe(Type<OddmereMusicPlayer>& type) {
    type.Base<Component>()
        .Required("soundPlayer", &OddmereMusicPlayer::soundPlayer)
        .Optional("dayTune", &OddmereMusicPlayer::dayTune)
        .Optional("locationTunes", &OddmereMusicPlayer::locationTunes);
}

Ref<OddmereMusicPlayer> OddmereMusicPlayer::Instance() {
    return ExistingSingleton<OddmereMusicPlayer>();
}

void OddmereMusicPlayer::AssertPresent() {
    const std::string name = EnumName(OddmereGameName::GameName()) + "MusicPlayer";
    const Template found = Template::Find(name);
    // Instantiate runs on the template's own component. A missing template and one without an
    // IMusicPlayer both end in the error below.
    if (const Ref<IMusicPlayer> player = found ? found.Peek<IMusicPlayer>() : nullptr)
        player->Instantiate();
    else
        Log::Error("No MusicPlayer found inside Resources/{} !", name);
}

void OddmereMusicPlayer::Instantiate() {
    if (Instance()) return;
    const Ref<Object> copy = Self()->Clone();
    copy->KeepAcrossScenes();
    // The clone must be registered before the next line, which reaches it through Instance().
    ExistingSingleton<OddmereMusicPlayer>() = copy->Get<OddmereMusicPlayer>();
    Instance()->Initialize();
}

void OddmereMusicPlayer::Initialize() {
    OddmereLoader::OnLoadingAnimationInStart().Bind(this, &OddmereMusicPlayer::OnLoadingCoverStart);
    OddmereLoader::OnLoadProcessComplete().Bind(this, &OddmereMusicPlayer::PlayLoadedSceneMusic);
    InstrumentMusicPlayer::Instance()->OnInstrumentMusicStart.Bind(this, &OddmereMusicPlayer::OnInstrumentMusicStart);
    InstrumentMusicPlayer::Instance()->OnInstrumentMusicStop.Bind(this, &OddmereMusicPlayer::OnInstrumentMusicStop);
    // The events bound above tell only of later loads, so the scene that is already active gets
    // its tune here.
    PlayLoadedSceneMusic();
}

void OddmereMusicPlayer::ToggleDayNight(bool isDay) {
    // Set first, because PlayBackgroundSound reads it. This path treats the active scene as a
    // location and does not look for the title or the hub.
    day = isDay;
    PlayBackgroundSound(Scenes::Active()->Name());
}

void OddmereMusicPlayer::PlayLoadedSceneMusic() {
    const std::string& scene = Scenes::Active()->Name();
    if (scene == OddmereLoader::SceneStart)
        ToggleToSound("BGM_SplashScreen"_sound);
    else if (scene == OddmereLoader::SceneSharedStreet)
        ToggleToSound("BGM_SharedStreet"_sound);
    else
        PlayBackgroundSound(scene);
}

void OddmereMusicPlayer::PlayBackgroundSound(const std::string& sceneName) {
    // Night comes before everything else: a scene with its own entry in locationTunes still gets
    // BGM_Night. By day its own tune wins, then dayTune, then the standard one.
    if (!day)
        ToggleToSound("BGM_Night"_sound);
    else if (locationTunes.contains(sceneName))
        ToggleToSound(locationTunes.at(sceneName).Name());
    else if (dayTune)
        ToggleToSound(dayTune.Name());
    else
        ToggleToSound("BGM_Day"_sound);
}

void OddmereMusicPlayer::ToggleToSound(std::string_view sound) {
    if (sound == currentSoundName) return;
    // Clears the old name too, so it must come before the new one is stored.
    StopCurrentMusic(true);
    currentSoundName = sound;
    PlayCurrentMusic();
}

void OddmereMusicPlayer::PlayCurrentMusic() {
    // While an instrument plays, only the name is remembered, and OnInstrumentMusicStop calls this
    // again to start it. The second test keeps a tune that is still tracked from being started
    // twice.
    if (!playingInstrument && !currentSound.IsTracked()) currentSound.Play(soundPlayer, currentSoundName);
}

void OddmereMusicPlayer::StopCurrentMusic(bool cleanSoundName) {
    currentSound.Stop();
    if (cleanSoundName) currentSoundName.clear();
}

void OddmereMusicPlayer::OnLoadingCoverStart() {
    StopCurrentMusic(true);
}

void OddmereMusicPlayer::OnInstrumentMusicStart() {
    StopCurrentMusic(false);
    playingInstrument = true;
}

void OddmereMusicPlayer::OnInstrumentMusicStop() {
    // Must be cleared first, or PlayCurrentMusic would do nothing.
    playingInstrument = false;
    PlayCurrentMusic();
}
