// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/desk_data.h"

#include "core/lessons/worksheet.h"
#include "core/window/desk_layout.h"
#include "core/window/handout_page.h"

#include <utility>

namespace bahnwender::web {

// Puts teacher's desk data into JSON in two ways: DeskLayoutJson appends three members to an
// object the caller already holds open, while WorksheetJson builds and returns a complete text of
// its own. Both write members through a local key lambda that calls Next() before Key(), so the
// commas follow from the writer's stack of open brackets and each Open needs its Close.
// WorksheetJson first gathers the tasks and the link, and starts writing after that, so a refused
// list leaves no half-written text behind.
void DeskLayoutJson(JsonWriter& json)
{
    const auto key = [&](std::string_view name) -> JsonWriter& { return json.Next().Key(name); };
    key("composer").Open('{');
    key("page").String(layout::composerPage.panel);
    key("levels").Open('[');
    for (const layout::ComposerLevel& level : layout::composerLevels) {
        json.Next().Open('{');
        key("caption").String(level.caption);
        key("list").String(level.list);
        key("add").String(level.add);
        key("others").String(level.others);
        json.Close('}');
    }
    json.Close(']');
    const layout::Composer& c = layout::composer;
    // The std::pair spelled out in the first entry fixes the element type of the list; the bare
    // braces after it are converted to that type.
    for (const auto& [role, name] : {std::pair{"lessonCaption", c.lessonCaption}, {"lessonList", c.lessonList},
                                     {"up", c.up}, {"down", c.down}, {"remove", c.remove}, {"link", c.link},
                                     {"copyLink", c.copyLink}, {"command", c.command}, {"copyCommand", c.copyCommand},
                                     {"notice", c.notice}, {"start", c.start}, {"handout", c.handout}})
        key(role).String(name);
    key("back").String(layout::composerPage.back);
    json.Close('}');
    key("handout").Open('{');
    key("page").String(layout::handoutPage.panel);
    key("code").String(layout::handout.code);
    key("link").String(layout::handout.link);
    key("message").String(layout::handout.message);
    key("back").String(layout::handoutPage.back);
    key("smallestCode").Int(layout::minimumQrSize);
    key("quietZone").Int(layout::qrQuietZone);
    json.Close('}');
    key("handoutLinkFont").Open('{');
    key("pixelHeight").Int(layout::handoutLinkFont.pixelHeight);
    key("bold").Bool(layout::handoutLinkFont.bold);
    json.Close('}');
}

std::string WorksheetJson(const WindowModel& model, const std::vector<int>& numbers, bool solutions,
                          std::string_view address)
{
    const Translator& translator = model.Texts().Translation();
    const std::string& separator = model.Texts().DecimalSeparator();
    std::vector<worksheet::SheetTask> sheetTasks;
    for (const int number : numbers) {
        std::optional<worksheet::SheetTask> task = worksheet::SheetTaskOf(number, model.HitBitmap(), translator, separator,
                                                                          HitOptions{1, Kernel::Scalar});
        // One number without a task gives up the whole sheet, the tasks gathered before it
        // included. The writer does not exist yet, so the bare literal is the complete answer.
        if (!task)
            return "null";
        sheetTasks.push_back(std::move(*task));
    }
    const worksheet::SheetTexts texts = worksheet::TextsOf(translator);
    SharedSetting setting;
    // A single number goes out as a task, several as a lesson: {12} sets setting.task to 12, {12,
    // 7} sets setting.lesson to both in that order. An empty list takes the lesson branch too.
    if (numbers.size() == 1)
        setting.task = numbers.front();
    else
        setting.lesson = numbers;
    const handoutPage::Content link =
        handoutPage::ContentFor(handoutPage::HandedOutText(setting), address, translator);

    JsonWriter json;
    const auto key = [&](std::string_view name) -> JsonWriter& { return json.Next().Key(name); };
    json.Open('{');
    key("title").String(solutions ? texts.solutionsTitle : texts.worksheetTitle);
    key("lines").Open('[');
    // The array is written for both kinds of sheet, so a reader finds it either way: one line for
    // the student, [] with solutions.
    if (!solutions)
        json.Next().String(texts.nameLine);
    json.Close(']');
    key("linkCaption").String(texts.lessonLink);
    key("link").String(link.link);
    key("code").String(link.code);
    key("tasks").Open('[');
    for (const worksheet::SheetTask& task : sheetTasks) {
        json.Next().Open('{');
        key("number").Int(task.number);
        key("words").String(task.words);
        key("lines").Open('[');
        if (solutions) {
            json.Next().String(worksheet::SolutionLine(task, translator, separator));
            for (const std::string& line : worksheet::RangeLines(task, translator, separator))
                json.Next().String(line);
        }
        json.Close(']');
        // The key is written ahead of the branch, so each side must write exactly one value and no
        // comma before it.
        key("table");
        if (solutions) {
            json.Raw("null");
        } else {
            json.Open('{');
            key("headers").Open('[');
            // Four headers for the four cells of a row below: the attempt's label and the three
            // that the inner loop adds. Change one count and the other must follow.
            for (const std::string_view header : {std::string_view(), std::string_view("B1"), std::string_view("B3"),
                                                  std::string_view(texts.onTarget)})
                json.Next().String(header);
            json.Close(']');
            key("rows").Open('[');
            // Rows count from 1 because the number is shown in the label: the first ends in " 1".
            for (int row = 1; row <= worksheet::attemptRows; ++row) {
                json.Next().Open('[');
                json.Next().String(texts.attempt + " " + std::to_string(row));
                for (int cell = 0; cell < 3; ++cell)
                    json.Next().String("");
                json.Close(']');
            }
            json.Close(']');
            json.Close('}');
        }
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
    return json.Take();
}

} // namespace bahnwender::web
