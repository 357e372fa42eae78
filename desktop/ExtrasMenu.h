// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

#include <array>

class QAction;

// The menu behind "Extras": the readings, the hit bands and the map of the
// field settings, the picture copied or saved, the setting to share. Each item shows its shortcut, and the shortcuts work in
// the whole window whether the menu is open or not. Below them, apart, one
// item for each level of tasks.
class ExtrasMenu final : public QMenu {
public:
    explicit ExtrasMenu(QWidget* window);

    QAction* Readings() const { return readings_; }
    QAction* Bands() const { return bands_; } // checked while the bands show
    QAction* Map() const { return map_; }
    QAction* CopyPicture() const { return copyPicture_; }
    QAction* SavePicture() const { return savePicture_; }
    QAction* Share() const { return share_; }
    // The items of the task levels, in the levels' order (1, 2, 3).
    static constexpr std::size_t taskLevels = 3;
    const std::array<QAction*, taskLevels>& Tasks() const { return tasks_; }

private:
    QAction* Item(const char* text, const QKeySequence& shortcut, QWidget* window);

    QAction* readings_;
    QAction* bands_;
    QAction* map_;
    QAction* copyPicture_;
    QAction* savePicture_;
    QAction* share_;
    std::array<QAction*, taskLevels> tasks_{};
};
