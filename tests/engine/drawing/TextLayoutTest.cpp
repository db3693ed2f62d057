/*
 * Checks how marked-up text is parsed, broken into lines, drawn to pixels and mapped between byte
 * offsets and places. The breaking tests see a layout only from outside: LineStarts walks the
 * caret through the plain text and notes where it drops a line, then CharacterBefore and
 * CharacterAt fetch what stands on either side of that break. Offsets count UTF-8 bytes of
 * PlainText(), so the helpers step over whole characters. The y axis points up, so a lower line
 * has the smaller y.
 */
#include "engine/drawing/TextLayout.h"

#include "engine/drawing/RichText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <span>

TEST(RichText, TakesOutKnownTagsAndLeavesTheRest) {
    // Known tags go in pairs, even when two pairs cross. An unknown tag, an opening or closing one
    // without its partner, and a tag cut short all stay in the text as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<i>b</i></b>c", "abc"},           {"<color=#ff0000><size=40>big</size></color>", "big"},
        {"<b><i>crossed</b></i>", "crossed"},   {"1 < 2 & <u>3</u>", "1 < 2 & <u>3</u>"},
        {"<b>never closed", "<b>never closed"}, {"never opened</b>", "never opened</b>"},
        {"<a href=cut", "<a href=cut"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).plain, plain);
}

TEST(TextLayout, ALinkThatWrapsHasABoxOnEachLine) {
    TextStyle style;
    style.wrapWidth = 200.f;
    const TextLayout text("Read <a href=\"policy\">our long privacy policy</a> now", style);

    ASSERT_EQ(text.Links().size(), 1U);
    const TextLayout::Link& link = text.Links().front();
    EXPECT_EQ(link.target, "policy");
    ASSERT_EQ(link.boxes.size(), 2U);
    // The result is compared by address: the middle of either box must lead back to the one Link
    // that holds both, not to an equal copy.
    for (const Rect& box : link.boxes) EXPECT_EQ(text.LinkAt((box.min + box.max) / 2.f), &link);
    EXPECT_EQ(text.LinkAt({10.f, -10.f}), nullptr);
    EXPECT_LE(text.Size().x, 200.f);
}

TEST(TextLayout, SetsEveryScriptAndSurvivesBrokenBytes) {
    // The bytes 0xff and 0xfe never occur in UTF-8, so the last word checks that broken input is
    // still drawn and that its offsets still agree.
    for (const char* word : {"Hello", "Привет", "İğşı", "你好", "こんにちは", "안녕", "a\xff\xfe"}) {
        const TextLayout text(word, {});
        const auto pixels = text.ImageAt(2.f).bitmap.Pixels();
        // The top byte of a pixel is its alpha, so a single fully opaque pixel is enough to show
        // that something was drawn.
        EXPECT_TRUE(std::ranges::any_of(pixels, [](Bitmap::Pixel pixel) { return pixel >> 24 == 255; })) << word;
        EXPECT_EQ(text.UnknownGlyphCount(), 0) << word;
        const Rect end = text.CaretAt(text.PlainText().size());
        // A round trip: the middle of the caret after the last character must map back to the end
        // of the text, not to the start of that character.
        EXPECT_EQ(text.ByteAt((end.min + end.max) / 2.f), text.PlainText().size()) << word;
    }
    EXPECT_TRUE(TextLayout("", {}).ImageAt(1.f).bitmap.IsEmpty());
    // U+E000 lies in Unicode's private use area and has no standard glyph, so it alone is counted
    // and the letters beside it are not.
    EXPECT_EQ(TextLayout("a\uE000b", {}).UnknownGlyphCount(), 1);
}

TEST(TextLayout, TheTextsLanguagePicksTheFormsOfItsLetters) {
    // Unicode gives such characters one code point whatever the region, so with the words
    // unchanged only the language can make the pixels differ.
    const auto drawn = [](const char* language, const char* words = "直骨") {
        TextStyle style;
        style.language = language;
        const TextLayout text(words, style);
        const auto pixels = text.ImageAt(2.f).bitmap.Pixels();
        // Copied into a vector, which outlives the local layout and compares by value.
        return std::vector(pixels.begin(), pixels.end());
    };
    EXPECT_NE(drawn("ja"), drawn("zh-CN"));
    EXPECT_NE(drawn("zh-TW"), drawn("zh-CN"));
    EXPECT_EQ(drawn("zh_CN"), drawn("zh-CN"));
    // A name in a Russian text is set in the face of its Cyrillic letters.
    EXPECT_NE(drawn("ru", "Oddmere"), drawn("en", "Oddmere"));
}

namespace {

bool IsContinuation(char byte) {
    // A UTF-8 continuation byte has the form 10xxxxxx. In the two bytes C3 A9, A9 masked with C0
    // gives 80 and matches, while C3 gives C0 and does not.
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

std::size_t NextCharacter(const std::string& text, std::size_t byte) {
    // Steps at least one byte, so a walk always moves on, and stops at the end of the text at the
    // latest. In a text of two three-byte characters the offsets go 0, 3, 6.
    do ++byte;
    while (byte < text.size() && IsContinuation(text[byte]));
    return byte;
}

/// The byte at which each line after the first begins, found from where the caret stands. The caret is as tall as
/// the font of its character, so it is its middle that goes down a line.
std::vector<std::size_t> LineStarts(const TextLayout& text, float lineHeight) {
    std::vector<std::size_t> starts;
    const std::string& plain = text.PlainText();
    const auto middle = [&](std::size_t byte) {
        const Rect caret = text.CaretAt(byte);
        return (caret.min.y + caret.max.y) / 2.f;
    };
    float line = middle(0);
    for (std::size_t byte = 0; byte < plain.size(); byte = NextCharacter(plain, byte)) {
        const float here = middle(byte);
        // With a line height of 40 the middle must fall by more than 20, so a small shift between
        // fonts on one line is no break. Byte 0 is compared with itself and never reported, which
        // CharacterBefore relies on.
        if (here < line - lineHeight / 2.f) starts.push_back(byte);
        // The reference follows each character, so a drop is measured from the one just before and
        // a new line is reported once, not for all its characters.
        line = here;
    }
    return starts;
}

std::string CharacterBefore(const std::string& text, std::size_t byte) {
    // Needs byte to be above 0, or the subtraction would wrap round. From offset 3 after a
    // three-byte character it goes 2, 1, 0 and returns all three bytes.
    std::size_t before = byte - 1;
    while (before > 0 && IsContinuation(text[before])) --before;
    return text.substr(before, byte - before);
}

std::string CharacterAt(const std::string& text, std::size_t byte) {
    return text.substr(byte, NextCharacter(text, byte) - byte);
}

bool IsOneOf(std::span<const std::string> marks, const std::string& character) {
    return std::ranges::find(marks, character) != marks.end();
}

} // namespace

TEST(TextLayout, KoreanBreaksOnlyBetweenWords) {
    const char* const korean = "아이의 정보를 어떻게 보호하는지 <a href=\"privacy\">개인정보 처리방침</a>에서 "
                               "확인하세요. Oddmere를 다시 시작할 수 있어요. (선택) 3세 이상";
    // Without this the test would pass even if no width made the text wrap, since the inner loop
    // would then check nothing.
    bool wrapped = false;
    // The rule has to hold for Korean text under an English language setting too. The widths run
    // from 60 to 492, so breaks fall in many different places.
    for (const char* language : {"ko", "en"})
        for (float width = 60.f; width < 500.f; width += 9.f) {
            TextStyle style{.wrapWidth = width, .breaksWords = false, .language = language};
            const TextLayout text(korean, style);
            for (const std::size_t start : LineStarts(text, TextStyle{}.size)) {
                wrapped = true;
                const std::string before = CharacterBefore(text.PlainText(), start);
                // Each full stop and closing bracket in this text is followed by a space.
                // Accepting them covers a break where that space itself is the first byte of the
                // new line.
                EXPECT_TRUE(before == " " || before == "." || before == ")")
                    << language << " at " << width << ": a line begins at \"" << text.PlainText().substr(start)
                    << "\" after \"" << before << "\"";
            }
        }
    EXPECT_TRUE(wrapped);

    // A word too long for its line is broken all the same, where words may be broken.
    TextStyle narrow{.wrapWidth = 40.f, .language = "ko"};
    const TextLayout longWord("개인정보처리방침", narrow);
    EXPECT_GT(longWord.LineCount(), 1);
    EXPECT_LE(longWord.Size().x, 41.f);
}

TEST(TextLayout, ChineseAndJapaneseBreakBetweenCharactersButNotBeforeClosingMarks) {
    const std::pair<const char*, const char*> texts[] = {
        {"ja", "「おうちで遊ぼう」と言いました。保護者の方は、設定（プライバシー）をご確認ください！本当に？"},
        {"zh-CN", "“过家家游戏”很好玩。家长可以在设置（隐私）中查看，默认情况下不收集任何信息！真的吗？"},
        {"zh-TW", "「家家酒遊戲」很好玩。家長可以在設定（隱私）中查看，預設不收集任何資料！真的嗎？"},
    };
    // Strings rather than chars, because each mark takes three bytes in UTF-8 and is compared with
    // a whole character.
    const std::string closing[] = {"」", "。", "、", "，", "）", "！", "？", "”"};
    const std::string opening[] = {"「", "（", "“"};
    for (const auto& [language, sentence] : texts) {
        int breaksInsideWords = 0;
        for (float width = 50.f; width < 400.f; width += 7.f) {
            const TextLayout text(sentence, {.wrapWidth = width, .breaksWords = false, .language = language});
            for (const std::size_t start : LineStarts(text, TextStyle{}.size)) {
                const std::string first = CharacterAt(text.PlainText(), start);
                const std::string last = CharacterBefore(text.PlainText(), start);
                EXPECT_FALSE(IsOneOf(closing, first)) << language << " at " << width << ": " << first;
                EXPECT_FALSE(IsOneOf(opening, last)) << language << " at " << width << ": " << last;
                // A break after a closing mark would also come from a layout that breaks only at
                // punctuation. Counting the others shows that lines do break between ordinary
                // characters.
                breaksInsideWords += !IsOneOf(closing, last);
            }
        }
        EXPECT_GT(breaksInsideWords, 0) << language;
    }
}
// A translator's soft hyphen is where a long word may break: the line then ends in a plain hyphen, as narrow as a
// typed one in every script's face, and where the word does not break it shows nothing.
TEST(TextLayout, ASoftHyphenBreaksALongWordAndShowsAPlainHyphen) {
    for (const char* language : {"ru", "de"}) {
        const TextStyle style{.size = 42, .isBold = true, .breaksWords = false, .language = language};
        const TextLayout whole("Konfidenzialnost", style), halfAndHyphen("Konfidenzi-", style);
        TextStyle narrow = style;
        // Just wide enough for the first half with its hyphen, but not for the whole word, so the
        // soft hyphen is the only place left to break.
        narrow.wrapWidth = halfAndHyphen.Size().x + 4;
        const TextLayout broken("Konfidenzi\u00ADalnost", narrow);
        EXPECT_EQ(broken.LineCount(), 2) << language;
        EXPECT_NEAR(broken.Size().x, halfAndHyphen.Size().x, 0.5f) << language;
        // The soft hyphen stays in the plain text as its two bytes, 18 in all with the 16 letters,
        // and the hyphen that is shown adds none. Offsets therefore do not depend on the wrapping.
        EXPECT_EQ(broken.PlainText().size(), std::string("Konfidenzi\u00ADalnost").size()) << language;
        const TextLayout unbroken("Konfidenzi\u00ADalnost", style);
        EXPECT_EQ(unbroken.LineCount(), 1) << language;
        EXPECT_NEAR(unbroken.Size().x, whole.Size().x, 0.5f) << language;
    }
    TextStyle russian{.size = 42, .breaksWords = false, .language = "ru"};
    const TextLayout hyphen("Конфиденци-", russian);
    // The same check in Cyrillic letters. The first half with its hyphen is the wider line, so it
    // sets the width of the whole.
    russian.wrapWidth = hyphen.Size().x + 4;
    EXPECT_NEAR(TextLayout("Конфиденци\u00ADальность", russian).Size().x, hyphen.Size().x, 0.5f);
}
