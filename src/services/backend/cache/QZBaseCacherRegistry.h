#pragma once

#include "engine/Prelude.h"

/// The names of cached files, by cache key.
using CacheContent = std::map<std::string, std::set<std::string>>;

/// When each cached file was last used. It is kept in the preferences.
class QZBaseCacherRegistry {
public:
    static constexpr std::string_view PreferencesKey = "QZ.Base.Caching.Services.QZBaseCacherRegistry";
    static constexpr int DaysToKeep = 14;

    /// False when none is stored. One that cannot be read is erased.
    bool LoadRegistry();
    void SaveRegistry();
    void EraseRegistry();
    bool IsRegistrySaved() const { return isRegistrySaved; }

    bool HasEntry(const std::string& cacheKey, const std::string& fileName) const;
    CacheContent Entries() const;
    /// Makes its last use now.
    void UpdateEntry(const std::string& cacheKey, const std::string& fileName);
    void RemoveEntry(const std::string& cacheKey, const std::string& fileName);
    /// Removes the entries that were last used too long ago, and gives them.
    CacheContent ClearOutdatedEntries();

private:
    std::string Dump() const;

    /// In Unix seconds.
    std::map<std::string, std::map<std::string, double>> registryCollection;
    bool isRegistrySaved = true;
};
