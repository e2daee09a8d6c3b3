// Every editor under the seeded monkey, every editor opened over every size
// of memory image, and the monkey's own report of a failure.
#include "monkey.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace olv::monkey;

namespace {

class Monkey : public ::testing::TestWithParam<EditorProfile> {};

// Each byte is the low byte of one draw, so the caller's generator moves on by `size` draws and
// successive images differ, yet the same seed repeats them all. Size 0 gives an empty array and
// draws nothing.
QByteArray RandomImage(uint32_t size, std::mt19937& random)
{
    QByteArray bytes(qsizetype(size), '\0');
    for (char& b : bytes)
        b = char(random() & 0xFF);
    return bytes;
}

}  // namespace

TEST_P(Monkey, RandomActionsKeepEveryRowRight)
{
    const Settings settings = Settings::FromEnvironment();
    const Outcome outcome = olv::monkey::Run(GetParam(), settings);
    std::printf("[ monkey   ] %s: %ld actions in %d sessions, %.1f s, seed 0x%llx\n", qPrintable(GetParam().name),
                outcome.actions, outcome.sessions, outcome.seconds, static_cast<unsigned long long>(settings.seed));
    EXPECT_TRUE(outcome.ok) << outcome.failure.toStdString();
    // An Outcome starts out ok, so a run that performed no action would pass the check above.
    EXPECT_GT(outcome.actions, 0);
}

TEST_P(Monkey, OpensOverEverySizeOfImage)
{
    const EditorProfile& p = GetParam();
    const uint32_t first = p.firstAddress();
    const uint32_t lastShown = p.endOf(p.entries - 1);
    const uint32_t tableEnd = p.table ? p.endOf(p.table->recordsRead - 1) : lastShown;
    std::mt19937 random(7);
    const struct {
        const char* name;
        std::optional<uint32_t> size;
    } cases[] = {
        {"no file", std::nullopt},
        {"empty", 0u},
        {"ends before the first row", first},
        {"ends after the first row's byte", first + 1},
        {"ends inside the shown entries", first + (lastShown - first) / 2},
        {"ends one byte before the last shown row", lastShown - 1},
        {"ends in the records read but not listed", lastShown + (tableEnd - lastShown) / 2},
        {"exactly 416,953 bytes", 416953u},
        {"larger", 416953u + 4096u},
    };
    for (const auto& c : cases) {
        std::optional<QByteArray> image;
        if (c.size)
            image = RandomImage(*c.size, random);
        EXPECT_EQ(CheckOpening(p, image).toStdString(), "") << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, Monkey, ::testing::ValuesIn(Editors()),
                         [](const ::testing::TestParamInfo<EditorProfile>& info) {
                             // gtest builds the test name from this, so profile names must be
                             // unique and hold only letters, digits and underscores.
                             return info.param.name.toStdString();
                         });

// An editor that does not do what its profile says is caught, and the report
// names the seed and the actions so that the failure replays on its own.
TEST(MonkeyDriver, AFailureNamesItsSeedAndReplaysAlone)
{
    EditorProfile wrong = Editors().front();
    ASSERT_FALSE(wrong.lists.empty());
    // Claim that choosing an item writes the next position.
    wrong.lists.front().text = [](int position) {
        // Position 9 gives "000A" here, where the list's default rule gives "0009".
        return QString::number(position + 1, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    };

    Settings settings;
    settings.seed = 12345;
    settings.actions = 4000;
    // Up to ten sessions of 400 actions, each with a fresh image, give the wrong claim many
    // chances to be met.
    settings.sessionActions = 400;
    const Outcome first = olv::monkey::Run(wrong, settings);
    ASSERT_FALSE(first.ok);
    const QString report = first.failure;
    EXPECT_TRUE(report.contains(QStringLiteral("choosing item"))) << report.toStdString();
    // 12345 is 0x3039.
    EXPECT_TRUE(report.contains(QStringLiteral("seed 0x3039"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("choose in ") + wrong.lists.front().name)) << report.toStdString();

    const QRegularExpressionMatch replay =
        QRegularExpression(QStringLiteral("OLVANTA_MONKEY_SEED=0x([0-9a-f]+) OLVANTA_MONKEY_SESSION=(\\d+)"))
            .match(report);
    ASSERT_TRUE(replay.hasMatch()) << report.toStdString();
    Settings again;
    again.seed = replay.captured(1).toULongLong(nullptr, 16);
    // Equal counts make the replay a single session, and session 0 uses the given seed unchanged,
    // so the failing session's own seed repeats it.
    again.actions = again.sessionActions = replay.captured(2).toLong();
    const Outcome second = olv::monkey::Run(wrong, again);
    ASSERT_FALSE(second.ok);
    // The replay must fail on its very last action, which shows that the reported count reaches
    // the failure and no further.
    EXPECT_EQ(second.actions, again.actions);
    // Compares only the text before the first line break of each report.
    EXPECT_EQ(second.failure.section(QLatin1Char('\n'), 0, 0), report.section(QLatin1Char('\n'), 0, 0));
}

// The checks for what an editor lacks fail on an editor that has it: a list
// claimed display-only writes when chosen, and an editor claimed to have no
// refresh on leaving a box refreshes.
TEST(MonkeyDriver, CatchesAnEditorThatDoesWhatItsProfileSaysItLacks)
{
    const struct {
        const char* name;
        std::function<void(EditorProfile&)> claim;
        const char* reported;
    } cases[] = {
        {"display-only list", [](EditorProfile& p) { p.lists.front().writes = false; }, "left value box"},
        {"no refresh on leaving", [](EditorProfile& p) { p.refreshOnLeave = false; },
         "leave box|though leaving a box refreshes nothing"},
    };
    for (const auto& c : cases) {
        EditorProfile wrong = Editors().front();
        ASSERT_FALSE(wrong.lists.empty());
        c.claim(wrong);
        Settings settings;
        settings.seed = 777;
        settings.actions = 6000;
        const Outcome outcome = olv::monkey::Run(wrong, settings);
        ASSERT_FALSE(outcome.ok) << c.name;
        // `reported`: the texts the first line may hold, one of them, split by |.
        const QString first = outcome.failure.section(QLatin1Char('\n'), 0, 0);
        const QStringList texts = QString::fromLatin1(c.reported).split(QLatin1Char('|'));
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return first.contains(t); }))
            << c.name << ": " << outcome.failure.toStdString();
    }
}
