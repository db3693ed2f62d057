/*
 * Turns requests to play into running sound events and drives them frame by frame. A name is
 * looked up in the sound lists first, then among the packaged sounds; the sound found gets an
 * audio source and becomes an event with a new id, by which later calls find it. OnFrame updates
 * the events, and those that complete only leave their ids behind. OnLateFrame then recycles their
 * sources, removes them and raises OnSoundComplete. The mute switches and the relative volume are
 * shared by all players, while each player follows just one switch.
 */
#include "common/sound/SoundPlayer.h"

#include "common/sound/SoundEvent.h"

namespace {

struct MuteSwitch {
    void Toggle(bool mute) {
        // Set before the event is raised, so that a listener that asks for the state already gets
        // the new one.
        isMuted = mute;
        onToggled.Raise(mute);
    }

    bool isMuted = false;
    Event<bool> onToggled;
};

struct State {
    MuteSwitch sounds, music;
    float relativeVolume = 1;
};
PerRun<State> state;

} // namespace

struct SoundPlayer::Playback {
    /// In the order of their starts.
    std::vector<SoundEvent> events;
    /// Completed in this frame.
    std::vector<int> soundEventsToStop;
    SoundEventIDGenerator eventIDGenerator;
    /// For the sounds that are in no list.
    std::shared_ptr<AudioSourcePool> sources;
};

void SoundPlayer::Describe(Type<SoundPlayer>& type) {
    type.Base<Component>()
        .Optional("playMusic", &SoundPlayer::playMusic)
        .Optional("soundLists", &SoundPlayer::soundLists)
        .Optional("soundEventPoolSize", &SoundPlayer::soundEventPoolSize)
        .Optional("autoInitialize", &SoundPlayer::autoInitialize)
        .Action("Play", &SoundPlayer::PlayFromData)
        .Action("Stop", &SoundPlayer::StopFromData)
        .Action("StopAll", &SoundPlayer::StopAll);
}

void SoundPlayer::ToggleSoundsMute(bool mute) {
    state->sounds.Toggle(mute);
}
void SoundPlayer::ToggleMusicMute(bool mute) {
    state->music.Toggle(mute);
}
bool SoundPlayer::AreSoundsMuted() {
    return state->sounds.isMuted;
}
bool SoundPlayer::IsMusicMuted() {
    return state->music.isMuted;
}
float SoundPlayer::RelativeVolume() {
    return state->relativeVolume;
}
void SoundPlayer::SetRelativeVolume(float volume) {
    // Values outside the range are clamped, so 1.5 is stored as 1.
    state->relativeVolume = Clamp01(volume);
}

SoundPlayer::SoundPlayer() : playback(std::make_unique<Playback>()) {}
// Defined here, where Playback is complete; the unique_ptr could not delete it from the header.
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::OnCreated() {
    if (autoInitialize && !initialized) Initialize();
}

void SoundPlayer::Initialize() {
    // The flag is set before the work is done, so a repeated call returns at once and the mute
    // listener is added only once.
    if (std::exchange(initialized, true)) return;
    MuteSwitch& followed = playMusic ? state->music : state->sounds;
    // The event tells only of later changes, so the present state has to be copied.
    mute = followed.isMuted;
    followed.onToggled.Add(this, &SoundPlayer::OnMuteStateChange);

    // The loop below and Play use each entry without a null check.
    std::erase(soundLists, nullptr);
    for (Ref<SoundList>& list : soundLists) {
        // A list's sources hang under it, and must live exactly as long as this player.
        if (!list->Self()->IsInside(Self())) list = list->Self()->Clone(Self())->Get<SoundList>();
        list->Initialize(soundEventPoolSize);
    }
    // A negative size would turn into a huge unsigned number, and reserve would throw.
    playback->events.reserve(std::max(soundEventPoolSize, 0));
    playback->sources = std::make_shared<AudioSourcePool>(Template(), soundEventPoolSize, Self());
}

bool SoundPlayer::IsReady() {
    // Another component's creation hook may come before this one's.
    if (autoInitialize && !initialized) Initialize();
    if (!initialized) Log::Error("{}: asked to play before it was initialised", Whereabouts());
    return initialized;
}

int SoundPlayer::Play(std::string_view name, Ref<Object> parent, Vec3 position) {
    if (!IsReady()) return NoSound;
    // The first list that knows the name decides. If its sound has no clips, the result is NoSound
    // and the packaged sound of that name is not tried.
    for (const Ref<SoundList>& list : soundLists)
        if (auto sound = list->GetSound(name)) return StartSoundEvent(std::move(*sound), parent, position);
    return Play(SoundInfo::Find(name), parent, position);
}

int SoundPlayer::Play(const SoundInfo& sound, Ref<Object> parent, Vec3 position) {
    // An empty sound is turned away first, without the error that IsReady logs.
    if (!sound || !IsReady()) return NoSound;
    const auto sources = sound.AudioSourceNotNull() ? std::make_shared<AudioSourcePool>(sound.audioSource, 0, Self())
                                                    : playback->sources;
    return StartSoundEvent(Sound(sound, sources), parent, position);
}

int SoundPlayer::StartSoundEvent(Sound sound, Ref<Object> parent, Vec3 position) {
    if (sound.soundInfo.AudioClips().empty()) {
        // The sound already holds a source, which has to go back because no event will do it
        // later.
        sound.RecycleAudioSource();
        return NoSound;
    }
    const int id = playback->eventIDGenerator.GetID();
    // Completion only notes the id. Erasing the event here would break the loops over the events,
    // from which this may be called.
    const Callback<int> onComplete(this, [this](int ended) { playback->soundEventsToStop.push_back(ended); });
    // The present mute state is passed along, so a sound started while the player is muted begins
    // muted.
    playback->events.emplace_back(id, std::move(sound), parent, position, mute, onComplete);
    return id;
}

// The pointer leads into the vector, so it must be used at once: starting or removing an event may
// move the others.
SoundEvent* SoundPlayer::GetSoundEventFromID(int id) const {
    const auto found = std::ranges::find(playback->events, id, &SoundEvent::EventID);
    return found == playback->events.end() ? nullptr : &*found;
}

void SoundPlayer::Stop(int soundEventID, float fadeout) {
    if (SoundEvent* event = GetSoundEventFromID(soundEventID)) event->Stop(fadeout);
}

void SoundPlayer::Mute(int soundEventID, float fadeout) {
    if (SoundEvent* event = GetSoundEventFromID(soundEventID)) event->Mute(fadeout);
}

void SoundPlayer::UnMute(int soundEventID, float fadein) {
    if (SoundEvent* event = GetSoundEventFromID(soundEventID)) event->UnMute(fadein);
}

void SoundPlayer::SetVolume(int soundEventID, float volume, bool stopFade) {
    if (SoundEvent* event = GetSoundEventFromID(soundEventID)) event->SetVolume(volume, stopFade);
}

float SoundPlayer::GetVolume(int soundEventID) const {
    const SoundEvent* event = GetSoundEventFromID(soundEventID);
    return event ? event->GetVolume() : -1;
}

float SoundPlayer::GetTargetVolume(int soundEventID) const {
    const SoundEvent* event = GetSoundEventFromID(soundEventID);
    return event ? event->TargetVolume() : -1;
}

bool SoundPlayer::IsFadingIn(int soundEventID) const {
    const SoundEvent* event = GetSoundEventFromID(soundEventID);
    return event && event->IsFadingIn();
}

bool SoundPlayer::IsFadingOut(int soundEventID) const {
    const SoundEvent* event = GetSoundEventFromID(soundEventID);
    return event && event->IsFadingOut();
}

void SoundPlayer::SetPitch(int soundEventID, float pitch) {
    if (SoundEvent* event = GetSoundEventFromID(soundEventID)) event->SetPitch(pitch);
}

void SoundPlayer::SetNormalizedTime(int soundEventID, float normalizedTime) {
    if (SoundEvent* event = GetSoundEventFromID(soundEventID)) event->SetNormalizedTime(normalizedTime);
}

float SoundPlayer::GetNormalizedTime(int soundEventID) const {
    const SoundEvent* event = GetSoundEventFromID(soundEventID);
    return event ? event->GetNormalizedTime() : -1;
}

void SoundPlayer::Stop(std::string_view name, float fadeout) {
    for (SoundEvent& event : playback->events)
        if (event.Name() == name) event.Stop(fadeout);
}

void SoundPlayer::Mute(std::string_view name, float fadeout) {
    for (SoundEvent& event : playback->events)
        if (event.Name() == name) event.Mute(fadeout);
}

void SoundPlayer::UnMute(std::string_view name, float fadein) {
    for (SoundEvent& event : playback->events)
        if (event.Name() == name) event.UnMute(fadein);
}

bool SoundPlayer::IsSoundPlaying(std::string_view name) const {
    // A sound that has completed still counts until OnLateFrame removes its event.
    return std::ranges::find(playback->events, name, &SoundEvent::Name) != playback->events.end();
}

void SoundPlayer::StopAll() {
    for (SoundEvent& event : playback->events) event.Stop(DefaultFade);
}

void SoundPlayer::SetVolumeForSoundPlayer(float volume, bool stopFade) {
    for (SoundEvent& event : playback->events) event.SetVolume(volume, stopFade);
}

void SoundPlayer::OnMuteStateChange(bool muted) {
    // Kept for the sounds that start later; the loop takes care of those already playing.
    mute = muted;
    for (SoundEvent& event : playback->events) event.ToggleMute(mute);
}

void SoundPlayer::OnFrame() {
    for (SoundEvent& event : playback->events) event.Update();
}

void SoundPlayer::OnLateFrame() {
    // The ids are taken out first because a listener may play or stop sounds. An id noted
    // meanwhile goes into the fresh list and waits for the next late frame.
    for (const int id : std::exchange(playback->soundEventsToStop, {})) {
        // Searched anew for each id, since erasing and listeners shift the events. Events are
        // erased nowhere else, so an id that is reported once is still found here.
        const auto event = std::ranges::find(playback->events, id, &SoundEvent::EventID);
        event->GetSound().RecycleAudioSource();
        playback->events.erase(event);
        OnSoundComplete.Raise(id);
    }
}
