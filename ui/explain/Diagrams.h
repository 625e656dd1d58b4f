#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace horizontab::explain {

// One explanation diagram: drawn in code at its natural size in device-independent pixels on a
// flat background, so that it stays sharp at any device pixel ratio.
struct Diagram {
    QSize size;
    QColor background;
    void (*draw)(QPainter& painter);
};

// Form3: the celestial sphere with the equator and the ecliptic, λ, β, α and δ of a body.
const Diagram& eclipticDiagram();
// Form4: what the hour angle is, and the sphere above the horizon with H, δ, A, h and φ.
const Diagram& hourAngleDiagram();
// Form5: the sun's apparent ecliptic longitude and the 24 solar terms.
const Diagram& solarTermsDiagram();
// Form6: local and Greenwich sidereal time, seen from above the north pole.
const Diagram& siderealTimeDiagram();

// The diagram as an image of size × devicePixelRatio pixels that carries that ratio.
QImage renderDiagram(const Diagram& diagram, double devicePixelRatio);

}  // namespace horizontab::explain
