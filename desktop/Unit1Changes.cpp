// SPDX-License-Identifier: GPL-3.0-or-later
// The model on the screen: the window as the model has it at start, and
// from then on what each action changed.
#include "desktop/DeskPages.h"
#include "desktop/WorksheetFiles.h"
#include "desktop/Unit1.h"

#include "desktop/Accessibility.h"
#include "desktop/ExtrasMenu.h"
#include "desktop/HitJobs.h"
#include "desktop/Language.h"
#include "desktop/MapPicture.h"
#include "desktop/MapPlot.h"
#include "desktop/PixelPicture.h"
#include "desktop/ReadingsGrid.h"
#include "desktop/SliderBar.h"
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/ZoomArea.h"
#include "core/window/window_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

namespace layout = bahnwender::layout;
using bahnwender::WindowChanges;

void TForm1::ShowModel()
{
    for (const layout::SliderRole& role : layout::sliderRoles) {
        Slider(role.slider)->setValue(model_.Position(role.slider));
        ShowText(role.readout);
    }
    for (const char* label : layout::announcedLabels)
        ShowText(label);
    for (const layout::Control& control : layout::controls) {
        if (!model_.IsShown(control.name))
            Control(control.name)->hide();
        // A lesson's "Weiter" waits for a task solved or shown.
        if (control.kind == layout::Kind::Slider || control.kind == layout::Kind::Button)
            Control(control.name)->setEnabled(model_.IsEnabled(control.name));
    }
    ShowTarget();
    NameForScreenReaders(*this, model_);
    Image2->setAccessibleDescription(InfoPageText()); // what the page says, not what the picture is
}

// In an order that keeps screen readers in step: a control takes the focus
// before the run's news is told, so that what they say of it is current.
void TForm1::Show(const WindowChanges& changes)
{
    for (std::string_view name : changes.moved) {
        SliderBar* slider = Slider(name);
        const QSignalBlocker modelMovedIt(slider); // not handed back to the model as the user's input
        slider->setValue(model_.Position(name));
    }
    if (changes.targetMoved)
        ShowTarget();
    for (std::string_view name : changes.pictures)
        if (name == layout::mapPlot)
            Image7->SetPlot(model_.MapPlot());
        else
            Control<PixelPicture>(name)->SetPicture(PixelsOf(name));
    // The readings' table is filled before its page shows, so that a
    // screen reader finds it complete as the focus moves onto the page.
    if (WindowChanges::Has(changes.shown, layout::readingsPage.panel))
        Grid1->ShowTable(model_.ReadingsText());
    if (WindowChanges::Has(changes.shown, layout::lessonPage.panel))
        Grid2->ShowTable(model_.LessonText());
    // The entry opens empty, for a new number.
    if (WindowChanges::Has(changes.shown, layout::taskEntryPage.panel))
        Edit1->clear();
    // The map's cursor starts on the cell of the current setting.
    if (WindowChanges::Has(changes.shown, layout::mapPage.panel)) {
        const bahnwender::Pixel cell = model_.MapCell();
        Image5->SetCursor(QPoint(cell.px, cell.py));
    }
    desk_->Show(changes);
    for (std::string_view name : changes.shown)
        Control(name)->show();
    for (std::string_view name : changes.hidden)
        Control(name)->hide();
    // Greyed out before the focus moves: a task's first free slider takes it
    // from a given one, which no longer can.
    for (std::string_view name : changes.disabled)
        Control(name)->setEnabled(false);
    for (std::string_view name : changes.enabled)
        Control(name)->setEnabled(true);
    if (!changes.focus.empty())
        Control(changes.focus)->setFocus();
    PaintBox1->ShowChanged(changes.traces);
    for (std::string_view name : changes.texts)
        if (ShowText(name) == Label5)
            zoomArea_->Layout().SizeToText(Label5); // once it changed, the status label takes the room its text needs
    TellScreenReaders(*this, model_, changes.described);
    if (!changes.notice.empty())
        ShowNotice(QString::fromStdString(changes.notice));
    if (!changes.announcement.empty())
        Control<SpokenLabel>(layout::spokenLabel)->Announce(QString::fromStdString(changes.announcement));
    if (changes.menu)
        menu_->ShowState(model_.MenuState());
    hitJobs_->Start(changes);
    CarryOut(changes);
    // A switch shows everything anew, after what this action changed.
    if (!changes.language.empty())
        if (const std::optional<bahnwender::Language> language = bahnwender::LanguageOfTag(changes.language))
            SwitchLanguage(*language);
    if (changes.close)
        close();
}

// Said with the values the cell stands for, as the readouts say them.
void TForm1::MapCursorMoved(QPoint cell)
{
    const QString where = QString::fromStdString(model_.MapCellText(cell.x(), cell.y()));
    const QString base = QString::fromStdString(model_.AccessibleDescription(layout::mapPicture));
    Image5->setAccessibleDescription(base.isEmpty() ? where : base + QLatin1Char(' ') + where);
}

// A slider's value in words shows beside it, as its tooltip, and as its
// value for screen readers; while its thumb is dragged the tooltip shows at
// once.
QLabel* TForm1::ShowText(std::string_view name)
{
    const QString text = QString::fromStdString(model_.Text(name));
    auto* label = Control<QLabel>(name);
    label->setText(text);
    for (const layout::SliderRole& role : layout::sliderRoles) {
        if (name != role.readout)
            continue;
        SliderBar* slider = Slider(role.slider);
        slider->SetValueText(text);
        slider->setToolTip(text);
        if (slider->isSliderDown())
            QToolTip::showText(QCursor::pos(), text, slider);
    }
    return label;
}

void TForm1::ShowTarget()
{
    const bahnwender::Rect target = model_.TargetBox();
    zoomArea_->Layout().MoveTo(Shape1, target.left, target.top);
}

void TForm1::ShowNotice(const QString& text)
{
    Label25->setText(text);
    Label25->show();
    noticeTimer_->start(); // a second notice stays its full time
}

void TForm1::SliderMoved(SliderBar* slider)
{
    // A dragged thumb reports every position it passes; only a key or a
    // click has its result spoken.
    const auto by = slider->isSliderDown() ? bahnwender::WindowModel::MovedBy::Drag : bahnwender::WindowModel::MovedBy::Key;
    Show(model_.SliderMoved(slider->objectName().toStdString(), slider->value(), by));
}

SliderBar* TForm1::Slider(std::string_view name) const
{
    const QLatin1String wanted(name.data(), qsizetype(name.size()));
    for (SliderBar* slider : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar5})
        if (slider->objectName() == wanted)
            return slider;
    return nullptr;
}

// What leaves the window goes where the model says: text to the clipboard,
// the picture to the clipboard or into a file the user names.
void TForm1::CarryOut(const WindowChanges& changes)
{
    if (!changes.copyText.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(changes.copyText));
    if (changes.picture == WindowChanges::Picture::Copy)
        QGuiApplication::clipboard()->setImage(Picture());
    else if (changes.picture == WindowChanges::Picture::Save)
        AskAndSavePicture();
    if (!changes.worksheet.empty())
        AskAndSaveWorksheet(*this, changes.worksheet, webAddress_, model_.HitBitmap());
}

// The model's RGBA pixels, in the size of the picture's box.
QImage TForm1::PixelsOf(std::string_view name) const
{
    const bahnwender::Rect box = layout::ControlNamed(name)->box;
    const std::vector<std::uint8_t>& pixels = model_.Pixels(name);
    if (pixels.size() < std::size_t(box.width) * std::size_t(box.height) * 4) {
        QImage nothing(box.width, box.height, QImage::Format_RGBA8888);
        nothing.fill(Qt::transparent); // a new QImage's pixels are whatever the memory held
        return nothing;
    }
    return QImage(pixels.data(), box.width, box.height, box.width * 4, QImage::Format_RGBA8888).copy();
}
