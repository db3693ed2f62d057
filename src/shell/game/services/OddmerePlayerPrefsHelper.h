#pragma once

#include "core/scenes/ids/Games.h"

#include <map>
#include <string>
#include <string_view>

/// The game's own flags and counters. Each `Save...` stores all of them; setting a field stores nothing.
class OddmerePlayerPrefsHelper {
public:
    static OddmerePlayerPrefsHelper& Instance();

    OddmerePlayerPrefsHelper();

    void Load();
    void Save();

    void SaveFirstRunEver(bool value) { SaveWith(firstRunEver, value); }
    void SaveSeenStreetOpening(bool value) { SaveWith(seenStreetOpening, value); }
    void SaveSeenMallOpening(bool value) { SaveWith(seenMallOpening, value); }
    void SaveSeenHolidayOpening(bool value) { SaveWith(seenHolidayOpening, value); }
    void SaveHolidayMallOpenedTimes(int value) { SaveWith(holidayMallOpenedTimes, value); }
    void SaveHolidayMallRandomFloor(int value) { SaveWith(holidayMallRandomFloor, value); }
    void SaveFirstlyOpenShareMap(bool value) { SaveWith(firstlyOpenShareMap, value); }
    void SaveLookPetsShareMapTimes(int value) { SaveWith(lookPetsShareMapTimes, value); }

    /// The last link stored; without one, the app's package id in the stores that go by it.
    std::string GetCachedStoreLink(Games game) const;
    void SaveStoreLink(Games game, std::string_view storeLink);

    void DeleteKey(std::string_view key);
    /// Deletes the stored values; those in memory stay.
    void CleanPlayerPrefs();

    bool firstRunEver = true;
    bool seenStreetOpening = false;
    bool seenMallOpening = false;
    bool seenHolidayOpening = false;
    int holidayMallRandomFloor = 0;
    int holidayMallOpenedTimes = 0;
    /// Until the hub's new islands have grown once.
    bool firstlyOpenShareMap = true;
    /// How many of this app's hub visits began with the camera's intro.
    int lookPetsShareMapTimes = 0;

private:
    template <class T> void SaveWith(T& field, T value) {
        field = value;
        Save();
    }
    template <class Visit> void ForEachValue(Visit visit);

    std::map<Games, std::string> cachedStoreLinks;
};
