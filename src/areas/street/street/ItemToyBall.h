#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

NAMED_ENUM(ToyBallType, kestova, cat, pig, star);

struct ToyBallSVG {
    /// Tapped.
    Picture svg1;
    /// Not tapped.
    Picture svg2;
};

/// The catalogue of toy balls: each design is the picture `supermarket-items#ToyBall-design`, and `...-tapped`.
namespace ToyBallManager {

/// Without pictures for a design that has none.
ToyBallSVG GetVisual(ToyBallType type);

} // namespace ToyBallManager

/// A ball with a face, which a tap changes.
class ItemToyBall : public ItemDraggable {
public:
    static void Describe(Type<ItemToyBall>& type);

    void OnLoaded() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    void SetToClicked();
    void SetToUnClicked();
    std::string MissingLook() const override;

protected:
    void OnItemTap() override;
    /// The tap that unwraps it also shows the tapped face.
    bool ActsOnUnwrappingTap() const override { return true; }

private:
    void UpdateVisual();

    ToyBallType toyBallType{};
    Ref<VectorSprite> visual;
    bool isClicked = false;
};
