#pragma once

#include <QScrollArea>

namespace horizontab {

// A pane that is as wide as its contents and scrolls them vertically when the window is too
// short to show them whole, so that no value is squeezed out of sight at a small window size
// or a large scale. Its hints follow the contents as they change.
class VerticalScrollPane : public QScrollArea {
    Q_OBJECT
public:
    VerticalScrollPane(QWidget* contents, const QString& objectName, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Everything a window holds, scrolled both ways once the window is smaller than what its
// contents need: the window can then shrink to any screen.
QScrollArea* windowScrollArea(QWidget* contents, QWidget* parent = nullptr);

}  // namespace horizontab
