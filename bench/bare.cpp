/*
 * Records a live window as plain data and builds a handler-free copy from that data. Describe
 * turns the direct children of a window into a WindowPlan, the two stream operators carry a plan
 * through a binary stream, and BuildBare creates widgets from it in the recorded order. The
 * functions depend on each other through ControlSpec: a new kind or field needs a place in
 * Describe, BuildBare and both operators. Settle stands apart and lets callers work off pending
 * events between steps.
 */
#include "bench.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace olv::bench {

WindowPlan Describe(const QWidget* window)
{
    WindowPlan plan{window->windowTitle(), window->size(), {}};
    // Inner widgets of a control, such as the parts of a combo box, are left out, because building
    // the control creates them again.
    for (const QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        ControlSpec c;
        c.name = w->objectName();
        c.geometry = w->geometry();
        c.toolTip = w->toolTip();
        c.font = w->font();
        c.enabled = w->isEnabled();
        // None of the five classes derives from another, so the order of the casts is free. A
        // subclass is recorded as its toolkit base class.
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            c.kind = ControlSpec::Label;
            c.text = label->text();
            c.alignment = int(label->alignment());
            c.wordWrap = label->wordWrap();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            c.kind = ControlSpec::LineEdit;
            c.text = edit->text();
            c.maxLength = edit->maxLength();
        } else if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
            c.kind = ControlSpec::CheckBox;
            c.text = check->text();
            c.checked = check->isChecked();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            c.kind = ControlSpec::ComboBox;
            for (int i = 0; i < combo->count(); ++i)
                c.items << combo->itemText(i);
            c.current = combo->currentIndex();
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            c.kind = ControlSpec::PushButton;
            c.text = button->text();
        } else {
            // Stops the program, so a plan cannot silently lack a control and make the baseline
            // cheaper.
            qFatal("Describe: a control of a kind the bare window cannot build: %s", w->metaObject()->className());
        }
        plan.controls.push_back(std::move(c));
    }
    return plan;
}

QWidget* BuildBare(const WindowPlan& plan, QWidget* parent)
{
    auto* window = new QWidget(parent);
    window->setWindowTitle(plan.title);
    window->resize(plan.size);
    for (const ControlSpec& c : plan.controls) {
        // As a form is built: the control, its name, place and font, then
        // its content.
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlSpec::Label:
            w = new QLabel(window);
            break;
        case ControlSpec::LineEdit:
            w = new QLineEdit(window);
            break;
        case ControlSpec::CheckBox:
            w = new QCheckBox(window);
            break;
        case ControlSpec::ComboBox:
            w = new QComboBox(window);
            break;
        case ControlSpec::PushButton:
            w = new QPushButton(window);
            break;
        }
        w->setObjectName(c.name);
        w->setGeometry(c.geometry);
        w->setFont(c.font);
        // A new control has no tool tip and is enabled, so just the deviations cost a call.
        if (!c.toolTip.isEmpty())
            w->setToolTip(c.toolTip);
        if (!c.enabled)
            w->setEnabled(false);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setAlignment(Qt::Alignment(c.alignment));
            label->setWordWrap(c.wordWrap);
            label->setText(c.text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // The limit goes first because setText cuts the text to the limit in force at that
            // moment.
            edit->setMaxLength(c.maxLength);
            edit->setText(c.text);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            check->setText(c.text);
            check->setChecked(c.checked);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->addItems(c.items);
            // Filling an empty list selects position 0 by itself, so the recorded position, which
            // may be -1 for no choice, has to follow the items.
            combo->setCurrentIndex(c.current);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            button->setText(c.text);
        }
    }
    return window;
}

QDataStream& operator<<(QDataStream& out, const WindowPlan& plan)
{
    // The count precedes the controls so that the reader can size its list first.
    out << plan.title << plan.size << quint32(plan.controls.size());
    for (const ControlSpec& c : plan.controls)
        out << qint32(c.kind) << c.name << c.geometry << c.text << c.toolTip << c.font << qint32(c.maxLength)
            << qint32(c.alignment) << c.wordWrap << c.checked << c.enabled << c.items << qint32(c.current);
    return out;
}

QDataStream& operator>>(QDataStream& in, WindowPlan& plan)
{
    quint32 count = 0;
    in >> plan.title >> plan.size >> count;
    // Drops whatever the plan held before. On an empty stream the count reads as 0 and the plan
    // gets no controls.
    plan.controls.assign(count, {});
    for (ControlSpec& c : plan.controls) {
        // Read in the same widths and order as operator<< writes them; a field moved on one side
        // shifts everything after it.
        qint32 kind, maxLength, alignment, current;
        in >> kind >> c.name >> c.geometry >> c.text >> c.toolTip >> c.font >> maxLength >> alignment >> c.wordWrap >>
            c.checked >> c.enabled >> c.items >> current;
        c.kind = kind;
        c.maxLength = maxLength;
        c.alignment = alignment;
        c.current = current;
    }
    return in;
}

// Makes three passes, since handling one event can post another, as a layout request can lead to a
// paint.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace olv::bench
