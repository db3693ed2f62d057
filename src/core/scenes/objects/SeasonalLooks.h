#pragma once

#include "core/scenes/ids/Games.h"
#include "core/scenes/objects/ObjectInitializer.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// Gives an item its picture of the current season, when it has one.
class RemoteSettingsChangeItemVisual : public Component, public IInitializeable {
public:
    static void Describe(Type<RemoteSettingsChangeItemVisual>& type);

    void Initialize() override;
    void SetSeasonalVisual(OddmereSeason season);

private:
    Ref<VectorSprite> targetRenderer;
    std::map<OddmereSeason, Picture> seasonalVisuals;
};

/// Shows a location's decoration of the current season and hides that of the others. It sets up nothing under it.
class RemoteSettingsChangeSceneDecoration : public ObjectInitializer {
public:
    static void Describe(Type<RemoteSettingsChangeSceneDecoration>& type);

    void Initialize() override;
    void ChangeDecoration(OddmereSeason season);

private:
    /// An object that is listed twice ends as its last entry has it.
    OrderedMap<OddmereSeason, std::vector<Ref<Object>>> dataList;
};
