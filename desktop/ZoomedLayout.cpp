// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ZoomedLayout.h"

#include "desktop/Zoom.h"
#include "desktop/ZoomedWidget.h"

#include <QLabel>
#include <QWidget>

// Turns design boxes and font heights into widget geometry at the current zoom. Adding or changing
// an entry places that control at once; a new zoom places them all again. Both ways end in Place,
// which changes no entry.
void ZoomedLayout::Add(QWidget* control, Box design, int fontPixelHeight)
{
    entries_.insert(control, Entry{design, fontPixelHeight});
    order_.append(control);
    Place(control, entries_.value(control));
}

void ZoomedLayout::AddFont(QWidget* control, int fontPixelHeight)
{
    entries_.insert(control, Entry{{}, fontPixelHeight, false});
    order_.append(control);
    Place(control, entries_.value(control));
}

void ZoomedLayout::MoveTo(QWidget* control, int designLeft, int designTop)
{
    // The control must have been added: operator[] would otherwise create a default entry that
    // Apply, walking order_, never visits.
    Entry& entry = entries_[control];
    entry.design.left = designLeft;
    entry.design.top = designTop;
    Place(control, entry);
}

void ZoomedLayout::Reshape(QWidget* control, Box design)
{
    Entry& entry = entries_[control];
    entry.design = design;
    Place(control, entry);
}

void ZoomedLayout::Apply(double zoom)
{
    zoom_ = zoom;
    for (QWidget* control : order_)
        Place(control, entries_.value(control));
}

void ZoomedLayout::SizeToText(QLabel* label)
{
    Entry& entry = entries_[label];
    // Stays set, so a later Reshape moves the label but its width and height go unused.
    entry.sizedToText = true;
    Place(label, entry);
}

void ZoomedLayout::Place(QWidget* control, const Entry& entry) const
{
    if (entry.fontPixelHeight > 0) {
        QFont font = control->font();
        font.setPixelSize(std::max(1, zoom::Scaled(entry.fontPixelHeight, zoom_)));
        control->setFont(font);
    }
    if (auto* zoomed = dynamic_cast<ZoomedWidget*>(control))
        zoomed->SetZoom(zoom_);
    if (!entry.placed)
        return;
    const Box& d = entry.design;
    const int left = zoom::Scaled(d.left, zoom_), top = zoom::Scaled(d.top, zoom_);
    if (entry.sizedToText) {
        control->move(left, top);
        // Measures the text in the font set above, hence after it.
        control->adjustSize();
        return;
    }
    // Scales both edges, not the width: boxes 10 to 15 and 15 to 20 both use Scaled(15), so they
    // still touch.
    control->setGeometry(left, top, zoom::Scaled(d.left + d.width, zoom_) - left, zoom::Scaled(d.top + d.height, zoom_) - top);
}
