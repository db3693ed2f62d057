/*
 * Turns a comma-separated text into the sums that the arithmetic gate can ask. ReadRow cuts the
 * text into lines and fields, GetFormula picks the kind of sum by its operator, and Build parses
 * the two numbers around it. SetNumbers marks the sum valid if its result fits, and ReadFormulas
 * keeps the valid ones. The reader loads its file on first use and draws random sums from the kept
 * list.
 */
#include "services/guard/gate/QZParentsLockFormulasReader.h"

#include "common/helpers/QZLogger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <charconv>
#include <limits>

namespace {

std::optional<int> ParseWholeNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus sign but no plus, so a plus is removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text: 12a stops at the a and is refused, as is a number
    // too large for int.
    if (text.empty() || fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool FitsInInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

template <class Formula> std::unique_ptr<QZParentsLockFormulaBase> Build(std::string_view text) {
    auto formula = std::make_unique<Formula>();
    std::vector<std::string_view> pieces;
    const std::string_view op = formula->Operator();
    // For 12÷4 the pieces are 12 and 4: the second search finds no operator and stops at the
    // text's size, and the next start lies past it. The step is op.size() because ÷ takes more
    // than one byte in UTF-8.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(op, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + op.size();
    }
    // 3x3x3 gives three pieces. The sum is then returned with IsValidFormula still false, and
    // ReadFormulas logs and drops it.
    if (pieces.size() != 2) return formula;
    const std::optional<int> num1 = ParseWholeNumber(pieces[0]);
    const std::optional<int> num2 = ParseWholeNumber(pieces[1]);
    if (num1 && num2) formula->SetNumbers(*num1, *num2);
    return formula;
}

} // namespace

void QZParentsLockFormulaBase::SetNumbers(int num1, int num2) {
    Num1 = num1;
    Num2 = num2;
    IsValidFormula = HasResult();
}

int QZParentsLockMultiplyFormula::GetResult() const {
    return HasResult() ? Num1 * Num2 : 0;
}

bool QZParentsLockMultiplyFormula::HasResult() const {
    // Multiplied in 64 bits so that the range can be tested: 50000x50000 is 2500000000, too large
    // for int.
    return FitsInInt(std::int64_t(Num1) * Num2);
}

int QZParentsLockDivisionFormula::GetResult() const {
    return HasResult() ? Num1 / Num2 : 0;
}

bool QZParentsLockDivisionFormula::HasResult() const {
    // Zero is ruled out before dividing. In 64 bits the lowest int divided by -1 can be computed,
    // and is refused as one too large.
    return Num2 != 0 && FitsInInt(std::int64_t(Num1) / Num2);
}

bool QZParentsLockFormulasReader::CsvFileReader::ReadRow(std::vector<std::string>& row) {
    row.clear();
    if (position >= Csv.size()) return false;
    std::size_t end = Csv.find('\n', position);
    if (end == std::string_view::npos) end = Csv.size();
    std::string_view line = Csv.substr(position, end - position);
    position = end + 1;
    // Removed before the test for an empty line, so that a blank line ending in CR LF ends the
    // list too.
    if (line.ends_with('\r')) line.remove_suffix(1);
    LineText = line;
    if (line.empty()) return false;

    for (std::size_t at = 0; at < line.size();) {
        std::string field;
        // Inside quotes a comma is plain text and a doubled quote stands for one. The line is
        // already cut at its break, so a quoted field cannot span lines.
        if (line[at] == '"') {
            for (++at; at < line.size(); ++at) {
                if (line[at] != '"') {
                    field += line[at];
                } else if (at + 1 < line.size() && line[at + 1] == '"') {
                    field += '"';
                    ++at;
                } else {
                    break;
                }
            }
            // Whatever follows the closing quote, up to the comma, is dropped.
            at = std::min(line.find(',', at), line.size());
        } else {
            const std::size_t comma = std::min(line.find(',', at), line.size());
            field = line.substr(at, comma - at);
            at = comma;
        }
        row.push_back(std::move(field));
        ++at;
    }
    return true;
}

std::unique_ptr<QZParentsLockFormulaBase> QZParentsLockFormulasReader::GetFormula(std::string_view text) {
    if (text.find("÷") != std::string_view::npos) return Build<QZParentsLockDivisionFormula>(text);
    if (text.find('x') != std::string_view::npos) return Build<QZParentsLockMultiplyFormula>(text);
    return nullptr;
}

std::vector<std::shared_ptr<const QZParentsLockFormulaBase>>
QZParentsLockFormulasReader::ReadFormulas(std::string_view csv) {
    std::vector<std::shared_ptr<const QZParentsLockFormulaBase>> valid;
    CsvFileReader reader(csv);
    std::vector<std::string> row;
    while (reader.ReadRow(row))
        for (const std::string& field : row) {
            std::shared_ptr<QZParentsLockFormulaBase> formula = GetFormula(field);
            if (formula && formula->IsValidFormula)
                valid.push_back(std::move(formula));
            else
                QZLogger::LogError("QZParentsLockFormulasReader", "This formula " + field + " has format error!");
        }
    return valid;
}

const std::vector<std::shared_ptr<const QZParentsLockFormulaBase>>& QZParentsLockFormulasReader::GetCSVData() {
    // Only a list with sums in it is kept; after an empty result the next call reads the file
    // again.
    if (!formulas.empty()) return formulas;
    if (const std::optional<std::string> text = Assets::ReadText(csvConfigPath))
        formulas = ReadFormulas(*text);
    else
        QZLogger::LogError("QZParentsLockFormulasReader", "There is no list of sums at " + csvConfigPath);
    return formulas;
}

std::shared_ptr<const QZParentsLockFormulaBase> QZParentsLockFormulasReader::GetRandomFormula() {
    const auto& list = GetCSVData();
    if (list.empty()) return nullptr;
    return list[Random::Range(0, int(list.size()))];
}
