#include "ui/yeartable/RowMarkStyle.h"

#include "period/PeriodTableModel.h"

#include <QFont>

namespace horizontab::yeartable {

using period::PeriodTableModel;

namespace {

const QColor kToday{255, 222, 173};
const QColor kSolarTerm{214, 240, 214};
const QColor kPolar{222, 230, 246};

}  // namespace

QColor rowMarkBackground(int marks)
{
    if (marks & PeriodTableModel::TodayMark) {
        return kToday;
    }
    if (marks & PeriodTableModel::SolarTermMark) {
        return kSolarTerm;
    }
    if (marks & (PeriodTableModel::MidnightSunMark | PeriodTableModel::PolarNightMark)) {
        return kPolar;
    }
    return {};
}

QString rowMarkLegendHtml()
{
    const auto swatch = [](const QColor& c, const QString& text) {
        return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
            .arg(c.name(), text);
    };
    return swatch(kToday, QStringLiteral("今日")) + QStringLiteral("&nbsp;&nbsp;&nbsp;")
        + swatch(kSolarTerm, QStringLiteral("二十四節気")) + QStringLiteral("&nbsp;&nbsp;&nbsp;")
        + swatch(kPolar, QStringLiteral("白夜・極夜"));
}

QVariant RowMarkStyleModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::BackgroundRole || role == Qt::FontRole) {
        const int marks = QIdentityProxyModel::data(index, PeriodTableModel::RowMarksRole).toInt();
        if (role == Qt::BackgroundRole) {
            const QColor c = rowMarkBackground(marks);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        if (marks & (PeriodTableModel::TodayMark | PeriodTableModel::SolarTermMark)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    return QIdentityProxyModel::data(index, role);
}

}  // namespace horizontab::yeartable
