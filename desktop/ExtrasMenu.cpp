// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ExtrasMenu.h"

#include "desktop/QtTranslator.h"

#include <QAction>

namespace {

using bahnwender::extrasMenu;

} // namespace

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
    for (std::size_t row = 0; row < std::size(extrasMenu); ++row) {
        const bahnwender::MenuItem& item = extrasMenu[row];
        if (item.separatorBefore)
            addSeparator();
        QAction* action = addAction(Translated("Menu", item.text));
        action->setCheckable(item.checkedWhileShown != nullptr);
        if (!item.keys.IsNone()) {
            action->setShortcut(ShortcutOf(item.keys));
            action->setShortcutContext(Qt::WindowShortcut);
            // On the window too, so that the shortcut works while the menu is closed.
            window->addAction(action);
        }
        connect(action, &QAction::triggered, this, [chosen, &item] { chosen(item); });
        items_[row] = action;
    }
}

QAction* ExtrasMenu::ItemFor(std::string_view action) const
{
    for (std::size_t row = 0; row < std::size(extrasMenu); ++row)
        if (action == extrasMenu[row].action)
            return items_[row];
    return nullptr;
}

std::array<QAction*, ExtrasMenu::taskLevels> ExtrasMenu::Tasks() const
{
    std::array<QAction*, taskLevels> tasks{};
    for (std::size_t row = 0; row < std::size(extrasMenu); ++row)
        if (std::string_view(extrasMenu[row].action) == "OpenTaskOfLevel" && extrasMenu[row].argument >= 1
            && std::size_t(extrasMenu[row].argument) <= taskLevels)
            tasks[std::size_t(extrasMenu[row].argument) - 1] = items_[row];
    return tasks;
}
