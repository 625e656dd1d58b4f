#include "ui/AboutBox.h"

#include <QMessageBox>
#include <QtGlobal>

namespace horizontab {

QString aboutText()
{
    return QStringLiteral(
        "<p><b>HORIZONTAB %1</b><br>日の出日の入り計算</p>"
        "<p>地点データ：Code for FUKUI「localgovjp」（出典：国土地理院、地方公共団体情報システム機構）<br>"
        "ライセンス：CC0 1.0（パブリックドメイン）</p>"
        "<p>Qt %2</p>")
        .arg(QStringLiteral(HORIZONTAB_VERSION), QString::fromLatin1(qVersion()));
}

void showAboutBox(QWidget* parent)
{
    QMessageBox::about(parent, QStringLiteral("HORIZONTAB について"), aboutText());
}

}  // namespace horizontab
