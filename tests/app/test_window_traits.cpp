// Child windows take the border, buttons, icon and first place their traits give.
#include "fixtures.h"
#include "mdiMain.h"
#include "ui.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace olv;

namespace {

// Shows a plain widget through mdiMain under different traits and checks the QMdiSubWindow that
// ends up as its parent. The widget has a known size and one control at a known place, so a
// stretched window or a moved control shows up as changed geometry. The fixture builds a new main
// window for each test; a test passes its traits to the fixture's opener, which registers the
// widget, shows it and hands back the frame.
class Content : public QWidget {
public:
    Content()
    {
        resize(320, 200);
        child = new QWidget(this);
        child->setGeometry(20, 30, 100, 40);
    }
    QWidget* child;
};

class WindowTraitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<mdiMain>();
        main->resize(1000, 800);
    }
    // The factory stores the widget it makes in `content`, so showWindow has to run it before the
    // parent can be read. A second call moves `content` on to the newer widget. The cast gives
    // null when the parent is no QMdiSubWindow.
    QMdiSubWindow* open(const WindowTraits& traits, const QString& action = QStringLiteral("mnuJobs"))
    {
        main->registerWindow(action, traits, [this] { return content = new Content; });
        main->showWindow(action);
        return qobject_cast<QMdiSubWindow*>(content->parentWidget());
    }
    std::unique_ptr<mdiMain> main;
    Content* content = nullptr;
};

TEST_F(WindowTraitsTest, AFixedWindowKeepsItsSizeAndHasNoMaximiseButton)
{
    // The place is in twips, 15 to the pixel: 45, 330 becomes 3, 22.
    QMdiSubWindow* sub = open({WindowTraits::Placement::Child, {45, 330}});
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(content->size(), QSize(320, 200));
    EXPECT_EQ(sub->pos(), QPoint(Twips(45), Twips(330)));
    // QIcon has no equality operator; equal cache keys show that both icons share the same data.
    EXPECT_EQ(sub->windowIcon().cacheKey(), main->windowIcon().cacheKey());
}

TEST_F(WindowTraitsTest, ASizableWindowMaximisesAndItsControlsStayInPlace)
{
    QMdiSubWindow* sub = open({.border = WindowTraits::Border::Sizable});
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    const QRect before = content->child->geometry();
    sub->resize(sub->width() + 150, sub->height() + 90);
    EXPECT_EQ(content->child->geometry(), before);
    sub->showMaximized();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(content->child->geometry(), before);
}

TEST_F(WindowTraitsTest, AFixedWindowOpenedOverAMaximisedOneIsNotMaximised)
{
    QMdiSubWindow* sizable = open({.border = WindowTraits::Border::Sizable}, QStringLiteral("mnuEquip"));
    sizable->showMaximized();
    // By default QMdiArea maximises the next window activated after a maximised one, which a fixed
    // window must withstand.
    QMdiSubWindow* fixed = open({}, QStringLiteral("mnuJobs"));
    EXPECT_FALSE(fixed->isMaximized());
    EXPECT_EQ(content->size(), QSize(320, 200));
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), fixed);
}

TEST_F(WindowTraitsTest, IconsOfItsOwnOrNone)
{
    QMdiSubWindow* own = open({.icon = WindowTraits::Icon::Own, .iconPath = ":/olvanta/jobs.png"});
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->windowIcon().isNull());
    EXPECT_NE(own->windowIcon().cacheKey(), main->windowIcon().cacheKey());
    own->close();
    // Runs the event loop once, so that events the close posted are handled before the same action
    // is registered again.
    QTest::qWait(0);

    QMdiSubWindow* none = open({.icon = WindowTraits::Icon::None});
    ASSERT_NE(none, nullptr);
    const QImage shown = none->windowIcon().pixmap(16, 16).toImage();
    // A null image has no pixels, so the loop below would leave `blank` true and prove nothing.
    ASSERT_FALSE(shown.isNull());
    bool blank = true;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blank = blank && qAlpha(shown.pixel(x, y)) == 0;
    EXPECT_TRUE(blank);
}

}  // namespace
