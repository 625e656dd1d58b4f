#include "app/Startup.h"

#include "core/CalcState.h"
#include "typesetting/Fonts.h"
#include "ui/MainWindow.h"
#include "ui/MessageService.h"
#include "ui/QtWordsJapanese.h"

#include <QApplication>

namespace horizontab {

int runHorizontab(int argc, char** argv, const MainWindowHook& beforeShow)
{
    // The menu bar belongs inside the window, above the client area it was designed with; a
    // desktop-wide menu would also cost a D-Bus round trip to ask for before the first paint.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    // Names the installed menu entry, so that desktops show its name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(HORIZONTAB_APP_ID));

    // Every text the user sees is Japanese, Qt's own buttons and dialogs included,
    // whatever the system's locale.
    installJapaneseQtWords(app);

    registerJapaneseFontSubstitutes();
    QApplication::setFont(japaneseGothic(kDefaultPointSize));

    CalcState state;
    QtMessageService messages;
    Form1 mainWindow(state, messages);
    if (beforeShow) {
        beforeShow(mainWindow);
    }
    mainWindow.show();
    return QApplication::exec();
}

}  // namespace horizontab
