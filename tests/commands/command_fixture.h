// What the tests of the two command editors share: a working directory, the
// window opened over a memory image written by the test, its controls by
// name, and a user's typing, leaving and choosing.
#pragma once

#include "fixtures.h"
#include "ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace olv::test {

inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);

template <class Editor>
class CommandEditorTest : public ::testing::Test {
protected:
    void open(const MemoryImage& image = MemoryImage())
    {
        image.write();
        window = std::make_unique<Editor>();
        ASSERT_TRUE(ShowActive(window.get()));
    }

    template <class T>
    T* find(const QString& name) const
    {
        T* w = window->template findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QComboBox* entries() const { return find<QComboBox>(QStringLiteral("cbJobCmd")); }
    QLineEdit* box(int row) const { return find<QLineEdit>(QStringLiteral("tbJobByte(%1)").arg(row)); }
    QLabel* label(int row) const { return find<QLabel>(QStringLiteral("lblGSCode(%1)").arg(row)); }
    QComboBox* slot(int row) const { return find<QComboBox>(QStringLiteral("cboAbility(%1)").arg(row)); }
    QCheckBox* flag(const char* name, int k) const
    {
        return find<QCheckBox>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k));
    }
    // The byte a flag row shows.
    int flags(const char* name) const
    {
        int byte = 0;
        for (int k = 0; k < 8; ++k)
            if (flag(name, k)->isChecked())
                byte |= 1 << k;
        return byte;
    }
    // Every named control stands at its design place (twips).
    struct Place {
        const char* name;
        QRect twips;
    };
    void expectPlaces(std::initializer_list<Place> places) const
    {
        for (const Place& p : places) {
            QWidget* w = find<QWidget>(QLatin1String(p.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->geometry(), TwipRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height())) << p.name;
        }
    }
    // Every named control is in the font family at the size.
    void expectFont(std::initializer_list<const char*> names, const char* family, double points) const
    {
        for (const char* name : names) {
            const QFont font = find<QWidget>(QLatin1String(name))->font();
            EXPECT_EQ(font.family(), QLatin1String(family)) << name;
            EXPECT_DOUBLE_EQ(font.pointSizeF(), points) << name;
        }
    }
    QColor colour(int row) const { return label(row)->palette().color(QPalette::WindowText); }

    // Clicks into a row's value box and types over its text.
    void typeInto(int row, const QString& text)
    {
        QLineEdit* b = box(row);
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_TRUE(b->hasFocus()) << row;
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }
    // Leaves the focused control with Tab.
    void tabAway()
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), focused);
    }
    void typeAndLeave(int row, const QString& text)
    {
        typeInto(row, text);
        tabAway();
    }
    // Clicks a list (leaving the box that has the focus) and chooses an item.
    void choose(QComboBox* list, int position)
    {
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(list->hasFocus());
        list->setCurrentIndex(position);
        ASSERT_EQ(list->currentIndex(), position);
    }
    void chooseEntry(int position) { choose(entries(), position); }
    QString copy()
    {
        QApplication::clipboard()->setText(QStringLiteral("earlier"));
        QTest::mouseClick(find<QPushButton>(QStringLiteral("cbCopy")), Qt::LeftButton);
        return QApplication::clipboard()->text();
    }

    WorkDir dir;
    std::unique_ptr<Editor> window;
};

}  // namespace olv::test
