// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ExtrasMenu.h"

#include "desktop/QtTranslator.h"
#include "core/texts/ui_texts.h"

#include <QAction>

namespace texts = bahnwender::texts;

ExtrasMenu::ExtrasMenu(QWidget* window)
    : QMenu(window)
    // Ctrl+M: "Messwerte".
    , readings_(Item(texts::readingsItem, QKeySequence(Qt::CTRL | Qt::Key_M), window))
    // Ctrl+B: "Bänder"; Ctrl+K: "Karte".
    , bands_(Item(texts::bandsItem, QKeySequence(Qt::CTRL | Qt::Key_B), window))
    , map_(Item(texts::mapItem, QKeySequence(Qt::CTRL | Qt::Key_K), window))
    , copyPicture_(Item(texts::copyPictureItem, QKeySequence::Copy, window))
    , savePicture_(Item(texts::savePictureItem, QKeySequence::Save, window))
    // Ctrl+Shift+C: beside the picture's Ctrl+C, what is copied as text.
    , share_(Item(texts::shareItem, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window))
{
    setObjectName(QStringLiteral("ExtrasMenu"));
    bands_->setCheckable(true);
    // Posing a task is another kind of thing than looking at the current
    // setting: set apart, without shortcuts (a key pressed by mistake would
    // throw away the sliders' positions for a task nobody asked for).
    static_assert(std::size(texts::taskItems) == taskLevels);
    addSeparator();
    for (std::size_t level = 0; level < taskLevels; ++level)
        tasks_[level] = addAction(Translated("Menu", texts::taskItems[level]));
}

QAction* ExtrasMenu::Item(const char* text, const QKeySequence& shortcut, QWidget* window)
{
    QAction* action = addAction(Translated("Menu", text));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // On the window too, so that the shortcut works while the menu is closed.
    window->addAction(action);
    return action;
}
