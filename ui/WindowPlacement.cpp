/*
 * Places top-level windows on screen. It converts twip geometry to pixels at the screen's logical
 * DPI, restores a window's remembered frame or centres it, and keeps the frame inside a screen's
 * available area. The frame's margins are known only after the window system has framed the
 * window, so placing is repeated by timers after show. rememberPlacement stores frame and client
 * size under windowPlacement/ plus the object name, and rememberedPlacement reads them back, so
 * each window needs its own fixed object name.
 */
#include "ui/WindowPlacement.h"

#include "typesetting/Twips.h"
#include "ui/UserSettings.h"

#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace horizontab {

namespace {

QScreen* screenOf(const QWidget* widget)
{
    // A null widget, or one not yet on a screen, falls back to the primary screen. That can still
    // be null, so callers check.
    QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

double logicalDpiOf(const QWidget* widget)
{
    const QScreen* screen = screenOf(widget);
    // Example: 1440 twips become 96 px at 96 DPI and 144 px at 144 DPI.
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

QRect fitFrameInto(const QRect& frame, const QSize& minimumFrame, const QRect& available)
{
    // The minimum is applied last, so it wins over the area: a minimum frame 800 wide in an area
    // 700 wide stays 800.
    const QSize size = frame.size().boundedTo(available.size()).expandedTo(minimumFrame);
    // Right and bottom first, so that a frame too large for the area ends at its top left.
    const int left = std::max(std::min(frame.left(), available.right() + 1 - size.width()), available.left());
    const int top = std::max(std::min(frame.top(), available.bottom() + 1 - size.height()), available.top());
    return {QPoint(left, top), size};
}

namespace {

const QString kPlacementGroup = QStringLiteral("windowPlacement/");

// The frame's margins once the window system has framed the window; none before.
QMargins frameMarginsOf(const QWidget* window)
{
    // Before framing, frameGeometry equals geometry, so every margin is zero.
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom()};
}

void fitIntoAvailableArea(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen) {
        return;
    }
    const QMargins margins = frameMarginsOf(window);
    const QSize minimumFrame = window->minimumSize().grownBy(margins);
    const QRect fitted = fitFrameInto(window->frameGeometry(), minimumFrame, screen->availableGeometry());
    if (fitted.size() != window->frameGeometry().size()) {
        // Resizes only when the size must change, converting the frame size back to a client size
        // by the margins.
        window->resize(fitted.size().shrunkBy(margins));
    }
    window->move(fitted.topLeft());
}

void moveToScreenCentre(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    // Centres on the whole screen, then moves clear of panels by fitting into the available area.
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    fitIntoAvailableArea(window);
}

// Runs `place` now and again once the window system has framed the window: at once where
// it frames as the window is shown, a little later where a window manager does it.
void placeNowAndWhenFramed(QWidget* window, void (*place)(QWidget*))
{
    place(window);
    // Each timer has the window as context, and the QPointer skips the call if the window is gone
    // before it fires.
    for (const int delayMs : {0, 150, 600}) {
        QTimer::singleShot(delayMs, window, [guarded = QPointer<QWidget>(window), place] {
            if (guarded) {
                place(guarded);
            }
        });
    }
}

// The remembered frame, when it lies wholly inside the available area of some screen.
std::optional<std::pair<QRect, QSize>> rememberedPlacement(const QWidget* window)
{
    const QSettings settings = userSettings();
    const QString key = kPlacementGroup + window->objectName();
    const QRect frame = settings.value(key + QStringLiteral("/frame")).toRect();
    const QSize size = settings.value(key + QStringLiteral("/size")).toSize();
    // Missing keys give invalid values. A client size larger than its frame cannot have come from
    // one window.
    if (!frame.isValid() || !size.isValid() || size.width() > frame.width() || size.height() > frame.height()) {
        return std::nullopt;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The frame must lie wholly inside one screen's available area, so a frame across two screens
    // or on an unplugged screen is dropped.
    const bool fits = std::any_of(screens.begin(), screens.end(),
        [&](const QScreen* screen) { return screen->availableGeometry().contains(frame); });
    return fits ? std::optional(std::pair(frame, size)) : std::nullopt;
}

}  // namespace

void centreOnScreen(QWidget* window)
{
    placeNowAndWhenFramed(window, moveToScreenCentre);
}

void showPlaced(QWidget* window, const QSize& firstSize)
{
    if (const auto remembered = rememberedPlacement(window)) {
        // Grown to the current minimum in case the window's minimum size has grown since the size
        // was kept.
        window->resize(remembered->second.expandedTo(window->minimumSize()));
        window->move(remembered->first.topLeft());
        window->show();
        placeNowAndWhenFramed(window, fitIntoAvailableArea);
        return;
    }
    const QScreen* screen = screenOf(window);
    // Bounds only the client size; the frame's margins are handled by the fitting that
    // centreOnScreen repeats.
    window->resize(screen ? firstSize.boundedTo(screen->availableGeometry().size()) : firstSize);
    window->show();
    centreOnScreen(window);
}

void rememberPlacement(const QWidget* window)
{
    // Only a visible window in its normal state is kept, because a minimized, maximized or
    // full-screen geometry is not the one to restore.
    if (!window->isVisible() || window->isMinimized() || window->isMaximized() || window->isFullScreen()
        || !setAsideUnreadableSettings(userSettings().fileName())) {
        return;
    }
    QSettings settings = userSettings();
    const QString key = kPlacementGroup + window->objectName();
    settings.setValue(key + QStringLiteral("/frame"), window->frameGeometry());
    settings.setValue(key + QStringLiteral("/size"), window->size());
    syncUserSettings(settings);
}

}  // namespace horizontab
