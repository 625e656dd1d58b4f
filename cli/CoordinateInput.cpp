/*
 * Reads a coordinate written with a hemisphere letter or a sign and one to three numbers, split by
 * degree, minute and second marks, colons or spaces. It returns none for anything it cannot read
 * this way.
 */
#include "cli/CoordinateInput.h"

#include <QRegularExpression>

namespace horizontab::cli {

std::optional<double> parseSexagesimal(const QString& text, Axis axis)
{
    // NFKC gives ASCII for full-width forms and spells ″ as two ′.
    QString body = text.normalized(QString::NormalizationForm_KC).trimmed();
    QChar letter;
    // A trailing hemisphere letter is taken off first; lower case counts too.
    if (!body.isEmpty() && QStringLiteral("NSEWnsew").contains(body.back())) {
        letter = body.back().toUpper();
        body.chop(1);
    }
    // S and W make the value negative; a sign is refused together with a letter.
    bool negative = letter == QLatin1Char('S') || letter == QLatin1Char('W');
    if (body.startsWith(QLatin1Char('-')) || body.startsWith(QLatin1Char('+'))) {
        if (!letter.isNull()) {
            return std::nullopt;  // -35N: which one?
        }
        negative = body.startsWith(QLatin1Char('-'));
        body.remove(0, 1);
    }
    const QString letters = axis == Axis::Latitude ? QStringLiteral("NS") : QStringLiteral("EW");
    if (!letter.isNull() && !letters.contains(letter)) {
        return std::nullopt;
    }

    static const QRegularExpression kMarks(QStringLiteral("[°′'\":\\s]+"));
    const QStringList parts = body.split(kMarks, Qt::SkipEmptyParts);
    static const QRegularExpression kWhole(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression kDecimal(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    // Without a letter at least two parts are needed, so a bare 35.5 gives none, while 0.1276W is
    // a single part.
    if (parts.isEmpty() || parts.size() > 3 || (letter.isNull() && parts.size() < 2)) {
        return std::nullopt;
    }
    double degrees = 0;
    double unit = 1;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Only the last part has a fraction: 139°44.5′ but not 139.5°44′.
        const bool last = i + 1 == parts.size();
        if (!(last ? kDecimal : kWhole).match(parts[i]).hasMatch()) {
            return std::nullopt;
        }
        const double value = parts[i].toDouble();
        // Minutes and seconds must be below 60; the degrees are not bounded here.
        if (i > 0 && value >= 60) {
            return std::nullopt;
        }
        // Each part counts 1/60 of the one before: 139:44:30 is 139 + 44/60 + 30/3600 ≈ 139.7417.
        degrees += value / unit;
        unit *= 60;
    }
    return negative ? -degrees : degrees;
}

}  // namespace horizontab::cli
