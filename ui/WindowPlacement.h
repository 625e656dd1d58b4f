#pragma once

class QRect;
class QWidget;

namespace horizontab {

// The logical DPI that twips convert with: the window's screen, or the primary one.
double logicalDpiOf(const QWidget* widget);

// Gives a window the client area it was designed with, in twips; it cannot be resized.
void setFixedClientAreaTwips(QWidget* window, int widthTwips, int heightTwips);

// Places a control at a rectangle given in twips of its parent's client area.
void setGeometryTwips(QWidget* widget, const QRect& twips);

// Moves a window so that its outer frame is centred on its screen. On a screen smaller than
// the window the position goes negative, as it would by the same arithmetic anywhere. The
// frame's size is known only once the window system has framed a newly shown window, so the
// window is centred again right after the events that do that.
void centreOnScreen(QWidget* window);

}  // namespace horizontab
