/*
 * Checks the helpers that turn event parameters into JSON or readable text, and framework data
 * into parameters. Whole strings are compared, so order, separators and quoting count as much as
 * the values do.
 */
#include "engine/data/Json.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"
#include "support/EngineTest.h"

using namespace QZAnalyticsRuntimeUtils;

namespace {

class AnalyticsHelpers : public EngineTest {};

TEST_F(AnalyticsHelpers, ParametersBecomeJsonThatStaysValid) {
    // Entries of a list are written as text, so 1 and 2 become "1" and "2", while a number
    // standing alone stays unquoted.
    const QZAnalyticsValue list = QZAnalyticsValue::List({1, 2});
    // The late hour shows that a date is written without its time and does not roll over to the
    // next day.
    const DateTime day{2024, 3, 9, 23, 59, 1};
    const struct {
        QZAnalyticsParameters parameters;
        std::string json;
    } cases[]{
        {{}, "{}"},
        {{{"A", "x"}, {"B", 2}, {"C", true}, {"D", list}}, R"({"A":"x","B":2,"C":true,"D":["1","2"]})"},
        {{{"Day", day}, {"Ready", QZAnalyticsJsonStringObject{R"({"n":1})"}}},
         R"({"Day":"2024-03-09","Ready":{"n":1}})"},
        {{{"Name", "Say \"hi\"\\\n"}, {"Odd\"key", 1.5f}}, R"({"Name":"Say \"hi\"\\\n","Odd\"key":1.5})"},
        {{{"Big", std::int64_t(1) << 40}, {"Words", QZAnalyticsValue::List({"a\"b"})}},
         R"({"Big":1099511627776,"Words":["a\"b"]})"},
    };
    for (const auto& [parameters, json] : cases) {
        EXPECT_EQ(DictionaryToJSONString(parameters), json);
        // Parsed back as well, so that an expected text with a mistake in its own escapes cannot
        // pass.
        EXPECT_TRUE(Json::TryParse(DictionaryToJSONString(parameters))) << json;
    }
}

TEST_F(AnalyticsHelpers, ANullValueIsLeftOutWithoutASeparatorOrACrash) {
    // The null comes last, where a comma written ahead of it would leave {"First":1,}. The
    // readable text keeps the entry, with nothing after its equals sign.
    ExpectError("Null value for parameter: Last");
    EXPECT_EQ(DictionaryToJSONString({{"First", 1}, {"Last", nullptr}}), R"({"First":1})");
    EXPECT_EQ(DictionaryToString({{"First", 1}, {"Last", nullptr}}), " - First = 1  - Last =  ");
}

TEST_F(AnalyticsHelpers, AppendingKeepsWhatIsThere) {
    ExpectError("Can't add parameter: A since it already exists.");
    QZAnalyticsParameters destination{{"A", 1}};
    // A clash does not stop the rest: A keeps its 1, and B is still added behind it.
    AppendParametersToDictionary(destination, {{"A", 2}, {"B", 3}});
    EXPECT_EQ(DictionaryToString(destination), " - A = 1  - B = 3 ");
    EXPECT_EQ(ConvertCollectionToJSONArrayString({}), "[]");
}

TEST_F(AnalyticsHelpers, DataOfTheFrameworkBecomesParameters) {
    const QZAnalyticsParameters parameters = ToAnalyticsParameters(
        Data::Map({{"Seconds", 3}, {"Error", "x"}, {"None", nullptr}, {"List", Data::List({1})}}));
    // Four entries in, four out: a null stays in the parameters as a null value here and is
    // dropped when JSON is made of them.
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[0].second.GetKind(), QZAnalyticsValue::Kind::Number);
    EXPECT_EQ(parameters[1].second.ToString(), "x");
    EXPECT_TRUE(parameters[2].second.IsNull());
    EXPECT_EQ(parameters[3].second.GetKind(), QZAnalyticsValue::Kind::Collection);
    EXPECT_TRUE(ToAnalyticsParameters(nullptr).empty());
}

} // namespace
