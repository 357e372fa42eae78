// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ZoomedLayout.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "simulation/run_settings.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class FocusRing;
class PixelPicture;
class TargetShape;
class TracePaintBox;

// The program's one window: the field map with the traces and the target,
// the slider panel, the button panel, and the info overlay. Every control has
// the fixed place and size of the window's layout table, times the window's
// zoom; nothing follows the window's size. Where the window is smaller than
// its content, the content scrolls.
class TForm1 final : public QWidget {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's client area, which holds the controls and scrolls.
    QWidget* ClientArea;

    // Paint area: picture, target, status label, and the traces over them.
    PixelPicture* Image1;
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
    // Each slider's value in words, beside it: B1 and B2, dispersion, B3,
    // the target's top.
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;

    // Button panel, with the last run's result left of the buttons
    QFrame* Panel2;
    QLabel* Label7;
    QPushButton* Button1;
    QPushButton* Button4;
    QPushButton* Button2;
    QPushButton* Button3;

    // Info overlay, over the paint area and both panels
    QFrame* Panel3;
    PixelPicture* Image2;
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

    // What a beam run is given: the sliders' positions and the target's
    // place, in design pixels whatever the zoom.
    bahnwender::RunSettings ReadRunSettings() const;

    // A fixed zoom, or none: then the window picks the largest zoom step at
    // which its whole content fits, and keeps doing so as it is resized.
    void SetZoom(std::optional<double> zoom);
    double Zoom() const { return layout_.Zoom(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateClientArea();
    void CreatePaintArea();
    void CreateSliderPanel();
    void CreateButtonPanel();
    void CreateInfoOverlay();
    void SetTabOrder();
    void DescribeForScreenReaders();
    void ConnectHandlers();
    void ConnectReadouts();
    void ConnectZoomKeys();
    void ConnectKeyboard();
    void ShowResult(const bahnwender::RunOutcome& outcome);
    void TellScreenReaders();

    void ApplyZoom(double zoom);
    void FitZoomToWindow();
    void KeepRestoredBoundsOnScreen();

    QImage fieldMapPicture_; // 24-bit RGB, read by the field map at every step
    bahnwender::FieldMap fieldMap_;
    QScrollArea* scrollArea_ = nullptr;
    ZoomedLayout layout_;
    FocusRing* focusRing_ = nullptr;
    QHash<QWidget*, QString> purposes_; // what each button does, for screen readers
    std::optional<double> fixedZoom_; // none: fit to the window
    int wheelZoom_ = 0;               // Ctrl+wheel turns not yet taken, in eighths of a degree
};

// The one instance of the window, made at start-up.
extern TForm1* Form1;
