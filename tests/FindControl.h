#pragma once

#include <QWidget>
#include <QtGlobal>

namespace horizontab::testing {

// The child of `window` with the object name `name`, its control name. A test that asks for a
// control the window does not have stops there, naming both.
template <typename T = QWidget>
T* control(QWidget& window, const char* name)
{
    auto* widget = window.findChild<T*>(QString::fromUtf8(name));
    if (!widget) {
        qFatal("no control %s in %s", name, qPrintable(window.objectName()));
    }
    return widget;
}

template <typename T = QWidget>
T* control(QWidget* window, const char* name)
{
    return control<T>(*window, name);
}

}  // namespace horizontab::testing
