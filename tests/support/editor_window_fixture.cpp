#include "editor_window_fixture.h"

#include "startup.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>

namespace olv::test {

void EditorWindowFixture::close()
{
    m_editor = nullptr;
    m_alone.reset();
    main.reset();
    sub = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EditorWindowFixture::showAlone(QWidget* window)
{
    m_alone.reset(window);
    m_editor = window;
    ASSERT_TRUE(ShowActive(window));
}

void EditorWindowFixture::openFromMenu(Qt::Key key, const QString& action, const std::optional<MemoryImage>& image)
{
    if (image)
        image->write();
    main = std::make_unique<mdiMain>();
    SetUpApplication(*main);
    RegisterWindows(*main);
    ASSERT_TRUE(ShowActive(main.get()));
    QTest::keyClick(main.get(), key, Qt::ControlModifier);
    takeOpened(action);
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

void EditorWindowFixture::takeOpened(const QString& action)
{
    ASSERT_NE(main, nullptr);
    m_editor = main->openWindow(action);
    ASSERT_NE(m_editor, nullptr) << action.toStdString();
    sub = qobject_cast<QMdiSubWindow*>(m_editor->parentWidget());
    ASSERT_NE(sub, nullptr) << action.toStdString();
}

}  // namespace olv::test
