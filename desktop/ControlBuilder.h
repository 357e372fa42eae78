// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ZoomedLayout.h"
#include "core/base/paint_area.h"
#include "core/window/window_layout.h"

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class SliderBar;

QColor ToQColor(bahnwender::Rgb colour);
void SetColours(QWidget* widget, QColor background, QColor text);
// A control's caption in the user's language.
QString CaptionOf(const bahnwender::layout::Control& design);

// Makes the controls of the window's layout table: each gets its name, its
// font, and its place at its design box times the zoom from now on.
class ControlBuilder {
public:
    using Design = bahnwender::layout::Control;
    using Font = bahnwender::layout::Font;

    explicit ControlBuilder(ZoomedLayout& zoomed) : zoomed_(zoomed) {}

    template <typename Control>
    Control* Place(Control* control, const Design& design, Font font = {0, false})
    {
        Name(control, design, font);
        return control;
    }

    QFrame* Panel(const Design& design, QWidget* parent, Font font = {0, false});
    // The captions on the slider panel: white, bold, 13 pixels high.
    QLabel* Caption(const Design& design, QWidget* parent);
    SliderBar* Slider(const Design& design, QWidget* parent);
    // A label whose text the program sets; screen readers are told of every
    // change where the layout table says its text is news.
    QLabel* Text(const Design& design, QWidget* parent, Font font);
    // Such a label in white on a panel: the readouts and the result.
    QLabel* PanelText(const Design& design, QWidget* parent, Font font);
    QPushButton* Button(const Design& design, QWidget* parent, Font font = {0, false});

private:
    void Name(QWidget* control, const Design& design, Font font);

    ZoomedLayout& zoomed_;
};
