#pragma once

#include <cmath>

namespace horizontab::almanac {

// The root of f in [a, b], where f(a) and f(b) (given as fa, fb) have opposite signs, by
// regula falsi with the Illinois rule: it converges superlinearly where plain bisection
// halves, and unlike the secant method it never leaves the bracket. Gives the middle of the
// bracket once it is narrower than `tolerance`.
template <class F>
double illinoisRoot(F&& f, double a, double b, double fa, double fb, double tolerance)
{
    constexpr int kMaxSteps = 100;
    int side = 0;  // which end the last two steps kept
    for (int step = 0; step < kMaxSteps && std::fabs(b - a) > tolerance; ++step) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > std::fmin(a, b) && c < std::fmax(a, b))) {
            c = (a + b) / 2;  // rounding put the chord's root on an end
        }
        const double fc = f(c);
        if (fc == 0) {
            return c;
        }
        if ((fc < 0) == (fb < 0)) {
            b = c;
            fb = fc;
            if (side == -1) {
                fa /= 2;
            }
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1) {
                fb /= 2;
            }
            side = 1;
        }
    }
    return (a + b) / 2;
}

}  // namespace horizontab::almanac
