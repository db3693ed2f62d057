#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A sum of the arithmetic gate, answered with one key.
class QZParentsLockFormulaBase {
public:
    virtual ~QZParentsLockFormulaBase() = default;

    virtual std::string_view Operator() const = 0;
    virtual int GetResult() const = 0;

    /// Also decides whether the sum can be asked.
    void SetNumbers(int num1, int num2);

    int Num1 = 0;
    int Num2 = 0;
    bool IsValidFormula = false;

protected:
    /// Within whole numbers of 32 bits.
    virtual bool HasResult() const = 0;
};

class QZParentsLockMultiplyFormula : public QZParentsLockFormulaBase {
public:
    std::string_view Operator() const override { return "x"; }
    int GetResult() const override;

protected:
    bool HasResult() const override;
};

/// Whole-number division, towards zero.
class QZParentsLockDivisionFormula : public QZParentsLockFormulaBase {
public:
    std::string_view Operator() const override { return "÷"; }
    int GetResult() const override;

protected:
    bool HasResult() const override;
};

/// The packaged list of sums: fields separated by commas, each one sum such as 12÷4 or 3x3. An empty line ends it.
class QZParentsLockFormulasReader {
public:
    static constexpr std::string_view CsvConfigPath = "ParentsLockFormulas/Formulas.csv";

    explicit QZParentsLockFormulasReader(std::string csvConfigPath = std::string(CsvConfigPath))
        : csvConfigPath(std::move(csvConfigPath)) {}

    /// The lines of a text, split into fields.
    class CsvFileReader {
    public:
        explicit CsvFileReader(std::string_view csv) : Csv(csv) {}
        /// False at an empty line or the end. The row keeps no field of an earlier, longer line.
        bool ReadRow(std::vector<std::string>& row);

        std::string_view Csv;
        std::string LineText;

    private:
        std::size_t position = 0;
    };

    /// None when the list holds no sum that can be asked.
    std::shared_ptr<const QZParentsLockFormulaBase> GetRandomFormula();
    /// Read once, then kept.
    const std::vector<std::shared_ptr<const QZParentsLockFormulaBase>>& GetCSVData();
    /// None when the text names neither operator; otherwise a sum that may be invalid.
    static std::unique_ptr<QZParentsLockFormulaBase> GetFormula(std::string_view text);
    /// Every valid sum of a text in the file's form, with an error logged for each field that is not one.
    static std::vector<std::shared_ptr<const QZParentsLockFormulaBase>> ReadFormulas(std::string_view csv);

private:
    std::string csvConfigPath;
    std::vector<std::shared_ptr<const QZParentsLockFormulaBase>> formulas;
};
