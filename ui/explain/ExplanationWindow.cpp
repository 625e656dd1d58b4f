/*
 * Builds the explanation windows for forms 3 to 6 from a fixed table of layouts in twips. A window
 * paints its diagram itself, through a DiagramPicture child, or both, each through a DiagramCache
 * that keeps one pixmap per device pixel ratio. The back button and Escape only hide the window.
 */
#include "ui/explain/ExplanationWindow.h"

#include "ui/WindowPlacement.h"

#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <array>

namespace horizontab::explain {

namespace {

// A default QRect is empty, which marks a layout without a picture box.
const QRect kNoPictureBox;

// Entries must stay in form order: explanationLayout indexes them by form number minus 3.
const std::array<ExplanationLayout, 4> kLayouts = {{
    {"Form3", "黄経・赤経・赤緯", 5775, 5400, false, QRect(-30, -135, 12075, 9015), QRect(4545, 4770, 1000, 500),
        &eclipticDiagram},
    {"Form4", "時角", 9360, 8070, true, kNoPictureBox, QRect(7890, 7290, 1000, 500), &hourAngleDiagram},
    {"Form5", "太陽の視黄経・二十四節気", 6135, 7125, true, kNoPictureBox, QRect(4770, 6390, 1000, 500),
        &solarTermsDiagram},
    // The window shows the diagram behind a picture box that repeats it a few pixels up and left.
    {"Form6", "恒星時", 6000, 6075, true, QRect(-45, -60, 10230, 8535), QRect(4710, 5355, 1000, 500),
        &siderealTimeDiagram},
}};

}  // namespace

const ExplanationLayout* explanationLayout(int formNumber)
{
    if (formNumber < 3 || formNumber > 6) {
        return nullptr;
    }
    return &kLayouts[static_cast<std::size_t>(formNumber - 3)];
}

void DiagramCache::paint(QWidget* widget)
{
    const double ratio = widget->devicePixelRatioF();
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != ratio) {
        pixmap_ = QPixmap::fromImage(renderDiagram(diagram_, ratio));
    }
    QPainter painter(widget);
    // The fill covers any part of the widget beyond the diagram's natural size, which an
    // opaque-painted widget would otherwise leave unpainted.
    painter.fillRect(widget->rect(), diagram_.background);
    painter.drawPixmap(QPointF(0, 0), pixmap_);
}

DiagramPicture::DiagramPicture(const Diagram& diagram, QWidget* parent) : QWidget(parent), cache_(diagram)
{
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramPicture::paintEvent(QPaintEvent*)
{
    cache_.paint(this);
}

ExplanationWindow::ExplanationWindow(const ExplanationLayout& layout)
    : QWidget(nullptr), layout_(layout), cache_(layout.diagram())
{
    setObjectName(QString::fromUtf8(layout.formName));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setFixedClientAreaTwips(this, layout.clientWidth, layout.clientHeight);
    // Closing through the frame discards the window; the next press of its button builds it anew.
    setAttribute(Qt::WA_DeleteOnClose);

    QWidget* buttonParent = this;
    // With a picture box the button becomes its child, so it stays above the picture and is placed
    // inside it.
    if (!layout.pictureBox.isEmpty()) {
        auto* picture = new DiagramPicture(layout.diagram(), this);
        setGeometryTwips(picture, layout.pictureBox);
        buttonParent = picture;
    }
    auto* back = new QPushButton(QStringLiteral("戻る"), buttonParent);
    back->setObjectName(QStringLiteral("Command1"));
    setGeometryTwips(back, layout.backButton);
    back->setDefault(true);
    connect(back, &QPushButton::clicked, this, &ExplanationWindow::Command1_Click);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &ExplanationWindow::Command1_Click);
}

void ExplanationWindow::Command1_Click()
{
    // Hiding rather than closing keeps the window; only closing through the frame deletes it.
    hide();
}

void ExplanationWindow::paintEvent(QPaintEvent*)
{
    if (layout_.windowBackground) {
        cache_.paint(this);
    } else {
        QPainter(this).fillRect(rect(), cache_.diagram().background);
    }
}

}  // namespace horizontab::explain
