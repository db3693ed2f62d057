#pragma once

#include "engine/drawing/Picture.h"
#include "shell/localisation/QZBaseLanguage.h"

class VectorSprite;

/// A picture that has words in it, by language.
using LocalizedPictures = std::map<QZBaseLanguage, Picture>;

/// Shows that of the device's language, else the English one. With neither, the sprite keeps its picture.
void ShowInDeviceLanguage(Ref<VectorSprite> sprite, const LocalizedPictures& pictures);
