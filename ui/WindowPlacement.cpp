#include "ui/WindowPlacement.h"

#include "typesetting/Twips.h"

#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace horizontab {

namespace {

QScreen* screenOf(const QWidget* widget)
{
    QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

double logicalDpiOf(const QWidget* widget)
{
    const QScreen* screen = screenOf(widget);
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

void setFixedClientAreaTwips(QWidget* window, int widthTwips, int heightTwips)
{
    const double dpi = logicalDpiOf(window);
    window->setFixedSize(twipsToPixels(widthTwips, dpi), twipsToPixels(heightTwips, dpi));
}

void setGeometryTwips(QWidget* widget, const QRect& twips)
{
    const double dpi = logicalDpiOf(widget);
    widget->setGeometry(twipsToPixels(twips.x(), dpi), twipsToPixels(twips.y(), dpi), twipsToPixels(twips.width(), dpi),
        twipsToPixels(twips.height(), dpi));
}

namespace {

void moveToScreenCentre(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace

void centreOnScreen(QWidget* window)
{
    moveToScreenCentre(window);
    QTimer::singleShot(0, window, [guarded = QPointer<QWidget>(window)] {
        if (guarded) {
            moveToScreenCentre(guarded);
        }
    });
}

}  // namespace horizontab
