#include "core/items/food/ItemConsumable.h"

/// A cone for scoops of ice cream. Its touch box and its scoop's area stay as they are authored.
class IcecreamCone : public ItemConsumable {
public:
    static void Describe(Type<IcecreamCone>& type);

protected:
    void UpdateColliders(Vec2) override {}
};

void IcecreamCone::Describe(Type<IcecreamCone>& type) {
    type.Base<ItemConsumable>();
}
