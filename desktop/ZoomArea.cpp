// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ZoomArea.h"

#include "desktop/ControlBuilder.h"
#include "desktop/Zoom.h"
#include "core/window/window_layout.h"

#include <QApplication>
#include <QShortcut>
#include <QWheelEvent>

namespace layout = bahnwender::layout;

ZoomArea::ZoomArea(QWidget* window) : QScrollArea(window), clientArea_(new QWidget)
{
    setObjectName(QStringLiteral("ScrollArea"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // Tab goes from control to control, never to the area itself
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(viewport(), ToQColor(layout::windowColour), Qt::black);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    SetColours(clientArea_, ToQColor(layout::windowColour), Qt::black);
    clientArea_->resize(layout::clientWidth, layout::clientHeight);
    setWidget(clientArea_);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && clientArea_->isAncestorOf(now))
            ensureWidgetVisible(now, 8, 8);
    });

    const auto bind = [this](QKeySequence keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence::ZoomIn, [this] { StepZoom(+1); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { StepZoom(+1); }); // "+" without Shift
    bind(QKeySequence::ZoomOut, [this] { StepZoom(-1); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { SetZoom(std::nullopt); });
}

ZoomArea::~ZoomArea()
{
    // The client area and its controls go when QWidget's destructor runs,
    // after this one: focus changes on the way must no longer reach the area.
    disconnect(qApp, nullptr, this, nullptr);
}

void ZoomArea::SetZoom(std::optional<double> zoom)
{
    fixedZoom_ = zoom;
    if (zoom)
        ApplyZoom(*zoom);
    else
        FitZoomToWindow();
}

void ZoomArea::StepZoom(int direction)
{
    SetZoom(zoom::Step(Zoom(), direction));
}

void ZoomArea::ApplyZoom(double zoom)
{
    if (zoom == layout_.Zoom())
        return;
    layout_.Apply(zoom);
    clientArea_->resize(zoom::Scaled(layout::clientWidth, zoom), zoom::Scaled(layout::clientHeight, zoom));
    emit zoomChanged(zoom);
}

void ZoomArea::FitZoomToWindow()
{
    // The area's size without scroll bars: the fit must not depend on
    // whether the current zoom needed them.
    ApplyZoom(zoom::Fit({layout::clientWidth, layout::clientHeight}, maximumViewportSize()));
}

void ZoomArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (!fixedZoom_)
        FitZoomToWindow();
}

ZoomArea::CtrlWheel::CtrlWheel(ZoomArea& area) : area_(area)
{
    qApp->installEventFilter(this);
}

ZoomArea::CtrlWheel::~CtrlWheel()
{
    qApp->removeEventFilter(this);
}

bool ZoomArea::CtrlWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!(wheel->modifiers() & Qt::ControlModifier) || !widget || widget->window() != area_.window())
        return false;
    // One notch is 120; touchpads send smaller steps, which add up.
    turned_ += wheel->angleDelta().y();
    for (; turned_ >= 120; turned_ -= 120)
        area_.StepZoom(+1);
    for (; turned_ <= -120; turned_ += 120)
        area_.StepZoom(-1);
    return true;
}
