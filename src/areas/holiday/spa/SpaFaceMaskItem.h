#pragma once

#include "common/sound/SoundInfo.h"
#include "core/items/ItemDraggable.h"

/// Something held to a character's face in the spa: the mask stick paints the face mask on in `maskColor`, and the
/// sponge, whose colour is clear, wipes it off again. It works on whoever lies on the massage table too.
class SpaFaceMaskItem : public ItemDraggable {
public:
    static void Describe(Type<SpaFaceMaskItem>& type);

protected:
    void HandleOnDraggingSpecificActions() override;

private:
    Color maskColor = Color::Clear();
    SoundInfo maskSound;
};
