#include "core/CalcState.h"
#include "ui/Fonts.h"
#include "ui/MainWindow.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(horizontab::kApplicationTitle));

    // Every text the user sees is Japanese, Qt's own buttons and dialogs included,
    // whatever the system's locale.
    QTranslator qtTranslation;
    if (qtTranslation.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslation);
    }

    horizontab::registerJapaneseFontSubstitutes();
    QApplication::setFont(horizontab::japaneseGothic(horizontab::kDefaultPointSize));

    horizontab::CalcState state;
    horizontab::QtMessageService messages;
    horizontab::Form1 mainWindow(state, messages);
    mainWindow.show();
    return QApplication::exec();
}
