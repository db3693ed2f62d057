#include "areas/street/school/SchoolExamPaper.h"

#include "common/input/QZRaycastReceiver.h"
#include "core/saving/records/ItemRecords.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"

void SchoolExamPaper::Describe(Type<SchoolExamPaper>& type) {
    type.Base<ItemDraggable>()
        .Required("originalPapersSVG", &SchoolExamPaper::originalPapersSVG)
        .Required("papersSVG", &SchoolExamPaper::papersSVG)
        .Required("currentSVGRender", &SchoolExamPaper::currentSVGRender)
        .Optional("paperIndex", &SchoolExamPaper::paperIndex)
        .Derived("mRaycastReceiver", &SchoolExamPaper::mRaycastReceiver);
}

void SchoolExamPaper::Initialize() {
    ItemDraggable::Initialize();
    currentSVGRender->SetPicture(originalPapersSVG);
    SetPaperSVG(paperIndex);
}

void SchoolExamPaper::Reset() {
    ItemDraggable::Reset();
    paperIndex = -1;
    currentSVGRender->SetPicture(originalPapersSVG);
}

void SchoolExamPaper::WritePaperByPen() {
    if (paperIndex >= 0 || papersSVG.empty()) return;
    SetPaperSVG(Random::Range(0, Count(papersSVG)));
}

void SchoolExamPaper::SetPaperSVG(int index) {
    if (!HasIndex(papersSVG, index)) return;
    paperIndex = index;
    currentSVGRender->SetPicture(papersSVG[index]);
}

std::shared_ptr<SaveData> SchoolExamPaper::GetSaveData() {
    const auto record = Extend<ExamPaperSaveData>(ItemDraggable::GetSaveData());
    record->paperIndex = paperIndex;
    return record;
}

void SchoolExamPaper::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(data);
    const auto* record = dynamic_cast<const ExamPaperSaveData*>(data.get());
    if (!record) return;
    if (record->paperIndex < 0) {
        paperIndex = -1;
        currentSVGRender->SetPicture(originalPapersSVG);
    }
    // An index that no written picture has keeps the paper as it is.
    SetPaperSVG(record->paperIndex);
}
