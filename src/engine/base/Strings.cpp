/*
 * Splits, joins, trims and converts text, parses numbers and codes Base64. Changes of case cover
 * only ASCII letters, so the other bytes of UTF-8 text pass unchanged. The number parsers share
 * ParseWhole, which ignores blanks around the text and otherwise accepts it only as a whole. Text
 * that cannot be parsed or decoded gives an empty optional, not an exception.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cxxabi.h>
#include <memory>

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

template <class T> std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so one is removed here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Turns away empty text, numbers out of range and anything left over, as in "12px".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Separators side by side or at an end give empty pieces: "a,,b" becomes "a", "" and "b".
    // Empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Comparing addresses, not contents, gives a piece equal to the first its separator too.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    // The result points into the caller's text and must not outlive it.
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Empty text is found at every position, so the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

bool ContainsText(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = Lower(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which count as no number here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Without the cast, a byte above 127 could be a negative char and set the bits of the
        // bytes before it.
        for (size_t k = 0; k < 3; ++k) group = group << 8 | (k < count ? std::uint8_t(bytes[i + k]) : 0);
        // `count` bytes fill count + 1 digits, and padding fills the rest. "M" is 77, which splits
        // into the digits 19 and 16 and gives "TQ==".
        for (size_t k = 0; k < 4; ++k) text += k <= count ? Base64Digits[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool isLast = i + 4 == text.size();
        // Padding counts only at the very end; elsewhere '=' is no digit, and the text is refused.
        const size_t padding = isLast ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        std::uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const size_t digit = k < 4 - padding ? Base64Digits.find(text[i + k]) : 0;
            if (digit == std::string_view::npos) return std::nullopt;
            group = group << 6 | std::uint32_t(digit);
        }
        // Each padding character stands for one byte less: "TQ==" has two, so only the top byte,
        // 77, is written.
        for (size_t k = 0; k < 3 - padding; ++k) bytes += char(group >> (16 - 8 * k) & 0xFF);
    }
    return bytes;
}

std::string ClassName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and
    // then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}
