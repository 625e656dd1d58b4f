#pragma once

#include <QTableView>

namespace horizontab::yeartable {

// A table whose first column stays in place while the others scroll sideways: a second view
// over the same model and selection shows only that column on top of the first, and follows
// the table's rows, row heights and first column's width.
class FrozenColumnTableView : public QTableView {
    Q_OBJECT
public:
    explicit FrozenColumnTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The view that shows the frozen column.
    QTableView* frozenView() const { return frozen_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

private:
    void showOnlyFirstColumn();
    void placeFrozenView();

    QTableView* frozen_;
};

}  // namespace horizontab::yeartable
