/*
 * Shows one of several pictures according to a single saved index, where -1 stands for blank.
 * Loading, resetting and restoring a save all go through ShowPaper, which repairs a bad index,
 * while writing goes through SetPaperSVG, which ignores one.
 */
#include "areas/street/school/SchoolExamPaper.h"

#include "common/input/QZRaycastReceiver.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"

void SchoolExamPaper::Describe(Type<SchoolExamPaper>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.ExamPaperSaveData")
        .Saved("paperIndex", &SchoolExamPaper::paperIndex)
        .Required("originalPapersSVG", &SchoolExamPaper::originalPapersSVG)
        .Required("papersSVG", &SchoolExamPaper::papersSVG)
        .Required("currentSVGRender", &SchoolExamPaper::currentSVGRender)
        .Optional("paperIndex", &SchoolExamPaper::paperIndex)
        .Derived("mRaycastReceiver", &SchoolExamPaper::mRaycastReceiver);
}

void SchoolExamPaper::Initialize() {
    ItemDraggable::Initialize();
    ShowPaper();
}

void SchoolExamPaper::Reset() {
    ItemDraggable::Reset();
    // The index must be cleared before the redraw, which reads it.
    paperIndex = -1;
    ShowPaper();
}

void SchoolExamPaper::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    ShowPaper();
}

void SchoolExamPaper::WritePaperByPen() {
    // A written paper is left alone, so a pen moving on over it does not change the picture. With
    // no pictures to choose from, it stays blank.
    if (paperIndex >= 0 || papersSVG.empty()) return;
    SetPaperSVG(Random::Range(0, Count(papersSVG)));
}

void SchoolExamPaper::SetPaperSVG(int index) {
    if (!HasIndex(papersSVG, index)) return;
    paperIndex = index;
    currentSVGRender->SetPicture(papersSVG[index]);
}

void SchoolExamPaper::ShowPaper() {
    // A saved index that names no written picture leaves the paper blank.
    if (!HasIndex(papersSVG, paperIndex)) paperIndex = -1;
    currentSVGRender->SetPicture(paperIndex < 0 ? originalPapersSVG : papersSVG[paperIndex]);
}
