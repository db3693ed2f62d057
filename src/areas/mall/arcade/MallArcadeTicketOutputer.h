#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class MallArcadeTicketItem;

/// The ticket printer. Tickets come out one after another as one strip; a strip that is too long drops off.
class MallArcadeTicketOutputer : public ActionAreaAttachSlot {
public:
    static constexpr float SlideSeconds = 0.5f;

    static void Describe(Type<MallArcadeTicketOutputer>& type);

    void Initialize() override;

    void PrintTicket(int count);
    void PrintTicket();
    void ToggleTickets(bool isEnable);
    void PrintOver() { ToggleTickets(true); }
    bool IsPrinting() const { return moveTween.IsActive(); }
    Ref<MallArcadeTicketItem> Head() const;
    int SpareTickets() const;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void SettleBeforeSaving() override;

private:
    void OnSceneInitialized();

    Ref<Object> ticketMoveStartPoint;
    Ref<Object> ticketMoveEndPoint;
    Ref<ActionAreaAttach> poolArea;
    int maxLinkedTickets = 3;
    int amount = 0;
    Tween moveTween;
    bool isInited = false;
};
