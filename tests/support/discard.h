// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/drawing_surface.h"

// A surface that draws nothing: for runs whose result alone counts.
class Discard final : public bahnwender::DrawingSurface {
public:
    void Repaint() override {}
    void SetPen(bahnwender::Rgb, int) override {}
    void MoveTo(bahnwender::Pixel) override {}
    void LineTo(bahnwender::Pixel) override {}
};
