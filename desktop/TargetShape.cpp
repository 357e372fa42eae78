#include "desktop/TargetShape.h"

#include <QPainter>

TargetShape::TargetShape(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill)
{
}

void TargetShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
