// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Unit1.h"

#include "desktop/Accessibility.h"
#include "desktop/ControlBuilder.h"
#include "desktop/ExtrasMenu.h"
#include "desktop/HandoutPicture.h"
#include "desktop/HitWorker.h"
#include "desktop/MapPicture.h"
#include "desktop/FocusRing.h"
#include "desktop/Language.h"
#include "desktop/Pictures.h"
#include "desktop/ReadingsGrid.h"
#include "desktop/PixelPicture.h"
#include "desktop/RestoredBounds.h"
#include "desktop/SliderBar.h"
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/UiFonts.h"
#include "desktop/ZoomArea.h"
#include "core/window/handout.h"
#include "core/texts/ui_texts.h"
#include "core/window/window_layout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace {

namespace layout = bahnwender::layout;

// The kind of file "Bild speichern" writes, as its dialog names it.
// A control's line of the layout table, for a name known only at run time.
const layout::Control& DesignOf(std::string_view name)
{
    for (const layout::Control& control : layout::controls)
        if (name == control.name)
            return control;
    Q_UNREACHABLE();
}

constexpr const char* pngFiles = QT_TRANSLATE_NOOP("Window", "PNG-Bilder (*.png)");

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
    CreateTaskStrip(); // before the pages, which cover it
    CreateInfoOverlay();
    CreateBands();
    CreateReadingsPage();
    CreateMapPage();
    CreateMenu();
    SetTabOrder();
    ShowModel();
    bandWorker_ = std::make_unique<HitWorker>(this);
    mapWorker_ = std::make_unique<HitWorker>(this);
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
    // The ring lies on whichever control's parent had the focus last, which
    // need not be inside this window any more; it goes with the window.
    delete focusRing_;
    // A computation still running is stopped and waited for; what it would
    // have handed back is never shown.
    bandWorker_.reset();
    mapWorker_.reset();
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
    Button6 = build.Button(layout::Named("Button6"), Panel2);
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

// Under the field sliders, hidden until asked for.
void TForm1::CreateBands()
{
    Image3 = ModelPicture("Image3", Panel1);
    Image4 = ModelPicture("Image4", Panel1);
    Label12 = PageText("Label12", Panel1, layout::readoutFont);
    Image6 = ModelPicture("Image6", Panel1);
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
    Image5 = build.Place(new MapPicture(PixelsOf("Image5"), Panel5), DesignOf("Image5"));
    Label16 = PageText("Label16", Panel5, layout::readoutFont);
    Label17 = PageText("Label17", Panel5, layout::readoutFont);
    Label18 = PageText("Label18", Panel5, layout::readoutFont);
    Label18->setWordWrap(true);
    Label18->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Button9 = build.Button(layout::Named("Button9"), Panel5, layout::buttonFont);
}

void TForm1::CreateMenu()
{
    menu_ = new ExtrasMenu(this);
    // The window's typeface, growing with the zoom as the buttons do.
    menu_->setFont(UiFont(layout::readoutFont.pixelHeight, QFont::Normal));
    zoomArea_->Layout().AddFont(menu_, layout::readoutFont.pixelHeight);
    Button6->setMenu(menu_);
}

PixelPicture* TForm1::ModelPicture(std::string_view name, QWidget* parent)
{
    ControlBuilder build(zoomArea_->Layout());
    return build.Place(new PixelPicture(PixelsOf(name), parent), DesignOf(name));
}

// The model's RGBA pixels, in the size of the picture's box.
QImage TForm1::PixelsOf(std::string_view name) const
{
    const bahnwender::Rect box = DesignOf(name).box;
    const std::vector<std::uint8_t>& pixels = model_.Pixels(name);
    if (pixels.size() < std::size_t(box.width) * std::size_t(box.height) * 4) {
        QImage nothing(box.width, box.height, QImage::Format_RGBA8888);
        nothing.fill(Qt::transparent); // a new QImage's pixels are whatever the memory held
        return nothing;
    }
    return QImage(pixels.data(), box.width, box.height, box.width * 4, QImage::Format_RGBA8888).copy();
}

// A fixed text in white on its panel.
QLabel* TForm1::PageText(std::string_view name, QWidget* parent, layout::Font font)
{
    ControlBuilder build(zoomArea_->Layout());
    const layout::Control& design = DesignOf(name);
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
    connect(menu_->Readings(), &QAction::triggered, this, &TForm1::ShowReadings);
    connect(menu_->Bands(), &QAction::triggered, this, &TForm1::ToggleBands);
    connect(menu_->Map(), &QAction::triggered, this, &TForm1::ShowMap);
    Image5->OnChosen([this](QPoint cell) { Show(model_.MapCellChosen(cell.x(), cell.y())); });
    Image5->OnCursorMoved([this](QPoint cell) { MapCursorMoved(cell); });
    connect(menu_->CopyPicture(), &QAction::triggered, this, &TForm1::CopyPicture);
    connect(menu_->SavePicture(), &QAction::triggered, this, &TForm1::SavePicture);
    connect(menu_->Share(), &QAction::triggered, this, &TForm1::ShareSetting);
    for (std::size_t i = 0; i < menu_->Tasks().size(); ++i) {
        const auto level = bahnwender::tasks::Level(int(i) + 1);
        connect(menu_->Tasks()[i], &QAction::triggered, this, [this, level] { OpenTaskOfLevel(level); });
    }
    // valueChanged comes only when the position really changes, and it
    // comes for every position a dragged thumb reports; never for a
    // position the model set (see Show).
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);
}

// The keyboard: Escape closes the page shown as its "Zurück" does; Return and
// Enter press the focused button as the space bar does; the focused control
// wears a ring that shows on every background, at every zoom.
void TForm1::ConnectKeyboard()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { Show(model_.Escape()); });
    for (QPushButton* button : {Button1, Button4, Button2, Button3, Button5, Button6, Button7, Button8, Button9, Button10, Button11, Button12})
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

// While a page is shown, Tab and Shift+Tab stay on what it shows: the
// controls it covers are out of reach.
bool TForm1::focusNextPrevChild(bool next)
{
    QWidget* page = nullptr;
    for (const layout::Page& p : layout::pages)
        if (model_.IsShown(p.panel))
            page = Control(p.panel);
    if (!page)
        return QWidget::focusNextPrevChild(next);
    QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : page;
    QWidget* candidate = from;
    for (int steps = 0; steps < 1000; ++steps) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == from)
            break;
        if (page->isAncestorOf(candidate) && candidate->isVisibleTo(page) && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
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
    for (std::string_view name : changes.pictures)
        Control<PixelPicture>(name)->SetPicture(PixelsOf(name));
    for (std::string_view name : changes.shown)
        Control(name)->show();
    for (std::string_view name : changes.hidden)
        Control(name)->hide();
    // Greyed out before the focus moves: a task's first free slider takes it
    // from a given one, which no longer can.
    for (std::string_view name : changes.disabled)
        Control(name)->setEnabled(false);
    for (std::string_view name : changes.enabled)
        Control(name)->setEnabled(true);
    if (!changes.focus.empty())
        Control(changes.focus)->setFocus();
    PaintBox1->ShowChanged(changes.traces);
    for (std::string_view name : changes.texts)
        if (ShowText(name) == Label5)
            zoomArea_->Layout().SizeToText(Label5); // once it changed, the status label takes the room its text needs
    TellScreenReaders(*this, model_, changes.described);
    if (!changes.announcement.empty())
        Control<SpokenLabel>(layout::spokenLabel)->Announce(QString::fromStdString(changes.announcement));
    menu_->Bands()->setChecked(model_.BandsShown());
    // While a task is open the bands and the map would show its solution:
    // the model refuses them, and their items say so.
    menu_->Bands()->setEnabled(!model_.TaskOpen());
    menu_->Map()->setEnabled(!model_.TaskOpen());
    StartHitJobs(changes);
    if (changes.close)
        close();
}

namespace {

// The bands the job asks for; the one it does not stays empty.
std::optional<bahnwender::HitBands> CountBands(const bahnwender::WindowModel::HitJob& job,
                                               const bahnwender::FieldBitmap& bitmap, const std::atomic<bool>& cancel,
                                               const bahnwender::HitOptions& options)
{
    using bahnwender::Slider;
    if (job.b1Band && job.b3Band)
        return bahnwender::ComputeBands(job.settings, bitmap, cancel, options);
    bahnwender::HitBands bands;
    if (job.b1Band || job.b3Band) {
        std::optional<std::vector<std::uint8_t>> band =
            bahnwender::ComputeBand(job.settings, bitmap, job.b1Band ? Slider::B1 : Slider::B3, cancel, options);
        if (!band)
            return std::nullopt;
        (job.b1Band ? bands.b1 : bands.b3) = std::move(*band);
    }
    return bands;
}

} // namespace

void TForm1::StartHitJobs(const bahnwender::WindowChanges& changes)
{
    using bahnwender::WindowModel;
    if (!changes.bandsWanted && !changes.mapWanted)
        return;
    const bahnwender::FieldBitmap& bitmap = model_.HitBitmap(); // made here, on this thread, before any worker reads it
    // Two threads for each computation: the window's own thread stays free.
    const bahnwender::HitOptions options{.threads = 2};
    if (changes.bandsWanted) {
        const WindowModel::HitJob job = model_.BandJob();
        bandWorker_->Run([this, job, &bitmap, options](const std::atomic<bool>& cancel) -> HitWorker::Delivery {
            std::optional<bahnwender::HitBands> bands = CountBands(job, bitmap, cancel, options);
            if (!bands)
                return {};
            return [this, generation = job.generation, bands = std::move(*bands)] { Show(model_.BandsReady(generation, bands)); };
        });
    }
    if (changes.mapWanted) {
        const WindowModel::HitJob job = model_.MapJob();
        const bahnwender::Rect box = DesignOf("Image5").box;
        const bahnwender::MapSize size{box.width, box.height};
        mapWorker_->Run([this, job, &bitmap, options, size](const std::atomic<bool>& cancel) -> HitWorker::Delivery {
            std::optional<bahnwender::HitMap> map = bahnwender::ComputeMap(job.settings, bitmap, size, cancel, options);
            if (!map)
                return {};
            return [this, generation = job.generation, map = std::move(*map)] { Show(model_.MapReady(generation, map)); };
        });
    }
}

// Said with the values the cell stands for, as the readouts say them.
void TForm1::MapCursorMoved(QPoint cell)
{
    const QString where = QString::fromStdString(model_.MapCellText(cell.x(), cell.y()));
    const QString base = QString::fromStdString(model_.AccessibleDescription("Image5"));
    Image5->setAccessibleDescription(base.isEmpty() ? where : base + QLatin1Char(' ') + where);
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

// --- The menu behind "Extras" ---------------------------------------------

// The table is filled before the page shows, so that a screen reader finds
// it complete as the focus moves onto the page.
void TForm1::ShowReadings()
{
    const std::string table = bahnwender::ReadingsTable(model_.Readings(), translator_, QLocale().decimalPoint().toStdString());
    Grid1->ShowTable(table);
    Show(model_.ShowReadings());
}

// Tab-separated, with the user's decimal separator: pasted into a
// spreadsheet in the user's language, each value lands in a cell of its own
// and is read as a number.
void TForm1::Button7Click()
{
    Show(model_.Button7Click());
    const std::string table = bahnwender::ReadingsTable(model_.Readings(), translator_, QLocale().decimalPoint().toStdString());
    QGuiApplication::clipboard()->setText(QString::fromStdString(table));
}

void TForm1::Button8Click()
{
    Show(model_.Button8Click());
}

void TForm1::ToggleBands()
{
    Show(model_.ToggleBands());
}

// The cursor starts on the cell of the current setting.
void TForm1::ShowMap()
{
    const bahnwender::Pixel cell = model_.MapCell();
    Image5->SetCursor(QPoint(cell.px, cell.py));
    Show(model_.ShowMap());
}

void TForm1::Button9Click()
{
    Show(model_.Button9Click());
}

void TForm1::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(Picture());
}

void TForm1::SavePicture()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString proposed = QDir(folder).filePath(QString::fromStdString(bahnwender::PictureFileName(model_.CurrentSetting())));
    const QString fileName = QFileDialog::getSaveFileName(this, Translated("Menu", bahnwender::texts::savePictureItem), proposed,
                                                          Translated("Window", pngFiles));
    if (!fileName.isEmpty())
        SavePictureTo(fileName);
}

bool TForm1::SavePictureTo(const QString& fileName)
{
    return Picture().save(fileName, "PNG");
}

void TForm1::ShareSetting()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(bahnwender::ShareLine(model_)));
}

// --- Tasks ------------------------------------------------------------------

// A new task each time: the model leaves the choice among the level's
// tasks to its caller, so that it stays deterministic.
void TForm1::OpenTaskOfLevel(bahnwender::tasks::Level level)
{
    Show(model_.OpenTaskOfLevel(level, QRandomGenerator::global()->generate()));
}

void TForm1::Button10Click()
{
    Show(model_.Button10Click());
}

void TForm1::Button11Click()
{
    Show(model_.Button11Click());
}

void TForm1::Button12Click()
{
    Show(model_.Button12Click());
}

void TForm1::OpenSetting(const bahnwender::SharedSetting& setting)
{
    Show(model_.Open(setting));
}

// Drawn as the window draws it, at zoom 1 for the time it takes: the same
// pixels whatever zoom the window shows.
QImage TForm1::Picture()
{
    ZoomedLayout& zoomed = zoomArea_->Layout();
    const double zoom = zoomed.Zoom();
    if (zoom != 1.0)
        zoomed.Apply(1.0);
    QImage area(bahnwender::paintArea::width, bahnwender::paintArea::height, QImage::Format_RGB32);
    area.fill(ToQColor(layout::windowColour));
    {
        QPainter painter(&area);
        const QPoint origin(bahnwender::paintArea::left, bahnwender::paintArea::top);
        for (QWidget* control : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Label5),
                                 static_cast<QWidget*>(PaintBox1)})
            if (!control->isHidden())
                control->render(&painter, control->pos() - origin, QRegion(), QWidget::DrawChildren);
    }
    if (zoom != 1.0)
        zoomed.Apply(zoom);
    return WithCaptionStrip(area, QString::fromStdString(bahnwender::PictureCaption(model_)),
                            UiFont(layout::windowFont.pixelHeight, QFont::Normal));
}
