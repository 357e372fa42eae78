// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/Unit1.h"

// How many beam runs the window's model made since the counter was made (or
// cleared): the window must hand each action to the model exactly once.
class BeamRuns {
public:
    explicit BeamRuns(const TForm1& form) : form_(form), before_(form.Model().Runs()) {}

    int count() const { return form_.Model().Runs() - before_; }
    void clear() { before_ = form_.Model().Runs(); }

private:
    const TForm1& form_;
    int before_;
};
