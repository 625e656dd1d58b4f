#include "typesetting/Fonts.h"

#include <QStringList>

namespace horizontab {

namespace {
const QString kGothicFamily = QStringLiteral("ＭＳ Ｐゴシック");
}

void registerJapaneseFontSubstitutes()
{
    QFont::insertSubstitutions(kGothicFamily,
        {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP")});
}

QFont japaneseGothic(double pointSize)
{
    QFont font(kGothicFamily);
    font.setFamilies({kGothicFamily, QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
        QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace horizontab
