/*
 * Loads the running app's record once per run and answers from it: which area this is, which scene
 * is the main one and what the title says. The accessors go through Data, which reads the file on
 * first use.
 */
#include "shell/game/family/OddmereGameName.h"

#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "engine/device/Device.h"
#include "shell/game/family/AppFamily.h"

namespace {

constinit PerRun<std::optional<OddmereGameNameData>> record;

} // namespace

void OddmereGameNameData::Describe(Type<OddmereGameNameData>& type) {
    type.Optional("GameName", &OddmereGameNameData::GameName)
        .Optional("MainSceneID", &OddmereGameNameData::MainSceneID)
        .Optional("LocalisedTextDictionary", &OddmereGameNameData::LocalisedTextDictionary);
}

OddmereGameNameData OddmereGameNameDataLoader::Load() {
    OddmereGameNameData data;
    try {
        const std::string path = fmt::format("areas/{}/shell/OddmereGameNameData.json", Device::AppName());
        const std::optional<std::string> text = Assets::ReadText(path);
        if (!text) Fail("there is no {}", path);
        // A missing file and broken JSON end in the same handler: the error is logged and the
        // caller still gets a record, with defaults for what was not decoded.
        DecodeInto(data, Json::Parse(*text));
    } catch (const std::exception& failure) {
        Log::Error("OddmereGameNameDataLoader: failed to convert the data file. exception is {}", failure.what());
    }
    return data;
}

const OddmereGameNameData& OddmereGameName::Data() {
    // A record from a failed load is kept as well, so the file is not tried again in the same run.
    if (!*record) *record = OddmereGameNameDataLoader::Load();
    return **record;
}

Games OddmereGameName::GameName() {
    return Data().GameName;
}

int OddmereGameName::MainSceneID() {
    // The configured scene wins if the build has it, then the area's lowest location. With no
    // location at all, the configured id is returned although it has no scene here.
    if (AppFamily::HasLocation(Data().MainSceneID)) return Data().MainSceneID;
    const std::vector<int> locations = AppFamily::Locations(GameName());
    return locations.empty() ? Data().MainSceneID : locations.front();
}

std::string OddmereGameName::GetTitleText(QZBaseLanguage language) {
    const auto& titles = Data().LocalisedTextDictionary;
    // A title that is missing or empty in the wanted language falls back to English, and without
    // that to empty text.
    for (const QZBaseLanguage choice : {language, QZBaseLanguage::English})
        if (const auto title = titles.find(choice); title != titles.end() && !title->second.empty())
            return title->second;
    return {};
}
