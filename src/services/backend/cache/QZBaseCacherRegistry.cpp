/*
 * Remembers in memory when each cached file was last used and carries that through the preferences
 * as JSON, with times written as ISO 8601 text. Loading turns the text into Unix seconds, and
 * saving turns it back. Changes go through methods that clear isRegistrySaved, and SaveRegistry
 * does nothing while that flag is set, so code that alters the collection must clear it too. Names
 * are stored as given, which means callers agree on the decoded form.
 */
#include "services/backend/cache/QZBaseCacherRegistry.h"

#include "engine/data/Json.h"
#include "engine/services/Preferences.h"
#include "services/backend/cache/QZBaseCacher.h"

#include <cstdio>

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

/// In local time: "2026-05-28T22:26:40.1230000+02:00".
std::string ToIso8601(double unixSeconds) {
    // The offset is added to the seconds so that the date's fields show local time, and the same
    // offset is written as the suffix. An offset of -12600 seconds gives 210 minutes and so
    // "-03:30".
    const int offset = Time::UtcOffsetSeconds(), minutes = std::abs(offset) / 60;
    const DateTime local = DateTime::FromUnixSeconds(unixSeconds + offset);
    return fmt::format("{}.{:03}0000{}{:02}:{:02}", local.Format("%Y-%m-%dT%H:%M:%S"), local.millisecond,
                       offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// Reverses ToIso8601. The last four digits of the fraction are skipped and not counted, which
// leaves ten fields, and text that yields fewer is refused.
double FromIso8601(const std::string& text) {
    DateTime date;
    int hours = 0, minutes = 0;
    char sign = 0;
    const int fields =
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%*4d%c%2d:%2d", &date.year, &date.month, &date.day,
                    &date.hour, &date.minute, &date.second, &date.millisecond, &sign, &hours, &minutes);
    if (fields != 10) Fail("'{}' is no time", text);
    // Local time minus its offset is UTC: "+02:00" takes 7200 seconds off, and "-03:30" adds
    // 12600.
    return date.ToUnixSeconds() - (sign == '-' ? -60 : 60) * (hours * 60 + minutes);
}

} // namespace

// Entries are added one by one, so a bad time halfway leaves some of them behind. EraseRegistry
// then clears these along with the stored text, and the caller starts from an empty registry.
bool QZBaseCacherRegistry::LoadRegistry() {
    QZBaseCacherLog.Info("Trying to load registry from prefs");
    if (!Preferences::Has(PreferencesKey)) return false;
    try {
        using Stored = std::map<std::string, std::map<std::string, std::string>>;
        for (const auto& [cacheKey, files] : Json::Read<Stored>(Preferences::GetText(PreferencesKey)))
            for (const auto& [fileName, lastUse] : files) registryCollection[cacheKey][fileName] = FromIso8601(lastUse);
    } catch (const std::exception&) {
        QZBaseCacherLog.Info("Loading registry failed");
        EraseRegistry();
        return false;
    }
    QZBaseCacherLog.Info("Registry loaded{}", Dump());
    return true;
}

void QZBaseCacherRegistry::SaveRegistry() {
    if (isRegistrySaved) return;
    QZBaseCacherLog.Info("Saving registry{}", Dump());
    Data document = Data::Map();
    for (const auto& [cacheKey, files] : registryCollection) {
        Data& entries = document.Append(cacheKey, Data::Map());
        for (const auto& [fileName, lastUse] : files) entries.Append(fileName, ToIso8601(lastUse));
    }
    Preferences::SetText(PreferencesKey, Json::Write(document, Json::Layout::Indented));
    // A failed save leaves the flag false, so the next call tries again.
    isRegistrySaved = Preferences::Save();
}

void QZBaseCacherRegistry::EraseRegistry() {
    registryCollection.clear();
    Preferences::Delete(PreferencesKey);
    isRegistrySaved = false;
}

// Looks up with find, since operator[] would add an empty key and cannot be used in a const
// method.
bool QZBaseCacherRegistry::HasEntry(const std::string& cacheKey, const std::string& fileName) const {
    const auto files = registryCollection.find(cacheKey);
    return files != registryCollection.end() && files->second.contains(fileName);
}

CacheContent QZBaseCacherRegistry::Entries() const {
    CacheContent content;
    for (const auto& [cacheKey, files] : registryCollection)
        for (const auto& [fileName, lastUse] : files) content[cacheKey].insert(fileName);
    return content;
}

void QZBaseCacherRegistry::UpdateEntry(const std::string& cacheKey, const std::string& fileName) {
    registryCollection[cacheKey][fileName] = Time::UnixSeconds();
    isRegistrySaved = false;
}

void QZBaseCacherRegistry::RemoveEntry(const std::string& cacheKey, const std::string& fileName) {
    // Without this return, operator[] below would create the key, and an unchanged registry would
    // be marked as unsaved.
    if (!HasEntry(cacheKey, fileName)) return;
    registryCollection[cacheKey].erase(fileName);
    // A key goes with its last file, so no empty groups are saved.
    if (registryCollection[cacheKey].empty()) registryCollection.erase(cacheKey);
    isRegistrySaved = false;
}

CacheContent QZBaseCacherRegistry::ClearOutdatedEntries() {
    QZBaseCacherLog.Info("Trying to remove outdated entries from registry");
    // The limit is 14 * 86400 = 1209600 seconds before now. An entry exactly that old is kept.
    const double dateOutdated = Time::UnixSeconds() - DaysToKeep * SecondsPerDay;
    CacheContent outdated;
    // Iterates over a copy, because RemoveEntry erases from the real collection and may drop the
    // whole key under the loop.
    for (const auto& [cacheKey, files] : std::map(registryCollection))
        for (const auto& [fileName, lastUse] : files) {
            if (lastUse >= dateOutdated) continue;
            outdated[cacheKey].insert(fileName);
            RemoveEntry(cacheKey, fileName);
        }
    return outdated;
}

std::string QZBaseCacherRegistry::Dump() const {
    if (!QZLogger::IsEnabled()) return {};
    std::string text = fmt::format(" ({})", registryCollection.size());
    for (const auto& [cacheKey, files] : registryCollection) {
        text += "\n>>> " + cacheKey;
        for (const auto& [fileName, lastUse] : files)
            text += fmt::format("\n\t-> {}\t {}", fileName, ToIso8601(lastUse));
    }
    return text;
}
