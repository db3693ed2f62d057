// The arcade, played through touches.
#include "areas/mall/arcade/ArcadeCoinAttachArea.h"
#include "areas/mall/arcade/CoinNotice.h"
#include "areas/mall/arcade/ItemMoleMachineHammer.h"
#include "areas/mall/arcade/MallArcadeMoleMachine.h"
#include "areas/mall/arcade/MallArcadeMoleMachineItemMole.h"
#include "areas/mall/arcade/MallArcadeNumberController.h"
#include "areas/mall/arcade/MallArcadeTicketItem.h"
#include "areas/mall/arcade/MallArcadeTicketOutputer.h"
#include "areas/mall/arcade/MallArcadeTimer.h"
#include "content/characters/Animal.h"
#include "core/items/food/ItemBlot.h"
#include "core/items/food/ItemBlotPoolManager.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

class ArcadeTest : public LocationTest {
protected:
    void EnterArcade() {
        Enter("Arcade", {"ShoppingMall"});
        Run(1);
    }

    static Ref<MallArcadeMoleMachine> Machine() { return Find<MallArcadeMoleMachine>("MoleMachine"); }
    static Ref<MallArcadeTicketOutputer> Printer() { return Find<MallArcadeTicketOutputer>("MoleMachine/Printer/Out"); }
    static Ref<ArcadeCoinAttachArea> Slot() { return Find<ArcadeCoinAttachArea>("MoleMachine/CoinSlot/Slot"); }
    static int Digits() { return Find<MallArcadeNumberController>("MoleMachine/Screen")->Number(); }

    /// Holds the hammer beside the machine's middle, where its blows land on the middle mole, for so long.
    void Whack(float seconds) {
        const auto hammer = Item<ItemMoleMachineHammer>("Hammer");
        const Vec2 mole = Find("MoleMachine/Hole3")->Position();
        Carry(hammer, mole + Vec2(-2.5f, 0.4f));
        Run(seconds);
        Up();
        Run(0.5f);
    }
};

TEST_F(ArcadeTest, ACoinPlaysAWholeRoundOfTheMoleMachineAndTheTicketsAreTakenHome) {
    EnterArcade();
    ASSERT_EQ(Machine()->MachineState(), MallArcadeMachineState::Idle);
    const int pool = Printer()->SpareTickets();
    EXPECT_GE(pool, 6);

    Drag(Item("GameCoin"), Slot()->Self(), 0.3f);
    EXPECT_TRUE(WasHeard("Arcade_Coin_Insert"));
    EXPECT_EQ(Slot()->CurrentState(), ObjectState::InActive);
    // The moles of the show go down first; then the game starts, and a second coin is not taken.
    Run(3);
    ASSERT_TRUE(Machine()->IsRuning());
    EXPECT_TRUE(WasHeard("WhackAMole_Activate"));
    Drag(Item("GameCoin"), Slot()->Self(), 0.5f);
    EXPECT_NE(HolderOf(Item("GameCoin")), "CoinSlot/Slot");

    // The hint stays away while a game runs.
    Run(CoinNotice::maxInterval + CoinNotice::displayTime);
    EXPECT_FALSE(Find<CoinNotice>("MoleMachine/CoinSlot/Notice")->IsShown());
    // By now every mole has been up at least once: none still lies waiting in its hole as before a game.
    for (const auto& mole : Machine()->Moles()) EXPECT_NE(mole->CurrentState(), ItemMoleState::Idle);

    Whack(6);
    EXPECT_TRUE(WasHeard("WhackAMole_Mole_Punch"));
    const int score = Machine()->Score();
    EXPECT_GT(score, 0);
    EXPECT_LT(Digits(), 20);

    // When the time is over and every mole has come down, the printer pushes the tickets out as one strip.
    Run(6);
    EXPECT_FALSE(Machine()->IsRuning());
    Run(4);
    ASSERT_EQ(Machine()->MachineState(), MallArcadeMachineState::Idle);
    EXPECT_EQ(Slot()->CurrentState(), ObjectState::Active);
    const Ref<MallArcadeTicketItem> head = Printer()->Head();
    ASSERT_TRUE(head);
    const int printed = MallArcadeMoleMachine::TicketsFor(Machine()->Score());
    EXPECT_EQ(head->GetTicketAmount(), printed);
    EXPECT_FALSE(head->IsFolded());
    EXPECT_TRUE(WasHeard("Arcade_GameTicket_Give"));

    // The child tears the strip off and puts it on the counter, clear of the tickets there, where it folds up.
    Drag(head, Vec2(Find("PrizeCounter")->Position()) + Vec2(-4.1f, 2.9f), 1);
    EXPECT_FALSE(Printer()->Head());
    EXPECT_EQ(HolderOf(head), "PrizeCounter/Top");
    EXPECT_TRUE(head->IsFolded());
    EXPECT_EQ(head->GetTicketAmount(), printed);

    Relaunch();
    int longest = 0;
    for (const auto& ticket : Items("GameTicket"))
        if (HolderOf(ticket) == "PrizeCounter/Top")
            longest = std::max(longest, ticket.Cast<MallArcadeTicketItem>()->GetTicketAmount());
    EXPECT_EQ(longest, printed);
    EXPECT_EQ(Printer()->SpareTickets(), pool - printed);
    EXPECT_EQ(Machine()->MachineState(), MallArcadeMachineState::Idle);
}

TEST_F(ArcadeTest, ScoresPrintOneToThreeTicketsAndAFullStripDropsOffForTheNext) {
    for (const auto& [score, tickets] : std::vector<std::pair<int, int>>{{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}})
        EXPECT_EQ(MallArcadeMoleMachine::TicketsFor(score), tickets) << score;

    EnterArcade();
    Printer()->PrintTicket(3);
    Run(2);
    const Ref<MallArcadeTicketItem> first = Printer()->Head();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTicketAmount(), 3);
    EXPECT_FALSE(first->IsFolded());
    EXPECT_TRUE(first->InputCollider()->IsEnabled());

    // Torn in the middle, the upper part stays in the printer.
    const Ref<MallArcadeTicketItem> middle = first->GetChildItem();
    Drag(middle, PlaceOf(middle) + Vec2(6, -3), 1);
    EXPECT_EQ(first->GetTicketAmount(), 1);
    EXPECT_EQ(middle->GetTicketAmount(), 2);
    EXPECT_TRUE(middle->IsFolded());

    // A strip that has grown to three drops off, and the next ticket starts a new one.
    Printer()->PrintTicket(3);
    Run(2.5f);
    EXPECT_NE(Printer()->Head(), first);
    EXPECT_EQ(Printer()->Head()->GetTicketAmount(), 1);
    EXPECT_NE(HolderOf(first), "Printer/Out");
    EXPECT_EQ(first->GetTicketAmount(), 3);
    EXPECT_TRUE(first->IsFolded());

    // With no spare tickets left it stops at once, and the strip can be taken.
    while (Printer()->SpareTickets() > 0) {
        Printer()->PrintTicket(1);
        Run(1);
    }
    const auto head = Printer()->Head();
    Printer()->PrintTicket(2);
    Step();
    EXPECT_EQ(Printer()->Head(), head);
    EXPECT_TRUE(head->InputCollider()->IsEnabled());
}

TEST_F(ArcadeTest, OnlyACoinGoesIntoTheSlotWhichAnArrowPointsAtNowAndThen) {
    EnterArcade();
    const auto notice = Find<CoinNotice>("MoleMachine/CoinSlot/Notice");
    bool shown = false;
    for (float waited = 0; waited < CoinNotice::maxInterval + 2 * CoinNotice::displayTime && !shown; waited += 0.25f) {
        Run(0.25f);
        shown = notice->IsShown();
    }
    EXPECT_TRUE(shown);

    EXPECT_FALSE(Slot()->CanItemTriggerArea(Item("ItemFood"), false));
    EXPECT_FALSE(Slot()->CanItemTriggerArea(Item("GameTicket"), false));
    EXPECT_TRUE(Slot()->CanItemTriggerArea(Item("GameCoin"), false));

    // Not even a stain that food leaves behind.
    const Vec2 slot = Slot()->Self()->Position();
    const Ref<ItemBlot> blot = ItemBlotPoolManager::Instance().CreateBlot(slot, slot, Color::White());
    ASSERT_TRUE(blot);
    EXPECT_FALSE(Slot()->CanItemTriggerArea(blot, false));
}

TEST_F(ArcadeTest, AChildSitsAtTheSnackBarEatsThereAndStaysAndTheTeddyLeavesTheClawMachineInSight) {
    EnterArcade();
    const Rect teddy = Find("Teddy")->Get<VectorSprite>()->WorldBounds();
    const Rect claw = Find("ClawMachine")->Get<VectorSprite>()->WorldBounds();
    EXPECT_FALSE(teddy.Overlaps(claw));

    Drag(Item("HumanChild02"), Find("LeftStool/Seat"), 2);
    EXPECT_EQ(HolderOf(Item("HumanChild02")), "LeftStool/Seat");
    const auto snack = On("SnackBar/Top");
    ASSERT_TRUE(snack);
    Feed(snack, "HumanChild02");
    EXPECT_TRUE(WasHeard("Eating"));
    EXPECT_EQ(snack->CurrentState(), ObjectState::InActiveAndHiding);

    Relaunch();
    EXPECT_EQ(HolderOf(Item("HumanChild02")), "LeftStool/Seat");
    EXPECT_EQ(HolderOf(Item("HumanChild03")), "Bench/LeftSeat");
}

} // namespace
