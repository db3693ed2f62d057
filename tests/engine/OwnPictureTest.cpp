// A location's item takes the picture of its own name from the location's items sheet.

#include "engine/drawing/VectorSprite.h"
#include "support/EngineTest.h"

namespace {

using OwnPictureTest = EngineTest;

TEST_F(OwnPictureTest, AnItemWithoutAPictureShowsTheOneOfItsNameEvenWhenMadeFromAnother) {
    // Ball2 is made from Ball1, and Coin from a kit; neither names a picture.
    for (const auto& [item, picture] : {std::pair{"House1/Ball1", "house-items#Ball1"},
                                        {"House1/Ball2", "house-items#Ball2"},
                                        {"House1/Coin", "house-items#Coin"},
                                        {"Supermarket/Milk", "supermarket-items#Milk"}}) {
        const auto sprite = Template::Get(item).Peek<VectorSprite>();
        ASSERT_TRUE(sprite) << item;
        EXPECT_EQ(sprite->GetPicture().Name(), picture);
    }
    // Nor does it come from nowhere.
    EXPECT_THROW(Template::Parse("{from: item}", "Kite"), std::exception);
}

} // namespace
