#include "ui/WindowPlacement.h"

#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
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

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace horizontab
