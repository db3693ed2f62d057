#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/drawing/Renderer.h"

class SortedRendererData;
class SortingGroup;

/// Moves all renderers of one object in depth together, keeping their authored orders relative to each other.
/// Unless data lists `renderers`, they are all those on and under its object that no controller further down takes.
class SortedRendererController : public Component, public IInitializeable {
public:
    static void Describe(Type<SortedRendererController>& type);

    void Initialize() override;
    void RestoreRenderersToBaseData();
    /// Takes the renderers' present orders as their relative ones.
    void RefreshRenderersData();
    void UpdateBaseSortingOrder(Ref<Renderer> renderer, Ref<SortedRendererData> data);
    /// Shows from the next sorting on.
    void SetRelativeOrder(Ref<Renderer> renderer, int order);

    const std::vector<Ref<Renderer>>& Renderers() const { return renderers; }
    /// Its present order becomes its relative one.
    void AddRenderer(Ref<Renderer> renderer);
    void RemoveRenderer(Ref<Renderer> renderer);
    /// The box round the pictures that are switched on, in the space of this object; of no size without any.
    Rect PictureBounds() const;

    /// Returns the highest order now set, or the smallest int when there is no renderer.
    int SetSortingLayerAndRelativeSortingOrder(int layerValue, int order);
    void SetSortingOrderShift(int shift) { sortingOrderShift = shift; }
    /// Sets the renderers' `visible`. Their `enabled` is left to whoever switches single pictures.
    void ToggleRenderers(bool on);

    int GetBottomSortingLayerValue() const;
    int GetBottomOrderInLayer() const;
    int GetTopSortingLayerValue() const;
    int GetTopOrderInLayer() const;

    void RaiseOnControllerUpdated() { OnControllerUpdated.Raise(); }
    /// After every sorting.
    Event<> OnControllerUpdated;

    void OnLoaded() override;

private:
    void CollectRenderers(Ref<Object> object);
    void FindEnds();
    int LayerOf(Ref<Renderer> end, std::string_view what, std::string_view field) const;
    int OrderOf(Ref<Renderer> end, std::string_view what, std::string_view field) const;
    void ReportMissingEnd(std::string_view what, std::string_view field) const;

    Ref<SortingGroup> sortingGroup;
    std::vector<Ref<Renderer>> renderers;
    /// One for each renderer.
    std::vector<int> relativeOrders;
    Ref<Renderer> bottomRenderer;
    Ref<Renderer> topRenderer;
    int sortingOrderShift = 0;
};
