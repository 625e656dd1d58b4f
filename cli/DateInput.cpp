/*
 * Reads a date typed in Japanese conventions. parseDate first normalizes full-width forms and
 * tries digitsDate's numeric forms. It then tries three patterns: a Gregorian 年月日 date, an era
 * name in kanji, and an era letter. Era dates go through eraDate, which turns the era year into a
 * Gregorian year and keeps the date only if it lies within that era's first and last day. Every
 * result also passes validDate, so a day that does not exist gives none.
 */
#include "cli/DateInput.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace horizontab::cli {

namespace {

// One imperial era: its kanji name, its letter and the first and last days it covers, both
// inclusive.
struct Era {
    const char* name;
    QChar letter;
    almanac::CivilDate first;  // its first day; year 1 of the era is this year
    almanac::CivilDate last;
};

// The newest era has no end, so it runs to the almanac's last day.
constexpr almanac::CivilDate kFarFuture{almanac::kLastYear, 12, 31};

const Era kEras[] = {
    {"昭和", QLatin1Char('S'), {1926, 12, 25}, {1989, 1, 7}},
    {"平成", QLatin1Char('H'), {1989, 1, 8}, {2019, 4, 30}},
    {"令和", QLatin1Char('R'), {2019, 5, 1}, kFarFuture},
};

// Tuples compare year, then month, then day, which orders dates by time.
auto ordered(const almanac::CivilDate& date)
{
    return std::tuple(date.year, date.month, date.day);
}

std::optional<almanac::CivilDate> validDate(int year, int month, int day)
{
    const almanac::CivilDate date{year, month, day};
    return almanac::isValidDate(date) ? std::optional(date) : std::nullopt;
}

std::optional<almanac::CivilDate> eraDate(const Era& era, const QString& yearText, int month, int day)
{
    // 元 means the first year; any other text is read as a number, and an era year below 1 is
    // refused.
    const int eraYear = yearText == QStringLiteral("元") ? 1 : yearText.toInt();
    if (eraYear < 1) {
        return std::nullopt;
    }
    const std::optional<almanac::CivilDate> date = validDate(era.first.year + eraYear - 1, month, day);
    // 平成31年4月30日 is 1989 + 31 − 1 = 2019-04-30, the era's last day, and is accepted; 平成31年5月1日 is
    // past it, and 昭和元年1月1日 (1926-01-01) comes before 12-25; both give none.
    if (!date || ordered(*date) < ordered(era.first) || ordered(*date) > ordered(era.last)) {
        return std::nullopt;
    }
    return date;
}

bool isDigits(QStringView text)
{
    // ASCII 0 to 9 only; an empty text does not count as digits.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// 2025-06-01, 2025/6/1, 2025.6.1 (one separator throughout) and 20250601: the forms nearly
// every date is written in, read without a pattern matcher, whose code and tables would add
// nearly half a megabyte to the command line's start.
std::optional<almanac::CivilDate> digitsDate(QStringView date)
{
    // Exactly eight digits are read as YYYYMMDD.
    if (date.size() == 8 && isDigits(date)) {
        return validDate(date.first(4).toInt(), date.sliced(4, 2).toInt(), date.sliced(6).toInt());
    }
    // Otherwise a four-digit year must come first; 2025-6-1, the shortest separated form, has
    // eight characters.
    if (date.size() < 8 || !isDigits(date.first(4))) {
        return std::nullopt;
    }
    const QChar separator = date[4];
    const QStringView rest = date.sliced(5);
    // The month must end at the same separator: in 2025-6/1 no second '-' is found, so it gives
    // none.
    const qsizetype second = rest.indexOf(separator);
    if ((separator != u'-' && separator != u'/' && separator != u'.') || second < 0) {
        return std::nullopt;
    }
    const QStringView month = rest.first(second);
    const QStringView day = rest.sliced(second + 1);
    // Month and day have one or two digits each; validDate checks their ranges.
    if (month.size() > 2 || day.size() > 2 || !isDigits(month) || !isDigits(day)) {
        return std::nullopt;
    }
    return validDate(date.first(4).toInt(), month.toInt(), day.toInt());
}

}  // namespace

std::optional<almanac::CivilDate> parseDate(const QString& text)
{
    // NFKC: full-width digits, letters and ／ to ASCII.
    const QString date = text.normalized(QString::NormalizationForm_KC).trimmed();
    // The digit forms return before the static patterns below are ever constructed.
    if (const auto digits = digitsDate(date)) {
        return digits;
    }
    static const QRegularExpression kKanji(QStringLiteral("^([0-9]{1,4})年([0-9]{1,2})月([0-9]{1,2})日$"));
    // The two characters before the year are compared with the era names; an unknown name falls
    // through to the letter form and then to none.
    static const QRegularExpression kEraKanji(QStringLiteral("^(\\S\\S)([0-9]{1,2}|元)年([0-9]{1,2})月([0-9]{1,2})日$"));
    // \3 requires the second separator to repeat the first: R7.6.1 matches, R7.6/1 does not.
    static const QRegularExpression kEraLetter(
        QStringLiteral("^([A-Za-z])([0-9]{1,2})([-/.])([0-9]{1,2})\\3([0-9]{1,2})$"));
    const auto number = [](const QRegularExpressionMatch& m, int group) { return m.captured(group).toInt(); };

    if (const auto m = kKanji.match(date); m.hasMatch()) {
        return validDate(number(m, 1), number(m, 2), number(m, 3));
    }
    if (const auto m = kEraKanji.match(date); m.hasMatch()) {
        for (const Era& era : kEras) {
            if (m.captured(1) == QString::fromUtf8(era.name)) {
                return eraDate(era, m.captured(2), number(m, 3), number(m, 4));
            }
        }
    }
    if (const auto m = kEraLetter.match(date); m.hasMatch()) {
        for (const Era& era : kEras) {
            // The letter is compared in upper case, so r7.6.1 is read as 令和7年6月1日.
            if (m.captured(1).toUpper() == era.letter) {
                return eraDate(era, m.captured(2), number(m, 4), number(m, 5));
            }
        }
    }
    return std::nullopt;
}

}  // namespace horizontab::cli
