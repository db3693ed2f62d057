/*
 * Runs one showing of the arithmetic gate: it draws a sum, compares each pressed key with the
 * result and closes as passed on a match. Creation builds the reader and wires the keys; a showing
 * then resets the count and asks a sum. A wrong key goes through the failure animation, whose
 * callback counts it and then closes the gate, draws a new sum or leaves the old one. A separate
 * asset check compares the packaged sums with the keys.
 */
#include "services/guard/gate/QZParentsLockChinaHard.h"

#include "engine/assets/Assets.h"
#include "engine/ui/UIGraphics.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr ModuleLog logger{"cobalt", "QZParentsLockChinaHard"};

// Each packaged sum must be valid and answered by one key of the gate.
const AssetCheck sumsCheck("parents' gate sums", [] {
    const Ref<Object> gate = Template::Get(QZParentsLockDataManager::ChinaParentsLockHardName).Instantiate();
    // Each panel under the root is checked against its own keys, so a key missing from one panel
    // is reported even when another has it.
    for (const Ref<QZParentsLockChinaHard>& panel : gate->GetAllInChildren<QZParentsLockChinaHard>(Inactive::Include)) {
        std::set<int> keys;
        for (const Ref<QZParentsLockKey>& key : panel->GetAllInChildren<QZParentsLockKey>(Inactive::Include))
            keys.insert(key->Number());
        QZParentsLockFormulasReader reader;
        if (reader.GetCSVData().empty()) Log::Error("The parents' gate has no sums");
        for (const auto& formula : reader.GetCSVData())
            if (!keys.contains(formula->GetResult()))
                Log::Error("{}{}{} has no key on the parents' gate", formula->Num1, formula->Operator(), formula->Num2);
    }
});

} // namespace

void QZParentsLockChinaHard::Describe(Type<QZParentsLockChinaHard>& type) {
    type.Base<QZParentsLockBase>()
        .Required("customTitleText", &QZParentsLockChinaHard::customTitleText)
        .Required("formulaText", &QZParentsLockChinaHard::formulaText)
        .Optional("formulasPath", &QZParentsLockChinaHard::formulasPath);
}

void QZParentsLockChinaHard::OnCreated() {
    // Built here rather than with the member, so that a formulasPath set through Describe is the
    // one read.
    formulasReader.emplace(formulasPath);
    for (const Ref<QZParentsLockKey>& key : GetAllInChildren<QZParentsLockKey>(Inactive::Include))
        key->OnKeyPressed.Add(this, &QZParentsLockChinaHard::OnKeyPadButtonPressed);
}

void QZParentsLockChinaHard::HandleOnInitialize() {
    analyticsHelper = std::make_unique<QZParentsLockAnalyticsCnHard>();
    analyticsHelper->Init();
}

void QZParentsLockChinaHard::PlayGuidanceRequiredSFX() {
    if (!HasShowConfig() || !GetShowData().ShowConfig->DisableSound) QZParentsLockBase::PlayGuidanceRequiredSFX();
}

void QZParentsLockChinaHard::HandleOnShow() {
    QZParentsLockBase::HandleOnShow();
    const std::string title = HasShowConfig() ? GetShowData().ShowConfig->CustomTitle : "";
    customTitleText->Self()->SetActive(!title.empty());
    customTitleText->SetText(title);
    // The count belongs to one showing; left over from an earlier one, it would shut the gate too
    // soon.
    failedAttempts = 0;
    SetUpFormula();
}

bool QZParentsLockChinaHard::CanAutoChangeMathQuestion() const {
    return QZBase::Instance()->RuntimeCoreData().baseInformationData.autoChangeMathQuestion;
}

void QZParentsLockChinaHard::SetUpFormula() {
    formulaBase = formulasReader->GetRandomFormula();
    if (!formulaBase) {
        logger.Error("There is no sum to ask.");
        formulaText->SetText("?");
        return;
    }
    formulaText->SetText(fmt::format("{}{}{}=", formulaBase->Num1, formulaBase->Operator(), formulaBase->Num2));
}

void QZParentsLockChinaHard::OnKeyPadButtonPressed(Ref<QZParentsLockKey> key) {
    if (!IsInteractable()) return;
    // Without a sum no key is right: a gate that cannot ask lets nobody through.
    if (formulaBase && formulaBase->GetResult() == key->Number()) {
        Close(true);
        if (const Ref<UIGraphic> graphic = key->TargetGraphic()) {
            // Marks the pressed key by halving its colour and keeping the alpha: 1, 0.8, 0.4
            // becomes 0.5, 0.4, 0.2.
            const Color shown = graphic->GetColor();
            graphic->SetColor({shown.r * 0.5f, shown.g * 0.5f, shown.b * 0.5f, shown.a});
        }
        return;
    }
    // A wrong key counts once the animation calls back. The first two leave the gate open; the
    // third brings the count to 3 and closes it as not passed.
    DoFailedAnimation({this, [this] {
                           if (++failedAttempts >= FAILED_ATTEMPTS_ALLOWED)
                               Close(false);
                           else if (CanAutoChangeMathQuestion())
                               SetUpFormula();
                       }});
}
