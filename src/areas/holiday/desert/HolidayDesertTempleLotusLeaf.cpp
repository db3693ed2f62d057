#include "areas/holiday/desert/HolidayDesertTempleLotusLeaf.h"

namespace {

/// The seat lies this share of the leaf's height above its foot.
constexpr float SeatHeight = 0.3f;

} // namespace

void HolidayDesertTempleLotusLeaf::Describe(Type<HolidayDesertTempleLotusLeaf>& type) {
    type.Base<HolidayDesertTempleLotus>().Required("slotAttachPoint", &HolidayDesertTempleLotusLeaf::slotAttachPoint);
}

void HolidayDesertTempleLotusLeaf::UpdateVisual() {
    HolidayDesertTempleLotus::UpdateVisual();
    if (const auto size = ShownSize()) slotAttachPoint->SetLocalPosition(Vec3(0, SeatHeight * size->y, 0));
}
