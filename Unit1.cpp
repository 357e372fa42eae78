#include "Unit1.h"

#include "ValueTexts.h"
#include "Pictures.h"
#include "SliderBar.h"
#include "TargetShape.h"
#include "TracePaintBox.h"
#include "UiFonts.h"
#include "beam_tracer.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLocale>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

TForm1* Form1 = nullptr;

namespace {

const QColor windowColour(65, 65, 65);
const QColor panelColour(60, 60, 60);
const QColor targetColour(64, 128, 128);

bahnwender::PictureView ViewOf(const QImage& picture)
{
    return {picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()};
}

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

void SetColours(QWidget* widget, QColor background, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFrame* MakePanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetColours(panel, panelColour, Qt::black);
    return panel;
}

// The captions on the slider panel: white, bold, 13 pixels high.
QLabel* MakeCaption(const QString& text, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setFont(UiFont(13, QFont::Bold));
    SetColours(caption, panelColour, Qt::white);
    return caption;
}

QScrollBar* MakeSlider(Qt::Orientation orientation, int minimum, int maximum, int start, int smallChange, int largeChange,
                       QWidget* parent)
{
    auto* slider = new SliderBar(orientation, parent);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(smallChange);
    slider->setPageStep(largeChange);
    slider->setValue(start);
    slider->setFocusPolicy(Qt::StrongFocus); // sliders answer the keyboard when focused
    return slider;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , fieldMapPicture_(pictures::FieldMap())
    , fieldMap_(ViewOf(fieldMapPicture_))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Bahnwender"));
    setFont(UiFont(11, QFont::Normal));
    SetColours(this, windowColour, Qt::black);
    setGeometry(45, 228, 1097, 1191); // restored bounds; the window opens maximised

    CreatePaintArea();
    CreateSliderPanel();
    CreateButtonPanel();
    CreateInfoOverlay();
    SetTabOrder();
    DescribeForScreenReaders();
    // Handlers are bound last: setting the start values runs none of them.
    ConnectHandlers();
    ConnectReadouts();
    ScrollBar1->setFocus();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

// Stacked bottom to top: picture, target, status label, traces.
void TForm1::CreatePaintArea()
{
    using namespace bahnwender;
    Image1 = Place(new QLabel(this), "Image1", paintArea::left, paintArea::top, paintArea::width, paintArea::height);
    Image1->setPixmap(QPixmap::fromImage(fieldMapPicture_));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const TargetBounds target;
    Shape1 = Place(new TargetShape(targetColour, this), "Shape1", target.left, target.top, target.width, target.height);

    Label5 = Place(new QLabel(QStringLiteral("monoenergetisch"), this), "Label5", 16, 176, 104, 16);
    Label5->setFont(UiFont(13, QFont::Normal));
    SetColours(Label5, Qt::white, Qt::black);
    Label5->hide();

    PaintBox1 = Place(new TracePaintBox(this), "PaintBox1", paintArea::left, paintArea::top, paintArea::width, paintArea::height);
}

void TForm1::CreateSliderPanel()
{
    Panel1 = Place(MakePanel(this), "Panel1", 8, 432, 993, 137);
    Label1 = Place(MakeCaption(QStringLiteral("Magnetfeld B1, B2"), Panel1), "Label1", 16, 16, 126, 16);
    ScrollBar1 = Place(MakeSlider(Qt::Horizontal, 0, 3600, 2011, 1, 10, Panel1), "ScrollBar1", 16, 40, 233, 12);
    Label2 = Place(MakeCaption(QStringLiteral("Dispersion der Geschwindigkeit"), Panel1), "Label2", 312, 56, 220, 16);
    ScrollBar2 = Place(MakeSlider(Qt::Horizontal, 0, 180, 0, 3, 3, Panel1), "ScrollBar2", 312, 80, 233, 12);
    Label3 = Place(MakeCaption(QStringLiteral("Magnetfeld B3"), Panel1), "Label3", 16, 80, 100, 16);
    ScrollBar5 = Place(MakeSlider(Qt::Horizontal, 0, 8000, 0, 1, 10, Panel1), "ScrollBar5", 16, 104, 233, 12);
    Label4 = Place(MakeCaption(QStringLiteral("Position des Targets"), Panel1), "Label4", 776, 16, 145, 16);
    // Vertical: 200 at the top end, 400 at the bottom end.
    ScrollBar3 = Place(MakeSlider(Qt::Vertical, 200, 400, 300, 1, 1, Panel1), "ScrollBar3", 936, 16, 12, 113);
}

void TForm1::CreateButtonPanel()
{
    Panel2 = Place(MakePanel(this), "Panel2", 8, 576, 993, 73);
    Panel2->setFont(UiFont(13, QFont::Bold)); // used by its buttons
    Button1 = Place(new QPushButton(QStringLiteral("Start"), Panel2), "Button1", 600, 24, 83, 25);
    Button4 = Place(new QPushButton(QStringLiteral("Beispiel"), Panel2), "Button4", 696, 24, 83, 25);
    Button2 = Place(new QPushButton(QStringLiteral("Info"), Panel2), "Button2", 792, 24, 83, 25);
    Button3 = Place(new QPushButton(QStringLiteral("Ende"), Panel2), "Button3", 888, 24, 83, 25);
}

// The explanatory page, laid over the whole working area while it is shown.
void TForm1::CreateInfoOverlay()
{
    Panel3 = Place(MakePanel(this), "Panel3", 8, 8, 993, 665);
    Image2 = Place(new QLabel(Panel3), "Image2", 2, 8, 988, 597);
    Image2->setPixmap(QPixmap::fromImage(pictures::Info()));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label6 = Place(new QLabel(QStringLiteral("Bahnwender, 2026"), Panel3), "Label6", 864, 640, 119, 13);
    Label6->setFont(UiFont(11, QFont::Normal));
    SetColours(Label6, panelColour, Qt::white);
    Button5 = Place(new QPushButton(QStringLiteral("Zurück"), Panel3), "Button5", 448, 624, 105, 25);
    Button5->setFont(UiFont(13, QFont::Bold));
    Panel3->hide();
}

// Slider panel first, then the buttons: Start, Ende, Info, Beispiel; then
// the overlay's button, reachable only while the overlay is shown.
void TForm1::SetTabOrder()
{
    QWidget* const order[] = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar5, Button1, Button3, Button2, Button4, Button5};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // valueChanged comes only when the position really changes, whoever
    // changed it, and it comes for every position a dragged thumb reports.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);
}

// What a screen reader announces for each control: its caption as the name,
// and what it does as the description.
void TForm1::DescribeForScreenReaders()
{
    const struct {
        QWidget* control;
        const char* name;
        const char* description;
    } descriptions[] = {
        {ScrollBar1, "Magnetfeld B1, B2", "Stärke der Magnetfelder im ersten und zweiten Magneten; der zweite lenkt mit gleicher Stärke in die Gegenrichtung"},
        {ScrollBar2, "Dispersion der Geschwindigkeit", "Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden"},
        {ScrollBar3, "Position des Targets", "Höhe des Targets im Bild, von oben nach unten"},
        {ScrollBar5, "Magnetfeld B3", "Stärke des Magnetfelds im dritten Magneten"},
        {Button1, "Start", "Berechnet die Bahnen der fünf Elektronen und zeichnet sie"},
        {Button4, "Beispiel", "Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen"},
        {Button2, "Info", "Zeigt eine Erklärung des Magnetsystems"},
        {Button3, "Ende", "Beendet das Programm"},
        {Button5, "Zurück", "Schließt die Erklärung und zeichnet die Bahnen erneut"},
        {Image1, "Magnete", "Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt"},
        {PaintBox1, "Elektronenbahnen", "Die Bahnen der fünf Elektronen, blau gezeichnet"},
        {Shape1, "Target", "Das Metall-Target, in dem die Röntgenstrahlung entsteht"},
        {Label5, "Status", "Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen"},
        {Image2, "Erklärung", "Erklärung des achromatischen Umlenksystems mit drei Sektormagneten"},
    };
    for (const auto& d : descriptions) {
        d.control->setAccessibleName(QString::fromUtf8(d.name));
        d.control->setAccessibleDescription(QString::fromUtf8(d.description));
    }
}

// Each slider's tooltip tells the value it sets, and follows it. While a
// thumb is dragged the tooltip shows at once.
void TForm1::ConnectReadouts()
{
    const struct {
        QScrollBar* slider;
        QString (*text)(int position);
    } readouts[] = {
        {ScrollBar1, [](int position) { return FieldB1Readout(position, QLocale()); }},
        {ScrollBar5, [](int position) { return FieldB3Readout(position, QLocale()); }},
        {ScrollBar2, [](int position) { return DispersionReadout(position, QLocale()); }},
        {ScrollBar3, [](int position) { return TargetReadout(position); }},
    };
    for (const auto& readout : readouts) {
        QScrollBar* slider = readout.slider;
        const auto text = readout.text;
        slider->setToolTip(text(slider->value()));
        connect(slider, &QScrollBar::valueChanged, this, [slider, text](int position) {
            slider->setToolTip(text(position));
            if (slider->isSliderDown())
                QToolTip::showText(QCursor::pos(), slider->toolTip(), slider);
        });
    }
}

bahnwender::RunSettings TForm1::ReadRunSettings() const
{
    bahnwender::RunSettings settings;
    settings.fieldB1Position = ScrollBar1->value();
    settings.fieldB3Position = ScrollBar5->value();
    settings.dispersionPosition = ScrollBar2->value();
    settings.target = {Shape1->x(), Shape1->y(), Shape1->width(), Shape1->height()};
    return settings;
}

// The Start action: the one entry to the simulation. Everything else that
// changes what the beam would do ends by clicking this button in code.
void TForm1::Button1Click()
{
    Label5->show();
    bahnwender::RunBeams(ReadRunSettings(), fieldMap_, *PaintBox1);
    PaintBox1->ShowRun();
}

// Shows the explanatory page. Keyboard users land on its "Zurück" button,
// rather than on a control the page now covers.
void TForm1::Button2Click()
{
    Panel3->show();
    Button5->setFocus();
}

void TForm1::Button3Click()
{
    close();
}

// Settings for which all five traces end in the target. Each slider that
// really moves makes a run of its own; the last run is the Start action's.
void TForm1::Button4Click()
{
    ScrollBar1->setValue(1363);
    ScrollBar5->setValue(5355);
    ScrollBar2->setValue(120);
    Button1->click();
}

// Hides the page, lets the uncovered window repaint now, then runs the beam
// again, so that the paint area shows the traces of the current settings,
// also when there was no run before.
void TForm1::Button5Click()
{
    Panel3->hide();
    Button2->setFocus();
    QApplication::processEvents();
    Button1->click();
}

void TForm1::ScrollBar1Change()
{
    Button1->click();
}

void TForm1::ScrollBar2Change()
{
    Button1->click();
    Label5->setText(DispersionText(ScrollBar2->value(), QLocale()));
    Label5->adjustSize();
}

void TForm1::ScrollBar3Change()
{
    Shape1->move(Shape1->x(), ScrollBar3->value());
    Button1->click();
}

void TForm1::ScrollBar5Change()
{
    Button1->click();
}
