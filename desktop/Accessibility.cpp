// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Accessibility.h"

#include "desktop/FocusRing.h"
#include "desktop/QtTranslator.h"
#include "desktop/SliderBar.h"
#include "simulation/info_page_text.h"
#include "simulation/ui_texts.h"
#include "simulation/window_layout.h"
#include "simulation/window_model.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QStringList>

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

// A slider that tells its value as a number and in words.
class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(SliderBar* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Slider()->ValueText();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Slider()->value(); }
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    SliderBar* Slider() const { return static_cast<SliderBar*>(widget()); }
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
    if (qobject_cast<QFrame*>(widget) && name.startsWith(QLatin1String("Panel")))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (auto* slider = dynamic_cast<SliderBar*>(widget))
        return new SliderAccessible(slider);
    if (dynamic_cast<FocusRing*>(widget))
        return new HiddenAccessible(widget);
    if (auto* label = dynamic_cast<AnnouncedLabel*>(widget))
        return new StatusAccessible(label);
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
