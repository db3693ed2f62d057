#pragma once

#include "core/areas/ActionArea.h"

class SchoolExamPaper;

/// The writing surface of an exam paper. Nothing is dropped onto it; a pen that is moved over it writes.
class SchoolExamPaperArea : public ActionArea {
public:
    static void Describe(Type<SchoolExamPaperArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool CanItemTriggerHooverArea(Ref<ItemDraggable> item) override;
    void OnItemHovering(Ref<ItemDraggable> item) override;

private:
    Ref<SchoolExamPaper> mSchoolExamPaper;
};
