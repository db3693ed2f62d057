/*
 * Checks what cameras show and in which order, when renderers are drawn or left out, and how
 * pictures are prepared ahead. The fixture sets up a small screen with one camera, and most tests
 * read the colour at its middle. Taking that picture draws a frame, so it also drives the
 * renderers that count their draws. Many cases run one after another on the same objects, so each
 * starts from what the one before left behind. The later tests follow pictures through warming,
 * the raster cache and measuring, and end with particles and image files.
 */
#include "engine/drawing/Drawing.h"

#include "engine/drawing/BitmapSprite.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ColorFill.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/SoftwarePainter.h"
#include "engine/drawing/SortingGroup.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/drawing/sheets/RasterCache.h"
#include "engine/drawing/sheets/SheetLibrary.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// A square, a unit wide unless told otherwise, that only counts how often it is drawn.
class Tally : public Renderer {
public:
    Rect LocalBounds() const override { return Rect::Around({}, Vec2(width)); }
    void Draw(Painter& /*painter*/, const Placement& /*view*/) override { ++draws; }

    int draws = 0;
    float width = 1;
};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        // A camera size of 2 is half the height seen, so 4 units fill 40 pixels: 10 pixels to the
        // unit, with the origin at pixel (40, 20).
        Screen::SetSize({80, 40});
        camera = Make("{Camera: {size: 2}, at: [0, 0, -10]}")->Get<Camera>();
    }

    /// One unit wide.
    static Ref<BitmapSprite> Square(Color color, SortingLayer layer, int order, Ref<Object> parent = {}) {
        // A single white pixel at one pixel to the unit makes the square, and the tint alone gives
        // it its colour.
        const auto white = std::make_shared<Bitmap>(1, 1);
        white->EditPixels()[0] = 0xffffffff;
        const auto sprite = Object::Create("Square", parent)->Add<BitmapSprite>();
        sprite->SetBitmap(white);
        sprite->SetPixelsPerUnit(1);
        sprite->SetTint(color);
        sprite->SetSorting(layer, order);
        return sprite;
    }
    // Draws a frame each time it is called.
    static Color Middle() { return Drawing::Screenshot().ColorAt(40, 20); }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, LayerBeatsOrderAndEitherFlagHides) {
    const auto front = Square(Red, SortingLayer::Dock, -5);
    const auto middle = Square(Green, SortingLayer::Range_04, 30000);
    Square(Blue, SortingLayer::Range_04, -1);
    // The layer decides first: an order of -5 on Dock still lies over 30000 on Range_04.
    EXPECT_EQ(Middle(), Red);
    front->SetVisible(false);
    EXPECT_EQ(Middle(), Green);
    middle->SetEnabled(false);
    EXPECT_EQ(Middle(), Blue);
}

TEST_F(DrawingTest, NestedGroupsSortAsOneUntilSwitchedOff) {
    const auto outer = Object::Create("Outer");
    const auto inner = Object::Create("Inner", outer);
    Square(Red, SortingLayer::UI, 0, inner);
    Square(Green, SortingLayer::Dock, 0, outer);
    Square(Blue, SortingLayer::Range_00, 0);

    const auto innerGroup = inner->Add<SortingGroup>();
    // Inside its group the red square no longer counts by its UI layer. The group sorts by its
    // own, which lies below Dock.
    EXPECT_EQ(Middle(), Green);
    const auto outerGroup = outer->Add<SortingGroup>();
    // Now both squares go by the outer group's sorting, under the blue one, whatever their own
    // layers are.
    EXPECT_EQ(Middle(), Blue);
    outerGroup->SetSorting(SortingLayer::Range_00, 1);
    EXPECT_EQ(Middle(), Green);
    innerGroup->SetEnabled(false);
    // Without the inner group the red square sorts by its own layer again, within the outer group,
    // and UI lies over Dock.
    EXPECT_EQ(Middle(), Red);
}

TEST_F(DrawingTest, ThingsAreDrawnWhereTheCameraSaysTheyAre) {
    // The right half of the window has its middle at pixel (60, 20). The square stands one unit
    // right of the camera and one above it, 10 pixels each way, hence (70, 30).
    camera->SetViewport({{0.5f, 0}, {1, 1}});
    camera->Self()->SetPosition(Vec2(10, 5));
    const Vec2 place(11, 6);
    const auto square = Square(Red, SortingLayer::Background, 0)->Self();
    square->SetPosition(place);
    // Turned to show its back, the square must still be drawn.
    square->SetLocalEuler({0, 180, 0});

    EXPECT_VEC_NEAR(camera->WorldToScreen(place), Vec2(70, 30));
    EXPECT_VEC_NEAR(camera->ScreenRay({70, 30}).origin, Vec3(place, -9.7f));
    // Screen points count up from the bottom and bitmap rows down from the top, so height 30 is
    // row 40 - 30 = 10.
    EXPECT_EQ(Drawing::Screenshot().ColorAt(70, 10), Red);
    // The bitmap is square, so 4 units fill 8 pixels each way. The square's centre is then at
    // column 4 + 2 = 6 and row 4 - 2 = 2, and it reaches one pixel to each side.
    EXPECT_EQ(camera->RenderToBitmap(8, 8).ColorAt(6, 1), Red);

    camera->Self()->SetEuler({0, 0, 90});
    // A camera turned left sees the world turned right, so the offset (1, 1) becomes (1, -1).
    EXPECT_VEC_NEAR(camera->WorldToScreen(place), Vec2(70, 10));
    EXPECT_EQ(Drawing::Screenshot().ColorAt(70, 30), Red);
}

TEST_F(DrawingTest, ADeeperCameraDrawsItsOwnLayersOnTop) {
    Square(Red, SortingLayer::UI, 0);
    // The object's layer decides which cameras see it, while the sorting layer decides what covers
    // what. The two are set apart here.
    Square(Green, SortingLayer::Background, 0)->Self()->SetLayer(Layer::UI);
    const auto overlay = Make("{Camera: {size: 2, depth: 1, mask: [UI], main: false}}")->Get<Camera>();
    // The main camera alone would put red on top; the overlay then draws green over it. With the
    // lower depth the overlay comes first and is painted over.
    EXPECT_EQ(Middle(), Green);
    overlay->SetDepth(-1);
    EXPECT_EQ(Middle(), Red);
    camera->SetEnabled(false);
    // The overlay is still on, but it is marked as not being a main camera.
    EXPECT_FALSE(Camera::Main());
}

TEST_F(DrawingTest, EachRendererIsDrawnOnceWhileItIsActive) {
    std::vector<Ref<Tally>> tallies(4);
    for (Ref<Tally>& tally : tallies) tally = Object::Create("Tally")->Add<Tally>();
    // Makes a change, steps so that it takes effect, then draws one frame and gives a digit for
    // each tally, with a dash for one that is destroyed. The counts are cleared after the step, so
    // only that frame is counted. Changes add up from call to call.
    const auto drawsAfter = [&](auto change) {
        change();
        Step();
        for (const auto& tally : tallies)
            if (tally) tally->draws = 0;
        Middle();
        std::string draws;
        for (const auto& tally : tallies) draws += tally ? char('0' + tally->draws) : '-';
        return draws;
    };
    EXPECT_EQ(drawsAfter([] {}), "1111");
    EXPECT_EQ(drawsAfter([&] { tallies[1]->SetEnabled(false); }), "1011");
    EXPECT_EQ(drawsAfter([&] { tallies[0]->Self()->SetActive(false); }), "0011");
    EXPECT_EQ(drawsAfter([&] { tallies[1]->SetEnabled(true); }), "0111");
    EXPECT_EQ(drawsAfter([&] { tallies[3]->Self()->Destroy(); }), "011-");
    EXPECT_EQ(drawsAfter([&] { tallies[0]->Self()->SetActive(true); }), "111-");
}

TEST_F(DrawingTest, ACameraShowsWhatIsOnItsLayersHoweverItCameThere) {
    camera->SetMask(LayerMask(Layer::UI).With(Layer::Area));
    const auto shown = [&](const Ref<Tally>& tally) {
        const auto renderers = camera->Take(camera->PixelRect()).renderers;
        // Exactly one, so that a renderer listed twice after a change fails as well as one that is
        // lost.
        return std::ranges::count(renderers, Ref<Renderer>(tally)) == 1;
    };
    const auto tally = Object::Create("Tally")->Add<Tally>();
    const auto other = Object::Create("Other")->Add<Tally>();
    other->Self()->SetLayer(Layer::Area);
    EXPECT_FALSE(shown(tally)) << "on a layer that the camera leaves out";

    struct Case {
        const char* name;
        std::function<void(Object&)> change;
        bool isShown;
    };
    for (const auto& [name, change, isShown] : std::initializer_list<Case>{
             {"moved onto a layer that it shows", [](Object& object) { object.SetLayer(Layer::UI); }, true},
             {"moved off it while its pose is stale",
              [](Object& object) {
                  // The new place is still well within view, so only the layer can take the object
                  // out.
                  object.SetPosition(Vec2(0.5f, 0));
                  object.SetLayer(Layer::Default);
              },
              false},
             {"moved onto another while inactive",
              [](Object& object) {
                  object.SetActive(false);
                  object.SetLayer(Layer::Area);
                  object.SetActive(true);
              },
              true},
             {"moved off while its parent is inactive",
              [](Object& object) {
                  // Both the layer and the parent change while the object is inactive in effect.
                  // Taken out from under the parent it is active again, on a layer that the camera
                  // leaves out.
                  const auto parent = Object::Create("Parent");
                  parent->SetActive(false);
                  object.SetParent(parent);
                  object.SetLayer(Layer::IgnoreRaycast);
                  object.SetParent(nullptr);
              },
              false},
         }) {
        SCOPED_TRACE(name);
        change(*tally->Self());
        EXPECT_EQ(shown(tally), isShown);
        EXPECT_TRUE(shown(other)) << "its neighbour in the list is still there";
    }
}

TEST_F(DrawingTest, ACameraShowsWhatComesIntoItsSightInTheFrameThatItDoes) {
    // The camera sees 8 by 4 units round the origin.
    const auto parent = Object::Create("Parent");
    const auto tally = Object::Create("Tally", parent)->Add<Tally>();
    // One unit wide at x 5, the tally spans 4.5 to 5.5, just beyond the camera's edge at 4. At a
    // width of 3 it begins at 3.5 and comes into sight.
    tally->Self()->SetLocalPosition(Vec2(5, 0));
    const auto isShown = [&] {
        tally->draws = 0;
        Middle();
        return tally->draws == 1;
    };
    EXPECT_FALSE(isShown());

    struct Case {
        const char* name;
        std::function<void()> change;
        bool isShown;
    };
    for (const auto& [name, change, shown] : std::initializer_list<Case>{
             {"grown into sight where it stands", [&] { tally->width = 3; }, true},
             {"shrunk out of it again", [&] { tally->width = 1; }, false},
             {"moved in by its parent", [&] { parent->SetPosition(Vec2(-2, 0)); }, true},
             {"moved out and in again by its parent, unseen between",
              [&] {
                  // With no frame between the two moves, only the last one counts: -3 + 5 = 2 is
                  // in view.
                  parent->SetPosition(Vec2(20, 0));
                  parent->SetPosition(Vec2(-3, 0));
              },
              true},
             {"moved out by its own pose once its parent's is stale",
              [&] {
                  // Together they put it at -4 + 9 = 5. Either pose taken alone would give a wrong
                  // place.
                  parent->SetPosition(Vec2(-4, 0));
                  tally->Self()->SetLocalPosition(Vec2(9, 0));
              },
              false},
             {"drawn in by its parent's scale", [&] { parent->SetLocalScale(0.5f); }, true},
             {"turned out of sight by its parent",
              [&] {
                  parent->SetLocalEuler({0, 0, 90});
              },
              false},
             {"under a parent that moves while it is inactive",
              [&] {
                  // The turn back happens while the tally is inactive, so its place has to be
                  // worked out anew when it returns, at 0.5 once more.
                  tally->Self()->SetActive(false);
                  parent->SetLocalEuler({0, 0, 0});
                  tally->Self()->SetActive(true);
              },
              true},
         }) {
        SCOPED_TRACE(name);
        change();
        EXPECT_EQ(isShown(), shown);
    }
}

TEST_F(DrawingTest, WhatAnOpaqueCoverHidesEntirelyIsNotDrawn) {
    // Behind, in the main camera; below and above the cover, in the camera in front.
    camera->SetMask(LayerMask::All().Without(Layer::UI));
    Make("{Camera: {size: 2, depth: 1, mask: [UI], main: false}}");
    const auto behind = Object::Create("Behind")->Add<Tally>();
    const auto cover = Make("{ColorFill: {tint: green, order: 1}}")->Get<ColorFill>();
    const auto below = Object::Create("Below")->Add<Tally>();
    const auto above = Object::Create("Above")->Add<Tally>();
    // The cover has order 1, so the tally left at the default order lies under it and this one
    // over it.
    above->SetOrder(2);
    for (const auto& object : {cover->Self(), below->Self(), above->Self()}) object->SetLayer(Layer::UI);

    struct Case {
        const char* name;
        float alpha, degrees, scale;
        bool hides;
    };
    for (const auto& [name, alpha, degrees, scale, hides] : {
             Case{"opaque over the window", 1, 0, 1, true},
             Case{"see-through", 0.99f, 0, 1, false},
             Case{"turned", 1, 30, 1, false},
             Case{"smaller than the window", 1, 0, 0.01f, false},
         }) {
        SCOPED_TRACE(name);
        cover->SetAlpha(alpha);
        cover->Self()->SetEuler({0, 0, degrees});
        cover->Self()->SetLocalScale(scale);
        // Cleared before each case, so that the single frame of Middle is all that counts.
        behind->draws = below->draws = above->draws = 0;
        const Color middle = Middle();
        EXPECT_EQ(behind->draws, hides ? 0 : 1);
        EXPECT_EQ(below->draws, hides ? 0 : 1);
        EXPECT_EQ(above->draws, 1);
        if (hides) {
            // Tallies paint nothing, so the one above leaves the cover's colour to be seen, even
            // though it was drawn.
            EXPECT_EQ(middle, cover->Tint());
        }
    }
}

TEST_F(DrawingTest, ASpriteShowsItsPictureInColourOrGrey) {
    const auto sprite = Make("{picture: particles#heart-red}")->Get<VectorSprite>();
    EXPECT_GT(Middle().r, Middle().b + 0.2f);
    sprite->SetGrey(true);
    EXPECT_EQ(Middle().r, Middle().b);

    int changes = 0;
    sprite->OnPictureChanged.Add(this, [&] { ++changes; });
    // Setting the same picture again is not a change; only taking it away is counted.
    sprite->SetPicture(sprite->GetPicture());
    sprite->SetPicture({});
    EXPECT_EQ(changes, 1);
    // Without a picture the background shows.
    EXPECT_EQ(Middle(), Color::Black());
    EXPECT_THROW(Make("{picture: particles#nothing}"), Failure);
}

// An appearance is a number that stays equal as long as the drawing would look the same. Each
// change has to alter it, and undoing the change has to bring back the very same number, so it
// depends on the present state and not on how often something was set.
TEST_F(DrawingTest, AnAppearanceChangesWithWhatIsDrawnAndWithNothingElse) {
    const auto sprite = Make("{picture: particles#heart-red, at: [0.5, 0]}")->Get<VectorSprite>();
    const auto look = [&] { return sprite->Appearance(); };
    const std::uint64_t still = look();
    Step(3);
    EXPECT_EQ(look(), still);

    const Picture heart = sprite->GetPicture();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"moved",
         [&] {
             sprite->Self()->SetLocalPosition({0.6f, 0, 0});
         }},
        {"turned",
         [&] {
             sprite->Self()->SetLocalEuler({0, 0, 5});
         }},
        {"scaled", [&] { sprite->Self()->SetLocalScale(1.1f); }},
        {"tinted", [&] { sprite->SetTint(Green); }},
        {"faded", [&] { sprite->SetAlpha(0.5f); }},
        {"grey", [&] { sprite->SetGrey(true); }},
        {"another picture", [&] { sprite->SetPicture(Picture::Get("particles#star")); }},
        {"put in front", [&] { sprite->SetOrder(1); }},
        {"hidden", [&] { sprite->SetVisible(false); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_NE(look(), still) << change;
        // Undoes every kind of change at once, whichever was made. The alpha has no line of its
        // own, as the white tint restores it.
        sprite->Self()->SetLocalPosition({0.5f, 0, 0});
        sprite->Self()->SetLocalEuler({0, 0, 0});
        sprite->Self()->SetLocalScale(1);
        sprite->SetTint(Color::White());
        sprite->SetGrey(false);
        sprite->SetPicture(heart);
        sprite->SetOrder(0);
        sprite->SetVisible(true);
        EXPECT_EQ(look(), still) << change;
    }

    // What is not drawn has one look, wherever it is.
    sprite->SetAlpha(0);
    const std::uint64_t unseen = look();
    sprite->Self()->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(look(), unseen);
    sprite->Self()->SetActive(false);
    EXPECT_EQ(look(), unseen);

    const auto sparks = Make("{ParticleSystem: {pictures: particles#star, burst: 3, speed: 2}}")->Get<ParticleSystem>();
    const std::uint64_t idle = sparks->Appearance();
    sparks->Play();
    // Flying particles move in each frame, so two frames in a row must differ.
    Step();
    const std::uint64_t flying = sparks->Appearance();
    EXPECT_NE(flying, idle);
    Step();
    EXPECT_NE(sparks->Appearance(), flying);
}

TEST_F(DrawingTest, WarmingWaitsForWhatIsInViewAndMakesWhatIsNotShownYetAfter) {
    const auto painter = std::make_shared<SoftwarePainter>();
    Drawing::SetWindowPainter(painter);
    // Both out of sight and inactive, so nothing in view has to be waited for and the window
    // counts as warm at once. The drawing is still made during the frames that follow, which the
    // bytes in the cache show.
    Make("{picture: particles#heart-red, at: [500, 0], active: false}");
    Drawing::Warm();
    EXPECT_TRUE(Drawing::IsWarm());
    while (painter->Rasters().IsBusy()) Drawing::DrawFrame();
    EXPECT_GT(painter->Rasters().Bytes(), 0U);

    Make("{picture: particles#star}");
    Drawing::Warm();
    // This one is in view and not made yet, so warming is done only after further frames.
    EXPECT_FALSE(Drawing::IsWarm());
    while (!Drawing::IsWarm()) Drawing::DrawFrame();
}

TEST_F(DrawingTest, WarmingForTheNextLocationLetsGoOfWhatOnlyTheOneLeftShowedWhereBothDoNotFit) {
    // The camera and the cover are kept across the switch, as the loader's are.
    camera->Self()->KeepAcrossScenes();
    Make("{picture: particles#heart}")->KeepAcrossScenes();
    // The star is in both locations, the drop only in the one left, the leaf only in the next.
    Scenes::Define("Left", "{picture: particles#star, at: [0.5, 0], children: {Drop: {picture: particles#drop}}}");
    Scenes::Define("Next", "{picture: particles#star, at: [-0.5, 0], children: {Leaf: {picture: particles#leaf}}}");
    // Each round has a painter of its own, so the cache starts empty. The first round keeps the
    // usual budget, the second lowers it to what the first location uses.
    for (const bool isRoomy : {true, false}) {
        SCOPED_TRACE(isRoomy);
        const auto painter = std::make_shared<SoftwarePainter>();
        Drawing::SetWindowPainter(painter);
        RasterCache& cache = painter->Rasters();
        // A painter of its own has no screen: a frame is drawn as the window's would be, in a capture.
        const auto drawFrame = [] {
            Drawing::DrawFrame();
            Drawing::Screenshot();
        };
        Scenes::LoadNow("Left");
        Drawing::Warm();
        do drawFrame();
        while (cache.IsBusy());
        // Hidden behind the cover, it is kept while there is room for it.
        const std::size_t left = cache.Bytes();
        if (!isRoomy) {
            // Set to exactly what is held now, so nothing has to go yet, but there is no room for
            // the next location's leaf.
            cache.SetBudget(left);
            cache.SetStandInBudget(0);
        }
        Object::Find("Left")->SetActive(false);
        drawFrame();
        // Being hidden is no reason to be dropped, even with the budget full.
        EXPECT_EQ(cache.Bytes(), left);

        // Before anything of the next location is taken in.
        Scenes::LoadNow("Next");
        Drawing::Warm();
        EXPECT_TRUE(cache.IsBusy());
        // Where all fits, nothing moves to the store. In the tight round one entry does, which
        // agrees with the drop alone leaving, as the star is in both locations and the heart is
        // kept across them.
        EXPECT_EQ(cache.Store().Count(), isRoomy ? 0U : 1U);
        if (isRoomy) {
            EXPECT_EQ(cache.Bytes(), left);
        } else {
            EXPECT_LT(cache.Bytes(), left);
        }
        // What the two share stays for the next one.
        cache.Finish();
        // Finishing the leaf must not push out anything more, such as the star that both locations
        // show.
        EXPECT_EQ(cache.Store().Count(), isRoomy ? 0U : 1U);
    }
}

// The test sets this before it builds a Measurer, which reads it both when asked for pictures and
// when loaded.
PerRun<Picture> wantedMeasured;

/// Notes whether the picture that it asks to have measured was measured by the time that it is loaded.
class Measurer : public Component {
public:
    static void Describe(Type<Measurer>& type) { type.Base<Component>(); }
    void AddPicturesToMeasure(std::vector<Picture>& pictures) override { pictures.push_back(*wantedMeasured); }
    // Notes the state at this very moment, since looking only after the build could not tell
    // whether the measuring came too late.
    void OnLoaded() override { wasMeasured = wantedMeasured->Source()->IsMeasured(); }

    bool wasMeasured = false;
};

TEST_F(DrawingTest, WhatIsBuiltHasThePicturesThatItAsksForMeasuredBeforeItIsLoaded) {
    const auto palette = folder.Write("palette.css", "/* */ .red{fill:#f00}");
    const auto sheet = folder.Write("toys.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n"
                                                "<g id='ball'><circle class='red' r='50'/></g></svg>");
    SheetLibrary library(palette, {sheet});
    *wantedMeasured = Picture(library.Find("toys")->Find("ball"));
    // Finding a drawing in a sheet does not measure it. Without this check the test could pass
    // with nothing done.
    ASSERT_FALSE(wantedMeasured->Source()->IsMeasured());
    const auto made = Make("{Measurer: {}, children: {Inner: {Measurer: {}}}}");
    EXPECT_TRUE(made->Get<Measurer>()->wasMeasured);
    // The request of a component further down counts as much as one on the root.
    EXPECT_TRUE(made->FindChild("Inner")->Get<Measurer>()->wasMeasured);

    // A box round what is drawn beneath it is as large as the drawing.
    const auto box = Make("{BoxCollider: {minSize: 0}, children: {Look: {scale: 3, picture: particles#star}}}");
    // The collider is given no size, so it takes that of the star beneath it, at the child's scale
    // of 3.
    EXPECT_VEC_NEAR(box->Get<BoxCollider>()->Size(),
                    3.f * box->FindChild("Look")->Get<VectorSprite>()->LocalBounds().Size());
    // Guards against both sides being empty, as they would agree if the star had not been
    // measured.
    EXPECT_GT(box->Get<BoxCollider>()->Size().x, 1.f);
}

TEST_F(DrawingTest, ParticlesEndByThemselvesUnlessTheyLoop) {
    const auto root = Make("{ParticleSystem: {pictures: particles#star, burst: 5, lifetime: [0.2, 0.5]},"
                           " children: {Steam: {ParticleSystem: {rate: 30, loop: true, lifetime: 0.5}}}}");
    const auto burst = root->Get<ParticleSystem>();
    const auto steam = root->Child(0)->Get<ParticleSystem>();
    // Playing the root starts the steam beneath it as well.
    burst->Play();
    EXPECT_TRUE(burst->IsPlaying());
    Step();
    EXPECT_EQ(burst->ParticleCount(), 5);
    EXPECT_NE(Middle(), Color::Black());
    Run(3);
    // The burst's particles live half a second at most, and it counts as over although the steam
    // under it still loops.
    EXPECT_FALSE(burst->IsPlaying());
    // At 30 a second, each living 0.5 s, about 15 are alive at a time.
    EXPECT_NEAR(steam->ParticleCount(), 15, 1);

    burst->Stop();
    // Stopping reaches the child too, but only ends the supply. The steam counts as playing until
    // its last particle dies, 0.5 s later.
    EXPECT_TRUE(steam->IsPlaying());
    Run(0.6f);
    EXPECT_FALSE(steam->IsPlaying());

    burst->Play();
    root->SetActive(false);
    // Switching the object off ends it at once, with no wait for living particles.
    EXPECT_FALSE(steam->IsPlaying());
}

TEST(Bitmap, SurvivesPngAndRefusesOtherBytes) {
    Bitmap bitmap(2, 1);
    bitmap.EditPixels()[0] = 0xff102030;
    bitmap.EditPixels()[1] = 0x80800000;
    const std::string png = bitmap.EncodePng();
    const auto decoded = Bitmap::Decode(png);
    ASSERT_TRUE(decoded);
    // The pixels must come back bit for bit, the half transparent one included.
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), bitmap.Pixels()));
    // Refused are no bytes at all, an image cut short, bytes of another kind and an image one
    // pixel too wide. The last can be made and encoded, so the limit on the side is kept by
    // decoding.
    for (const std::string& bytes : {std::string(), png.substr(0, 20), std::string("\xff\xd8\xff junk"),
                                     Bitmap(Bitmap::MaxSide + 1, 1).EncodePng()})
        EXPECT_FALSE(Bitmap::Decode(bytes));
}

} // namespace
