// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/FileWriting.h"
#include "desktop/QtTranslator.h"
#include "core/physics/field_map.h"
#include "core/window/window_model.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string_view>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ExtrasMenu;
class HitJobs;
class MapPicture;
class MapPlotView;
class ReadingsGrid;
class PixelPicture;
class SliderBar;
class TargetShape;
class TracePaintBox;
class WindowKeys;
class ZoomArea;

// The program's one window, a view of the core's window model: the field map
// with the traces and the target, the slider panel, the button panel, and
// the info overlay, each control at the place and size of the window's
// layout table times the window's zoom. Its handlers hand the user's input
// to the model and show what the model says changed; what an action means is
// the model's business. Its code lies in three files by job: Unit1.cpp
// (start, the handlers, the menu, what leaves the window), Unit1Controls.cpp
// (building the controls from the layout table), Unit1Changes.cpp (showing
// what changed).
class TForm1 final : public QWidget {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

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
    // The menu behind "Extras", and its pages
    void ShowReadings();
    void Button7Click();
    void Button8Click();
    void ToggleBands();
    void ShowMap();
    void Button9Click();
    void CopyPicture();
    void SavePicture();
    void ShareSetting();
    // A task: posed from the menu's item of its level, then "Prüfen",
    // "Lösung zeigen" and "Aufgabe beenden" on its strip.
    void OpenTaskOfLevel(bahnwender::tasks::Level level);
    // An item of the menu behind "Extras" chosen, or its shortcut pressed.
    // code: the language chosen from the languages' list.
    void MenuItemChosen(const bahnwender::MenuItem& item, std::string_view code = {});
    // Speaks another language from now on, keeping the setting, the task,
    // the bands and the page that is open.
    void SwitchLanguage(bahnwender::Language language);
    void Button10Click();
    void Button11Click();
    void Button12Click();
    // A lesson: "Weiter" on its bar, "Kopieren" and "Zurück" on its summary.
    void Button13Click();
    void Button14Click();
    void Button15Click();
    // A task by its number: "OK" (or Return in the entry) and "Abbrechen".
    void Button16Click();
    void Button17Click();

    // Opens the window at a setting, as a teacher's command line asks.
    void OpenSetting(const bahnwender::SharedSetting& setting);
    // The web edition's address an administrator configured, or --web-address:
    // the lesson's link, the QR code and "Einstellung teilen" use it.
    void SetWebAddress(const QString& address) { webAddress_ = address; }
    // The paint area as shown, at its design size whatever the zoom, with
    // the setting in words below it: what "Bild kopieren" copies.
    QImage Picture();
    // Writes the picture as PNG, whole or not at all; why not, when not.
    std::optional<WriteFailure> SavePictureTo(const QString& fileName);

    // A fixed zoom, or none: then the window shows the largest zoom step at
    // which its whole content fits, and follows its own size from then on.
    void SetZoom(std::optional<double> zoom);
    double Zoom() const;

    // What the window shows, for tests and benchmarks: the model, and a
    // control by its name in the layout table (or "ClientArea", where the
    // controls lie); nullptr for none of that name and type.
    const bahnwender::WindowModel& Model() const { return model_; }
    // Whether the hit bands or the map are being counted: for tests that wait for quiet.
    bool HitJobsBusy() const;
    template <class T = QWidget>
    T* Control(std::string_view name) const
    {
        return findChild<T*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreatePaintArea();
    void CreateSliderPanel();
    void CreateButtonPanel();
    void CreateTaskStrip();
    void CreateLessonBar();
    void CreateLessonPage();
    void CreateTaskEntry();
    void CreateInfoOverlay();
    void CreateBands();
    void CreateReadingsPage();
    void CreateMapPage();
    void CreateMenu();
    PixelPicture* ModelPicture(std::string_view name, QWidget* parent);
    QImage PixelsOf(std::string_view name) const;
    QLabel* PageText(std::string_view name, QWidget* parent, bahnwender::layout::Font font);
    void SetTabOrder();
    void ConnectHandlers();
    void Retranslate();

    // Shows the model as it starts, and from then on what an action changed.
    void ShowModel();
    void Show(const bahnwender::WindowChanges& changes);
    QLabel* ShowText(std::string_view label);
    void ShowTarget();
    // A line under the result that goes by itself.
    void ShowNotice(const QString& text);
    // What leaves the window: text for the clipboard, the picture copied or saved.
    void CarryOut(const bahnwender::WindowChanges& changes);
    // Asks for a file name, then saves the picture there; a failure is
    // said in a message the user dismisses, and the window stays as it was.
    void AskAndSavePicture();
    void MapCursorMoved(QPoint cell);
    void SliderMoved(SliderBar* slider);
    SliderBar* Slider(std::string_view name) const;

    void KeepRestoredBoundsOnScreen();

    QImage fieldMapPicture_; // 24-bit RGB, read by the field map at every step
    bahnwender::FieldMap fieldMap_;
    QtTranslator translator_;
    bahnwender::WindowModel model_;
    ZoomArea* zoomArea_ = nullptr;
    WindowKeys* keys_ = nullptr;

    // Paint area: picture, target, status label, and the traces over them.
    PixelPicture* Image1 = nullptr;
    TargetShape* Shape1 = nullptr;
    QLabel* Label5 = nullptr;
    TracePaintBox* PaintBox1 = nullptr;

    // Slider panel: each slider under or beside its caption, and its value
    // in words beside it.
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    SliderBar* ScrollBar1 = nullptr;
    QLabel* Label2 = nullptr;
    SliderBar* ScrollBar2 = nullptr;
    QLabel* Label3 = nullptr;
    SliderBar* ScrollBar5 = nullptr;
    QLabel* Label4 = nullptr;
    SliderBar* ScrollBar3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;

    // Button panel, with the last run's result left of the buttons
    QFrame* Panel2 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button6 = nullptr;
    ExtrasMenu* menu_ = nullptr;
    // The teacher's desk: the composer of a lesson, the page that hands a
    // link out (DeskPages), and the web edition's address, where known.
    class DeskPages* desk_ = nullptr;
    QString webAddress_;
    QLabel* Label25 = nullptr; // what was just copied, for a few seconds
    QTimer* noticeTimer_ = nullptr;

    // A task's strip, over the bottom of the paint area: the task, what the
    // last check said, and the task's buttons
    QFrame* Panel6 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button12 = nullptr;

    // A lesson's bar, above the strip: where the lesson stands, and "Weiter"
    QFrame* Panel7 = nullptr;
    QLabel* Label21 = nullptr;
    QPushButton* Button13 = nullptr;

    // Info overlay, over the paint area and both panels
    QFrame* Panel3 = nullptr;
    PixelPicture* Image2 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Button5 = nullptr;

    // The hit bands under the field sliders, with their legend
    PixelPicture* Image3 = nullptr;
    PixelPicture* Image4 = nullptr;
    QLabel* Label12 = nullptr;
    PixelPicture* Image6 = nullptr;
    QLabel* Label13 = nullptr;

    // The readings page
    QFrame* Panel4 = nullptr;
    QLabel* Label14 = nullptr;
    ReadingsGrid* Grid1 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;

    // The map page
    QFrame* Panel5 = nullptr;
    QLabel* Label15 = nullptr;
    MapPlotView* Image7 = nullptr; // the plot around the map's cells
    MapPicture* Image5 = nullptr;
    QLabel* Label26 = nullptr; // the map's status, over its cells
    QLabel* Label18 = nullptr;
    QPushButton* Button9 = nullptr;

    // A lesson's summary page
    QFrame* Panel8 = nullptr;
    QLabel* Label22 = nullptr;
    ReadingsGrid* Grid2 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button15 = nullptr;

    // The entry of a task's number, with the line under it
    QFrame* Panel9 = nullptr;
    QLabel* Label23 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button17 = nullptr;
    QLabel* Label24 = nullptr;

    // Gone before the model, whose field bitmap they read.
    std::unique_ptr<HitJobs> hitJobs_;
};
