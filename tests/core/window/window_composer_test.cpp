// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's desk in the window model: a lesson put together from the
// tasks offered, moved and taken out, each change told; its link and
// command line; started as lesson= starts one, or left with nothing
// changed; and the page that hands a lesson's, a task's or a setting's
// link to the class, with a QR code only for a web server's address.
#include "core/window/window_model.h"

#include "core/window/desk_layout.h"
#include "core/window/handout_page.h"
#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bahnwender {
namespace {

// Drives the composer and the handout page through the window model alone, with no view.
// ShowComposer opens the page with the address links are to use; adding, moving and removing then
// change the lesson, and its link, command line and notice are read back as texts. Starting turns
// the list into an open lesson, while going back or Escape drops out without touching the window.
// ShowHandout picks what to hand on from the composer's lesson, the open lesson, the open task or
// the bare setting.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The tests take their task numbers from what the composer offers, so they do not depend on which
// tasks happen to be drawn.
class WindowComposer : public testing::WindowFixture {
protected:
    // The first task offered of a level (1 to 3).
    int Offered(int level, std::size_t index = 0) const
    {
        // The index must be below offeredPerLevel. The number belongs to the present offer; after
        // ComposerOthers the same index may give another task.
        return model.Composer().Offered(tasks::Level(level))[index].number;
    }
};

TEST_F(WindowComposer, ALessonOfOneTaskOfEachLevelStartsAsLessonDoes)
{
    const WindowChanges shown = model.ShowComposer({}, 7);
    EXPECT_TRUE(model.IsShown(layout::composerPage.panel));
    EXPECT_EQ(shown.focus, layout::composerLevels[0].list);
    // Levels count from 1 but the layout's rows from 0, hence the level - 1 below. The thousands
    // of a number are its level: 2388 / 1000 is 2.
    for (int level = 1; level <= 3; ++level) {
        const auto& offered = model.Composer().Offered(tasks::Level(level));
        // Fatal, because the first entry is read next.
        ASSERT_EQ(offered.size(), LessonComposer::offeredPerLevel);
        EXPECT_EQ(offered[0].number / 1000, level);
        // The list shows a task in the words of the task itself, so the same number posed and
        // described here must give the same line.
        EXPECT_EQ(model.ListLines(layout::composerLevels[level - 1].list)[0],
                  tasks::Describe(*tasks::PoseTask(offered[0].number, model.HitBitmap()), german, ","));
    }
    const int first = Offered(1), second = Offered(2), third = Offered(3);
    const WindowChanges added = model.ComposerAdd(first);
    EXPECT_TRUE(added.composer);
    EXPECT_EQ(added.announcement, "Aufgabe " + std::to_string(first) + " hinzugefügt, Platz 1 von 1.");
    // The announcement also stands on the page, so that it can be read as well as heard.
    EXPECT_EQ(model.Text(layout::composer.notice), added.announcement);
    model.ComposerAdd(second);
    model.ComposerAdd(third);
    const std::string list = std::to_string(first) + "," + std::to_string(second) + "," + std::to_string(third);
    // The composer was opened without an address, so the link is just the part that would follow
    // the #.
    EXPECT_EQ(model.Text(layout::composer.link), "lesson=" + list);
    EXPECT_EQ(model.Text(layout::composer.command), "bahnwender --lesson " + list);
    const std::vector<std::string> lines = model.ListLines(layout::composer.lessonList);
    ASSERT_EQ(lines.size(), 3u);
    // Places are counted from 1 for the reader, the list from 0.
    EXPECT_TRUE(lines[1].starts_with("Platz 2 von 3: Aufgabe " + std::to_string(second))) << lines[1];

    const WindowChanges started = model.StartComposedLesson();
    EXPECT_FALSE(model.IsShown(layout::composerPage.panel));
    // Hidden parts are also listed in the changes, besides the model's own IsShown.
    EXPECT_TRUE(WindowChanges::Has(started.hidden, layout::composerPage.panel));
    ASSERT_TRUE(model.LessonOpen());
    // The lesson keeps the order in which the tasks were added, and the first of them is open at
    // once.
    EXPECT_EQ(model.CurrentLesson()->Numbers(), (std::vector<int>{first, second, third}));
    EXPECT_EQ(model.CurrentTask()->number, first);
    EXPECT_EQ(model.Text(layout::lessonBar.progress), "Aufgabe 1 von 3");
}

TEST_F(WindowComposer, MovesAndRemovalsAreToldAndTheEndsRefuse)
{
    model.ShowComposer({}, 3);
    const int a = Offered(1), b = Offered(2), c = Offered(3);
    for (const int n : {a, b, c})
        model.ComposerAdd(n);
    // The first number is an index from 0, the second the step; the announcement counts places
    // from 1. Index 2 moved by -1 turns a, b, c into a, c, b.
    EXPECT_EQ(model.ComposerMove(2, -1).announcement, "Aufgabe " + std::to_string(c) + " jetzt auf Platz 2 von 3.");
    EXPECT_EQ(model.Composer().Numbers(), (std::vector<int>{a, c, b}));
    // Index 0 moved by 1 turns a, c, b into c, a, b.
    EXPECT_EQ(model.ComposerMove(0, 1).announcement, "Aufgabe " + std::to_string(a) + " jetzt auf Platz 2 von 3.");
    EXPECT_EQ(model.Composer().Numbers(), (std::vector<int>{c, a, b}));
    // Above the first place, below the last, an index on either side of the list, and a step from
    // index 1 to 3, where the last index is 2.
    struct Refused {
        int index, by;
    } refused[] = {{0, -1}, {2, 1}, {3, -1}, {-1, 1}, {1, 2}};
    for (const Refused r : refused) {
        const WindowChanges changes = model.ComposerMove(r.index, r.by);
        // The composer flag says that the lesson changed. A refused move leaves it unset and the
        // order as it was.
        EXPECT_FALSE(changes.composer) << r.index << " by " << r.by;
        EXPECT_EQ(model.Composer().Numbers(), (std::vector<int>{c, a, b}));
    }
    EXPECT_EQ(model.ComposerRemove(1).announcement, "Aufgabe " + std::to_string(a) + " herausgenommen.");
    EXPECT_EQ(model.Composer().Numbers(), (std::vector<int>{c, b}));
    // Two tasks are left, so index 2 is now one past the end.
    EXPECT_FALSE(model.ComposerRemove(2).composer);
    // A task stands in a lesson once; adding it again is told but changes nothing.
    EXPECT_EQ(model.ComposerAdd(c).announcement, "Aufgabe " + std::to_string(c) + " ist schon in der Lektion.");
    EXPECT_FALSE(model.ComposerAdd(9999).composer)
        << "a number not offered";
}

TEST_F(WindowComposer, TenTasksAtMostOthersDrawnAfreshEmptyLessonNotStarted)
{
    model.ShowComposer({}, 1);
    // With nothing chosen the page stays open and says why. The same sentence takes the link's
    // place, but copying the link yields an empty text, so the sentence never reaches the
    // clipboard.
    EXPECT_EQ(model.StartComposedLesson().announcement, "Die Lektion hat noch keine Aufgabe.");
    EXPECT_TRUE(model.IsShown(layout::composerPage.panel));
    EXPECT_EQ(model.Text(layout::composer.link), "Die Lektion hat noch keine Aufgabe.");
    EXPECT_FALSE(model.ComposerCopyLink().copyText.size());
    // Goes round the three levels, draws other tasks and adds the first. A task already chosen is
    // refused and leaves the count as it is, so the loop runs until the lesson is full and not for
    // a fixed number of turns.
    for (std::uint32_t pick = 0; model.Composer().Chosen().size() < longestLesson; ++pick) {
        model.ComposerOthers(tasks::Level(1 + pick % 3), pick);
        model.ComposerAdd(Offered(int(1 + pick % 3)));
    }
    const std::vector<ComposerTask> ten = model.Composer().Chosen();
    model.ComposerOthers(tasks::Level::FindB3, 99);
    EXPECT_EQ(model.ComposerAdd(Offered(1, 3)).announcement, "Die Lektion hat schon zehn Aufgaben.");
    // The refused task must not push out or reorder one of the ten.
    EXPECT_EQ(model.Composer().Chosen(), ten);
    // A copy, as the next call replaces the offer it is compared with.
    const std::vector<ComposerTask> before = model.Composer().Offered(tasks::Level::NarrowWindow);
    const WindowChanges others = model.ComposerOthers(tasks::Level::NarrowWindow, 12345);
    EXPECT_TRUE(others.composer);
    EXPECT_NE(model.Composer().Offered(tasks::Level::NarrowWindow), before);
    EXPECT_TRUE(others.announcement.starts_with("Andere Aufgaben: 3")) << others.announcement;
}

TEST_F(WindowComposer, BackAndEscapeLeaveTheWindowAsItWas)
{
    // A task is open beneath the composer, so there is something that leaving could lose.
    model.OpenTask(2388);
    const SharedSetting before = model.CurrentSetting();
    // Both ways out in turn. The second pass also shows that the composer opens again after it was
    // left.
    for (const bool escape : {false, true}) {
        model.ShowComposer({}, 5);
        model.ComposerAdd(Offered(1));
        const WindowChanges left = escape ? model.Escape() : model.ComposerBack();
        EXPECT_FALSE(model.IsShown(layout::composerPage.panel)) << escape;
        // No new run: the window beneath still shows the result it had.
        EXPECT_EQ(left.runs, 0) << escape;
        EXPECT_EQ(model.CurrentSetting(), before) << escape;
        EXPECT_FALSE(model.LessonOpen()) << escape;
        EXPECT_EQ(model.CurrentTask()->number, 2388) << escape;
    }
}

TEST_F(WindowComposer, LinkAndCommandAreCopiedAndTheCopySaysSo)
{
    model.ShowComposer("https://schule.example/bahnwender/", 7);
    model.ComposerAdd(Offered(2));
    const std::string lesson = "lesson=" + std::to_string(Offered(2));
    EXPECT_EQ(model.Text(layout::composer.link), "https://schule.example/bahnwender/#" + lesson);
    // The copied text is the link as shown, address included; the command line below names just
    // the lesson.
    const WindowChanges link = model.ComposerCopyLink();
    EXPECT_EQ(link.copyText, "https://schule.example/bahnwender/#" + lesson);
    EXPECT_EQ(link.announcement, "Kopiert.");
    EXPECT_EQ(model.Text(layout::composer.notice), "Kopiert.");
    EXPECT_EQ(model.ComposerCopyCommand().copyText, "bahnwender --lesson " + std::to_string(Offered(2)));
}

TEST_F(WindowComposer, TheHandoutShowsTheLessonsTheTasksOrTheSettingsLink)
{
    const std::string school = "http://10.0.0.5/bahnwender/index.html";
    model.ShowHandout(school);
    EXPECT_TRUE(model.IsShown(layout::handoutPage.panel));
    const std::string setting = WriteSetting(model.CurrentSetting());
    EXPECT_EQ(model.HandoutCode(), school + "#" + setting);
    EXPECT_EQ(model.Text(layout::handout.link), model.HandoutCode());
    EXPECT_EQ(model.Text(layout::handout.message), "");
    // Escape closes the page as HandoutBack does.
    model.Escape();
    EXPECT_FALSE(model.IsShown(layout::handoutPage.panel));

    model.OpenTask(1142);
    model.ShowHandout(school);
    // An open task is handed on by its number alone, in place of the setting.
    EXPECT_EQ(model.HandoutCode(), school + "#task=1142");
    model.HandoutBack();

    model.OpenText("lesson=1142,2388");
    model.ShowHandout(school);
    // An open lesson goes before its task: the link names the whole lesson, not the task now open
    // in it.
    EXPECT_EQ(model.HandoutCode(), school + "#lesson=1142,2388");
    model.HandoutBack();

    // From the composer: its lesson, and back to it.
    model.ShowComposer(school, 2);
    model.ComposerAdd(Offered(3));
    // Without an address of its own the handout takes the one the composer was opened with. The
    // lesson 1142,2388 is still open beneath, but the composer's own lesson is the one handed on.
    model.ShowHandout({});
    EXPECT_EQ(model.HandoutCode(), school + "#lesson=" + std::to_string(Offered(3)));
    const WindowChanges back = model.HandoutBack();
    EXPECT_TRUE(model.IsShown(layout::composerPage.panel));
    // The focus returns to the control that leads to the handout, not to the top of the composer.
    EXPECT_EQ(back.focus, layout::composer.handout);
}

TEST_F(WindowComposer, WithoutAWebServersAddressNoCodeAndOneLineWhy)
{
    model.OpenTask(1142);
    model.ShowHandout({});
    EXPECT_EQ(model.HandoutCode(), "");
    // The link is still shown without an address, as the bare part after the #, but there is no
    // code. The message names the configuration file.
    EXPECT_EQ(model.Text(layout::handout.link), "task=1142");
    EXPECT_TRUE(Contains(model.Text(layout::handout.message), "/etc/xdg/bahnwender/bahnwender.conf"));
    model.HandoutBack();
    // A page opened from a file has an address, but one that no other device could follow, so it
    // gives no code either.
    model.ShowHandout("file:///home/lehrer/bahnwender.html");
    EXPECT_EQ(model.HandoutCode(), "");
    EXPECT_TRUE(Contains(model.Text(layout::handout.message), "Datei"));
    EXPECT_EQ(model.Text(layout::handout.message).find('\n'), std::string::npos);
}

TEST(HandoutPage, OnlyHttpAndHttpsAddressesWithAHostAreHandedOut)
{
    struct Case {
        std::string address;
        bool taken;
    } cases[] = {
        {"https://schule.example/bahnwender/", true},
        {"http://10.0.0.5:8080/app/index.html?x=1", true},
        {"http://localhost", true},
        {"ftp://x", false},
        {"file:///home/a/bahnwender.html", false},
        {"https://", false},
        {"https:///path", false},
        {"http://schule example/", false},
        {"http://schule.example/\tx", false},
        {"HTTPS://schule.example/", false},
        {"schule.example", false},
        {"", false},
        {"https://schule.example/" + std::string(handoutPage::longestAddress, 'a'), false},
        {"https://s.example/" + std::string(handoutPage::longestAddress - 18, 'a'), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(handoutPage::IsWebAddress(c.address), c.taken) << c.address;
}

TEST_F(WindowComposer, AWorksheetIsTheLessonsOrTheTasksOrNoneWithALine)
{
    // With neither a task nor a lesson open there is nothing to print: the list stays empty and a
    // notice says so.
    const WindowChanges none = model.SaveWorksheet();
    EXPECT_TRUE(none.worksheet.empty());
    EXPECT_FALSE(none.notice.empty());
    model.OpenTask(2388);
    // In braces this is a list with the one number 2388, not 2388 zeros.
    EXPECT_EQ(model.SaveWorksheet().worksheet, std::vector<int>{2388});
    model.OpenText("lesson=1142,3640");
    // The lesson has replaced the open task, and its tasks come in the order of the lesson.
    EXPECT_EQ(model.SaveWorksheet().worksheet, (std::vector<int>{1142, 3640}));
}

} // namespace
} // namespace bahnwender
