#pragma once

#include <QColor>
#include <optional>

namespace horizontab {

enum class ControlKind { Label, TextField, Button, List };

// One control of the main window, laid out in twips inside the client area.
struct ControlLayout {
    const char* name;
    ControlKind kind;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    std::optional<QColor> textColour;
    std::optional<QColor> backColour;
    bool windowFont;  // "ＭＳ Ｐゴシック" 10.5 pt; otherwise the program's default font
    const char* captionOf;  // for a label: the field it names, for screen readers
};

// The 65 controls in tab order.
extern const ControlLayout kMainWindowControls[65];

}  // namespace horizontab
