/*
 * Shows a Message as a modal QMessageBox and turns the button the user pressed back into a
 * MessageAnswer.
 */
#include "ui/MessageService.h"

#include <QMessageBox>

namespace horizontab {

MessageAnswer QtMessageService::show(const Message& message, QWidget* parent)
{
    QMessageBox box(parent);
    // An empty title falls back to the program's name.
    box.setWindowTitle(QString::fromStdString(message.title.empty() ? kApplicationTitle : message.title));
    // The texts break lines Windows-style (CR LF); a label wants a plain line feed.
    box.setText(QString::fromStdString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Each MessageIcon value maps to the QMessageBox icon of the same meaning.
    switch (message.icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    }
    // The message's button set decides which standard buttons appear.
    switch (message.buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    // exec blocks until the box closes. Cancel, Yes and No map to their own answers, and every
    // other result, Ok included, maps to Ok.
    switch (box.exec()) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
    }
}

}  // namespace horizontab
