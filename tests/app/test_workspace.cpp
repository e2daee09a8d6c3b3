// The main window's workspace when a child window is larger than it.
#include "fixtures.h"
#include "mdiMain.h"
#include "startup.h"
#include "ui.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace olv {
namespace {

// The part of `w` that shows in the workspace, in the workspace's viewport.
QRect ShownPart(QMdiArea* area, QWidget* w)
{
    const QRect inViewport(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    return inViewport.intersected(area->viewport()->rect());
}

TEST(Workspace, ChildWiderThanTheRestoredMainWindowCanBeScrolledIntoReach)
{
    test::WorkDir dir;
    test::UiCapture ui;
    mdiMain main;
    RegisterWindows(main);
    StartProgram(main);

    // The size the main window takes when restored, narrower than the editor.
    main.showNormal();
    main.resize(Twips(10950), main.height());
    QWidget* editor = main.openWindow(QStringLiteral("mnuAbil"));
    ASSERT_NE(editor, nullptr);
    QMdiArea* area = main.mdiArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->viewport()->width() < editor->parentWidget()->width(); }));
    QCoreApplication::processEvents();

    auto* copy = editor->findChild<QPushButton*>(QStringLiteral("cbCopy"));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(ShownPart(area, copy).size(), copy->size()) << "the button is in reach without scrolling";

    // The workspace offers its scroll bars once it has been painted.
    QScrollBar* bar = area->horizontalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }));
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownPart(area, copy).size(), copy->size()) << "scrolled to the end, the button shows whole";

    // What stands at the button's middle inside the main window is the
    // button, and clicking it copies (nothing changed: an empty text).
    QWidget* hit = main.childAt(copy->mapTo(&main, copy->rect().center()));
    ASSERT_EQ(hit, copy);
    QApplication::clipboard()->setText(QStringLiteral("earlier"));
    QTest::mouseClick(hit, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

}  // namespace
}  // namespace olv
