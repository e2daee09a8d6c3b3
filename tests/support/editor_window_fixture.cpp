/*
 * Opens an editor alone, from the main window's menu or by program start, and holds it as the
 * editor under test. An image, when given, is written before the main window is built.
 * startProgram picks no editor, so takeOpened has to follow it before editor() gives one.
 */
#include "editor_window_fixture.h"

#include "startup.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>

namespace olv::test {

EditorWindowFixture::EditorWindowFixture(const QMetaObject& type)
{
    // The class name may be qualified, so olv::frmAbil is looked up by its last section, frmAbil.
    const EditorProfile profile = Profile(QString::fromLatin1(type.className()).section(QStringLiteral("::"), -1));
    describe(profile);
    menuAction = profile.menuAction;
}

void EditorWindowFixture::close()
{
    m_editor = nullptr;
    m_alone.reset();
    main.reset();
    sub = nullptr;
    // Pending deleteLater calls are delivered by hand, as no event loop runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EditorWindowFixture::showAlone(QWidget* window)
{
    // Ownership is taken before the assertion, so a window that never becomes active is still
    // deleted.
    m_alone.reset(window);
    m_editor = window;
    ASSERT_TRUE(ShowActive(window));
}

void EditorWindowFixture::openFromMenu(Qt::Key key, const std::optional<MemoryImage>& image)
{
    if (image)
        image->write();
    main = std::make_unique<mdiMain>();
    SetUpApplication(*main);
    RegisterWindows(*main);
    ASSERT_TRUE(ShowActive(main.get()));
    QTest::keyClick(main.get(), key, Qt::ControlModifier);
    takeOpened();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QCoreApplication::processEvents();
}

void EditorWindowFixture::startProgram(const std::optional<MemoryImage>& image)
{
    if (image)
        image->write();
    main = std::make_unique<mdiMain>();
    RegisterWindows(*main);
    StartProgram(*main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
}

void EditorWindowFixture::takeOpened()
{
    ASSERT_NE(main, nullptr);
    m_editor = main->openWindow(menuAction);
    ASSERT_NE(m_editor, nullptr) << menuAction.toStdString();
    sub = qobject_cast<QMdiSubWindow*>(m_editor->parentWidget());
    ASSERT_NE(sub, nullptr) << menuAction.toStdString();
}

}  // namespace olv::test
