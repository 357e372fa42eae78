// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/window_model.h"

#include "core/hits/hit_pictures.h"
#include "core/texts/ui_texts.h"
#include "core/window/desk_layout.h"

#include <algorithm>
#include <stdexcept>

namespace bahnwender {

namespace {

// The slider's row in the sliders' table; names come from the layout
// table, so an unknown one is a programming error.
std::size_t SliderRow(std::string_view slider)
{
    const std::size_t i = SliderIndex(slider);
    if (i == sliderCount)
        throw std::invalid_argument("not a slider: " + std::string(slider));
    return i;
}

using layout::ControlNamed;

const texts::Description* DescriptionOf(std::string_view control)
{
    for (const texts::Description& d : texts::descriptions)
        if (control == d.control)
            return &d;
    return nullptr;
}

void Add(std::vector<std::string_view>& names, std::string_view name)
{
    WindowChanges::Add(names, name);
}

constexpr std::string_view taskLabel = layout::taskStrip.task;
constexpr std::string_view feedbackLabel = layout::taskStrip.feedback;
using layout::comingAndGoing;

std::size_t ComingAndGoingIndex(std::string_view control)
{
    for (std::size_t i = 0; i < comingAndGoing.size(); ++i)
        if (comingAndGoing[i] == control)
            return i;
    return comingAndGoing.size();
}

} // namespace

bool WindowChanges::Has(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void WindowChanges::Add(std::vector<std::string_view>& names, std::string_view name)
{
    if (!Has(names, name))
        names.push_back(name);
}

WindowModel::WindowModel(const FieldMap& fieldMap, const Translator& translator, std::string decimalSeparator)
    : fieldMap_(fieldMap)
    , valueTexts_(translator, std::move(decimalSeparator))
{
    for (std::size_t i = 0; i < sliderCount; ++i) {
        positions_[i] = sliders[i].start;
        readouts_[i] = valueTexts_.Readout(sliders[i].quantity, positions_[i]);
    }
    target_ = TargetAt(PositionOf(Quantity::TargetTop));
    // "monoenergetisch", as the spread starts at 0; the same words the
    // spread's handler writes, in their catalogue's scope.
    statusText_ = valueTexts_.DispersionText(PositionOf(Quantity::Dispersion));
}

int WindowModel::Position(std::string_view slider) const
{
    return positions_[SliderRow(slider)];
}

int WindowModel::PositionOf(Quantity quantity) const
{
    return positions_[SliderIndex(quantity)];
}

const std::string& WindowModel::Text(std::string_view label) const
{
    if (label == layout::statusLabel)
        return statusText_;
    if (label == layout::resultLabel)
        return resultText_;
    if (label == taskLabel)
        return taskText_;
    if (label == feedbackLabel)
        return feedbackText_;
    if (label == layout::mapStatusLabel)
        return mapStatusText_;
    if (label == layout::lessonBar.progress)
        return progressText_;
    if (label == layout::taskEntry.problem)
        return entryProblemText_;
    for (std::size_t i = 0; i < sliderCount; ++i)
        if (label == layout::sliderRoles[i].readout)
            return readouts_[i];
    if (const std::string* text = const_cast<WindowModel*>(this)->DeskText(label))
        return *text;
    throw std::invalid_argument("not a label the window writes: " + std::string(label));
}

bool WindowModel::IsShown(std::string_view control) const
{
    const std::size_t i = ComingAndGoingIndex(control);
    return i == comingAndGoing.size() || shown_[i];
}

std::string WindowModel::AccessibleName(std::string_view control) const
{
    if (std::find(std::begin(layout::announcedLabels), std::end(layout::announcedLabels), control)
        != std::end(layout::announcedLabels))
        return Text(control); // news: the text is the name
    // The entry is named by its caption, which says what it takes now.
    if (control == layout::taskEntry.edit)
        return Entry().caption;
    const texts::Description* d = DescriptionOf(control);
    if (d && d->name)
        return valueTexts_.Tr("Accessibility", d->name);
    const char* caption = layout::CaptionNaming(control);
    return caption ? valueTexts_.Tr("Window", caption) : std::string();
}

// What a control is for. A slider and its caption say what the slider
// sets; its value is told apart (AccessibleValue), and the result of a run
// is announced once (WindowChanges::announcement) rather than repeated with
// every control.
std::string WindowModel::AccessibleDescription(std::string_view control) const
{
    // The task and the last check's feedback, while there are any.
    if (control == taskLabel && !taskText_.empty())
        return taskText_;
    if (control == feedbackLabel && !feedbackText_.empty())
        return feedbackText_;
    // Where a lesson stands, and at its end what became of each task.
    if (control == layout::lessonBar.progress && lesson_)
        return progressText_;
    if (control == layout::lessonBar.table && lesson_)
        return LessonInWords(*lesson_, valueTexts_.Translation());
    if (control == layout::taskStrip.end && lesson_)
        return valueTexts_.Tr("Accessibility", texts::endsLesson);
    // The entry and its line say what is wrong with what was typed, while it is.
    if ((control == layout::taskEntry.edit || control == layout::taskEntry.problem) && !entryProblemText_.empty())
        return entryProblemText_;
    // A band says where all five reach the target, but only with the
    // settings it was counted for: never counts of settings moved on.
    for (const layout::SliderBand& band : layout::sliderBands)
        if (control == band.band) {
            const std::vector<std::uint8_t>& counts = hits_.BandCounts(band.band);
            const bool b1 = SliderNamed(band.slider)->quantity == Quantity::FieldB1;
            switch (BandState(band.band)) {
            case HitState::Current:
                return hits::FullHitsInWords(counts, b1 ? "B1" : "B3", valueTexts_.Translation(),
                                             valueTexts_.DecimalSeparator());
            case HitState::Counting:
                if (counts.empty())
                    break; // nothing shown yet: what the band is for
                return valueTexts_.Tr("Accessibility", texts::bandCounting);
            case HitState::Failed: return valueTexts_.Tr("Accessibility", texts::bandFailed);
            }
        }
    // The map, while it does not show the spread and target that stand,
    // says first what its status label says.
    if (control == layout::mapPicture && !mapStatusText_.empty())
        return mapStatusText_ + " " + valueTexts_.Tr("Accessibility", DescriptionOf(control)->description);
    for (const layout::SliderRole& r : layout::sliderRoles)
        if (control == r.caption)
            control = r.slider;
    const texts::Description* d = DescriptionOf(control);
    const std::string description = d ? valueTexts_.Tr("Accessibility", d->description) : std::string();
    if (IsLocked(control))
        return Arg(valueTexts_.Tr("Accessibility", texts::givenByTask), {description});
    if (layout::RoleOf(control))
        return Arg(valueTexts_.Tr("Accessibility", texts::sliderKeys), {description});
    return description;
}

std::string WindowModel::AccessibleValue(std::string_view control) const
{
    const std::size_t i = SliderIndex(control);
    return i < sliderCount ? readouts_[i] : std::string();
}

WindowChanges WindowModel::Everything() const
{
    WindowChanges all;
    for (const layout::SliderRole& role : layout::sliderRoles) {
        all.moved.push_back(role.slider);
        all.texts.push_back(role.readout);
    }
    all.texts.push_back(layout::statusLabel);
    all.texts.push_back(layout::resultLabel);
    all.texts.push_back(taskLabel);
    all.texts.push_back(feedbackLabel);
    all.texts.push_back(layout::mapStatusLabel);
    all.texts.push_back(layout::lessonBar.progress);
    all.texts.push_back(layout::taskEntry.problem);
    for (const std::string_view label : layout::deskLabels)
        all.texts.push_back(label);
    all.composer = true;
    for (const std::string_view control : comingAndGoing)
        (IsShown(control) ? all.shown : all.hidden).push_back(control);
    for (const layout::Control& control : layout::controls)
        if (control.kind == layout::Kind::Slider || control.kind == layout::Kind::Button)
            (IsEnabled(control.name) ? all.enabled : all.disabled).push_back(control.name);
    all.pictures.assign(std::begin(layout::modelPictures), std::end(layout::modelPictures));
    all.pictures.push_back(layout::mapPlot);
    all.menu = true;
    for (const layout::Control& control : layout::controls)
        all.described.push_back(control.name);
    all.targetMoved = true;
    all.traces = {0, 0, PixelLayer::width, PixelLayer::height};
    return all;
}

// The target's top is the shape's, which its slider's handler moves.
RunSettings WindowModel::ReadRunSettings() const
{
    RunSettings settings = CurrentSetting().Run();
    settings.target = target_;
    return settings;
}

SharedSetting WindowModel::CurrentSetting() const
{
    SharedSetting setting;
    for (std::size_t i = 0; i < sliderCount; ++i)
        setting.PositionOf(sliders[i].quantity) = positions_[i];
    if (const tasks::Task* task = task_.Current())
        setting.task = task->number;
    if (lesson_)
        setting.lesson = lesson_->Numbers();
    setting.language = chosenLanguage_;
    return setting;
}

// --- Actions --------------------------------------------------------------

WindowChanges WindowModel::Button1Click()
{
    Start();
    return TakeAnnouncingResult();
}

WindowChanges WindowModel::Button2Click()
{
    ShowPage(layout::infoPage.panel, layout::infoPage.back); // not a control the page now covers
    return Take();
}

WindowChanges WindowModel::Button3Click()
{
    changes_.close = true;
    return Take();
}

// Each slider that really moves makes a run of its own, with the settings
// as they stand at that moment; the last run is the Start action's.
WindowChanges WindowModel::Button4Click()
{
    if (task_.IsOpen())
        return Take(); // it would overwrite the givens
    for (const SliderPosition& example : examplePositions)
        SetPosition(example.quantity, example.position);
    Start();
    return TakeAnnouncingResult();
}

// The traces live in the layer, which the page covered but never wiped;
// the run shows those of the current settings, also when there was none.
WindowChanges WindowModel::Button5Click()
{
    HidePage(layout::infoButton);
    Start();
    return TakeAnnouncingResult();
}

WindowChanges WindowModel::SliderMoved(std::string_view slider, int position, MovedBy by)
{
    if (IsLocked(slider)) {
        Add(changes_.moved, sliders[SliderRow(slider)].name); // back to the given position
        return Take();
    }
    const int clamped = MoveSlider(slider, position);
    if (clamped != position)
        Add(changes_.moved, sliders[SliderRow(slider)].name); // the view's slider follows the clamped position
    if (by == MovedBy::Key && changes_.runs > 0)
        return TakeAnnouncingResult();
    return Take();
}

void WindowModel::SetPosition(std::string_view slider, int position)
{
    const int before = Position(slider);
    if (MoveSlider(slider, position) != before)
        Add(changes_.moved, sliders[SliderRow(slider)].name);
}

// A setting opens as if each slider were moved there in turn: the fields,
// then what the electrons are and where they go.
void WindowModel::SetSliders(const SharedSetting& free, const SharedSetting* given)
{
    for (const Quantity quantity : {Quantity::FieldB1, Quantity::FieldB3, Quantity::Dispersion, Quantity::TargetTop}) {
        const bool locked = given && task_.IsLocked(SliderIndex(quantity));
        SetPosition(quantity, (locked ? *given : free).PositionOf(quantity));
    }
}

int WindowModel::MoveSlider(std::string_view slider, int position)
{
    const std::size_t i = SliderRow(slider);
    const SliderSpec& design = sliders[i];
    const int clamped = std::clamp(position, design.minimum, design.maximum);
    if (clamped == positions_[i])
        return clamped;
    positions_[i] = clamped;
    // The readout follows before the handler runs, so that what the run
    // tells screen readers has the slider's new value in it.
    readouts_[i] = valueTexts_.Readout(design.quantity, clamped);
    Add(changes_.texts, layout::sliderRoles[i].readout);
    Described(design.name);
    RunHandlerOf(design.quantity);
    SettingsChanged(design.name);
    return clamped;
}

void WindowModel::RunHandlerOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::FieldB1: ScrollBar1Change(); break;
    case Quantity::Dispersion: ScrollBar2Change(); break;
    case Quantity::TargetTop: ScrollBar3Change(); break;
    case Quantity::FieldB3: ScrollBar5Change(); break;
    }
}

WindowChanges WindowModel::Open(const SharedSetting& setting)
{
    if (setting.language && setting.language != chosenLanguage_)
        changes_.language = LanguageCode(*setting.language);
    if (OpenLesson(setting))
        return Take();
    if (setting.task && tasks::IsTaskNumber(*setting.task)) {
        DropLesson();
        if (PoseTask(*setting.task, &setting))
            return Take();
    }
    if (task_.IsOpen())
        EndTask();
    SetSliders(setting);
    Start();
    return Take();
}

// The Start action: the one entry to the simulation.
void WindowModel::Start()
{
    Show(layout::statusLabel, true);
    const RunOutcome outcome = RunBeams(ReadRunSettings(), fieldMap_, layer_);
    ++runs_;
    ++changes_.runs;
    changes_.traces = United(changes_.traces, layer_.TakeChangedArea());
    lastOnTarget_ = outcome.OnTarget();
    SetText(layout::resultLabel, valueTexts_.ResultText(*lastOnTarget_));
}

void WindowModel::ScrollBar1Change()
{
    Start();
}

// The status text follows the run; it changes only with this slider.
void WindowModel::ScrollBar2Change()
{
    Start();
    SetText(layout::statusLabel, valueTexts_.DispersionText(PositionOf(Quantity::Dispersion)));
}

void WindowModel::ScrollBar3Change()
{
    target_.top = PositionOf(Quantity::TargetTop);
    changes_.targetMoved = true;
    Start();
}

void WindowModel::ScrollBar5Change()
{
    Start();
}

// --- Another language -----------------------------------------------------

WindowChanges WindowModel::SetLanguage(std::string_view code)
{
    if (const std::optional<Language> language = LanguageOfTag(code))
        changes_.language = LanguageCode(*language);
    return Take();
}

WindowChanges WindowModel::LanguageChanged(std::optional<Language> chosen)
{
    if (chosen)
        chosenLanguage_ = chosen;
    for (std::size_t i = 0; i < sliderCount; ++i)
        readouts_[i] = valueTexts_.Readout(sliders[i].quantity, positions_[i]);
    statusText_ = valueTexts_.DispersionText(PositionOf(Quantity::Dispersion));
    resultText_ = lastOnTarget_ ? valueTexts_.ResultText(*lastOnTarget_) : std::string();
    if (task_.IsOpen()) {
        taskText_ = task_.Description(valueTexts_);
        feedbackText_ = task_.Feedback(fieldMap_, HitBitmap(), valueTexts_, hitOptions_);
    }
    if (lesson_)
        progressText_ = LessonProgress(*lesson_, valueTexts_.Translation());
    if (entryTyped_)
        entryProblemText_ = EntryProblem(*entryTyped_);
    changes_ = Everything();
    return Take();
}

// --- What changed ---------------------------------------------------------

void WindowModel::SetText(std::string_view label, std::string text)
{
    // The names are the table's own, which outlive the changes.
    const struct {
        std::string_view label;
        std::string* text;
    } written[] = {{layout::statusLabel, &statusText_},
                   {layout::resultLabel, &resultText_},
                   {taskLabel, &taskText_},
                   {feedbackLabel, &feedbackText_},
                   {layout::mapStatusLabel, &mapStatusText_},
                   {layout::lessonBar.progress, &progressText_},
                   {layout::taskEntry.problem, &entryProblemText_}};
    for (const auto& w : written) {
        if (w.label != label)
            continue;
        if (*w.text == text)
            return;
        *w.text = std::move(text);
        Add(changes_.texts, w.label);
        return;
    }
    if (std::string* desk = DeskText(label)) {
        if (*desk != text) {
            *desk = std::move(text);
            Add(changes_.texts, ControlNamed(label)->name);
        }
        return;
    }
    throw std::invalid_argument("not a label the model writes: " + std::string(label));
}

void WindowModel::Show(std::string_view control, bool shown)
{
    const std::size_t i = ComingAndGoingIndex(control);
    if (i == comingAndGoing.size() || shown_[i] == shown)
        return;
    shown_[i] = shown;
    const std::string_view name = comingAndGoing[i]; // the table's own, which outlives the changes
    std::erase(shown ? changes_.hidden : changes_.shown, name);
    Add(shown ? changes_.shown : changes_.hidden, name);
}

// One page at a time: a page opened over another takes its place.
void WindowModel::ShowPage(std::string_view panel, std::string_view focus)
{
    for (const layout::Page& page : layout::pages)
        Show(page.panel, panel == page.panel);
    changes_.focus = focus;
}

// A lesson that has ended has its summary over the window until it is
// left: a page opened over the summary gives it back when it closes.
void WindowModel::HidePage(std::string_view focus)
{
    if (lesson_ && lesson_->Finished()) {
        ShowPage(layout::lessonPage.panel, layout::lessonPage.back);
        return;
    }
    for (const layout::Page& page : layout::pages)
        Show(page.panel, false);
    changes_.focus = focus;
}

void WindowModel::Described(std::string_view control)
{
    Add(changes_.described, ControlNamed(control)->name);
}

// A button asked for the run: its result is the answer, changed or not.
WindowChanges WindowModel::TakeAnnouncingResult()
{
    changes_.announcement = resultText_;
    return Take();
}

WindowChanges WindowModel::Take()
{
    FollowHits();
    WindowChanges taken = std::move(changes_);
    changes_ = {};
    return taken;
}

} // namespace bahnwender
