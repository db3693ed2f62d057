/*
 * Picks a picture with up to two map lookups, the second only when the device's language has no
 * entry.
 */
#include "shell/game/texts/LocalizedPictures.h"

#include "engine/drawing/VectorSprite.h"
#include "shell/localisation/QZBaseLanguageChecker.h"

void ShowInDeviceLanguage(Ref<VectorSprite> sprite, const LocalizedPictures& pictures) {
    auto found = pictures.find(QZBaseLanguageChecker::GetLanguage());
    if (found == pictures.end()) found = pictures.find(QZBaseLanguage::English);
    // Tested again because the English lookup can fail too, and the end of the map must not be
    // read.
    if (found != pictures.end()) sprite->SetPicture(found->second);
}
