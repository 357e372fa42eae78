// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// A ring around the control that has the keyboard focus, drawn just outside
// it, so that the focus shows on every control, sliders included, on the
// dark panels as on the white info page: an amber band for the dark
// surroundings with a black line outside it for light ones, each at least
// 3:1 against what it lies on. It follows the focus and the zoom.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget* window);

    // Lays the ring around `control`, or hides it (nullptr).
    void Surround(QWidget* control);
    // Thickness in screen pixels, for the window's zoom.
    void SetZoom(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    QWidget* window_;
    QPointer<QWidget> control_; // cleared should the control go first
    int band_ = 2; // the amber band; the black line is half as wide, at least 1
};
