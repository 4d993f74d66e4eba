/*
 * Names controls from their command's texts and presses them from code through their own click
 * methods.
 */
#include "screens/command_control.h"

#include "screens/clickable_icon.h"

#include <QAbstractButton>
#include <QWidget>

namespace korvane {

void nameControl(QWidget& control, const CommandControl& names) {
    control.setObjectName(names.objectName);
    control.setAccessibleName(names.accessibleName);
    control.setAccessibleDescription(names.accessibleDescription);
}

bool pressControl(QWidget* control) {
    // Visibility is asked relative to the window, so a control not hidden itself passes even while
    // its window is not shown.
    if (!control || !control->isEnabled() || !control->isVisibleTo(control->window())) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return true;
    }
    if (auto* icon = qobject_cast<ClickableIcon*>(control)) {
        icon->click();
        return true;
    }
    return false;
}

}  // namespace korvane
