// A morning at school: writing on the exam papers, the globe, the bell and the blackboard, lunch, paints and music.

#include "areas/street/school/SchoolExamPaper.h"
#include "content/items/ItemFactory.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/camera/CameraController.h"
#include "core/camera/CameraFloorLevel.h"
#include "engine/audio/Audio.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

// Plays in the school location by touch and checks what can be seen, heard and found in the save.
// SetUp enters the school before each test, so a test starts from the room as it is laid out.
// Things are looked up by name or by what holds them, then tapped or dragged, and time is run on
// before the result is read. Where a result has to last, Relaunch starts the game again and the
// thing is looked up anew. The writing tests share WriteWith, which moves a pen over a paper, and
// IsBlank, which judges the paper afterwards.
class SchoolTest : public LocationTest {
protected:
    void SetUp() override { Enter("School"); }

    // Finds the paper by where it lies, so the same call serves before and after a relaunch. The
    // holder must match in full: "LeftDesk" finds only what lies on "LeftDesk/Top".
    static Ref<SchoolExamPaper> PaperOn(std::string_view desk) {
        for (const auto& item : Items("ExamPaper"))
            if (HolderOf(item) == std::string(desk) + "/Top") return item.Cast<SchoolExamPaper>();
        Fail("no paper on {}", desk);
    }
    static Picture LookOf(Ref<ItemDraggable> item) {
        return item->Self()->FindChild("Visual")->Get<VectorSprite>()->GetPicture();
    }
    // Asks for both the index and the picture, so a paper whose number was cleared but which still
    // shows writing does not count as blank.
    static bool IsBlank(Ref<ItemDraggable> paper) {
        return paper.Cast<SchoolExamPaper>()->PaperIndex() == -1 &&
               LookOf(paper) == Picture::Find("school-items#ExamPaper");
    }
    /// Moves the pen about with its tip over the paper, and puts it down beside it.
    void WriteWith(std::string_view pen, Ref<ItemDraggable> paper) {
        // The offset is from the paper's place to the pen's, not to its tip: for a paper at (10,
        // 2) the pen is carried to (12.3, 3.2).
        const Vec2 tipOverPaper = PlaceOf(paper) + Vec2(2.3f, 1.2f);
        Carry(Item(pen), tipOverPaper);
        // Even frames move the touch 0.1 down and odd ones 0.1 up, so the pen keeps moving for
        // twenty frames and yet stays over the paper.
        for (int frame = 0; frame < 20; ++frame)
            Move(TouchPoint(Item(pen)->Self()) + Vec2(0, frame % 2 ? 0.1f : -0.1f));
        Up();
        Run(1.5f);
    }
};

TEST_F(SchoolTest, APencilWritesOnABlankPaperOnceAndThePaperKeepsItsPictureAfterARestart) {
    const auto paper = PaperOn("LeftDesk");
    ASSERT_TRUE(IsBlank(paper));
    WriteWith("GreenPencil", paper);
    // Which written picture comes up is not fixed, so any index from 0 will do, and the later
    // checks compare with the one found here.
    const int written = paper->PaperIndex();
    ASSERT_GE(written, 0);
    const Picture picture = LookOf(paper);
    // The index counts from 0 and the picture names from 1: index 0 shows "written-1".
    EXPECT_EQ(picture, Picture::Find("school-items#ExamPaper-written-" + std::to_string(written + 1)));
    // The sounds are taken once into a list and both names are looked for in it.
    const auto heard = Audio::TakeStartedSounds();
    EXPECT_TRUE(Contains(heard, "School_Pencil") && Contains(heard, "School_Write"));

    WriteWith("AutoPencil", paper);
    EXPECT_EQ(paper->PaperIndex(), written) << "a written paper keeps its picture";
    // Only a pen writes: a ruler over a blank paper leaves it blank.
    WriteWith("School_Ferule", PaperOn("RightDesk"));
    EXPECT_TRUE(IsBlank(PaperOn("RightDesk")));

    Relaunch();
    EXPECT_EQ(PaperOn("LeftDesk")->PaperIndex(), written);
    EXPECT_EQ(LookOf(PaperOn("LeftDesk")), picture);
    EXPECT_TRUE(IsBlank(PaperOn("RightDesk")));
    // Reset comes last, since it wipes the writing that the checks after the restart need.
    PaperOn("LeftDesk")->Reset();
    EXPECT_TRUE(IsBlank(PaperOn("LeftDesk")));
}

TEST_F(SchoolTest, APencilLetGoByTheWallAtTheEndOfTheRoomLandsOnTheFloor) {
    // Its tip, which it writes with, is then beyond the end of the floor.
    const Rect floor = Manager()->GetCameraController()->FloorLevelContainer()->FloorLevels().front()->FloorBounds();
    // Both ends are tried, half a unit inside the floor: a floor from -30 to 30 gives -29.5 and
    // 29.5.
    for (const float x : {floor.min.x + 0.5f, floor.max.x - 0.5f}) {
        SCOPED_TRACE(x);
        const Vec2 point(x, floor.min.y + floor.Height() * 0.05f);
        Manager()->GetCameraController()->SetCameraPosition(point);
        // A new pencil is made from the id of the one in the room and let go by TryToAttach, with
        // no drag. The room's own pencil stays where it is.
        const Ref<ItemDraggable> pencil = ItemFactory::InstantiateItem(Item("GreenPencil")->ItemId());
        pencil->Initialize();
        pencil->Self()->SetPosition(point);
        pencil->TryToAttach();
        Run(1.5f);
        EXPECT_EQ(HolderOf(pencil), "SceneRoot");
    }
}

// The two halves use different pencils because the green one is still wrapped in the second, and
// would leave the paper blank by itself.
TEST_F(SchoolTest, AWrappedPenOrAWrappedPaperDoesNotWrite) {
    Item("GreenPencil")->EffectManager()->WrapItem(WrapEffectType::ShoppingMallGiftBlue, true, -1, true);
    WriteWith("GreenPencil", PaperOn("LeftDesk"));
    EXPECT_TRUE(IsBlank(PaperOn("LeftDesk")));

    PaperOn("RightDesk")->EffectManager()->WrapItem(WrapEffectType::ShoppingMallGiftBlue, true, -1, true);
    WriteWith("BluePencil", PaperOn("RightDesk"));
    PaperOn("RightDesk")->EffectManager()->UnWrapItem(false);
    EXPECT_TRUE(IsBlank(PaperOn("RightDesk")));
}

TEST_F(SchoolTest, ARecordWithAPictureThatIsGoneOrOfAnotherKindLeavesThePaperBlank) {
    const auto paper = PaperOn("LeftDesk");
    WriteWith("GreenPencil", paper);
    const std::string index = R"("paperIndex":)" + std::to_string(paper->PaperIndex());
    ASSERT_TRUE(Manager()->SaveSceneData());
    const std::string good = SavedText();
    // If the index were not in the text as spelled here, the replacing below would change nothing
    // and a good file would be loaded as a damaged one.
    ASSERT_TRUE(ContainsText(good, index));
    // Two cases give an index that has no picture. The third leaves the index alone and renames
    // the record's type. Each is made from the same good text, so the damage does not add up.
    const std::pair<std::string, std::string> cases[] = {
        {index, R"("paperIndex":9)"},
        {index, R"("paperIndex":-7)"},
        {"Core.ExamPaperSaveData", "Core.FlowerSaveData"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(to);
        Relaunch([&] { folder.Write(SaveFile, ReplaceAll(good, from, to)); });
        EXPECT_TRUE(IsBlank(PaperOn("LeftDesk")));
        WriteWith("GreenPencil", PaperOn("LeftDesk"));
        EXPECT_GE(PaperOn("LeftDesk")->PaperIndex(), 0) << "and a pen still writes on it";
    }
}

TEST_F(SchoolTest, TheGlobeSpinsTheBellRingsAndTheBoardShowsAnotherDrawing) {
    const auto globe = Item("SchoolWorldGlobe");
    const auto ball = globe->Self()->FindChild("Ball")->Get<StreetSVGAnimator>();
    Tap(globe->Self());
    EXPECT_TRUE(ball->IsPlaying());
    EXPECT_TRUE(WasHeard("School_Globe"));
    // Long enough for the spin to end; the check above comes straight after the tap, while the
    // ball still turns.
    Run(3);
    EXPECT_FALSE(ball->IsPlaying()) << "it spins a while and stops";

    TapAndWait("Bell");
    EXPECT_TRUE(WasHeard("School_Bell"));

    const auto board = Find("Blackboard")->Get<VectorSprite>();
    const Picture before = board->GetPicture();
    TapAndWait("Blackboard");
    EXPECT_NE(board->GetPicture(), before);
    EXPECT_TRUE(WasHeard("School_Chalk"));
}

TEST_F(SchoolTest, LunchIsServedOnTraysTheSoupSteamsAndAPupilSitsDownToEat) {
    const auto trays = Items("LunchTray");
    ASSERT_EQ(trays.size(), 3u);
    for (const auto& tray : trays) EXPECT_TRUE(On(PartOf(tray, "Top")->Path())) << "each tray starts with a meal";

    const auto pot = Find("SoupPot")->Get<StreetSVGAnimator>();
    Tap(Find("SoupPot"));
    // A short wait, so that the pot is looked at while it is still playing.
    Run(0.3f);
    EXPECT_TRUE(pot->IsPlaying()) << "the lid lifts and the soup steams";
    EXPECT_TRUE(WasHeard("Woods_Pot_Bubble"));

    const auto meal = Item("Pizza");
    Feed(meal, "Human08");
    EXPECT_TRUE(WasHeard("Eating"));
    // An eaten meal is not removed from the world but put in a hidden state.
    EXPECT_EQ(meal->CurrentState(), ObjectState::InActiveAndHiding);

    // The empty chair stands behind the table, its seat under the top: held with the feet below the seat, in front of
    // the top, the pupil sits on it.
    Drag(Item("HumanChild04"), Vec2(Find("LunchLeftChair/Seat")->Position()) - Vec2(0, 1), 2.5f);
    EXPECT_EQ(HolderOf(Item("HumanChild04")), "LunchLeftChair/Seat");
    Relaunch();
    EXPECT_EQ(HolderOf(Item("HumanChild04")), "LunchLeftChair/Seat");
}

TEST_F(SchoolTest, TheEaselShowsAnotherPaintingAndTheTeacherTakesATrumpet) {
    const auto easel = Find("Easel")->Get<VectorSprite>();
    const Picture first = easel->GetPicture();
    ASSERT_EQ(first, Picture::Find("school-hall#easel-1"));
    TapAndWait("Easel");
    EXPECT_NE(easel->GetPicture(), first);
    EXPECT_TRUE(WasHeard("Desert_Pot_Paint"));

    Drag(Item("PaintPotBlue"), Find("MusicShelf/Top"));
    EXPECT_EQ(HolderOf(Item("PaintPotBlue")), "MusicShelf/Top");
    Drag(Item("SchoolTrumpet"), PartOf(Item("Human08"), "RightHandArea"));
    // The holder is named by the arm and hand, not by whose they are.
    EXPECT_EQ(HolderOf(Item("SchoolTrumpet")), "RightArm/RightHandArea");
    Relaunch();
    EXPECT_EQ(HolderOf(Item("PaintPotBlue")), "MusicShelf/Top");
    EXPECT_EQ(HolderOf(Item("SchoolTrumpet")), "RightArm/RightHandArea");
}

TEST_F(SchoolTest, APupilLetGoOverAChairBehindItsDeskSitsOnItAndOneLetGoOnTheDeskStandsThere) {
    const auto pupil = Item("HumanChild04");
    // First the pupil stands on the floor before the desk.
    Drag(pupil, Vec2(Find("LeftDesk/Top")->Position()) + Vec2(0, -6));
    // The pupil must not be on the chair yet, or the drags below would prove nothing.
    ASSERT_NE(HolderOf(pupil), "LeftChair/Seat");
    const Vec2 seat = Find("LeftChair/Seat")->Position();
    const Vec2 deskTop = Find("LeftDesk/Top")->Position();
    // Held by the middle with the finger on the seat, the feet hang in front of the desk's top.
    for (const float feetBelowSeat : {1.f, 2.2f}) {
        SCOPED_TRACE(feetBelowSeat);
        // With the seat at height -3 the pupil is let go at -4 and then at -5.2. The second drag
        // picks it up from the chair itself.
        Drag(pupil, seat - Vec2(0, feetBelowSeat));
        EXPECT_EQ(HolderOf(pupil), "LeftChair/Seat");
    }
    Drag(pupil, deskTop + Vec2(-1, 0.2f));
    EXPECT_EQ(HolderOf(pupil), "LeftDesk/Top");
}

} // namespace
