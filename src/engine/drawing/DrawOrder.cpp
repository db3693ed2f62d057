/*
 * Sorts renderers by lists of ranks, the outermost sorting group's first and the renderer's own
 * last. The ranks lie in one shared vector, where each entry keeps its range by index, since the
 * vector moves as it grows. The second function sorts two sets together and reads the result from
 * the front.
 */
#include "engine/drawing/DrawOrder.h"

#include "engine/drawing/SortingGroup.h"

#include <algorithm>
#include <span>

namespace {

struct Rank {
    SortingLayer layer;
    int order;
    float nearness;
    std::uint64_t object;
    std::uint64_t component;

    // Compares the fields in the order they are declared, so moving one changes what draws over
    // what.
    auto operator<=>(const Rank&) const = default;
};

/// A renderer with its ranks, from that of its outermost group to its own.
struct Entry {
    Ref<Renderer> renderer;
    std::size_t firstRank;
    std::size_t rankCount;
};

Rank RankOf(const auto& sorted) {
    const Ref<Object> object = sorted.Self();
    const float z = object->Position().z;
    // Greater z must sort first: z 5 gives -5, ahead of -2 for z 2. A NaN would be unordered and
    // upset the sort.
    return {sorted.GetSortingLayer(), sorted.Order(), std::isnan(z) ? 0.f : -z, object.GetLife().Id(),
            sorted.GetLife().Id()};
}

} // namespace

void SortForDrawing(std::vector<Ref<Renderer>>& renderers) {
    std::vector<Rank> ranks;
    std::vector<Entry> entries;
    entries.reserve(renderers.size());
    for (const Ref<Renderer>& renderer : renderers) {
        const std::size_t first = ranks.size();
        ranks.push_back(RankOf(*renderer));
        for (Ref<Object> object = renderer->Self(); object; object = object->Parent())
            if (const Ref<SortingGroup> group = SortingGroup::On(object)) ranks.push_back(RankOf(*group));
        std::ranges::reverse(std::span(ranks).subspan(first));
        entries.push_back({renderer, first, ranks.size() - first});
    }
    const auto ranksOf = [&](const Entry& entry) { return std::span(ranks).subspan(entry.firstRank, entry.rankCount); };
    std::ranges::sort(entries, std::ranges::lexicographical_compare, ranksOf);
    std::ranges::transform(entries, renderers.begin(), &Entry::renderer);
}

std::vector<Ref<Renderer>> DrawnOver(const std::vector<Ref<Renderer>>& own, const std::vector<Ref<Renderer>>& others) {
    std::vector<Ref<Renderer>> all = own;
    all.insert(all.end(), others.begin(), others.end());
    SortForDrawing(all);
    const auto isOwn = [&](const Ref<Renderer>& part) { return std::ranges::find(own, part) != own.end(); };
    const auto last = std::ranges::find_if(all.rbegin(), all.rend(), isOwn);
    // Runs from the front-most back to the first own one, which is left out; without own ones it
    // takes all.
    return {all.rbegin(), last};
}
