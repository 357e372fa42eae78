// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/PixelPicture.h"

#include <QPoint>

#include <functional>

// The map of the field settings: B1 across, B3 up. A click chooses the cell
// under the pointer; with the focus on the map the arrow keys move a framed
// cursor cell and Enter chooses it. Cells are counted as the model counts
// them, row 0 at the bottom.
class MapPicture final : public PixelPicture {
public:
    MapPicture(const QImage& picture, QWidget* parent);

    void OnChosen(std::function<void(QPoint cell)> chosen) { chosen_ = std::move(chosen); }
    void OnCursorMoved(std::function<void(QPoint cell)> moved) { moved_ = std::move(moved); }

    QPoint Cursor() const { return cursor_; }
    void SetCursor(QPoint cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint CellAt(QPointF position) const;

    QSize cells_;
    QPoint cursor_;
    std::function<void(QPoint)> chosen_;
    std::function<void(QPoint)> moved_;
};
