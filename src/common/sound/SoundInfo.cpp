/*
 * Builds sounds from names and data, and checks the names that code and settings use. Find joins
 * the clips of a name with its settings from the table and remembers the result; FromData starts
 * from Find and lays the data's own fields on top. Both go through Apply, so the same rules hold
 * for the table and for the data. The asset check looks up names noted before main, names in plain
 * texts in the sources, and the table's entries, and logs an error for what it cannot find.
 */
#include "common/sound/SoundInfo.h"

#include "engine/assets/Assets.h"
#include "engine/data/Settings.h"
#include "engine/services/Files.h"

#include <filesystem>

namespace {

// Also remembers names without clips, as empty sounds. The transparent std::less lets Find look up
// a string_view without building a string.
PerRun<std::map<std::string, SoundInfo, std::less<>>> packagedSounds;

/// Filled before main.
std::set<std::string_view>& NamesInCode() {
    // A static inside a function is built on first use, so it is ready for calls made while other
    // statics are still being set up. The set holds views, so the noted texts must outlive it.
    static std::set<std::string_view> names;
    return names;
}

/// A pattern is a name, or the start of some followed by "*".
bool Matches(std::string_view pattern, std::string_view name) {
    // "step*" fits "step" and "step_1"; "step" fits itself alone.
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

/// What the table of sounds says about one of them.
Data SettingsOf(std::string_view name) {
    // Later entries lie over earlier ones, and the looping list comes first, so an entry in the
    // settings can turn looping off again.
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
        // One name can bring several takes, which all join the same list.
        clips.insert(clips.end(), takes.begin(), takes.end());
    }
    return clips;
}

/// Sounds that the code names in plain texts, which the compiler cannot note, as `PlaySound("Pop")`: read from the
/// sources when they are beside the assets.
void CheckPlainNamesInCode() {
    const std::string source = Assets::SourceFolder();
    if (source.empty()) return;
    // The cast matters: isalnum is undefined for a negative char, which a byte outside ASCII can
    // be.
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = Files::Read(entry.path()).value_or("");
        for (size_t call = text.find("(\""); call != text.npos; call = text.find("(\"", call + 2)) {
            // Walks back over the word before the bracket: for PlaySound("Pop") the function is
            // PlaySound and the name is Pop.
            size_t start = call;
            while (start > 0 && isWord(text[start - 1])) --start;
            const std::string_view function = std::string_view(text).substr(start, call - start);
            const size_t end = text.find('"', call + 2);
            if (function.find("Sound") == function.npos || end == text.npos) continue;
            // A whole literal as an argument, outside a comment.
            const size_t after = text.find_first_not_of(" \t\n", end + 1);
            // On the first line rfind answers npos, and adding 1 wraps it to 0, the start of the
            // text.
            const size_t lineStart = text.rfind('\n', call) + 1;
            // Something like "Pop" + suffix is passed over, as the literal is then not the whole
            // name.
            if (after == text.npos || (text[after] != ',' && text[after] != ')') ||
                Trim(std::string_view(text).substr(lineStart, call - lineStart)).starts_with("//"))
                continue;
            const std::string name = text.substr(call + 2, end - call - 2);
            if (SoundInfo::Find(name)) continue;
            // Lines count from 1, hence one more than the line breaks before the call.
            const int line = 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(call), '\n'));
            Log::Error("{}:{}: {} names the sound '{}', which does not exist; write \"{}\"_sound for the check to "
                       "know it",
                       entry.path().native(), line, function, name, name);
        }
    }
}

bool NamesASound(std::string_view field) {
    return ContainsText(ToLower(field), "sound");
}

/// A field that is named for a sound and reads a plain text would take any name; a `SoundName` or `SoundInfo` is
/// checked where the data gives it.
void CheckPlainSoundFields() {
    const std::string source = Assets::SourceFolder();
    for (const TypeInfo* type : TypeInfo::All())
        for (const TypeInfo::Field& field : type->OwnFields()) {
            // Comparing the address of the operations tells the member's C++ type: a std::string
            // matches, a type with operations of its own does not.
            if (field.ops != &detail::FieldOpsOf<std::string>::Ops || !NamesASound(field.name)) continue;
            std::string place = "the code";
            if (!source.empty())
                for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
                    if (entry.path().extension() != ".cpp") continue;
                    const std::string text = Files::Read(entry.path()).value_or("");
                    // The form in which Describe lists a field, such as "name", &SoundInfo::. If
                    // no source file has it, the message says "the code".
                    const std::string declared = fmt::format("\"{}\", &{}::", field.name, type->Name());
                    if (const size_t at = text.find(declared); at != text.npos)
                        place = fmt::format("{}:{}", entry.path().native(),
                                            1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
                }
            Log::Error("{}: {} reads the sound '{}' as a plain text, which takes any name; make the member a "
                       "SoundName",
                       place, type->Name(), field.name);
        }
}

const AssetCheck soundNames("sound names", [] {
    CheckPlainSoundFields();
    for (const std::string_view name : NamesInCode())
        if (!SoundInfo::Find(name)) Log::Error("the code names the sound '{}', which does not exist", name);
    CheckPlainNamesInCode();

    const auto checkListed = [](const std::string& pattern) {
        const auto fits = [&](const AudioClip& clip) { return Matches(pattern, clip.SoundName()); };
        // An entry passes if it is a known sound or if, as a pattern, it fits at least one clip.
        if (!SoundInfo::Find(pattern) && std::ranges::none_of(AudioClip::All(), fits))
            Log::Error("the table of sounds names '{}', which does not exist", pattern);
    };
    for (const Data& pattern : Settings::Get("sounds.looping")) checkListed(pattern.AsText());
    for (const Data& entry : Settings::Get("sounds.settings")) checkListed(entry.Key());
});

} // namespace

// Returns a value so that the call can initialize a variable, which is how it can run before main.
bool detail::NoteSoundName(std::string_view name) {
    NamesInCode().insert(name);
    return true;
}

SoundName SoundName::FromData(const Data& data) {
    SoundName name(data.AsText());
    // An empty name is allowed and stands for no sound.
    if (!name.empty() && !SoundInfo::Find(name)) data.Reject(fmt::format("there is no sound '{}'", name));
    return name;
}

Data SoundName::ToData() const {
    return Data(std::string(*this));
}

// The field audioClips is not listed, because Apply takes it out and reads it itself.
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

// The bag is filled from the member, since the parameter has been moved from; audioClips must
// therefore be declared ahead of randomAudioClips. The bag sits behind a shared pointer, so that
// copies of a sound draw from one bag and repeat no clip before the round is over.
SoundInfo::SoundInfo(std::string name, std::vector<AudioClip> clips)
    : name(std::move(name)), audioClips(std::move(clips)),
      randomAudioClips(std::make_shared<RandomList<AudioClip>>(audioClips)) {}

SoundInfo SoundInfo::Find(std::string_view name) {
    if (const auto known = packagedSounds->find(name); known != packagedSounds->end()) return known->second;
    SoundInfo sound(std::string(name), AudioClip::Variants(name));
    sound.Apply(SettingsOf(name));
    // Without clips the settings are dropped as well, and the caller gets an empty sound that
    // tests as false.
    return (*packagedSounds)[sound.name] = sound.audioClips.empty() ? SoundInfo() : sound;
}

// Takes a plain name or a map with a name. Null and an empty name give an empty sound, while an
// unknown name is accepted if the data brings its own clips.
SoundInfo SoundInfo::FromData(const Data& data) {
    if (data.IsNull()) return {};
    if (data.IsMap() && !data.Has("name")) data.Reject("a sound needs a 'name'");
    const std::string name = (data.IsMap() ? data["name"] : data).AsText();
    if (name.empty()) return {};

    SoundInfo sound = Find(name);
    if (!sound) {
        if (!data.Has("audioClips")) data.Reject(fmt::format("there is no sound '{}'", name));
        sound.name = name;
        // Find returned an empty sound, so the table's settings have to be applied again, ahead of
        // the data's own.
        sound.Apply(SettingsOf(name));
    }
    if (data.IsMap()) sound.Apply(data);
    return sound;
}

void SoundInfo::Apply(const Data& settings) {
    // Giving a fade time, a volume or a pitch limit turns its switch on. The fields are read
    // afterwards, so an explicit "fading": false in the same settings still wins.
    fading |= settings.Has("fadeInTime") || settings.Has("fadeOutTime");
    customVolume |= settings.Has("volume");
    randomPitch |= settings.Has("minPitch") || settings.Has("maxPitch");

    Data fields = settings;
    if (const Data* clips = settings.Find("audioClips")) {
        audioClips = ReadClips(*clips);
        // A new bag, because the old one is shared with the remembered sound and its other copies.
        randomAudioClips = std::make_shared<RandomList<AudioClip>>(audioClips);
        // The read below is strict and Describe knows no such field.
        fields.Remove("audioClips");
    }
    ReadContext context;
    context.isStrict = true;
    TypeOf<SoundInfo>().Read(this, fields, context);
}

AudioClip SoundInfo::GetAudioClip() const {
    // Const for the sound, yet the draw changes the bag that its copies share.
    return randomAudioClips ? randomAudioClips->GetAny() : AudioClip();
}
