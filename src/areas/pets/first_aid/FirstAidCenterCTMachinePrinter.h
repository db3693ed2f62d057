#pragma once

#include "areas/pets/first_aid/FirstAidCenterCTFilm.h"
#include "core/areas/ActionAreaAttach.h"

class ActionAreaAttachSlot;
class EffectController;
class StreetSVGAnimator;

/// The scanner. A patient on its stand lights the screen; the print button then prints the patient's film from the
/// blank films that wait, hidden, in this area, or flashes a red notice when none is left.
class FirstAidCenterCTMachinePrinter : public ActionAreaAttach {
public:
    static void Describe(Type<FirstAidCenterCTMachinePrinter>& type);

    void Initialize() override;

    /// The print button.
    void OnTouch();
    void PrintFilm();
    void ToggleScreen(bool isOn, bool isAnimal);
    void HidePrintFailNotice();

    bool IsScreenOn() const { return screenON->IsActiveSelf(); }
    bool IsPrinting() const { return printTween.IsActive(); }
    FilmType LastFilmType() const { return filmType; }
    /// Which film a patient gets, or none for what is no patient.
    static std::optional<FilmType> FilmTypeOf(Ref<ItemDraggable> item);

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

private:
    void OnItemInStandArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnItemLeave(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnPrintFinished(Ref<ItemDraggable> item);

    Ref<ActionAreaAttachSlot> standArea;
    Ref<Object> screenON;
    Ref<Object> buttonOn;
    Ref<Object> line;
    Ref<Object> lineStartPoint, lineEndPoint;
    Ref<Object> printStartPoint, printEndPoint;
    Ref<StreetSVGAnimator> animalAnimator, petAnimator;
    Ref<EffectController> failEffect;
    Ref<Object> redNotice;
    Tween lineSequence;
    Tween printTween;
    FilmType filmType = FilmType::Animal;
};
