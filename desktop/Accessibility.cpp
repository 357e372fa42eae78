// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Accessibility.h"

#include "desktop/FocusRing.h"
#include "desktop/PixelPicture.h"
#include "desktop/QtTranslator.h"
#include "desktop/SliderBar.h"
#include "core/texts/info_page_text.h"
#include "core/texts/ui_texts.h"
#include "core/window/window_layout.h"
#include "core/window/window_model.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

namespace layout = bahnwender::layout;

QWidget* Named(QWidget& window, std::string_view name)
{
    return window.findChild<QWidget*>(QLatin1String(name.data(), qsizetype(name.size())));
}

void Describe(QWidget* control, const std::string& description)
{
    const QString text = QString::fromStdString(description);
    // Only a real change: each one reaches the screen reader as an event.
    if (control->accessibleDescription() != text)
        control->setAccessibleDescription(text);
}

// A short text as it is to be heard: a voice reads a colon out as a word
// ("Doppelpunkt"), so "Im Target: 5 von 5 Elektronen" is told without it.
// After a number it ends a sentence instead: "Prüfung 2: 3 von 5" without
// it would be heard as "2 3 von 5".
QString Heard(const QString& text)
{
    static const QRegularExpression afterNumber(QStringLiteral("(\\d): "));
    return QString(text).replace(afterNumber, QStringLiteral("\\1. ")).replace(QLatin1String(": "), QLatin1String(" "));
}

// A text interface over one fixed text, which cannot be selected or edited.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString WholeText() const = 0;

    QString text(int startOffset, int endOffset) const override
    {
        return WholeText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(WholeText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// A slider that tells its value in words, as a spin box does: Orca reads a
// spin box's text on focus and after every key, but a slider's value only
// as a number, which for these sliders is in thousandths ("2011" for
// "B1 = 2,011"). Its description is what it sets, which its caption holds.
class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyText {
public:
    explicit SliderAccessible(SliderBar* slider) : QAccessibleWidget(slider, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return WholeText();
        if (t == QAccessible::Description) {
            if (const QLabel* caption = Caption())
                return caption->accessibleDescription();
        }
        return QAccessibleWidget::text(t);
    }
    using ReadOnlyText::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString WholeText() const override { return Heard(Slider()->ValueText()); }

    QVariant currentValue() const override { return Slider()->value(); }
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    SliderBar* Slider() const { return static_cast<SliderBar*>(widget()); }

    const QLabel* Caption() const
    {
        if (!widget()->parentWidget())
            return nullptr;
        for (const QLabel* label : widget()->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == widget())
                return label;
        return nullptr;
    }
};

// A label whose text is news: its name is its text, so a change of the text
// is a change of the name that the bridge passes on.
class StatusAccessible final : public QAccessibleWidget {
public:
    explicit StatusAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// News that Orca speaks: a notification, named by its text, is read as it
// is shown ("Benachrichtigung Im Target 5 von 5 Elektronen"). A description
// would be read after it every time.
class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(SpokenLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Heard(static_cast<SpokenLabel*>(widget())->SpokenText());
        if (t == QAccessible::Description)
            return {};
        return QAccessibleWidget::text(t);
    }
};

// A picture that takes the focus is there for the text it shows, which its
// description holds: the info page. To a screen reader it is that text, a
// label, and a heading ends its sentence so that a voice pauses after it.
bool IsPage(const QWidget* widget)
{
    return dynamic_cast<const PixelPicture*>(widget) && (widget->focusPolicy() & Qt::TabFocus);
}

class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(PixelPicture* picture) : QAccessibleWidget(picture) {}

    QAccessible::Role role() const override { return IsPage(widget()) ? QAccessible::StaticText : QAccessible::Client; }

    QString text(QAccessible::Text t) const override
    {
        if (!IsPage(widget()))
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Name) {
            QStringList lines = widget()->accessibleDescription().split(QLatin1Char('\n'));
            for (QString& line : lines) {
                static const QString ends = QStringLiteral(".!?:");
                if (!line.isEmpty() && !ends.contains(line.back()))
                    line += QLatin1Char('.');
            }
            return lines.join(QLatin1Char('\n'));
        }
        if (t == QAccessible::Description)
            return {};
        return QAccessibleWidget::text(t);
    }
};

// A panel groups controls. The one that holds a page is named as the page
// is: Orca reads the labels of a named panel when the focus moves into it,
// so the page is read as it opens, before the button that has the focus.
class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            for (const QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (IsPage(child))
                    return child->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

// The focus ring is a mark for the eye; a screen reader has the focus itself.
class HiddenAccessible final : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Indicator) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QString name = widget->objectName();
    // Asked for each class from the most derived up; answer once, for the
    // most derived, so that Qt's own interfaces never come first.
    if (className != QLatin1String(widget->metaObject()->className()))
        return nullptr;
    if (widget->isWindow() && name == QLatin1String("Form1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // The panels of the design, and the pages named by their role.
    const bool page = name == QLatin1String(bahnwender::layout::composerPage.panel) ||
                      name == QLatin1String(bahnwender::layout::handoutPage.panel);
    if (qobject_cast<QFrame*>(widget) && (name.startsWith(QLatin1String("Panel")) || page))
        return new PanelAccessible(widget);
    if (auto* slider = dynamic_cast<SliderBar*>(widget))
        return new SliderAccessible(slider);
    if (dynamic_cast<FocusRing*>(widget))
        return new HiddenAccessible(widget);
    if (auto* label = dynamic_cast<SpokenLabel*>(widget))
        return new NotificationAccessible(label);
    if (auto* label = dynamic_cast<AnnouncedLabel*>(widget))
        return new StatusAccessible(label);
    if (auto* picture = dynamic_cast<PixelPicture*>(widget))
        return new PictureAccessible(picture);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

bool IsAnnounced(std::string_view label)
{
    return std::find(std::begin(layout::announcedLabels), std::end(layout::announcedLabels), label)
        != std::end(layout::announcedLabels);
}

void NameForScreenReaders(QWidget& window, const bahnwender::WindowModel& model)
{
    for (const bahnwender::texts::Description& d : bahnwender::texts::descriptions) {
        QWidget* control = Named(window, d.control);
        // A label whose text is news keeps its text as its name: a fixed
        // name would keep Qt from reporting changes of the text.
        if (!IsAnnounced(d.control))
            control->setAccessibleName(QString::fromStdString(model.AccessibleName(d.control)));
        Describe(control, model.AccessibleDescription(d.control));
    }
    for (const layout::SliderRole& role : layout::sliderRoles)
        Describe(Named(window, role.caption), model.AccessibleDescription(role.caption));
}

void TellScreenReaders(QWidget& window, const bahnwender::WindowModel& model, const std::vector<std::string_view>& described)
{
    for (std::string_view name : described)
        Describe(Named(window, name), model.AccessibleDescription(name));
}

QString InfoPageText()
{
    QStringList page{Translated("InfoPage", bahnwender::infoPage::heading)};
    for (const char* paragraph : bahnwender::infoPage::paragraphs)
        page << Translated("InfoPage", paragraph);
    page << Translated("InfoPage", bahnwender::infoPage::diagramCaption);
    return page.join(QLatin1Char('\n'));
}

// Orca speaks a notification when it is shown, not when its name changes;
// so the label is shown again, for screen readers, once the program waits.
void SpokenLabel::Announce(const QString& text)
{
    announced_ = text;
    shownWhenAnnounced_ = this->text();
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        if (!isVisible())
            return;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    });
}
