// The calendar's lines as RFC 5545 wants them: folded at 75 octets between characters, and
// its texts escaped.

#include "period/PeriodIcs.h"

#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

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

TEST(PeriodIcs, TakesTheEventListItsKeysName)
{
    EXPECT_EQ(period::parseIcsEventKinds(QStringLiteral("sunrise, moon_phases")), period::IcsEventKinds(0b1001));
    EXPECT_EQ(period::parseIcsEventKinds(QStringLiteral("sunset,solar_terms")), period::IcsEventKinds(0b0110));
    for (const char* bad : {"", "sunrise,", "Sunrise", "sunrise;sunset"}) {
        EXPECT_FALSE(period::parseIcsEventKinds(QString::fromLatin1(bad))) << bad;
    }
}

}  // namespace
