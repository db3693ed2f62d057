/*
 * Builds device profiles, either from this computer or from a YAML file whose fields the Describe
 * functions declare. Loading decodes the file first, then settles locale and country, and last
 * rejects values out of range at their place in the file. SetLocale brings every locale into one
 * form and may set the country too, so a country given by the file has to be applied after it.
 */
#include "engine/device/DeviceProfile.h"

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/data/Yaml.h"

#include <algorithm>
#include <cstdlib>
#include <sys/utsname.h>
#include <thread>

namespace {

/// In the order in which programs on a desktop ask; LANGUAGE may hold several, divided by colons.
std::string LocaleOfEnvironment() {
    // The first variable that is set and not empty decides, and of a list only the first language
    // is taken: "de:en" gives "de".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return Split(value, ':').front();
    return {};
}

const AssetCheck check("devices", [] {
    // Loading is the whole check: the profiles are dropped, and only an error raised on the way
    // matters.
    for (const Assets::File& file : Assets::List("config/devices", ".yaml")) DeviceProfile::Load(file.fullPath);
});

} // namespace

void SafeAreaInsets::Describe(Type<SafeAreaInsets>& type) {
    type.Optional("left", &SafeAreaInsets::left)
        .Optional("top", &SafeAreaInsets::top)
        .Optional("right", &SafeAreaInsets::right)
        .Optional("bottom", &SafeAreaInsets::bottom);
}

void PluginMessage::Describe(Type<PluginMessage>& type) {
    type.Required("object", &PluginMessage::object)
        .Required("method", &PluginMessage::method)
        .Optional("text", &PluginMessage::text);
}

void PluginAnswer::Describe(Type<PluginAnswer>& type) {
    // An answer with just these two fields still makes a call scripted, though without a text, so
    // the caller's fallback value applies.
    type.Required("plugin", &PluginAnswer::plugin)
        .Required("method", &PluginAnswer::method)
        .Optional("when", &PluginAnswer::when)
        .Optional("result", &PluginAnswer::result)
        .Optional("reply", &PluginAnswer::reply)
        .Optional("messages", &PluginAnswer::messages)
        .Optional("failure", &PluginAnswer::failure);
}

void DeviceProfile::Describe(Type<DeviceProfile>& type) {
    // Each field is optional, so a file need only give what differs from the defaults in the
    // struct. Load treats a missing locale differently and takes the desktop's.
    type.Optional("platform", &DeviceProfile::platform)
        .Optional("store", &DeviceProfile::store)
        .Optional("osVersion", &DeviceProfile::osVersion)
        .Optional("apiLevel", &DeviceProfile::apiLevel)
        .Optional("model", &DeviceProfile::model)
        .Optional("identifier", &DeviceProfile::identifier)
        .Optional("processorCount", &DeviceProfile::processorCount)
        .Optional("processorMegahertz", &DeviceProfile::processorMegahertz)
        .Optional("shaderLevel", &DeviceProfile::shaderLevel)
        .Optional("locale", &DeviceProfile::locale)
        .Optional("country", &DeviceProfile::country)
        .Optional("dpi", &DeviceProfile::dpi)
        .Optional("safeArea", &DeviceProfile::safeArea)
        .Optional("orientation", &DeviceProfile::orientation)
        .Optional("reachability", &DeviceProfile::reachability)
        .Optional("cellularData", &DeviceProfile::cellularData)
        .Optional("installedApps", &DeviceProfile::installedApps)
        .Optional("permissions", &DeviceProfile::permissions)
        .Optional("plugins", &DeviceProfile::plugins);
}

DeviceProfile DeviceProfile::Desktop() {
    DeviceProfile profile;
    // The result may be ignored: for a locale such as "C" the profile keeps en_US and US.
    profile.SetLocale(LocaleOfEnvironment());
    // hardware_concurrency may return 0 when the number is unknown.
    profile.processorCount = std::max(1, int(std::thread::hardware_concurrency()));
    if (utsname system{}; ::uname(&system) == 0) profile.osVersion = system.release;
    return profile;
}

DeviceProfile DeviceProfile::Load(const std::filesystem::path& file) {
    const Data data = Yaml::Load(file.string());
    if (!data.IsMap()) Origin::In(file.string(), 1).Reject("expected the fields of a device");

    auto profile = DecodeStrictly<DeviceProfile>(data);
    if (!profile.SetLocale(data["locale"].TextOr(Desktop().locale)))
        data["locale"].Reject("expected a locale such as en_US");
    // Read from the file once more, because SetLocale may have replaced the decoded country with
    // the locale's region. Locale "en_US" with country "gb" ends as en_US and GB.
    profile.country = ToUpper(data["country"].TextOr(profile.country));

    // Put as a negation so that NaN is rejected too.
    if (!(profile.dpi >= 0)) data["dpi"].Reject("the dpi cannot be negative");
    for (const Data& inset : data["safeArea"])
        if (inset.NumberOr(0) < 0) inset.Reject("an inset cannot be negative");
    // Device::Orientation promises a fixed orientation, so Unknown and AutoRotation cannot be a
    // starting point.
    if (!IsFixed(profile.orientation)) data["orientation"].Reject("expected a portrait or landscape orientation");
    return profile;
}

bool DeviceProfile::SetLocale(std::string_view text) {
    // Drops encoding and modifier, then splits at either separator: "de_DE.UTF-8@euro" becomes
    // "de" and "DE", as "pt-BR" becomes "pt" and "BR".
    auto parts = Split(ReplaceAll(std::string(text.substr(0, text.find_first_of(".@"))), "-", "_"), '_');
    // A language code has two or three letters. This returns before any field is touched, so a
    // refused text changes nothing.
    if (parts.front().size() != 2 && parts.front().size() != 3) return false;

    parts.front() = ToLower(parts.front());
    // Only a last part of two characters counts as a region. "zh_Hant_HK" sets the country to HK,
    // while "zh_Hant" leaves it as it was.
    if (parts.size() > 1 && parts.back().size() == 2) country = parts.back() = ToUpper(parts.back());
    locale = Join(parts, "_");
    return true;
}

std::string DeviceProfile::Language() const {
    // Without an underscore `find` gives npos, and the whole locale is the language.
    return locale.substr(0, locale.find('_'));
}
