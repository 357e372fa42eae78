// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar used as a slider, as on the desktop: an arrow button at each
// end (small change), the track (large change towards the pointer) and the
// thumb, which follows mouse, pen and touch. Keys move it the way a classic
// scroll bar moves in either orientation: Left and Up towards the minimum,
// Right and Down towards the maximum, by the small change; Page Up and Page
// Down by the large change; Home and End to the ends.
//
// Like the desktop's scroll bar it reports a change whenever its position
// changes, and only then, whoever changed it: the page's handlers hang on
// that one report.
"use strict";

class ScrollBar {
    // Square arrow buttons as wide as the bar is thick; a thumb of fixed
    // length, since the sliders have no page size.
    static thumbLength = 27;
    // Held arrow buttons and held clicks into the track repeat, as a
    // desktop scroll bar's do.
    static repeatDelay = 300; // ms
    static repeatInterval = 50; // ms

    // design: the slider's row of the layout table. The window sets
    // onChange, which runs after every change of position.
    constructor(design) {
        const s = design.slider;
        this.vertical = s.vertical;
        this.minimum = s.minimum;
        this.maximum = s.maximum;
        this.smallChange = s.smallChange;
        this.largeChange = s.largeChange;
        this.position = s.start;
        this.onChange = () => {};
        this.thickness = this.vertical ? design.box[2] : design.box[3];
        this.length = this.vertical ? design.box[3] : design.box[2];
        this.repeat = null;

        const element = document.createElement("div");
        element.className = "scrollbar " + (this.vertical ? "vertical" : "horizontal");
        element.tabIndex = 0;
        element.setAttribute("role", "slider");
        element.setAttribute("aria-orientation", this.vertical ? "vertical" : "horizontal");
        element.setAttribute("aria-valuemin", String(this.minimum));
        element.setAttribute("aria-valuemax", String(this.maximum));
        this.element = element;

        this.decrease = this.Part("arrow decrease");
        this.track = this.Part("track");
        this.thumb = this.Part("thumb");
        this.increase = this.Part("arrow increase");
        this.track.append(this.thumb);
        element.append(this.decrease, this.track, this.increase);

        element.addEventListener("keydown", event => this.OnKey(event));
        element.addEventListener("pointerdown", event => this.OnPointerDown(event));
        for (const type of ["pointerup", "pointercancel", "lostpointercapture"])
            element.addEventListener(type, () => this.StopRepeat());
        this.Show();
    }

    Part(className) {
        const part = document.createElement("div");
        part.className = className;
        return part;
    }

    // A value outside the range is clamped to it; setting the position it
    // already has reports nothing.
    SetPosition(value) {
        const position = Math.min(this.maximum, Math.max(this.minimum, Math.round(value)));
        if (position === this.position)
            return;
        this.position = position;
        this.Show();
        this.onChange(this);
    }

    Travel() {
        return this.length - 2 * this.thickness - ScrollBar.thumbLength;
    }

    Show() {
        const offset = Math.round(((this.position - this.minimum) / (this.maximum - this.minimum)) * this.Travel());
        this.thumb.style[this.vertical ? "top" : "left"] = offset + "px";
        this.element.setAttribute("aria-valuenow", String(this.position));
    }

    OnKey(event) {
        const moves = {
            ArrowLeft: () => this.SetPosition(this.position - this.smallChange),
            ArrowUp: () => this.SetPosition(this.position - this.smallChange),
            ArrowRight: () => this.SetPosition(this.position + this.smallChange),
            ArrowDown: () => this.SetPosition(this.position + this.smallChange),
            PageUp: () => this.SetPosition(this.position - this.largeChange),
            PageDown: () => this.SetPosition(this.position + this.largeChange),
            Home: () => this.SetPosition(this.minimum),
            End: () => this.SetPosition(this.maximum),
        };
        const move = moves[event.key];
        if (!move)
            return;
        event.preventDefault();
        move();
    }

    // Where along the bar a pointer is, in the bar's own pixels, whatever
    // the page's scale.
    Along(event) {
        const bar = this.element.getBoundingClientRect();
        const scale = (this.vertical ? bar.height : bar.width) / this.length;
        return ((this.vertical ? event.clientY - bar.top : event.clientX - bar.left)) / scale;
    }

    OnPointerDown(event) {
        if (event.button !== 0)
            return;
        event.preventDefault(); // no text selection, no scrolling, but focus below
        this.element.focus({ preventScroll: true });
        // The bar keeps the pointer while the button is held, also when the
        // pointer leaves it.
        if (event.isTrusted)
            this.element.setPointerCapture(event.pointerId);
        if (event.target === this.decrease)
            this.Repeat(() => this.SetPosition(this.position - this.smallChange), () => true);
        else if (event.target === this.increase)
            this.Repeat(() => this.SetPosition(this.position + this.smallChange), () => true);
        else if (event.target === this.thumb)
            this.Drag(event);
        else if (event.target === this.track)
            this.PageTowards(this.Along(event));
    }

    // The thumb keeps the spot where it was grabbed under the pointer, and
    // every position the pointer passes is set in turn: the browser's
    // coalesced events hold the moves it gathered between two frames.
    Drag(event) {
        const thumbStart = this.thickness + this.ThumbOffset();
        const grab = this.Along(event) - thumbStart;
        const move = moveEvent => {
            const moves = moveEvent.getCoalescedEvents ? moveEvent.getCoalescedEvents() : [];
            for (const each of moves.length ? moves : [moveEvent]) {
                const offset = this.Along(each) - grab - this.thickness;
                this.SetPosition(this.minimum + (offset / this.Travel()) * (this.maximum - this.minimum));
            }
        };
        const stop = () => {
            this.element.removeEventListener("pointermove", move);
            this.element.removeEventListener("pointerup", stop);
            this.element.removeEventListener("pointercancel", stop);
        };
        this.element.addEventListener("pointermove", move);
        this.element.addEventListener("pointerup", stop);
        this.element.addEventListener("pointercancel", stop);
    }

    ThumbOffset() {
        return parseFloat(this.thumb.style[this.vertical ? "top" : "left"]) || 0;
    }

    // A click into the track moves by the large change towards the pointer,
    // and goes on while held until the thumb is under it.
    PageTowards(along) {
        const before = () => along < this.thickness + this.ThumbOffset();
        const after = () => along >= this.thickness + this.ThumbOffset() + ScrollBar.thumbLength;
        if (before())
            this.Repeat(() => this.SetPosition(this.position - this.largeChange), before);
        else if (after())
            this.Repeat(() => this.SetPosition(this.position + this.largeChange), after);
    }

    Repeat(step, goOn) {
        this.StopRepeat();
        step();
        const again = () => {
            if (!goOn())
                return this.StopRepeat();
            step();
            this.repeat = setTimeout(again, ScrollBar.repeatInterval);
        };
        this.repeat = setTimeout(again, ScrollBar.repeatDelay);
    }

    StopRepeat() {
        clearTimeout(this.repeat);
        this.repeat = null;
    }
}
