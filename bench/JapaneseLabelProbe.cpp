// A bare window with one Japanese label in the program's Japanese gothic: the start-up
// benchmark's main reference. The first Japanese text costs the same in any Qt program (the
// font is looked up, its file opened and its glyphs rasterised), so what the program takes
// beyond this window is its own.
#include "BareWindow.h"
#include "typesetting/Fonts.h"

#include <QLabel>
#include <QString>
#include <QWidget>

int main(int argc, char* argv[])
{
    return horizontab::bench::runBareWindow(argc, argv, [](QWidget& window) {
        horizontab::registerJapaneseFontSubstitutes();
        auto* label = new QLabel(QStringLiteral("日の出日の入り計算"), &window);
        label->setFont(horizontab::japaneseGothic(horizontab::kDefaultPointSize));
        label->move(24, 24);
    });
}
