// The main window: a multiple-document frame whose menus show every other
// window of the program.
#pragma once

#include "window_traits.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace olv {

class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    // Creates a window's content; its construction is the window's load.
    using Factory = std::function<QWidget*()>;
    using Placement = WindowTraits::Placement;

    explicit mdiMain(QWidget* parent = nullptr);
    ~mdiMain() override;

    // Gives the menu entry `actionName` its window and enables the entry.
    void registerWindow(const QString& actionName, const WindowTraits& traits, Factory factory);
    // The same for a window with the default traits of its placement.
    void registerWindow(const QString& actionName, Placement placement, Factory factory)
    {
        registerWindow(actionName, WindowTraits{placement}, std::move(factory));
    }

    // What the menu entry does: creates the window when it is not open (its
    // load runs), else brings it to the front as it is. Returns the window's
    // content, or nullptr for an entry without window.
    QWidget* showWindow(const QString& actionName);

    // The open window of an entry's kind, or nullptr.
    QWidget* openWindow(const QString& actionName) const;

    QAction* action(const QString& actionName) const;
    QMdiArea* mdiArea() const { return m_area; }

    // "&About...": disables the main window, then shows the About box.
    void showAbout();

    // Ends the program at once with every window, asking nothing.
    void Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Entry {
        WindowTraits traits;
        Factory factory;
        QPointer<QWidget> content;
        QPointer<QMdiSubWindow> subWindow;
    };

    void buildMenus();
    void Load();

    QMdiArea* m_area;
    std::map<QString, QAction*> m_actions;
    std::map<QString, Entry> m_entries;
    QPointer<QWidget> m_focusBeforeAbout;
    bool m_loaded = false;
    bool m_unloading = false;
};

// Lets the main window's menu keys win over a text box inside the main
// window (a value box would claim Ctrl+C); windows outside it keep their
// text boxes' usual keys.
class MenuShortcutFilter : public QObject {
    Q_OBJECT
public:
    explicit MenuShortcutFilter(mdiMain* main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<mdiMain> m_main;
};

}  // namespace olv
