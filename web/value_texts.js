// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that put the sliders' positions into words, in the page's language
// and with the browser locale's decimal separator; the same texts as the
// desktop program's readouts. Each physical value is position / 1000.
"use strict";

class ValueTexts {
    constructor(core, layout, catalogue, numbers) {
        this.core = core;
        this.texts = layout.texts;
        this.particlesPerRun = layout.particlesPerRun;
        this.catalogue = catalogue;
        this.numbers = numbers;
    }

    DispersionReadout(position) {
        const percent = this.numbers.Fixed(this.core.DispersionPercent(position), 1);
        return Arg(this.catalogue.Tr(this.texts.speedDispersion), percent);
    }

    // The status label's text.
    DispersionText(position) {
        if (position === 0)
            return this.catalogue.Tr(this.texts.monoenergetic);
        return this.DispersionReadout(position);
    }

    // The fields are in the program's relative units; the first two magnets
    // have the same strength with the opposite sense of turning (U+2212 is
    // the minus sign proper, which screen readers say as "minus").
    FieldB1Readout(position) {
        const strength = this.numbers.Fixed(position / 1000, 3);
        const opposite = position === 0 ? strength : "\u2212" + strength;
        return Arg(this.catalogue.Tr(this.texts.fieldB1Readout), strength, opposite);
    }

    FieldB3Readout(position) {
        return Arg(this.catalogue.Tr(this.texts.fieldB3Readout), this.numbers.Fixed(position / 1000, 3));
    }

    // The target's upper edge, in rows of the window (200 at the top end).
    TargetReadout(position) {
        return Arg(this.catalogue.Tr(this.texts.targetReadout), position);
    }

    // How many of the run's electrons reached the target.
    ResultText(onTarget) {
        return Arg(this.catalogue.Tr(this.texts.onTarget), onTarget, this.particlesPerRun);
    }
}
