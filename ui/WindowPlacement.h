#pragma once

class QWidget;

namespace horizontab {

// The logical DPI that twips convert with: the window's screen, or the primary one.
double logicalDpiOf(const QWidget* widget);

// Gives a window the client area it was designed with, in twips; it cannot be resized.
void setFixedClientAreaTwips(QWidget* window, int widthTwips, int heightTwips);

// Moves a window so that its outer frame is centred on its screen. On a screen smaller than
// the window the position goes negative, as it would by the same arithmetic anywhere.
void centreOnScreen(QWidget* window);

}  // namespace horizontab
