// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start, its handlers (the user's input to the model), the
// menu behind "Extras", and what leaves the window: the picture and the
// setting to share. Building the controls is in Unit1Controls.cpp, showing
// what changed in Unit1Changes.cpp.
#include "desktop/Unit1.h"

#include "desktop/Accessibility.h"
#include "desktop/ControlBuilder.h"
#include "desktop/DeskPages.h"
#include "desktop/ExtrasMenu.h"
#include "desktop/HandoutPicture.h"
#include "desktop/HitJobs.h"
#include "desktop/Language.h"
#include "desktop/MapPicture.h"
#include "desktop/Pictures.h"
#include "desktop/PixelPicture.h"
#include "desktop/RestoredBounds.h"
#include "desktop/SliderBar.h"
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/UiFonts.h"
#include "desktop/WindowKeys.h"
#include "desktop/ZoomArea.h"
#include "core/texts/ui_texts.h"
#include "core/window/handout.h"
#include "core/window/window_layout.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

namespace {

namespace layout = bahnwender::layout;

// The kind of file "Bild speichern" writes, as its dialog names it.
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
    CreateLessonBar();
    CreateInfoOverlay();
    CreateBands();
    CreateReadingsPage();
    CreateMapPage();
    CreateLessonPage();
    CreateTaskEntry();
    desk_ = new DeskPages(
        zoomArea_->Layout(), zoomArea_->ClientArea(), model_,
        [this](std::string_view action, const bahnwender::ActionArguments& arguments) {
            if (std::optional<bahnwender::WindowChanges> changes = model_.Act(action, arguments))
                Show(*changes);
        },
        [this] { return webAddress_; });
    CreateMenu();
    SetTabOrder();
    ShowModel();
    hitJobs_ = std::make_unique<HitJobs>(model_, this, [this](const bahnwender::WindowChanges& changes) { Show(changes); });
    // Handlers are bound last: showing the start runs none of them.
    ConnectHandlers();
    keys_ = new WindowKeys(*this, *zoomArea_, [this] { Show(model_.Escape()); });
    ScrollBar1->setFocus();
}

TForm1::~TForm1()
{
    // The controls go when QWidget's destructor runs, after this one and
    // after the model: focus changes on the way must no longer reach the
    // window.
    delete keys_;
    // A computation still running is stopped and waited for; what it would
    // have handed back is never shown.
    hitJobs_.reset();
}

bool TForm1::HitJobsBusy() const
{
    return hitJobs_->Busy();
}

bool TForm1::focusNextPrevChild(bool next)
{
    for (const layout::Page& page : layout::pages)
        if (model_.IsShown(page.panel)) {
            WindowKeys::FocusNextOnPage(*Control(page.panel), next);
            return true;
        }
    return QWidget::focusNextPrevChild(next);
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

void TForm1::Button7Click()
{
    Show(model_.Button7Click());
}

void TForm1::Button8Click()
{
    Show(model_.Button8Click());
}

void TForm1::Button9Click()
{
    Show(model_.Button9Click());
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

void TForm1::Button13Click()
{
    Show(model_.Button13Click());
}

void TForm1::Button14Click()
{
    Show(model_.Button14Click());
}

void TForm1::Button15Click()
{
    Show(model_.Button15Click());
}

void TForm1::Button16Click()
{
    Show(model_.Button16Click(Edit1->text().toStdString()));
}

void TForm1::Button17Click()
{
    Show(model_.Button17Click());
}

void TForm1::OpenSetting(const bahnwender::SharedSetting& setting)
{
    Show(model_.Open(setting));
}

// --- The menu behind "Extras" ---------------------------------------------

// Each item is the model's action of its name. A new task each time: the
// model leaves the choice among a level's tasks to its caller, so that it
// stays deterministic.
void TForm1::MenuItemChosen(const bahnwender::MenuItem& item, std::string_view code)
{
    bahnwender::ActionArguments arguments;
    // The language's code for the list of languages; for every other item
    // the web edition's address, where known (the lesson's link, sharing).
    const std::string address = webAddress_.toStdString();
    arguments.text = item.languageList ? code : std::string_view(address);
    arguments.first = item.argument;
    arguments.pick = QRandomGenerator::global()->generate();
    if (std::optional<bahnwender::WindowChanges> changes = model_.Act(item.action, arguments))
        Show(*changes);
}

void TForm1::SwitchLanguage(bahnwender::Language language)
{
    InstallTranslations(*QCoreApplication::instance(), language);
    Retranslate();
    Show(model_.LanguageChanged(language));
}

void TForm1::ShowReadings()
{
    Show(model_.ShowReadings());
}

void TForm1::ToggleBands()
{
    Show(model_.ToggleBands());
}

void TForm1::ShowMap()
{
    Show(model_.ShowMap());
}

void TForm1::CopyPicture()
{
    Show(model_.CopyPicture());
}

void TForm1::SavePicture()
{
    Show(model_.SavePicture());
}

// With the web edition's address, where known, the line ends in a link a
// student's tablet opens.
void TForm1::ShareSetting()
{
    Show(model_.ShareSetting(webAddress_.toStdString()));
}

void TForm1::OpenTaskOfLevel(bahnwender::tasks::Level level)
{
    Show(model_.OpenTaskOfLevel(level, QRandomGenerator::global()->generate()));
}

// --- What leaves the window ------------------------------------------------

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
                            UiFont(bahnwender::captionStrip::font.pixelHeight, QFont::Normal));
}

void TForm1::AskAndSavePicture()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString proposed = QDir(folder).filePath(QString::fromStdString(bahnwender::PictureFileName(model_.CurrentSetting())));
    const QString fileName = QFileDialog::getSaveFileName(this, Translated("Menu", bahnwender::texts::savePictureItem), proposed,
                                                          Translated("Window", pngFiles));
    if (fileName.isEmpty())
        return;
    if (const std::optional<WriteFailure> failure = SavePictureTo(fileName)) {
        // The command line's words, without the command's name; a warning
        // a screen reader reads out as it opens.
        QMessageBox::warning(this, Translated("Menu", bahnwender::texts::savePictureItem),
                             PictureNotWrittenText(*failure, [](const char* source) { return Translated("CommandLine", source); }));
    }
}

std::optional<WriteFailure> TForm1::SavePictureTo(const QString& fileName)
{
    return WritePng(fileName, Picture());
}
