// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/rect.h"
#include "core/base/run_settings.h"
#include "core/base/sliders.h"
#include "core/hits/field_bitmap.h"
#include "core/hits/hit_counts.h"
#include "core/lessons/lesson.h"
#include "core/lessons/readings.h"
#include "core/lessons/setting_text.h"
#include "core/lessons/tasks.h"
#include "core/lessons/typed_lesson.h"
#include "core/physics/beam_tracer.h"
#include "core/physics/field_map.h"
#include "core/physics/pixel_layer.h"
#include "core/texts/value_texts.h"
#include "core/window/actions.h"
#include "core/window/hit_displays.h"
#include "core/window/lesson_composer.h"
#include "core/window/map_plot.h"
#include "core/window/task_session.h"
#include "core/window/window_changes.h"
#include "core/window/window_layout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace bahnwender {

// The program's window as a model: the sliders' positions, the target's
// place, the texts of the status label, the result and the readouts, whether
// the info page is shown, and the traces of the last run. Each of the
// window's actions is a method named after its handler; it does what the
// handler does, in the same order, and tells what changed. The desktop and
// the web page only forward their input here and show the changes.
//
// Every action that changes what the beam would show ends with the Start
// action, so the traces always belong to the current settings.
class WindowModel {
public:
    // The field map must outlive the model; texts are in the translator's
    // language, numbers with the given decimal separator.
    WindowModel(const FieldMap& fieldMap, const Translator& translator, std::string decimalSeparator);

    // "Start": shows the status label and makes a beam run.
    WindowChanges Button1Click();
    // "Info": shows the explanatory page.
    WindowChanges Button2Click();
    // "Ende": closes the window.
    WindowChanges Button3Click();
    // "Beispiel": settings for which all five traces end in the target.
    WindowChanges Button4Click();
    // "Zurück": hides the page and runs the beam again.
    WindowChanges Button5Click();
    // A slider's position changed, by the user or as the view followed a
    // change the model made. A value outside its range is clamped; the
    // position it already has changes nothing. Then the slider's change
    // handler (ScrollBar1Change, ...) runs. A move by a key (or a click
    // beside the thumb) has its run's result announced; a dragged thumb,
    // which passes many positions, only shows it.
    enum class MovedBy { Key, Drag };
    WindowChanges SliderMoved(std::string_view slider, int position, MovedBy by = MovedBy::Key);
    // Opens the window at a setting, as if each slider had been moved there
    // in turn (B1, B3, spread, target), then runs the beam: what a teacher's
    // link or command shows at once. A setting with a task's number poses
    // that task (OpenTask), with the sliders the task leaves free where the
    // setting has them: a student's shared link opens the same task at the
    // same attempt. A setting with a lesson begins it (OpenLesson). A
    // setting without either ends an open task first; a number that is no
    // task's is passed over.
    WindowChanges Open(const SharedSetting& setting);

    // The menu behind "Extras". The readings page and the map are pages
    // like the info page; the bands come and go.
    WindowChanges ShowReadings();
    WindowChanges Button7Click(); // "Kopieren" on the readings page: the table goes to the clipboard (copyText)
    WindowChanges Button8Click(); // "Zurück" from the readings
    WindowChanges ToggleBands();
    WindowChanges ShowMap();
    WindowChanges Button9Click(); // "Zurück" from the map
    // A cell of the map chosen (column from the left, row from the bottom):
    // both field sliders go to the cell's centre, the page closes.
    WindowChanges MapCellChosen(int column, int row);
    // Escape: the "Zurück" (or "Abbrechen") of the page that is shown;
    // without one it ends an open task as "Aufgabe beenden" does; else
    // nothing.
    WindowChanges Escape();
    // What leaves the window, for a view to carry out (WindowChanges::copyText,
    // picture): the picture copied or saved, and the setting to share as a
    // line of text, with the page's address after it where there is one.
    WindowChanges CopyPicture();
    WindowChanges SavePicture();
    // The line goes with the page's address (from the browser) after it:
    // a page opened from a file is named by its file name, as a path on
    // the teacher's computer means nothing to anyone else. Done, it says
    // so (WindowChanges::notice).
    WindowChanges ShareSetting(std::string_view pageAddress = {});
    // Opens the window at the setting a text (or an address) names. A text
    // that names none, or a task that is none's, opens the start values
    // instead, never a setting half read, and WindowChanges::problem says
    // what was wrong.
    WindowChanges OpenText(std::string_view text);
    // The user has moved on: what was wrong with the text last opened is
    // no longer said, nor said again in another language.
    WindowChanges DismissProblem();

    // Another language: "Sprache" in the menu, or a setting that names one.
    // The model only asks the view to switch (WindowChanges::language)...
    WindowChanges SetLanguage(std::string_view code);
    // ... which then installs its translations and says so here: every text
    // the model writes is said again in the new language, and the whole
    // window is to be shown anew (Everything). A language the user chose
    // (`chosen`) goes into the setting shared from now on (lang=), so that
    // a teacher's link speaks the teacher's language; one chosen for the
    // user by the system does not.
    WindowChanges LanguageChanged(std::optional<Language> chosen);

    // Any action by its name, as the menu's table and the web page call
    // them (actions.h); nullopt for a name that is no action's.
    std::optional<WindowChanges> Act(std::string_view action, const ActionArguments& arguments = {});
    // Each item of the menu behind "Extras" (extrasMenu): whether it takes
    // input, and whether it has its check mark.
    struct MenuItemState {
        bool enabled = true;
        bool checked = false;
    };
    std::array<MenuItemState, std::size(extrasMenu)> MenuState() const;

    // Tasks (window_tasks.cpp): the program chooses the givens, the student
    // sets the rest and asks for a check. While a task is open its strip
    // (layout::taskStrip) shows it, the given sliders are locked, Beispiel
    // takes no input, and the bands and the map are hidden (their menu items
    // are refused: a view greys them out while TaskOpen()). A page opened
    // over the task leaves it as it is; a zoom or a resize shows it again
    // from Everything().
    //
    // A menu item of a level poses a task of that level: `pick` chooses
    // which of the level's thousand (tasks::NumberOf), so a view passes a
    // random number for a new task each time, and the model stays
    // deterministic.
    WindowChanges OpenTaskOfLevel(tasks::Level level, std::uint32_t pick);
    // The task of that number, as a teacher's link or --task poses it: its
    // givens set and locked, the other sliders at their start; the task's
    // description is announced and the focus goes to the first slider to
    // set. A number that is no task's (tasks::IsTaskNumber) changes
    // nothing. Another task replaces an open one, and ends a lesson; what
    // is restored when it ends is still what was there before the first.
    WindowChanges OpenTask(int number);
    // "Aufgabe Nummer …": an entry for the number, laid over the paint
    // area with the focus in it; not while a lesson runs.
    WindowChanges ShowTaskEntry();
    // "OK" or Return in the entry, with what was typed: the task of that
    // number; for anything else the line under the entry says what is
    // wrong, and a screen reader hears it, and nothing else changes.
    WindowChanges Button16Click(std::string_view typed);
    WindowChanges Button17Click(); // "Abbrechen": the entry closes

    // "Prüfen": runs the beam and shows and announces what the electrons
    // did and which way to turn which field; with all five on the target,
    // after how many checks the task was solved.
    WindowChanges Button10Click();
    // "Lösung zeigen": sets the sliders to a solution, runs the beam, and
    // shows and announces that the solution was shown, with its values.
    WindowChanges Button11Click();
    // "Aufgabe beenden": the sliders, the target and the bands go back to
    // what they were before the task, and the beam runs. During a lesson
    // it ends the lesson: the summary shows, the later tasks never posed.
    WindowChanges Button12Click();

    // Lessons (window_lesson.cpp): the tasks of a setting's lesson= posed
    // in their order, each as OpenTask poses one, with a bar over the
    // task's strip that says which of how many ("Aufgabe 2 von 3"). Once
    // a task is solved or its solution shown, "Weiter" poses the next;
    // after the last a summary is laid over the window, with what became
    // of each task. Pages, a zoom, a resize, another language leave a
    // lesson as it is. The lesson's first task (or the setting's task=,
    // where it is one of the lesson's: a shared link opens that task, with
    // the tasks before it counted as never posed) with the sliders it
    // leaves free where the setting has them. False, and nothing changes,
    // for a lesson with a number that is no task's.
    bool OpenLesson(const SharedSetting& setting);
    // "Weiter": the current task ends with the student's setting, and the
    // next is posed, or after the last the summary shows.
    WindowChanges Button13Click();
    // "Kopieren" on the summary: its table goes to the clipboard (copyText).
    WindowChanges Button14Click();
    // "Zurück" from the summary: the lesson ends, and everything is as it
    // was before its first task, as after "Aufgabe beenden".
    WindowChanges Button15Click();
    bool LessonOpen() const { return lesson_.has_value(); }
    // The lesson, its record kept up to date with every check; nullptr for none.
    const Lesson* CurrentLesson() const { return lesson_ ? &*lesson_ : nullptr; }
    // The summary's table (LessonTable); empty without a lesson.
    std::string LessonText() const;
    // The lesson as a short text (Lesson::SuspendData), with the sliders
    // as they stand; empty without a lesson. ResumeLesson opens it again:
    // at the same task with the checks counted so far, its strip saying
    // what it said of a task solved or shown, the summary over it if the
    // lesson had ended. A text that is none changes nothing, and
    // WindowChanges::problem says so.
    std::string LessonSuspendData() const;
    WindowChanges ResumeLesson(std::string_view text);

    // A lesson for a learning platform (window_package.cpp), in the web
    // edition, which can write the page into a package: "Für die
    // Lernplattform …" opens the entry of the task's number for a lesson's
    // numbers instead, filled with the current lesson's, or the current
    // task's. Its "OK" hands the numbers to the view to save as a package
    // (WindowChanges::lessonPackage); anything else gets the entry's line.
    WindowChanges ShowPackageEntry();
    // What the entry asks for as it opens: its caption, what it starts
    // with, how much it takes, and whether it takes a list or one number.
    struct EntryRequest {
        std::string caption;
        std::string text;
        int longest = 0;
        bool list = false;
    };
    EntryRequest Entry() const;

    // The teacher's desk (window_composer.cpp). "Lektion zusammenstellen …"
    // lays the composer over the window, offering tasks of each level that
    // `pick` draws (tasks::DrawNumbers); `address` is the web edition's
    // (the page's own, or the one an administrator configured; empty for
    // none), for the lesson's link. Each change is shown on the notice
    // line and told to a screen reader; "Lektion starten" opens the lesson
    // as lesson= does, "Zurück" changes nothing.
    WindowChanges ShowComposer(std::string_view address, std::uint32_t pick);
    WindowChanges ComposerOthers(tasks::Level level, std::uint32_t pick);
    WindowChanges ComposerAdd(int number); // one of the tasks offered
    WindowChanges ComposerMove(int index, int by);
    WindowChanges ComposerRemove(int index);
    WindowChanges ComposerCopyLink();
    WindowChanges ComposerCopyCommand();
    WindowChanges StartComposedLesson();
    WindowChanges ComposerBack();
    const LessonComposer& Composer() const { return composer_; }
    // The lines of a composer's list (layout::composerLevels' and the
    // lesson's), as shown and as a screen reader hears each.
    std::vector<std::string> ListLines(std::string_view list) const;
    // "An die Klasse geben": the composer's lesson (from its page), else the
    // lesson or task that is open, else the setting, as a link and a QR
    // code (HandoutCode; empty for none, and the page's line says why).
    WindowChanges ShowHandout(std::string_view address);
    WindowChanges HandoutBack();
    const std::string& HandoutCode() const { return handoutCode_; }
    // "Arbeitsblatt speichern …", "… drucken": the tasks of the lesson, or
    // the task, for a view to write (WindowChanges::worksheet).
    WindowChanges SaveWorksheet();
    // "Lösungen drucken": the same tasks, for the teacher's sheet of solutions.
    WindowChanges PrintSolutions();

    // The threads and kernel of the counts the model makes itself, to pose
    // a task and to check it; the defaults start a thread, which a web
    // page's main thread cannot.
    void SetHitOptions(const HitOptions& options) { hitOptions_ = options; }
    bool TaskOpen() const { return task_.IsOpen(); }
    // The open task; nullptr for none.
    const tasks::Task* CurrentTask() const { return task_.Current(); }
    // Checks made since the task was posed, and whether one found all five
    // on the target (not counting a solution shown).
    int TaskChecks() const { return task_.Checks(); }
    bool TaskSolved() const { return task_.Solved(); }
    // A slider the open task gives: it refuses to move.
    bool IsLocked(std::string_view slider) const;
    // Whether a control takes input: every one but the locked sliders,
    // Beispiel during a task, and "Weiter" until the task is solved or
    // shown.
    bool IsEnabled(std::string_view control) const;

    // What the hit bands and the map are to be counted for
    // (hit_displays.h); the view counts them off its user-interface thread.
    using HitJob = bahnwender::HitJob;
    HitJob BandJob() const { return hits_.BandJob(ReadRunSettings()); }
    HitJob MapJob() const { return hits_.MapJob(ReadRunSettings()); }
    // A band left empty is one the job did not ask for: the one shown stays.
    // A band of the wrong length is not shown.
    WindowChanges BandsReady(std::uint64_t generation, const HitBands& bands);
    WindowChanges MapReady(std::uint64_t generation, const HitMap& map);
    // A job's count failed (out of memory, say): the bands or the map it
    // was to count say so, in pixels and in words, and the next change
    // tries again. A stale job's failure changes nothing.
    WindowChanges BandsFailed(std::uint64_t generation);
    WindowChanges MapFailed(std::uint64_t generation);
    // The field map as the hit counts read it, made on first use; it never
    // changes after, so worker threads may read it.
    const FieldBitmap& HitBitmap() const;
    // The RGBA pixels of a picture the model draws: the bands (Image3,
    // Image4), the map (Image5) and the legend's colour scale (Image6), in
    // the size of its box in the layout table. A band or the map whose
    // counts belong to other settings shows greyed (or, failed, says so):
    // an out-of-date picture never looks current.
    const std::vector<std::uint8_t>& Pixels(std::string_view picture) const;
    bool BandsShown() const { return IsShown(layout::sliderBands[0].band); }
    // The map's cell the current setting lies in.
    Pixel MapCell() const;
    // What the map's cursor says of a cell (row 0 the smallest B3): the B1
    // and B3 at its centre, as their readouts say them.
    std::string MapCellText(int column, int row) const;
    // The map's plot around its cells (map_plot.h), with the current
    // setting's values; a view draws it anew whenever the changes list
    // layout::mapPlot among the pictures.
    mapPlot::Plot MapPlot() const;

    int Position(std::string_view slider) const;
    // The position of the slider that sets the quantity.
    int PositionOf(Quantity quantity) const;
    // The text of a label the model writes: Label5, Label7, the readouts,
    // the task's two (empty without a task), the lesson's progress and
    // its summary's total, and the line under the entry of a task's number.
    const std::string& Text(std::string_view label) const;
    // The status label (Label5) and the info page (Panel3) are hidden at start.
    bool IsShown(std::string_view control) const;
    Rect TargetBox() const { return target_; }
    bool InfoShown() const { return IsShown(layout::infoPage.panel); }

    // Whether a band's or the map's counts are those of the settings as
    // they stand, on their way, or failed.
    HitState BandState(std::string_view band) const { return hits_.BandState(band, ReadRunSettings()); }
    HitState MapState() const { return hits_.MapState(ReadRunSettings()); }

    // What a screen reader names a control, and what it says the control is
    // for (a slider and its caption: what the slider sets).
    std::string AccessibleName(std::string_view control) const;
    std::string AccessibleDescription(std::string_view control) const;
    // A slider's value in words, as its readout shows it: what a screen
    // reader says the slider's value is. Empty for any other control.
    std::string AccessibleValue(std::string_view control) const;

    // The whole window as one change, for a view that shows the model for
    // the first time, or anew: every slider moved, every text the model
    // writes, each control that comes and goes shown or hidden, every
    // slider and button enabled or disabled, every control described, the
    // target moved, all of the traces' layer. With a task open, that is the
    // task as it stands.
    WindowChanges Everything() const;

    // What the next run is given: the sliders' positions and the target.
    RunSettings ReadRunSettings() const;
    // The sliders' positions as a setting, which writes as text; with the
    // open task's number, so that a shared link poses the same task.
    SharedSetting CurrentSetting() const;
    // What each electron of a run with the current settings does, and the
    // same as a table: tab-separated, a header line first, with the
    // model's decimal separator (ReadingsTable).
    RunReadings Readings() const { return ReadRun(ReadRunSettings(), fieldMap_); }
    std::string ReadingsText() const;
    // The traces of the last run, over the paint area.
    const PixelLayer& Layer() const { return layer_; }
    const ValueTexts& Texts() const { return valueTexts_; }
    int Runs() const { return runs_; }

private:
    void Start();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar5Change();
    void RunHandlerOf(Quantity quantity);
    // Moves a slider, clamped to its range; its readout follows and its
    // handler runs only when the position really changes. Returns the
    // position it now has.
    int MoveSlider(std::string_view slider, int position);
    // Sets a slider as code does; the view's slider follows.
    void SetPosition(std::string_view slider, int position);
    void SetPosition(Quantity quantity, int position) { SetPosition(SliderFor(quantity).name, position); }
    // Sets each slider in the order a setting opens (B1, B3, spread,
    // target): a slider the open task locks to `given`'s position, where
    // there is one, any other to `free`'s.
    void SetSliders(const SharedSetting& free, const SharedSetting* given = nullptr);
    void SetText(std::string_view label, std::string text);
    // The labels the model writes besides the readouts, each with the
    // member that holds its text: the one map of a label to its field.
    struct WrittenLabel {
        std::string_view label;
        std::string WindowModel::*text;
    };
    static std::span<const WrittenLabel> WrittenLabels();
    void Show(std::string_view control, bool shown);
    void Described(std::string_view control);
    // The task strip's feedback shown, described and announced; the
    // action's changes, to return.
    WindowChanges TakeFeedback(std::string words);
    void ShowPage(std::string_view panel, std::string_view focus);
    void HidePage(std::string_view focus);
    void SettingsChanged(std::string_view slider);
    void FollowHits();
    // The task mode: posing (the free sliders from `freeSliders`, or at
    // their start for none) and ending, which restores what was before.
    bool PoseTask(int number, const SharedSetting* freeSliders);
    void EndTask();
    // A lesson: its task posed (the free sliders from `freeSliders`, or at
    // their start), the task's record brought up to date after a check or
    // a solution shown, the summary shown, the lesson dropped (for a task
    // of one's own, or as its last task ends).
    void PoseLessonTask(const SharedSetting* freeSliders);
    void NoteLessonTask();
    void ShowLessonSummary();
    void DropLesson();
    // The student's setting as a task's record keeps it.
    std::string Response() const;
    // The line under the entry of a task's number, for what was typed.
    std::string EntryProblem(std::string_view typed) const;
    void OpenEntry(bool forPackage);
    void ClearEntryLine();
    void ShowEntryLine(std::string_view typed);
    WindowChanges PackageTyped(std::string_view typed);
    // The composer's: the tasks offered of a level drawn, its lists and
    // link shown anew, a change told; the texts of the desk's labels.
    void OfferTasks(tasks::Level level, std::uint32_t pick);
    void ShowComposerLists();
    void Tell(std::string words);
    std::string* DeskText(std::string_view label);
    std::vector<std::string_view> Disabled() const;
    void ReportInput(const std::vector<std::string_view>& disabledBefore);
    WindowChanges Take();
    WindowChanges TakeAnnouncingResult();

    const FieldMap& fieldMap_;
    ValueTexts valueTexts_;
    std::array<int, sliderCount> positions_{}; // in the order of the sliders' table
    Rect target_ = targetAtStart;
    std::string statusText_, resultText_;
    std::array<std::string, sliderCount> readouts_;
    std::array<bool, std::size(layout::comingAndGoing)> shown_{}; // each shown or hidden
    HitDisplays hits_;
    mutable std::unique_ptr<FieldBitmap> bitmap_;
    PixelLayer layer_;
    int runs_ = 0;
    TaskSession task_;
    std::string taskText_, feedbackText_, mapStatusText_;
    std::pair<int, int> mapPlotFor_{-1, -1}; // the B1 and B3 positions whose values the plot shows
    std::optional<Lesson> lesson_;
    std::string progressText_;
    std::string totalText_; // over the summary's table, while it shows
    std::optional<std::string> entryTyped_; // what the entry's line is about; none: no line
    bool entryForPackage_ = false;          // the entry takes a lesson's numbers, not a task's
    std::string entryProblemText_;
    // A text OpenText refused, until the user moves on; LanguageChanged
    // says what was wrong with it again, in the new language.
    std::string refusedText_;
    std::string RefusedTextProblem() const;
    std::optional<int> lastOnTarget_; // of the last run; none before the first
    std::optional<Language> chosenLanguage_;
    HitOptions hitOptions_;
    LessonComposer composer_;
    std::string webAddress_;
    std::string linkText_, commandText_, composerNoticeText_, handoutLinkText_, handoutMessageText_, handoutCode_;
    bool handoutFromComposer_ = false;
    WindowChanges changes_;
};

} // namespace bahnwender
