#pragma once

#include <framework/Wnd.h>

#include <QWidget>

#include <map>

// What stands behind a CWnd, kept out of the public headers so that the program never sees Qt.
struct CNativeWindow {
    explicit CNativeWindow(std::unique_ptr<QWidget> pOwned) : pWidget(std::move(pOwned)) {}

    // Null for no object, and for one that has no window.
    static QWidget* WidgetOf(const CWnd* pWnd);

    std::unique_ptr<QWidget> pWidget;

    // By ID, which the labels share. Declared last, so that they go before Qt would delete them.
    std::multimap<UINT, CWnd> controls;
};
