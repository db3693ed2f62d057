/*
 * Mirrors the game's flags, counters and store links between memory and the preferences. One table
 * pairs the keys with their fields, and reading, saving and deleting each walk it with a different
 * visitor. A new value therefore needs its line only in that table, and the overloads of Read and
 * Write are picked by the field's type.
 */
#include "shell/game/services/OddmerePlayerPrefsHelper.h"

#include "engine/services/Preferences.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"

namespace {

// The field's start value is the default.
void Read(std::string_view key, bool& value) {
    // Flags are stored as whole numbers, and only 1 counts as true. A default of true is passed as
    // 1, so a missing key leaves it true.
    value = Preferences::GetInt(key, value) == 1;
}
void Read(std::string_view key, int& value) {
    value = Preferences::GetInt(key, value);
}
void Read(std::string_view key, std::string& value) {
    value = Preferences::GetText(key, value);
}

// Takes the flags as well: true converts to 1, the number that Read looks for.
void Write(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}
void Write(std::string_view key, const std::string& value) {
    Preferences::SetText(key, value);
}

} // namespace

// The keys are what earlier saves are found by, so a renamed key starts again from its default.
template <class Visit> void OddmerePlayerPrefsHelper::ForEachValue(Visit visit) {
    visit("firstrunever", firstRunEver);
    visit("strtpnng", seenStreetOpening);
    visit("mllpnng", seenMallOpening);
    visit("hldypnng", seenHolidayOpening);
    visit("hldyrandomfloor", holidayMallRandomFloor);
    visit("hldympnedtimes", holidayMallOpenedTimes);
    visit("firstlyOpenShareMap", firstlyOpenShareMap);
    // The key ends in the app's own game name, so each game counts its visits separately.
    visit("lookPetsShareMap" + EnumName(OddmereGameName::GameName()), lookPetsShareMapTimes);
    // The square brackets create a missing entry. After construction the map thus holds these four
    // games, which the store link methods rely on.
    visit("cachedstorelinkstreet", cachedStoreLinks[Games::Street]);
    visit("cachedstorelinkmall", cachedStoreLinks[Games::Mall]);
    visit("cachedstorelinkholiday", cachedStoreLinks[Games::Holiday]);
    visit("cachedstorelinkpet", cachedStoreLinks[Games::Pets]);
}

OddmerePlayerPrefsHelper& OddmerePlayerPrefsHelper::Instance() {
    return RunValue<OddmerePlayerPrefsHelper>();
}

OddmerePlayerPrefsHelper::OddmerePlayerPrefsHelper() {
    ForEachValue([](std::string_view key, auto& value) { Read(key, value); });
}

// Copies a newly read helper over this one, so changes to fields that were not saved are lost.
void OddmerePlayerPrefsHelper::Load() {
    *this = OddmerePlayerPrefsHelper();
}

void OddmerePlayerPrefsHelper::Save() {
    ForEachValue([](std::string_view key, const auto& value) { Write(key, value); });
    Preferences::Save();
}

std::string OddmerePlayerPrefsHelper::GetCachedStoreLink(Games game) const {
    const auto cached = cachedStoreLinks.find(game);
    if (cached == cachedStoreLinks.end()) return {};
    const std::optional<QZPlatform> store = QZBaseRuntimePlatformHelper::CurrentPlatform();
    // Only an empty link on Google or Amazon gets the substitute. On other platforms, or when the
    // platform is unknown, the empty text is returned.
    if (cached->second.empty() && (store == QZPlatform::Google || store == QZPlatform::Amazon))
        return OddmereApplicationLinkerHelper::GetAppURL(game);
    return cached->second;
}

void OddmerePlayerPrefsHelper::SaveStoreLink(Games game, std::string_view storeLink) {
    // The comparison includes the substitute link, so storing a link equal to it writes nothing. A
    // game without an entry is ignored.
    if (cachedStoreLinks.contains(game) && storeLink != GetCachedStoreLink(game))
        SaveWith(cachedStoreLinks[game], std::string(storeLink));
}

void OddmerePlayerPrefsHelper::DeleteKey(std::string_view key) {
    Preferences::Delete(key);
}

void OddmerePlayerPrefsHelper::CleanPlayerPrefs() {
    // A later Save writes the values in memory back under the same keys.
    ForEachValue([this](std::string_view key, const auto&) { DeleteKey(key); });
}
