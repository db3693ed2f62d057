/*
 * Turns a pen hovering over the area into writing on the paper it belongs to. Drops are refused
 * for every item, so hovering is the only way in. Paper and pen must both be unwrapped and Active;
 * repeated hovers are harmless, since the paper ignores all but the first.
 */
#include "areas/street/school/SchoolExamPaperArea.h"

#include "areas/street/school/SchoolExamPaper.h"
#include "areas/street/school/SchoolPenItem.h"

void SchoolExamPaperArea::Describe(Type<SchoolExamPaperArea>& type) {
    type.Base<ActionArea>().Required("mSchoolExamPaper", &SchoolExamPaperArea::mSchoolExamPaper);
}

bool SchoolExamPaperArea::CanItemTriggerArea(Ref<ItemDraggable>, bool) {
    return false;
}

bool SchoolExamPaperArea::CanItemTriggerHooverArea(Ref<ItemDraggable> item) {
    return item.Is<SchoolPenItem>();
}

void SchoolExamPaperArea::OnItemHovering(Ref<ItemDraggable> item) {
    ActionArea::OnItemHovering(item);
    if (mSchoolExamPaper->IsWrapped() || mSchoolExamPaper->CurrentState() != ObjectState::Active) return;
    if (!item.Is<SchoolPenItem>() || item->IsWrapped() || item->CurrentState() != ObjectState::Active) return;
    mSchoolExamPaper->WritePaperByPen();
}
