// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/field_bitmap.h"
#include "simulation/hit_counts.h"
#include "simulation/field_map.h"
#include "simulation/pixel_layer.h"
#include "simulation/readings.h"
#include "simulation/rect.h"
#include "simulation/run_settings.h"
#include "simulation/setting_text.h"
#include "simulation/tasks.h"
#include "simulation/value_texts.h"
#include "simulation/window_layout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bahnwender {

// What one action changed, for the front end to show. Controls are named as
// in the layout table.
struct WindowChanges {
    std::vector<std::string_view> moved;     // sliders the model set: their thumbs follow
    std::vector<std::string_view> texts;     // labels with a new text: status, result, readouts
    std::vector<std::string_view> shown;     // controls that appeared
    std::vector<std::string_view> hidden;    // controls that went
    std::vector<std::string_view> described; // controls whose description for screen readers changed
    // Sliders and buttons that stopped or started taking input: a task's
    // given sliders are locked, and "Beispiel" would overwrite them. A view
    // greys them out (and a screen reader says they are unavailable); the
    // model refuses their input anyway.
    std::vector<std::string_view> disabled;
    std::vector<std::string_view> enabled;
    bool targetMoved = false;
    Rect traces;            // the area of the traces' layer that changed; empty: none
    std::string_view focus; // the control that takes the keyboard focus; empty: it stays
    bool close = false;     // the window closes, which ends the program
    // The hit bands or the map are out of date: the view asks for a new
    // computation (WindowModel::HitJob), off its user-interface thread, and
    // hands the result back (BandsReady, MapReady).
    bool bandsWanted = false;
    bool mapWanted = false;
    std::vector<std::string_view> pictures; // pictures with new pixels (WindowModel::Pixels)
    int runs = 0;           // beam runs made
    // What a screen reader says once, without moving the focus: the result
    // after every button or key that made a run, also when it is the same
    // as before (it answers the user's question), once however many runs
    // the action made. Empty: nothing.
    std::string announcement;

    static bool Has(const std::vector<std::string_view>& names, std::string_view name);
    static void Add(std::vector<std::string_view>& names, std::string_view name);
};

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
    // same attempt. A setting without one ends an open task first; a number
    // that is no task's is passed over.
    WindowChanges Open(const Setting& setting);

    // The menu behind "Extras". The readings page and the map are pages
    // like the info page; the bands come and go.
    WindowChanges ShowReadings();
    WindowChanges Button7Click(); // "Kopieren" on the readings page: the view copies ReadingsTable
    WindowChanges Button8Click(); // "Zurück" from the readings
    WindowChanges ToggleBands();
    WindowChanges ShowMap();
    WindowChanges Button9Click(); // "Zurück" from the map
    // A cell of the map chosen (column from the left, row from the bottom):
    // both field sliders go to the cell's centre, the page closes.
    WindowChanges MapCellChosen(int column, int row);
    // Escape: the "Zurück" of the page that is shown; without one it ends
    // an open task as "Aufgabe beenden" does; else nothing.
    WindowChanges Escape();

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
    // nothing. Another task replaces an open one; what is restored when it
    // ends is still what was there before the first.
    WindowChanges OpenTask(int number);
    // "Prüfen": runs the beam and shows and announces what the electrons
    // did and which way to turn which field; with all five on the target,
    // after how many checks the task was solved.
    WindowChanges Button10Click();
    // "Lösung zeigen": sets the sliders to a solution, runs the beam, and
    // shows and announces that the solution was shown, with its values.
    WindowChanges Button11Click();
    // "Aufgabe beenden": the sliders, the target and the bands go back to
    // what they were before the task, and the beam runs.
    WindowChanges Button12Click();
    // The threads and kernel of the counts the model makes itself, to pose
    // a task and to check it; the defaults start a thread, which a web
    // page's main thread cannot.
    void SetHitOptions(const HitOptions& options) { hitOptions_ = options; }
    bool TaskOpen() const { return task_.has_value(); }
    // The open task; nullptr for none.
    const tasks::Task* CurrentTask() const { return task_ ? &*task_ : nullptr; }
    // Checks made since the task was posed, and whether one found all five
    // on the target (not counting a solution shown).
    int TaskChecks() const { return checks_; }
    bool TaskSolved() const { return solvedAfter_ > 0; }
    // A slider the open task gives: it refuses to move.
    bool IsLocked(std::string_view slider) const;
    // Whether a control takes input: every one but the locked sliders, and
    // Beispiel during a task.
    bool IsEnabled(std::string_view control) const;

    // What a computation of the hit counts is given, and which state of the
    // settings it belongs to: a result for an older generation is stale and
    // never shown.
    struct HitJob {
        std::uint64_t generation = 0;
        RunSettings settings;
        // Which bands a job must count. A band does not depend on its own
        // slider, so while only B1 moves the B1 band stays as it is and only
        // the B3 band is counted again, and the other way round.
        bool b1Band = true;
        bool b3Band = true;
    };
    HitJob BandJob() const;
    HitJob MapJob() const { return {mapGeneration_, ReadRunSettings()}; }
    // A band left empty is one the job did not ask for: the one shown stays.
    // A band of the wrong length is not shown.
    WindowChanges BandsReady(std::uint64_t generation, const HitBands& bands);
    WindowChanges MapReady(std::uint64_t generation, const HitMap& map);
    // The field map as the hit counts read it, made on first use; it never
    // changes after, so worker threads may read it.
    const FieldBitmap& HitBitmap() const;
    // The RGBA pixels of a picture the model draws: the bands (Image3,
    // Image4), the map (Image5) and the legend's colour scale (Image6), in
    // the size of its box in the layout table.
    const std::vector<std::uint8_t>& Pixels(std::string_view picture) const;
    bool BandsShown() const { return IsShown("Image3"); }
    // The map's cell the current setting lies in.
    Pixel MapCell() const;
    // What the map's cursor says of a cell (row 0 the smallest B3): the B1
    // and B3 at its centre, as their readouts say them.
    std::string MapCellText(int column, int row) const;

    int Position(std::string_view slider) const;
    // The text of a label the model writes: Label5, Label7, the readouts,
    // and the task's two (empty without a task).
    const std::string& Text(std::string_view label) const;
    // The status label (Label5) and the info page (Panel3) are hidden at start.
    bool IsShown(std::string_view control) const;
    Rect TargetBox() const { return target_; }
    bool InfoShown() const { return IsShown("Panel3"); }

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
    Setting CurrentSetting() const;
    // What each electron of a run with the current settings does.
    RunReadings Readings() const { return ReadRun(ReadRunSettings(), fieldMap_); }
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
    void RunHandlerOf(std::string_view slider);
    // Moves a slider, clamped to its range; its readout follows and its
    // handler runs only when the position really changes. Returns the
    // position it now has.
    int MoveSlider(std::string_view slider, int position);
    // Sets a slider as code does; the view's slider follows.
    void SetPosition(std::string_view slider, int position);
    void SetText(std::string_view label, std::string text);
    void Show(std::string_view control, bool shown);
    void Described(std::string_view control);
    // The task strip's feedback shown, described and announced; the
    // action's changes, to return.
    WindowChanges TakeFeedback(std::string words);
    void ShowPage(std::string_view panel, std::string_view focus);
    void HidePage(std::string_view focus);
    void SettingsChanged(std::string_view slider);
    void InitialisePictures();
    void MarkMap();
    // The task mode: posing (the free sliders from `freeSliders`, or at
    // their start for none) and ending, which restores what was before.
    bool PoseTask(int number, const Setting* freeSliders);
    void EndTask();
    std::vector<std::string_view> Disabled() const;
    void ReportInput(const std::vector<std::string_view>& disabledBefore);
    WindowChanges Take();
    WindowChanges TakeAnnouncingResult();

    const FieldMap& fieldMap_;
    ValueTexts valueTexts_;
    std::array<int, std::size(layout::sliderRoles)> positions_{}; // in the order of the slider roles
    Rect target_ = targetAtStart;
    std::string statusText_, resultText_;
    std::array<std::string, std::size(layout::sliderRoles)> readouts_;
    // See comingAndGoing: the status label, the pages, the bands, the task's strip.
    std::array<bool, 2 + std::size(layout::pages) + std::size(layout::bandControls)> shown_{};
    std::uint64_t generation_ = 1;    // of the settings the bands belong to
    std::uint64_t mapGeneration_ = 1; // of the spread and target the map belongs to
    std::vector<std::uint8_t> band1Pixels_, band3Pixels_, mapPixels_, legendPixels_;
    std::vector<std::uint8_t> bandCounts1_, bandCounts3_;
    // The settings the counts above were counted with; none before the first.
    std::optional<RunSettings> band1For_, band3For_;
    HitMap map_;
    mutable std::unique_ptr<FieldBitmap> bitmap_;
    PixelLayer layer_;
    int runs_ = 0;
    std::optional<tasks::Task> task_;
    Setting beforeTask_;            // the sliders and the target, restored when the task ends
    bool bandsBeforeTask_ = false;  // and whether the bands were shown
    int checks_ = 0;
    int solvedAfter_ = 0;           // the check that first found all five; 0: none yet
    bool solutionShown_ = false;
    std::string taskText_, feedbackText_;
    HitOptions hitOptions_;
    WindowChanges changes_;
};

} // namespace bahnwender
