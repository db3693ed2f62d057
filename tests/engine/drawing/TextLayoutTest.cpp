#include "engine/drawing/TextLayout.h"

#include "engine/drawing/RichText.h"

#include <gtest/gtest.h>

TEST(RichText, TakesOutKnownTagsAndLeavesTheRest) {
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
    for (const Rect& box : link.boxes) EXPECT_EQ(text.LinkAt((box.min + box.max) / 2.f), &link);
    EXPECT_EQ(text.LinkAt({10.f, -10.f}), nullptr);
    EXPECT_LE(text.Size().x, 200.f);
}

TEST(TextLayout, SetsEveryScriptAndSurvivesBrokenBytes) {
    for (const char* word : {"Hello", "Привет", "İğşı", "你好", "こんにちは", "안녕", "a\xff\xfe"}) {
        const TextLayout text(word, {});
        const auto pixels = text.ImageAt(2.f).bitmap.Pixels();
        EXPECT_TRUE(std::ranges::any_of(pixels, [](Bitmap::Pixel pixel) { return pixel >> 24 == 255; })) << word;
        EXPECT_EQ(text.UnknownGlyphCount(), 0) << word;
        const Rect end = text.CaretAt(text.PlainText().size());
        EXPECT_EQ(text.ByteAt((end.min + end.max) / 2.f), text.PlainText().size()) << word;
    }
    EXPECT_TRUE(TextLayout("", {}).ImageAt(1.f).bitmap.IsEmpty());
    EXPECT_EQ(TextLayout("a\uE000b", {}).UnknownGlyphCount(), 1);
}

TEST(TextLayout, HanCharactersTakeTheFormsOfTheTextsLanguage) {
    const auto drawn = [](const char* language) {
        TextStyle style;
        style.language = language;
        const TextLayout text("直骨", style);
        const auto pixels = text.ImageAt(2.f).bitmap.Pixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    EXPECT_NE(drawn("ja"), drawn("zh-CN"));
    EXPECT_NE(drawn("zh-TW"), drawn("zh-CN"));
    EXPECT_EQ(drawn("zh_CN"), drawn("zh-CN"));
}
