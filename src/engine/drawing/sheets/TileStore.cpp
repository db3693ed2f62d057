#include "engine/drawing/sheets/TileStore.h"

#include "engine/drawing/Bitmap.h"

#include <cstdint>
#include <cstring>
#include <lz4.h>
#include <memory>

namespace {

/// The art is flat fills with soft edges and gradients, which this packs some fifty times over and unpacks far faster
/// than it can be uploaded. A plain tile's bitmap is a pixel, or nothing where it is clear, so its size goes first.
struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// What an entry takes besides its bytes: itself, its key twice and the nodes of both indexes.
constexpr std::size_t EntryOverhead = 160;

} // namespace

std::vector<std::byte> TileStore::Pack(const Bitmap& bitmap) {
    const auto pixels = std::as_bytes(bitmap.Pixels());
    const int size = static_cast<int>(pixels.size());
    const int bound = LZ4_compressBound(size);
    // Left as it comes, so that only the pages that the packing writes are touched.
    const auto scratch = std::make_unique_for_overwrite<char[]>(sizeof(Header) + static_cast<std::size_t>(bound));
    const Header header{bitmap.Width(), bitmap.Height()};
    std::memcpy(scratch.get(), &header, sizeof header);
    const int packed = size == 0 ? 0
                                 : LZ4_compress_default(reinterpret_cast<const char*>(pixels.data()),
                                                        scratch.get() + sizeof header, size, bound);
    const auto* begin = reinterpret_cast<const std::byte*>(scratch.get());
    return {begin, begin + sizeof header + static_cast<std::size_t>(packed)};
}

std::optional<Bitmap> TileStore::Unpack(std::span<const std::byte> packed) {
    Header header;
    if (packed.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, packed.data(), sizeof header);
    if (header.width < 0 || header.height < 0 || header.width > Bitmap::MaxSide || header.height > Bitmap::MaxSide)
        return std::nullopt;
    Bitmap bitmap(header.width, header.height);
    const auto pixels = std::as_writable_bytes(bitmap.EditPixels());
    const auto body = packed.subspan(sizeof header);
    if (pixels.empty()) return body.empty() ? std::optional(std::move(bitmap)) : std::nullopt;
    const int size =
        LZ4_decompress_safe(reinterpret_cast<const char*>(body.data()), reinterpret_cast<char*>(pixels.data()),
                            static_cast<int>(body.size()), static_cast<int>(pixels.size()));
    if (size != static_cast<int>(pixels.size())) return std::nullopt;
    return bitmap;
}

std::size_t TileStore::BytesOf(const Entry& entry) {
    return entry.packed.capacity() + EntryOverhead;
}

void TileStore::Keep(const Key& key, std::vector<std::byte> packed, long lastUsedFrame) {
    if (const auto old = entries.find(key); old != entries.end()) Drop(old);
    const auto entry = entries.emplace(key, Entry{std::move(packed), lastUsedFrame}).first;
    bytes += BytesOf(entry->second);
    byAge.emplace(lastUsedFrame, key);
    KeepWithinBudget();
}

std::optional<std::vector<std::byte>> TileStore::Take(const Key& key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    return Drop(found);
}

void TileStore::SetBudget(std::size_t newBudgetBytes) {
    budgetBytes = newBudgetBytes;
    KeepWithinBudget();
}

std::vector<std::byte> TileStore::Drop(Entries::iterator entry) {
    bytes -= BytesOf(entry->second);
    byAge.erase({entry->second.lastUsedFrame, entry->first});
    std::vector<std::byte> packed = std::move(entry->second.packed);
    entries.erase(entry);
    return packed;
}

void TileStore::KeepWithinBudget() {
    while (bytes > budgetBytes) Drop(entries.find(byAge.begin()->second));
}
