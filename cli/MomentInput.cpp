#include "cli/MomentInput.h"

#include "cli/Phrases.h"
#include "cli/UsageError.h"

#include <QRegularExpression>

namespace horizontab::cli {

QDateTime momentFrom(const Options& options, const char* name, const text::ZoneClock& clock)
{
    if (!options.isSet(name)) {
        return QDateTime::currentDateTimeUtc();
    }
    static const QRegularExpression kMoment(QStringLiteral(
        "^([0-9]{4})-([0-9]{2})-([0-9]{2})[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?(Z|([+-])([0-9]{2}):?([0-9]{2}))?$"));
    const QString text = options.value(name);
    const QRegularExpressionMatch m = kMoment.match(text.trimmed());
    const auto number = [&](int group) { return m.captured(group).toInt(); };
    const QDate date = m.hasMatch() ? QDate(number(1), number(2), number(3)) : QDate();
    const QTime time = m.hasMatch() ? QTime(number(4), number(5), number(6)) : QTime();
    const int offsetMinutes = m.hasMatch() ? number(9) * 60 + number(10) : 0;
    if (!date.isValid() || !time.isValid() || date.year() < 1 || offsetMinutes > 18 * 60) {
        throw UsageError{{phrases::kBadMoment, {QStringLiteral("--") + QString::fromLatin1(name), text}}, std::nullopt,
            std::nullopt, false};
    }
    if (m.captured(7).isEmpty()) {
        return clock.at(date, time).toUTC();
    }
    const int sign = m.captured(8) == QLatin1String("-") ? -1 : 1;
    return QDateTime(date, time, QTimeZone(sign * offsetMinutes * 60)).toUTC();
}

}  // namespace horizontab::cli
