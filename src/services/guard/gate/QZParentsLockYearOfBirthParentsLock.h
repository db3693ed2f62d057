#pragma once

#include "services/guard/gate/QZParentsLockBase.h"

class UIText;

/// The four boxes in which a grown-up types a year of birth.
class QZParentsLockYearOfBirthNumInput : public Component {
public:
    static constexpr int COUNT = 4;
    // A parent's age in whole calendar years, both ends included.
    static constexpr int MIN_PARENT_AGE = 18;
    static constexpr int MAX_PARENT_AGE = 100;

    struct Result {
        bool IsFull = false;
        bool IsCorrect = false;
    };

    static void Describe(Type<QZParentsLockYearOfBirthNumInput>& type);

    bool IsEmpty() const { return currentP == 0; }
    void Clear();
    /// Does nothing once the year is full.
    Result AddNumber(int num);
    void DeleteNumber();
    /// The year is full and gives a parent's age this year.
    bool CheckResult() const;

private:
    void ShowDigit(int index);

    int currentP = 0;
    std::array<std::optional<int>, COUNT> nums;
    std::vector<Ref<UIText>> numTexts;
};

/// The gate outside China: the year of birth of a grown-up, with five tries.
class QZParentsLockYearOfBirthParentsLock : public QZParentsLockBase {
public:
    static void Describe(Type<QZParentsLockYearOfBirthParentsLock>& type);

    void AddNumber(int num);
    void DeleteNumber();
    int WrongEntriesLeft() const { return currentWrontTime; }

    void OnCreated() override;

protected:
    void HandleOnInitialize() override;
    void HandleOnShow() override;
    void HandleOnPressAndroidBackButton() override;

private:
    void CheckResult(QZParentsLockYearOfBirthNumInput::Result result);

    static constexpr int wrontTime = 5;
    int currentWrontTime = wrontTime;
    Ref<QZParentsLockYearOfBirthNumInput> numInput;
    Ref<UIButton> deleteButton;
};
