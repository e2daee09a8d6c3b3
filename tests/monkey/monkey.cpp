/*
 * Drives an editor window with seeded random user actions and compares what it shows with
 * expectations computed from its profile and the memory image. Run splits the wanted number of
 * actions into sessions; a Session writes an image, opens the editor, then act picks one weighted
 * action at a time, performs it through Qt test events and checks the result. Checks return an
 * empty string for success and a description otherwise, and the first failure ends the run. A
 * session draws its image and its actions from one generator, so its seed reproduces both. The
 * globals g_header and g_log describe the session under way, and the signal handlers and the
 * watchdog thread print them when the program crashes or hangs.
 */
#include "monkey.h"

#include "fixtures.h"
#include "mdiMain.h"
#include "memory_image.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

namespace olv::monkey {

namespace {

using test::Hex;
using test::kBlack;
using test::kRed;
using test::Quoted;

// Run adds this times the session number to the base seed, wrapping at 64 bits. The step is odd,
// so the products do not repeat within 2^64 sessions, and session 0 runs on the base seed itself,
// which the replay command relies on.
constexpr uint64_t kSessionStep = 0x9E3779B97F4A7C15ull;
constexpr uint32_t kFullImage = 416953;  // holds every table
// Put on the clipboard before a copy is pressed, so that text left by an earlier copy cannot pass
// for the result of this one.
const QString kSentinel = QStringLiteral("(clipboard before the copy)");

// ------------------------------------------------ crashes, hangs, Qt messages

// What a crash or hang prints: the session's header and its actions so far.
// Written to only from the test thread between actions.
std::string g_header;
// Each action adds its line before it sends its events, so after a crash the last line names the
// action that was running. Run clears the log for every session.
std::string g_log;
// Run clears this before a session and act reads it after an action. A critical message raised
// while the editor opens therefore surfaces at the first action that gets as far as that check.
QString g_qtProblems;  // critical messages from Qt since the last check
// Time in NowMs milliseconds at which the latest session or action began. It is atomic because the
// watchdog thread reads it while the test thread writes it.
std::atomic<int64_t> g_beat{0};
std::atomic<bool> g_watching{false};

// Uses the steady clock, so a change of the system time can neither trigger the hang report nor
// delay it.
int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Goes straight to file descriptor 2 without stdio buffering, so the text is out before the
// process dies. write may take only part of the text, hence the loop; an error or a zero return
// gives up, since there is nowhere left to report it.
void WriteRaw(const char* text, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(2, text, size);
        if (n <= 0)
            return;
        text += n;
        size -= size_t(n);
    }
}

void WriteRaw(const std::string& s)
{
    WriteRaw(s.data(), s.size());
}

// Called from the signal handler, the watchdog thread and the Qt message handler. It prints the
// globals as they stand and does not end the process; that is left to the caller.
void DumpSession(const char* why)
{
    WriteRaw("\n*** monkey: ");
    WriteRaw(why, strlen(why));
    WriteRaw("\n");
    WriteRaw(g_header);
    WriteRaw("actions (the last one did not finish):\n");
    WriteRaw(g_log);
}

extern "C" void OnFatalSignal(int signal)
{
    DumpSession(signal == SIGABRT ? "the program aborted" : "the program crashed (fatal signal)");
    // With the default action restored, raising the signal again ends the process with that
    // signal's own status, so whoever started the test still sees a crash and not an ordinary
    // exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

QtMessageHandler g_previousHandler = nullptr;

// Sorts Qt's messages by severity: a fatal one dumps the session at once, a critical one is kept
// to fail the current action, and a warning is only noted in the log. Every message is then passed
// to the handler that was installed before, so normal output is not lost.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // Logged before the dump so that the dump ends with Qt's own text.
        g_log += "qt fatal: " + message.toStdString() + "\n";
        DumpSession("Qt reported a fatal error");
    } else if (type == QtCriticalMsg) {
        g_qtProblems += message + QLatin1Char('\n');
    } else if (type == QtWarningMsg && !message.startsWith(QLatin1String("This plugin does not support"))) {
        g_log += "  (qt warning: " + message.toStdString() + ")\n";
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Installs the reporters for one run and removes them again.
class Reporters {
public:
    // Keeps the previous message handler and signal handlers for the destructor, then starts the
    // watchdog. They are process-wide, and g_previousHandler has room for one, so two Reporters
    // must not be alive together.
    explicit Reporters(int hangSeconds)
    {
        g_previousHandler = qInstallMessageHandler(OnQtMessage);
        m_segv = std::signal(SIGSEGV, OnFatalSignal);
        m_abrt = std::signal(SIGABRT, OnFatalSignal);
        m_fpe = std::signal(SIGFPE, OnFatalSignal);
        m_bus = std::signal(SIGBUS, OnFatalSignal);
        // Both values must be set before the thread starts: with g_beat still 0 the watchdog would
        // see a huge delay and report a hang, and with g_watching still false its loop would end
        // at once.
        g_beat = NowMs();
        g_watching = true;
        m_watchdog = std::thread([this, hangSeconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (g_watching) {
                // Waking every 200 ms bounds how late a hang is noticed: with a limit of 30
                // seconds the report comes about 30.2 seconds after the last beat at the latest.
                // The wait also releases the mutex, which lets the destructor in.
                m_wake.wait_for(lock, std::chrono::milliseconds(200));
                // g_watching is tested again after the wait because the destructor may have
                // cleared it meanwhile; a run that is ending must not be reported as a hang.
                if (g_watching && NowMs() - g_beat > int64_t(hangSeconds) * 1000) {
                    DumpSession("an action did not finish: the program hangs");
                    // The test thread is stuck, so a normal exit with its destructors and exit
                    // handlers could block too. _Exit skips them and ends the process with status
                    // 3.
                    std::_Exit(3);
                }
            }
        });
    }
    ~Reporters()
    {
        {
            // The flag changes under the mutex so that the watchdog cannot test it, miss the
            // notification and then begin a full wait. The thread has to be joined before the
            // members it uses are destroyed.
            const std::lock_guard<std::mutex> lock(m_mutex);
            g_watching = false;
        }
        m_wake.notify_all();
        m_watchdog.join();
        std::signal(SIGSEGV, m_segv);
        std::signal(SIGABRT, m_abrt);
        std::signal(SIGFPE, m_fpe);
        std::signal(SIGBUS, m_bus);
        qInstallMessageHandler(g_previousHandler);
        g_previousHandler = nullptr;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watchdog;
    void (*m_segv)(int) = nullptr;
    void (*m_abrt)(int) = nullptr;
    void (*m_fpe)(int) = nullptr;
    void (*m_bus)(int) = nullptr;
};

// ------------------------------------------------------------------ texts

bool IsFourHex(const QString& text)
{
    // Accepts exactly four digits with capital letters: "007F" passes, while "7F" and "007f" do
    // not. This is the form demanded of text that the program itself puts into a value box.
    if (text.size() != 4)
        return false;
    for (const QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}

// For failure messages: names the two colours an address label may have and gives any other as
// Qt's #rrggbb text.
QString ColourName(const QColor& c)
{
    if (c == kRed)
        return QStringLiteral("red");
    if (c == kBlack)
        return QStringLiteral("black");
    return c.name();
}

// Characters a user types: hex digits of both cases, blanks, other letters
// and punctuation.
const QString kHexDigits = QStringLiteral("0123456789ABCDEFabcdef");
// Neither these letters nor the punctuation are hex digits; typing them exercises how the editor
// treats text that is no number.
const QString kOtherLetters = QStringLiteral("GHIJKLMNOPQRSTUVWXYZghijklmnopqrstuvwxyz");
const QString kPunctuation = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");

enum class Action { Type, Leave, Tick, ChooseItem, ChooseEntry, Copy, Command };

// ---------------------------------------------------------------- session

class Session {
public:
    // Keeps a reference to the profile, which must outlive the session. Nothing is opened yet; act
    // may be called only after open has returned an empty string.
    Session(const EditorProfile& profile, uint64_t seed) : m_p(profile), m_rng(seed) {}
    ~Session() { close(); }

    // Writes the image (random from the seed unless given), opens the editor
    // in a main window and checks the opening.
    QString open(const std::optional<std::optional<QByteArray>>& given = std::nullopt);
    // One random action and the checks after it.
    QString act(long index, bool trace);
    // May be called twice: Run closes a session explicitly and the destructor does so again,
    // finding nothing left to do.
    void close();

    const QString& imageText() const { return m_imageText; }

private:
    // Gives a number from 0 to n - 1, or 0 for n = 0 without drawing from the generator. Adding,
    // removing or reordering calls changes everything drawn afterwards, and with it what a
    // recorded seed replays.
    uint64_t below(uint64_t n) { return n == 0 ? 0 : m_rng() % n; }
    template <class T>
    const T& pick(const std::vector<T>& items)
    {
        // The list must not be empty: below(0) gives 0, which would index past the end.
        // findControls keeps to this by offering Tick and ChooseItem only when there are flag rows
        // or lists.
        return items[size_t(below(items.size()))];
    }

    void makeImage();
    QString findControls();
    QString checkTable() const;

    int entry() const { return m_entries->currentIndex(); }
    int32_t loaded(int row, int entry) const { return m_p.loaded(m_image, row, entry); }
    QString loadedText(int row, int entry) const { return m_p.loadedText(m_image, row, entry); }
    QString addressText(int row, int entry) const { return m_p.addressText(row, entry); }
    std::vector<QString> texts() const;
    // What the lists and flag rows show: each list's position, then each
    // flag row's byte.
    std::vector<int> companions() const;

    QString checkRows() const;
    QString checkShown() const;
    QString checkBoxes() const;
    QString checkProgramWrites(const std::vector<QString>& before, int typedRow) const;
    QString checkClipboard() const;
    QString checkNothingChanged(const std::vector<QString>& texts, const std::vector<int>& companions,
                                const QString& what) const;

    QString typeInto(QString& what);
    QString leave(QString& what);
    QString tick(QString& what);
    QString chooseItem(QString& what);
    QString chooseEntry(QString& what);
    QString copy(QString& what);
    QString command(QString& what);

    // Emulates choosing in a list as the user does: the list takes the focus
    // (the click), then the item is chosen from the open list or with a key.
    // `atChoice` receives the list's position once it has the focus (the
    // click may have refreshed the row it follows), right before the choice.
    QString choose(QComboBox* list, int count, QString& what, int& atChoice, const std::function<void()>& atFocus = {});

    QString randomText(int length);
    QPoint middle(QWidget* w) const { return w->rect().center(); }

    const EditorProfile& m_p;
    // The session's only source of randomness. The image is drawn first, then the actions, so both
    // follow from the seed.
    std::mt19937_64 m_rng;

    // Tells a missing image file from an empty one; m_image has no bytes in either case.
    bool m_present = false;
    QByteArray m_image;
    QString m_imageText;

    std::unique_ptr<test::WorkDir> m_dir;
    std::unique_ptr<test::UiCapture> m_ui;
    std::unique_ptr<mdiMain> m_main;
    // Becomes null by itself when the window is destroyed, which is how act notices that the
    // editor has gone. The plain control pointers below do not, so they must not be used after
    // that or after close.
    QPointer<QWidget> m_editor;

    std::vector<QLineEdit*> m_boxes;
    std::vector<QLabel*> m_labels;
    QComboBox* m_entries = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_command = nullptr;
    // A row of eight check boxes standing for one byte, box k being bit k, together with the
    // profile entry that says which value row the byte belongs to.
    struct Flags {
        FlagProfile profile;
        std::array<QCheckBox*, 8> boxes{};
    };
    std::vector<Flags> m_flags;
    struct List {
        ListProfile profile;
        QComboBox* list = nullptr;
        std::array<QCheckBox*, 8> highBits{};  // the boxes of its high-bit row, if any
    };
    std::vector<List> m_lists;
    std::vector<Action> m_actions;  // weighted: an action appears as often as it is chosen
    // The last list chosen in writes nothing, nor does leaving a box for it.
    bool m_lastChoiceWritesNothing = false;
};

// Chooses the kind of image by a percentage: 6 in 100 sessions have no file, 4 an empty one, 8 one
// that ends before the shown rows, 17 one that ends within them, 55 the full size and 10 a larger
// one. The short sizes test how rows without stored bytes are shown.
void Session::makeImage()
{
    const uint32_t first = m_p.firstAddress();
    const uint32_t last = m_p.endOf(m_p.entries - 1);
    const uint64_t k = below(100);
    uint32_t size = kFullImage;
    m_present = true;
    if (k < 6) {
        m_present = false;
        size = 0;
        m_imageText = QStringLiteral("no FFTMEM.BIN");
    } else if (k < 10) {
        size = 0;
        m_imageText = QStringLiteral("an empty FFTMEM.BIN");
    } else if (k < 18) {
        // below(first - 1) gives 0 to first - 2, so the size runs from 1 to first - 1 and no byte
        // of a shown row is present.
        size = 1 + uint32_t(below(first - 1));
        m_imageText = QStringLiteral("%1 bytes, ending before the shown rows").arg(size);
    } else if (k < 35) {
        // The size runs from first + 1 to last, so at least the first shown byte is present.
        size = first + 1 + uint32_t(below(last - first));
        m_imageText = QStringLiteral("%1 bytes, ending inside the shown rows").arg(size);
    } else if (k < 90) {
        m_imageText = QStringLiteral("416953 bytes");
    } else {
        size = kFullImage + 1 + uint32_t(below(65536));
        m_imageText = QStringLiteral("%1 bytes, larger than needed").arg(size);
    }
    m_image = QByteArray(qsizetype(size), '\0');
    // Each 64-bit draw fills eight bytes, lowest byte first. If the size is no multiple of 8 the
    // rest of the last draw is dropped: 13 bytes take two draws and use five bytes of the second.
    for (qsizetype i = 0; i < m_image.size(); i += 8) {
        uint64_t bits = m_rng();
        for (qsizetype j = i; j < i + 8 && j < m_image.size(); ++j, bits >>= 8)
            m_image[j] = char(bits & 0xFF);
    }
}

// The outer optional says whether an image was given at all, the inner one whether the file
// exists: nothing given means a random image, and a given but empty inner value means opening
// without the file. The steps build on each other, because the image must be on disk before the
// editor is opened and compared with it.
QString Session::open(const std::optional<std::optional<QByteArray>>& given)
{
    if (given) {
        m_present = given->has_value();
        m_image = given->value_or(QByteArray());
        m_imageText = m_present ? QStringLiteral("%1 bytes").arg(m_image.size()) : QStringLiteral("no FFTMEM.BIN");
    } else {
        makeImage();
    }
    m_dir = std::make_unique<test::WorkDir>();
    if (m_present) {
        QFile file(QString::fromLatin1(kMemoryImageName));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(m_image) != m_image.size())
            return QStringLiteral("cannot write the memory image");
    }
    m_ui = std::make_unique<test::UiCapture>();
    // QTest keeps this time stamp for the whole process. Starting it at zero in every session
    // keeps the mouse events of a replayed session from depending on sessions that ran before it.
    QTest::lastMouseTimestamp = 0;

    m_main = std::make_unique<mdiMain>();
    SetUpApplication(*m_main);
    m_main->registerWindow(m_p.menuAction, mdiMain::Placement::Child, m_p.create);
    m_main->show();
    // QApplication::focusWidget reports a widget only while a window of the program is active, and
    // the actions test the focus after clicks and keys.
    if (!QTest::qWaitForWindowActive(m_main.get()))
        return QStringLiteral("the main window did not become active");
    m_editor = m_main->showWindow(m_p.menuAction);
    if (!m_editor)
        return QStringLiteral("the menu entry %1 opened no window").arg(m_p.menuAction);
    // Lets events still queued from showing the window run before its contents are judged.
    QCoreApplication::processEvents();

    if (QString f = findControls(); !f.isEmpty())
        return f;
    if (entry() != m_p.firstEntry)
        return QStringLiteral("the editor opened on entry %1, not %2").arg(entry()).arg(m_p.firstEntry);
    if (QString f = checkTable(); !f.isEmpty())
        return f;
    if (QString f = checkRows(); !f.isEmpty())
        return QStringLiteral("on opening: ") + f;
    if (QString f = checkShown(); !f.isEmpty())
        return QStringLiteral("on opening: ") + f;
    if (!m_ui->messages.isEmpty())
        return QStringLiteral("opening showed a message: ") + m_ui->messages.join(QLatin1Char('|'));
    return {};
}

// Looks the controls up by the names in the profile, where members of a control array are called
// name(index), and stops at the first one missing. It appends to the session's lists, so it must
// run once per session, and before any check that reads a box.
QString Session::findControls()
{
    auto missing = [](const QString& name) { return QStringLiteral("the editor has no control named ") + name; };
    for (int row = 0; row < m_p.rows; ++row) {
        const QString boxName = QStringLiteral("%1(%2)").arg(m_p.boxName).arg(row);
        const QString labelName = QStringLiteral("%1(%2)").arg(m_p.labelName).arg(row);
        auto* box = m_editor->findChild<QLineEdit*>(boxName);
        auto* label = m_editor->findChild<QLabel*>(labelName);
        if (!box)
            return missing(boxName);
        if (!label)
            return missing(labelName);
        m_boxes.push_back(box);
        m_labels.push_back(label);
    }
    m_entries = m_editor->findChild<QComboBox*>(m_p.entryList);
    if (!m_entries)
        return missing(m_p.entryList);
    if (m_entries->count() != m_p.entries)
        return QStringLiteral("the entry list holds %1 entries, not %2").arg(m_entries->count()).arg(m_p.entries);
    if (!m_p.copyButton.isEmpty()) {
        m_copy = m_editor->findChild<QPushButton*>(m_p.copyButton);
        if (!m_copy)
            return missing(m_p.copyButton);
    }
    if (!m_p.commandButton.isEmpty()) {
        m_command = m_editor->findChild<QPushButton*>(m_p.commandButton);
        if (!m_command)
            return missing(m_p.commandButton);
    }
    for (const FlagProfile& profile : m_p.flagRows) {
        Flags flags{profile, {}};
        for (int k = 0; k < 8; ++k) {
            const QString name = QStringLiteral("%1(%2)").arg(profile.name).arg(k);
            flags.boxes[size_t(k)] = m_editor->findChild<QCheckBox*>(name);
            if (!flags.boxes[size_t(k)])
                return missing(name);
        }
        m_flags.push_back(flags);
    }
    for (const ListProfile& profile : m_p.lists) {
        auto* list = m_editor->findChild<QComboBox*>(profile.name);
        if (!list)
            return missing(profile.name);
        // The high-bit boxes are looked up for the list separately, so chooseItem can test them
        // without searching m_flags for their row.
        List l{profile, list, {}};
        if (profile.highBit) {
            for (int k = 0; k < 8; ++k) {
                const QString name = QStringLiteral("%1(%2)").arg(profile.highBit->flagRow).arg(k);
                l.highBits[size_t(k)] = m_editor->findChild<QCheckBox*>(name);
                if (!l.highBits[size_t(k)])
                    return missing(name);
            }
        }
        m_lists.push_back(l);
    }

    // Enters an action as many times as its weight, so a plain pick gives the wanted odds. With
    // every kind of control present the weights add up to 93 and typing comes up 34 times in 93;
    // without flag rows, lists and buttons it is 34 in 52.
    auto add = [this](Action a, int weight) { m_actions.insert(m_actions.end(), size_t(weight), a); };
    add(Action::Type, 34);
    add(Action::Leave, 10);
    if (!m_flags.empty())
        add(Action::Tick, 16);
    if (!m_lists.empty())
        add(Action::ChooseItem, 12);
    add(Action::ChooseEntry, 8);
    if (m_copy)
        add(Action::Copy, 10);
    if (m_command)
        add(Action::Command, 3);
    return {};
}

std::vector<QString> Session::texts() const
{
    std::vector<QString> t;
    t.reserve(m_boxes.size());
    for (QLineEdit* box : m_boxes)
        t.push_back(box->text());
    return t;
}

// Lists come first and flag rows after them, an order checkNothingChanged relies on to name what
// moved. A flag row is packed into a byte: boxes 0 and 3 ticked give 1 + 8 = 9.
std::vector<int> Session::companions() const
{
    std::vector<int> c;
    for (const List& l : m_lists)
        c.push_back(l.list->currentIndex());
    for (const Flags& f : m_flags) {
        int byte = 0;
        for (int k = 0; k < 8; ++k)
            if (f.boxes[size_t(k)]->isChecked())
                byte |= 1 << k;
        c.push_back(byte);
    }
    return c;
}

// Both vectors must come from texts() and companions() of this session, taken before the step in
// question, since they are compared position by position.
QString Session::checkNothingChanged(const std::vector<QString>& before, const std::vector<int>& shown,
                                     const QString& what) const
{
    const std::vector<QString> now = texts();
    for (int row = 0; row < m_p.rows; ++row)
        if (now[size_t(row)] != before[size_t(row)])
            return QStringLiteral("%1 changed value box %2 from %3 to %4")
                .arg(what)
                .arg(row)
                .arg(Quoted(before[size_t(row)]), Quoted(now[size_t(row)]));
    const std::vector<int> companionsNow = companions();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (companionsNow[i] == shown[i])
            continue;
        // Turns a position in the combined vector back into its control: with two lists, position
        // 1 is the second list and position 3 the second flag row.
        const QString name = i < m_lists.size() ? m_lists[i].profile.name : m_flags[i - m_lists.size()].profile.name;
        return QStringLiteral("%1 moved %2 from %3 to %4").arg(what, name).arg(shown[i]).arg(companionsNow[i]);
    }
    return {};
}

// Compares the editor's table of loaded values with the image, field by field for each record.
// Profiles without a table pass at once. Only open calls it, before any action has run.
QString Session::checkTable() const
{
    if (!m_p.table)
        return {};
    const ValueTable& table = m_p.table->get(m_editor);
    const int records = m_p.table->recordsRead;
    if (table.records() != records)
        return QStringLiteral("the value table has %1 records, not %2").arg(table.records()).arg(records);
    // Inverts the profile's row-to-field mapping. Fields that no row uses keep -1 and are expected
    // to hold 0 in every record, so a value stored in the wrong field is found as well.
    std::vector<int> rowOfField(size_t(table.fields()), -1);
    for (int row = 0; row < m_p.rows; ++row) {
        const int field = m_p.table->fieldOfRow(row);
        if (field < 0 || field >= table.fields())
            return QStringLiteral("row %1's field %2 is not in the value table").arg(row).arg(field);
        rowOfField[size_t(field)] = row;
    }
    for (int record = 0; record < records; ++record) {
        for (int field = 0; field < table.fields(); ++field) {
            const int row = rowOfField[size_t(field)];
            const int32_t expected = row < 0 ? 0 : loaded(row, record);
            if (table.at(field, record) != expected)
                return QStringLiteral("value table field %1 of record %2 holds %3; the image gives %4")
                    .arg(field)
                    .arg(record)
                    .arg(table.at(field, record))
                    .arg(expected);
        }
    }
    return {};
}

// The rules that hold after every action, whatever it was: an entry is selected, no box holds more
// than four characters, each label shows its row's address, and the label is red exactly when the
// box differs from the loaded text.
QString Session::checkRows() const
{
    const int e = entry();
    // Tested first because the addresses and loaded texts below are asked for by entry number.
    if (e < 0 || e >= m_p.entries)
        return QStringLiteral("the entry list shows no entry (position %1)").arg(e);
    for (int row = 0; row < m_p.rows; ++row) {
        const QString text = m_boxes[size_t(row)]->text();
        if (text.size() > 4)
            return QStringLiteral("value box %1 holds %2 characters: %3").arg(row).arg(text.size()).arg(Quoted(text));
        const QString address = addressText(row, e);
        if (m_labels[size_t(row)]->text() != address)
            return QStringLiteral("address label %1 reads %2, not %3")
                .arg(row)
                .arg(m_labels[size_t(row)]->text(), address);
        const QColor colour = m_labels[size_t(row)]->palette().color(QPalette::WindowText);
        // The comparison is by text, not by number: another spelling of the loaded value counts as
        // changed, and typing the loaded text back must turn the label black again.
        const bool changed = text != loadedText(row, e);
        if (colour != (changed ? kRed : kBlack))
            return QStringLiteral("address label %1 is %2, but its box holds %3 and the loaded text is %4")
                .arg(row)
                .arg(ColourName(colour), Quoted(text), loadedText(row, e));
    }
    return {};
}

QString Session::checkBoxes() const
{
    for (const Flags& f : m_flags)
        for (int k = 0; k < 8; ++k)
            if (f.boxes[size_t(k)]->checkState() == Qt::PartiallyChecked)
                return QStringLiteral("%1(%2) is greyed").arg(f.profile.name).arg(k);
    return {};
}

// Stricter than checkRows: right after an entry is shown, each box must hold the loaded text, so
// edits made before are expected to be gone and no label may be red.
QString Session::checkShown() const
{
    const int e = entry();
    for (int row = 0; row < m_p.rows; ++row) {
        const QString text = m_boxes[size_t(row)]->text();
        if (text != loadedText(row, e))
            return QStringLiteral("after entry %1 was shown, value box %2 holds %3, not the loaded text %4")
                .arg(e)
                .arg(row)
                .arg(Quoted(text), loadedText(row, e));
        if (m_labels[size_t(row)]->palette().color(QPalette::WindowText) != kBlack)
            return QStringLiteral("after entry %1 was shown, address label %2 is not black").arg(e).arg(row);
    }
    for (const List& l : m_lists) {
        // Not every list follows the loaded value; one without this function has no expected
        // position and is skipped.
        if (!l.profile.shownPosition)
            continue;
        const int expected = l.profile.shownPosition(loaded(l.profile.row, e));
        if (l.list->currentIndex() != expected)
            return QStringLiteral("after entry %1 was shown, %2 shows position %3, not %4")
                .arg(e)
                .arg(l.profile.name)
                .arg(l.list->currentIndex())
                .arg(expected);
    }
    return {};
}

// Text that changed without being typed must be in the program's own four-digit form: a box going
// from "7f" to "007F" passes, one going from "7f" to "7F" fails. typedRow exempts one row, and -1
// exempts none.
QString Session::checkProgramWrites(const std::vector<QString>& before, int typedRow) const
{
    for (int row = 0; row < m_p.rows; ++row) {
        const QString now = m_boxes[size_t(row)]->text();
        if (row != typedRow && now != before[size_t(row)] && !IsFourHex(now))
            return QStringLiteral("value box %1 went from %2 to %3 without being typed into")
                .arg(row)
                .arg(Quoted(before[size_t(row)]), Quoted(now));
    }
    return {};
}

QString Session::checkClipboard() const
{
    // Reads the boxes after the button was pressed, so a refresh caused by leaving a value box for
    // the button is already part of the expected text.
    const QString expected = test::ExpectedClipboard(m_p, m_image, entry(), texts());
    const QString got = QApplication::clipboard()->text();
    if (got != expected)
        return QStringLiteral("the clipboard holds %1, the changed rows give %2").arg(Quoted(got), Quoted(expected));
    return {};
}

QString Session::randomText(int length)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        const uint64_t k = below(100);
        // Of 100 characters about 60 are hex digits, 10 blanks, 15 other letters and 15
        // punctuation, so valid numbers and rubbish both turn up often. Each character takes two
        // draws, one for the set and one for the position in it.
        const QString& set = k < 60 ? kHexDigits : k < 70 ? QStringLiteral(" ") : k < 85 ? kOtherLetters : kPunctuation;
        text += set.at(qsizetype(below(uint64_t(set.size()))));
    }
    return text;
}

// Clicks a random box and types up to four characters, four times in five over the old text and
// otherwise after it. The click and the typing are checked separately, since a click may refresh
// the box that loses the focus whereas typing may change only its own box.
QString Session::typeInto(QString& what)
{
    const int row = int(below(uint64_t(m_p.rows)));
    const bool replace = below(5) != 0;
    const QString typed = randomText(int(below(5)));
    what = QStringLiteral("type %1 into box %2%3").arg(Quoted(typed)).arg(row).arg(replace ? "" : " after its text");
    g_log += what.toStdString() + "\n";

    QLineEdit* box = m_boxes[size_t(row)];
    const std::vector<QString> beforeClick = texts();
    QTest::mouseClick(box, Qt::LeftButton, {}, middle(box));
    if (QApplication::focusWidget() != box)
        return QStringLiteral("clicking value box %1 did not give it the focus").arg(row);
    if (QString f = checkProgramWrites(beforeClick, -1); !f.isEmpty())
        return f;
    if (!m_p.refreshOnLeave && texts() != beforeClick)
        return QStringLiteral("clicking value box %1 changed a box, though leaving a box refreshes nothing").arg(row);

    // Taken again after the click: the refresh on leaving may just have rewritten a box, and the
    // typing has to be measured against that.
    const std::vector<QString> before = texts();
    if (replace) {
        // Home and then Shift+End select the whole text, so the first typed character replaces it.
        // With nothing to type no key would follow, hence the Delete.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        if (typed.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClick(box, Qt::Key_End);
    }
    QTest::keyClicks(box, typed);

    // A box takes four characters and ignores the rest: "12" with "3456" typed after it becomes
    // "1234".
    const QString expected = replace ? typed.left(4) : (before[size_t(row)] + typed).left(4);
    if (box->text() != expected)
        return QStringLiteral("value box %1 holds %2 after typing, not %3")
            .arg(row)
            .arg(Quoted(box->text()), Quoted(expected));
    for (int other = 0; other < m_p.rows; ++other)
        if (other != row && m_boxes[size_t(other)]->text() != before[size_t(other)])
            return QStringLiteral("typing into box %1 changed box %2 from %3 to %4")
                .arg(row)
                .arg(other)
                .arg(Quoted(before[size_t(other)]), Quoted(m_boxes[size_t(other)]->text()));
    return {};
}

// Moves the focus out of a value box with Tab, Shift+Tab or a click into a random box, which may
// turn out to be the same one. If no value box has the focus it clicks into one, so that a later
// action has something to leave.
QString Session::leave(QString& what)
{
    QWidget* focus = QApplication::focusWidget();
    int from = -1;
    for (int row = 0; row < m_p.rows; ++row)
        if (m_boxes[size_t(row)] == focus)
            from = row;
    // Without the refresh on leaving, leaving a box changes nothing at all.
    const std::vector<QString> textsBefore = texts();
    const std::vector<int> shownBefore = companions();
    // Nothing is compared when the profile refreshes on leaving, since boxes may then change
    // properly; act still checks the form of what was written. The lambda reads `what` when it is
    // called, after the description has been filled in.
    auto unchanged = [&] {
        return m_p.refreshOnLeave ? QString() : checkNothingChanged(textsBefore, shownBefore, what);
    };
    // Drawn even when no box has the focus and the value is not needed, so the number of draws
    // here does not depend on k's use.
    const uint64_t k = below(3);
    if (from < 0 || k == 2) {
        const int row = int(below(uint64_t(m_p.rows)));
        what = from < 0 ? QStringLiteral("click into box %1").arg(row)
                        : QStringLiteral("leave box %1 by clicking box %2").arg(from).arg(row);
        g_log += what.toStdString() + "\n";
        QTest::mouseClick(m_boxes[size_t(row)], Qt::LeftButton, {}, middle(m_boxes[size_t(row)]));
        return unchanged();
    }
    what = QStringLiteral("leave box %1 with %2").arg(from).arg(k == 0 ? "Tab" : "Shift+Tab");
    g_log += what.toStdString() + "\n";
    QTest::keyClick(focus, k == 0 ? Qt::Key_Tab : Qt::Key_Backtab, k == 0 ? Qt::NoModifier : Qt::ShiftModifier);
    if (QApplication::focusWidget() == focus)
        return QStringLiteral("%1 did not take the focus from box %2").arg(k == 0 ? "Tab" : "Shift+Tab").arg(from);
    return unchanged();
}

// Clicks one box out of all flag rows, each equally likely. A disabled box must stay as it is; an
// enabled one must change and its value box must follow.
QString Session::tick(QString& what)
{
    std::vector<std::pair<const Flags*, int>> boxes;
    for (const Flags& f : m_flags)
        for (int k = 0; k < 8; ++k)
            boxes.emplace_back(&f, k);
    const auto [flags, k] = pick(boxes);
    QCheckBox* box = flags->boxes[size_t(k)];
    what = QStringLiteral("click %1(%2), now %3%4")
               .arg(flags->profile.name)
               .arg(k)
               .arg(box->isChecked() ? "ticked" : "clear", box->isEnabled() ? "" : ", disabled");
    g_log += what.toStdString() + "\n";

    // A check box reacts only within its own click area, and the middle of a wide one may lie
    // outside it, so the click goes near the left edge.
    const QPoint onIndicator(6, box->height() / 2);
    if (!box->isEnabled()) {
        QTest::mousePress(box, Qt::LeftButton, {}, onIndicator);  // the press may leave a value box first
        const bool was = box->isChecked();
        QTest::mouseRelease(box, Qt::LeftButton, {}, onIndicator);
        if (box->isChecked() != was)
            return QStringLiteral("clicking the disabled %1(%2) changed it").arg(flags->profile.name).arg(k);
        return {};
    }
    QTest::mousePress(box, Qt::LeftButton, {}, onIndicator);  // the press may leave a value box first
    // The state is read between press and release. The press takes the focus from a value box,
    // whose refresh may itself set or clear this box; the click's own change comes with the
    // release and has to be compared with the state just before it.
    const bool pressed = box->isChecked();
    QTest::mouseRelease(box, Qt::LeftButton, {}, onIndicator);
    if (box->isChecked() == pressed)
        return QStringLiteral("clicking %1(%2) did not change it").arg(flags->profile.name).arg(k);
    int byte = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (flags->boxes[size_t(bit)]->isChecked())
            byte += 1 << bit;
    // The click is expected to rewrite the whole value from the eight boxes: boxes 0 and 3 ticked
    // give 9 and the text "0009". The upper two digits become 00 whatever the value box held
    // before.
    const QString expected = Hex(uint32_t(byte), 4);
    const QString text = m_boxes[size_t(flags->profile.row)]->text();
    if (text != expected)
        return QStringLiteral("after the click value box %1 holds %2, but its flag row shows %3")
            .arg(flags->profile.row)
            .arg(Quoted(text), expected);
    return {};
}

// Shared by item lists and the entry list. It adds the way of choosing to `what` and logs it
// before acting. 70 in 100 choices take an item directly, 20 use a navigation key and 10 type a
// character; the last two may leave the position unchanged, which is no failure.
QString Session::choose(QComboBox* list, int count, QString& what, int& atChoice, const std::function<void()>& atFocus)
{
    const uint64_t k = below(100);
    list->setFocus(Qt::MouseFocusReason);  // the click on the list
    if (QApplication::focusWidget() != list)
        return QStringLiteral("%1 did not take the focus").arg(list->objectName());
    // Read only now because taking the focus may have refreshed a value box and moved this list
    // with it; a position read earlier could make that move look like part of the choice.
    atChoice = list->currentIndex();
    if (atFocus)
        atFocus();
    if (k < 70) {
        const int position = int(below(uint64_t(count)));
        what += QStringLiteral(": item %1 from the open list").arg(position);
        g_log += what.toStdString() + "\n";
        // What a click on an item of the open list does. (The list is not
        // opened: the offscreen platform does not give the activation back
        // to the main window when a pop-up closes.)
        list->setCurrentIndex(position);
        emit list->activated(position);
        if (list->currentIndex() != position)
            return QStringLiteral("choosing item %1 of %2 chose %3")
                .arg(position)
                .arg(list->objectName())
                .arg(list->currentIndex());
        return {};
    }
    // keys and keyNames run in parallel and below(6) must match their length.
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,       Qt::Key_Home,
                                   Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};
    static const char* const keyNames[] = {"Down", "Up", "Home", "End", "PageDown", "PageUp"};
    if (k < 90) {
        const int key = int(below(6));
        what += QStringLiteral(": key %1").arg(keyNames[key]);
        g_log += what.toStdString() + "\n";
        QTest::keyClick(list, keys[key]);
    } else {
        const QString letters = randomText(1);
        what += QStringLiteral(": typed %1").arg(Quoted(letters));
        g_log += what.toStdString() + "\n";
        QTest::keyClicks(list, letters);
    }
    return {};
}

// Makes a choice, works out what every value box should then hold and compares them all, so a
// write to a wrong row is found as well as a missing one.
QString Session::chooseItem(QString& what)
{
    const List& l = pick(m_lists);
    // Set before the choice so that act sees the value for this list on every return path.
    m_lastChoiceWritesNothing = !l.profile.writes && !m_p.refreshOnLeave;
    what = QStringLiteral("choose in %1 (at %2)").arg(l.profile.name).arg(l.list->currentIndex());
    int before = -1;
    std::vector<QString> textsBefore;  // the value boxes as the choice finds them
    std::array<bool, 8> bitsBefore{};  // the high-bit boxes then
    // Run by choose once the list has the focus, so changes made by the click are in the starting
    // state and are not blamed on the choice.
    auto keep = [&] {
        textsBefore = texts();
        if (l.profile.highBit)
            for (int k = 0; k < 8; ++k)
                bitsBefore[size_t(k)] = l.highBits[size_t(k)]->isChecked();
    };
    if (QString f = choose(l.list, l.list->count(), what, before, keep); !f.isEmpty())
        return f;
    const int now = l.list->currentIndex();
    // An unchanged position gives nothing to predict; the general checks in act still apply.
    if (now == before)
        return {};
    if (now < 0)
        return QStringLiteral("%1 shows no item after a choice").arg(l.profile.name);
    const QString choice = QStringLiteral("choosing item %1 of %2").arg(now).arg(l.profile.name);
    // A choice changes its own row (a list with writer), its high-bit row
    // (a slot list) and no other.
    std::vector<QString> expected = textsBefore;
    // A list that writes puts its own text for the item into its row or, without one, the item
    // number as four hex digits: item 300 gives "012C".
    if (l.profile.writes)
        expected[size_t(l.profile.row)] = l.profile.text ? l.profile.text(now) : Hex(uint32_t(now), 4);
    // Numbers above 255 do not fit in one byte, so such a list keeps the ninth bit in a box of
    // another flag row. Take box 2 as that box, with only box 0 ticked before: item 300 must tick
    // box 2, giving 1 + 4 = 5 and the text "0005", while item 255 must leave it clear, giving
    // "0001". The other seven boxes must keep their state.
    if (const auto& high = l.profile.highBit) {
        const FlagProfile* highRow = m_p.flagRow(high->flagRow);
        if (!highRow)
            return QStringLiteral("the profile names no flag row %1").arg(high->flagRow);
        int byte = 0;
        for (int k = 0; k < 8; ++k) {
            const bool ticked = l.highBits[size_t(k)]->isChecked();
            const bool wanted = k == high->box ? now > 255 : bitsBefore[size_t(k)];
            if (ticked != wanted)
                return QStringLiteral("%1 left %2(%3) %4")
                    .arg(choice, high->flagRow)
                    .arg(k)
                    .arg(ticked ? "ticked" : "clear");
            if (ticked)
                byte += 1 << k;
        }
        expected[size_t(highRow->row)] = Hex(uint32_t(byte), 4);
    }
    for (int row = 0; row < m_p.rows; ++row) {
        const QString text = m_boxes[size_t(row)]->text();
        if (text != expected[size_t(row)])
            return QStringLiteral("%1 left value box %2 at %3, not %4")
                .arg(choice)
                .arg(row)
                .arg(Quoted(text), Quoted(expected[size_t(row)]));
    }
    return {};
}

QString Session::chooseEntry(QString& what)
{
    what = QStringLiteral("choose an entry (at %1)").arg(entry());
    int before = -1;
    if (QString f = choose(m_entries, m_p.entries, what, before); !f.isEmpty())
        return f;
    // A choice that stays on the same entry need not reload it, so edited boxes may remain and
    // checkShown would not apply.
    if (entry() != before)
        return checkShown();
    return {};
}

QString Session::copy(QString& what)
{
    what = QStringLiteral("press %1").arg(m_p.copyButton);
    g_log += what.toStdString() + "\n";
    QApplication::clipboard()->setText(kSentinel);
    QTest::mouseClick(m_copy, Qt::LeftButton, {}, middle(m_copy));
    return checkClipboard();
}

QString Session::command(QString& what)
{
    what = QStringLiteral("press %1").arg(m_p.commandButton);
    g_log += what.toStdString() + "\n";
    // Earlier messages stay in the capture. Remembering the count lets the profile's check receive
    // only the messages and captions that this press produced; a profile without a check accepts
    // any outcome.
    const qsizetype seen = m_ui->messages.size();
    QTest::mouseClick(m_command, Qt::LeftButton, {}, middle(m_command));
    if (!m_p.checkCommand)
        return {};
    return m_p.checkCommand(m_editor, m_image, m_ui->messages.mid(seen), m_ui->captions.mid(seen));
}

// Picks and performs one action, then applies the rules common to all actions. The action's own
// checks come first because they know exactly what should have changed and so give the more
// precise message.
QString Session::act(long index, bool trace)
{
    const Action action = pick(m_actions);
    g_log += "#" + std::to_string(index) + " ";
    const std::vector<QString> before = texts();
    const qsizetype messages = m_ui->messages.size();

    QString what;
    QString failure;
    switch (action) {
    case Action::Type:
        failure = typeInto(what);
        break;
    case Action::Leave:
        failure = leave(what);
        break;
    case Action::Tick:
        failure = tick(what);
        break;
    case Action::ChooseItem:
        failure = chooseItem(what);
        break;
    case Action::ChooseEntry:
        failure = chooseEntry(what);
        break;
    case Action::Copy:
        failure = copy(what);
        break;
    case Action::Command:
        failure = command(what);
        break;
    }
    // Printed before the failure is returned, so a trace includes the action that failed.
    if (trace)
        std::fprintf(stderr, "#%ld %s\n", index, qPrintable(what));
    if (!failure.isEmpty())
        return failure;

    // Work the editor has queued must be done before the general checks, and the window must be
    // known to exist before they read its controls.
    QCoreApplication::processEvents();
    if (!m_editor)
        return QStringLiteral("the editor window is gone");
    if (QString f = checkRows(); !f.isEmpty())
        return f;
    if (QString f = checkBoxes(); !f.isEmpty())
        return f;
    // Typing may leave any text in its box, so it is exempt here; typeInto has already checked its
    // click. Showing an entry replaces all boxes, which checkShown compares with the loaded texts.
    if (action != Action::Type && action != Action::ChooseEntry)
        if (QString f = checkProgramWrites(before, -1); !f.isEmpty())
            return f;
    const bool writesNothing =
        (action == Action::Leave && !m_p.refreshOnLeave) || (action == Action::ChooseItem && m_lastChoiceWritesNothing);
    // Looks at the value boxes once more after the queued events, to catch a write that came later
    // than the action's own comparison.
    if (writesNothing && texts() != before) {
        for (int row = 0; row < m_p.rows; ++row)
            if (m_boxes[size_t(row)]->text() != before[size_t(row)])
                return QStringLiteral("%1 changed value box %2 from %3 to %4")
                    .arg(what)
                    .arg(row)
                    .arg(Quoted(before[size_t(row)]), Quoted(m_boxes[size_t(row)]->text()));
    }
    // Only the command button may show messages, and command has passed those to the profile's
    // check.
    if (action != Action::Command && m_ui->messages.size() != messages)
        return QStringLiteral("a message was shown: ") + m_ui->messages.mid(messages).join(QLatin1Char('|'));
    // The count is not taken relative to the start of the action, so a beep while the editor was
    // opening fails the first action that reaches this line.
    if (m_ui->beeps != 0)
        return QStringLiteral("the program beeped");
    if (!g_qtProblems.isEmpty()) {
        const QString problems = g_qtProblems;
        // Cleared once taken, so the same messages are not reported a second time.
        g_qtProblems.clear();
        return QStringLiteral("Qt reported: ") + problems;
    }
    return {};
}

// Takes things down in the reverse order of open: the editor's sub-window, the main window, the
// message capture and last the work directory, so the windows are gone before what they ran on.
void Session::close()
{
    if (m_main && m_editor) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(m_editor->parentWidget()))
            sub->close();
    }
    m_main.reset();
    m_ui.reset();
    m_dir.reset();
}

// Where a session stands: editor, seeds, image, and how to run it again
// alone for `replayActions` actions.
QString Header(const EditorProfile& p, const Settings& s, int session, uint64_t seed, const QString& image,
               long replayActions)
{
    // The replay passes the session seed as the base seed. Session 0 adds nothing to it, so the
    // failing session runs first, and equal values for session length and total actions make it
    // the only one.
    return QStringLiteral(
               "editor %1, seed 0x%2, session %3 (session seed 0x%4), image: %5\n"
               "replay: OLVANTA_MONKEY_SEED=0x%4 OLVANTA_MONKEY_SESSION=%6 OLVANTA_MONKEY_ACTIONS=%6 "
               "OLVANTA_MONKEY_TRACE=1 test_monkey --gtest_filter='Editors/Monkey.RandomActionsKeepEveryRowRight/%1'\n")
        .arg(p.name)
        .arg(QString::number(s.seed, 16))
        .arg(session)
        .arg(QString::number(seed, 16), image)
        .arg(replayActions);
}

uint64_t ParseNumber(const QByteArray& text, uint64_t fallback)
{
    bool ok = false;
    // Base 0 lets the prefix decide: "0x10" is 16, "010" is 8 and "10" is ten. An unset variable
    // reads as empty text, which like any other unreadable number gives the fallback.
    const uint64_t v = text.trimmed().toULongLong(&ok, 0);
    return ok ? v : fallback;
}

}  // namespace

Settings Settings::FromEnvironment()
{
    Settings s;
    s.seed = ParseNumber(qgetenv("OLVANTA_MONKEY_SEED"), s.seed);
    s.actions = long(ParseNumber(qgetenv("OLVANTA_MONKEY_ACTIONS"), uint64_t(s.actions)));
    // At least 1, because a session of no actions would not bring Run any nearer to its total and
    // its loop would go on opening editors.
    s.sessionActions = std::max(1L, long(ParseNumber(qgetenv("OLVANTA_MONKEY_SESSION"), uint64_t(s.sessionActions))));
    // Whole seconds only: "1.5" does not parse and gives 0, which means no time limit.
    s.seconds = double(ParseNumber(qgetenv("OLVANTA_MONKEY_SECONDS"), 0));
    s.trace = qgetenv("OLVANTA_MONKEY_TRACE") == "1";
    return s;
}

Outcome Run(const EditorProfile& profile, const Settings& settings)
{
    Outcome outcome;
    // Declared before the sessions so that it outlives them; closing an editor is still covered by
    // the crash and hang reports.
    const Reporters reporters(settings.hangSeconds);
    QElapsedTimer clock;
    clock.start();
    // Asked only between actions and sessions, so a run ends somewhat after its limit and no
    // action is cut short.
    auto timeUp = [&] { return settings.seconds > 0 && clock.elapsed() >= qint64(settings.seconds * 1000); };

    for (int s = 0; outcome.actions < settings.actions && !timeUp(); ++s) {
        const uint64_t seed = settings.seed + uint64_t(s) * kSessionStep;
        // The last session takes what is left: 100 actions at 40 a session run as 40, 40 and 20.
        const long count = std::min(settings.sessionActions, settings.actions - outcome.actions);
        g_log.clear();
        g_qtProblems.clear();
        // A short header for a crash while opening, when the image has not been chosen yet. The
        // full one with image and replay command replaces it once open returns.
        g_header = QStringLiteral("editor %1, seed 0x%2, session %3 (session seed 0x%4)\n")
                       .arg(profile.name, QString::number(settings.seed, 16))
                       .arg(s)
                       .arg(QString::number(seed, 16))
                       .toStdString();
        // Opening counts as one step for the watchdog, so it has to finish within the hang limit
        // too.
        g_beat = NowMs();

        Session session(profile, seed);
        QString failure = session.open();
        const bool opened = failure.isEmpty();
        g_header = Header(profile, settings, s, seed, session.imageText(), count).toStdString();
        long index = 0;
        if (opened) {
            g_log += "opened over " + session.imageText().toStdString() + "\n";
            for (; index < count && !timeUp(); ++index) {
                g_beat = NowMs();
                failure = session.act(index, settings.trace);
                ++outcome.actions;
                // Leaving the loop here skips the increment, so index stays the number of the
                // failing action and index + 1 actions replay it: a failure at #7 needs 8.
                if (!failure.isEmpty())
                    break;
            }
        }
        ++outcome.sessions;
        if (!failure.isEmpty()) {
            outcome.ok = false;
            // The three texts go into one arg call, which replaces all places in a single pass; a
            // "%1" typed into a box and quoted in the failure is therefore not taken for a place
            // to fill.
            outcome.failure =
                QStringLiteral("%1 failed %2: %3\n")
                    .arg(profile.name,
                         opened ? QStringLiteral("at action #%1").arg(index) : QStringLiteral("on opening"), failure) +
                Header(profile, settings, s, seed, session.imageText(), opened ? index + 1 : 1) +
                QStringLiteral("actions:\n") + QString::fromStdString(g_log);
            break;
        }
        session.close();
    }
    outcome.seconds = double(clock.elapsed()) / 1000.0;
    g_log.clear();
    g_header.clear();
    return outcome;
}

// Checks only the opening, with the given image or, if it is empty, with no file. The explicit
// outer optional makes open see an image as given in both cases, so nothing random is drawn and
// the seed 0 has no effect. No Reporters are installed here.
QString CheckOpening(const EditorProfile& profile, const std::optional<QByteArray>& image)
{
    Session session(profile, 0);
    return session.open(std::optional<std::optional<QByteArray>>(image));
}

}  // namespace olv::monkey
