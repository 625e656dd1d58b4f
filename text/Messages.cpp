#include "text/Messages.h"

#include <QList>
#include <QStringList>

namespace horizontab::text {

namespace {

using Code = almanac::AlmanacError::Code;

struct CodePhrase {
    Code code;
    Phrase phrase;  // %1 and %2: the first and the last value of the range
};
constexpr CodePhrase kAlmanacPhrases[] = {
    {Code::InvalidDate, {"日付が正しくありません（%1年〜%2年の実在する日付を入力してください）",
                            "invalid date (give a real date of the years %1 to %2)"}},
    {Code::YearOutOfRange, {"年は%1〜%2の範囲で入力してください", "the year must be from %1 to %2"}},
    {Code::MonthOutOfRange, {"月は%1〜%2で入力してください", "the month must be from %1 to %2"}},
    {Code::LongitudeOutOfRange, {"経度は%1〜%2°の範囲で入力してください", "the longitude must be from %1 to %2 degrees"}},
    {Code::LatitudeOutOfRange, {"緯度は%1〜%2°の範囲で入力してください", "the latitude must be from %1 to %2 degrees"}},
    {Code::ElevationOutOfRange, {"標高は%1〜%2 mの範囲で入力してください", "the elevation must be from %1 to %2 m"}},
    {Code::NotComputable, {"この日付と場所では太陽の位置を計算できません",
                              "the sun's position cannot be computed for this date and place"}},
};

QString fieldNames(const std::vector<InputField>& fields, const QString& separator)
{
    static const char* const kNames[] = {"東経", "緯度", "年", "月", "日"};
    QStringList names;
    for (const InputField field : fields) {
        names << QString::fromUtf8(kNames[static_cast<int>(field)]);
    }
    return names.join(separator);
}

// One sentence for each kind of problem.
struct InputWording {
    QString operator()(const NotANumber& problem) const
    {
        return QStringLiteral("数値を入力してください（%1）").arg(fieldNames(problem.fields, QStringLiteral("、")));
    }
    QString operator()(const NotWhole& problem) const
    {
        return QStringLiteral("%1は整数で入力してください").arg(fieldNames(problem.fields, QStringLiteral("・")));
    }
    QString operator()(const NoSuchDate& problem) const
    {
        return QStringLiteral("その日付はありません（%1年%2月%3日）").arg(problem.date.year).arg(problem.date.month).arg(problem.date.day);
    }
    QString operator()(const almanac::AlmanacError& error) const { return almanacMessage(error, Language::Japanese); }
};

bool needsEscape(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString escapeOf(char32_t c)
{
    switch (c) {
    case U'\n': return QStringLiteral("\\n");
    case U'\r': return QStringLiteral("\\r");
    case U'\t': return QStringLiteral("\\t");
    default: break;
    }
    return c <= 0xff ? QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'))
                     : QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
}

}  // namespace

QString say(Language language, const Phrase& phrase)
{
    return QString::fromUtf8(language == Language::Japanese ? phrase.japanese : phrase.english);
}

QString almanacMessage(const almanac::AlmanacError& error, Language language)
{
    for (const CodePhrase& p : kAlmanacPhrases) {
        if (p.code == error.code) {
            const QString sentence = say(language, p.phrase);
            return sentence.contains(QStringLiteral("%1"))
                ? sentence.arg(QString::number(error.first), QString::number(error.last))
                : sentence;
        }
    }
    return {};
}

QString inputMessage(const InputProblem& problem)
{
    return std::visit(InputWording(), problem);
}

QString escaped(const QString& text)
{
    QString out;
    for (const char32_t c : text.toUcs4()) {
        out += needsEscape(c) ? escapeOf(c) : QString::fromUcs4(&c, 1);
    }
    return out;
}

QString quoted(const QString& userText)
{
    const QList<uint> characters = userText.toUcs4();
    if (characters.size() <= kQuotedLength) {
        return escaped(userText);
    }
    const QList<uint> kept = characters.first(kQuotedLength);
    return escaped(QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size())) + QStringLiteral("…");
}

}  // namespace horizontab::text
