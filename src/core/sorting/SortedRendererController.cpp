/*
 * Holds renderers and their relative orders in two parallel lists, and at each sorting writes a
 * common base plus the relative order to every renderer. Loading fills the lists, and Initialize
 * brings them in line with the base orders kept in SortedRendererData. The renderers with the
 * lowest and highest relative order answer depth queries, unless a sorting group answers for the
 * whole object.
 */
#include "core/sorting/SortedRendererController.h"

#include "core/sorting/SortedRendererData.h"
#include "engine/Prelude.h"
#include "engine/drawing/SortingGroup.h"
#include "engine/drawing/VectorSprite.h"

void SortedRendererController::Describe(Type<SortedRendererController>& type) {
    type.Base<Component>()
        .Optional("sortingGroup", &SortedRendererController::sortingGroup)
        .Optional("renderers", &SortedRendererController::renderers)
        // Described so that the clone of a sorted object keeps them.
        .Optional("relativeOrders", &SortedRendererController::relativeOrders)
        .Optional("sortingOrderShift", &SortedRendererController::sortingOrderShift);
}

void SortedRendererController::OnLoaded() {
    if (!sortingGroup) sortingGroup = Get<SortingGroup>();
    if (renderers.empty()) CollectRenderers(Self());
    // Orders that came with the data are kept when they match in number. A clone's renderers may
    // already carry sorted orders: a relative 2 sorted at 700 reads 702, and taking that as
    // relative would give 1402 at the next sorting.
    if (relativeOrders.size() != renderers.size()) {
        relativeOrders.clear();
        for (const Ref<Renderer>& renderer : renderers) relativeOrders.push_back(renderer->Order());
    }
    FindEnds();
}

// A child with its own controller is skipped along with everything below it, so no renderer is
// collected by two controllers. The test is made on children only, since the starting object holds
// this controller.
void SortedRendererController::CollectRenderers(Ref<Object> object) {
    for (const Ref<Renderer>& renderer : object->GetAll<Renderer>()) renderers.push_back(renderer);
    for (const Ref<Object>& child : object->Children())
        if (!child->Get<SortedRendererController>()) CollectRenderers(child);
}

// Restoring has to come first, because refreshing reads the renderers' present orders and would
// otherwise take sorted ones as relative.
void SortedRendererController::Initialize() {
    RestoreRenderersToBaseData();
    RefreshRenderersData();
}

void SortedRendererController::RestoreRenderersToBaseData() {
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        const auto data = renderers[i]->Get<SortedRendererData>();
        // The order from the data includes its shift, so this is where a raised renderer gets its
        // levels.
        renderers[i]->SetOrder(data ? data->BaseSortingOrder() : relativeOrders[i]);
    }
}

void SortedRendererController::RefreshRenderersData() {
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        relativeOrders[i] = renderers[i]->Order();
        // The data takes its shift off again before storing, so repeated calls of Initialize don't
        // add it up.
        if (const auto data = renderers[i]->Get<SortedRendererData>()) data->SetBaseSortingOrder(relativeOrders[i]);
    }
    FindEnds();
}

// Must run after entries are added or removed, as the index found in one list is used in the
// other. Among equal orders the first entry wins at both ends.
void SortedRendererController::FindEnds() {
    bottomRenderer = topRenderer = nullptr;
    if (renderers.empty()) return;
    bottomRenderer = renderers[std::ranges::min_element(relativeOrders) - relativeOrders.begin()];
    topRenderer = renderers[std::ranges::max_element(relativeOrders) - relativeOrders.begin()];
}

void SortedRendererController::UpdateBaseSortingOrder(Ref<Renderer> renderer, Ref<SortedRendererData> data) {
    SetRelativeOrder(renderer, data->BaseSortingOrder());
}

void SortedRendererController::SetRelativeOrder(Ref<Renderer> renderer, int order) {
    // A renderer that isn't listed is ignored.
    if (const int index = IndexOf(renderers, renderer); index >= 0) relativeOrders[index] = order;
}

void SortedRendererController::AddRenderer(Ref<Renderer> renderer) {
    // A renderer already listed keeps its relative order.
    if (!AddUnique(renderers, renderer)) return;
    relativeOrders.push_back(renderer->Order());
    FindEnds();
}

void SortedRendererController::RemoveRenderer(Ref<Renderer> renderer) {
    const int index = IndexOf(renderers, renderer);
    if (index < 0) return;
    renderers.erase(renderers.begin() + index);
    // Both lists lose the same index, or later entries would get their neighbours' orders.
    relativeOrders.erase(relativeOrders.begin() + index);
    FindEnds();
}

Rect SortedRendererController::PictureBounds() const {
    std::optional<Rect> all;
    for (const Ref<Renderer>& renderer : renderers) {
        const auto sprite = renderer.As<VectorSprite>();
        if (!sprite || !sprite->IsEnabled() || !sprite->GetPicture()) continue;
        Rect bounds = sprite->LocalBounds();
        bool isOn = true;
        // Climbs from the sprite to just below this object, carrying the box into each parent's
        // space. One inactive object on the way leaves the picture out; this object's own
        // transform and active state don't count.
        for (Ref<Object> object = sprite->Self(); object && object != Self(); object = object->Parent()) {
            bounds = bounds.Transformed(object->LocalMatrix());
            isOn = isOn && object->IsActiveSelf();
        }
        // The first box starts the union, so the origin isn't drawn in by an empty one.
        if (isOn) all = all.value_or(bounds).Including(bounds);
    }
    return all.value_or(Rect{});
}

// With order 700, shift 5 and relative orders 0 and 3, the renderers get 705 and 708, a sorting
// group gets 705, and 708 is returned. The event comes last, so listeners read the new depth.
int SortedRendererController::SetSortingLayerAndRelativeSortingOrder(int layerValue, int order) {
    const SortingLayer layer = SortingLayerAt(layerValue);
    const int base = order + sortingOrderShift;
    int highest = std::numeric_limits<int>::min();
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        renderers[i]->SetSorting(layer, base + relativeOrders[i]);
        highest = std::max(highest, base + relativeOrders[i]);
    }
    if (sortingGroup) sortingGroup->SetSorting(layer, base);
    RaiseOnControllerUpdated();
    return highest;
}

void SortedRendererController::ToggleRenderers(bool on) {
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer) renderer->SetVisible(on);
}

int SortedRendererController::GetBottomSortingLayerValue() const {
    return LayerOf(bottomRenderer, "bottom layer", "bottomRenderer");
}

int SortedRendererController::GetBottomOrderInLayer() const {
    return OrderOf(bottomRenderer, "buttom order", "bottomRenderer");
}

int SortedRendererController::GetTopSortingLayerValue() const {
    return LayerOf(topRenderer, "top layer", "topRenderer");
}

int SortedRendererController::GetTopOrderInLayer() const {
    return OrderOf(topRenderer, "top order", "topRenderer");
}

// A sorting group is asked first, so with one the bottom and top layers are the same. With neither
// group nor renderer, this warns and answers 0.
int SortedRendererController::LayerOf(Ref<Renderer> end, std::string_view what, std::string_view field) const {
    if (sortingGroup) return SortingLayerValue(sortingGroup->GetSortingLayer());
    if (end) return SortingLayerValue(end->GetSortingLayer());
    ReportMissingEnd(what, field);
    return 0;
}

int SortedRendererController::OrderOf(Ref<Renderer> end, std::string_view what, std::string_view field) const {
    if (sortingGroup) return sortingGroup->Order();
    if (end) return end->Order();
    ReportMissingEnd(what, field);
    return 0;
}

void SortedRendererController::ReportMissingEnd(std::string_view what, std::string_view field) const {
    Log::Warning("SortedRendererController: can't get {}, {} is null, probebly {} is not initialized!", what, field,
                 Self()->Name());
}
