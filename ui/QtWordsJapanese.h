#pragma once

class QCoreApplication;

namespace horizontab {

// Qt's own dialogs (the print dialog, message box buttons) in Japanese: Debian's qtbase_ja
// catalogue, and the few words of the print dialog's options it leaves in English. Installed
// on the application for its life.
void installJapaneseQtWords(QCoreApplication& application);

}  // namespace horizontab
