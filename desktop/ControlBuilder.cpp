// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ControlBuilder.h"

#include "desktop/Accessibility.h"
#include "desktop/QtTranslator.h"
#include "desktop/SliderBar.h"
#include "desktop/UiFonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <string_view>

namespace layout = bahnwender::layout;

// Turns rows of the window's layout table into Qt widgets. Panel, Caption, Slider, Text and Button
// each make a widget owned by its parent and pass it through Place to Name, which sets name and
// font and enters it in the shared ZoomedLayout. Colours are set after that, on a copy of the
// widget's own palette.
QColor ToQColor(bahnwender::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

void SetColours(QWidget* widget, QColor background, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // Without this a plain label or frame would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

QString CaptionOf(const layout::Control& design)
{
    return Translated("Window", design.caption);
}

void ControlBuilder::Name(QWidget* control, const Design& design, Font font)
{
    control->setObjectName(QLatin1String(design.name));
    if (font.pixelHeight > 0)
        control->setFont(UiFont(font.pixelHeight, font.bold ? QFont::Bold : QFont::Normal));
    // The height goes along even when it is 0 and no font was set above.
    zoomed_.Add(control, design.box, font.pixelHeight);
}

QFrame* ControlBuilder::Panel(const Design& design, QWidget* parent, Font font)
{
    auto* panel = Place(new QFrame(parent), design, font);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetColours(panel, ToQColor(layout::panelColour), Qt::black);
    return panel;
}

QLabel* ControlBuilder::Caption(const Design& design, QWidget* parent)
{
    auto* caption = Place(new QLabel(CaptionOf(design), parent), design, layout::captionFont);
    SetColours(caption, ToQColor(layout::panelColour), Qt::white);
    return caption;
}

SliderBar* ControlBuilder::Slider(const Design& design, QWidget* parent)
{
    const bahnwender::SliderSpec& range = *design.slider;
    auto* slider = Place(new SliderBar(range.vertical ? Qt::Vertical : Qt::Horizontal, parent), design);
    // The range comes before the value: Qt cuts a value to the range in force, at first 0 to 99,
    // so a start of 5000 set earlier would end as 99.
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(range.smallChange);
    slider->setPageStep(range.largeChange);
    slider->SetJump(range.jumpChange);
    slider->setValue(range.start);
    slider->setFocusPolicy(Qt::StrongFocus); // sliders answer the keyboard when focused
    // A slider a task gives takes no input, and must look it: the style's
    // own disabled colours leave a scroll bar nearly as it was. Greyed into
    // the panel, thumb and arrows faint.
    QPalette palette = slider->palette();
    // Only the Disabled group changes; an enabled slider keeps the style's colours.
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(112, 112, 112));
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(84, 84, 84));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(84, 84, 84));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
    slider->setPalette(palette);
    return slider;
}

QLabel* ControlBuilder::Text(const Design& design, QWidget* parent, Font font)
{
    // Asked first, as a SpokenLabel is also an AnnouncedLabel, and the line below could make no
    // more than that. The string_view compares the characters, not the pointers.
    if (std::string_view(design.name) == layout::spokenLabel)
        return Place(new SpokenLabel(parent), design, font);
    return Place(IsAnnounced(design.name) ? new AnnouncedLabel(parent) : new QLabel(parent), design, font);
}

QLabel* ControlBuilder::PanelText(const Design& design, QWidget* parent, Font font)
{
    // Made through Text, so a readout that is news gets its announcing class here too.
    QLabel* label = Text(design, parent, font);
    SetColours(label, ToQColor(layout::panelColour), Qt::white);
    return label;
}

QPushButton* ControlBuilder::Button(const Design& design, QWidget* parent, Font font)
{
    return Place(new QPushButton(CaptionOf(design), parent), design, font);
}
