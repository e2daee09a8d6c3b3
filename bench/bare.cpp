// The bare toolkit's way to the same windows: what the baselines, the memory
// runs and the floor program build.
#include "bench.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>

namespace olv::bench {

// Turns live windows into plain data and back into stock Qt widgets. Describe reads a widget into
// a WindowPlan, the stream operators carry a ProgramPlan through a file, and BuildBare makes
// widgets from a plan again. ShareLists belongs between reading and building: BuildBare shows a
// list's shared model if one is set and otherwise fills the list itself. The stream carries no
// field tags, so each pair of operators must name the same fields in the same order.
const WindowPlan* ProgramPlan::start() const
{
    // The first flagged window wins if several carry the flag.
    for (const WindowPlan& w : windows)
        if (w.start)
            return &w;
    // Null when no window is flagged. Otherwise the result points into `windows` and dies with any
    // change that reallocates the vector.
    return nullptr;
}

WindowPlan Describe(const QWidget* window)
{
    // topLevel and start stay false here, as nothing below sets them.
    WindowPlan plan;
    // Keeps the part after the last "::", so "a::b::Foo" becomes "Foo" and a name without a
    // namespace stays whole.
    plan.name = QString::fromLatin1(window->metaObject()->className()).section(QLatin1String("::"), -1);
    plan.title = window->windowTitle();
    plan.size = window->size();
    plan.font = window->font();
    for (const QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        ControlSpec c;
        c.name = w->objectName();
        c.geometry = w->geometry();
        c.toolTip = w->toolTip();
        c.font = w->font();
        // Asked relative to the window: a control counts as disabled only through its own state,
        // not because the window itself is disabled.
        c.enabled = w->isEnabledTo(window);
        // The casts also accept subclasses, which are then recorded as their stock base kind.
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            c.kind = ControlSpec::Label;
            c.text = label->text();
            c.alignment = int(label->alignment());
            c.wordWrap = label->wordWrap();
            c.pixmap = label->pixmap();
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
            c.isDefault = button->isDefault();
        } else if (qstrcmp(w->metaObject()->className(), "QFrame") == 0) {
            // Matched by exact class name, since a cast to QFrame would let in its many
            // subclasses, which a plain frame cannot stand for.
            c.kind = ControlSpec::Frame;
            // Without automatic filling the palette colour is not painted as a background, so fill
            // stays invalid and BuildBare leaves the palette alone.
            if (w->autoFillBackground())
                c.fill = w->palette().color(QPalette::Window);
        } else {
            // Ends the program rather than return a plan that lacks a control.
            qFatal("Describe: a control of a kind the bare window cannot build: %s", w->metaObject()->className());
        }
        plan.controls.push_back(std::move(c));
    }
    return plan;
}

void ShareLists(std::vector<WindowPlan>& plans)
{
    // Outlives the call, so plans read later reuse earlier models. The models themselves belong to
    // qApp, which must exist before the first list is shared.
    static std::vector<QStringListModel*> models;
    for (WindowPlan& plan : plans) {
        for (ControlSpec& c : plan.controls) {
            // An empty list keeps a null model, and BuildBare then adds no items.
            if (c.kind != ControlSpec::ComboBox || c.items.isEmpty())
                continue;
            // Compares whole lists, order included: {A, B}, {A, B} and {B, A} end up with two
            // models, the first two sharing one.
            const auto same = std::find_if(models.begin(), models.end(),
                                           [&c](const QStringListModel* m) { return m->stringList() == c.items; });
            if (same != models.end()) {
                c.model = *same;
            } else {
                models.push_back(new QStringListModel(c.items, qApp));
                c.model = models.back();
            }
        }
    }
}

// The window comes back hidden. With no parent it belongs to the caller; the controls belong to
// the window.
QWidget* BuildBare(const WindowPlan& plan, QWidget* parent)
{
    auto* window = new QWidget(parent);
    window->setWindowTitle(plan.title);
    window->setFont(plan.font);
    window->resize(plan.size);
    for (const ControlSpec& c : plan.controls) {
        // As a form is built: the control, its name and place (its font only
        // where it is not the window's), then its content.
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
        case ControlSpec::Frame:
            w = new QFrame(window);
            break;
        }
        w->setObjectName(c.name);
        w->setGeometry(c.geometry);
        // Left unset, the font is inherited from the window.
        if (c.font != plan.font)
            w->setFont(c.font);
        if (!c.toolTip.isEmpty())
            w->setToolTip(c.toolTip);
        if (!c.enabled)
            w->setEnabled(false);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setAlignment(Qt::Alignment(c.alignment));
            label->setWordWrap(c.wordWrap);
            // A label holds either a picture or a text, each setter clearing the other, so only
            // one is called and the picture wins.
            if (!c.pixmap.isNull())
                label->setPixmap(c.pixmap);
            else
                label->setText(c.text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // The limit goes first because setText cuts to the limit in force: 40,000 characters
            // meant for a limit of 50,000 would otherwise be cut at the default 32,767.
            edit->setMaxLength(c.maxLength);
            edit->setText(c.text);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            check->setText(c.text);
            check->setChecked(c.checked);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (c.model)
                combo->setModel(c.model);
            else
                combo->addItems(c.items);
            // Must follow the items: filling an empty combo box selects its first entry, so a
            // stored -1 (nothing chosen) would be lost if set earlier.
            combo->setCurrentIndex(c.current);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            button->setText(c.text);
            button->setDefault(c.isDefault);
        } else if (c.fill.isValid()) {
            w->setAutoFillBackground(true);
            // Changes one role in a copy, so the frame's other colours stay as they were.
            QPalette palette = w->palette();
            palette.setColor(QPalette::Window, c.fill);
            w->setPalette(palette);
        }
    }
    return window;
}

// The caller owns the main window, which in turn owns the workspace. `area` must not be null, as
// it is written unconditionally.
QMainWindow* BuildBareMain(const ProgramPlan& plan, QMdiArea** area)
{
    auto* main = new QMainWindow;
    main->setWindowTitle(plan.title);
    for (const MenuPlan& m : plan.menus) {
        QMenu* menu = main->menuBar()->addMenu(m.caption);
        for (const auto& [caption, key] : m.entries)
            menu->addAction(caption)->setShortcut(key);
    }
    *area = new QMdiArea(main);
    // As in the program: a child window that stands out of the area can be
    // scrolled into view.
    (*area)->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    (*area)->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main->setCentralWidget(*area);
    return main;
}

QMdiSubWindow* ShowBareChild(QMdiArea* area, QWidget* content, const QSize& size)
{
    // Fixed before wrapping, so that adjustSize below fits the child window's frame around exactly
    // this size.
    content->setFixedSize(size);
    // CustomizeWindowHint drops the default decorations, leaving those named here; there is no
    // maximize button.
    QMdiSubWindow* sub = area->addSubWindow(content, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                         Qt::WindowCloseButtonHint);
    sub->adjustSize();
    sub->show();
    area->setActiveSubWindow(sub);
    return sub;
}

// ------------------------------------------------------------ the plan file

namespace {

QDataStream& operator<<(QDataStream& out, const ControlSpec& c)
{
    // Plain ints and the enum go out as qint32, so their width in the file does not depend on the
    // platform.
    return out << qint32(c.kind) << c.name << c.geometry << c.text << c.toolTip << c.font << qint32(c.maxLength)
               << qint32(c.alignment) << c.wordWrap << c.checked << c.enabled << c.items << qint32(c.current)
               << c.pixmap << c.fill << c.isDefault;
}

QDataStream& operator>>(QDataStream& in, ControlSpec& c)
{
    qint32 kind, maxLength, alignment, current;
    in >> kind >> c.name >> c.geometry >> c.text >> c.toolTip >> c.font >> maxLength >> alignment >> c.wordWrap >>
        c.checked >> c.enabled >> c.items >> current >> c.pixmap >> c.fill >> c.isDefault;
    c.kind = kind;
    c.maxLength = maxLength;
    c.alignment = alignment;
    c.current = current;
    return in;
}

QDataStream& operator<<(QDataStream& out, const WindowPlan& w)
{
    out << w.name << w.title << w.size << w.font << w.topLevel << w.start << quint32(w.controls.size());
    for (const ControlSpec& c : w.controls)
        out << c;
    return out;
}

QDataStream& operator>>(QDataStream& in, WindowPlan& w)
{
    quint32 count = 0;
    in >> w.name >> w.title >> w.size >> w.font >> w.topLevel >> w.start >> count;
    // Starts from fresh defaults, so nothing of an earlier plan survives, and each model is null
    // until ShareLists runs.
    w.controls.assign(count, {});
    for (ControlSpec& c : w.controls)
        in >> c;
    return in;
}

}  // namespace

QDataStream& operator<<(QDataStream& out, const ProgramPlan& plan)
{
    // Each count precedes its elements. Two menus with 3 and 1 entries give: title, 2, caption, 3,
    // three pairs, caption, 1, one pair, then the window count and the windows.
    out << plan.title << quint32(plan.menus.size());
    for (const MenuPlan& m : plan.menus) {
        out << m.caption << quint32(m.entries.size());
        for (const auto& [caption, key] : m.entries)
            out << caption << key;
    }
    out << quint32(plan.windows.size());
    for (const WindowPlan& w : plan.windows)
        out << w;
    return out;
}

QDataStream& operator>>(QDataStream& in, ProgramPlan& plan)
{
    quint32 menus = 0, windows = 0;
    in >> plan.title >> menus;
    plan.menus.assign(menus, {});
    for (MenuPlan& m : plan.menus) {
        quint32 entries = 0;
        in >> m.caption >> entries;
        m.entries.assign(entries, {});
        for (auto& [caption, key] : m.entries)
            in >> caption >> key;
    }
    in >> windows;
    plan.windows.assign(windows, {});
    for (WindowPlan& w : plan.windows)
        in >> w;
    return in;
}

bool WritePlan(const ProgramPlan& plan, const char* fileName)
{
    QFile file(QString::fromLatin1(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out << plan;
    return out.status() == QDataStream::Ok;
}

// On false the plan may already be partly overwritten, so the caller must not use it.
bool ReadPlan(ProgramPlan& plan, const char* fileName)
{
    QFile file(QString::fromLatin1(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Neither side sets a stream version, so reader and writer must run with Qt builds that share
    // the same default.
    QDataStream in(&file);
    in >> plan;
    // Checked once at the end, because a stream keeps its first error: a file cut short anywhere
    // shows up here.
    if (in.status() != QDataStream::Ok)
        return false;
    ShareLists(plan.windows);
    return true;
}

void Settle()
{
    // Handling events and deleting objects can post further events, so the pair runs three times,
    // a fixed number that also keeps a self-renewing event from holding it forever.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents alone may leave deleteLater objects waiting for control to return to an
        // event loop, so their deletes are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace olv::bench
