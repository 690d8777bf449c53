// Every control a screen reader lands on has a name.

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "layout/accessible_names.h"
#include "no_host.h"
#include "shell/registry.h"

namespace kobrix {
namespace {

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

TEST(Accessibility, EveryFocusTakerAndResultHasAName) {
    NoHost host;
    for (const ScreenEntry& entry : screenRegistry()) {
        const auto screen = entry.create(host);
        for (const Control& control : screen->controls()) {
            const bool takesFocus = (control.widget->focusPolicy() & Qt::TabFocus) != 0;
            const ControlKind kind = control.row->kind;
            const bool shows = isResultLabel(control) || kind == ControlKind::Image || kind == ControlKind::Picture;
            if (!takesFocus && !shows) continue;
            EXPECT_FALSE(accessibleName(control.widget).trimmed().isEmpty())
                << entry.name << "." << control.row->name << " has no accessible name";
        }
    }
}

TEST(Accessibility, FieldsAndResultsTakeTheCaptionThatNamesThem) {
    NoHost host;
    struct Case {
        std::string_view screen, control;
        const char* name;
    };
    const Case cases[] = {
        {"TEMP", "Text1", "FAHRENHEIT"}, {"TEMP", "Text2", "CELSIUS"},          {"TEMP", "COMMAND1", "CONVERT"},
        {"ACME", "Label2", "P  ="},      {"ACME", "Text1", "THREADS PER INCH"}, {"CHECKTHREADS", "Text3", "BEST W ="},
    };
    for (const Case& c : cases) {
        const auto screen = findScreen(c.screen)->create(host);
        EXPECT_EQ(accessibleName(screen->find(c.control)->widget), QString::fromUtf8(c.name))
            << c.screen << "." << c.control;
    }
}

}  // namespace
}  // namespace kobrix
