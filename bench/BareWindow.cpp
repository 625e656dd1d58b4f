#include "BareWindow.h"

#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

namespace horizontab::bench {

int runBareWindow(int argc, char** argv, const std::function<void(QWidget& window)>& furnish)
{
    QApplication app(argc, argv);
    QWidget window;
    // Form1's client area at 96 dpi: 14100 x 9585 twips at 15 twips a pixel.
    window.setFixedSize(940, 639);
    if (furnish) {
        furnish(window);
    }
    reportFirstPaintAndQuit(window);
    window.show();
    return QApplication::exec();
}

}  // namespace horizontab::bench
