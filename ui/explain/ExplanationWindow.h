#pragma once

#include "ui/explain/Diagrams.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace horizontab::explain {

// How one explanation window is built, in twips of its client area.
struct ExplanationLayout {
    const char* formName;
    const char* caption;
    int clientWidth;
    int clientHeight;
    // The diagram is the window's own background.
    bool windowBackground;
    // The picture box `Picture1` that shows the diagram from its own top left corner; an empty
    // rectangle when the window has none. The box reaches past the window's edges.
    QRect pictureBox;
    // The button "戻る", inside the picture box where there is one.
    QRect backButton;
    const Diagram& (*diagram)();
};

// Form3 .. Form6; null for any other number.
const ExplanationLayout* explanationLayout(int formNumber);

// Paints a diagram at its natural size from the widget's top left corner, rendered once for
// the widget's device pixel ratio and again only when that changes (another screen).
class DiagramCache {
public:
    explicit DiagramCache(const Diagram& diagram) : diagram_(diagram) {}
    void paint(QWidget* widget);
    const Diagram& diagram() const { return diagram_; }

private:
    const Diagram& diagram_;
    QPixmap pixmap_;
};

// The picture box: the diagram, and beyond its edges the diagram's background.
class DiagramPicture : public QWidget {
    Q_OBJECT
public:
    DiagramPicture(const Diagram& diagram, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DiagramCache cache_;
};

// One explanation window: the diagram and the button "戻る" that puts it away.
class ExplanationWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExplanationWindow(const ExplanationLayout& layout);

public slots:
    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ExplanationLayout& layout_;
    DiagramCache cache_;
};

}  // namespace horizontab::explain
