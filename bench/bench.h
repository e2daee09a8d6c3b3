// Benchmarks of the program beside bare-toolkit baselines: what the
// benchmarks, the memory runs and the floor program share.
#pragma once

#include <QFont>
#include <QKeySequence>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractItemModel;
class QDataStream;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace olv::bench {

// An editor as the benchmarks see it: how to make it and, by object name,
// the controls that the single benchmarks drive.
struct BenchEditor {
    const char* name;        // class name, the benchmark's argument
    const char* menuAction;  // the main window's menu entry
    std::function<QWidget*()> create;
    const char* entryList = "cboAbility";
    // A value box and the flag row that follows it (flagRow empty: none).
    const char* flagBox = nullptr;
    const char* flagRow = nullptr;
    // A list and the value box it writes (empty: none), and the two
    // positions chosen in turn.
    const char* list = nullptr;
    const char* listBox = nullptr;
    int listFrom = 5;
    int listTo = 6;
    // The button that writes the report (empty: no report).
    const char* reportButton = nullptr;
};

// Every editor built so far.
const std::vector<BenchEditor>& Editors();

// One control of a window as it stands, enough to build it again bare.
struct ControlSpec {
    enum Kind { Label, LineEdit, CheckBox, ComboBox, PushButton, Frame };
    int kind = Label;
    QString name;
    QRect geometry;
    QString text;
    QString toolTip;
    QFont font;  // the control's font as it shows
    int maxLength = 32767;
    int alignment = 0;
    bool wordWrap = false;
    bool checked = false;
    bool enabled = true;
    QStringList items;
    int current = -1;
    QPixmap pixmap;          // a label's picture
    QColor fill;             // a frame's colour (invalid: none)
    bool isDefault = false;  // a default button

    // The list's items as a model that every bare list with the same items
    // shares (set by ShareLists, not stored).
    QAbstractItemModel* model = nullptr;
};

// A window: its caption, size, own font, controls, and where it stands.
struct WindowPlan {
    QString name;  // the window's class name
    QString title;
    QSize size;
    QFont font;  // the window's font, which its controls inherit
    std::vector<ControlSpec> controls;
    bool topLevel = false;  // beside the main window, else a child window in its workspace
    bool start = false;     // the window the program starts on
};

// The main window's menus: per menu its caption and entries (caption, key).
struct MenuPlan {
    QString caption;
    std::vector<std::pair<QString, QKeySequence>> entries;
};

// Every window of the program, as the memory runs and the floor program
// build them bare.
struct ProgramPlan {
    QString title;  // the main window's
    std::vector<MenuPlan> menus;
    std::vector<WindowPlan> windows;

    const WindowPlan* start() const;
};

// A window's direct child controls, in creation order.
WindowPlan Describe(const QWidget* window);

// Gives every list its shared model: one per distinct list of items, made
// once and kept for the life of the application.
void ShareLists(std::vector<WindowPlan>& plans);

// The same controls built with the bare toolkit the cheapest competent way:
// same kinds, places, texts and list items; the window's font set once on
// the window and a control's own only where it differs; every list showing
// its shared model. No handlers, no rows, no table.
QWidget* BuildBare(const WindowPlan& plan, QWidget* parent = nullptr);

// A bare main window with the plan's caption and menus and a workspace,
// not shown.
QMainWindow* BuildBareMain(const ProgramPlan& plan, QMdiArea** area);

// A bare child window in `area` holding `content`, of its fixed size, shown.
QMdiSubWindow* ShowBareChild(QMdiArea* area, QWidget* content, const QSize& size);

QDataStream& operator<<(QDataStream& out, const ProgramPlan& plan);
QDataStream& operator>>(QDataStream& in, ProgramPlan& plan);

// Writes and reads a plan file in the working directory; a read plan has its
// lists shared. windows.plan holds every window (the memory runs read it),
// start.plan the main window and the start window only (the floor program
// reads it: it reads no more than it shows).
inline constexpr const char* kPlanFile = "windows.plan";
inline constexpr const char* kStartPlanFile = "start.plan";
bool WritePlan(const ProgramPlan& plan, const char* fileName = kPlanFile);
bool ReadPlan(ProgramPlan& plan, const char* fileName = kPlanFile);

// Processes what is pending (layout, expose and paint events, deferred
// deletes) until the event queue is empty.
void Settle();

}  // namespace olv::bench
