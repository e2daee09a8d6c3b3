// The system-information search through a filled registry, and the About
// box beside the main window.
#include "fixtures.h"
#include "frmAbil.h"
#include "frmAbout.h"
#include "frmTexConv.h"
#include "mdiMain.h"
#include "registry_memory.h"
#include "sysinfo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace olv;
using namespace olv::sysinfo;

namespace {

// The exact text that StartSysInfo passes on when no program could be started. The tests compare
// it whole, both in the fake sink and in the messages captured from the real box.
const std::string kUnavailable = "System Information Is Unavailable At This Time";
constexpr RootKey kLM = RootKey::LocalMachine;

// Answers from a fixed set and logs each question, so a test can also prove that no file was asked
// about. The match is on the plain string, so letter case and the kind of slash must agree with
// the path that is asked for.
struct FakeFiles : FileTest {
    std::set<std::string> files;
    std::vector<std::string> asked;
    bool IsFile(const std::string& path) override
    {
        asked.push_back(path);
        return files.count(path) > 0;
    }
};

// The attempt is logged before the answer is looked up, so a start that fails appears in tried as
// well.
struct FakePrograms : ProgramStart {
    std::set<std::string> startable;
    std::vector<std::string> tried;
    bool Start(const std::string& program) override
    {
        tried.push_back(program);
        return startable.count(program) > 0;
    }
};

struct FakeMessages : MessageSink {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

// Copies the characters without a closing zero: "C:\\x.exe" gives 8 bytes. A test that needs the
// zero must add it itself.
std::vector<unsigned char> Bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

// GoogleTest builds a new fixture for each test, so registry and logs start empty. Within one test
// the logs keep growing over several runs, and a test that runs twice must clear or replace what
// it compares.
class SysInfoTest : public ::testing::Test {
protected:
    void run() { StartSysInfo(registry, files, programs, messages); }
    // Every key that was opened was opened for reading only and is closed.
    void expectKeysClosedAndReadOnly() const
    {
        // The counts must agree and no key may be left open, whichever way the search ended. The
        // access mask is written out as a number here instead of kKeyRead, so a changed constant
        // would be noticed. If no key was opened, the loop has nothing to check.
        EXPECT_EQ(registry.KeysOpenNow(), 0);
        EXPECT_EQ(registry.CloseCount(), registry.OpenCount());
        for (uint32_t access : registry.AccessAsked())
            EXPECT_EQ(access, 0x20019u);
    }

    MemoryRegistry registry;
    FakeFiles files;
    FakePrograms programs;
    FakeMessages messages;
};

}  // namespace

// ------------------------------------------------------------ GetKeyValue

TEST_F(SysInfoTest, GetKeyValueReadsStringsNumbersAndLeavesOtherTypes)
{
    const struct {
        const char* name;
        uint32_t type;
        std::vector<unsigned char> bytes;
        bool read;
        std::string text;  // what "given" becomes
    } cases[] = {
        {"string with its zero", kRegSz, {'a', 'b', 'c', 0}, true, "abc"},
        {"string without zero", kRegSz, {'a', 'b', 'c'}, true, "abc"},
        {"one zero dropped only", kRegSz, {'a', 0, 0}, true, std::string("a\0", 2)},
        {"number 5", kRegDword, {5, 0, 0, 0}, true, "5"},
        {"number 256", kRegDword, {0, 1, 0, 0}, true, "256"},
        {"number 0x12345678", kRegDword, {0x78, 0x56, 0x34, 0x12}, true, "305419896"},
        {"number -1", kRegDword, {0xFF, 0xFF, 0xFF, 0xFF}, true, "-1"},
        {"number 0", kRegDword, {0, 0, 0, 0}, true, "0"},
        {"binary", 3, Bytes("C:\\x.exe"), true, "given"},
        {"expandable string", 2, Bytes("%windir%"), true, "given"},
        {"fills the buffer", kRegSz,
         [] {
             auto b = std::vector<unsigned char>(1023, 'x');
             b.push_back(0);
             return b;
         }(),
         true, std::string(1023, 'x')},
        {"one byte too long", kRegSz, std::vector<unsigned char>(1025, 'x'), false, ""},
    };
    for (const auto& c : cases) {
        MemoryRegistry reg;
        reg.SetValue(kLM, "Key", "Value", c.type, c.bytes);
        std::string text = "given";
        EXPECT_EQ(GetKeyValue(reg, kLM, "Key", "Value", text), c.read) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(reg.KeysOpenNow(), 0) << c.name;
        EXPECT_EQ(reg.CloseCount(), 1) << c.name;
        EXPECT_EQ(reg.AccessAsked(), std::vector<uint32_t>{kKeyRead}) << c.name;
    }
}

TEST_F(SysInfoTest, GetKeyValueFailsWithAnEmptyTextAndClosesTheKey)
{
    // Both failures must overwrite the old text, so a caller can't go on with what the variable
    // held before.
    std::string text = "given";
    EXPECT_FALSE(GetKeyValue(registry, kLM, "No\\Such\\Key", "Value", text));  // key missing
    EXPECT_EQ(text, "");
    // A key that can't be opened doesn't count as opened, so there is nothing to close either.
    EXPECT_EQ(registry.OpenCount(), 0);

    // Now the key exists and only the value is missing: the open succeeds, and the failing read
    // must still close it.
    registry.AddKey(kLM, "Key");
    text = "given";
    EXPECT_FALSE(GetKeyValue(registry, kLM, "Key", "Value", text));  // value missing
    EXPECT_EQ(text, "");
    EXPECT_EQ(registry.CloseCount(), 1);

    // A value of no bytes ends the search: thrown after the key is closed.
    registry.SetValue(kLM, "Key", "Empty", kRegSz, {});
    // Zero bytes are an error of their own, unlike a missing value, which only returns false.
    // After the throw two keys have been opened in this test, and both must be closed.
    EXPECT_THROW(GetKeyValue(registry, kLM, "Key", "Empty", text), KeyValueError);
    expectKeysClosedAndReadOnly();
}

// ------------------------------------------------------------ StartSysInfo

TEST_F(SysInfoTest, TheFirstValueNamesTheProgramThatStarts)
{
    // Both places are filled, so the result shows which one wins.
    registry.SetString(kLM, kSysInfoKey, "PATH", "C:\\Info\\msinfo32.exe");
    registry.SetString(kLM, kSysInfoLocationKey, "MSINFO", "C:\\Other");
    programs.startable = {"C:\\Info\\msinfo32.exe"};
    run();
    EXPECT_EQ(programs.tried, std::vector<std::string>{"C:\\Info\\msinfo32.exe"});
    EXPECT_TRUE(files.asked.empty());  // the program is not tested first
    EXPECT_TRUE(messages.shown.empty());
    // The second value isn't even queried once the first has been read.
    EXPECT_EQ(registry.ValuesQueried(), std::vector<std::string>{"PATH"});
    expectKeysClosedAndReadOnly();
}

TEST_F(SysInfoTest, AFirstValueNamingAMissingProgramGivesTheMessageWithoutTheSecond)
{
    // The second place is complete and would start, so the message can only mean that a failed
    // start doesn't fall back to it.
    registry.SetString(kLM, kSysInfoKey, "PATH", "C:\\Gone\\msinfo32.exe");
    registry.SetString(kLM, kSysInfoLocationKey, "MSINFO", "C:\\Other");
    files.files = {"C:\\Other\\MSINFO32.EXE"};
    programs.startable = {"C:\\Other\\MSINFO32.EXE"};
    run();
    EXPECT_EQ(programs.tried, std::vector<std::string>{"C:\\Gone\\msinfo32.exe"});
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});
    EXPECT_EQ(registry.ValuesQueried(), std::vector<std::string>{"PATH"});
    expectKeysClosedAndReadOnly();
}

TEST_F(SysInfoTest, AFirstValueOfAnotherTypeCountsAsReadWithAnEmptyText)
{
    // GetKeyValue returns true for type 3 but leaves the text as it was, here still empty. The
    // search therefore counts as successful and tries to start "". Both real paths are startable,
    // so a start through either of them would make the message disappear.
    registry.SetValue(kLM, kSysInfoKey, "PATH", 3, Bytes("C:\\Info\\msinfo32.exe"));
    registry.SetString(kLM, kSysInfoLocationKey, "MSINFO", "C:\\Other");
    programs.startable = {"C:\\Info\\msinfo32.exe", "C:\\Other\\MSINFO32.EXE"};
    files.files = {"C:\\Other\\MSINFO32.EXE"};
    run();
    EXPECT_EQ(programs.tried, std::vector<std::string>{""});
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});
    EXPECT_EQ(registry.ValuesQueried(), std::vector<std::string>{"PATH"});
    expectKeysClosedAndReadOnly();

    // A number counts as read too; its text names no program.
    MemoryRegistry numbers;
    // A registry and a message sink of their own keep this part apart from the first. The programs
    // are shared, so tried already holds "" and only its last entry belongs to this run.
    numbers.SetDword(kLM, kSysInfoKey, "PATH", 7);
    FakeMessages shown;
    StartSysInfo(numbers, files, programs, shown);
    EXPECT_EQ(programs.tried.back(), "7");
    EXPECT_EQ(shown.shown, std::vector<std::string>{kUnavailable});
}

TEST_F(SysInfoTest, WithoutTheFirstValueTheSecondFolderMustHoldTheProgram)
{
    for (bool keyOfFirst : {false, true}) {
        for (bool present : {true, false}) {
            MemoryRegistry reg;
            if (keyOfFirst)
                reg.AddKey(kLM, kSysInfoKey);  // the key without its value
            reg.SetString(kLM, kSysInfoLocationKey, "MSINFO", "C:\\Tools");
            FakeFiles folder;
            if (present)
                folder.files = {"C:\\Tools\\MSINFO32.EXE"};
            FakePrograms started;
            started.startable = {"C:\\Tools\\MSINFO32.EXE"};
            FakeMessages shown;
            StartSysInfo(reg, folder, started, shown);

            const std::string what = std::string(keyOfFirst ? "key, " : "no key, ") + (present ? "file" : "no file");
            EXPECT_EQ(folder.asked, std::vector<std::string>{"C:\\Tools\\MSINFO32.EXE"}) << what;
            EXPECT_EQ(started.tried,
                      present ? std::vector<std::string>{"C:\\Tools\\MSINFO32.EXE"} : std::vector<std::string>{})
                << what;
            EXPECT_EQ(shown.shown, present ? std::vector<std::string>{} : std::vector<std::string>{kUnavailable})
                << what;
            EXPECT_EQ(reg.KeysOpenNow(), 0) << what;
            for (uint32_t access : reg.AccessAsked())
                EXPECT_EQ(access, kKeyRead) << what;
        }
    }
}

TEST_F(SysInfoTest, AnEmptyValueEndsTheSearchAtOnce)
{
    // With no bytes in PATH, GetKeyValue throws instead of returning false. StartSysInfo must
    // catch this and show the message at once, although the second place, filled below, would have
    // worked.
    registry.SetValue(kLM, kSysInfoKey, "PATH", kRegSz, {});
    registry.SetString(kLM, kSysInfoLocationKey, "MSINFO", "C:\\Tools");
    files.files = {"C:\\Tools\\MSINFO32.EXE"};
    programs.startable = {"C:\\Tools\\MSINFO32.EXE"};
    run();
    EXPECT_TRUE(programs.tried.empty());
    EXPECT_TRUE(files.asked.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});
    EXPECT_EQ(registry.ValuesQueried(), std::vector<std::string>{"PATH"});
    expectKeysClosedAndReadOnly();
}

TEST_F(SysInfoTest, NoValuesOrUnreadableOnesGiveTheMessage)
{
    run();  // an empty registry, as the program has where there is none
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});
    EXPECT_TRUE(programs.tried.empty());

    // Both values longer than the buffer: neither can be read.
    registry.SetValue(kLM, kSysInfoKey, "PATH", kRegSz, std::vector<unsigned char>(2000, 'x'));
    // At 2000 bytes each value is over the 1024 that fit. Such a read returns false, so the search
    // goes on from the first value to the second and then gives up.
    registry.SetValue(kLM, kSysInfoLocationKey, "MSINFO", kRegSz, std::vector<unsigned char>(2000, 'x'));
    // The first run left its message here. Without the clear, the comparison below would find two.
    messages.shown.clear();
    run();
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});
    EXPECT_TRUE(programs.tried.empty());
    EXPECT_TRUE(files.asked.empty());
    // The list covers both runs. The empty registry added nothing to it, because without a key no
    // value is queried.
    EXPECT_EQ(registry.ValuesQueried(), (std::vector<std::string>{"PATH", "MSINFO"}));
    expectKeysClosedAndReadOnly();
}

// ------------------------------------------------------------ the About box

namespace {

// Tests the real form. Messages are read from the UI capture, and programs and folders are made in
// the work folder.
class AboutBoxTest : public ::testing::Test {
protected:
    // Searches the whole tree below w and returns null if no child has both this name and type.
    // Callers that use the result directly rely on the name being right.
    template <class T>
    T* child(QWidget* w, const char* name)
    {
        return w->findChild<T*>(QLatin1String(name));
    }

    test::UiCapture ui;
    test::WorkDir dir;
};

// A program that leaves a marker file beside itself when it runs.
QString WriteProgram(const QString& path)
{
    // Returns the path, or an empty string if the file couldn't be created, which the caller must
    // check.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // In the script $0 is the path it was started with, so a program named first leaves first.ran
    // next to it.
    file.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    // Closing comes before any start: it writes out the buffered text, and Linux refuses to
    // execute a file that is still open for writing.
    file.close();
    // A newly created file has no execute permission, so it must be set before the program can
    // start.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool Ran(const QString& program)
{
    // The started program runs on its own, so its marker may come late. The loop looks every 50
    // ms, at most 100 times, about 5 seconds, and stops as soon as the marker exists.
    for (int i = 0; i < 100 && !QFileInfo::exists(program + QStringLiteral(".ran")); ++i)
        QTest::qWait(50);
    return QFileInfo::exists(program + QStringLiteral(".ran"));
}

}  // namespace

TEST_F(AboutBoxTest, ShowsTitleVersionAndItsControlsAtTheirPlaces)
{
    frmAbout box;
    EXPECT_EQ(box.objectName(), "frmAbout");
    EXPECT_EQ(box.parentWidget(), nullptr);
    EXPECT_EQ(box.windowTitle(), "About Olvanta");
    EXPECT_EQ(child<QLabel>(&box, "lblTitle")->text(), "Olvanta");
    EXPECT_EQ(child<QLabel>(&box, "lblVersion")->text(), "Version 2.4.0");
    EXPECT_EQ(child<QLabel>(&box, "lblDescription")->text(),
              "This is what happens when the contractors working on the nearby parking lot cut the phone cord and "
              "my internet access for almost four days. Thanks a lot, contractors!");
    EXPECT_FALSE(child<QLabel>(&box, "lblDisclaimer")->text().isEmpty());
    EXPECT_FALSE(child<QLabel>(&box, "picIcon")->pixmap().isNull());

    auto* ok = child<QPushButton>(&box, "cmdOK");
    auto* sysInfo = child<QPushButton>(&box, "cmdSysInfo");
    ASSERT_TRUE(ok && sysInfo);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(sysInfo->text(), "&System Info...");

    EXPECT_EQ(box.geometry(), QRect(156, 129, 382, 237));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    const std::map<const char*, QRect> places = {
        {"picIcon", QRect(16, 16, 36, 36)},         {"lblTitle", QRect(70, 16, 259, 32)},
        {"lblVersion", QRect(70, 52, 259, 15)},     {"lblDescription", QRect(70, 75, 259, 62)},
        {"lblDisclaimer", QRect(17, 160, 258, 63)}, {"cmdOK", QRect(283, 175, 84, 23)},
        {"cmdSysInfo", QRect(284, 205, 83, 23)},    {"Line1(0)", QRect(7, 152, 371, 2)},
        {"Line1(1)", QRect(8, 152, 371, 1)},
    };
    for (const auto& [name, place] : places) {
        QWidget* w = child<QWidget>(&box, name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->geometry(), place) << name;
    }
    EXPECT_EQ(child<QFrame>(&box, "Line1(1)")->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(child<QFrame>(&box, "Line1(0)")->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(AboutBoxTest, SystemInfoStartsTheProgramThroughTheRealFileTestAndStart)
{
    const QString folder = dir.path();
    const QString first = WriteProgram(dir.file(QStringLiteral("first")));
    // The result isn't checked here. If the folder couldn't be made, WriteProgram fails in it and
    // the assertion on second stops the test.
    QDir(folder).mkdir(QStringLiteral("tools"));
    const QString second = WriteProgram(dir.file(QStringLiteral("tools/MSINFO32.EXE")));
    QDir(folder).mkpath(QStringLiteral("folderlike/MSINFO32.EXE"));  // a folder, no ordinary file
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());

    // Each call fills a registry, hands it over to a new box and clicks the button once. Captured
    // messages are cleared before the click, so they belong to this call alone. The box is gone
    // when the lambda returns, so a started program must not depend on it.
    const auto clickWith = [&](std::function<void(MemoryRegistry&)> fill) {
        auto reg = std::make_unique<MemoryRegistry>();
        fill(*reg);
        frmAbout box(nullptr, std::move(reg));
        ui.messages.clear();
        ui.captions.clear();
        QTest::mouseClick(child<QPushButton>(&box, "cmdSysInfo"), Qt::LeftButton);
    };
    const QStringList unavailable{QString::fromStdString(kUnavailable)};

    // The first value names a program: it starts.
    clickWith([&](MemoryRegistry& r) { r.SetString(kLM, kSysInfoKey, "PATH", first.toStdString()); });
    // Only the marker proves that the program really ran; an absent message would not be enough.
    EXPECT_TRUE(Ran(first));
    EXPECT_TRUE(ui.messages.isEmpty());

    // The first value names a program that is not there.
    clickWith([&](MemoryRegistry& r) {
        // This path is never created, so the real start must report the failure and lead to the
        // message.
        r.SetString(kLM, kSysInfoKey, "PATH", (folder + QStringLiteral("/missing")).toStdString());
    });
    EXPECT_EQ(ui.messages, unavailable);
    EXPECT_EQ(ui.captions, QStringList{QStringLiteral("Olvanta")});

    // The second value names the folder; the file name is joined with "\".
    clickWith([&](MemoryRegistry& r) {
        r.SetString(kLM, kSysInfoLocationKey, "MSINFO", (folder + QStringLiteral("/tools")).toStdString());
    });
    // The program lies at tools/MSINFO32.EXE on disk. Its marker shows that the path joined with a
    // backslash still leads there.
    EXPECT_TRUE(Ran(second));
    EXPECT_TRUE(ui.messages.isEmpty());

    // In the first case the folder exists but doesn't hold the file. In the second the name exists
    // but is a folder, which the real file test must not accept.
    for (const char* without : {"/", "/folderlike"}) {
        clickWith([&](MemoryRegistry& r) {
            r.SetString(kLM, kSysInfoLocationKey, "MSINFO", (folder + QLatin1String(without)).toStdString());
        });
        EXPECT_EQ(ui.messages, unavailable) << without;
    }
}

TEST_F(AboutBoxTest, TheProgramsOwnRegistryIsEmptyHere)
{
    frmAbout box;
    box.show();
    // Without a registry passed in, the box uses the program's own. On Windows its contents depend
    // on the machine, so the message is checked on other platforms only.
    QTest::mouseClick(child<QPushButton>(&box, "cmdSysInfo"), Qt::LeftButton);
#ifndef _WIN32
    EXPECT_EQ(ui.messages, QStringList{QString::fromStdString(kUnavailable)});
#endif
    EXPECT_TRUE(box.isVisible());  // the box stays open after the message
}

// ------------------------------------------------------------ beside the main window

namespace {

// Takes the place of the job command window, so that opening it can be counted without loading a
// real editor.
class StandIn : public QWidget {
public:
    StandIn()
    {
        resize(200, 80);
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("tbValue(0)"));
    }
    QLineEdit* box;
};

// Runs the real main window, About box and text converter together, with the shortcut filter
// installed on the application. A failed assertion in SetUp skips the test body, but TearDown
// still runs.
class AboutBesideMainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<mdiMain>();
        filter = new MenuShortcutFilter(main.get());
        qApp->installEventFilter(filter);
        // The function runs only when a window has to be created. A commandLoads of 0 therefore
        // proves that no key opened the job commands.
        main->registerWindow(QStringLiteral("mnuCmds"), mdiMain::Placement::Child, [this] {
            ++commandLoads;
            return new StandIn;
        });
        main->registerWindow(QStringLiteral("mnuTextConv"), mdiMain::Placement::TopLevel,
                             [] { return new frmTexConv; });
        // The box is handed the main window but does not become its child, as the check for a null
        // parentWidget below shows. As a child it would be disabled together with the main window.
        main->registerWindow(QStringLiteral("mnuAbout"), mdiMain::Placement::TopLevel,
                             [this] { return new frmAbout(main.get()); });
        ASSERT_TRUE(test::ShowActive(main.get()));
    }
    void TearDown() override
    {
        // The filter was built on the main window's pointer, so it leaves the application before
        // that window is destroyed.
        qApp->removeEventFilter(filter);
        main.reset();
    }
    frmAbout* about() const { return qobject_cast<frmAbout*>(main->openWindow(QStringLiteral("mnuAbout"))); }
    // F1 in the main window.
    frmAbout* pressF1()
    {
        // The key is handled before keyClick returns, so the box can be looked up at once. If F1
        // opened nothing, the caller gets null and must check for it.
        QTest::keyClick(main.get(), Qt::Key_F1);
        frmAbout* box = about();
        if (box)
            test::ShowActive(box);
        return box;
    }

    test::UiCapture ui;
    std::unique_ptr<mdiMain> main;
    MenuShortcutFilter* filter = nullptr;
    int commandLoads = 0;
};

}  // namespace

TEST_F(AboutBesideMainTest, EveryWayOfClosingTheBoxEnablesTheMainWindow)
{
    // Esc goes to the box itself and Return to its OK button, so both keyboard ways are covered
    // next to the mouse and a plain close.
    const std::pair<const char*, std::function<void(frmAbout*)>> closers[] = {
        {"Esc", [](frmAbout* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"OK", [](frmAbout* box) { QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }},
        {"Enter", [](frmAbout* box) { QTest::keyClick(box->findChild<QPushButton*>("cmdOK"), Qt::Key_Return); }},
        {"close box", [](frmAbout* box) { box->close(); }},
    };
    for (const auto& [name, closeIt] : closers) {
        // The QPointer turns null when the box is deleted, which the end of the loop relies on.
        QPointer<frmAbout> box = pressF1();
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->parentWidget(), nullptr) << name;
        EXPECT_TRUE(box->isVisible()) << name;
        EXPECT_TRUE(box->isEnabled()) << name;
        EXPECT_FALSE(main->isEnabled()) << name;

        closeIt(box);
        // Checked before the deferred deletion runs: closing the box must enable the main window,
        // not its later destruction.
        EXPECT_TRUE(main->isEnabled()) << name;
        // Deferred deletions wait for an event loop, which the test doesn't run. Sending them by
        // hand removes the closed box now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull()) << name;  // the next F1 creates it anew
        EXPECT_EQ(about(), nullptr) << name;
        // The main window must be active again before the next round sends it F1.
        ASSERT_TRUE(test::ShowActive(main.get()));
    }
}

TEST_F(AboutBesideMainTest, F1InAValueBoxKeepsWhatWasTypedAndGivesTheFocusBack)
{
    test::WorkDir dir;  // no memory image: every value 0
    main->registerWindow(QStringLiteral("mnuAbil"), mdiMain::Placement::Child, [] { return new frmAbil; });
    QWidget* abil = main->showWindow(QStringLiteral("mnuAbil"));
    ASSERT_TRUE(test::ShowActive(main.get()));
    auto* box = abil->findChild<QLineEdit*>(QStringLiteral("tbValue(3)"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1FF"));

    // Disabling the main window is not leaving the box: no refresh.
    QTest::keyClick(box, Qt::Key_F1);
    // The local variable hides the method of the same name, so the call needs this.
    QPointer<frmAbout> about = this->about();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(box->text(), "1FF");
    // The box has focus and holds typed text that has not been applied. An unchanged check box
    // shows that F1 did not apply it.
    EXPECT_FALSE(abil->findChild<QCheckBox*>(QStringLiteral("cbByte4Flags(0)"))->isChecked());

    test::ShowActive(about);
    QTest::keyClick(about, Qt::Key_Escape);
    ASSERT_TRUE(test::ShowActive(main.get()));
    // The test sets no focus after Esc, so the value box must get it back by itself.
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), "1FF");
}

TEST_F(AboutBesideMainTest, EnterOnSystemInfoRunsItAndTheBoxStaysOpen)
{
    QPointer<frmAbout> box = pressF1();
    ASSERT_NE(box, nullptr);
    auto* sysInfo = box->findChild<QPushButton*>("cmdSysInfo");
    sysInfo->setFocus();
    // OK is the default button, but Return must go to the focused one. If it reached OK, the box
    // would close and the main window would be enabled.
    QTest::keyClick(sysInfo, Qt::Key_Return);
#ifndef _WIN32
    EXPECT_EQ(ui.messages, QStringList{QString::fromStdString(kUnavailable)});
#endif
    EXPECT_TRUE(box && box->isVisible());
    EXPECT_FALSE(main->isEnabled());
    box->close();
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(AboutBesideMainTest, WhileTheBoxIsOpenTheMainWindowTakesNoKeysAndTheConverterDoes)
{
    QTest::keyClick(main.get(), Qt::Key_T, Qt::ControlModifier);
    QPointer<frmTexConv> conv = qobject_cast<frmTexConv*>(main->openWindow(QStringLiteral("mnuTextConv")));
    ASSERT_NE(conv, nullptr);
    conv->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(conv.isNull());
    ASSERT_TRUE(test::ShowActive(main.get()));

    QPointer<frmAbout> box = pressF1();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(main->isEnabled());

    // The menu keys of the disabled main window do nothing.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::Key_F1)}) {
        QTest::keyClick(main.get(), key[0].key(), key[0].keyboardModifiers());
        QTest::keyClick(box, key[0].key(), key[0].keyboardModifiers());
    }
    EXPECT_EQ(main->openWindow(QStringLiteral("mnuTextConv")), nullptr);
    EXPECT_EQ(commandLoads, 0);
    EXPECT_EQ(about(), box.data());
    EXPECT_TRUE(box->isVisible());

    // The converter, shown beside it, takes its keys as usual: Ctrl+C copies.
    conv = qobject_cast<frmTexConv*>(main->showWindow(QStringLiteral("mnuTextConv")));
    ASSERT_NE(conv, nullptr);
    ASSERT_TRUE(test::ShowActive(conv));
    EXPECT_TRUE(conv->isEnabled());
    QLineEdit* english = conv->englishBox();
    english->setFocus();
    english->selectAll();
    QTest::keyClick(english, Qt::Key_Backspace);
    QTest::keyClicks(english, QStringLiteral("Hi"));
    EXPECT_EQ(conv->codesBox()->text(), "112C");
    english->selectAll();
    QTest::keyClick(english, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Hi");
    EXPECT_EQ(commandLoads, 0);
    EXPECT_FALSE(main->isEnabled());

    box->close();
    EXPECT_TRUE(main->isEnabled());
}
