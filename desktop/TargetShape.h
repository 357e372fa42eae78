// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ZoomedWidget.h"

#include <QColor>

// The target: a filled rectangle with a one-pixel black outline, both
// magnified with the window.
class TargetShape final : public ZoomedWidget {
public:
    TargetShape(QColor fill, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};
