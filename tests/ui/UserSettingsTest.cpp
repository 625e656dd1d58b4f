#include "places/PlaceIndex.h"
#include "ui/UserSettings.h"
#include "ui/places/RecentPlaces.h"

#include "TestFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace horizontab;
using horizontab::testing::readFile;
using horizontab::testing::writeFile;

namespace {

QByteArray code(std::size_t capital)
{
    return QByteArray::fromStdString(places::prefectureCapitals()[capital].lgcode);
}

const places::Place* capital(std::size_t i)
{
    return &places::prefectureCapitals()[i];
}

const QRegularExpression kSetAside(QStringLiteral("horizontab.ini.bak"));

}  // namespace

class UserSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void theRecentListIsReadStrictly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("horizontab.ini");
        QByteArray list = code(0) + ", 999999, nonsense, " + code(1) + ", " + code(0);
        for (std::size_t i = 2; i < 14; ++i) {
            list += ", " + code(i);
        }
        QVERIFY(writeFile(path, "[General]\nrecentPlaces=" + list + "\n"));
        QSettings settings(path, QSettings::IniFormat);
        std::vector<const places::Place*> expected;
        for (std::size_t i = 0; i < 10; ++i) {
            expected.push_back(capital(i));
        }
        QVERIFY(loadRecentPlaces(settings) == expected);
    }

    void aFileReadWholeIsRewrittenInPlaceKeepingWhatItDoesNotKnow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("horizontab.ini");
        QVERIFY(writeFile(path, "; kept by hand\n[General]\nrecentPlaces=" + code(0) + "\n\n[later]\nmoon=true\n"));
        QTest::failOnWarning(kSetAside);
        {
            QSettings settings(path, QSettings::IniFormat);
            rememberPlace(settings, *capital(1));
        }
        QVERIFY(!QFile::exists(path + ".bak"));
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value("later/moon").toString(), QStringLiteral("true"));
        QVERIFY(loadRecentPlaces(settings) == (std::vector{capital(1), capital(0)}));
    }

    void aFileNotReadWholeIsKeptAsBakOnceBeforeAFreshOne_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keepsTheFirstPlace");
        QTest::newRow("bytes that are no UTF-8")
            << "[General]\nrecentPlaces=" + code(0) + "\nnote=\xff\xfe\x80\n" << true;
        QTest::newRow("a value of another program's type")
            << "[General]\nrecentPlaces=" + code(0) + "\nshape=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n" << true;
        QTest::newRow("a line that is no entry")
            << "[General]\nrecentPlaces=" + code(0) + "\nthis line has no equals sign\n" << true;
        QTest::newRow("no text at all") << QByteArray("\x00\xff\xfe garbage [[[ = =\n", 20) << false;
    }

    void aFileNotReadWholeIsKeptAsBakOnceBeforeAFreshOne()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, keepsTheFirstPlace);
        QTemporaryDir dir;
        const QString path = dir.filePath("horizontab.ini");
        QVERIFY(writeFile(path, content));
        QVERIFY(writeFile(path + ".bak", "an older copy"));

        QTest::ignoreMessage(QtWarningMsg, kSetAside);
        {
            QSettings settings(path, QSettings::IniFormat);
            rememberPlace(settings, *capital(1));
        }
        QCOMPARE(readFile(path + ".bak"), content);
        QSettings settings(path, QSettings::IniFormat);
        const auto expected = keepsTheFirstPlace ? std::vector{capital(1), capital(0)} : std::vector{capital(1)};
        QVERIFY(loadRecentPlaces(settings) == expected);

        // The fresh file reads whole: the next write neither copies nor says anything.
        QVERIFY(QFile::remove(path + ".bak"));
        QTest::failOnWarning(kSetAside);
        rememberPlace(settings, *capital(2));
        QVERIFY(!QFile::exists(path + ".bak"));
    }

    void aCopyThatCannotBeKeptLeavesTheFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("horizontab.ini");
        const QByteArray content = "[General]\nrecentPlaces=" + code(0) + "\nno entry\n";
        QVERIFY(writeFile(path, content));
        QVERIFY(QDir().mkdir(path + ".bak"));
        QTest::ignoreMessage(QtWarningMsg, kSetAside);
        {
            QSettings settings(path, QSettings::IniFormat);
            rememberPlace(settings, *capital(1));
        }
        QCOMPARE(readFile(path), content);
    }
};

QTEST_MAIN(UserSettingsTest)
#include "UserSettingsTest.moc"
