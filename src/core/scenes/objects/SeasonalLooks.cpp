/*
 * Fits pictures and decorations to the season that LinkerGameGlobalManager reports when the object
 * is set up. Both classes can also be told a season later through their public methods.
 */
#include "core/scenes/objects/SeasonalLooks.h"

#include "core/scenes/LinkerGameGlobalManager.h"
#include "engine/drawing/VectorSprite.h"

void RemoteSettingsChangeItemVisual::Describe(Type<RemoteSettingsChangeItemVisual>& type) {
    type.Base<Component>()
        .Required("targetRenderer", &RemoteSettingsChangeItemVisual::targetRenderer)
        .Optional("seasonalVisuals", &RemoteSettingsChangeItemVisual::seasonalVisuals);
}

void RemoteSettingsChangeItemVisual::Initialize() {
    SetSeasonalVisual(LinkerGameGlobalManager::CurrentSeason());
}

void RemoteSettingsChangeItemVisual::SetSeasonalVisual(OddmereSeason season) {
    // With no entry for the season, or an empty picture, the renderer keeps the picture it has.
    if (const auto found = seasonalVisuals.find(season); found != seasonalVisuals.end() && found->second)
        targetRenderer->SetPicture(found->second);
}

void RemoteSettingsChangeSceneDecoration::Describe(Type<RemoteSettingsChangeSceneDecoration>& type) {
    type.Base<ObjectInitializer>().Optional("dataList", &RemoteSettingsChangeSceneDecoration::dataList);
}

void RemoteSettingsChangeSceneDecoration::Initialize() {
    ChangeDecoration(LinkerGameGlobalManager::CurrentSeason());
}

void RemoteSettingsChangeSceneDecoration::ChangeDecoration(OddmereSeason season) {
    // Objects of other seasons are switched off explicitly, so a later call also hides the
    // previous decoration. A season without an entry hides whatever is listed.
    for (const auto& [ofSeason, objects] : dataList)
        for (const Ref<Object>& object : objects) object->SetActive(ofSeason == season);
}
