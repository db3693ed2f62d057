/*
 * Has the cast sheets written to the test's folder, decodes two of them again and counts pixels
 * column by column to tell which characters were drawn. A second test checks that an unknown word
 * makes the call throw.
 */
#include "content/characters/CastSheets.h"

#include "engine/drawing/Bitmap.h"
#include "engine/services/Files.h"
#include "support/EngineTest.h"

namespace {

class CastSheetsTest : public EngineTest {
protected:
    Bitmap Sheet(const std::string& name) const {
        const auto sheet = Bitmap::Decode(Files::Read(folder.Path() + "/sheets/" + name).value_or(""));
        // The failure is recorded and an empty bitmap returned, so the test runs on. Drawn()
        // counts 0 for it without reading a pixel.
        if (!sheet) ADD_FAILURE() << name << " is no picture";
        return sheet.value_or(Bitmap());
    }

    /// How many pixels of the column between these shares of the width differ from the paper at its top left.
    static int Drawn(const Bitmap& sheet, float from, float to) {
        const auto pixels = sheet.Pixels();
        int drawn = 0;
        // The top tenth is skipped, so what stands there does not count as a character. The column
        // at the upper share is excluded, so adjoining ranges share no pixel.
        for (int y = sheet.Height() / 10; y < sheet.Height(); ++y)
            for (int x = int(from * float(sheet.Width())); x < int(to * float(sheet.Width())); ++x)
                drawn += pixels[y * sheet.Width() + x] != pixels[0];
        return drawn;
    }
};

TEST_F(CastSheetsTest, DrawsTheNamedCharactersInEachNamedLookAndPose) {
    // Two looks, cap and round, times two poses, stand and sleep, make 4 sheets. The two
    // characters share each sheet.
    EXPECT_EQ(WriteCastSheets(folder.Path() + "/sheets", {"Cow", "Human03", "cap", "round", "stand", "sleep"}), 4);

    const Bitmap standing = Sheet("hats/cap-stand.png");
    const Bitmap lying = Sheet("glasses/round-sleep.png");
    for (const Bitmap* sheet : {&standing, &lying}) {
        EXPECT_GT(Drawn(*sheet, 0, 0.11f), 5000) << "the cow";
        EXPECT_GT(Drawn(*sheet, 0.11f, 0.22f), 5000) << "the girl";
        // Starts at 0.23, a little past the second column, so nothing of the girl at its border is
        // counted.
        EXPECT_EQ(Drawn(*sheet, 0.23f, 1), 0) << "nobody else";
    }
    EXPECT_GT(standing.Height(), standing.Width() / 9) << "a row with its labels";
}

TEST_F(CastSheetsTest, AWordThatNamesNothingIsRefused) {
    EXPECT_THROW(WriteCastSheets(folder.Path(), {"Cow", "Unicorn"}), std::exception);
}

} // namespace
