// The command line stands in for two windows: `day --format json` holds what the main window
// shows after 計算 with the same inputs, `table --format csv` is what the 年間表 window saves.
// Both are checked against the real windows here.

#include "HorizontabProcess.h"

#include "core/CalcState.h"
#include "period/PeriodColumns.h"
#include "ui/MainWindow.h"
#include "ui/MessageService.h"
#include "ui/yeartable/PeriodTableWindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace horizontab;

namespace {

class RecordingMessages : public MessageService {
public:
    MessageAnswer show(const Message& message, QWidget*) override
    {
        shown << QString::fromStdString(message.text);
        return MessageAnswer::Ok;
    }
    QStringList shown;
};

QString controlText(QWidget& window, const QString& name)
{
    QWidget* widget = window.findChild<QWidget*>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    qFatal("no field or label %s", qPrintable(name));
}

// The `window` object for a freshly started main window that is given these inputs and 計算.
QJsonObject mainWindowAfterCalculating(const QStringList& inputs)
{
    CalcState state;
    RecordingMessages messages;
    Form1 window(state, messages);
    for (int i = 0; i < 5; ++i) {
        window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1))->setText(inputs[i]);
    }
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);

    QJsonObject texts;
    for (int n = 6; n <= 22; ++n) {
        texts[QStringLiteral("Text%1").arg(n)] = controlText(window, QStringLiteral("Text%1").arg(n));
    }
    for (int n = 32; n <= 34; ++n) {
        texts[QStringLiteral("Label%1").arg(n)] = controlText(window, QStringLiteral("Label%1").arg(n));
    }
    QJsonArray list;
    auto* list1 = window.findChild<QListWidget*>(QStringLiteral("List1"));
    for (int row = 0; row < list1->count(); ++row) {
        list << list1->item(row)->text();
    }
    texts[QStringLiteral("list")] = list;
    texts[QStringLiteral("messages")] = QJsonArray::fromStringList(messages.shown);
    return texts;
}

}  // namespace

class WindowAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void dayJsonHoldsTheMainWindowsTexts_data()
    {
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("date");
        QTest::newRow("Tokyo") << "139.74" << "35.66" << "2024-03-20";
        QTest::newRow("full-width digits") << "１３９．７４" << "　３５．６６" << "2024-06-21";
        QTest::newRow("San Francisco, sunset past 24 h") << "-122.42" << "37.77" << "2024-03-20";
        QTest::newRow("Sydney in winter") << "151.2093" << "-33.8688" << "2024-06-21";
        QTest::newRow("midnight sun, the window's message") << "18.96" << "69.65" << "2024-06-21";
        QTest::newRow("polar night") << "18.96" << "69.65" << "2024-12-21";
        QTest::newRow("the pole") << "0" << "90" << "2024-03-01";
        QTest::newRow("year 1") << "139.74" << "35.66" << "0001-01-01";
    }

    void dayJsonHoldsTheMainWindowsTexts()
    {
        QFETCH(QString, lon);
        QFETCH(QString, lat);
        QFETCH(QString, date);
        const clitest::ProcessResult run =
            clitest::runHorizontab({"day", "--lon", lon, "--lat", lat, "--date", date, "--format", "json"});
        QCOMPARE(run.status, 0);
        const QJsonObject window = clitest::parsedJson(run).object()["window"].toObject();

        const QStringList ymd = date.split(QLatin1Char('-'));
        const QStringList inputs = {lon, lat, QString::number(ymd[0].toInt()), QString::number(ymd[1].toInt()),
            QString::number(ymd[2].toInt())};
        const QJsonObject expected = mainWindowAfterCalculating(inputs);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QCOMPARE(window[it.key()], it.value());
        }
        QCOMPARE(window.keys(), expected.keys());
    }

    void tableCsvIsThePeriodWindowsFile_data()
    {
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");  // 0 for the whole year
        QTest::addColumn<double>("elevation");  // whole metres, as the window takes them
        QTest::newRow("Sapporo, a year") << 141.3544 << 43.0621 << 2025 << 0 << 0.0;
        QTest::newRow("Tokyo, February of a leap year, on a hill") << 139.74 << 35.66 << 2024 << 2 << 120.0;
        QTest::newRow("Tromsø in June, midnight sun") << 18.96 << 69.65 << 2024 << 6 << 0.0;
    }

    void tableCsvIsThePeriodWindowsFile()
    {
        QFETCH(double, lon);
        QFETCH(double, lat);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(double, elevation);

        QStringList arguments = {"table", "--lon", QString::number(lon, 'g', 17), "--lat", QString::number(lat, 'g', 17),
            "--year", QString::number(year), "--elevation", QString::number(elevation, 'g', 17), "--format", "csv"};
        if (month) {
            arguments << "--month" << QString::number(month);
        }
        const clitest::ProcessResult run = clitest::runHorizontab(arguments);
        QCOMPARE(run.status, 0);

        QWidget owner;
        RecordingMessages messages;
        yeartable::PeriodTableWindow* window =
            yeartable::openPeriodTableWindow(owner, yeartable::PeriodPlace{lon, lat, QString()}, year, messages);
        window->setOptionalColumns(period::kAllOptionalColumns);
        window->setElevation(elevation);
        QVERIFY(QTest::qWaitFor([&] { return !window->isComputing(); }, 30000));
        window->setMonth(month ? std::optional<int>(month) : std::nullopt);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QVERIFY(window->saveCsvTo(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray file = saved.readAll();
        QVERIFY(file.size() > 1000);
        QCOMPARE(run.out, file);
    }
};

QTEST_MAIN(WindowAgreementTest)
#include "WindowAgreementTest.moc"
