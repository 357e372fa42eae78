// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/window_model.h"

#include "simulation/hit_pictures.h"
#include "simulation/ui_texts.h"

#include <algorithm>
#include <stdexcept>

namespace bahnwender {

namespace {

// The slider's row in the layout table; names come from the table, so an
// unknown one is a programming error.
std::size_t RoleIndex(std::string_view slider)
{
    for (std::size_t i = 0; i < std::size(layout::sliderRoles); ++i)
        if (slider == layout::sliderRoles[i].slider)
            return i;
    throw std::invalid_argument("not a slider: " + std::string(slider));
}

const layout::Control* ControlNamed(std::string_view name)
{
    for (const layout::Control& control : layout::controls)
        if (name == control.name)
            return &control;
    return nullptr;
}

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

constexpr std::string_view statusLabel = "Label5";
constexpr std::string_view resultLabel = "Label7";
constexpr std::string_view taskLabel = layout::taskStrip.task;
constexpr std::string_view feedbackLabel = layout::taskStrip.feedback;
constexpr std::string_view infoPanel = "Panel3";

// Controls that come and go, all hidden at start: the status label, the
// pages, the bands with their legend, the task's strip. Each name once,
// from the table.
constexpr auto comingAndGoing = [] {
    std::array<std::string_view, 2 + std::size(layout::pages) + std::size(layout::bandControls)> names{};
    std::size_t i = 0;
    names[i++] = statusLabel;
    for (const layout::Page& page : layout::pages)
        names[i++] = page.panel;
    for (const char* band : layout::bandControls)
        names[i++] = band;
    names[i++] = layout::taskStrip.panel;
    return names;
}();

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
    for (std::size_t i = 0; i < std::size(layout::sliderRoles); ++i) {
        const layout::SliderRole& role = layout::sliderRoles[i];
        positions_[i] = ControlNamed(role.slider)->slider.start;
        readouts_[i] = valueTexts_.Readout(role.setting, positions_[i]);
    }
    target_ = TargetAt(Position(layout::SliderSetting(layout::Setting::TargetTop)));
    statusText_ = valueTexts_.Tr("Window", ControlNamed(statusLabel)->caption);
    InitialisePictures();
}

int WindowModel::Position(std::string_view slider) const
{
    return positions_[RoleIndex(slider)];
}

const std::string& WindowModel::Text(std::string_view label) const
{
    if (label == statusLabel)
        return statusText_;
    if (label == resultLabel)
        return resultText_;
    if (label == taskLabel)
        return taskText_;
    if (label == feedbackLabel)
        return feedbackText_;
    for (std::size_t i = 0; i < std::size(layout::sliderRoles); ++i)
        if (label == layout::sliderRoles[i].readout)
            return readouts_[i];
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
    // A band, once computed, says where all five reach the target.
    for (const layout::SliderBand& band : layout::sliderBands)
        if (control == band.band) {
            const std::vector<std::uint8_t>& counts = control == "Image3" ? bandCounts1_ : bandCounts3_;
            if (!counts.empty())
                return hits::FullHitsInWords(counts, control == "Image3" ? "B1" : "B3", valueTexts_.Translation(),
                                             valueTexts_.DecimalSeparator());
        }
    for (const layout::SliderRole& r : layout::sliderRoles)
        if (control == r.caption)
            control = r.slider;
    const texts::Description* d = DescriptionOf(control);
    const std::string description = d ? valueTexts_.Tr("Accessibility", d->description) : std::string();
    if (IsLocked(control))
        return Arg(valueTexts_.Tr("Accessibility", texts::givenByTask), {description});
    return description;
}

std::string WindowModel::AccessibleValue(std::string_view control) const
{
    return layout::RoleOf(control) ? readouts_[RoleIndex(control)] : std::string();
}

WindowChanges WindowModel::Everything() const
{
    WindowChanges all;
    for (const layout::SliderRole& role : layout::sliderRoles) {
        all.moved.push_back(role.slider);
        all.texts.push_back(role.readout);
    }
    all.texts.push_back(statusLabel);
    all.texts.push_back(resultLabel);
    all.texts.push_back(taskLabel);
    all.texts.push_back(feedbackLabel);
    for (const std::string_view control : comingAndGoing)
        (IsShown(control) ? all.shown : all.hidden).push_back(control);
    for (const layout::Control& control : layout::controls)
        if (control.kind == layout::Kind::Slider || control.kind == layout::Kind::Button)
            (IsEnabled(control.name) ? all.enabled : all.disabled).push_back(control.name);
    all.pictures = {"Image3", "Image4", "Image5", "Image6"};
    for (const layout::Control& control : layout::controls)
        all.described.push_back(control.name);
    all.targetMoved = true;
    all.traces = {0, 0, PixelLayer::width, PixelLayer::height};
    return all;
}

RunSettings WindowModel::ReadRunSettings() const
{
    RunSettings settings;
    for (std::size_t i = 0; i < std::size(layout::sliderRoles); ++i) {
        switch (layout::sliderRoles[i].setting) {
        case layout::Setting::FieldB1: settings.fieldB1Position = positions_[i]; break;
        case layout::Setting::FieldB3: settings.fieldB3Position = positions_[i]; break;
        case layout::Setting::Dispersion: settings.dispersionPosition = positions_[i]; break;
        case layout::Setting::TargetTop: break; // the target's top is the shape's, which its handler moves
        }
    }
    settings.target = target_;
    return settings;
}

Setting WindowModel::CurrentSetting() const
{
    Setting setting;
    setting.fieldB1Position = Position(layout::SliderSetting(layout::Setting::FieldB1));
    setting.fieldB3Position = Position(layout::SliderSetting(layout::Setting::FieldB3));
    setting.dispersionPosition = Position(layout::SliderSetting(layout::Setting::Dispersion));
    setting.targetTop = Position(layout::SliderSetting(layout::Setting::TargetTop));
    if (task_)
        setting.task = task_->number;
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
    ShowPage(infoPanel, "Button5"); // not a control the page now covers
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
    if (task_)
        return Take(); // it would overwrite the givens
    for (const layout::SliderPosition& example : layout::examplePositions)
        SetPosition(example.slider, example.position);
    Start();
    return TakeAnnouncingResult();
}

// The traces live in the layer, which the page covered but never wiped;
// the run shows those of the current settings, also when there was none.
WindowChanges WindowModel::Button5Click()
{
    HidePage("Button2");
    Start();
    return TakeAnnouncingResult();
}

WindowChanges WindowModel::SliderMoved(std::string_view slider, int position, MovedBy by)
{
    if (IsLocked(slider)) {
        Add(changes_.moved, layout::RoleOf(slider)->slider); // back to the given position
        return Take();
    }
    const int clamped = MoveSlider(slider, position);
    if (clamped != position)
        Add(changes_.moved, layout::RoleOf(slider)->slider); // the view's slider follows the clamped position
    if (by == MovedBy::Key && changes_.runs > 0)
        return TakeAnnouncingResult();
    return Take();
}

void WindowModel::SetPosition(std::string_view slider, int position)
{
    const int before = Position(slider);
    if (MoveSlider(slider, position) != before)
        Add(changes_.moved, layout::RoleOf(slider)->slider);
}

int WindowModel::MoveSlider(std::string_view slider, int position)
{
    const layout::Control* design = ControlNamed(slider);
    if (!design || design->kind != layout::Kind::Slider)
        throw std::invalid_argument("not a slider: " + std::string(slider));
    const int clamped = std::clamp(position, design->slider.minimum, design->slider.maximum);
    const std::size_t i = RoleIndex(slider);
    if (clamped == positions_[i])
        return clamped;
    positions_[i] = clamped;
    // The readout follows before the handler runs, so that what the run
    // tells screen readers has the slider's new value in it.
    readouts_[i] = valueTexts_.Readout(layout::sliderRoles[i].setting, clamped);
    Add(changes_.texts, layout::sliderRoles[i].readout);
    Described(design->name);
    RunHandlerOf(slider);
    SettingsChanged(design->name);
    return clamped;
}

void WindowModel::RunHandlerOf(std::string_view slider)
{
    switch (layout::RoleOf(slider)->setting) {
    case layout::Setting::FieldB1: ScrollBar1Change(); break;
    case layout::Setting::Dispersion: ScrollBar2Change(); break;
    case layout::Setting::TargetTop: ScrollBar3Change(); break;
    case layout::Setting::FieldB3: ScrollBar5Change(); break;
    }
}

WindowChanges WindowModel::Open(const Setting& setting)
{
    if (setting.task && PoseTask(*setting.task, &setting))
        return Take();
    if (task_)
        EndTask();
    using layout::Setting;
    SetPosition(layout::SliderSetting(Setting::FieldB1), setting.fieldB1Position);
    SetPosition(layout::SliderSetting(Setting::FieldB3), setting.fieldB3Position);
    SetPosition(layout::SliderSetting(Setting::Dispersion), setting.dispersionPosition);
    SetPosition(layout::SliderSetting(Setting::TargetTop), setting.targetTop);
    Start();
    return Take();
}

// The Start action: the one entry to the simulation.
void WindowModel::Start()
{
    Show(statusLabel, true);
    const RunOutcome outcome = RunBeams(ReadRunSettings(), fieldMap_, layer_);
    ++runs_;
    ++changes_.runs;
    changes_.traces = United(changes_.traces, layer_.TakeChangedArea());
    SetText(resultLabel, valueTexts_.ResultText(outcome.OnTarget()));
}

void WindowModel::ScrollBar1Change()
{
    Start();
}

// The status text follows the run; it changes only with this slider.
void WindowModel::ScrollBar2Change()
{
    Start();
    SetText(statusLabel, valueTexts_.DispersionText(Position(layout::SliderSetting(layout::Setting::Dispersion))));
}

void WindowModel::ScrollBar3Change()
{
    target_.top = Position(layout::SliderSetting(layout::Setting::TargetTop));
    changes_.targetMoved = true;
    Start();
}

void WindowModel::ScrollBar5Change()
{
    Start();
}

// --- What changed ---------------------------------------------------------

void WindowModel::SetText(std::string_view label, std::string text)
{
    // The names are the table's own, which outlive the changes.
    const struct {
        std::string_view label;
        std::string* text;
    } written[] = {{statusLabel, &statusText_}, {resultLabel, &resultText_}, {taskLabel, &taskText_},
                   {feedbackLabel, &feedbackText_}};
    for (const auto& w : written) {
        if (w.label != label)
            continue;
        if (*w.text == text)
            return;
        *w.text = std::move(text);
        Add(changes_.texts, w.label);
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

void WindowModel::HidePage(std::string_view focus)
{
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
    WindowChanges taken = std::move(changes_);
    changes_ = {};
    return taken;
}

} // namespace bahnwender
