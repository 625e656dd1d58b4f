#pragma once

#include <QColor>
#include <QIdentityProxyModel>
#include <QString>

namespace horizontab::yeartable {

// The background of a row with the given PeriodTableModel::RowMark flags; invalid for an
// unmarked row. Today outweighs a solar term, which outweighs 白夜/極夜.
QColor rowMarkBackground(int marks);

// The legend of the marks as rich text, for under the table.
QString rowMarkLegendHtml();

// The period model as the window shows it: the marks as row colours, the solar-term rows
// in bold.
class RowMarkStyleModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace horizontab::yeartable
