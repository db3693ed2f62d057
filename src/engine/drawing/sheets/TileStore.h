#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

class Bitmap;

/// The tiles that the picture cache drops to keep its budget, compressed, so that a tile shown again at the same
/// density and greyness is unpacked instead of drawn anew. Keeps within a budget of its own, dropping the longest
/// unused first.
class TileStore {
public:
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{16} << 20;

    /// A tile by its picture's index, its raster's density and greyness, whether that is a stand-in, and its place
    /// among the raster's tiles.
    struct Key {
        std::size_t picture = 0;
        float pixelsPerUnitX = 0.f;
        float pixelsPerUnitY = 0.f;
        bool isGrey = false;
        bool isStandIn = false;
        std::size_t tile = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// A bitmap's size and pixels, compressed; `Unpack` gives the same bits back, and nothing for what `Pack` did not
    /// make.
    static std::vector<std::byte> Pack(const Bitmap& bitmap);
    static std::optional<Bitmap> Unpack(std::span<const std::byte> packed);

    /// Keeps a tile that was last shown in `lastUsedFrame`, in place of any kept before under `key`.
    void Keep(const Key& key, std::vector<std::byte> packed, long lastUsedFrame);
    bool Holds(const Key& key) const { return entries.contains(key); }
    /// Hands back the tile kept under `key`, which the store then no longer holds.
    std::optional<std::vector<std::byte>> Take(const Key& key);

    std::size_t Bytes() const { return bytes; }
    std::size_t Count() const { return entries.size(); }
    void SetBudget(std::size_t newBudgetBytes);

private:
    struct Entry {
        std::vector<std::byte> packed;
        long lastUsedFrame = 0;
    };
    using Entries = std::map<Key, Entry>;

    static std::size_t BytesOf(const Entry& entry);
    /// Takes the entry out, and hands back its bytes.
    std::vector<std::byte> Drop(Entries::iterator entry);
    void KeepWithinBudget();

    Entries entries;
    /// The entries by when they were last shown, the longest unused first.
    std::set<std::pair<long, Key>> byAge;
    std::size_t bytes = 0;
    std::size_t budgetBytes = DefaultBudgetBytes;
};
