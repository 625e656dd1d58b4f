/*
 * Turns a caught run failure into a message. reportRunFailure retries the noon evaluation without
 * the hour angle, and only if that also fails does it ask inputProblemText which inputs to blame.
 */
#include "calc/FailureTrap.h"

#include "calc/ResultDisplay.h"
#include "calc/SunEvaluation.h"
#include "core/NumberServices.h"

#include <utility>

namespace horizontab {

std::string inputProblemText(const CalcState& s)
{
    const std::pair<const char*, const TaggedValue*> fields[] = {
        {"東経", &s.LON}, {"年", &s.INYEAR}, {"月", &s.INMONTH}, {"日", &s.INDAY}};
    std::string names;
    for (const auto& [name, value] : fields) {
        // Only these four fields are named, and only when they hold text that parses as no number;
        // for example, year "abc" and day "x" give "年、日".
        if (value->isText() && !parseNumber(value->toText())) {
            names += names.empty() ? "" : "、";
            names += name;
        }
    }
    if (names.empty()) {
        return "入力値が大きすぎて計算できません";
    }
    return "数値を入力してください（" + names + "）";
}

void reportRunFailure(CalcState& s, ResultView& view)
{
    try {
        evaluateSunWithoutHourAngle(s, 12);
    } catch (const RuntimeFailure&) {
        view.showMessage({inputProblemText(s), MessageButtons::Ok, MessageIcon::None, ""});
        return;
    }
    showNoonGroup(s, view);
    view.showMessage({"エラーです、日の出日の入りが存在しない条件である可能性があります\r\n"
                      "月日あるいは緯度を変更してみてください",
        MessageButtons::Ok, MessageIcon::None, ""});
}

}  // namespace horizontab
