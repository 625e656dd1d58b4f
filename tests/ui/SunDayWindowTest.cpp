#include "PrivateSettings.h"
#include "FindControl.h"
#include "PdfFilePrinterChooser.h"
#include "PdfTools.h"
#include "ScriptedMessages.h"
#include "TestFiles.h"
#include "core/CalcState.h"
#include "places/PlaceIndex.h"
#include "text/Formats.h"
#include "typesetting/Fonts.h"
#include "ui/MainWindow.h"
#include "ui/MessageService.h"
#include "ui/chart/ChartStyle.h"
#include "ui/day/DayAltitudeChart.h"
#include "ui/day/DayInputs.h"
#include "ui/day/DaySheet.h"
#include "ui/day/MoonPanel.h"
#include "ui/day/SunDayWindow.h"
#include "ui/day/SunPathChart.h"
#include "ui/places/PlaceElevations.h"
#include "ui/yeartable/PeriodTableWindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

using namespace horizontab;
using horizontab::day::SunDayWindow;
using horizontab::testing::control;
using horizontab::testing::readFile;

namespace {

struct Inputs {
    const char* longitude;
    const char* latitude;
    const char* year;
    const char* month;
    const char* day;
};

// The days the pictures and values are checked on: each reaches a different branch of the
// drawing (both events, polar day and night, events on the next JST date).
const Inputs kTokyoEquinox{"139.74", "35.66", "2024", "3", "20"};
const Inputs kTromsoMidsummer{"18.95", "69.65", "2024", "6", "21"};
const Inputs kSvalbardMidwinter{"15.6", "78.2", "2024", "12", "21"};
const Inputs kFarWestEquinox{"-170", "20", "2024", "3", "20"};

almanac::SunDay dayOf(const Inputs& in)
{
    return almanac::computeSunDay({std::stod(in.longitude), std::stod(in.latitude), 0},
        {std::stoi(in.year), std::stoi(in.month), std::stoi(in.day)});
}

// Every text of an SVG in order, run into one: the generator writes a label as several
// <text> elements where its glyphs come from different fonts.
// "5時44分38秒" (or "11時49分") as seconds of the day.
int secondsOfClockText(const QString& text)
{
    const QRegularExpression parts(QStringLiteral("(\\d+)時(\\d+)分(?:(\\d+)秒)?"));
    const QRegularExpressionMatch m = parts.match(text);
    return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
}

QString svgTexts(const QString& svg)
{
    QString texts;
    static const QRegularExpression element(QStringLiteral(">([^<]*)</text>"));
    for (const QRegularExpressionMatch& match : element.globalMatch(svg)) {
        texts += match.captured(1);
    }
    return texts;
}

// The texts a painting writes, read back from its SVG.
QString svgOf(const std::function<void(QPainter&)>& paint, const QSize& size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&svg);
    paint(painter);
    painter.end();
    return svgTexts(QString::fromUtf8(buffer.data()));
}

}  // namespace

Q_DECLARE_METATYPE(Inputs)

class SunDayWindowTest : public QObject {
    Q_OBJECT

private:
    CalcState state_;
    testing::ScriptedMessages messages_;
    std::unique_ptr<Form1> main_;

    // Opens the day window from the main window's menu for these inputs.
    SunDayWindow* open(const Inputs& in)
    {
        typeOnMain(in);
        main_->openDayWindow();
        return main_->findChild<SunDayWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void typeOnMain(const Inputs& in)
    {
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", in.longitude}, {"Text2", in.latitude}, {"Text3", in.year}, {"Text4", in.month}, {"Text5", in.day}};
        for (const auto& [name, text] : fields) {
            control<QLineEdit>(main_.get(), name)->setText(QString::fromUtf8(text));
        }
    }

    QString value(QWidget* window, const char* name) { return control<QLabel>(window, name)->text(); }

    QString mainText(const char* name) { return control<QLineEdit>(main_.get(), name)->text(); }

    // The main window's own run for the same inputs.
    void calculateOnMain(const Inputs& in)
    {
        typeOnMain(in);
        QTest::mouseClick(control<QPushButton>(main_.get(), "Command1"), Qt::LeftButton);
    }

    void setElevation(SunDayWindow* window, const char* text)
    {
        auto* field = control<QLineEdit>(window, "elevation");
        field->setFocus();
        field->setText(QString::fromUtf8(text));
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        testing::usePrivateSettings();
        registerJapaneseFontSubstitutes();
    }

    void init()
    {
        // Elevations are kept per place; each test starts at sea level.
        testing::clearSettings();
        messages_.shown.clear();
        main_ = std::make_unique<Form1>(state_, messages_);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }

    void cleanup() { main_.reset(); }

    void inputsThatAreNoDayGetAMessageAndNoWindow_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("message");
        // The first two in the words 計算 uses for the same texts.
        QTest::newRow("longitude") << Inputs{"東京", "35.66", "2024", "3", "20"} << QStringLiteral("数値を入力してください（東経）");
        QTest::newRow("longitude and year") << Inputs{"x", "35.66", "", "3", "20"}
                                            << QStringLiteral("数値を入力してください（東経、年）");
        QTest::newRow("latitude") << Inputs{"139.74", "北", "2024", "3", "20"} << QStringLiteral("数値を入力してください（緯度）");
        QTest::newRow("fraction of a day") << Inputs{"139.74", "35.66", "2024", "3", "20.5"}
                                           << QStringLiteral("年・月・日は整数で入力してください");
        QTest::newRow("29 February 2023") << Inputs{"139.74", "35.66", "2023", "2", "29"}
                                          << QStringLiteral("その日付はありません（2023年2月29日）");
        QTest::newRow("month 13") << Inputs{"139.74", "35.66", "2024", "13", "1"}
                                  << QStringLiteral("その日付はありません（2024年13月1日）");
        QTest::newRow("year 10000") << Inputs{"139.74", "35.66", "10000", "1", "1"}
                                    << QStringLiteral("年は1〜9999の範囲で入力してください");
        // Numbers out of range: the almanac's own words.
        QTest::newRow("longitude 200") << Inputs{"200", "35.66", "2024", "3", "20"}
                                       << QStringLiteral("経度は-180〜180°の範囲で入力してください");
        QTest::newRow("latitude -91") << Inputs{"139.74", "-91", "2024", "3", "20"}
                                      << QStringLiteral("緯度は-90〜90°の範囲で入力してください");
        QTest::newRow("longitude beyond a double") << Inputs{"1e999", "35.66", "2024", "3", "20"}
                                                   << QStringLiteral("数値を入力してください（東経）");
    }

    void inputsThatAreNoDayGetAMessageAndNoWindow()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QString, message);
        QCOMPARE(open(inputs), nullptr);
        QCOMPARE(messages_.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(messages_.shown.front().text), message);
        QVERIFY(!main_->findChild<SunDayWindow*>());
    }

    // The 年間表 opens in the year typed when the almanac takes it as a year, in this year
    // otherwise; the same reading as the day's.
    void yearTypedForTheYearTable()
    {
        const struct {
            const char* typed;
            std::variant<int, text::InputProblem> read;
        } cases[] = {
            {"2024", 2024},
            {"１９９９", 1999},
            {"2024.5", text::NotWhole{{text::InputField::Year}}},
            {"", text::NotANumber{{text::InputField::Year}}},
            {"10000", almanac::AlmanacError{almanac::AlmanacError::Code::YearOutOfRange, 1, 9999}},
        };
        for (const auto& c : cases) {
            const auto read = day::readYear(c.typed);
            QCOMPARE(read.index(), c.read.index());
            if (const int* year = std::get_if<int>(&read)) {
                QCOMPARE(*year, std::get<int>(c.read));
            } else {
                QCOMPARE(text::inputMessage(std::get<text::InputProblem>(read)),
                    text::inputMessage(std::get<text::InputProblem>(c.read)));
            }
        }
    }

    void ordinaryDayAgreesWithTheMainWindow()
    {
        SunDayWindow* window = open(kTokyoEquinox);
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("SunDayWindow"));
        QCOMPARE(window->windowTitle(), QStringLiteral("太陽の一日 — 2024年3月20日"));
        QCOMPARE(value(window, "place"), QStringLiteral("東経 139.74°　北緯 35.66°"));
        QCOMPARE(value(window, "date"), QStringLiteral("2024年3月20日（水）"));

        calculateOnMain(kTokyoEquinox);
        // The IAU model against the main window's own short series: within a second or two,
        // and the main window's transit by its own rule within a minute.
        QVERIFY(std::abs(secondsOfClockText(value(window, "sunrise")) - secondsOfClockText(mainText("Text11"))) <= 2);
        QVERIFY(std::abs(secondsOfClockText(value(window, "sunset")) - secondsOfClockText(mainText("Text16"))) <= 2);
        QVERIFY(std::abs(secondsOfClockText(value(window, "meanTransit")) - secondsOfClockText(mainText("Text15"))) <= 60);
        QCOMPARE(value(window, "transitCaption"), QStringLiteral("南中"));
        QVERIFY(!value(window, "whyTransitsDiffer").isEmpty());

        const QRegularExpression azimuth(QStringLiteral("^\\d+\\.\\d°$"));
        QVERIFY(azimuth.match(value(window, "sunriseAzimuth")).hasMatch());
        QVERIFY(azimuth.match(value(window, "sunsetAzimuth")).hasMatch());
        QVERIFY(azimuth.match(value(window, "transitAltitude")).hasMatch());
        const double rise = value(window, "sunriseAzimuth").chopped(1).toDouble();
        const double set = value(window, "sunsetAzimuth").chopped(1).toDouble();
        QVERIFY(rise > 88 && rise < 91);
        QVERIFY(set > 269 && set < 272);
        QVERIFY(QRegularExpression(QStringLiteral("^12時間\\d\\d分\\d\\d秒$")).match(value(window, "dayLength")).hasMatch());
        QVERIFY(control(window, "polar")->isHidden());

        auto* table = control<QTableView>(window, "crossings");
        QCOMPARE(table->model()->rowCount(), 6);
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("天文薄明"));
        QCOMPARE(table->model()->index(2, 1).data().toString(), QStringLiteral("-7.4°"));
        for (int row = 0; row < 6; ++row) {
            for (int column : {2, 3}) {
                QVERIFY2(table->model()->index(row, column).data().toString().endsWith(QStringLiteral("秒")),
                    qPrintable(table->model()->index(row, column).data().toString()));
            }
        }
        QVERIFY(messages_.shown.empty());
    }

    // The 月 section: the almanac's moon of the date, times to the minute, and the disc lit on
    // the side the place sees lit.
    void moonSectionShowsTheDatesMoon()
    {
        SunDayWindow* window = open(kTokyoEquinox);
        QVERIFY(window);
        QCOMPARE(value(window, "moonrise"), QStringLiteral("13:06"));
        QCOMPARE(value(window, "moonriseAzimuth"), QStringLiteral("方位 60.0°"));
        QCOMPARE(value(window, "moonTransit"), QStringLiteral("20:34"));
        QCOMPARE(value(window, "moonTransitAltitude"), QStringLiteral("高度 77.1°"));
        QCOMPARE(value(window, "moonset"), QStringLiteral("03:20"));
        QCOMPARE(value(window, "moonAge"), QStringLiteral("9.7"));
        QCOMPARE(value(window, "illumination"), QStringLiteral("78%"));
        QCOMPARE(value(window, "phaseName"), QStringLiteral("十三夜"));
        QCOMPARE(value(window, "nextNewMoon"), QStringLiteral("2024-04-09 03:21"));
        QCOMPARE(value(window, "nextFullMoon"), QStringLiteral("2024-03-25 16:00"));
        QVERIFY(!value(window, "moonNote").isEmpty());

        // The next day without a moonrise says so and why.
        SunDayWindow* noRise = open({"139.7414", "35.6581", "2024", "3", "2"});
        QCOMPARE(value(noRise, "moonrise"), QStringLiteral("なし（翌日）"));
        QCOMPARE(value(noRise, "moonriseAzimuth"), QString());
    }

    void moonDiscIsLitOnTheSideThePlaceSees_data()
    {
        QTest::addColumn<double>("illumination");
        QTest::addColumn<bool>("waxing");
        QTest::addColumn<bool>("southern");
        QTest::addColumn<bool>("litOnRight");
        QTest::newRow("waxing crescent, north") << 0.2 << true << false << true;
        QTest::newRow("waxing gibbous, south") << 0.8 << true << true << false;
        QTest::newRow("waning crescent, north") << 0.2 << false << false << false;
        QTest::newRow("waning gibbous, south") << 0.8 << false << true << true;
    }

    void moonDiscIsLitOnTheSideThePlaceSees()
    {
        QFETCH(double, illumination);
        QFETCH(bool, waxing);
        QFETCH(bool, southern);
        QFETCH(bool, litOnRight);
        day::MoonPhaseDisc disc;
        disc.resize(100, 100);
        disc.setPhase(illumination, waxing, southern);
        const QImage image = disc.grab().toImage();
        const auto brightness = [&](int x) { return qGray(image.pixel(x * image.width() / 100, image.height() / 2)); };
        // Near the limb on either side, and the middle: lit or dark as the fraction has it.
        const int right = brightness(92);
        const int left = brightness(8);
        QVERIFY2(litOnRight ? right > left + 60 : left > right + 60, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        const int middle = brightness(50);
        QVERIFY(illumination > 0.5 ? middle > 150 : middle < 150);
    }

    void polarDaysSayWhenTheSunNextSetsOrRises_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("dayLength");
        QTest::addColumn<QString>("polarStart");
        QTest::addColumn<QString>("crossingNote");
        QTest::newRow("白夜") << kTromsoMidsummer << QStringLiteral("24時間（白夜）")
                            << QStringLiteral("白夜：一日中、日が沈みません。次に日が沈むのは 2024年7月")
                            << QStringLiteral("一日中この高度より上");
        QTest::newRow("極夜") << kSvalbardMidwinter << QStringLiteral("0時間（極夜）")
                            << QStringLiteral("極夜：一日中、日が昇りません。次に日が昇るのは 2025年")
                            << QStringLiteral("一日中この高度より下");
    }

    void polarDaysSayWhenTheSunNextSetsOrRises()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QString, dayLength);
        QFETCH(QString, polarStart);
        QFETCH(QString, crossingNote);
        SunDayWindow* window = open(inputs);
        QVERIFY(window);
        QCOMPARE(value(window, "sunrise"), QStringLiteral("―"));
        QCOMPARE(value(window, "sunset"), QStringLiteral("―"));
        QCOMPARE(value(window, "sunriseAzimuth"), QStringLiteral("―"));
        QCOMPARE(value(window, "meanTransit"), QStringLiteral("―"));
        QCOMPARE(value(window, "dayLength"), dayLength);
        QVERIFY(!control(window, "polar")->isHidden());
        QVERIFY2(value(window, "polar").startsWith(polarStart), qPrintable(value(window, "polar")));
        // The crossing of -4° (blue hour) does not happen on either day.
        auto* table = control<QTableView>(window, "crossings");
        QCOMPARE(table->model()->index(4, 2).data().toString(), crossingNote);
    }

    void transitNorthOfTheZenithIsCalledNorthTransit()
    {
        SunDayWindow* window = open({"151.21", "-33.87", "2024", "12", "21"});
        QVERIFY(window);
        QCOMPARE(value(window, "transitCaption"), QStringLiteral("北中"));
        QVERIFY(window->sunDay().transit->northOfZenith);
    }

    void momentsOnTheNextJstDateCarryTheirDate()
    {
        SunDayWindow* window = open(kFarWestEquinox);
        QVERIFY(window);
        for (const char* name : {"sunrise", "transit", "sunset"}) {
            QVERIFY2(value(window, name).contains(QStringLiteral("秒（3月21日）")), qPrintable(value(window, name)));
        }
        QVERIFY(value(window, "meanTransit").endsWith(QStringLiteral("分（3月21日）")));
    }

    // At a pole there is no transit; the window says so and why, and the year's ΔT warning
    // stands beside the values of a year far from ours.
    void thePoleHasNoTransitAndFarYearsAreMarkedUncertain()
    {
        SunDayWindow* window = open({"0", "90", "2024", "6", "21"});
        QVERIFY(window);
        QCOMPARE(value(window, "transit"), QStringLiteral("なし"));
        QCOMPARE(value(window, "transitAltitude"), QStringLiteral("―"));
        QVERIFY(!control(window, "skyNote")->isHidden());
        QVERIFY(value(window, "skyNote").contains(QStringLiteral("南中はありません")));

        window = open({"139.74", "35.66", "500", "6", "21"});
        QVERIFY(window);
        QVERIFY(value(window, "skyNote").startsWith(QStringLiteral("この年の時刻は ΔT の不確かさのため±2分程度の誤差があります")));
        window = open(kTokyoEquinox);
        QVERIFY(control(window, "skyNote")->isHidden());
    }

    // Far west of Japan the last day of 9999 ends on 10000-01-01 JST: those moments are marked,
    // never written with a five-digit year.
    void momentsOutsideTheYearsAreMarkedWithANote()
    {
        SunDayWindow* window = open({"-50", "0", "9999", "12", "31"});
        QVERIFY(window);
        QCOMPARE(value(window, "transit"), QStringLiteral("範囲外"));
        QCOMPARE(value(window, "sunset"), QStringLiteral("範囲外"));
        QVERIFY(value(window, "sunrise").endsWith(QStringLiteral("秒")));
        QVERIFY(!control(window, "outsideYearsNote")->isHidden());
        QVERIFY(control(open(kTokyoEquinox), "outsideYearsNote")->isHidden());
    }

    void elevationOutOfRangeIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("above 9000") << QStringLiteral("9000.5");
        QTest::newRow("below 0") << QStringLiteral("-1");
        QTest::newRow("not a number") << QStringLiteral("富士山");
        QTest::newRow("empty") << QString();
    }

    void elevationOutOfRangeIsRefused()
    {
        QFETCH(QString, text);
        SunDayWindow* window = open(kTokyoEquinox);
        const QString sunrise = value(window, "sunrise");
        setElevation(window, text.toUtf8().constData());
        QCOMPARE(messages_.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(messages_.shown.front().text), QStringLiteral("標高は0〜9000 mの範囲で入力してください"));
        // The field goes back to the elevation the values are for.
        QCOMPARE(control<QLineEdit>(window, "elevation")->text(), QStringLiteral("0"));
        QCOMPARE(value(window, "sunrise"), sunrise);
    }

    void elevationAndDateStepsChangeOnlyTheDayWindow()
    {
        calculateOnMain(kTokyoEquinox);
        const QStringList mainBefore = {mainText("Text3"), mainText("Text4"), mainText("Text5"), mainText("Text11")};
        SunDayWindow* window = open(kTokyoEquinox);
        // Shortcuts work in the active window; the offscreen platform has no window manager to
        // activate a new one.
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        const double sunriseAtSea = window->sunDay().sunrise->hours;

        setElevation(window, "3776");
        QCOMPARE(window->sunDay().observer.elevationM, 3776.0);
        // The horizon lies lower: the sun rises earlier and sets later.
        QVERIFY(window->sunDay().sunrise->hours < sunriseAtSea - 5.0 / 60);
        QVERIFY(window->sunDay().riseSetAltitude < -1.5);

        // Ctrl+→ steps even from the elevation field, which would otherwise move by words.
        QTest::keyClick(control<QLineEdit>(window, "elevation"), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(value(window, "date"), QStringLiteral("2024年3月21日（木）"));
        QTest::mouseClick(control<QPushButton>(window, "previousDay"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(window, "previousDay"), Qt::LeftButton);
        QCOMPARE(value(window, "date"), QStringLiteral("2024年3月19日（火）"));
        QTest::keyClick(window, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(window->sunDay().date, (almanac::CivilDate{2024, 3, 18}));
        QCOMPARE(window->sunDay().observer.elevationM, 3776.0);

        QCOMPARE((QStringList{mainText("Text3"), mainText("Text4"), mainText("Text5"), mainText("Text11")}), mainBefore);
        QVERIFY(messages_.shown.empty());
    }

    // A place the almanac refuses leaves the window on the place it shows: its name, its values,
    // the elevation in the field and the one the next step computes at.
    void aPlaceThatCannotBeShownKeepsTheShownElevation_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("opened from the menu") << true;
        QTest::newRow("followed after 計算") << false;
    }

    void aPlaceThatCannotBeShownKeepsTheShownElevation()
    {
        QFETCH(bool, fromMenu);
        SunDayWindow* window = open(kTokyoEquinox);
        setElevation(window, "40");
        const QString title = window->windowTitle();
        const QString sunrise = value(window, "sunrise");
        PlaceElevations::shared().set(200, 35.66, 350);
        if (fromMenu) {
            QCOMPARE(open({"200", "35.66", "2024", "3", "20"}), window);
        } else {
            window->follow({200, 35.66, 0}, QStringLiteral("どこか"), almanac::CivilDate{2024, 3, 20});
        }
        QCOMPARE(messages_.shown.size(), std::size_t{1});
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(value(window, "sunrise"), sunrise);
        QCOMPARE(control<QLineEdit>(window, "elevation")->text(), QStringLiteral("40"));
        window->nextDay();
        QCOMPARE(window->sunDay().observer.longitude, 139.74);
        QCOMPARE(window->sunDay().observer.elevationM, 40.0);
    }

    void oneDayWindowPerMainWindow()
    {
        SunDayWindow* first = open(kTokyoEquinox);
        SunDayWindow* second = open(kTromsoMidsummer);
        QCOMPARE(second, first);
        QCOMPARE(main_->findChildren<SunDayWindow*>().size(), 1);
        QCOMPARE(value(second, "date"), QStringLiteral("2024年6月21日（金）"));
        QTest::mouseClick(control<QPushButton>(second, "close"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main_->findChildren<SunDayWindow*>().isEmpty());
    }

    void picturesStayInsideTheirRectangle_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QSize>("size");
        for (const auto& [name, inputs] : {std::pair{"Tokyo", kTokyoEquinox}, std::pair{"白夜", kTromsoMidsummer},
                 std::pair{"極夜", kSvalbardMidwinter}, std::pair{"far west", kFarWestEquinox}}) {
            for (const QSize& size : {QSize(440, 250), QSize(1000, 520), QSize(320, 320)}) {
                QTest::addRow("%s %dx%d", name, size.width(), size.height()) << inputs << size;
            }
        }
    }

    void picturesStayInsideTheirRectangle()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QSize, size);
        const almanac::SunDay day = dayOf(inputs);
        const almanac::DaySamples samples = almanac::sampleDay(day);
        const QRectF rect(QPointF(30, 20), QSizeF(size));
        day::DayChartMarks marks;
        marks.nowHours = (day.dayStart + day.dayEnd) / 2 + 3;
        marks.hover = almanac::SunTrack(day.observer, day.date).at(day.dayEnd - 0.1);
        // The moon goes lower than the sun's scale reaches on most days.
        marks.moon = almanac::sampleMoon(day);
        const std::vector<std::pair<const char*, std::function<void(QPainter&)>>> pictures = {
            {"altitude", [&](QPainter& p) { day::paintDayAltitudeChart(p, rect, day, samples, marks); }},
            {"path", [&](QPainter& p) { day::paintSunPathChart(p, rect, day, samples, marks.moon); }},
        };
        for (const auto& [name, paint] : pictures) {
            QPicture picture;
            QPainter painter(&picture);
            paint(painter);
            painter.end();
            const QRect drawn = picture.boundingRect();
            QVERIFY2(rect.toAlignedRect().contains(drawn),
                qPrintable(QStringLiteral("%1 drew %2,%3 %4x%5").arg(QString::fromUtf8(name)).arg(drawn.x()).arg(drawn.y())
                               .arg(drawn.width()).arg(drawn.height())));
        }
    }

    void picturesCarryTheirLabels()
    {
        const almanac::SunDay day = dayOf(kTokyoEquinox);
        const almanac::DaySamples samples = almanac::sampleDay(day);
        const QSize size(700, 360);
        day::DayChartMarks marks;
        marks.nowHours = 15.5;
        marks.hover = almanac::SunTrack(day.observer, day.date).at(9.25);
        const QString altitude = svgOf([&](QPainter& p) { day::paintDayAltitudeChart(p, QRectF(QPoint(), size), day, samples, marks); }, size);
        const QString sunrise = text::clockShortHm(day.date, day.sunrise->hours);
        for (const QString& label : {QStringLiteral("太陽の高度"), QStringLiteral("地平線"), QStringLiteral("日の出 ") + sunrise,
                 QStringLiteral("日の入り "), QStringLiteral("南中 "), QStringLiteral("現在 15:30"), QStringLiteral("9時15分00秒"),
                 QStringLiteral("12時"), QStringLiteral("60°"), QStringLiteral("ブルーアワー"), QStringLiteral("ゴールデンアワー")}) {
            QVERIFY2(altitude.contains(label), qPrintable(label));
        }

        const QString path = svgOf([&](QPainter& p) { day::paintSunPathChart(p, QRectF(QPoint(), QSize(400, 400)), day, samples); },
            QSize(400, 400));
        for (const QString& label : {QStringLiteral("太陽の通り道"), QStringLiteral("北"), QStringLiteral("東"), QStringLiteral("南"),
                 QStringLiteral("西"), QStringLiteral("30°"), QStringLiteral("60°"),
                 QStringLiteral("日の出") + text::azimuthSign(day.sunrise->azimuth),
                 QStringLiteral("日の入り") + text::azimuthSign(day.sunset->azimuth),
                 // Every whole hour with the sun up, in order.
                 QStringLiteral("67891011121314151617")}) {
            QVERIFY2(path.contains(label), qPrintable(label));
        }
    }

    // Each picture draws the moon as its box says, with its legend entry only then; what is
    // saved follows, and the next window opens with the same choice.
    void moonOnThePicturesFollowsItsChoiceAndIsRemembered()
    {
        SunDayWindow* window = open(kTokyoEquinox);
        auto* altitude = control<QCheckBox>(window, "moonAltitude");
        auto* path = control<QCheckBox>(window, "moonPath");
        QVERIFY(altitude->isChecked() && path->isChecked());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("day.svg"));
        const QString moonStroke = QStringLiteral("stroke=\"%1\"").arg(chart::kMoonColour.name());
        const auto saved = [&] {
            const bool written = window->saveTo(file);
            return written ? QString::fromUtf8(readFile(file)) : QString();
        };
        QString svg = saved();
        QVERIFY(svgTexts(svg).contains(QStringLiteral("月の高度")));
        QVERIFY(svg.contains(moonStroke));

        altitude->setChecked(false);
        svg = saved();
        QVERIFY(!svgTexts(svg).contains(QStringLiteral("月の高度")));
        QVERIFY(svg.contains(moonStroke));  // the path still has it
        path->setChecked(false);
        svg = saved();
        QVERIFY(!svg.isEmpty());
        QVERIFY(!svg.contains(moonStroke));

        path->setChecked(true);
        window->close();
        main_ = std::make_unique<Form1>(state_, messages_);
        SunDayWindow* next = open(kTokyoEquinox);
        QVERIFY(!control<QCheckBox>(next, "moonAltitude")->isChecked());
        QVERIFY(control<QCheckBox>(next, "moonPath")->isChecked());
        QVERIFY(!next->sheetMoon().points.empty());
    }

    // The legend names each colour the bands show, and no colour they do not.
    void labelsNeverOverlap_data()
    {
        QTest::addColumn<Inputs>("inputs");
        // Where sunrise, transit and sunset crowd together, or the path runs close to the
        // circle or to the zenith, at the windows' usual and smallest sizes.
        const std::vector<std::pair<const char*, Inputs>> days = {
            {"66.5N winter solstice", {"25.0", "66.5", "2024", "12", "21"}},
            {"70N summer solstice", {"25.0", "70", "2024", "6", "21"}},
            {"equator equinox", {"0", "0", "2024", "3", "20"}},
            {"Tokyo summer solstice", {"139.74", "35.66", "2025", "6", "21"}},
        };
        for (const auto& [name, inputs] : days) {
            QTest::newRow(name) << inputs;
        }
    }

    void labelsNeverOverlap()
    {
        QFETCH(Inputs, inputs);
        const almanac::SunDay day = dayOf(inputs);
        const almanac::DaySamples samples = almanac::sampleDay(day);
        day::DayChartMarks marks;
        marks.nowHours = day.transit ? day.transit->hours : 12.0;
        marks.hover = almanac::SunTrack(day.observer, day.date).at(*marks.nowHours + 0.2);
        // The path's legend for the moon and the sun's read-out take their room from the same labels.
        const std::vector<almanac::MoonPoint> moon = almanac::sampleMoon(day);
        // Each picture at its usual size and at the smallest the window gives it.
        for (const auto& [altitudeSize, pathSize] : {std::pair(QSize(660, 330), QSize(400, 400)), std::pair(QSize(440, 250), QSize(260, 260))}) {
            QImage image(altitudeSize.expandedTo(pathSize), QImage::Format_RGB32);
            QPainter painter(&image);
            const std::vector<std::tuple<const char*, QRectF, std::vector<QRectF>>> pictures = {
                {"altitude", QRectF(QPointF(0, 0), QSizeF(altitudeSize)),
                    day::paintDayAltitudeChart(painter, QRectF(QPointF(0, 0), QSizeF(altitudeSize)), day, samples, marks)},
                {"path", QRectF(QPointF(0, 0), QSizeF(pathSize)),
                    day::paintSunPathChart(painter, QRectF(QPointF(0, 0), QSizeF(pathSize)), day, samples, moon, marks.hover)},
            };
            for (const auto& [name, rect, labels] : pictures) {
                QVERIFY(labels.size() >= 3);
                for (std::size_t i = 0; i < labels.size(); ++i) {
                    QVERIFY2(rect.contains(labels[i]), name);
                    for (std::size_t j = 0; j < i; ++j) {
                        QVERIFY2(!labels[i].intersects(labels[j]),
                            qPrintable(QStringLiteral("%1 %2x%3: label %4 over label %5")
                                           .arg(QString::fromUtf8(name)).arg(rect.width()).arg(rect.height()).arg(i).arg(j)));
                    }
                }
            }
        }
    }

    void legendNamesExactlyTheDrawnBands_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("legend");
        const QString golden = QStringLiteral("ゴールデンアワー");
        const QString goldenBelow = QStringLiteral("ゴールデンアワー（日の出前・日の入り後）");
        QTest::newRow("Tokyo") << kTokyoEquinox
                               << QStringList{QStringLiteral("夜"), QStringLiteral("天文薄明"), QStringLiteral("航海薄明"),
                                      QStringLiteral("ブルーアワー"), goldenBelow, golden, QStringLiteral("昼")};
        QTest::newRow("白夜") << kTromsoMidsummer << QStringList{golden, QStringLiteral("昼")};
        QTest::newRow("極夜") << kSvalbardMidwinter
                               << QStringList{QStringLiteral("夜"), QStringLiteral("天文薄明"), QStringLiteral("航海薄明")};
    }

    void legendNamesExactlyTheDrawnBands()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, legend);
        const almanac::SunDay day = dayOf(inputs);
        const almanac::DaySamples samples = almanac::sampleDay(day);
        const QRectF rect(0, 0, 1600, 500);
        const day::DayAltitudeGeometry g(rect, day, samples);
        QStringList texts;
        QSet<QRgb> legendColours;
        for (const chart::LegendEntry& entry : g.legend()) {
            texts << entry.text;
            legendColours.insert(entry.colour.rgb());
        }
        QCOMPARE(texts, legend);

        QImage image(rect.size().toSize(), QImage::Format_RGB32);
        {
            QPainter painter(&image);
            day::paintDayAltitudeChart(painter, rect, day, samples);
        }
        // Every colour a band can have; what else the plot shows (lines, labels) is none of them.
        QSet<QRgb> bandColours;
        for (almanac::Light light : {almanac::Light::Night, almanac::Light::Astronomical, almanac::Light::Nautical,
                 almanac::Light::Civil, almanac::Light::Day}) {
            for (almanac::Tint tint : {almanac::Tint::None, almanac::Tint::Blue, almanac::Tint::Golden}) {
                bandColours.insert(chart::spanColour(light, tint).rgb());
            }
        }
        QSet<QRgb> drawn;
        const QRect plot = g.plot().toAlignedRect().adjusted(2, 2, -2, -2);
        for (int y = plot.top(); y <= plot.bottom(); y += 7) {
            for (int x = plot.left(); x <= plot.right(); ++x) {
                if (bandColours.contains(image.pixel(x, y))) {
                    drawn.insert(image.pixel(x, y));
                }
            }
        }
        QCOMPARE(drawn, legendColours);
    }

    // The blue and golden hours as spans from the crossings that bound them, worded where the
    // day has no bound or no such hour.
    void tintedHoursAreSpansBesideTheCrossings_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("patterns");  // morning blue, evening blue, morning golden, evening golden
        const QString span = QStringLiteral("^\\d+:\\d\\d–\\d+:\\d\\d$");
        QTest::newRow("Tokyo") << kTokyoEquinox << QStringList{span, span, span, span};
        QTest::newRow("白夜") << kTromsoMidsummer
                              << QStringList{QStringLiteral("^なし$"), QStringLiteral("^なし$"), QStringLiteral("^\\d+:\\d\\d.*まで$"),
                                     QStringLiteral("^\\d+:\\d\\d.*から$")};
        QTest::newRow("極夜") << kSvalbardMidwinter << QStringList(4, QStringLiteral("^なし$"));
    }

    void tintedHoursAreSpansBesideTheCrossings()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, patterns);
        SunDayWindow* window = open(inputs);
        QVERIFY(window);
        const char* const names[] = {"morningBlueHour", "eveningBlueHour", "morningGoldenHour", "eveningGoldenHour"};
        for (int i = 0; i < 4; ++i) {
            const QString text = value(window, names[i]);
            QVERIFY2(QRegularExpression(patterns[i]).match(text).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(names[i], text)));
        }
        // The morning's blue hour runs from the −6° crossing to the −4° one, its golden hour on to +6°.
        const almanac::SunDay& day = window->sunDay();
        if (day.crossings[3].rising && day.crossings[4].rising && day.crossings[5].rising) {
            const auto at = [&](std::size_t i) { return text::clockShortHm(day.date, *day.crossings[i].rising); };
            QCOMPARE(value(window, "morningBlueHour"), at(3) + QStringLiteral("–") + at(4));
            QCOMPARE(value(window, "morningGoldenHour"), at(4) + QStringLiteral("–") + at(5));
        }
    }

    // On a small chart the hourly dots crowd, and only every second or third hour keeps its label.
    void hourLabelsThinOutWhereTheDotsCrowd()
    {
        const std::vector<QPointF> spread{{0, 0}, {30, 0}, {60, 0}};
        const std::vector<QPointF> close{{0, 0}, {14, 0}, {28, 0}};
        const std::vector<QPointF> crowded{{0, 0}, {5, 0}, {10, 0}};
        QCOMPARE(day::hourLabelStep(spread, 11), 1);
        QCOMPARE(day::hourLabelStep(close, 11), 2);
        QCOMPARE(day::hourLabelStep(crowded, 11), 6);
        QCOMPARE(day::hourLabelStep({}, 11), 1);

        const almanac::SunDay day = dayOf(kTokyoEquinox);
        const almanac::DaySamples samples = almanac::sampleDay(day);
        const QSize small(200, 200);
        const QString texts = svgOf([&](QPainter& p) { day::paintSunPathChart(p, QRectF(QPoint(), small), day, samples); }, small);
        QVERIFY2(!texts.contains(QStringLiteral("67891011")), qPrintable(texts));
        QVERIFY2(texts.contains(QStringLiteral("12")), qPrintable(texts));
    }

    void hoverReadsOutTheSunUnderThePointer()
    {
        SunDayWindow* window = open(kTokyoEquinox);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* chart = control<day::DayAltitudeChart>(window, "altitudeChart");
        const day::DayAltitudeGeometry g(QRectF(chart->rect()), window->sunDay(), window->samples());
        const auto moveTo = [&](const QPointF& at) {
            QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(chart, &move);
        };
        moveTo(QPointF(g.x(12.0), g.plot().center().y()));
        QVERIFY2(chart->hoverText().startsWith(QStringLiteral("11時5")) || chart->hoverText().startsWith(QStringLiteral("12時0")),
            qPrintable(chart->hoverText()));
        QVERIFY(chart->hoverText().contains(QStringLiteral("高度 5")));
        QVERIFY(chart->hoverText().contains(QStringLiteral("方位 1")));
        moveTo(QPointF(2, 2));
        QVERIFY(chart->hoverText().isEmpty());
        moveTo(QPointF(g.x(12.0), g.plot().center().y()));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(chart, &leave);
        QVERIFY(chart->hoverText().isEmpty());
    }

    void nowLineOnlyOnTheDayThatIsToday()
    {
        const almanac::SunDay day = dayOf(kTokyoEquinox);
        const QDateTime noonJst(QDate(2024, 3, 20), QTime(12, 0), QTimeZone(9 * 3600));
        QCOMPARE(SunDayWindow::nowInDay(day, noonJst), std::optional<double>(12.0));
        QCOMPARE(SunDayWindow::nowInDay(day, noonJst.toUTC()), std::optional<double>(12.0));
        QCOMPARE(SunDayWindow::nowInDay(day, noonJst.addDays(1)), std::nullopt);
        QCOMPARE(SunDayWindow::nowInDay(day, noonJst.addDays(-1)), std::nullopt);
    }

    // A place picked from the list names the day in the title, the heading, the exports and
    // the suggested file name; a position typed by hand goes by its coordinates.
    void aPickedPlaceNamesTheDayEverywhere()
    {
        typeOnMain({"", "", "2025", "6", "21"});
        const places::Place& naha = *places::bestMatches("那覇").front();
        main_->pickPlace(naha);
        main_->openDayWindow();
        auto* window = main_->findChild<SunDayWindow*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(window);
        const QString name = QString::fromStdString(places::displayName(naha));
        QCOMPARE(window->windowTitle(), QStringLiteral("太陽の一日 — %1 2025年6月21日").arg(name));
        QVERIFY(value(window, "place").startsWith(name + QStringLiteral("　東経 ")));
        QVERIFY(day::sheetHeading(window->sunDay(), name).startsWith(QStringLiteral("太陽の一日　%1　東経").arg(name)));

        QString suggested;
        window->output().setSavePathChooser([&suggested](const QString&, const QString& path, const QString&) {
            suggested = path;
            return QString();
        });
        QTest::mouseClick(control<QPushButton>(window, "save"), Qt::LeftButton);
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("太陽の一日_%1_2025-06-21.png").arg(name));

        QTemporaryDir dir;
        QVERIFY(window->saveTo(dir.filePath(QStringLiteral("day.svg"))));
        const QByteArray svg = readFile(dir.filePath(QStringLiteral("day.svg")));
        QVERIFY(svgTexts(QString::fromUtf8(svg)).contains(day::sheetHeading(window->sunDay(), name)));
        QVERIFY(svg.contains(QStringLiteral("<title>太陽の一日 — %1 2025年6月21日</title>").arg(name).toUtf8()));

        // A longitude typed by hand is no longer the picked place's.
        auto* longitude = control<QLineEdit>(main_.get(), "Text1");
        QTest::keyClick(longitude, Qt::Key_End);
        QTest::keyClick(longitude, Qt::Key_1);
        main_->openDayWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("太陽の一日 — 2025年6月21日"));
        QVERIFY(value(window, "place").startsWith(QStringLiteral("東経 ")));
        QTest::mouseClick(control<QPushButton>(window, "save"), Qt::LeftButton);
        QCOMPARE(QFileInfo(suggested).fileName(),
            QStringLiteral("太陽の一日_東経%1_北緯%2_2025-06-21.png").arg(mainText("Text1"), mainText("Text2")));
    }

    // The printout is one page with the pictures and every value the window shows, in the
    // window's words: its named labels (values, captions, notes) and its crossing table.
    void printoutCarriesEveryValueTheWindowShows_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("polar");
        QTest::newRow("Tokyo at midsummer") << Inputs{"139.69", "35.69", "2025", "6", "21"} << QString();
        QTest::newRow("70 N at midsummer") << Inputs{"25", "70", "2025", "6", "21"} << QStringLiteral("白夜");
        QTest::newRow("70 N at midwinter") << Inputs{"25", "70", "2025", "12", "21"} << QStringLiteral("極夜");
    }

    void printoutCarriesEveryValueTheWindowShows()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QString, polar);
        SunDayWindow* window = open(inputs);
        QVERIFY(window);
        QStringList shown;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->objectName().isEmpty() && label->isVisibleTo(window) && !label->text().isEmpty()) {
                shown << label->text();
            }
        }
        const QAbstractItemModel* crossings = control<QTableView>(window, "crossings")->model();
        for (int column = 0; column < crossings->columnCount(); ++column) {
            shown << crossings->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < crossings->rowCount(); ++row) {
                shown << crossings->index(row, column).data().toString();
            }
        }
        QVERIFY(shown.contains(value(window, "moonAge")));
        QCOMPARE(value(window, "dayLength").contains(polar), true);
        QCOMPARE(control(window, "polar")->isVisibleTo(window), !polar.isEmpty());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        testing::PdfFilePrinterChooser chooser(path);
        window->output().setPrinterChooser(chooser);
        QTest::mouseClick(control<QPushButton>(window, "print"), Qt::LeftButton);
        QVERIFY(messages_.shown.empty());
        QCOMPARE(fixtures::pdfPageCount(path), 1);
        // A sentence wraps where the page's width ends it: compared without blanks and line ends.
        // The font draws ― and — alike, and the PDF reads both back as —.
        const auto unbroken = [](QString text) {
            return text.remove(QRegularExpression(QStringLiteral("[\\s　]"))).replace(QChar(0x2015), QChar(0x2014));
        };
        const QString printed = unbroken(fixtures::pdfTextLines(path).join(QString()));
        for (const QString& text : std::as_const(shown)) {
            QVERIFY2(printed.contains(unbroken(text)), qPrintable(text));
        }
        // The two pictures are there too, and nothing is lettered below 7 pt.
        QVERIFY(printed.contains(QStringLiteral("太陽の通り道")));
        const QSizeF page = fixtures::pdfPageSize(path);
        QVERIFY(page.width() > page.height());
        double smallest = 1e9;
        for (const fixtures::PdfWord& word : fixtures::pdfWords(path)) {
            smallest = std::min(smallest, word.yMax - word.yMin);
        }
        // A word's box is as tall as its font, a little more than the type size.
        QVERIFY2(smallest >= 7 * 1.05, qPrintable(QString::number(smallest)));
    }

    // Paper takes the light palette whatever the window shows, so that neither a summer's
    // night nor a polar night's whole day prints as a block of ink; the window and the
    // pictures saved from it keep the sky's deep night.
    void printsLightWhileTheScreenKeepsItsNight_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::newRow("Tokyo at midsummer") << Inputs{"139.69", "35.69", "2025", "6", "21"};
        QTest::newRow("70 N at midwinter") << Inputs{"25", "70", "2025", "12", "21"};
    }

    void printsLightWhileTheScreenKeepsItsNight()
    {
        QFETCH(Inputs, inputs);
        SunDayWindow* window = open(inputs);
        QVERIFY(window);
        QCOMPARE(control<day::DayAltitudeChart>(window, "altitudeChart")->chartPalette(), chart::kScreenPalette);
        QCOMPARE(control<day::SunPathChart>(window, "pathChart")->chartPalette(), chart::kScreenPalette);

        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("day.png"));
        QVERIFY(window->saveTo(png));
        const QImage shown(png);
        QVERIFY(fixtures::darkShare(shown, shown.rect()) > 0.1);

        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        testing::PdfFilePrinterChooser chooser(printed);
        window->output().setPrinterChooser(chooser);
        QTest::mouseClick(control<QPushButton>(window, "print"), Qt::LeftButton);
        const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
        QVERIFY(window->saveTo(saved));
        QVERIFY(messages_.shown.empty());
        for (const QString& pdf : {printed, saved}) {
            const QImage page = fixtures::pdfPageImage(pdf, 1);
            QVERIFY(page.width() > page.height());
            // The lettering alone takes about 1 %; the screen's colours took 8 % in Tokyo, 19 %
            // on the polar night.
            const double pageDark = fixtures::darkShare(page, page.rect());
            QVERIFY2(pageDark < 0.025, qPrintable(QString::number(pageDark)));
        }
    }

    // 明るい配色 shows the printout's colours and saves the pictures in them; the choice is one
    // for the day window and the 年間表 and is remembered.
    void lightColoursOnScreenOnlyWhenAskedAndSharedWithTheYearTable()
    {
        SunDayWindow* window = open(Inputs{"25", "70", "2025", "12", "21"});
        auto* choice = control<QCheckBox>(window, "lightChartChoice");
        QVERIFY(!choice->isChecked());
        choice->click();
        QCOMPARE(control<day::DayAltitudeChart>(window, "altitudeChart")->chartPalette(), chart::kLightPalette);
        QCOMPARE(control<day::SunPathChart>(window, "pathChart")->chartPalette(), chart::kLightPalette);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("light.png"));
        QVERIFY(window->saveTo(png));
        const QImage saved(png);
        QVERIFY(fixtures::darkShare(saved, saved.rect()) < 0.02);

        QWidget owner;
        const yeartable::PeriodTableWindow yearTable(yeartable::PeriodPlace{25, 70, QString()}, 2025, messages_, &owner);
        QVERIFY(yearTable.lightChart());
        main_ = std::make_unique<Form1>(state_, messages_);
        window = open(kTokyoEquinox);
        QVERIFY(control<QCheckBox>(window, "lightChartChoice")->isChecked());
        control<QCheckBox>(window, "lightChartChoice")->click();
        QCOMPARE(control<day::DayAltitudeChart>(window, "altitudeChart")->chartPalette(), chart::kScreenPalette);
    }

    void savesAndPrintsBothPictures()
    {
        SunDayWindow* window = open(kTokyoEquinox);
        QTemporaryDir dir;
        QVERIFY(window->saveTo(dir.filePath(QStringLiteral("day.png"))));
        QImageReader png(dir.filePath(QStringLiteral("day.png")));
        QCOMPARE(png.size(), (day::kSheetSize * 2).toSize());

        QVERIFY(window->saveTo(dir.filePath(QStringLiteral("day.SVG"))));
        const QString svgText = svgTexts(QString::fromUtf8(readFile(dir.filePath(QStringLiteral("day.SVG")))));
        QVERIFY(svgText.contains(day::sheetHeading(window->sunDay(), QString())));
        QVERIFY(svgText.contains(QStringLiteral("太陽の通り道")));

        // The PDF is the printed page with the values; the pictures alone have none.
        QVERIFY(window->saveTo(dir.filePath(QStringLiteral("day.pdf"))));
        QVERIFY(fixtures::pdfTextLines(dir.filePath(QStringLiteral("day.pdf"))).join(' ').contains(value(window, "dayLength")));
        QVERIFY(!svgText.contains(value(window, "dayLength")));

        testing::PdfFilePrinterChooser chooser(dir.filePath(QStringLiteral("printed.pdf")));
        window->output().setPrinterChooser(chooser);
        QTest::mouseClick(control<QPushButton>(window, "print"), Qt::LeftButton);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("printed.pdf"))).size() > 1000);
        QVERIFY(messages_.shown.empty());

        QVERIFY(!window->saveTo(dir.filePath(QStringLiteral("day.jpg"))));
        QVERIFY(!window->saveTo(dir.filePath(QStringLiteral("no-such-folder/day.png"))));
        QVERIFY(!window->saveTo(dir.filePath(QStringLiteral("no-such-folder/day.svg"))));
        QCOMPARE(messages_.shown.size(), std::size_t{3});
        QVERIFY(QString::fromStdString(messages_.shown[0].text).startsWith(QStringLiteral("ファイル名の拡張子を .png、.svg、.pdf のどれかにしてください。")));
        QVERIFY(QString::fromStdString(messages_.shown[1].text).startsWith(QStringLiteral("保存できませんでした。\n")));
    }
};

QTEST_MAIN(SunDayWindowTest)
#include "SunDayWindowTest.moc"
