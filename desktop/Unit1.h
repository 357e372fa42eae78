#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "simulation/run_settings.h"

#include <QImage>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class TargetShape;
class TracePaintBox;

// The program's one window: the field map with the traces and the target,
// the slider panel, the button panel, and the info overlay. Every control has
// the fixed place and size of the window's layout table; nothing follows the
// window's size.
class TForm1 final : public QWidget {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Paint area: picture, target, status label, and the traces over them.
    QLabel* Image1;
    TargetShape* Shape1;
    QLabel* Label5;
    TracePaintBox* PaintBox1;

    // Slider panel
    QFrame* Panel1;
    QLabel* Label1;
    QScrollBar* ScrollBar1;
    QLabel* Label2;
    QScrollBar* ScrollBar2;
    QLabel* Label3;
    QScrollBar* ScrollBar5;
    QLabel* Label4;
    QScrollBar* ScrollBar3;

    // Button panel
    QFrame* Panel2;
    QPushButton* Button1;
    QPushButton* Button4;
    QPushButton* Button2;
    QPushButton* Button3;

    // Info overlay, over the paint area and both panels
    QFrame* Panel3;
    QLabel* Image2;
    QLabel* Label6;
    QPushButton* Button5;

    // Event handlers
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar5Change();

    // What a beam run is given: the sliders' positions and the target's place.
    bahnwender::RunSettings ReadRunSettings() const;

private:
    void CreatePaintArea();
    void CreateSliderPanel();
    void CreateButtonPanel();
    void CreateInfoOverlay();
    void SetTabOrder();
    void DescribeForScreenReaders();
    void ConnectHandlers();
    void ConnectReadouts();

    QImage fieldMapPicture_; // 24-bit RGB, read by the field map at every step
    bahnwender::FieldMap fieldMap_;
};

// The one instance of the window, made at start-up.
extern TForm1* Form1;
