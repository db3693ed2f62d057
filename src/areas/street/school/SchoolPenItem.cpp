/*
 * Adds no behaviour of its own: SchoolExamPaperArea recognises a pen by this type.
 */
#include "areas/street/school/SchoolPenItem.h"

void SchoolPenItem::Describe(Type<SchoolPenItem>& type) {
    type.Base<ItemDraggable>();
}
