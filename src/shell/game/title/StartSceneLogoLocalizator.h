#pragma once

#include "engine/objects/Component.h"
#include "shell/game/texts/LocalizedPictures.h"

/// Shows an area's name in the device's language, on the title and in the hub.
class StartSceneLogoLocalizator : public Component {
public:
    static void Describe(Type<StartSceneLogoLocalizator>& type);

    void Initialize() { ShowInDeviceLanguage(logoRenderer, logoDataLookUp); }

private:
    Ref<VectorSprite> logoRenderer;
    LocalizedPictures logoDataLookUp;
};
