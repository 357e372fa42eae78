// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Unit1.h"

#include "desktop/Accessibility.h"
#include "desktop/ControlBuilder.h"
#include "desktop/FocusRing.h"
#include "desktop/Language.h"
#include "desktop/Pictures.h"
#include "desktop/PixelPicture.h"
#include "desktop/RestoredBounds.h"
#include "desktop/SliderBar.h"
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/UiFonts.h"
#include "desktop/ZoomArea.h"
#include "simulation/ui_texts.h"
#include "simulation/window_layout.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace {

namespace layout = bahnwender::layout;

bahnwender::PictureView ViewOf(const QImage& picture)
{
    return {picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()};
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , fieldMapPicture_(pictures::FieldMap())
    , fieldMap_(ViewOf(fieldMapPicture_))
    // Numbers take the decimal separator of the user's locale.
    , model_(fieldMap_, translator_, QLocale().decimalPoint().toStdString())
{
    LoadBundledFonts();
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Translated("Window", bahnwender::texts::windowTitle));
    setFont(UiFont(layout::windowFont.pixelHeight, QFont::Normal));
    SetColours(this, ToQColor(layout::windowColour), Qt::black);
    KeepRestoredBoundsOnScreen(); // the window opens maximised

    zoomArea_ = new ZoomArea(this);
    zoomArea_->Layout().AddFont(this, layout::windowFont.pixelHeight);
    zoomArea_->setGeometry(rect());
    CreatePaintArea();
    CreateSliderPanel();
    CreateButtonPanel();
    CreateInfoOverlay();
    SetTabOrder();
    ShowModel();
    // Handlers are bound last: showing the start runs none of them.
    ConnectHandlers();
    ConnectKeyboard();
    ScrollBar1->setFocus();
}

TForm1::~TForm1()
{
    // The controls go when QWidget's destructor runs, after this one and
    // after the model: focus changes on the way must no longer reach the
    // window.
    disconnect(qApp, nullptr, this, nullptr);
}

// Stacked bottom to top: picture, target, status label, traces.
void TForm1::CreatePaintArea()
{
    ControlBuilder build(zoomArea_->Layout());
    QWidget* client = zoomArea_->ClientArea();
    Image1 = build.Place(new PixelPicture(fieldMapPicture_, client), layout::Named("Image1"));
    Shape1 = build.Place(new TargetShape(ToQColor(layout::targetColour), client), layout::Named("Shape1"));
    Label5 = build.Text(layout::Named("Label5"), client, layout::statusFont);
    SetColours(Label5, Qt::white, Qt::black);
    PaintBox1 = build.Place(new TracePaintBox(model_.Layer(), client), layout::Named("PaintBox1"));
}

void TForm1::CreateSliderPanel()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel1 = build.Panel(layout::Named("Panel1"), zoomArea_->ClientArea());
    Label1 = build.Caption(layout::Named("Label1"), Panel1);
    ScrollBar1 = build.Slider(layout::Named("ScrollBar1"), Panel1);
    Label2 = build.Caption(layout::Named("Label2"), Panel1);
    ScrollBar2 = build.Slider(layout::Named("ScrollBar2"), Panel1);
    Label3 = build.Caption(layout::Named("Label3"), Panel1);
    ScrollBar5 = build.Slider(layout::Named("ScrollBar5"), Panel1);
    Label4 = build.Caption(layout::Named("Label4"), Panel1);
    ScrollBar3 = build.Slider(layout::Named("ScrollBar3"), Panel1); // vertical: 200 at the top end
    Label8 = build.PanelText(layout::Named("Label8"), Panel1, layout::readoutFont);
    Label9 = build.PanelText(layout::Named("Label9"), Panel1, layout::readoutFont);
    Label10 = build.PanelText(layout::Named("Label10"), Panel1, layout::readoutFont);
    Label11 = build.PanelText(layout::Named("Label11"), Panel1, layout::readoutFont);
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter); // against its vertical slider
    // A caption is the label for its slider: screen readers name the slider by it.
    for (const layout::SliderRole& role : layout::sliderRoles)
        Control<QLabel>(role.caption)->setBuddy(Slider(role.slider));
}

void TForm1::CreateButtonPanel()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel2 = build.Panel(layout::Named("Panel2"), zoomArea_->ClientArea(), layout::buttonFont); // its buttons' font
    Label7 = build.PanelText(layout::Named("Label7"), Panel2, layout::resultFont);
    Button1 = build.Button(layout::Named("Button1"), Panel2);
    Button4 = build.Button(layout::Named("Button4"), Panel2);
    Button2 = build.Button(layout::Named("Button2"), Panel2);
    Button3 = build.Button(layout::Named("Button3"), Panel2);
}

// The explanatory page, laid over the whole working area while it is shown.
void TForm1::CreateInfoOverlay()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel3 = build.Panel(layout::Named("Panel3"), zoomArea_->ClientArea());
    Image2 = build.Place(new PixelPicture(pictures::Info(CurrentLanguage()), Panel3), layout::Named("Image2"));
    Image2->setFocusPolicy(Qt::TabFocus); // so that a screen reader reaches the page's text
    Label6 = build.Place(new QLabel(CaptionOf(layout::Named("Label6")), Panel3), layout::Named("Label6"), layout::creditFont);
    SetColours(Label6, ToQColor(layout::panelColour), Qt::white);
    Button5 = build.Button(layout::Named("Button5"), Panel3, layout::buttonFont);
}

void TForm1::SetTabOrder()
{
    for (std::size_t i = 1; i < std::size(layout::tabOrder); ++i)
        setTabOrder(Control(layout::tabOrder[i - 1]), Control(layout::tabOrder[i]));
}

void TForm1::ConnectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // valueChanged comes only when the position really changes, and it
    // comes for every position a dragged thumb reports; never for a
    // position the model set (see Show).
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);
}

// The keyboard: Escape closes the info page as "Zurück" does; Return and
// Enter press the focused button as the space bar does; the focused control
// wears a ring that shows on every background, at every zoom.
void TForm1::ConnectKeyboard()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (model_.InfoShown())
            Button5->click();
    });
    for (QPushButton* button : {Button1, Button4, Button2, Button3, Button5})
        button->installEventFilter(this);
    focusRing_ = new FocusRing(this);
    focusRing_->SetZoom(Zoom());
    connect(zoomArea_, &ZoomArea::zoomChanged, focusRing_, &FocusRing::SetZoom);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusRing_->Surround(now); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter) && button->hasFocus()) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// While the info page is shown, Tab and Shift+Tab stay on what it shows:
// the controls it covers are out of reach.
bool TForm1::focusNextPrevChild(bool next)
{
    if (!model_.InfoShown())
        return QWidget::focusNextPrevChild(next);
    // The page's picture and its button: either way, Tab goes to the other.
    QWidget* other = QApplication::focusWidget() == Image2 ? static_cast<QWidget*>(Button5) : Image2;
    other->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// --- The model on the screen -------------------------------------------------

void TForm1::ShowModel()
{
    for (const layout::SliderRole& role : layout::sliderRoles) {
        Slider(role.slider)->setValue(model_.Position(role.slider));
        ShowText(role.readout);
    }
    for (const char* label : layout::announcedLabels)
        ShowText(label);
    for (const layout::Control& control : layout::controls)
        if (!model_.IsShown(control.name))
            Control(control.name)->hide();
    ShowTarget();
    NameForScreenReaders(*this, model_);
    Image2->setAccessibleDescription(InfoPageText()); // what the page says, not what the picture is
}

// In an order that keeps screen readers in step: a control takes the focus
// before the run's news is told, so that what they say of it is current.
void TForm1::Show(const bahnwender::WindowChanges& changes)
{
    for (std::string_view name : changes.moved) {
        SliderBar* slider = Slider(name);
        const QSignalBlocker modelMovedIt(slider); // not handed back to the model as the user's input
        slider->setValue(model_.Position(name));
    }
    if (changes.targetMoved)
        ShowTarget();
    for (std::string_view name : changes.shown)
        Control(name)->show();
    for (std::string_view name : changes.hidden)
        Control(name)->hide();
    if (!changes.focus.empty())
        Control(changes.focus)->setFocus();
    PaintBox1->ShowChanged(changes.traces);
    for (std::string_view name : changes.texts)
        if (ShowText(name) == Label5)
            zoomArea_->Layout().SizeToText(Label5); // once it changed, the status label takes the room its text needs
    TellScreenReaders(*this, model_, changes.described);
    if (!changes.announcement.empty())
        Control<SpokenLabel>(layout::spokenLabel)->Announce(QString::fromStdString(changes.announcement));
    if (changes.close)
        close();
}

// A slider's value in words shows beside it, as its tooltip, and as its
// value for screen readers; while its thumb is dragged the tooltip shows at
// once.
QLabel* TForm1::ShowText(std::string_view name)
{
    const QString text = QString::fromStdString(model_.Text(name));
    auto* label = Control<QLabel>(name);
    label->setText(text);
    for (const layout::SliderRole& role : layout::sliderRoles) {
        if (name != role.readout)
            continue;
        SliderBar* slider = Slider(role.slider);
        slider->SetValueText(text);
        slider->setToolTip(text);
        if (slider->isSliderDown())
            QToolTip::showText(QCursor::pos(), text, slider);
    }
    return label;
}

void TForm1::ShowTarget()
{
    const bahnwender::Rect target = model_.TargetBox();
    zoomArea_->Layout().MoveTo(Shape1, target.left, target.top);
}

void TForm1::SliderMoved(SliderBar* slider)
{
    // A dragged thumb reports every position it passes; only a key or a
    // click has its result spoken.
    const auto by = slider->isSliderDown() ? bahnwender::WindowModel::MovedBy::Drag : bahnwender::WindowModel::MovedBy::Key;
    Show(model_.SliderMoved(slider->objectName().toStdString(), slider->value(), by));
}

SliderBar* TForm1::Slider(std::string_view name) const
{
    const QLatin1String wanted(name.data(), qsizetype(name.size()));
    for (SliderBar* slider : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar5})
        if (slider->objectName() == wanted)
            return slider;
    return nullptr;
}

// --- Zoom and the window's bounds --------------------------------------------

void TForm1::SetZoom(std::optional<double> zoom)
{
    zoomArea_->SetZoom(zoom);
}

double TForm1::Zoom() const
{
    return zoomArea_->Zoom();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (zoomArea_)
        zoomArea_->setGeometry(rect());
}

// Un-maximised, the window gets its restored bounds back once this event is
// through; they are checked against the screen, frame included, after that.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        QTimer::singleShot(0, this, &TForm1::KeepRestoredBoundsOnScreen);
}

// The frame's size is known once the window is shown; before that, room is
// left for a title bar and borders of the usual size.
void TForm1::KeepRestoredBoundsOnScreen()
{
    const bahnwender::Rect d = layout::restoredBounds;
    const QRect designed(d.left, d.top, d.width, d.height);
    QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        setGeometry(designed);
        return;
    }
    const QMargins frame = windowHandle() && isVisible() ? windowHandle()->frameMargins() : QMargins(8, 48, 8, 16);
    const QRect bounds = RestoredBoundsOnScreen(designed, screen->availableGeometry(), frame);
    if (geometry() != bounds)
        setGeometry(bounds);
}

// --- Handlers: the user's input to the model, its changes to the screen -------

void TForm1::Button1Click()
{
    Show(model_.Button1Click());
}

void TForm1::Button2Click()
{
    Show(model_.Button2Click());
}

void TForm1::Button3Click()
{
    Show(model_.Button3Click());
}

void TForm1::Button4Click()
{
    Show(model_.Button4Click());
}

// The traces stay in the model's layer while the page covers them, so the
// uncovered paint box shows them at once; the model's run then brings the
// current settings' traces, also when there was no run before.
void TForm1::Button5Click()
{
    Show(model_.Button5Click());
}

void TForm1::ScrollBar1Change()
{
    SliderMoved(ScrollBar1);
}

void TForm1::ScrollBar2Change()
{
    SliderMoved(ScrollBar2);
}

void TForm1::ScrollBar3Change()
{
    SliderMoved(ScrollBar3);
}

void TForm1::ScrollBar5Change()
{
    SliderMoved(ScrollBar5);
}
