#pragma once

class QRect;
class QSize;
class QWidget;

namespace horizontab {

// The logical DPI that twips convert with: the window's screen, or the primary one.
double logicalDpiOf(const QWidget* widget);

// Gives a window the client area it was designed with, in twips; it cannot be resized.
void setFixedClientAreaTwips(QWidget* window, int widthTwips, int heightTwips);

// Places a control at a rectangle given in twips of its parent's client area.
void setGeometryTwips(QWidget* widget, const QRect& twips);

// Moves a window so that its outer frame is centred on its screen, then as little as it takes
// to lie inside the screen's available area (clear of panels), with its top left corner (the
// title bar and any menu bar) inside it where the window is larger than the area. The frame's
// size is known only once the window system has framed a newly shown window, so the window is
// placed again right after the events that do that.
void centreOnScreen(QWidget* window);

// The frame a window gets inside `available`: no larger than the area, down to
// `minimumFrame`, and moved only as far as it must to lie inside; a frame that still does not
// fit keeps its top left corner in the area.
QRect fitFrameInto(const QRect& frame, const QSize& minimumFrame, const QRect& available);

// Shows a resizable window with the size and position it had when it was last closed
// (rememberPlacement), if that still fits the available area of a screen; otherwise at
// `firstSize`, centred and shrunk to fit its screen.
void showPlaced(QWidget* window, const QSize& firstSize);

// Keeps the window's size and position, under its object name, for showPlaced.
void rememberPlacement(const QWidget* window);

}  // namespace horizontab
