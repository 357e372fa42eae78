// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Unit1.h"

#include "desktop/Accessibility.h"
#include "desktop/ControlBuilder.h"
#include "desktop/FocusRing.h"
#include "desktop/Language.h"
#include "desktop/Pictures.h"
#include "desktop/PixelPicture.h"
#include "desktop/SliderBar.h"
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/UiFonts.h"
#include "desktop/ValueTexts.h"
#include "desktop/Zoom.h"
#include "simulation/beam_tracer.h"
#include "simulation/info_page_text.h"
#include "simulation/ui_texts.h"
#include "simulation/window_layout.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

TForm1* Form1 = nullptr;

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
{
    LoadBundledFonts();
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Translated("Window", bahnwender::texts::windowTitle));
    setFont(UiFont(layout::windowFont.pixelHeight, QFont::Normal));
    layout_.AddFont(this, layout::windowFont.pixelHeight);
    SetColours(this, ToQColor(layout::windowColour), Qt::black);
    KeepRestoredBoundsOnScreen(); // the window opens maximised

    CreateClientArea();
    CreatePaintArea();
    CreateSliderPanel();
    CreateButtonPanel();
    CreateInfoOverlay();
    SetTabOrder();
    DescribeForScreenReaders();
    // The readouts follow a slider before its handler runs the beam, so that
    // what a run tells screen readers has the slider's new value in it.
    ConnectReadouts();
    // Handlers are bound last: setting the start values runs none of them.
    ConnectHandlers();
    ConnectZoomKeys();
    ConnectKeyboard();
    ScrollBar1->setFocus();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
    // The controls go when QWidget's destructor runs, after this one: focus
    // changes and events on the way must no longer reach the window.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
}

// The controls lie on a client area inside a scroll area without a frame:
// where the window is large enough the scroll area is invisible and the
// client area's pixels are the window's.
void TForm1::CreateClientArea()
{
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("ScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus); // Tab goes from control to control, never to the area itself
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(scrollArea_->viewport(), ToQColor(layout::windowColour), Qt::black);
    ClientArea = new QWidget;
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    SetColours(ClientArea, ToQColor(layout::windowColour), Qt::black);
    ClientArea->resize(layout::clientWidth, layout::clientHeight);
    scrollArea_->setWidget(ClientArea);
    scrollArea_->setGeometry(rect());
    // A control reached with the keyboard is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && ClientArea->isAncestorOf(now))
            scrollArea_->ensureWidgetVisible(now, 8, 8);
    });
}

// Stacked bottom to top: picture, target, status label, traces.
void TForm1::CreatePaintArea()
{
    ControlBuilder build(layout_);
    Image1 = build.Place(new PixelPicture(fieldMapPicture_, ClientArea), layout::Named("Image1"));
    Shape1 = build.Place(new TargetShape(ToQColor(layout::targetColour), ClientArea), layout::Named("Shape1"));
    Label5 = build.Place(new AnnouncedLabel(ClientArea), layout::Named("Label5"), layout::statusFont);
    Label5->setText(CaptionOf(layout::Named("Label5")));
    SetColours(Label5, Qt::white, Qt::black);
    Label5->hide();
    PaintBox1 = build.Place(new TracePaintBox(ClientArea), layout::Named("PaintBox1"));
}

void TForm1::CreateSliderPanel()
{
    ControlBuilder build(layout_);
    Panel1 = build.Panel(layout::Named("Panel1"), ClientArea);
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
    for (const auto& pair : layout::sliderRoles)
        findChild<QLabel*>(QLatin1String(pair.caption))->setBuddy(findChild<QWidget*>(QLatin1String(pair.slider)));
}

void TForm1::CreateButtonPanel()
{
    ControlBuilder build(layout_);
    Panel2 = build.Panel(layout::Named("Panel2"), ClientArea, layout::buttonFont); // its buttons' font
    Label7 = build.Place(new SpokenLabel(Panel2), layout::Named("Label7"), layout::resultFont);
    SetColours(Label7, ToQColor(layout::panelColour), Qt::white);
    Button1 = build.Button(layout::Named("Button1"), Panel2);
    Button4 = build.Button(layout::Named("Button4"), Panel2);
    Button2 = build.Button(layout::Named("Button2"), Panel2);
    Button3 = build.Button(layout::Named("Button3"), Panel2);
}

// The explanatory page, laid over the whole working area while it is shown.
void TForm1::CreateInfoOverlay()
{
    ControlBuilder build(layout_);
    Panel3 = build.Panel(layout::Named("Panel3"), ClientArea);
    Image2 = build.Place(new PixelPicture(pictures::Info(CurrentLanguage()), Panel3), layout::Named("Image2"));
    Image2->setFocusPolicy(Qt::TabFocus); // so that a screen reader reaches the page's text
    Label6 = build.Place(new QLabel(CaptionOf(layout::Named("Label6")), Panel3), layout::Named("Label6"), layout::creditFont);
    SetColours(Label6, ToQColor(layout::panelColour), Qt::white);
    Button5 = build.Button(layout::Named("Button5"), Panel3, layout::buttonFont);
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
        // A label whose text is news keeps its text as its name.
        if (!dynamic_cast<AnnouncedLabel*>(control)) {
            const char* name = d.name ? d.name : layout::CaptionNaming(d.control);
            control->setAccessibleName(Translated(d.name ? "Accessibility" : "Window", name));
        }
        control->setAccessibleDescription(Translated("Accessibility", d.description));
    }
    // A slider's description is its value in words (see TellScreenReaders);
    // what it sets is said by its caption.
    for (const auto& pair : layout::sliderRoles) {
        auto* slider = findChild<QWidget*>(QLatin1String(pair.slider));
        findChild<QWidget*>(QLatin1String(pair.caption))->setAccessibleDescription(slider->accessibleDescription());
    }
    for (QPushButton* button : {Button1, Button4, Button2, Button3})
        purposes_.insert(button, button->accessibleDescription());
    // The page's text, for those who cannot read it off the picture.
    QStringList page{Translated("InfoPage", bahnwender::infoPage::heading)};
    for (const char* paragraph : bahnwender::infoPage::paragraphs)
        page << Translated("InfoPage", paragraph);
    page << Translated("InfoPage", bahnwender::infoPage::diagramCaption);
    Image2->setAccessibleDescription(page.join(QLatin1Char('\n')));
}

// Each slider's value in words shows beside it, as its tooltip and as its
// value for screen readers, and follows it. While a thumb is dragged the
// tooltip shows at once.
void TForm1::ConnectReadouts()
{
    const struct {
        QScrollBar* slider;
        QLabel* readout;
        QString (*text)(int position);
    } readouts[] = {
        {ScrollBar1, Label8, [](int position) { return FieldB1Readout(position, QLocale()); }},
        {ScrollBar5, Label10, [](int position) { return FieldB3Readout(position, QLocale()); }},
        {ScrollBar2, Label9, [](int position) { return DispersionReadout(position, QLocale()); }},
        {ScrollBar3, Label11, [](int position) { return TargetReadout(position); }},
    };
    for (const auto& r : readouts) {
        auto* slider = static_cast<SliderBar*>(r.slider);
        QLabel* readout = r.readout;
        const auto text = r.text;
        const auto show = [slider, readout, text](int position) {
            const QString words = text(position);
            readout->setText(words);
            slider->SetValueText(words);
            slider->setToolTip(words);
        };
        show(slider->value());
        connect(slider, &QScrollBar::valueChanged, this, [slider, show](int position) {
            show(position);
            if (slider->isSliderDown())
                QToolTip::showText(QCursor::pos(), slider->toolTip(), slider);
        });
    }
    TellScreenReaders(); // every run tells them from now on
}

// The keyboard: Escape closes the info page as "Zurück" does; Return and
// Enter press the focused button as the space bar does; the focused control
// wears a ring that shows on every background.
void TForm1::ConnectKeyboard()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (Panel3->isVisible())
            Button5->click();
    });
    for (QPushButton* button : {Button1, Button4, Button2, Button3, Button5})
        button->installEventFilter(this);
    focusRing_ = new FocusRing(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusRing_->Surround(now); });
}

// While the info page is shown, Tab and Shift+Tab stay on what it shows:
// the controls it covers are out of reach.
bool TForm1::focusNextPrevChild(bool next)
{
    if (!Panel3->isVisible())
        return QWidget::focusNextPrevChild(next);
    // The page's picture and its button: either way, Tab goes to the other.
    QWidget* other = QApplication::focusWidget() == Image2 ? static_cast<QWidget*>(Button5) : Image2;
    other->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// How many of the run's electrons reached the target, in words.
void TForm1::ShowResult(const bahnwender::RunOutcome& outcome)
{
    static_cast<SpokenLabel*>(Label7)->Announce(Translated("Status", bahnwender::texts::onTarget).arg(outcome.OnTarget()).arg(bahnwender::particlesPerRun));
    TellScreenReaders();
}

// A screen reader presents a change of the focused control's description
// (and not much else that changes elsewhere in a window). So the controls
// that a run follows carry in their description what changes while they are
// used: a slider its value in words, every control the last run's result.
void TForm1::TellScreenReaders()
{
    const QString result = Label7->text();
    const auto describe = [&result](QWidget* control, const QString& what) {
        const QString description = result.isEmpty() ? what : what + QLatin1String(". ") + result;
        if (control->accessibleDescription() != description)
            control->setAccessibleDescription(description);
    };
    for (QScrollBar* slider : {ScrollBar1, ScrollBar2, ScrollBar5, ScrollBar3})
        describe(slider, static_cast<SliderBar*>(slider)->ValueText());
    for (auto purpose = purposes_.cbegin(); purpose != purposes_.cend(); ++purpose)
        describe(purpose.key(), purpose.value());
}

// Ctrl+Plus and Ctrl+Minus step the zoom, Ctrl+0 fits it to the window
// again; Ctrl with the wheel steps it too (see eventFilter).
void TForm1::ConnectZoomKeys()
{
    const auto bind = [this](QKeySequence keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence::ZoomIn, [this] { SetZoom(zoom::Step(Zoom(), +1)); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { SetZoom(zoom::Step(Zoom(), +1)); }); // "+" without Shift
    bind(QKeySequence::ZoomOut, [this] { SetZoom(zoom::Step(Zoom(), -1)); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { SetZoom(std::nullopt); });
    qApp->installEventFilter(this);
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
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((wheel->modifiers() & Qt::ControlModifier) && widget && widget->window() == this) {
            // One notch is 120; touchpads send smaller steps, which add up.
            wheelZoom_ += wheel->angleDelta().y();
            for (; wheelZoom_ >= 120; wheelZoom_ -= 120)
                SetZoom(zoom::Step(Zoom(), +1));
            for (; wheelZoom_ <= -120; wheelZoom_ += 120)
                SetZoom(zoom::Step(Zoom(), -1));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::SetZoom(std::optional<double> zoom)
{
    fixedZoom_ = zoom;
    if (zoom)
        ApplyZoom(*zoom);
    else
        FitZoomToWindow();
}

void TForm1::ApplyZoom(double zoom)
{
    if (zoom == layout_.Zoom())
        return;
    layout_.Apply(zoom);
    if (focusRing_)
        focusRing_->SetZoom(zoom);
    ClientArea->resize(zoom::Scaled(layout::clientWidth, zoom), zoom::Scaled(layout::clientHeight, zoom));
}

void TForm1::FitZoomToWindow()
{
    // The scroll area's size without scroll bars: the fit must not depend on
    // whether the current zoom needed them.
    ApplyZoom(zoom::Fit({layout::clientWidth, layout::clientHeight}, scrollArea_->maximumViewportSize()));
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!scrollArea_)
        return;
    scrollArea_->setGeometry(rect());
    if (!fixedZoom_)
        FitZoomToWindow();
}

// Un-maximised, the window gets its restored bounds back once this event is
// through; they are checked against the screen, frame included, after that.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        QTimer::singleShot(0, this, &TForm1::KeepRestoredBoundsOnScreen);
}

// The restored bounds as designed, but never larger than the available area
// of the screen the window is on, and moved onto it, so that un-maximising
// never puts a control off the screen. The window frame's size is known once
// the window is shown; before that, room is left for a title bar and borders
// of the usual size.
void TForm1::KeepRestoredBoundsOnScreen()
{
    const bahnwender::Rect designed = layout::restoredBounds;
    QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        setGeometry(designed.left, designed.top, designed.width, designed.height);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = windowHandle() && isVisible() ? windowHandle()->frameMargins() : QMargins(8, 48, 8, 16);
    const int width = std::min(designed.width, available.width() - frame.left() - frame.right());
    const int height = std::min(designed.height, available.height() - frame.top() - frame.bottom());
    const int left = std::clamp(designed.left, available.left() + frame.left(), available.right() + 1 - frame.right() - width);
    const int top = std::clamp(designed.top, available.top() + frame.top(), available.bottom() + 1 - frame.bottom() - height);
    const QRect bounds(left, top, width, height);
    if (geometry() != bounds)
        setGeometry(bounds);
}

bahnwender::RunSettings TForm1::ReadRunSettings() const
{
    const bahnwender::Rect target = layout_.DesignBox(Shape1);
    bahnwender::RunSettings settings;
    settings.fieldB1Position = ScrollBar1->value();
    settings.fieldB3Position = ScrollBar5->value();
    settings.dispersionPosition = ScrollBar2->value();
    settings.target = {target.left, target.top, target.width, target.height};
    return settings;
}

// The Start action: the one entry to the simulation. Everything else that
// changes what the beam would do ends by clicking this button in code.
void TForm1::Button1Click()
{
    Label5->show();
    const bahnwender::RunOutcome outcome = bahnwender::RunBeams(ReadRunSettings(), fieldMap_, PaintBox1->Layer());
    PaintBox1->ShowRun();
    ShowResult(outcome);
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
    layout_.SizeToText(Label5);
}

void TForm1::ScrollBar3Change()
{
    layout_.MoveTo(Shape1, layout_.DesignBox(Shape1).left, ScrollBar3->value());
    Button1->click();
}

void TForm1::ScrollBar5Change()
{
    Button1->click();
}
