// The main window with stand-in windows registered on its menu entries.
#include "fixtures.h"
#include "mdiMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace olv;

namespace {

// A window with one text box; counts how often one was created (loaded).
class StandIn : public QWidget {
public:
    // The action name serves as object name and title, so a test can tell from the title which
    // entry made the window.
    explicit StandIn(const QString& name)
    {
        setObjectName(name);
        setWindowTitle(name);
        resize(300, 120);
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("tbValue(0)"));
        box->setGeometry(10, 10, 100, 24);
    }
    QLineEdit* box;
};

class MainWindowTest : public ::testing::Test {
protected:
    // No window is registered here, so each test starts with the plain menu and adds the entries
    // it needs.
    void SetUp() override
    {
        main = std::make_unique<mdiMain>();
        filter = new MenuShortcutFilter(main.get());
        qApp->installEventFilter(filter);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(filter);
        main.reset();
    }
    // The action name is captured by value because the function runs later, when the window is
    // first shown. Each creation adds one to loads, while bringing an open window to the front
    // leaves it unchanged.
    void registerStandIn(const QString& action, mdiMain::Placement placement)
    {
        main->registerWindow(action, placement, [this, action] {
            ++loads[action];
            return new StandIn(action);
        });
    }
    // Returns null if the window isn't open, and also for a top-level window, whose parent is not
    // a QMdiSubWindow.
    QMdiSubWindow* subWindowOf(const QString& action) const
    {
        QWidget* w = main->openWindow(action);
        return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
    }

    std::unique_ptr<mdiMain> main;
    MenuShortcutFilter* filter = nullptr;
    std::map<QString, int> loads;
};

}  // namespace

TEST_F(MainWindowTest, MenusHoldEveryEntryWithItsCaptionAndKey)
{
    EXPECT_EQ(main->windowTitle(), "Olvanta");
    const QList<QAction*> menus = main->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Helpers");
    EXPECT_EQ(menus[2]->text(), "&Utilities");
    EXPECT_EQ(menus[0]->menu()->objectName(), "mnuFile");
    EXPECT_EQ(menus[1]->menu()->objectName(), "mnuHelpers");
    EXPECT_EQ(menus[2]->menu()->objectName(), "mnuUtils");

    // The rows stand in the order of the menus, since the loop below also checks positions.
    const struct {
        int menu;
        const char* name;
        const char* caption;
        const char* key;
    } entries[] = {
        {0, "mnuAbout", "&About...", "F1"},
        {0, "mnuExit", "E&xit", ""},
        {1, "mnuAbil", "&Abilities", "Ctrl+A"},
        {1, "mnuAbil2", "A&bilities 2", "Ctrl+B"},
        {1, "mnuJobs", "&Jobs", "Ctrl+J"},
        {1, "mnuCmds", "Job &Commands", "Ctrl+C"},
        {1, "cmdMonster", "&Monster Commands", "Ctrl+M"},
        {1, "mnuEquip", "&Equipment 1", "Ctrl+E"},
        {1, "mnuEquip2", "E&quip 2 (Weapons)", "Ctrl+Q"},
        {2, "mnuTextConv", "&Text Converter", "Ctrl+T"},
    };
    std::map<int, int> seen;
    for (const auto& e : entries) {
        const QList<QAction*> items = menus[e.menu]->menu()->actions();
        // Counts the rows of each menu separately: the third row, mnuAbil, is the first of menu 1
        // and gets index 0. The assertion after it keeps a menu that is too short from being read
        // past its end.
        const int index = seen[e.menu]++;
        ASSERT_LT(index, items.size()) << e.name;
        EXPECT_EQ(items[index]->objectName(), e.name);
        EXPECT_EQ(items[index]->text(), e.caption);
        // An empty text gives an empty key sequence, so mnuExit must have no key at all.
        EXPECT_EQ(items[index]->shortcut(), QKeySequence(QString::fromLatin1(e.key))) << e.name;
        EXPECT_FALSE(items[index]->isSeparator());
    }
    // Catches entries that the table doesn't list: the menus must hold exactly 2, 7 and 1.
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(menus[m]->menu()->actions().size(), seen[m]);
}

TEST_F(MainWindowTest, EntriesWithoutWindowAreDisabledUntilRegistered)
{
    // Exit opens no window, so it is enabled from the start.
    EXPECT_TRUE(main->action(QStringLiteral("mnuExit"))->isEnabled());
    EXPECT_FALSE(main->action(QStringLiteral("mnuJobs"))->isEnabled());
    EXPECT_FALSE(main->action(QStringLiteral("mnuAbout"))->isEnabled());
    // Showing an entry without a registered window must give null, and registering it afterwards
    // must enable it.
    EXPECT_EQ(main->showWindow(QStringLiteral("mnuJobs")), nullptr);
    registerStandIn(QStringLiteral("mnuJobs"), mdiMain::Placement::Child);
    EXPECT_TRUE(main->action(QStringLiteral("mnuJobs"))->isEnabled());
}

TEST_F(MainWindowTest, ShowsMaximisedAndChildWindowsOncePerKind)
{
    registerStandIn(QStringLiteral("mnuJobs"), mdiMain::Placement::Child);
    registerStandIn(QStringLiteral("mnuAbil"), mdiMain::Placement::Child);
    main->show();
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);

    // The cast is unchecked, but the registered function makes nothing else than a StandIn. A null
    // result stays null and is caught by the assertion.
    auto* jobs = static_cast<StandIn*>(main->showWindow(QStringLiteral("mnuJobs")));
    ASSERT_NE(jobs, nullptr);
    // The text marks this instance: a window created anew would have an empty box.
    jobs->box->setText(QStringLiteral("12"));
    main->showWindow(QStringLiteral("mnuAbil"));
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), subWindowOf(QStringLiteral("mnuAbil")));

    // The second choice only brings the window to the front, as it was.
    main->action(QStringLiteral("mnuJobs"))->trigger();
    EXPECT_EQ(loads[QStringLiteral("mnuJobs")], 1);
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), subWindowOf(QStringLiteral("mnuJobs")));
    EXPECT_EQ(jobs->box->text(), "12");
    // A child window has a fixed size and the program's icon.
    QMdiSubWindow* sub = subWindowOf(QStringLiteral("mnuJobs"));
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(sub->windowTitle(), "mnuJobs");
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    // Passes both when the entry is hidden and when the menu has none.
    for (QAction* a : sub->systemMenu()->actions())
        EXPECT_FALSE(a->isVisible() && a->text() == "&Size");
}

TEST_F(MainWindowTest, ClosingAnEditorDiscardsItAndTheNextChoiceLoadsItAnew)
{
    registerStandIn(QStringLiteral("mnuJobs"), mdiMain::Placement::Child);
    main->show();
    QPointer<QWidget> first = main->showWindow(QStringLiteral("mnuJobs"));
    static_cast<StandIn*>(first.data())->box->setText(QStringLiteral("99"));
    // Closes the frame around the editor, as its close button does. The editor inside must go with
    // it.
    subWindowOf(QStringLiteral("mnuJobs"))->close();
    // No event loop runs here, so the deferred deletion is carried out by hand before the pointers
    // are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(main->openWindow(QStringLiteral("mnuJobs")), nullptr);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(main->isVisible());

    auto* again = static_cast<StandIn*>(main->showWindow(QStringLiteral("mnuJobs")));
    EXPECT_EQ(loads[QStringLiteral("mnuJobs")], 2);
    // The 99 typed before closing must not come back.
    EXPECT_EQ(again->box->text(), "");
}

TEST_F(MainWindowTest, MenuKeysWinOverAValueBoxInsideTheMainWindowOnly)
{
    registerStandIn(QStringLiteral("mnuAbil"), mdiMain::Placement::Child);
    registerStandIn(QStringLiteral("mnuCmds"), mdiMain::Placement::Child);
    registerStandIn(QStringLiteral("mnuTextConv"), mdiMain::Placement::TopLevel);
    // Keyboard focus needs an active window, so the key tests below depend on this.
    ASSERT_TRUE(test::ShowActive(main.get()));

    // Ctrl+C in a focused box of a child window opens the job commands.
    auto* abil = static_cast<StandIn*>(main->showWindow(QStringLiteral("mnuAbil")));
    abil->box->setText(QStringLiteral("abcd"));
    abil->box->setFocus();
    abil->box->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), abil->box);
    QTest::keyClick(abil->box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(loads[QStringLiteral("mnuCmds")], 1);

    // Every enabled menu key wins inside the main window, whatever the
    // platform's text-box bindings are.
    QLineEdit* box = abil->box;
    // Qt asks the focused widget with a ShortcutOverride first. If the widget accepts it, the key
    // goes to the widget as an ordinary key press and the menu shortcut doesn't fire. So for a
    // menu key the event must come back unaccepted.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::Key_C)}) {
        QKeyEvent override(QEvent::ShortcutOverride, key[0].key(), key[0].keyboardModifiers());
        // A new event starts as accepted. Without this reset the check couldn't tell an answer
        // from the initial state.
        override.setAccepted(false);
        QCoreApplication::sendEvent(box, &override);
        EXPECT_FALSE(override.isAccepted()) << key.toString().toStdString();
    }
    // A key no menu entry has stays the box's own.
    QKeyEvent copyLike(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    copyLike.setAccepted(false);
    QCoreApplication::sendEvent(box, &copyLike);
    EXPECT_TRUE(copyLike.isAccepted());

    // A top-level window keeps its text box's usual Ctrl+C.
    auto* conv = static_cast<StandIn*>(main->showWindow(QStringLiteral("mnuTextConv")));
    ASSERT_TRUE(test::ShowActive(conv));
    conv->box->setText(QStringLiteral("text"));
    conv->box->setFocus();
    conv->box->selectAll();
    QTest::keyClick(conv->box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(loads[QStringLiteral("mnuCmds")], 1);
    // The copied text proves that the key reached the box of the top-level window instead of the
    // menu.
    EXPECT_EQ(QApplication::clipboard()->text(), "text");
}

TEST_F(MainWindowTest, ExitEndsTheProgramWithEveryWindow)
{
    registerStandIn(QStringLiteral("mnuAbil"), mdiMain::Placement::Child);
    registerStandIn(QStringLiteral("mnuTextConv"), mdiMain::Placement::TopLevel);
    main->show();
    main->showWindow(QStringLiteral("mnuAbil"));
    // The converter stands outside the main window, so its end has to be followed separately.
    QPointer<QWidget> conv = main->showWindow(QStringLiteral("mnuTextConv"));
    ASSERT_TRUE(conv->isVisible());

    bool ended = false;
    // Fires once exec has started. Asking the application to quit before its event loop runs would
    // have no effect.
    QTimer::singleShot(0, main.get(), [this] { main->action(QStringLiteral("mnuExit"))->trigger(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // fails the test instead of hanging
    // The code 0 comes from the Exit entry, while the timer above ends the loop with 1.
    ended = QCoreApplication::exec() == 0;
    EXPECT_TRUE(ended);
    EXPECT_FALSE(main->isVisible());
    // The loop has already ended, so a deletion that is still waiting must be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(conv.isNull());
}
