#include "common/sound/SoundInfo.h"

#include "engine/assets/Assets.h"
#include "engine/data/Settings.h"

namespace {

PerRun<std::map<std::string, SoundInfo, std::less<>>> packagedSounds;

/// Filled before main.
std::set<std::string_view>& NamesInCode() {
    static std::set<std::string_view> names;
    return names;
}

/// A pattern is a name, or the start of some followed by "*".
bool Matches(std::string_view pattern, std::string_view name) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

/// What the table of sounds says about one of them.
Data SettingsOf(std::string_view name) {
    Data settings = Data::Map();
    for (const Data& pattern : Settings::Get("sounds.looping"))
        if (Matches(pattern.AsText(), name)) settings.Set("looping", true);
    for (const Data& entry : Settings::Get("sounds.settings"))
        if (Matches(entry.Key(), name)) settings.Overlay(entry);
    return settings;
}

std::vector<AudioClip> ReadClips(const Data& names) {
    std::vector<AudioClip> clips;
    for (const std::string& name : DecodeStrictly<std::vector<std::string>>(names)) {
        const auto takes = AudioClip::Variants(name);
        if (takes.empty()) names.Reject(fmt::format("there is no clip '{}'", name));
        clips.insert(clips.end(), takes.begin(), takes.end());
    }
    return clips;
}

const AssetCheck soundNames("sound names", [] {
    for (const std::string_view name : NamesInCode())
        if (!SoundInfo::Find(name)) Log::Error("the code names the sound '{}', which does not exist", name);

    const auto checkListed = [](const std::string& pattern) {
        const auto fits = [&](const AudioClip& clip) { return Matches(pattern, clip.SoundName()); };
        if (!SoundInfo::Find(pattern) && std::ranges::none_of(AudioClip::All(), fits))
            Log::Error("the table of sounds names '{}', which does not exist", pattern);
    };
    for (const Data& pattern : Settings::Get("sounds.looping")) checkListed(pattern.AsText());
    for (const Data& entry : Settings::Get("sounds.settings")) checkListed(entry.Key());
});

} // namespace

bool detail::NoteSoundName(std::string_view name) {
    NamesInCode().insert(name);
    return true;
}

void SoundInfo::Describe(Type<SoundInfo>& type) {
    type.Optional("name", &SoundInfo::name)
        .Optional("looping", &SoundInfo::looping)
        .Optional("delayAtStart", &SoundInfo::delayAtStart)
        .Optional("fading", &SoundInfo::fading)
        .Optional("fadeInTime", &SoundInfo::fadeInTime)
        .Optional("fadeOutTime", &SoundInfo::fadeOutTime)
        .Optional("customVolume", &SoundInfo::customVolume)
        .Optional("volume", &SoundInfo::volume)
        .Optional("randomPitch", &SoundInfo::randomPitch)
        .Optional("minPitch", &SoundInfo::minPitch)
        .Optional("maxPitch", &SoundInfo::maxPitch)
        .Optional("audioSource", &SoundInfo::audioSource)
        .Optional("poolSize", &SoundInfo::poolSize);
}

SoundInfo::SoundInfo(std::string name, std::vector<AudioClip> clips)
    : name(std::move(name)), audioClips(std::move(clips)),
      randomAudioClips(std::make_shared<RandomList<AudioClip>>(audioClips)) {}

SoundInfo SoundInfo::Find(std::string_view name) {
    if (const auto known = packagedSounds->find(name); known != packagedSounds->end()) return known->second;
    SoundInfo sound(std::string(name), AudioClip::Variants(name));
    sound.Apply(SettingsOf(name));
    return (*packagedSounds)[sound.name] = sound.audioClips.empty() ? SoundInfo() : sound;
}

SoundInfo SoundInfo::FromData(const Data& data) {
    if (data.IsNull()) return {};
    if (data.IsMap() && !data.Has("name")) data.Reject("a sound needs a 'name'");
    const std::string name = (data.IsMap() ? data["name"] : data).AsText();
    if (name.empty()) return {};

    SoundInfo sound = Find(name);
    if (!sound) {
        if (!data.Has("audioClips")) data.Reject(fmt::format("there is no sound '{}'", name));
        sound.name = name;
        sound.Apply(SettingsOf(name));
    }
    if (data.IsMap()) sound.Apply(data);
    return sound;
}

void SoundInfo::Apply(const Data& settings) {
    fading |= settings.Has("fadeInTime") || settings.Has("fadeOutTime");
    customVolume |= settings.Has("volume");
    randomPitch |= settings.Has("minPitch") || settings.Has("maxPitch");

    Data fields = settings;
    if (const Data* clips = settings.Find("audioClips")) {
        audioClips = ReadClips(*clips);
        randomAudioClips = std::make_shared<RandomList<AudioClip>>(audioClips);
        fields.Remove("audioClips");
    }
    ReadContext context;
    context.isStrict = true;
    TypeOf<SoundInfo>().Read(this, fields, context);
}

AudioClip SoundInfo::GetAudioClip() const {
    return randomAudioClips ? randomAudioClips->GetAny() : AudioClip();
}
