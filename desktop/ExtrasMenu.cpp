// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ExtrasMenu.h"

#include "desktop/QtTranslator.h"

#include <QAction>
#include <QActionGroup>

namespace {

using bahnwender::extrasMenu;

} // namespace

// The letter is turned into Qt's key by its distance from 'A': 'C' gives Key_A + 2, which is
// Key_C. This holds for capital letters only. No keys give an empty sequence, which is no
// shortcut.
QKeySequence ShortcutOf(bahnwender::Keys keys)
{
    if (keys.IsNone())
        return {};
    const auto letter = Qt::Key(Qt::Key_A + (keys.letter - 'A'));
    return keys.shift ? QKeySequence(Qt::CTRL | Qt::SHIFT | letter) : QKeySequence(Qt::CTRL | letter);
}

ExtrasMenu::ExtrasMenu(QWidget* window, Chosen chosen)
    : QMenu(window)
{
    setObjectName(QStringLiteral("ExtrasMenu"));
    // `row` indexes the table and items_ alike, so a skipped row must still count; otherwise
    // ShowState would put one item's state on another.
    for (std::size_t row = 0; row < std::size(extrasMenu); ++row) {
        const bahnwender::MenuItem& item = extrasMenu[row];
        if (item.webOnly)
            continue; // its row stays empty
        if (item.separatorBefore)
            addSeparator();
        QAction* action = addAction(Translated("Menu", item.text));
        action->setCheckable(item.checkedWhileShown != nullptr);
        if (item.languageList) {
            // Each language named in itself, so that whoever cannot read the
            // window's language finds their own.
            auto* list = new QMenu(this);
            list->setObjectName(QStringLiteral("LanguageMenu"));
            // The group is exclusive by default, so checking one language unchecks the one before.
            auto* group = new QActionGroup(list);
            for (std::size_t i = 0; i < std::size(bahnwender::languages); ++i) {
                const bahnwender::LanguageInfo& language = bahnwender::languages[i];
                QAction* choice = list->addAction(QString::fromUtf8(language.name));
                choice->setCheckable(true);
                choice->setActionGroup(group);
                // triggered comes from a user's choice and not from setChecked, so marking the
                // language in Retranslate does not call `chosen`.
                connect(choice, &QAction::triggered, this, [chosen, &item, &language] { chosen(item, language.code); });
                languages_[i] = choice;
            }
            action->setMenu(list);
        }
        if (!item.keys.IsNone()) {
            action->setShortcut(ShortcutOf(item.keys));
            action->setShortcutContext(Qt::WindowShortcut);
            // On the window too, so that the shortcut works while the menu is closed.
            window->addAction(action);
        }
        // The languages' item only opens its list; its entries report the choice themselves.
        if (!item.languageList)
            connect(action, &QAction::triggered, this, [chosen, &item] { chosen(item, {}); });
        items_[row] = action;
    }
}

// Gives nullptr for an action the table lacks, and also where the first matching row was left
// empty.
QAction* ExtrasMenu::ItemFor(std::string_view action) const
{
    for (std::size_t row = 0; row < std::size(extrasMenu); ++row)
        if (action == extrasMenu[row].action)
            return items_[row];
    return nullptr;
}

// Levels count from 1 and the array from 0: argument 2 fills place 1. A level without an item
// stays nullptr, and arguments outside 1 to taskLevels are passed over.
std::array<QAction*, ExtrasMenu::taskLevels> ExtrasMenu::Tasks() const
{
    std::array<QAction*, taskLevels> tasks{};
    for (std::size_t row = 0; row < std::size(extrasMenu); ++row)
        if (std::string_view(extrasMenu[row].action) == "OpenTaskOfLevel" && extrasMenu[row].argument >= 1
            && std::size_t(extrasMenu[row].argument) <= taskLevels)
            tasks[std::size_t(extrasMenu[row].argument) - 1] = items_[row];
    return tasks;
}

// The languages' own entries keep their texts, as each is named in itself. Checking the shown one
// is enough, since its group unchecks the rest.
void ExtrasMenu::Retranslate(bahnwender::Language shown)
{
    for (std::size_t row = 0; row < std::size(extrasMenu); ++row)
        if (items_[row])
            items_[row]->setText(Translated("Menu", extrasMenu[row].text));
    if (QAction* language = LanguageItem(shown))
        language->setChecked(true);
}

QAction* ExtrasMenu::LanguageItem(bahnwender::Language language) const
{
    for (std::size_t i = 0; i < std::size(bahnwender::languages); ++i)
        if (bahnwender::languages[i].language == language)
            return languages_[i];
    return nullptr;
}
