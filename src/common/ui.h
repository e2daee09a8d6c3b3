// What every window needs from the toolkit besides its own controls: the
// application's title, message boxes and beeps (through hooks, so tests can
// answer and count them), fonts and the twip geometry of the designs.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace olv {

// The application's title: captions of message boxes and the main window.
QString AppTitle();

// A message box with one OK button, modal, waiting until it is closed.
// `caption` empty means the application's title.
void ShowMessage(QWidget* parent, const QString& text, const QString& caption = {});

// The system beep.
void Beep();

// Hooks for tests: while set, a message or a beep goes to the hook instead of
// the screen or the speaker. Pass an empty function to restore the default.
using MessageHook = std::function<void(const QString& text, const QString& caption)>;
void SetMessageHook(MessageHook hook);
void SetBeepHook(std::function<void()> hook);

// Maps the design fonts "Courier" and "Arial" to metric-compatible faces
// where the system lacks them. Call once after the application exists.
void InstallFontSubstitutes();

// The fonts above, and a style whose check boxes leave their captions the
// room the designs give them (a 13-pixel box and a 3-pixel gap). Call once
// after the application exists.
void InstallAppearance();

QFont CourierFont();  // "Courier" 9.75 points: address labels and value boxes
QFont ArialFont();    // "Arial" 8.25 points: every other control

// Designs give places and sizes in twips: 15 twips to a logical pixel.
constexpr int Twips(int twips)
{
    return (twips + 7) / 15;
}
inline QRect TwipRect(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

// "name(index)", the object name of element `index` of a control array.
QString ArrayName(const char* name, int index);

}  // namespace olv
