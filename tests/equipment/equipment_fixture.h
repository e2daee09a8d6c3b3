// Both equipment editors opened the way a user opens them: the main window
// set up as the program does, the editor's menu key pressed, over a memory
// image written by the test. Helpers find controls by name and act as a
// user does.
#pragma once

#include "fixtures.h"
#include "mdiMain.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace olv::test {

inline bool IsRed(const QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
inline bool IsBlack(const QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(0, 0, 0); }

class EquipmentWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the editor with its menu key over `image` (no FFTMEM.BIN at all
    // when absent).
    void open(Qt::Key key, const char* action, const std::optional<MemoryImage>& image)
    {
        if (image)
            image->write();
        main = std::make_unique<mdiMain>();
        SetUpApplication(*main);
        RegisterWindows(*main);
        ASSERT_TRUE(ShowActive(main.get()));
        QTest::keyClick(main.get(), key, Qt::ControlModifier);
        window = main->openWindow(QString::fromLatin1(action));
        ASSERT_NE(window, nullptr);
        sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        QCoreApplication::processEvents();
    }

    template <class T>
    T* find(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QComboBox* entries() const { return find<QComboBox>(QStringLiteral("cboEquip")); }
    QLineEdit* box(int row) const { return find<QLineEdit>(QStringLiteral("tbValue(%1)").arg(row)); }
    QLabel* label(int row) const { return find<QLabel>(QStringLiteral("lblCodePrefix(%1)").arg(row)); }
    QCheckBox* flag(const char* name, int k) const
    {
        return find<QCheckBox>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k));
    }
    int flagByte(const char* name) const
    {
        int byte = 0;
        for (int k = 0; k < 8; ++k)
            if (flag(name, k)->isChecked())
                byte |= 1 << k;
        return byte;
    }

    // Clicks into a row's value box and types over its text.
    void type(int row, const QString& text)
    {
        QLineEdit* b = box(row);
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_TRUE(b->hasFocus());
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, text);
    }
    // Leaves the focused value box with Tab.
    void tabAway()
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), focused);
    }
    // Ticks or clears a check box with the mouse, on its indicator.
    void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2)); }
    // Chooses an item of a list as from its open list.
    void choose(QComboBox* list, int position)
    {
        list->setFocus(Qt::MouseFocusReason);
        list->setCurrentIndex(position);
        emit list->activated(position);
        ASSERT_EQ(list->currentIndex(), position);
    }
    void choose(int entry) { choose(entries(), entry); }

    WorkDir dir;
    std::unique_ptr<mdiMain> main;
    QWidget* window = nullptr;
    QMdiSubWindow* sub = nullptr;
};

}  // namespace olv::test
