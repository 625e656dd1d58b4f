#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace horizontab {

namespace places {
struct Place;
}

// 地点を検索: one field and a list that follows it as the user types. The arrow keys move in
// the list while the field keeps the focus, Return picks, Esc cancels.
class PlaceSearchDialog : public QDialog {
    Q_OBJECT

public:
    explicit PlaceSearchDialog(QWidget* parent = nullptr);

    // The place picked with Return or a double click; null until then.
    const places::Place* pickedPlace() const { return picked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMatches(const QString& query);
    void pickCurrent();

    QLineEdit* query_ = nullptr;
    QTreeWidget* results_ = nullptr;
    QLabel* noMatch_ = nullptr;
    QPushButton* choose_ = nullptr;
    std::vector<const places::Place*> shown_;
    const places::Place* picked_ = nullptr;
};

}  // namespace horizontab
