/*
 * Works out the playing time without decoding: the sample rate comes from the header at the start
 * of the file, the sample count from the page at its end. It reads just those two stretches, the
 * second no longer than the largest possible page. Whatever does not fit the format gives no
 * result.
 */
#include "engine/audio/OggLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The length is given because the mark ends in a zero byte, at which a plain literal would be cut
// off.
constexpr std::string_view PageMark{"OggS\0", 5};
constexpr std::string_view VorbisMark = "\x01vorbis";
constexpr size_t SampleCountAt = 6;
constexpr size_t SegmentCountAt = 26;
constexpr size_t PageHeaderBytes = 27;
// A page has up to 255 segments, each with one byte for its size and up to 255 bytes of content:
// 27 + 255 + 65025 = 65307.
constexpr size_t MaxPageBytes = PageHeaderBytes + 255 + 255 * 255;
/// The first page has one segment, which holds the Vorbis identification header.
constexpr size_t VorbisHeaderAt = PageHeaderBytes + 1;
// The mark takes 7 bytes, the version 4 and the channel count 1.
constexpr size_t SampleRateAt = VorbisHeaderAt + 12;

uint64_t LittleEndian(std::string_view bytes) {
    uint64_t value = 0;
    // Without the cast to unsigned char, bytes from 0x80 up could turn negative and fill the
    // higher bits.
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return value;
}

std::string ReadAt(std::ifstream& stream, size_t offset, size_t count) {
    // Bytes that cannot be read stay zero, so the result has the full length and the offsets used
    // on it stay in range.
    std::string bytes(count, '\0');
    stream.seekg(static_cast<std::streamoff>(offset));
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

/// The page mark can also occur by chance inside the sound; a true last page ends with the file.
bool IsExactlyOnePage(std::string_view bytes) {
    if (bytes.size() < PageHeaderBytes || !bytes.starts_with(PageMark)) return false;
    const size_t segmentCount = static_cast<unsigned char>(bytes[SegmentCountAt]);
    size_t size = PageHeaderBytes + segmentCount;
    // Sizes of 255 and 10 make a page of 27 + 2 + 255 + 10 = 294 bytes.
    for (const unsigned char segment : bytes.substr(PageHeaderBytes, segmentCount)) size += segment;
    return size == bytes.size();
}

} // namespace

std::optional<double> ReadOggLength(const std::filesystem::path& file) {
    std::error_code error;
    const size_t fileBytes = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;

    std::ifstream stream(file, std::ios::binary);
    const std::string head = ReadAt(stream, 0, SampleRateAt + sizeof(uint32_t));
    const uint64_t sampleRate = LittleEndian(head.substr(SampleRateAt));
    if (!head.starts_with(PageMark) || !head.substr(VorbisHeaderAt).starts_with(VorbisMark) || sampleRate == 0)
        return std::nullopt;

    const size_t tailBytes = std::min(fileBytes, MaxPageBytes);
    const std::string tail = ReadAt(stream, fileBytes - tailBytes, tailBytes);
    for (size_t at = tail.find(PageMark); at != std::string::npos; at = tail.find(PageMark, at + 1)) {
        const std::string_view page = std::string_view(tail).substr(at);
        if (!IsExactlyOnePage(page)) continue;
        const auto sampleCount = static_cast<int64_t>(LittleEndian(page.substr(SampleCountAt, sizeof(int64_t))));
        // Ogg writes -1 on a page where no packet ends, hence the signed type.
        if (sampleCount > 0) return static_cast<double>(sampleCount) / static_cast<double>(sampleRate);
    }
    return std::nullopt;
}
