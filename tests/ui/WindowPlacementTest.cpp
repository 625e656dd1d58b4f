// Where windows open: inside the screen's available area, and where the user left them when
// that still fits.
#include "PrivateSettings.h"
#include "ScriptedMessages.h"
#include "core/CalcState.h"
#include "typesetting/Fonts.h"
#include "ui/MainWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/day/SunDayWindow.h"
#include "ui/yeartable/PeriodTableWindow.h"

#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace horizontab;
using horizontab::day::SunDayWindow;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private:
    CalcState state_;
    testing::ScriptedMessages messages_;
    std::unique_ptr<Form1> main_;

    QRect available() const { return main_->screen()->availableGeometry(); }

    SunDayWindow* openDayWindow()
    {
        main_->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("2024"));
        main_->findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("6"));
        main_->findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(QStringLiteral("21"));
        main_->openDayWindow();
        auto* window = main_->findChild<SunDayWindow*>(QString(), Qt::FindDirectChildrenOnly);
        QCoreApplication::processEvents();
        return window;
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
        testing::clearSettings();
        main_ = std::make_unique<Form1>(state_, messages_);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }

    void cleanup() { main_.reset(); }

    void framesAreFittedIntoTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("fitted");
        // A screen of 1366x768 with a panel of 32 pixels at the top.
        QTest::newRow("inside stays") << QRect(100, 100, 800, 600) << QSize(0, 0) << QRect(100, 100, 800, 600);
        QTest::newRow("under the panel moves down") << QRect(100, 10, 800, 600) << QSize(0, 0) << QRect(100, 32, 800, 600);
        QTest::newRow("past the right moves left") << QRect(1000, 100, 800, 600) << QSize(0, 0) << QRect(566, 100, 800, 600);
        QTest::newRow("too tall shrinks") << QRect(153, -16, 1060, 800) << QSize(0, 0) << QRect(153, 32, 1060, 736);
        QTest::newRow("shrinks down to its minimum, title bar in the area")
            << QRect(-70, -56, 944, 860) << QSize(944, 860) << QRect(0, 32, 944, 860);
        QTest::newRow("wider than the area") << QRect(-200, 50, 1600, 600) << QSize(0, 0) << QRect(0, 50, 1366, 600);
    }

    void framesAreFittedIntoTheAvailableArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QSize, minimum);
        QFETCH(QRect, fitted);
        QCOMPARE(fitFrameInto(frame, minimum, QRect(0, 32, 1366, 736)), fitted);
    }

    // The offscreen screen is smaller than the 年間表's and the day window's first sizes.
    void everyWindowOpensInsideTheAvailableArea()
    {
        QVERIFY(available().width() < 1060);
        SunDayWindow* day = openDayWindow();
        main_->openPeriodTable();
        auto* table = main_->findChild<yeartable::PeriodTableWindow*>();
        for (QWidget* window : std::initializer_list<QWidget*>{main_.get(), day, table}) {
            QTRY_VERIFY2(window->frameGeometry().topLeft().y() >= available().top(), qPrintable(window->objectName()));
            QVERIFY2(window->frameGeometry().left() >= available().left(), qPrintable(window->objectName()));
        }
        for (QWidget* window : std::initializer_list<QWidget*>{day, table}) {
            QTRY_VERIFY2(available().contains(window->frameGeometry()), qPrintable(window->objectName()));
        }
        // The main window's layout fixes its size: it may reach past the bottom, never above.
        QCOMPARE(main_->size(), main_->minimumSize());
    }

    void aWindowReopensWhereItWasLeftWhenThatStillFits()
    {
        SunDayWindow* day = openDayWindow();
        const QRect left(available().topLeft() + QPoint(20, 30), QSize(700, 500));
        day->resize(left.size());
        day->move(left.topLeft());
        QTRY_COMPARE(day->frameGeometry().topLeft(), left.topLeft());
        const QSize size = day->size();
        day->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        day = openDayWindow();
        QCOMPARE(day->size(), size);
        QCOMPARE(day->frameGeometry().topLeft(), left.topLeft());

        // Closing the main window closes the day window first, which keeps its place.
        day->move(left.topLeft() + QPoint(10, 10));
        main_->close();
        const QSettings settings(QSettings::IniFormat, QSettings::UserScope, "horizontab", "horizontab");
        QCOMPARE(settings.value("windowPlacement/SunDayWindow/frame").toRect().topLeft(), left.topLeft() + QPoint(10, 10));
    }

    void aRememberedPlaceOffTheScreenIsNotRestored()
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "horizontab", "horizontab");
        settings.setValue("windowPlacement/SunDayWindow/frame", QRect(3000, 2000, 900, 700));
        settings.setValue("windowPlacement/SunDayWindow/size", QSize(900, 700));
        settings.sync();
        SunDayWindow* day = openDayWindow();
        QTRY_VERIFY(available().contains(day->frameGeometry()));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
