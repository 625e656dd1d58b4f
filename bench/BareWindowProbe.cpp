// The floor of the toolkit: an application with one empty window of the main window's size,
// quitting after its first paint. The start-up benchmark's reference side.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    // Form1's client area at 96 dpi: 14100 x 9585 twips at 15 twips a pixel.
    window.setFixedSize(940, 639);
    horizontab::bench::reportFirstPaintAndQuit(window);
    window.show();
    return QApplication::exec();
}
