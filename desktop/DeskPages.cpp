// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DeskPages.h"

#include "desktop/ControlBuilder.h"
#include "desktop/QrCode.h"
#include "desktop/QtTranslator.h"
#include "desktop/UiFonts.h"
#include "desktop/ZoomedLayout.h"

#include "core/window/desk_layout.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>

#include <optional>

namespace layout = bahnwender::layout;

namespace {

// Only the direct parent is compared, so a control nested deeper than one level under either panel
// is not matched, and Build passes over it.
bool OnDesk(const layout::Control& control)
{
    const std::string_view parent = control.parent;
    return parent == layout::composerPage.panel || parent == layout::handoutPage.panel;
}

// The code drawn as large as whole modules fit, whatever the zoom.
class QrView : public QWidget {
public:
    using QWidget::QWidget;
    // An empty optional takes the old code away: paintEvent then draws nothing. The update() is
    // needed because the widget does not notice by itself that its code has changed.
    void SetCode(std::optional<QrModules> code)
    {
        code_ = std::move(code);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!code_)
            return;
        QPainter painter(this);
        PaintQr(painter, rect(), *code_);
    }

private:
    std::optional<QrModules> code_;
};

} // namespace

// Build has to come before Connect, which finds the buttons and lists by their object names and
// connects them without checking for null. The model is held by reference and must outlive this
// object, which the client area owns as its QObject parent.
DeskPages::DeskPages(ZoomedLayout& zoomed, QWidget* clientArea, const bahnwender::WindowModel& model, Act act,
                     std::function<QString()> webAddress)
    : QObject(clientArea)
    , clientArea_(clientArea)
    , model_(model)
    , act_(std::move(act))
    , webAddress_(std::move(webAddress))
{
    Build(zoomed, clientArea);
    Connect();
}

// Walks the layout table once, in its order. A panel's row must stand before the rows of its
// controls, since each control looks its panel up by name among the widgets already made; one that
// came too early would get a null parent.
void DeskPages::Build(ZoomedLayout& zoomed, QWidget* clientArea)
{
    ControlBuilder build(zoomed);
    for (const layout::Control& design : layout::controls) {
        const std::string_view name = design.name;
        if (name == layout::composerPage.panel || name == layout::handoutPage.panel) {
            // Both pages start hidden, and nothing in this class shows them.
            build.Panel(design, clientArea, layout::buttonFont)->hide();
            continue;
        }
        if (!OnDesk(design))
            continue;
        QWidget* parent = clientArea->findChild<QWidget*>(QLatin1String(design.parent));
        switch (design.kind) {
        case layout::Kind::Button:
            build.Button(design, parent, layout::buttonFont);
            break;
        case layout::Kind::List: {
            auto* list = build.Place(new QListWidget(parent), design, layout::readoutFont);
            list->setWordWrap(true);
            list->setFocusPolicy(Qt::StrongFocus);
            // Every list gets the filter, but eventFilter acts on the lesson's list alone and
            // passes the others' events on.
            list->installEventFilter(this);
            break;
        }
        case layout::Kind::Picture:
            // Kept as a plain QWidget pointer because QrView is known in this source file only;
            // Show casts it back, so nothing but a QrView may be stored here.
            code_ = build.Place(new QrView(parent), design);
            break;
        default: {
            const bool heading = name == "composerHeading" || name == "handoutHeading";
            const layout::Font font = name == layout::handout.link ? layout::handoutLinkFont
                                      : heading                    ? layout::captionFont
                                                                   : layout::readoutFont;
            QLabel* label = build.PanelText(design, parent, font);
            if (design.caption)
                label->setText(CaptionOf(design));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // These texts are meant to be taken elsewhere, so the mouse can select them; the other
            // labels stay plain.
            if (name == layout::composer.link || name == layout::composer.command || name == layout::handout.link)
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            break;
        }
        }
    }
    // A list is named by its caption, as a slider is.
    for (const layout::ComposerLevel& level : layout::composerLevels)
        clientArea->findChild<QLabel*>(QLatin1String(level.caption))->setBuddy(List(level.list));
    clientArea->findChild<QLabel*>(QLatin1String(layout::composer.lessonCaption))
        ->setBuddy(List(layout::composer.lessonList));
}

// The view's length is passed along because a string_view need not end in a null character. A name
// that Build made no list for gives nullptr, which the callers do not check, so names must come
// from the layout table.
QListWidget* DeskPages::List(std::string_view name) const
{
    return clientArea_->findChild<QListWidget*>(QLatin1String(name.data(), qsizetype(name.size())));
}

// `level` counts from 0 while tasks::Level counts from 1: index 0 reads the tasks of Level(1). The
// row serves as the index into Offered, so the list's lines must stand in the same order. With
// nothing chosen the row is -1 and the result 0.
int DeskPages::ChosenNumber(std::size_t level) const
{
    const int row = List(layout::composerLevels[level].list)->currentRow();
    const auto& offered = model_.Composer().Offered(bahnwender::tasks::Level(level + 1));
    return row >= 0 && std::size_t(row) < offered.size() ? offered[std::size_t(row)].number : 0;
}

// Every action goes through here with the same set of arguments, whether it uses them or not. The
// web address is asked for anew each time, and the local string keeps it alive until act_ returns;
// `pick` is a fresh random number per call.
void DeskPages::Call(std::string_view action, int first, int second)
{
    bahnwender::ActionArguments arguments;
    const std::string address = webAddress_().toStdString();
    arguments.text = address;
    arguments.first = first;
    arguments.second = second;
    arguments.pick = QRandomGenerator::global()->generate();
    act_(action, arguments);
}

void DeskPages::Connect()
{
    const auto button = [this](std::string_view name) {
        return clientArea_->findChild<QPushButton*>(QLatin1String(name.data(), qsizetype(name.size())));
    };
    // The lambdas capture the index by value, as the loop's variables are gone when a button is
    // clicked. ChosenNumber runs at the click, so it sees the line chosen then.
    for (std::size_t i = 0; i < std::size(layout::composerLevels); ++i) {
        const layout::ComposerLevel& level = layout::composerLevels[i];
        connect(button(level.add), &QPushButton::clicked, this, [this, i] { Call("ComposerAdd", ChosenNumber(i)); });
        connect(List(level.list), &QListWidget::itemActivated, this, [this, i] { Call("ComposerAdd", ChosenNumber(i)); });
        // The action takes the level's number, not its index: the first level's button sends 1.
        connect(button(level.others), &QPushButton::clicked, this, [this, i] { Call("ComposerOthers", int(i) + 1); });
    }
    QListWidget* lesson = List(layout::composer.lessonList);
    // The row is read before the call, because the action may lead to Show refilling the list,
    // which keeps the row and not the task. Afterwards the choice follows the task to its new
    // place. In a list of three, row 2 moved by 1 would be 3, past the end, so the choice stays
    // where it is.
    const auto move = [this, lesson](int by) {
        const int row = lesson->currentRow();
        Call("ComposerMove", row, by);
        if (row + by >= 0 && row + by < lesson->count())
            lesson->setCurrentRow(row + by);
    };
    connect(button(layout::composer.up), &QPushButton::clicked, this, [move] { move(-1); });
    connect(button(layout::composer.down), &QPushButton::clicked, this, [move] { move(1); });
    connect(button(layout::composer.remove), &QPushButton::clicked, this,
            [this, lesson] { Call("ComposerRemove", lesson->currentRow()); });
    connect(button(layout::composer.copyLink), &QPushButton::clicked, this, [this] { Call("ComposerCopyLink"); });
    connect(button(layout::composer.copyCommand), &QPushButton::clicked, this, [this] { Call("ComposerCopyCommand"); });
    connect(button(layout::composer.start), &QPushButton::clicked, this, [this] { Call("StartComposedLesson"); });
    connect(button(layout::composer.handout), &QPushButton::clicked, this, [this] { Call("ShowHandout"); });
    connect(button(layout::composerPage.back), &QPushButton::clicked, this, [this] { Call("ComposerBack"); });
    connect(button(layout::handoutPage.back), &QPushButton::clicked, this, [this] { Call("HandoutBack"); });
}

// In the lesson's list Alt+Up and Alt+Down move the task chosen, and Delete
// takes it out: the keys a list of one's own order answers to.
bool DeskPages::eventFilter(QObject* watched, QEvent* event)
{
    // Looked up at each event: the filter is already installed on earlier lists while Build is
    // still placing controls, and until the lesson's list exists this is null and matches no
    // watched object.
    QListWidget* lesson = List(layout::composer.lessonList);
    if (watched == lesson && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = lesson->currentRow();
        if ((key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            const int by = key->key() == Qt::Key_Up ? -1 : 1;
            Call("ComposerMove", row, by);
            if (row + by >= 0 && row + by < lesson->count())
                lesson->setCurrentRow(row + by);
            // Taking the event keeps the list from handling the arrow key as well and shifting the
            // choice a second time.
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            Call("ComposerRemove", row);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DeskPages::Show(const bahnwender::WindowChanges& changes)
{
    if (changes.composer) {
        std::vector<std::string_view> lists;
        for (const layout::ComposerLevel& level : layout::composerLevels)
            lists.push_back(level.list);
        lists.push_back(layout::composer.lessonList);
        for (const std::string_view name : lists) {
            QListWidget* list = List(name);
            // Read before clear(), which resets the current row to -1.
            const int row = list->currentRow();
            // The list's own signals stay silent while it is emptied and filled, so no listener
            // sees the steps between.
            const QSignalBlocker quiet(list);
            list->clear();
            for (const std::string& line : model_.ListLines(name))
                list->addItem(QString::fromStdString(line));
            if (list->count() > 0)
                list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
        }
    }
    // The code is encoded again when the handout page's visibility or its link's text is among the
    // changes. An empty text clears the old code and hides the view.
    if (bahnwender::WindowChanges::Has(changes.shown, layout::handoutPage.panel) ||
        bahnwender::WindowChanges::Has(changes.texts, layout::handout.link)) {
        auto* code = static_cast<QrView*>(code_); // made in Build
        const std::string& text = model_.HandoutCode();
        code->SetCode(text.empty() ? std::nullopt : EncodeQr(text));
        code->setVisible(!text.empty());
    }
}
