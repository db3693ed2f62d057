#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class QZRaycastReceiver;
class VectorSprite;

/// A blank exam paper. The first stroke of a pen fills it with one of its written pictures, which it keeps until it is
/// reset.
class SchoolExamPaper : public ItemDraggable {
public:
    static void Describe(Type<SchoolExamPaper>& type);

    void Initialize() override;
    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    /// Fills a blank paper with a picture drawn at random.
    void WritePaperByPen();
    /// Shows that written picture; an index that none has changes nothing.
    void SetPaperSVG(int index);
    /// -1 while it is blank.
    int PaperIndex() const { return paperIndex; }

private:
    /// Blank, or the written picture.
    void ShowPaper();

    Picture originalPapersSVG;
    std::vector<Picture> papersSVG;
    Ref<VectorSprite> currentSVGRender;
    int paperIndex = -1;
    /// Takes touches as any item's does; the writing needs none.
    Ref<QZRaycastReceiver> mRaycastReceiver;
};
