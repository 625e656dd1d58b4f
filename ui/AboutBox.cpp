#include "ui/AboutBox.h"

#include "places/PlaceIndex.h"

#include <QMessageBox>
#include <QtGlobal>

namespace horizontab {

QString aboutText()
{
    return QStringLiteral(
        "<p><b>HORIZONTAB %1</b><br>日の出日の入り計算</p>"
        "<p>© 2026 HORIZONTAB developers<br>MIT ライセンスで配布しています。</p>"
        "<p>%2</p>"
        "<p>太陽と月の位置：ERFA（IAU SOFA の C 版）、BSD 3 条項ライセンス</p>"
        "<p>Qt %3</p>")
        .arg(QStringLiteral(HORIZONTAB_VERSION), QString::fromUtf8(places::placeDataCredit()),
            QString::fromLatin1(qVersion()));
}

void showAboutBox(QWidget* parent)
{
    QMessageBox::about(parent, QStringLiteral("HORIZONTAB について"), aboutText());
}

}  // namespace horizontab
