#pragma once

#include "core/scenes/ids/Games.h"
#include "engine/objects/Component.h"
#include "shell/game/texts/LocalizedPictures.h"

/// Stands on an area of the hub that cannot be reached yet.
class ComingSoonSign : public Component {
public:
    static void Describe(Type<ComingSoonSign>& type);

    Games GameName() const { return game; }
    void ToggleEnable(bool enable);

private:
    Games game = Games::Shared;
    Ref<VectorSprite> logoRenderer;
    LocalizedPictures signDataLookUp;
};
