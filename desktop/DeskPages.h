// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window/actions.h"
#include "core/window/window_model.h"

#include <QObject>

#include <functional>
#include <string_view>

class QListWidget;
class QWidget;
class ZoomedLayout;

// The teacher's desk over the window: the composer of a lesson and the page
// that hands its link to the class, built from the layout table's rows of
// composerPage and handoutPage. Each button calls the model's action of its
// row; what changed comes back through the window (TForm1::Show), which
// hands it here for the lists and the QR code.
class DeskPages : public QObject {
public:
    using Act = std::function<void(std::string_view action, const bahnwender::ActionArguments& arguments)>;

    DeskPages(ZoomedLayout& zoomed, QWidget* clientArea, const bahnwender::WindowModel& model, Act act,
              std::function<QString()> webAddress);

    // The lists shown anew (keeping the line chosen where it can), the code
    // drawn for the page as it shows.
    void Show(const bahnwender::WindowChanges& changes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(ZoomedLayout& zoomed, QWidget* clientArea);
    void Connect();
    void Call(std::string_view action, int first = 0, int second = 0);
    QListWidget* List(std::string_view name) const;
    // The number of the task chosen in a level's list; 0 for none.
    int ChosenNumber(std::size_t level) const;

    QWidget* clientArea_;
    QWidget* code_ = nullptr; // the QR code's view
    const bahnwender::WindowModel& model_;
    Act act_;
    std::function<QString()> webAddress_;
};
