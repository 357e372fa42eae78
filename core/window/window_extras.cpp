// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's menu: the readings page, the hit bands and the map,
// and what leaves the window.
#include "core/window/window_model.h"

#include "core/lessons/readings.h"
#include "core/texts/translatable.h"
#include "core/texts/ui_texts.h"
#include "core/window/handout.h"

namespace bahnwender {

namespace {

constexpr const char* mapCursorText = QT_TRANSLATE_NOOP("Window", "Rahmen bei %1 und %2");

} // namespace

WindowChanges WindowModel::ShowReadings()
{
    ShowPage(layout::readingsPage.panel, layout::readingsPage.back);
    return Take();
}

// Tab-separated, with the user's decimal separator: pasted into a
// spreadsheet in the user's language, each value lands in a cell of its own
// and is read as a number.
WindowChanges WindowModel::Button7Click()
{
    changes_.copyText = ReadingsText();
    return Take();
}

std::string WindowModel::ReadingsText() const
{
    return ReadingsTable(Readings(), valueTexts_.Translation(), valueTexts_.DecimalSeparator());
}

WindowChanges WindowModel::Button8Click()
{
    HidePage(layout::menuButton);
    return Take();
}

// Neither the bands nor the map while a task is open: they would show its solution.
WindowChanges WindowModel::ToggleBands()
{
    if (task_.IsOpen())
        return Take();
    const bool shown = !BandsShown();
    for (const char* control : layout::bandControls)
        Show(control, shown);
    if (shown) {
        hits_.SettingsMoved(); // what was computed before may belong to other settings
        changes_.bandsWanted = true;
    }
    changes_.menu = true; // the item's check mark
    return Take();
}

// Counts that still hold are shown as they are; any others greyed, under
// "Wird berechnet …", from the first frame the page shows.
WindowChanges WindowModel::ShowMap()
{
    if (task_.IsOpen())
        return Take();
    ShowPage(layout::mapPage.panel, layout::mapPicture);
    const RunSettings now = ReadRunSettings();
    if (!hits_.MapHolds(now)) {
        hits_.MapOutdated(now);
        changes_.mapWanted = true;
    }
    mapPlotFor_ = {PositionOf(Quantity::FieldB1), PositionOf(Quantity::FieldB3)};
    WindowChanges::Add(changes_.pictures, layout::mapPlot);
    return Take();
}

WindowChanges WindowModel::Button9Click()
{
    HidePage(layout::menuButton);
    return Take();
}

WindowChanges WindowModel::MapCellChosen(int column, int row)
{
    if (task_.IsOpen() || !HitDisplays::IsMapCell(column, row))
        return Take();
    HidePage(layout::menuButton);
    SetPosition(Quantity::FieldB1, HitDisplays::B1AtColumn(column));
    SetPosition(Quantity::FieldB3, HitDisplays::B3AtRow(row));
    Start();
    return TakeAnnouncingResult();
}

WindowChanges WindowModel::Escape()
{
    if (IsShown(layout::infoPage.panel))
        return Button5Click();
    if (IsShown(layout::readingsPage.panel))
        return Button8Click();
    if (IsShown(layout::mapPage.panel))
        return Button9Click();
    if (IsShown(layout::lessonPage.panel))
        return Button15Click();
    if (IsShown(layout::taskEntryPage.panel))
        return Button17Click();
    if (IsShown(layout::composerPage.panel))
        return ComposerBack();
    if (IsShown(layout::handoutPage.panel))
        return HandoutBack();
    if (task_.IsOpen())
        return Button12Click();
    return Take();
}

WindowChanges WindowModel::CopyPicture()
{
    changes_.picture = WindowChanges::Picture::Copy;
    return Take();
}

WindowChanges WindowModel::SavePicture()
{
    changes_.picture = WindowChanges::Picture::Save;
    return Take();
}

WindowChanges WindowModel::ShareSetting(std::string_view pageAddress)
{
    changes_.copyText = ShareLine(*this);
    if (!pageAddress.empty())
        changes_.copyText += "\n" + PageAddressWith(pageAddress, WriteSetting(CurrentSetting()));
    changes_.notice = valueTexts_.Tr("Menu", texts::settingCopied);
    changes_.announcement = changes_.notice;
    return Take();
}

// Any slider's move changes both bands (each is swept with the other
// settings as they stand); the map changes with the spread and the target,
// and only its mark moves with the fields.
void WindowModel::SettingsChanged(std::string_view slider)
{
    hits_.SettingsMoved();
    if (BandsShown())
        changes_.bandsWanted = true;
    if (!IsShown(layout::mapPage.panel))
        return;
    const Quantity quantity = SliderNamed(slider)->quantity;
    if (quantity == Quantity::Dispersion || quantity == Quantity::TargetTop) {
        hits_.MapOutdated(ReadRunSettings());
        changes_.mapWanted = true;
    }
}

WindowChanges WindowModel::BandsReady(std::uint64_t generation, const HitBands& bands)
{
    if (BandsShown())
        hits_.BandsReady(generation, bands, ReadRunSettings());
    return Take();
}

WindowChanges WindowModel::BandsFailed(std::uint64_t generation)
{
    if (BandsShown())
        hits_.BandsFailed(generation, ReadRunSettings());
    return Take();
}

WindowChanges WindowModel::MapReady(std::uint64_t generation, const HitMap& map)
{
    if (IsShown(layout::mapPage.panel))
        hits_.MapReady(generation, map);
    return Take();
}

WindowChanges WindowModel::MapFailed(std::uint64_t generation)
{
    if (IsShown(layout::mapPage.panel))
        hits_.MapFailed(generation);
    return Take();
}

// Whatever an action did, the bands and the map that are shown show the
// state of their counts against the settings as they now stand: greyed
// while those are counted, a band in red stripes and the map under its
// status when their count failed. A band's words for screen readers and
// the map's status label follow, and the plot's values follow the fields.
void WindowModel::FollowHits()
{
    const RunSettings now = ReadRunSettings();
    if (BandsShown())
        for (const std::string_view picture : hits_.FollowBands(now)) {
            WindowChanges::Add(changes_.pictures, picture);
            Described(picture);
        }
    if (!IsShown(layout::mapPage.panel))
        return;
    if (hits_.FollowMap(now, MapCell()))
        WindowChanges::Add(changes_.pictures, layout::mapPicture);
    const std::pair<int, int> fields{PositionOf(Quantity::FieldB1), PositionOf(Quantity::FieldB3)};
    if (std::exchange(mapPlotFor_, fields) != fields)
        WindowChanges::Add(changes_.pictures, layout::mapPlot);
    const HitState state = hits_.MapState(now);
    const std::string before = mapStatusText_;
    SetText(layout::mapStatusLabel, state == HitState::Current ? std::string()
                                    : valueTexts_.Tr("Window", state == HitState::Failed ? texts::mapFailed
                                                                                         : texts::mapCounting));
    Show(layout::mapStatusLabel, state != HitState::Current);
    if (mapStatusText_ != before)
        Described(layout::mapPicture);
}

mapPlot::Plot WindowModel::MapPlot() const
{
    return mapPlot::Describe(valueTexts_, PositionOf(Quantity::FieldB1), PositionOf(Quantity::FieldB3));
}

Pixel WindowModel::MapCell() const
{
    return HitDisplays::MapCellOf(PositionOf(Quantity::FieldB1), PositionOf(Quantity::FieldB3));
}

std::string WindowModel::MapCellText(int column, int row) const
{
    return Arg(valueTexts_.Tr("Window", mapCursorText), {valueTexts_.FieldB1Readout(HitDisplays::B1AtColumn(column)),
                                                        valueTexts_.FieldB3Readout(HitDisplays::B3AtRow(row))});
}

const FieldBitmap& WindowModel::HitBitmap() const
{
    if (!bitmap_)
        bitmap_ = std::make_unique<FieldBitmap>(fieldMap_);
    return *bitmap_;
}

const std::vector<std::uint8_t>& WindowModel::Pixels(std::string_view picture) const
{
    return hits_.Pixels(picture);
}

} // namespace bahnwender
