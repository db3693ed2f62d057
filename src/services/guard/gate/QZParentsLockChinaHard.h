#pragma once

#include "services/guard/gate/QZParentsLockBase.h"
#include "services/guard/gate/QZParentsLockFormulasReader.h"

class UIText;

/// The gate in China: a multiplication or division, answered with one key. The third wrong answer shuts it.
class QZParentsLockChinaHard : public QZParentsLockBase {
public:
    static constexpr int FAILED_ATTEMPTS_ALLOWED = 3;

    static void Describe(Type<QZParentsLockChinaHard>& type);

    void OnKeyPadButtonPressed(Ref<QZParentsLockKey> key);
    /// None when no sum can be asked.
    const QZParentsLockFormulaBase* Formula() const { return formulaBase.get(); }
    int FailedAttempts() const { return failedAttempts; }

    void OnCreated() override;

protected:
    void HandleOnInitialize() override;
    void PlayGuidanceRequiredSFX() override;
    void HandleOnShow() override;

private:
    void SetUpFormula();
    bool CanAutoChangeMathQuestion() const;

    Ref<UIText> customTitleText;
    Ref<UIText> formulaText;
    std::shared_ptr<const QZParentsLockFormulaBase> formulaBase;
    std::string formulasPath{QZParentsLockFormulasReader::CsvConfigPath};
    std::optional<QZParentsLockFormulasReader> formulasReader;
    int failedAttempts = 0;
};
