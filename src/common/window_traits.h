// How the main window shows an editor or utility window: inside its
// workspace or beside it, where it first stands, its border and buttons, and
// which icon its title bar carries.
#pragma once

#include <QPoint>

namespace olv {

struct WindowTraits {
    enum class Placement {
        Child,     // a child window inside the main window
        TopLevel,  // a window of its own beside the main window
    };
    enum class Border {
        Fixed,    // the design size; no sizing
        Sizable,  // sizable, with a maximise button; the controls keep their places
    };
    enum class Icon {
        Application,  // the program's icon
        Own,          // the window's own picture (iconPath)
        None,         // no icon at all
    };

    Placement placement = Placement::Child;
    QPoint place = {};  // first place in the workspace, twips (child windows)
    Border border = Border::Fixed;
    Icon icon = Icon::Application;
    const char* iconPath = nullptr;  // resource path of an own icon
};

}  // namespace olv
