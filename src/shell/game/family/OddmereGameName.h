#pragma once

#include "core/scenes/ids/Games.h"
#include "shell/localisation/QZBaseLanguage.h"

#include <map>

template <class T> class Type;

/// What sets one app of the family apart: assets/areas/<area>/shell/OddmereGameNameData.json.
struct OddmereGameNameData {
    static void Describe(Type<OddmereGameNameData>& type);

    Games GameName{};
    int MainSceneID = 0;
    std::map<QZBaseLanguage, std::string> LocalisedTextDictionary;
};

namespace OddmereGameNameDataLoader {

/// The record of the app that the device runs. A broken one is logged, and given as far as it could be read.
OddmereGameNameData Load();

} // namespace OddmereGameNameDataLoader

/// Which app of the family this run is. It is fixed by the first question, so `Device::SetAppName` must come before.
namespace OddmereGameName {

const OddmereGameNameData& Data();
Games GameName();
/// Where the play button leads. In a build that lacks the record's location, the area's first one.
int MainSceneID();
/// In English when the language has none.
std::string GetTitleText(QZBaseLanguage language);

} // namespace OddmereGameName
