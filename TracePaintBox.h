#pragma once

#include "drawing_surface.h"

#include <QImage>
#include <QRect>
#include <QWidget>

// The paint box over the field map picture: a transparent widget whose
// canvas is where a beam run draws. Lines go into a layer of their own, so
// the traces survive any repaint (uncovering, restoring the window) until
// the next run replaces them.
class TracePaintBox final : public QWidget, public bahnwender::DrawingSurface {
public:
    explicit TracePaintBox(QWidget* parent);

    // DrawingSurface
    void Repaint() override;
    void SetPen(bahnwender::Rgb colour, int width) override;
    void MoveTo(bahnwender::Pixel to) override;
    void LineTo(bahnwender::Pixel to) override;

    // Puts what the last run drew on the screen now: repaints the area that
    // held the previous traces or holds the new ones, and nothing else.
    void ShowRun();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Plot(int px, int py);

    QImage layer_; // transparent where no trace is
    QRgb penColour_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    bahnwender::Pixel pen_;
    QRect drawnArea_;   // everything the current traces touch
    QRect clearedArea_; // what the previous run had drawn, now wiped
};
