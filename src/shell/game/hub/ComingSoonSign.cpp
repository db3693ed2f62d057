/*
 * Switches a sign of the hub on or off, and picks its logo for the device's language each time it
 * is switched on.
 */
#include "shell/game/hub/ComingSoonSign.h"

#include "engine/drawing/VectorSprite.h"

void ComingSoonSign::Describe(Type<ComingSoonSign>& type) {
    type.Base<Component>()
        .Required("game", &ComingSoonSign::game)
        .Required("logoRenderer", &ComingSoonSign::logoRenderer)
        .Optional("signDataLookUp", &ComingSoonSign::signDataLookUp);
}

void ComingSoonSign::ToggleEnable(bool enable) {
    Self()->SetActive(enable);
    if (enable) ShowInDeviceLanguage(logoRenderer, signDataLookUp);
}
