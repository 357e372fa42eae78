// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, built from the layout table: each at its place and
// size times the zoom, in the table's order, and bound to its handler.
#include "desktop/Unit1.h"

#include "desktop/Accessibility.h"
#include "desktop/ControlBuilder.h"
#include "desktop/ExtrasMenu.h"
#include "desktop/Language.h"
#include "desktop/MapPicture.h"
#include "desktop/MapPlot.h"
#include "desktop/Pictures.h"
#include "desktop/PixelPicture.h"
#include "desktop/ReadingsGrid.h"
#include "desktop/SliderBar.h"
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/UiFonts.h"
#include "desktop/ZoomArea.h"
#include "core/window/window_layout.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace layout = bahnwender::layout;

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
    Button6 = build.Button(layout::Named("Button6"), Panel2);
    Label25 = build.PanelText(layout::Named(layout::noticeLabel), Panel2, layout::readoutFont);
    Label25->hide();
    noticeTimer_ = new QTimer(this);
    noticeTimer_->setSingleShot(true);
    noticeTimer_->setInterval(layout::noticeSeconds * 1000);
    connect(noticeTimer_, &QTimer::timeout, Label25, &QLabel::hide);
}

// Hidden until a task is posed. Its texts wrap inside their boxes, from the
// top: a task's description and a check's feedback run to two or three lines.
void TForm1::CreateTaskStrip()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel6 = build.Panel(layout::Named("Panel6"), zoomArea_->ClientArea(), layout::buttonFont); // its buttons' font
    Label19 = build.PanelText(layout::Named("Label19"), Panel6, layout::readoutFont);
    Label20 = build.PanelText(layout::Named("Label20"), Panel6, layout::readoutFont);
    for (QLabel* label : {Label19, Label20}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Button10 = build.Button(layout::Named("Button10"), Panel6);
    Button11 = build.Button(layout::Named("Button11"), Panel6);
    Button12 = build.Button(layout::Named("Button12"), Panel6);
}

// Above the strip while a lesson runs.
void TForm1::CreateLessonBar()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel7 = build.Panel(layout::Named("Panel7"), zoomArea_->ClientArea(), layout::buttonFont); // its button's font
    Label21 = build.PanelText(layout::Named("Label21"), Panel7, layout::readoutFont);
    Button13 = build.Button(layout::Named("Button13"), Panel7);
}

// The explanatory page, laid over the whole working area while it is shown.
void TForm1::CreateInfoOverlay()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel3 = build.Panel(layout::Named("Panel3"), zoomArea_->ClientArea());
    // Read when the page is first shown, not at start.
    const auto infoPicture = [language = CurrentLanguage()] { return pictures::Info(language); };
    Image2 = build.Place(new PixelPicture(infoPicture, Panel3), layout::Named("Image2"));
    Image2->setFocusPolicy(Qt::TabFocus); // so that a screen reader reaches the page's text
    Label6 = build.Place(new QLabel(CaptionOf(layout::Named("Label6")), Panel3), layout::Named("Label6"), layout::creditFont);
    SetColours(Label6, ToQColor(layout::panelColour), Qt::white);
    Button5 = build.Button(layout::Named("Button5"), Panel3, layout::buttonFont);
}

// Under the field sliders, hidden until asked for.
void TForm1::CreateBands()
{
    Image3 = ModelPicture(layout::sliderBands[0].band, Panel1);
    Image4 = ModelPicture(layout::sliderBands[1].band, Panel1);
    Label12 = PageText("Label12", Panel1, layout::readoutFont);
    Image6 = ModelPicture(layout::legendScale, Panel1);
    Label13 = PageText("Label13", Panel1, layout::readoutFont);
}

// Laid over the working area as the info page is.
void TForm1::CreateReadingsPage()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel4 = build.Panel(layout::Named("Panel4"), zoomArea_->ClientArea());
    Label14 = PageText("Label14", Panel4, layout::captionFont);
    Grid1 = build.Place(new ReadingsGrid(Panel4), layout::Named("Grid1"), layout::windowFont);
    Button7 = build.Button(layout::Named("Button7"), Panel4, layout::buttonFont);
    Button8 = build.Button(layout::Named("Button8"), Panel4, layout::buttonFont);
}

void TForm1::CreateMapPage()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel5 = build.Panel(layout::Named("Panel5"), zoomArea_->ClientArea());
    Label15 = PageText("Label15", Panel5, layout::captionFont);
    // The plot first: the cells lie over it.
    Image7 = build.Place(new MapPlotView(Panel5), layout::Named(layout::mapPlot));
    Image5 = build.Place(new MapPicture(PixelsOf(layout::mapPicture), Panel5), layout::Named(layout::mapPicture));
    // Over the cells, which show greyed under it; clicks go through to them.
    Label26 = PageText(layout::mapStatusLabel, Panel5, layout::captionFont);
    Label26->setAlignment(Qt::AlignCenter);
    Label26->setWordWrap(true);
    Label26->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label18 = PageText("Label18", Panel5, layout::readoutFont);
    Label18->setWordWrap(true);
    Label18->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Button9 = build.Button(layout::Named("Button9"), Panel5, layout::buttonFont);
}

// Laid over the working area as the readings are.
void TForm1::CreateLessonPage()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel8 = build.Panel(layout::Named("Panel8"), zoomArea_->ClientArea());
    Label22 = PageText("Label22", Panel8, layout::captionFont);
    Label27 = PageText(layout::lessonTotal, Panel8, layout::captionFont);
    // In the readouts' size, a row a task: read at a glance.
    Grid2 = build.Place(new ReadingsGrid(Panel8), layout::Named("Grid2"), layout::readoutFont);
    Grid2->SetRowHeight(layout::tableRowHeight, layout::readoutFont.pixelHeight);
    Grid2->horizontalHeader()->setStretchLastSection(false);
    Button14 = build.Button(layout::Named("Button14"), Panel8, layout::buttonFont);
    Button15 = build.Button(layout::Named("Button15"), Panel8, layout::buttonFont);
}

// Digits only, and on a touch screen the keyboard for them. The caption is
// the entry's label, which names it for screen readers.
void TForm1::CreateTaskEntry()
{
    ControlBuilder build(zoomArea_->Layout());
    Panel9 = build.Panel(layout::Named("Panel9"), zoomArea_->ClientArea(), layout::buttonFont); // its buttons' font
    Label23 = build.Caption(layout::Named("Label23"), Panel9);
    Edit1 = build.Place(new QLineEdit(Panel9), layout::Named("Edit1"), layout::readoutFont);
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit1));
    Edit1->setMaxLength(layout::taskEntry.longest);
    Edit1->setInputMethodHints(Qt::ImhDigitsOnly);
    Label23->setBuddy(Edit1);
    Button16 = build.Button(layout::Named("Button16"), Panel9);
    Button17 = build.Button(layout::Named("Button17"), Panel9);
    Label24 = build.PanelText(layout::Named("Label24"), Panel9, layout::readoutFont);
    Label24->setWordWrap(true);
    Label24->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TForm1::CreateMenu()
{
    menu_ = new ExtrasMenu(this, [this](const bahnwender::MenuItem& item, std::string_view code) { MenuItemChosen(item, code); });
    menu_->Retranslate(CurrentLanguage());
    // The window's typeface, growing with the zoom as the buttons do.
    menu_->setFont(UiFont(layout::readoutFont.pixelHeight, QFont::Normal));
    zoomArea_->Layout().AddFont(menu_, layout::readoutFont.pixelHeight);
    Button6->setMenu(menu_);
}

PixelPicture* TForm1::ModelPicture(std::string_view name, QWidget* parent)
{
    ControlBuilder build(zoomArea_->Layout());
    return build.Place(new PixelPicture(PixelsOf(name), parent), *layout::ControlNamed(name));
}

// A fixed text in white on its panel.
QLabel* TForm1::PageText(std::string_view name, QWidget* parent, layout::Font font)
{
    ControlBuilder build(zoomArea_->Layout());
    const layout::Control& design = *layout::ControlNamed(name);
    QLabel* label = build.Place(new QLabel(CaptionOf(design), parent), design, font);
    SetColours(label, ToQColor(layout::panelColour), Qt::white);
    return label;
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
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    connect(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    connect(Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    connect(Button16, &QPushButton::clicked, this, &TForm1::Button16Click);
    connect(Button17, &QPushButton::clicked, this, &TForm1::Button17Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::Button16Click);
    Image5->OnChosen([this](QPoint cell) { Show(model_.MapCellChosen(cell.x(), cell.y())); });
    Image5->OnCursorMoved([this](QPoint cell) { MapCursorMoved(cell); });
    // valueChanged comes only when the position really changes, and it
    // comes for every position a dragged thumb reports; never for a
    // position the model set (see Show).
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);
}

// Every caption of the layout table, the menu, the names and descriptions
// for screen readers, the window's title and the info page, in the
// language now installed.
void TForm1::Retranslate()
{
    setWindowTitle(Translated("Window", bahnwender::texts::windowTitle));
    for (const layout::Control& control : layout::controls) {
        if (!control.caption)
            continue;
        if (auto* button = Control<QPushButton>(control.name))
            button->setText(CaptionOf(control));
        else if (auto* label = Control<QLabel>(control.name))
            label->setText(CaptionOf(control));
    }
    menu_->Retranslate(CurrentLanguage());
    Image2->SetSource([language = CurrentLanguage()] { return pictures::Info(language); });
    Image2->setAccessibleDescription(InfoPageText());
    NameForScreenReaders(*this, model_);
}
