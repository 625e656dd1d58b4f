#include "core/CalcState.h"
#include "typesetting/Fonts.h"
#include "ui/ExplanationWindows.h"
#include "ui/MainWindow.h"
#include "ui/explain/Diagrams.h"
#include "ui/explain/ExplanationWindow.h"

#include "FindControl.h"
#include "ScriptedMessages.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace horizontab;
using horizontab::testing::ScriptedMessages;
using horizontab::testing::control;

namespace {

QString formName(int form)
{
    return QStringLiteral("Form%1").arg(form);
}

// The button on the main window that opens Form3 .. Form6.
const char* openerOf(int form)
{
    static const char* const openers[] = {"Command4", "Command5", "Command6", "Command7"};
    return openers[form - 3];
}

QList<QWidget*> topLevelsNamed(const QString& name)
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            found.append(widget);
        }
    }
    return found;
}

QPoint centredPosition(const QWidget* window)
{
    const QRect screen = window->screen()->geometry();
    const QSize outer = window->frameGeometry().size();
    return {screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2};
}

// Whether every pixel of the image inside `area` (in image pixels) has the colour `colour`.
bool uniform(const QImage& image, const QRect& area, const QColor& colour, QPoint* offender)
{
    const QRect clipped = area.intersected(image.rect());
    const QRgb expected = colour.rgba();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (image.pixel(x, y) != expected) {
                *offender = QPoint(x, y);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class ExplanationWindowsTest : public QObject {
    Q_OBJECT

private:
    CalcState state_;
    ScriptedMessages messages_;
    std::unique_ptr<Form1> main_;

    QWidget* press(int form)
    {
        QTest::mouseClick(control<QPushButton>(main_.get(), openerOf(form)), Qt::LeftButton);
        return main_->explanationWindows().window(form);
    }

    void discardClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void verifyFolded(bool folded)
    {
        QCOMPARE(control(main_.get(), "Label26")->isVisible(), folded);
        for (const char* note : {"Label27", "Label28", "Label29"}) {
            QCOMPARE(control(main_.get(), note)->isVisible(), !folded);
        }
    }

private slots:
    void initTestCase() { registerJapaneseFontSubstitutes(); }

    void init()
    {
        main_ = std::make_unique<Form1>(state_, messages_);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }

    void cleanup()
    {
        main_.reset();
        discardClosedWindows();
    }

    void windowsAreBuiltAsLaidOut_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("button");
        // Pixels at 96 dpi, 15 twips each; the button in window coordinates.
        QTest::newRow("Form3") << 3 << QStringLiteral("黄経・赤経・赤緯") << QSize(385, 360) << QRect(-2, -9, 805, 601)
                               << QRect(301, 309, 67, 33);
        QTest::newRow("Form4") << 4 << QStringLiteral("時角") << QSize(624, 538) << QRect() << QRect(526, 486, 67, 33);
        QTest::newRow("Form5") << 5 << QStringLiteral("太陽の視黄経・二十四節気") << QSize(409, 475) << QRect()
                               << QRect(318, 426, 67, 33);
        QTest::newRow("Form6") << 6 << QStringLiteral("恒星時") << QSize(400, 405) << QRect(-3, -4, 682, 569)
                               << QRect(311, 353, 67, 33);
    }

    void windowsAreBuiltAsLaidOut()
    {
        QFETCH(int, form);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QRect, picture);
        QFETCH(QRect, button);

        QWidget* window = press(form);
        QVERIFY(window);
        QCOMPARE(window->objectName(), formName(form));
        QVERIFY(window->isWindow());
        QVERIFY(!window->parentWidget());
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), client);
        QCOMPARE(window->minimumSize(), client);
        QCOMPARE(window->maximumSize(), client);

        auto* box = window->findChild<QWidget*>(QStringLiteral("Picture1"));
        QCOMPARE(box != nullptr, !picture.isNull());
        if (box) {
            QCOMPARE(box->geometry(), picture);
        }
        auto* back = control<QPushButton>(window, "Command1");
        QCOMPARE(back->text(), QStringLiteral("戻る"));
        QCOMPARE(QRect(back->mapTo(window, QPoint(0, 0)), back->size()), button);
        if (box) {
            QCOMPARE(back->parentWidget(), box);
        }
    }

    void pressingTwiceKeepsOneCentredWindow_data()
    {
        QTest::addColumn<int>("form");
        for (int form = 3; form <= 6; ++form) {
            QTest::newRow(qPrintable(formName(form))) << form;
        }
    }

    void pressingTwiceKeepsOneCentredWindow()
    {
        QFETCH(int, form);
        QWidget* first = press(form);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->frameGeometry().topLeft(), centredPosition(first));

        first->move(5, 7);
        QWidget* second = press(form);
        QCOMPARE(second, first);
        QCOMPARE(topLevelsNamed(formName(form)).size(), 1);
        QVERIFY(second->isVisible());
        QCOMPARE(second->frameGeometry().topLeft(), centredPosition(second));
    }

    void backHidesAndTheNextPressCentresAgain()
    {
        QWidget* window = press(4);
        window->move(12, 34);
        QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(main_->isVisible());
        QCOMPARE(main_->explanationWindows().window(4), window);

        QCOMPARE(press(4), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->frameGeometry().topLeft(), centredPosition(window));
    }

    void allFourOpenTogetherAndEndWithTheMainWindow()
    {
        QList<QPointer<QWidget>> windows;
        for (int form = 3; form <= 6; ++form) {
            windows.append(press(form));
        }
        for (const QPointer<QWidget>& window : windows) {
            QVERIFY(window && window->isVisible());
        }
        QVERIFY(main_->isVisible());

        // The main window stays usable meanwhile: a calculation runs beside the four windows.
        control<QLineEdit>(main_.get(), "Text3")->setText(QStringLiteral("2024"));
        control<QLineEdit>(main_.get(), "Text4")->setText(QStringLiteral("3"));
        control<QLineEdit>(main_.get(), "Text5")->setText(QStringLiteral("20"));
        QTest::mouseClick(control<QPushButton>(main_.get(), "Command1"), Qt::LeftButton);
        QCOMPARE(state_.CALCDONE, 1);
        for (const QPointer<QWidget>& window : windows) {
            QVERIFY(window && window->isVisible());
        }

        main_.reset();
        discardClosedWindows();
        for (const QPointer<QWidget>& window : windows) {
            QVERIFY(!window);
        }
    }

    void closingThroughTheFrameDiscardsTheWindow()
    {
        QPointer<QWidget> old = press(5);
        QVERIFY(old->close());
        discardClosedWindows();
        QVERIFY(!old);
        QVERIFY(!main_->explanationWindows().window(5));
        QVERIFY(main_->isVisible());

        QWidget* renewed = press(5);
        QVERIFY(renewed && renewed->isVisible());
        QCOMPARE(topLevelsNamed(formName(5)).size(), 1);
        QCOMPARE(renewed->frameGeometry().topLeft(), centredPosition(renewed));
    }

    void notesFoldFromAnyDefinitionLine_data()
    {
        QTest::addColumn<QString>("line");
        for (const char* note : {"Label27", "Label28", "Label29"}) {
            QTest::newRow(note) << QString::fromUtf8(note);
        }
    }

    void notesFoldFromAnyDefinitionLine()
    {
        QFETCH(QString, line);
        verifyFolded(true);
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(control(main_.get(), "Label26"), Qt::LeftButton);
            verifyFolded(false);
            QTest::mouseClick(control(main_.get(), qPrintable(line)), Qt::LeftButton);
            verifyFolded(true);
        }
    }

    // Each diagram is drawn at its own size; whatever it shows lies inside the window's client
    // area and leaves the ground under "戻る" empty.
    void diagramsFitTheirWindowsAndLeaveTheButtonFree_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QSize>("imageSize");
        QTest::newRow("Form3") << 3 << QSize(412, 366);
        QTest::newRow("Form4") << 4 << QSize(625, 540);
        QTest::newRow("Form5") << 5 << QSize(409, 491);
        QTest::newRow("Form6") << 6 << QSize(403, 405);
    }

    void diagramsFitTheirWindowsAndLeaveTheButtonFree()
    {
        QFETCH(int, form);
        QFETCH(QSize, imageSize);
        const explain::Diagram& diagram = explain::explanationLayout(form)->diagram();
        QCOMPARE(diagram.size, imageSize);
        const QImage sharp = explain::renderDiagram(diagram, 2.0);
        QCOMPARE(sharp.size(), imageSize * 2);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);

        const QImage image = explain::renderDiagram(diagram, 1.0).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), imageSize);
        if (qEnvironmentVariableIsSet("HORIZONTAB_DIAGRAM_DIR")) {
            const QDir dir(qEnvironmentVariable("HORIZONTAB_DIAGRAM_DIR"));
            QVERIFY(image.save(dir.filePath(QStringLiteral("form%1.png").arg(form))));
        }

        // Where the image lies in the window: at the picture box's corner, or at the window's.
        QWidget* window = press(form);
        auto* box = window->findChild<QWidget*>(QStringLiteral("Picture1"));
        const QPoint origin = box ? box->pos() : QPoint(0, 0);
        const QRect visible = QRect(QPoint(0, 0), window->size()).translated(-origin);
        auto* back = control<QPushButton>(window, "Command1");
        const QRect underButton =
            QRect(back->mapTo(window, QPoint(0, 0)), back->size()).translated(-origin).adjusted(-2, -2, 2, 2);

        QPoint offender;
        QVERIFY2(uniform(image, underButton, diagram.background, &offender),
            qPrintable(QStringLiteral("drawn under the button at %1,%2").arg(offender.x()).arg(offender.y())));
        const QRect all = image.rect();
        const QRect outside[] = {
            QRect(all.left(), all.top(), all.width(), visible.top() - all.top()),
            QRect(all.left(), visible.bottom() + 1, all.width(), all.bottom() - visible.bottom()),
            QRect(all.left(), all.top(), visible.left() - all.left(), all.height()),
            QRect(visible.right() + 1, all.top(), all.right() - visible.right(), all.height()),
        };
        for (const QRect& hidden : outside) {
            QVERIFY2(uniform(image, hidden, diagram.background, &offender),
                qPrintable(QStringLiteral("drawn outside the window at %1,%2").arg(offender.x()).arg(offender.y())));
        }
    }
};

QTEST_MAIN(ExplanationWindowsTest)
#include "ExplanationWindowsTest.moc"
