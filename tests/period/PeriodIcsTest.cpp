// The calendar's lines as RFC 5545 wants them: folded at 75 octets between characters, its
// texts escaped, and each event starting at its moment in UTC.

#include "period/PeriodIcs.h"

#include <QRegularExpression>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace horizontab;

almanac::PeriodTable tableOf(const almanac::CivilDate& date)
{
    return almanac::computeDatesTable({139.74, 35.66, 0}, {date});
}

QByteArray unfolded(QByteArray ics)
{
    return ics.replace("\r\n ", "");
}

TEST(PeriodIcs, FoldsLongLinesBetweenCharactersAndEscapesTexts)
{
    const almanac::PeriodTable table = tableOf({2025, 3, 20});
    period::IcsInput input;
    input.table = &table;
    // Long enough to fold twice, a kanji (three octets) across every possible break.
    for (const QString& name : {QStringLiteral("あ").repeated(40), QStringLiteral("a") + QStringLiteral("あ").repeated(40)}) {
        input.placeName = name + QStringLiteral(";,\\");
        input.stamp = QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());
        const QByteArray ics = period::periodIcs(input);
        for (const QByteArray& line : ics.split('\n')) {
            EXPECT_LE(line.size(), 76) << line.toStdString();  // with its CR
            EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line) << "a fold inside a character";
        }
        EXPECT_TRUE(unfolded(ics).contains(("SUMMARY:日の出（" + name + "\\;\\,\\\\）\r\n").toUtf8()));
        EXPECT_TRUE(ics.contains("DTSTAMP:20250101T000000Z\r\n"));
        EXPECT_TRUE(ics.endsWith("END:VCALENDAR\r\n"));
    }
}

// The moment `hours` after 0 h JST of `date`.
QDateTime jstMoment(const almanac::CivilDate& date, double hours)
{
    return QDateTime(QDate(date.year, date.month, date.day), QTime(0, 0), QTimeZone(9 * 3600))
        .addMSecs(std::llround(hours * 3'600'000));
}

QString compactDate(const almanac::CivilDate& date)
{
    return QString::asprintf("%04d%02d%02d", date.year, date.month, date.day);
}

// Each event's DTSTART, by its UID.
std::map<QString, QString> startsByUid(const QByteArray& ics)
{
    std::map<QString, QString> starts;
    QString uid;
    for (const QByteArray& line : unfolded(ics).split('\n')) {
        const QString text = QString::fromUtf8(line).chopped(line.endsWith('\r') ? 1 : 0);
        if (text.startsWith(QLatin1String("UID:"))) {
            uid = text.mid(4);
        } else if (text.startsWith(QLatin1String("DTSTART"))) {
            starts[uid] = text;
        }
    }
    return starts;
}

// DTSTART is UTC, written with its Z (a time without it is the reader's local time): the
// moment `day --format json` gives, 9 hours before the JST clock. Sunrise and sunset are the
// almanac's moments of the row's date, to the second; a solar term and a phase of the moon
// their JST minute.
TEST(PeriodIcs, EachEventStartsAtItsMomentInUtc)
{
    const struct {
        almanac::Observer place;
        std::vector<almanac::CivilDate> dates;
    } cases[] = {
        {{139.74, 35.66, 0}, {{2025, 3, 14}, {2025, 3, 20}}},  // 望 on the 14th, 春分 on the 20th; sunrise on the UTC day before
        {{-157.86, 21.31, 0}, {{2025, 6, 21}}},                 // 夏至; sunrise and sunset after 24 h JST
    };
    const QRegularExpression utcForm(QStringLiteral("^DTSTART:(\\d{8}T\\d{6})Z$"));
    for (const auto& c : cases) {
        const almanac::PeriodTable table = almanac::computeDatesTable(c.place, c.dates);
        period::IcsInput input;
        input.table = &table;
        input.phases = period::phasesOfTable(table);
        input.kinds = period::IcsEventKinds().set();
        input.stamp = QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());

        // The moment of each event, by the start of its UID.
        std::vector<std::pair<QString, QDateTime>> expected;
        for (const almanac::PeriodRow& row : table.rows) {
            const almanac::SunDay& day = row.day;
            expected.push_back({"sunrise-" + compactDate(day.date) + "-", jstMoment(day.date, day.sunrise->hours)});
            expected.push_back({"sunset-" + compactDate(day.date) + "-", jstMoment(day.date, day.sunset->hours)});
            if (row.term) {
                expected.push_back({QStringLiteral("solar-term-%1-%2@").arg(row.term->date.year).arg(row.term->longitude),
                    jstMoment(row.term->date, row.term->hour + row.term->minute / 60.0)});
            }
        }
        for (const almanac::PhaseMoment& p : input.phases) {
            expected.push_back({QStringLiteral("moon-phase-%1-%2@").arg(compactDate(p.minute.date)).arg(static_cast<int>(p.phase)),
                jstMoment(p.minute.date, p.minute.hour + p.minute.minute / 60.0)});
        }

        const std::map<QString, QString> starts = startsByUid(period::periodIcs(input));
        EXPECT_EQ(starts.size(), expected.size());
        for (const auto& [uidStart, moment] : expected) {
            SCOPED_TRACE(uidStart.toStdString());
            const auto event = starts.lower_bound(uidStart);  // the one UID that starts so, if any
            ASSERT_TRUE(event != starts.end() && event->first.startsWith(uidStart));
            const QRegularExpressionMatch utc = utcForm.match(event->second);
            ASSERT_TRUE(utc.hasMatch()) << event->second.toStdString();
            QDateTime written = QDateTime::fromString(utc.captured(1), QStringLiteral("yyyyMMdd'T'HHmmss"));
            written.setTimeZone(QTimeZone::utc());
            // The same moment, to within the second the tables cut it to.
            EXPECT_LT(std::abs(written.msecsTo(moment)), 2000) << event->second.toStdString() << " for "
                                                              << moment.toUTC().toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(PeriodIcs, TakesTheEventListItsKeysName)
{
    EXPECT_EQ(period::parseIcsEventKinds(QStringLiteral("sunrise, moon_phases")), period::IcsEventKinds(0b1001));
    EXPECT_EQ(period::parseIcsEventKinds(QStringLiteral("sunset,solar_terms")), period::IcsEventKinds(0b0110));
    for (const char* bad : {"", "sunrise,", "Sunrise", "sunrise;sunset"}) {
        EXPECT_FALSE(period::parseIcsEventKinds(QString::fromLatin1(bad))) << bad;
    }
}

}  // namespace
