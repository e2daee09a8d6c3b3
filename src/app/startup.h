// Gives every menu entry of the main window its window.
#pragma once

namespace olv {
class mdiMain;

// Registers every window the program has with the main window's menus.
void RegisterWindows(mdiMain& main);

// Sets up the application object: name, version, fonts, menu shortcuts.
void SetUpApplication(mdiMain& main);

// The start of the program: the main window with its start window.
void StartProgram(mdiMain& main);
}  // namespace olv
