// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's teacher's desk: the composer of a lesson, the page
// that hands a link to the class, the worksheet's tasks.
#include "core/window/window_model.h"

#include "core/lessons/task_listing.h"
#include "core/texts/desk_texts.h"
#include "core/window/desk_layout.h"
#include "core/window/handout.h"
#include "core/window/handout_page.h"

namespace bahnwender {

namespace {

// Plain digits without grouping, so 1142 stays "1142" in every language.
std::string Numbered(int number)
{
    return std::to_string(number);
}

} // namespace

// Finds the string behind a label by its place in layout::deskLabels. A label that is not the
// desk's gives nullptr, which a caller has to check for.
std::string* WindowModel::DeskText(std::string_view label)
{
    // The order must be that of layout::deskLabels. The assertion below compares only the lengths,
    // so two entries swapped here would still compile and put one label's text under another.
    std::string* const texts[] = {&linkText_, &commandText_, &composerNoticeText_, &handoutLinkText_,
                                  &handoutMessageText_};
    static_assert(std::size(texts) == std::size(layout::deskLabels));
    for (std::size_t i = 0; i < std::size(layout::deskLabels); ++i)
        if (label == layout::deskLabels[i])
            return texts[i];
    return nullptr;
}

// Each offered task posed, as the menu would pose it, for its words: the
// words a teacher reads are those the student will.
void WindowModel::OfferTasks(tasks::Level level, std::uint32_t pick)
{
    std::vector<ComposerTask> offered;
    for (const int number : tasks::DrawNumbers(level, int(LessonComposer::offeredPerLevel), pick)) {
        // A number for which no task can be posed is left out, so a level may offer fewer than
        // offeredPerLevel.
        const std::optional<tasks::Task> task = tasks::PoseTask(number, HitBitmap(), hitOptions_);
        if (task)
            offered.push_back({number, tasks::Describe(*task, valueTexts_.Translation(), valueTexts_.DecimalSeparator())});
    }
    composer_.Offer(level, std::move(offered));
}

// Brings the link and the command into line with the lesson and marks the lists as changed. It
// does not call Take, so the action that calls it can still add to the same changes.
void WindowModel::ShowComposerLists()
{
    changes_.composer = true;
    const std::string text = handoutPage::HandedOutText(composer_.Setting());
    const bool empty = composer_.Chosen().empty();
    // Three cases: an empty lesson shows words saying so in place of a link; without a web address
    // the bare setting text stands alone; otherwise that text is joined to the address.
    SetText(layout::composer.link, empty                    ? valueTexts_.Tr("Composer", texts::lessonEmpty)
                                   : webAddress_.empty() ? text
                                                         : PageAddressWith(webAddress_, text));
    SetText(layout::composer.command, composer_.CommandLine());
}

void WindowModel::Tell(std::string words)
{
    // The label is set first, because the next line moves the words away.
    SetText(layout::composer.notice, words);
    changes_.announcement = std::move(words);
}

// Lines for one list, in the composer's order. A name that is neither a level's list nor the
// lesson's gives no lines.
std::vector<std::string> WindowModel::ListLines(std::string_view list) const
{
    std::vector<std::string> lines;
    // The table counts from 0 and the levels from 1: the list at index 0 shows tasks::Level(1).
    for (std::size_t level = 0; level < std::size(layout::composerLevels); ++level)
        if (list == layout::composerLevels[level].list)
            for (const ComposerTask& task : composer_.Offered(tasks::Level(level + 1)))
                lines.push_back(task.words);
    if (list == layout::composer.lessonList) {
        const std::vector<ComposerTask>& chosen = composer_.Chosen();
        // With three tasks chosen, the first line is made from 1, 3 and the task's words.
        for (std::size_t i = 0; i < chosen.size(); ++i)
            lines.push_back(Arg(valueTexts_.Tr("Composer", texts::placeOf),
                                {Numbered(int(i) + 1), Numbered(int(chosen.size())), chosen[i].words}));
    }
    return lines;
}

WindowChanges WindowModel::ShowComposer(std::string_view address, std::uint32_t pick)
{
    // Stored before ShowComposerLists runs, which builds the link from it.
    webAddress_ = std::string(address);
    for (const tasks::Level level : {tasks::Level::FindB3, tasks::Level::FindBothFields, tasks::Level::NarrowWindow})
        OfferTasks(level, pick);
    // Emptied directly rather than through Tell, which would also set the announcement.
    SetText(layout::composer.notice, {});
    ShowComposerLists();
    ShowPage(layout::composerPage.panel, layout::composerLevels[0].list);
    return Take();
}

WindowChanges WindowModel::ComposerOthers(tasks::Level level, std::uint32_t pick)
{
    // The level is cast from a number the caller gave, so it may be out of range: 0, for instance,
    // is refused here before any task is drawn.
    if (!IsShown(layout::composerPage.panel) || int(level) < 1 || int(level) > int(LessonComposer::levels))
        return Take();
    OfferTasks(level, pick);
    ShowComposerLists();
    std::string numbers;
    for (const ComposerTask& task : composer_.Offered(level))
        numbers += (numbers.empty() ? "" : ", ") + Numbered(task.number);
    Tell(Arg(valueTexts_.Tr("Composer", texts::othersShown), {numbers}));
    return Take();
}

WindowChanges WindowModel::ComposerAdd(int number)
{
    // Only a task now on offer can be added; for any other number the action changes nothing.
    const ComposerTask* task = composer_.OfferedTask(number);
    if (!IsShown(layout::composerPage.panel) || !task)
        return Take();
    switch (composer_.Add(*task)) {
    case LessonComposer::Added::Done:
        // Add has already put the task in, so the count is also its place: the third task is told
        // as place 3 of 3.
        Tell(Arg(valueTexts_.Tr("Composer", texts::taskAdded),
                 {Numbered(number), Numbered(int(composer_.Chosen().size())), Numbered(int(composer_.Chosen().size()))}));
        break;
    case LessonComposer::Added::Full: Tell(valueTexts_.Tr("Composer", texts::lessonFull)); break;
    case LessonComposer::Added::Already:
        Tell(Arg(valueTexts_.Tr("Composer", texts::alreadyChosen), {Numbered(number)}));
        break;
    }
    ShowComposerLists();
    return Take();
}

WindowChanges WindowModel::ComposerMove(int index, int by)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. A move the
    // composer refuses is not announced.
    if (!IsShown(layout::composerPage.panel) || index < 0 || !composer_.Move(std::size_t(index), by))
        return Take();
    // The task has already moved: from index 2 with by -1 it now stands at index 1, told as place
    // 2.
    const std::size_t place = std::size_t(index + by);
    Tell(Arg(valueTexts_.Tr("Composer", texts::taskMoved), {Numbered(composer_.Chosen()[place].number),
                                                             Numbered(int(place) + 1),
                                                             Numbered(int(composer_.Chosen().size()))}));
    ShowComposerLists();
    return Take();
}

WindowChanges WindowModel::ComposerRemove(int index)
{
    if (!IsShown(layout::composerPage.panel) || index < 0 || std::size_t(index) >= composer_.Chosen().size())
        return Take();
    // Read before the removal, after which this index means the following task or none.
    const int number = composer_.Chosen()[std::size_t(index)].number;
    composer_.Remove(std::size_t(index));
    Tell(Arg(valueTexts_.Tr("Composer", texts::taskRemoved), {Numbered(number)}));
    ShowComposerLists();
    return Take();
}

WindowChanges WindowModel::ComposerCopyLink()
{
    // While the lesson is empty the link's label holds a sentence, not a link, so nothing is
    // copied.
    if (!IsShown(layout::composerPage.panel) || composer_.Chosen().empty())
        return Take();
    changes_.copyText = linkText_;
    Tell(valueTexts_.Tr("Composer", texts::copied));
    return Take();
}

WindowChanges WindowModel::ComposerCopyCommand()
{
    if (!IsShown(layout::composerPage.panel) || composer_.Chosen().empty())
        return Take();
    changes_.copyText = commandText_;
    Tell(valueTexts_.Tr("Composer", texts::copied));
    return Take();
}

WindowChanges WindowModel::StartComposedLesson()
{
    if (!IsShown(layout::composerPage.panel))
        return Take();
    if (composer_.Chosen().empty()) {
        Tell(valueTexts_.Tr("Composer", texts::lessonEmpty));
        return Take();
    }
    HidePage(layout::menuButton);
    SharedSetting setting = composer_.Setting();
    // Set on this copy only; the link in ShowComposerLists is made without this step.
    setting.language = chosenLanguage_;
    return Open(setting);
}

WindowChanges WindowModel::ComposerBack()
{
    HidePage(layout::menuButton);
    return Take();
}

WindowChanges WindowModel::ShowHandout(std::string_view address)
{
    // Noted before ShowPage below changes what is shown; HandoutBack reads it to choose where to
    // return. Coming from the composer, the address given to ShowComposer stays in use and the
    // argument is ignored.
    handoutFromComposer_ = IsShown(layout::composerPage.panel);
    if (!handoutFromComposer_)
        webAddress_ = std::string(address);
    // The composed lesson is handed out only from the composer and only if it has tasks; otherwise
    // it is the window's current setting.
    SharedSetting setting = handoutFromComposer_ && !composer_.Chosen().empty() ? composer_.Setting() : CurrentSetting();
    setting.language = chosenLanguage_;
    const handoutPage::Content content =
        handoutPage::ContentFor(handoutPage::HandedOutText(setting), webAddress_, valueTexts_.Translation());
    SetText(layout::handout.link, content.link);
    SetText(layout::handout.message, content.message);
    // A view draws the code anew from HandoutCode whenever the page is
    // shown: the model has no pixels of it.
    handoutCode_ = content.code;
    Described(layout::handout.code);
    ShowPage(layout::handoutPage.panel, layout::handoutPage.back);
    return Take();
}

WindowChanges WindowModel::HandoutBack()
{
    // Shows the composer's page again without going through ShowComposer, so no new tasks are
    // drawn.
    if (handoutFromComposer_)
        ShowPage(layout::composerPage.panel, layout::composer.handout);
    else
        HidePage(layout::menuButton);
    return Take();
}

WindowChanges WindowModel::SaveWorksheet()
{
    // A lesson goes before the open task: all its numbers are taken, not just the current one.
    // With neither, the worksheet stays empty and a notice says so.
    if (lesson_)
        changes_.worksheet = lesson_->Numbers();
    else if (const tasks::Task* task = task_.Current())
        changes_.worksheet = {task->number};
    else
        changes_.notice = changes_.announcement = valueTexts_.Tr("Worksheet", texts::nothingToPrint);
    return Take();
}

WindowChanges WindowModel::PrintSolutions()
{
    // Set before SaveWorksheet, whose Take hands the changes over. It is set even when there are
    // no tasks to print.
    changes_.solutions = true;
    return SaveWorksheet();
}

} // namespace bahnwender
