/*
 * Registers the renderer as required and the pictures as optional; showing the right one is left
 * to Initialize.
 */
#include "shell/game/title/StartSceneLogoLocalizator.h"

#include "engine/drawing/VectorSprite.h"

void StartSceneLogoLocalizator::Describe(Type<StartSceneLogoLocalizator>& type) {
    type.Base<Component>()
        .Required("logoRenderer", &StartSceneLogoLocalizator::logoRenderer)
        .Optional("logoDataLookUp", &StartSceneLogoLocalizator::logoDataLookUp);
}
