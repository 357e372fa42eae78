// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FocusRing.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor amber(255, 200, 0); // 7.1:1 on the panels' RGB(60, 60, 60), by WCAG's contrast ratio
const QColor black(0, 0, 0);     // 21:1 on the white info page

} // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(nullptr), window_(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::Surround(QWidget* control)
{
    if (control_)
        control_->removeEventFilter(this);
    // The window itself may hold the focus for a moment (while it is drawn
    // at another zoom, say); a ring around it would have no parent to lie
    // on and would outlive the window.
    control_ = control && control != window_ && control->window() == window_ ? control : nullptr;
    if (!control_) {
        hide();
        return;
    }
    control_->installEventFilter(this);
    Follow();
}

void FocusRing::SetZoom(double zoom)
{
    band_ = std::max(2, static_cast<int>(std::lround(2 * zoom)));
    Follow();
}

// Moves with the control, onto its parent, above its siblings.
void FocusRing::Follow()
{
    if (!control_ || !control_->isVisible()) {
        hide();
        return;
    }
    const int outline = std::max(1, band_ / 2);
    const int width = band_ + outline;
    if (parentWidget() != control_->parentWidget())
        setParent(control_->parentWidget());
    setGeometry(control_->geometry().adjusted(-width - 1, -width - 1, width + 1, width + 1));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    // From the outside in: the black line, the amber band, one pixel of gap
    // to the control.
    const int outline = std::max(1, band_ / 2);
    QPainter painter(this);
    const QRect outer = rect();
    const QRect middle = outer.adjusted(outline, outline, -outline, -outline);
    const QRect inner = middle.adjusted(band_, band_, -band_, -band_);
    QRegion blackLine = QRegion(outer).subtracted(QRegion(middle));
    QRegion amberBand = QRegion(middle).subtracted(QRegion(inner));
    painter.setClipRegion(blackLine);
    painter.fillRect(outer, black);
    painter.setClipRegion(amberBand);
    painter.fillRect(outer, amber);
}
