#include "mdiMain.h"

#include "background.h"
#include "ui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

namespace olv {

namespace {

struct MenuEntry {
    enum Kind {
        Window,  // shows the window registered for it
        About,   // disables the main window, then shows the About box
        Exit,    // ends the program
    };
    const char* menu;  // object name of the menu
    const char* caption;
    const char* name;  // object name of the entry
    QKeySequence shortcut;
    Kind kind = Window;
};

// The three menus, in order, with their entries.
const struct {
    const char* name;
    const char* caption;
} kMenus[] = {{"mnuFile", "&File"}, {"mnuHelpers", "&Helpers"}, {"mnuUtils", "&Utilities"}};

const MenuEntry kEntries[] = {
    {"mnuFile", "&About...", "mnuAbout", QKeySequence(Qt::Key_F1), MenuEntry::About},
    {"mnuFile", "E&xit", "mnuExit", QKeySequence(), MenuEntry::Exit},
    {"mnuHelpers", "&Abilities", "mnuAbil", QKeySequence(Qt::CTRL | Qt::Key_A)},
    {"mnuHelpers", "A&bilities 2", "mnuAbil2", QKeySequence(Qt::CTRL | Qt::Key_B)},
    {"mnuHelpers", "&Jobs", "mnuJobs", QKeySequence(Qt::CTRL | Qt::Key_J)},
    {"mnuHelpers", "Job &Commands", "mnuCmds", QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"mnuHelpers", "&Monster Commands", "cmdMonster", QKeySequence(Qt::CTRL | Qt::Key_M)},
    {"mnuHelpers", "&Equipment 1", "mnuEquip", QKeySequence(Qt::CTRL | Qt::Key_E)},
    {"mnuHelpers", "E&quip 2 (Weapons)", "mnuEquip2", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {"mnuUtils", "&Text Converter", "mnuTextConv", QKeySequence(Qt::CTRL | Qt::Key_T)},
};

// The client area's background: the workspace colour with the program's
// picture centred on it (scaled down, keeping its aspect, when the area is
// smaller than the picture).
class Workspace : public QMdiArea {
public:
    explicit Workspace(QWidget* parent) : QMdiArea(parent)
    {
        setBackground(palette().brush(QPalette::Dark));
        // A child window that stands out of the area can be scrolled into
        // view, once the area has first been painted. At the start the main
        // window is laid out at its restored size, narrower than the start
        // editor, before the window system maximises it: a scroll bar shown
        // for that moment is taken away again only after the first paint,
        // and the viewport it gives back its room to repaints whole, the
        // editor a second time with it.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        QPainter painter(viewport());
        PaintBackground(painter, viewport()->size(), event->region());
        if (!m_offersScrollBars) {
            m_offersScrollBars = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                },
                Qt::QueuedConnection);
        }
    }

private:
    bool m_offersScrollBars = false;
};

// The title bar icon a window's traits give it.
QIcon WindowIconOf(const WindowTraits& traits, const QIcon& application)
{
    switch (traits.icon) {
    case WindowTraits::Icon::Own:
        return QIcon(QString::fromLatin1(traits.iconPath));
    case WindowTraits::Icon::None: {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }
    case WindowTraits::Icon::Application:
        break;
    }
    return application;
}

}  // namespace

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent), m_area(new Workspace(this))
{
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(AppTitle());
    setWindowIcon(QIcon(QStringLiteral(":/olvanta/olvanta.png")));
    m_area->setObjectName(QStringLiteral("mdiArea"));
    // A maximised window does not maximise the next one brought forward:
    // most windows have a fixed size and no maximise button.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);
    buildMenus();

    // The size the window takes when restored from maximised, centred.
    const QSize design(Twips(10950), Twips(9135));
    resize(design.width(), design.height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

mdiMain::~mdiMain()
{
    for (auto& [name, entry] : m_entries)
        if (entry.traits.placement == Placement::TopLevel && entry.content)
            delete entry.content.data();
}

void mdiMain::buildMenus()
{
    std::map<QString, QMenu*> menus;
    for (const auto& m : kMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QLatin1String(m.name));
        menus[QLatin1String(m.name)] = menu;
    }
    for (const MenuEntry& e : kEntries) {
        QAction* action = menus[QLatin1String(e.menu)]->addAction(QString::fromLatin1(e.caption));
        action->setObjectName(QLatin1String(e.name));
        action->setShortcut(e.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        m_actions[QLatin1String(e.name)] = action;
        const QString name = QLatin1String(e.name);
        switch (e.kind) {
        case MenuEntry::Exit:
            connect(action, &QAction::triggered, this, &QWidget::close);
            break;
        case MenuEntry::About:
            action->setEnabled(false);
            connect(action, &QAction::triggered, this, &mdiMain::showAbout);
            break;
        case MenuEntry::Window:
            action->setEnabled(false);
            connect(action, &QAction::triggered, this, [this, name] { showWindow(name); });
            break;
        }
    }
}

void mdiMain::registerWindow(const QString& actionName, const WindowTraits& traits, Factory factory)
{
    Entry& entry = m_entries[actionName];
    entry.traits = traits;
    entry.factory = std::move(factory);
    if (QAction* a = action(actionName))
        a->setEnabled(true);
}

QAction* mdiMain::action(const QString& actionName) const
{
    const auto it = m_actions.find(actionName);
    return it == m_actions.end() ? nullptr : it->second;
}

QWidget* mdiMain::openWindow(const QString& actionName) const
{
    const auto it = m_entries.find(actionName);
    return it == m_entries.end() ? nullptr : it->second.content.data();
}

QWidget* mdiMain::showWindow(const QString& actionName)
{
    const auto it = m_entries.find(actionName);
    if (it == m_entries.end() || !it->second.factory)
        return nullptr;
    Entry& entry = it->second;

    if (entry.content) {
        if (entry.traits.placement == Placement::Child && entry.subWindow) {
            m_area->setActiveSubWindow(entry.subWindow);
        } else {
            entry.content->raise();
            entry.content->activateWindow();
        }
        return entry.content;
    }

    // A child window brings up the main window first.
    if (entry.traits.placement == Placement::Child && !isVisible())
        show();

    QWidget* content = entry.factory();
    entry.content = content;
    content->setAttribute(Qt::WA_DeleteOnClose);
    if (entry.traits.placement == Placement::Child) {
        const WindowTraits& traits = entry.traits;
        const bool sizable = traits.border == WindowTraits::Border::Sizable;
        Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        if (sizable)
            flags |= Qt::WindowMaximizeButtonHint;
        auto* sub = new QMdiSubWindow(nullptr, flags);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setOption(QMdiSubWindow::RubberBandResize, false);
        const QSize designSize = content->size();
        sub->setWidget(content);
        m_area->addSubWindow(sub);
        sub->setWindowIcon(WindowIconOf(traits, windowIcon()));
        sub->setWindowTitle(content->windowTitle());
        // Windows keep their design size; only a sizable one can be resized,
        // and its controls keep their places.
        content->resize(designSize);
        if (!sizable)
            content->setFixedSize(designSize);
        // A sizable window's content has no layout to give its size: it
        // opens at its design size around which the frame is fitted.
        sub->resize(designSize.grownBy(sub->contentsMargins()));
        if (!sizable) {
            sub->setFixedSize(sub->size());
            // A fixed window offers no sizing in its system menu.
            if (QMenu* menu = sub->systemMenu())
                for (QAction* a : menu->actions())
                    if (a->text() == QLatin1String("&Size"))
                        a->setVisible(false);
        }
        // A window opens at the place its design gives, else at the top left.
        sub->move(Twips(traits.place.x()), Twips(traits.place.y()));
        entry.subWindow = sub;
        sub->show();
        m_area->setActiveSubWindow(sub);
    } else {
        content->show();
        content->raise();
        content->activateWindow();
    }
    return content;
}

void mdiMain::showAbout()
{
    // Without a registered box the main window must not be disabled, as nothing would enable it
    // again.
    if (m_entries.find(QStringLiteral("mnuAbout")) == m_entries.end())
        return;
    // The box that has the focus gets it back when the main window is
    // enabled again: disabling the window takes it away.
    m_focusBeforeAbout = QApplication::focusWidget();
    // A widget of another window is not remembered, since disabling this window does not take its
    // focus.
    if (m_focusBeforeAbout && m_focusBeforeAbout->window() != this)
        m_focusBeforeAbout = nullptr;
    setEnabled(false);
    // Closing the box enables the main window; when no box was created, that has to happen here.
    if (!showWindow(QStringLiteral("mnuAbout")))
        setEnabled(true);
}

// Gives the focus back once the main window is enabled. Disabling sends the same event, hence the
// isEnabled test, and a widget deleted in the meantime has left a null pointer.
void mdiMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && isEnabled() && m_focusBeforeAbout) {
        m_focusBeforeAbout->setFocus(Qt::OtherFocusReason);
        m_focusBeforeAbout = nullptr;
    }
}

void mdiMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events can come again, so the flag keeps a later one from maximising a window the user
    // has restored.
    if (!m_loaded) {
        m_loaded = true;
        Load();
    }
}

void mdiMain::Load()
{
    // Adding the flag keeps the other state bits and leaves the constructor's size as the one to
    // restore to.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void mdiMain::Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    // Every window goes with the main window, without running its handlers.
    for (auto& [name, entry] : m_entries) {
        if (entry.traits.placement == Placement::TopLevel && entry.content) {
            QWidget* w = entry.content;
            entry.content = nullptr;
            w->hide();
            w->deleteLater();
        }
    }
    QCoreApplication::quit();
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    // While the About box has it disabled, the main window's close box does
    // nothing; a close asked by the program or the session still ends it.
    if (!isEnabled() && event->spontaneous()) {
        event->ignore();
        return;
    }
    event->accept();
    Unload();
}

// ------------------------------------------------------ MenuShortcutFilter

MenuShortcutFilter::MenuShortcutFilter(mdiMain* main) : QObject(main), m_main(main) {}

// Qt sends ShortcutOverride to the focus widget first, and a widget that accepts it gets the key
// instead of the shortcut. Returning true with the event ignored keeps the widget from doing so:
// Ctrl+A opens the window of mnuAbil rather than selecting text.
bool MenuShortcutFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !m_main)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets in child windows also have the main window as window(), since Qt does not count a
    // subwindow as a window of its own; those in top-level windows drop out here.
    if (!widget || widget->window() != m_main)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : m_main->findChildren<QAction*>()) {
        // Disabled entries take no keys: while mnuCmds has no window, Ctrl+C still reaches a text
        // box.
        if (action->isEnabled() && !action->shortcut().isEmpty() &&
            action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            // Leave the event unaccepted: the shortcut wins over the widget.
            event->ignore();
            return true;
        }
    }
    return false;
}

}  // namespace olv
