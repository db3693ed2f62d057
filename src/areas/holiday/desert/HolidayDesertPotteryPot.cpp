/*
 * Keeps the state of a clay pot and redraws it from that state. In typeList and colorList slot 0
 * holds the shape and the body colour, and slots 1 to 3 hold the pattern and colour of the bands,
 * with -1 for no shape or pattern. BuildPictures fills the picture lists by name on loading; after
 * that the actions change the state and call UpdateVisual, which chooses the pictures and fits the
 * colliders. Shaping comes before painting, baking bars both, and Revert starts the round again.
 */
#include "areas/holiday/desert/HolidayDesertPotteryPot.h"

#include "content/items/effects/EffectController.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemSoundManager.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

namespace {

// Tint for a lump that was baked without being shaped, which has no baked pictures of its own.
constexpr Color BakedClay{183 / 255.f, 115 / 255.f, 79 / 255.f, 1};

template <class List> bool InRange(const List& list, int index) {
    return index >= 0 && index < int(list.size());
}

} // namespace

void HolidayDesertPotteryPot::Describe(Type<HolidayDesertPotteryPot>& type) {
    using Pot = HolidayDesertPotteryPot;
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Holiday.DesertPotteryPotSaveData")
        .Saved("baked", &Pot::baked)
        .Saved("broken", &Pot::broken)
        .Saved("typeList", &Pot::typeList)
        .Saved("colorList", &Pot::colorList)
        .Required("renderList", &Pot::renderList)
        .Required("pivot", &Pot::pivot)
        .Required("creatingAnimator", &Pot::creatingAnimator)
        .Required("checkingCollider", &Pot::checkingCollider)
        .Optional("breakEffect", &Pot::breakEffect)
        .Optional("sheet", &Pot::sheet)
        .Optional("shapes", &Pot::shapes)
        .Action("ChangeShape", &Pot::ChangeShape)
        .Action("Bake", &Pot::Bake)
        .Action("Revert", &Pot::Revert)
        .Action("OnHit", &Pot::OnHit);
}

void HolidayDesertPotteryPot::OnLoaded() {
    ItemDraggable::OnLoaded();
    BuildPictures();
}

void HolidayDesertPotteryPot::BuildPictures() {
    const auto find = [this](const std::string& name) { return Picture::Find(sheet + "#" + name); };
    mudSVGList.clear();
    // Numbering starts at 1 and the first name not found ends the list, so a gap in the numbers
    // hides the pictures after it.
    for (int i = 1; const Picture lump = find("clay-" + std::to_string(i)); ++i) mudSVGList.push_back(lump);
    svgDataList.clear();
    for (int s = 0; s < shapes; ++s) {
        HolidayDesertPotteryPotSVGData data;
        for (const bool isBaked : {false, true}) {
            const std::string shape = "pot" + std::to_string(s) + (isBaked ? "-baked" : "");
            auto& body = isBaked ? data.bakedBasicColorList : data.basicColorList;
            printData* prints[Bands] = {isBaked ? &data.bakedTopPrint : &data.topPrint,
                                        isBaked ? &data.bakedMiddlePrint : &data.middlePrint,
                                        isBaked ? &data.bakedBottomPrint : &data.bottomPrint};
            for (int c = 0; c < Colors; ++c) body.push_back(find(shape + "-" + std::to_string(c)));
            for (int b = 0; b < Bands; ++b)
                for (int p = 0; p < Patterns; ++p) {
                    // The empty picture takes place 0, so that a colour number is also its index:
                    // colours 1 to 3 land at 1 to 3.
                    printColor band{{Picture()}};
                    for (int c = 1; c < Colors; ++c)
                        band.colorList.push_back(find(shape + "-band" + std::to_string(b) + "-" + std::to_string(p) +
                                                      "-" + std::to_string(c)));
                    prints[b]->typeList.push_back(std::move(band));
                }
        }
        const std::string shape = "pot" + std::to_string(s);
        for (int i = 1; const Picture frame = find(shape + "-shaping-" + std::to_string(i)); ++i)
            data.creatingSVGList.push_back(frame);
        // The unpainted, unbaked body closes the shaping frames, so the animation ends on the
        // finished pot and the list is never empty.
        data.creatingSVGList.push_back(data.basicColorList[0]);
        for (int c = 0; c < Colors; ++c) {
            printColor heaps;
            // Shape 1 in body colour 2 looks for "pot1-broken-2-1", then "pot1-broken-2-2", until
            // one is not found.
            for (int i = 1; const Picture heap = find(shape + "-broken-" + std::to_string(c) + "-" + std::to_string(i));
                 ++i)
                heaps.colorList.push_back(heap);
            data.brokenSVGList.push_back(std::move(heaps));
        }
        svgDataList.push_back(std::move(data));
    }
}

void HolidayDesertPotteryPot::Initialize() {
    ItemDraggable::Initialize();
    UpdateVisual(false);
}

bool HolidayDesertPotteryPot::IsChangingShape() const {
    return creatingAnimator && creatingAnimator->IsPlaying();
}

// Only bare, unbaked clay can be shaped: one painted slot or one pattern is enough to refuse, and
// so is a shaping still playing. A pot that is shaped but unpainted may be shaped again.
bool HolidayDesertPotteryPot::CanChangeShape() const {
    if (baked || IsChangingShape()) return false;
    for (const int color : colorList)
        if (color > 0) return false;
    for (int band = 1; band <= Bands; ++band)
        if (typeList[band] >= 0) return false;
    return true;
}

bool HolidayDesertPotteryPot::ChangeShape() {
    if (!CanChangeShape() || svgDataList.empty()) return false;
    const int count = int(svgDataList.size());
    // With one shape there is nothing else to draw, and the pot keeps it.
    int shape = Random::Range(0, count);
    // Draws again until the shape differs from the present one. A lump holds -1, so its first draw
    // always stands.
    if (count > 1)
        while (shape == typeList[0]) shape = Random::Range(0, count);
    typeList[0] = shape;
    UpdateVisual(true);
    return true;
}

void HolidayDesertPotteryPot::BrushPot(int colorIndex) {
    // Painting the body in the colour it already has does nothing, so there is no second splash.
    // Colour 0 is accepted here and returns a painted body to the plain one.
    if (!CanBrush() || colorIndex == colorList[0] || colorIndex < 0 || colorIndex >= Colors) return;
    colorList[0] = colorIndex;
    UpdateVisual(false);
    PlaySound("Desert_Pot_Splash");
}

void HolidayDesertPotteryPot::BrushPaint(int colorIndex) {
    // Colour 0 marks a band as unpainted, so a brush may only bring 1 to 3.
    if (!CanBrush() || colorIndex < 1 || colorIndex >= Colors) return;
    int band = 0;
    // Takes the lowest unpainted band: with colorList {2, 1, 0, 0} band 1 is taken, so band 2 is
    // painted.
    for (int b = 1; b <= Bands && band == 0; ++b)
        if (colorList[b] == 0) band = b;
    // Once all bands are painted, one of them is chosen at random and painted over.
    if (band == 0) band = Random::Range(1, Bands + 1);
    typeList[band] = Random::Range(0, Patterns);
    colorList[band] = colorIndex;
    UpdateVisual(false);
    PlaySound("Desert_Pot_Paint");
}

// Has no condition of its own, so a lump can be baked too. From here on CanBrush and
// CanChangeShape refuse until Revert clears the flag.
void HolidayDesertPotteryPot::Bake() {
    baked = true;
    PlaySound("Desert_Pot_Bake");
    UpdateVisual(false);
}

void HolidayDesertPotteryPot::OnHit() {
    // Only a baked, shaped and whole pot breaks; further hits on the shards do nothing.
    if (!baked || broken || IsInClayState()) return;
    broken = true;
    UpdateVisual(false);
    PlaySound("Desert_Pot_Break");
}

void HolidayDesertPotteryPot::Revert() {
    baked = false;
    broken = false;
    typeList = {-1, -1, -1, -1};
    colorList = {0, 0, 0, 0};
    UpdateVisual(false);
}

void HolidayDesertPotteryPot::OnItemTap() {
    ItemDraggable::OnItemTap();
    OnHit();
}

void HolidayDesertPotteryPot::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // Must come before the redraw and any painting, since both use the loaded numbers as indexes.
    KeepInRange();
    UpdateVisual(false);
}

void HolidayDesertPotteryPot::KeepInRange() {
    // If either list has the wrong length, both are brought to four slots: short ones are filled
    // up with unworked values and long ones are cut.
    if (typeList.size() != 4 || colorList.size() != 4) {
        typeList.resize(4, -1);
        colorList.resize(4, 0);
    }
    if (typeList[0] != -1 && !InRange(svgDataList, typeList[0])) typeList[0] = -1;
    // The temporary list has Colors elements, so this accepts 0 to 3.
    if (!InRange(std::vector<int>(Colors), colorList[0])) colorList[0] = 0;
    for (int band = 1; band <= Bands; ++band) {
        const bool patternOk = typeList[band] == -1 || (typeList[band] >= 0 && typeList[band] < Patterns);
        const bool colorOk = colorList[band] >= 0 && colorList[band] < Colors;
        // Pattern and colour fall together: a band saved as pattern 5 in colour 2 becomes -1 and
        // 0, and the other bands keep theirs.
        if (!patternOk || !colorOk) {
            typeList[band] = -1;
            colorList[band] = 0;
        }
    }
    // A lump cannot be broken, and a shape rejected above has just become a lump.
    if (IsInClayState()) broken = false;
}

// A band without a pattern, or with numbers outside the lists, is blanked, so that no earlier
// print stays on show.
void HolidayDesertPotteryPot::UpdatePrint(Ref<VectorSprite> render, const printData& printdata, int type, int color) {
    if (type < 0 || !InRange(printdata.typeList, type) || !InRange(printdata.typeList[type].colorList, color)) {
        render->SetPicture({});
        return;
    }
    render->SetPicture(printdata.typeList[type].colorList[color]);
}

void HolidayDesertPotteryPot::UpdateVisual(bool withAnimation) {
    // The body and the three bands are indexed below without further checks.
    if (renderList.size() < 4) return;
    const Ref<VectorSprite> body = renderList[0];
    const auto clearPrints = [this] {
        for (int band = 1; band <= Bands; ++band) renderList[band]->SetPicture({});
    };
    // A plain redraw stops a shaping in progress, or its next frame would replace the picture set
    // here.
    if (creatingAnimator && !withAnimation) creatingAnimator->Pause();
    if (IsInClayState() || !InRange(svgDataList, typeList[0])) {
        body->SetTint(baked ? BakedClay : Color::White());
        // A lump already on show is kept; picking anew on each redraw would make the clay change
        // its look for no reason.
        if (!mudSVGList.empty() && !Contains(mudSVGList, body->GetPicture()))
            body->SetPicture(Random::Pick(mudSVGList));
        clearPrints();
    } else {
        body->SetTint(Color::White());
        curSVGData = svgDataList[typeList[0]];
        const int color = InRange(curSVGData.basicColorList, colorList[0]) ? colorList[0] : 0;
        if (broken) {
            const auto& heaps = curSVGData.brokenSVGList;
            // Without shards for this colour the body keeps the picture it has.
            if (InRange(heaps, color) && !heaps[color].colorList.empty())
                body->SetPicture(Random::Pick(heaps[color].colorList));
            clearPrints();
        } else {
            // The first frame is set by hand so that the old picture is gone before the animator
            // starts. The bands are still redrawn below, and are blank because ChangeShape demands
            // an unpainted pot.
            if (withAnimation && creatingAnimator && !curSVGData.creatingSVGList.empty()) {
                body->SetPicture(curSVGData.creatingSVGList.front());
                creatingAnimator->SetFrames(curSVGData.creatingSVGList);
                creatingAnimator->Restart();
                PlaySound("Desert_Clay_Transform");
            } else {
                body->SetPicture(baked ? curSVGData.bakedBasicColorList[color] : curSVGData.basicColorList[color]);
            }
            const printData* prints[Bands] = {baked ? &curSVGData.bakedTopPrint : &curSVGData.topPrint,
                                              baked ? &curSVGData.bakedMiddlePrint : &curSVGData.middlePrint,
                                              baked ? &curSVGData.bakedBottomPrint : &curSVGData.bottomPrint};
            for (int band = 1; band <= Bands; ++band)
                UpdatePrint(renderList[band], *prints[band - 1], typeList[band], colorList[band]);
        }
    }
    // The colliders, the touch box and the box that tools are felt in, follow the last picture of the shaping, which is
    // the finished pot.
    const Picture shown = withAnimation && !IsInClayState() && !curSVGData.creatingSVGList.empty()
                              ? curSVGData.creatingSVGList.back()
                              : body->GetPicture();
    const Vec2 size = shown.Size();
    pivot->SetLocalPosition(Vec3(0, size.y, 0));
    FitInputCollider(StandingBox(size));
    // The box is centred at half the picture's height and given 1.2 times its size: a picture 100
    // by 200 gives 120 by 240 around (0, 100).
    if (checkingCollider) checkingCollider->SetRect(Rect::Around({0, size.y / 2}, size * 1.2f));
}

void HolidayDesertPotteryPot::PlaySound(std::string_view name) {
    ItemSoundManager::Instance()->PlayCustomItemSound(name, Self(), true);
}
