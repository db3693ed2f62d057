/*
 * Asks for a year of birth digit by digit and passes when the age it gives lies in the allowed
 * range. The input holds the digits and judges them once all places are filled; the gate counts
 * the remaining tries and acts on that judgement. Keys, the delete button and the back button work
 * only while the gate is interactable. Each showing starts with empty places and a full count of
 * tries.
 */
#include "services/guard/gate/QZParentsLockYearOfBirthParentsLock.h"

#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"

void QZParentsLockYearOfBirthNumInput::Describe(Type<QZParentsLockYearOfBirthNumInput>& type) {
    type.Base<Component>().Required("numTexts", &QZParentsLockYearOfBirthNumInput::numTexts);
}

void QZParentsLockYearOfBirthNumInput::Clear() {
    nums.fill(std::nullopt);
    // currentP is both the number of digits held and the place of the next one; the places from it
    // onwards are empty.
    currentP = 0;
    for (int index = 0; index < COUNT; ++index) ShowDigit(index);
}

QZParentsLockYearOfBirthNumInput::Result QZParentsLockYearOfBirthNumInput::AddNumber(int num) {
    if (currentP < COUNT) {
        nums[currentP] = num;
        ShowDigit(currentP++);
    }
    return {.IsFull = currentP == COUNT, .IsCorrect = CheckResult()};
}

void QZParentsLockYearOfBirthNumInput::DeleteNumber() {
    if (currentP == 0) return;
    nums[--currentP].reset();
    ShowDigit(currentP);
}

void QZParentsLockYearOfBirthNumInput::ShowDigit(int index) {
    // With fewer texts than COUNT, a digit that has no text is still held and judged, just not
    // displayed.
    if (HasIndex(numTexts, index)) numTexts[index]->SetText(nums[index] ? std::to_string(*nums[index]) : "");
}

bool QZParentsLockYearOfBirthNumInput::CheckResult() const {
    if (currentP < COUNT) return false;
    int year = 0;
    // The digits 1, 9, 8, 5 build up as 1, 19, 198, 1985. With a local year of 2020 the age is 35,
    // which can be one too high for a birthday still to come.
    for (const std::optional<int>& digit : nums) year = year * 10 + digit.value_or(0);
    const int age = Time::Local().year - year;
    return age >= MIN_PARENT_AGE && age <= MAX_PARENT_AGE;
}

void QZParentsLockYearOfBirthParentsLock::Describe(Type<QZParentsLockYearOfBirthParentsLock>& type) {
    type.Base<QZParentsLockBase>()
        .Required("numInput", &QZParentsLockYearOfBirthParentsLock::numInput)
        .Required("deleteButton", &QZParentsLockYearOfBirthParentsLock::deleteButton)
        .Action("AddNumber", &QZParentsLockYearOfBirthParentsLock::AddNumber)
        .Action("DeleteNumber", &QZParentsLockYearOfBirthParentsLock::DeleteNumber);
}

void QZParentsLockYearOfBirthParentsLock::OnCreated() {
    for (const Ref<QZParentsLockKey>& key : GetAllInChildren<QZParentsLockKey>(Inactive::Include))
        key->OnKeyPressed.Add(this, [this](Ref<QZParentsLockKey> pressed) { AddNumber(pressed->Number()); });
    deleteButton->OnClick.Add(this, &QZParentsLockYearOfBirthParentsLock::DeleteNumber);
}

void QZParentsLockYearOfBirthParentsLock::HandleOnInitialize() {
    analyticsHelper = std::make_unique<QZParentsLockAnalyticsGlobal>();
    analyticsHelper->Init();
}

void QZParentsLockYearOfBirthParentsLock::HandleOnShow() {
    QZParentsLockBase::HandleOnShow();
    numInput->Clear();
    currentWrontTime = wrontTime;
}

void QZParentsLockYearOfBirthParentsLock::AddNumber(int num) {
    if (IsInteractable()) CheckResult(numInput->AddNumber(num));
}

void QZParentsLockYearOfBirthParentsLock::DeleteNumber() {
    if (IsInteractable()) numInput->DeleteNumber();
}

void QZParentsLockYearOfBirthParentsLock::CheckResult(QZParentsLockYearOfBirthNumInput::Result result) {
    if (!result.IsFull) return;
    if (result.IsCorrect) return Close(true);
    // Taken off before the animation: if wrontTime is 3, the third wrong year brings the count to
    // 0 and the callback closes the gate. Otherwise the digits stay until the callback clears
    // them.
    --currentWrontTime;
    DoFailedAnimation({this, [this] {
                           if (currentWrontTime <= 0)
                               Close(false);
                           else
                               numInput->Clear();
                       }});
}

void QZParentsLockYearOfBirthParentsLock::HandleOnPressAndroidBackButton() {
    if (!IsInteractable()) return;
    // The back button removes one digit at a time and ends the gate as not passed only when none
    // is left.
    if (numInput->IsEmpty())
        ForceClose();
    else
        numInput->DeleteNumber();
}
