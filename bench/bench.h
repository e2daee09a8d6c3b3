// Benchmarks of the editors beside bare-toolkit baselines: what the
// benchmarks share.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QDataStream;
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
    // The editor the program starts on.
    bool startEditor = false;
};

// Every editor built so far.
const std::vector<BenchEditor>& Editors();

// One control of a window as it stands, enough to build it again bare.
struct ControlSpec {
    enum Kind { Label, LineEdit, CheckBox, ComboBox, PushButton };
    int kind = Label;
    QString name;
    QRect geometry;
    QString text;
    QString toolTip;
    QFont font;
    int maxLength = 32767;
    int alignment = 0;
    bool wordWrap = false;
    bool checked = false;
    bool enabled = true;
    QStringList items;
    int current = -1;
};

struct WindowPlan {
    QString title;
    QSize size;
    std::vector<ControlSpec> controls;
};

// The direct child controls of a window, in creation order.
WindowPlan Describe(const QWidget* window);

// The same controls built with the bare toolkit: same kinds, places, texts,
// fonts and list items, no handlers, no rows, no table.
QWidget* BuildBare(const WindowPlan& plan, QWidget* parent = nullptr);

QDataStream& operator<<(QDataStream& out, const WindowPlan& plan);
QDataStream& operator>>(QDataStream& in, WindowPlan& plan);

// Processes what is pending (layout, expose and paint events) until the
// event queue is empty.
void Settle();

}  // namespace olv::bench
