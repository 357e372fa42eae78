#include "desktop/Unit1.h"

#include "desktop/Pictures.h"
#include "desktop/SliderBar.h"
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/UiFonts.h"
#include "desktop/ValueTexts.h"
#include "simulation/beam_tracer.h"
#include "simulation/ui_texts.h"
#include "simulation/window_layout.h"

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

namespace layout = bahnwender::layout;

QColor ToQColor(bahnwender::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QFont ToQFont(layout::Font font)
{
    return UiFont(font.pixelHeight, font.bold ? QFont::Bold : QFont::Normal);
}

bahnwender::PictureView ViewOf(const QImage& picture)
{
    return {picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()};
}

// Gives the control its name and its place and size from the layout table.
template <typename Control>
Control* Place(Control* control, const layout::Control& design)
{
    control->setObjectName(QLatin1String(design.name));
    control->setGeometry(design.box.left, design.box.top, design.box.width, design.box.height);
    return control;
}

QString CaptionOf(const layout::Control& design)
{
    return Translated("Window", design.caption);
}

void SetColours(QWidget* widget, QColor background, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFrame* MakePanel(const layout::Control& design, QWidget* parent)
{
    auto* panel = Place(new QFrame(parent), design);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetColours(panel, ToQColor(layout::panelColour), Qt::black);
    return panel;
}

// The captions on the slider panel: white, bold, 13 pixels high.
QLabel* MakeCaption(const layout::Control& design, QWidget* parent)
{
    auto* caption = Place(new QLabel(CaptionOf(design), parent), design);
    caption->setFont(ToQFont(layout::captionFont));
    SetColours(caption, ToQColor(layout::panelColour), Qt::white);
    return caption;
}

QScrollBar* MakeSlider(const layout::Control& design, QWidget* parent)
{
    const layout::Slider& range = design.slider;
    auto* slider = Place(new SliderBar(range.vertical ? Qt::Vertical : Qt::Horizontal, parent), design);
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(range.smallChange);
    slider->setPageStep(range.largeChange);
    slider->setValue(range.start);
    slider->setFocusPolicy(Qt::StrongFocus); // sliders answer the keyboard when focused
    return slider;
}

QPushButton* MakeButton(const layout::Control& design, QWidget* parent)
{
    return Place(new QPushButton(CaptionOf(design), parent), design);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , fieldMapPicture_(pictures::FieldMap())
    , fieldMap_(ViewOf(fieldMapPicture_))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Translated("Window", bahnwender::texts::windowTitle));
    setFont(ToQFont(layout::windowFont));
    SetColours(this, ToQColor(layout::windowColour), Qt::black);
    const layout::Box bounds = layout::restoredBounds; // the window opens maximised
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);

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
    Image1 = Place(new QLabel(this), layout::Named("Image1"));
    Image1->setPixmap(QPixmap::fromImage(fieldMapPicture_));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Shape1 = Place(new TargetShape(ToQColor(layout::targetColour), this), layout::Named("Shape1"));

    Label5 = Place(new QLabel(CaptionOf(layout::Named("Label5")), this), layout::Named("Label5"));
    Label5->setFont(ToQFont(layout::statusFont));
    SetColours(Label5, Qt::white, Qt::black);
    Label5->hide();

    PaintBox1 = Place(new TracePaintBox(this), layout::Named("PaintBox1"));
}

void TForm1::CreateSliderPanel()
{
    Panel1 = MakePanel(layout::Named("Panel1"), this);
    Label1 = MakeCaption(layout::Named("Label1"), Panel1);
    ScrollBar1 = MakeSlider(layout::Named("ScrollBar1"), Panel1);
    Label2 = MakeCaption(layout::Named("Label2"), Panel1);
    ScrollBar2 = MakeSlider(layout::Named("ScrollBar2"), Panel1);
    Label3 = MakeCaption(layout::Named("Label3"), Panel1);
    ScrollBar5 = MakeSlider(layout::Named("ScrollBar5"), Panel1);
    Label4 = MakeCaption(layout::Named("Label4"), Panel1);
    ScrollBar3 = MakeSlider(layout::Named("ScrollBar3"), Panel1); // vertical: 200 at the top end
}

void TForm1::CreateButtonPanel()
{
    Panel2 = MakePanel(layout::Named("Panel2"), this);
    Panel2->setFont(ToQFont(layout::buttonFont)); // used by its buttons
    Button1 = MakeButton(layout::Named("Button1"), Panel2);
    Button4 = MakeButton(layout::Named("Button4"), Panel2);
    Button2 = MakeButton(layout::Named("Button2"), Panel2);
    Button3 = MakeButton(layout::Named("Button3"), Panel2);
}

// The explanatory page, laid over the whole working area while it is shown.
void TForm1::CreateInfoOverlay()
{
    Panel3 = MakePanel(layout::Named("Panel3"), this);
    Image2 = Place(new QLabel(Panel3), layout::Named("Image2"));
    Image2->setPixmap(QPixmap::fromImage(pictures::Info()));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label6 = Place(new QLabel(CaptionOf(layout::Named("Label6")), Panel3), layout::Named("Label6"));
    Label6->setFont(ToQFont(layout::creditFont));
    SetColours(Label6, ToQColor(layout::panelColour), Qt::white);
    Button5 = MakeButton(layout::Named("Button5"), Panel3);
    Button5->setFont(ToQFont(layout::buttonFont));
    Panel3->hide();
}

void TForm1::SetTabOrder()
{
    for (std::size_t i = 1; i < std::size(layout::tabOrder); ++i)
        setTabOrder(findChild<QWidget*>(QLatin1String(layout::tabOrder[i - 1])),
                    findChild<QWidget*>(QLatin1String(layout::tabOrder[i])));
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

// What a screen reader announces for each control: its caption (or a name
// of its own) as the name, and what it does as the description.
void TForm1::DescribeForScreenReaders()
{
    for (const auto& d : bahnwender::texts::descriptions) {
        auto* control = findChild<QWidget*>(QLatin1String(d.control));
        const QString name = d.name ? Translated("Accessibility", d.name) : Translated("Window", layout::CaptionNaming(d.control));
        control->setAccessibleName(name);
        control->setAccessibleDescription(Translated("Accessibility", d.description));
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
    bahnwender::RunBeams(ReadRunSettings(), fieldMap_, PaintBox1->Layer());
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
    ScrollBar1->setValue(bahnwender::exampleSettings.fieldB1Position);
    ScrollBar5->setValue(bahnwender::exampleSettings.fieldB3Position);
    ScrollBar2->setValue(bahnwender::exampleSettings.dispersionPosition);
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
