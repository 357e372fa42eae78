#pragma once

#include <QWidget>

// The target: a filled rectangle with a one-pixel black outline.
class TargetShape final : public QWidget {
public:
    TargetShape(QColor fill, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};
