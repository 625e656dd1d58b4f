#pragma once

#include <QString>

class QWidget;

namespace horizontab {

// HORIZONTAB について: the version, the program's copyright and licence, the source and licence
// of the place data, the Qt version.
QString aboutText();
void showAboutBox(QWidget* parent);

}  // namespace horizontab
