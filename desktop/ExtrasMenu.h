// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window/actions.h"

#include <QMenu>

#include <array>
#include <functional>
#include <string_view>

class QAction;

// The menu behind "Extras", built from the core's table (extrasMenu): its
// items in their order, each with its shortcut, which works in the whole
// window whether the menu is open or not, and the task items apart.
// Choosing an item hands it to `chosen`, with the language's code for an
// item of the languages' list; which items take input and which has its
// check mark is the model's (WindowModel::MenuState). The items only the
// web edition has leave their rows empty (nullptr).
class ExtrasMenu final : public QMenu {
public:
    using Chosen = std::function<void(const bahnwender::MenuItem&, std::string_view code)>;

    ExtrasMenu(QWidget* window, Chosen chosen);

    // The items' texts in the language now installed, the language shown marked.
    void Retranslate(bahnwender::Language shown);

    // Shows each item's state as the model has it, in the table's order.
    template <class States>
    void ShowState(const States& states)
    {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i])
                continue;
            items_[i]->setEnabled(states[i].enabled);
            items_[i]->setChecked(states[i].checked);
        }
    }

    // The item of the table's row; the first that calls that action.
    QAction* Item(std::size_t row) const { return items_[row]; }
    QAction* ItemFor(std::string_view action) const;
    QAction* Readings() const { return ItemFor("ShowReadings"); }
    QAction* Bands() const { return ItemFor("ToggleBands"); } // checked while the bands show
    QAction* Map() const { return ItemFor("ShowMap"); }
    QAction* CopyPicture() const { return ItemFor("CopyPicture"); }
    QAction* SavePicture() const { return ItemFor("SavePicture"); }
    QAction* Share() const { return ItemFor("ShareSetting"); }
    // The items of the task levels, in the levels' order (1, 2, 3).
    static constexpr std::size_t taskLevels = 3;
    std::array<QAction*, taskLevels> Tasks() const;

    // The languages' list's item of that language.
    QAction* LanguageItem(bahnwender::Language language) const;

private:
    std::array<QAction*, std::size(bahnwender::extrasMenu)> items_{};
    std::array<QAction*, std::size(bahnwender::languages)> languages_{};
};

// Ctrl (and Shift) with the table's letter.
QKeySequence ShortcutOf(bahnwender::Keys keys);
