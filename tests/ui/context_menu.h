#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QString>

#include <map>

namespace kobrix {

// Closes every context menu left open.
inline void closeContextMenus() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(top) != nullptr) top->close();
    }
}

// The entries of the context menu shown, by their captions without their
// accelerators.
inline std::map<QString, QAction*> contextMenuOffers() {
    std::map<QString, QAction*> offered;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(top);
        if (menu == nullptr || !menu->isVisible()) continue;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) offered[action->text().remove(QLatin1Char('&'))] = action;
        }
    }
    return offered;
}

}  // namespace kobrix
