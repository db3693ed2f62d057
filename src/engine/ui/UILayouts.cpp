/*
 * Sizes and places child rectangles, and scrolls a content rectangle behind a window. Both layouts
 * collect the usable children, measure them, let Fit resize their own rectangle, and only then
 * align the block, since Fit changes the room. Children are placed through UIRect::Occupy in the
 * layout's coordinates, y upwards. In the scroll area, drags, flings, wheel and set positions go
 * through Shift, which Leeway limits.
 */
#include "engine/ui/UILayouts.h"

#include "engine/input/Input.h"

void UILayout::Describe(Type<UILayout>& type) {
    type.Base<UIElement>()
        .Optional("spacing", &UILayout::spacing)
        .Optional("padding", &UILayout::padding)
        .Optional("align", &UILayout::align)
        .Optional("growsToFit", &UILayout::growsToFit);
}

std::vector<Ref<UIRect>> UILayout::Entries() const {
    std::vector<Ref<UIRect>> entries;
    for (const Ref<Object>& child : Self()->Children())
        if (const auto entry = child->Get<UIRect>(); entry && child->IsActiveSelf() && !child->IsDoomed())
            entries.push_back(entry);
    return entries;
}

Rect UILayout::Room() const {
    const Rect whole = GetRect()->LocalRect();
    return {whole.min + padding, whole.max - padding};
}

// Splits the free space by halves: Left is 3, so row 1 and column 0 leave half of the free height
// below and no width before. A block larger than the room overhangs it.
Rect UILayout::Aligned(Vec2 block) const {
    const int row = int(align) / 3, column = int(align) % 3;
    const Vec2 corner = Room().min + (Room().Size() - block) * Vec2(column, row) / 2.f;
    return {corner, corner + block};
}

void UILayout::Fit(int axis, float length) {
    if (!growsToFit) return;
    Vec2 size = GetRect()->Size();
    size[axis] = length + 2 * padding[axis];
    GetRect()->SetSize(size);
}

void UIRowLayout::Describe(Type<UIRowLayout>& type) {
    type.Base<UILayout>().Optional("vertical", &UIRowLayout::vertical).Optional("stretches", &UIRowLayout::stretches);
}

void UIRowLayout::Arrange() {
    const int along = vertical ? 1 : 0, across = 1 - along;
    const auto entries = Entries();
    // Starts one gap short, as the loop adds a gap after each child: three of 40 with spacing 10
    // give -10 + 3 * 50 = 140.
    float length = entries.empty() ? 0 : -spacing[along];
    for (const Ref<UIRect>& entry : entries) length += entry->Size()[along] + spacing[along];
    Fit(along, length);

    const Rect row = Aligned(Vec2(length));
    float used = 0;
    for (const Ref<UIRect>& entry : entries) {
        Vec2 size = entry->Size();
        if (stretches) size[across] = Room().Size()[across];
        // Only the position across the row is kept from this; the next line replaces the other.
        Vec2 corner = Aligned(size).min;
        corner[along] = vertical ? row.max.y - used - size.y : row.min.x + used;
        entry->Occupy({corner, corner + size});
        used += size[along] + spacing[along];
    }
}

void UIGridLayout::Describe(Type<UIGridLayout>& type) {
    type.Base<UILayout>()
        .Optional("cellSize", &UIGridLayout::cellSize)
        .Optional("columns", &UIGridLayout::columns)
        .Optional("alignsLastRow", &UIGridLayout::alignsLastRow);
}

void UIGridLayout::Arrange() {
    const auto entries = Entries();
    const int count = Count(entries);
    // The clamp and the divisions below need at least one entry.
    if (count == 0) return Fit(1, 0);
    const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1));
    // n cells take n * pitch - spacing, hence the added spacing: a width of 320 with cells of 100
    // and spacing 10 gives 330.01 / 110, so 3. The 0.01 keeps rounding from losing a column that
    // just fits.
    const int perRow = Clamp(columns > 0 ? columns : int((Room().Width() + spacing.x + 0.01f) / pitch.x), 1, count);
    const int rows = (count + perRow - 1) / perRow;
    Fit(1, float(rows) * pitch.y - spacing.y);

    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        // With 7 entries in rows of 3, the last row counts min(3, 7 - 6) = 1 cell.
        const int inRow = alignsLastRow ? std::min(perRow, count - row * perRow) : perRow;
        const Rect block = Aligned(Vec2(inRow, rows) * pitch - spacing);
        const Vec2 corner{block.min.x + float(column) * pitch.x, block.max.y - float(row) * pitch.y - cellSize.y};
        entries[i]->Occupy({corner, corner + cellSize});
    }
}

void UIScrollArea::Describe(Type<UIScrollArea>& type) {
    type.Base<UIElement>()
        .Required("content", &UIScrollArea::content)
        .Optional("horizontal", &UIScrollArea::horizontal)
        .Optional("vertical", &UIScrollArea::vertical);
}

// A window from 0 to 100 over content from 0 to 300 gives steps from -200 to 0.
Rect UIScrollArea::Leeway() const {
    const Rect window = content->ParentRect();
    const Rect shown = content->LocalRect().Transformed(content->Self()->LocalMatrix());
    Rect leeway{window.max - shown.max, window.min - shown.min};
    for (const int axis : {0, 1}) {
        // Content that has shrunk into the window goes back to where its anchors have it.
        if (leeway.min[axis] > leeway.max[axis])
            leeway.min[axis] = leeway.max[axis] = -content->AnchoredPosition()[axis];
        if (!(axis == 0 ? horizontal : vertical)) leeway.min[axis] = leeway.max[axis] = 0;
    }
    return leeway;
}

// A step of zero can still move content that lies outside its leeway, so OnFrame calls this even
// at rest.
void UIScrollArea::Shift(Vec2 step) {
    const Vec2 allowed = Leeway().ClosestPoint(step);
    if (glm::length(allowed) < 1e-3f) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + allowed);
    OnScrolled.Raise();
}

// Measures where "no step" lies in the leeway: from 50 down to -150 that is 50 / 200 = 0.25.
Vec2 UIScrollArea::NormalizedPosition() const {
    const Rect leeway = Leeway();
    return {InverseLerp(leeway.max.x, leeway.min.x, 0), InverseLerp(leeway.max.y, leeway.min.y, 0)};
}

void UIScrollArea::SetNormalizedPosition(Vec2 position) {
    StopMoving();
    Shift(glm::mix(Leeway().max, Leeway().min, position));
}

void UIScrollArea::OnFrame() {
    constexpr float SpeedKeptPerFrame = 0.94f, UnitsPerWheelNotch = 90;
    if (isDragging) {
        // Velocity is in units per frame. Averaging with the latest drag halves it in each frame
        // that the finger rests, so a held finger ends without a fling.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, {}), 0.5f);
        return;
    }
    const float wheel =
        Input::WheelDelta() != 0 && GetRect()->Contains(Input::PointerPosition()) ? Input::WheelDelta() : 0;
    Shift(velocity + (vertical ? Vec2(0, -wheel) : Vec2(wheel, 0)) * UnitsPerWheelNotch);
    velocity *= SpeedKeptPerFrame;
}

void UIScrollArea::OnDragBegan(const PointerEvent&) {
    isDragging = true;
    StopMoving();
}

void UIScrollArea::OnDragged(const PointerEvent& event) {
    // Converting two points and subtracting cancels the object's position but keeps its scale and
    // turn.
    const Vec2 step = Self()->WorldToLocal(event.position) - Self()->WorldToLocal(event.position - event.delta);
    draggedThisFrame += step;
    Shift(step);
}

void UIScrollArea::OnDragEnded(const PointerEvent&) {
    isDragging = false;
}
