// SPDX-License-Identifier: GPL-3.0-or-later
// Shows what the model says an action changed (the changes document,
// web/bridge/page_data.h) on the window's controls, by the controls' names:
// the page decides nothing the changes say. Before the rest of the window
// is built, only its first part; the rest shows the model as it stands once
// it is built.
import { setBox } from "./dom.mjs";
import { drawMapPlot } from "./map_plot.mjs";
import { fillReadings, readingsCaption } from "./readings_page.mjs";

export class ChangesView {
    // controls: the window's (window_controls.mjs); model: its model
    // (core.mjs); menu, announcer, handout, hits, keys: the window's Extras
    // menu, screen readers' voice, what leaves the page, hit jobs, and focus.
    constructor({ layout, controls, model, menu, announcer, handout, hits, keys }) {
        Object.assign(this, { layout, controls, model, menu, announcer, handout, hits, keys });
        this.layer = null;
        // The pages that show what the model gives when they open: the
        // readings in their table, the map with its cursor on the setting.
        const parentOf = name => layout.controls.find(control => control.name === name).parent;
        this.readingsPage = parentOf(layout.readingsGrid);
        this.mapPage = parentOf(layout.mapPicture);
    }

    // Whether the changes show or draw on a part of the window not yet
    // built: everything but what hides such a part, which is hidden when
    // it is built anyway.
    needsRest(changes) {
        const named = [...Object.keys(changes.moved), ...Object.keys(changes.texts), ...changes.shown, ...changes.pictures,
                       ...(changes.focus ? [changes.focus] : [])];
        return changes.bandsWanted || changes.mapWanted || named.some(name => !this.controls.isBuilt(name));
    }

    // A shown dialog (a page) takes the rest of the window out of reach
    // until it goes; what leaves the page goes once the picture shows the
    // action's result; focus moves once the control it goes to can take it.
    show(changes) {
        const controls = this.controls;
        const built = names => names.filter(name => controls.isBuilt(name));
        for (const [name, position] of Object.entries(changes.moved))
            controls.built[name].follow(position);
        for (const [name, text] of Object.entries(changes.values))
            controls.named(name).setAttribute("aria-valuetext", text);
        // A text of a part not yet built is there when the part shows the
        // model as it stands.
        for (const [name, text] of Object.entries(changes.texts))
            if (controls.isBuilt(name))
                controls.built[name].textContent = text;
        for (const name of built(changes.disabled))
            controls.setEnabled(name, false);
        for (const name of built(changes.enabled))
            controls.setEnabled(name, true);
        if (changes.target)
            controls.moveTarget(changes.target);
        this.showTraces(changes);
        for (const name of built(changes.pictures)) {
            if (name === this.layout.mapPlot) {
                drawMapPlot(controls.built[name], this.model.ask("mapPlot"));
                continue;
            }
            const [, , width, height] = controls.design[name].box;
            controls.built[name].getContext("2d").putImageData(this.model.pixels(name, width, height), 0, 0);
        }
        if (changes.shown.includes(this.readingsPage))
            fillReadings(controls.built[this.layout.readingsGrid], readingsCaption(this.layout), this.model.ask("readingsTable"));
        const { lessonBar, taskEntry } = this.layout;
        if (changes.shown.includes(lessonBar.page)) {
            fillReadings(controls.built[lessonBar.table], controls.caption("Label22"), this.model.ask("lessonTable"));
            // As tall as the lesson's table.
            for (const [name, box] of Object.entries(this.model.ask("lessonPage")))
                setBox(controls.built[name], box);
        }
        if (changes.shown.includes(taskEntry.page))
            controls.openTaskEntry(this.model.ask("taskEntry"));
        if (changes.composer && controls.composerPage)
            controls.composerPage.show();
        if (changes.shown.includes(this.layout.handout.page))
            controls.handoutPage.show(this.model.ask("handoutCode"));
        for (const name of changes.shown)
            controls.show(name, true);
        for (const name of built(changes.hidden))
            controls.show(name, false);
        for (const [name, text] of Object.entries(changes.described))
            controls.describe(name, text);
        if (changes.menu)
            this.menu.showState(changes.menu);
        if (changes.shown.includes(this.mapPage)) {
            const { column, row } = this.model.ask("mapCell");
            controls.mapCursor.moveTo(column, row);
        }
        this.handout.carryOut(changes);
        if (changes.worksheet.length > 0)
            this.handout.printWorksheet(changes.worksheet, changes.solutions);
        this.hits.post(changes, (name, args) => this.model.ask(name, args));
        if (changes.notice)
            controls.showNotice(changes.notice);
        if (changes.announcement)
            this.announcer.say(changes.announcement);
        if (changes.runs > 0 || changes.target)
            this.handout.printSheetOutdated();
        this.keys.focus(changes.focus);
    }

    // The area of the traces' layer that changed, copied from the model's
    // layer as it lies in the core's memory. Before the model's first run
    // the layer is empty, as a new canvas is.
    showTraces(changes) {
        if (!changes.traces || (changes.runs === 0 && this.model.ask("runs") === 0))
            return;
        const canvas = this.controls.built.PaintBox1;
        this.layer ??= this.model.pixels("PaintBox1", canvas.width, canvas.height);
        const [left, top, width, height] = changes.traces;
        canvas.getContext("2d").putImageData(this.layer, 0, 0, left, top, width, height);
    }
}
