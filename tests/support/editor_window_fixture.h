// An editor window of the program under the shared editor fixture, named
// by its registered profile (editor_profiles.cpp): opened alone (shown and
// active), or as a user opens it, in the main window set up as the program
// does, by its menu key, or with the program's start; over a memory image
// written by the test (no FFTMEM.BIN at all when absent).
#pragma once

#include "editor_fixture.h"
#include "mdiMain.h"

#include <QMetaObject>
#include <QString>
#include <memory>
#include <optional>

class QMdiSubWindow;

namespace olv::test {

class EditorWindowFixture : public EditorFixture {
protected:
    // The fixture of the editor class that `type` describes: its object
    // names and companions from its registered profile.
    explicit EditorWindowFixture(const QMetaObject& type);
    void TearDown() override { close(); }
    // Closes the window (and the main window).
    void close();
    QWidget* editor() const override { return m_editor; }

    // Shows `window` (made after the image was written) alone; the fixture
    // owns it.
    void showAlone(QWidget* window);
    // Writes `image`, sets up the main window, presses Ctrl+`key` and takes
    // the window that the editor's menu entry opened.
    void openFromMenu(Qt::Key key, const std::optional<MemoryImage>& image);
    // Writes `image` and starts the program as it starts: the main window
    // with every window registered, StartProgram, the main window active.
    void startProgram(const std::optional<MemoryImage>& image);
    // Takes the window that the editor's menu entry has open (and its frame)
    // as the editor under test; the test fails when there is none.
    void takeOpened();

    QString menuAction;  // the editor's entry in the main window's menu
    std::unique_ptr<mdiMain> main;
    QMdiSubWindow* sub = nullptr;  // the window's frame in the main window

private:
    std::unique_ptr<QWidget> m_alone;
    QWidget* m_editor = nullptr;
};

// The fixture of one editor class: `window` is the editor under test.
template <class Editor>
class EditorWindowTest : public EditorWindowFixture {
protected:
    EditorWindowTest() : EditorWindowFixture(Editor::staticMetaObject) {}

    void open(const std::optional<MemoryImage>& image = MemoryImage())
    {
        if (image)
            image->write();
        window = new Editor;
        showAlone(window);
    }
    void openFromMenu(Qt::Key key, const std::optional<MemoryImage>& image = MemoryImage())
    {
        EditorWindowFixture::openFromMenu(key, image);
        window = qobject_cast<Editor*>(editor());
        ASSERT_NE(window, nullptr);
    }
    void takeOpened()
    {
        EditorWindowFixture::takeOpened();
        window = qobject_cast<Editor*>(editor());
        ASSERT_NE(window, nullptr);
    }

    Editor* window = nullptr;
};

}  // namespace olv::test
