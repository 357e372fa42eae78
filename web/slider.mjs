// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar used as a slider, as on the desktop: an arrow button at each
// end (small change), the track (large change towards the pointer) and the
// thumb, which follows mouse, pen and touch. Keys move it the way a classic
// scroll bar moves in either orientation: Left and Up towards the minimum,
// Right and Down towards the maximum, by the small change; Page Up and Page
// Down by the large change; Home and End to the ends.
//
// Like the desktop's scroll bar it reports a change whenever the user
// changes its position, and only then; a position the window model sets is
// only shown.

// Square arrow buttons as wide as the bar is thick; a thumb of fixed
// length, since the sliders have no page size.
const thumbLength = 27;
// Held arrow buttons and held clicks into the track repeat, as a desktop
// scroll bar's do.
const repeatDelay = 300; // ms
const repeatInterval = 50; // ms

function part(className) {
    const element = document.createElement("div");
    element.className = className;
    return element;
}

export class ScrollBar {
    // design: the slider's row of the layout table. onChange runs after
    // every change of position the user makes. Listening ends when the
    // signal aborts.
    constructor(design, onChange, signal) {
        const s = design.slider;
        this.vertical = s.vertical;
        this.minimum = s.minimum;
        this.maximum = s.maximum;
        this.smallChange = s.smallChange;
        this.largeChange = s.largeChange;
        this.position = s.start;
        this.onChange = onChange;
        this.thickness = this.vertical ? design.box[2] : design.box[3];
        this.length = this.vertical ? design.box[3] : design.box[2];
        this.repeat = null;
        this.signal = signal;

        const element = document.createElement("div");
        element.className = "scrollbar " + (this.vertical ? "vertical" : "horizontal");
        element.tabIndex = 0;
        element.setAttribute("role", "slider");
        element.setAttribute("aria-orientation", this.vertical ? "vertical" : "horizontal");
        element.setAttribute("aria-valuemin", String(this.minimum));
        element.setAttribute("aria-valuemax", String(this.maximum));
        this.element = element;

        this.decrease = part("arrow decrease");
        this.track = part("track");
        this.thumb = part("thumb");
        this.increase = part("arrow increase");
        this.track.append(this.thumb);
        element.append(this.decrease, this.track, this.increase);

        element.addEventListener("keydown", event => this.onKey(event), { signal });
        element.addEventListener("pointerdown", event => this.onPointerDown(event), { signal });
        for (const type of ["pointerup", "pointercancel", "lostpointercapture"])
            element.addEventListener(type, () => this.stopRepeat(), { signal });
        signal.addEventListener("abort", () => this.stopRepeat());
        this.show();
    }

    // The user's move, by "key" (also a click beside the thumb) or by
    // "drag". A value outside the range is clamped to it; the position it
    // already has reports nothing.
    setPosition(value, by = "key") {
        const position = Math.min(this.maximum, Math.max(this.minimum, Math.round(value)));
        if (position === this.position)
            return;
        this.position = position;
        this.show();
        this.onChange(position, by);
    }

    // A position the window model set.
    follow(position) {
        this.position = position;
        this.show();
    }

    travel() {
        return this.length - 2 * this.thickness - thumbLength;
    }

    show() {
        const offset = Math.round(((this.position - this.minimum) / (this.maximum - this.minimum)) * this.travel());
        this.thumb.style[this.vertical ? "top" : "left"] = offset + "px";
        this.element.setAttribute("aria-valuenow", String(this.position));
    }

    onKey(event) {
        const moves = {
            ArrowLeft: () => this.setPosition(this.position - this.smallChange),
            ArrowUp: () => this.setPosition(this.position - this.smallChange),
            ArrowRight: () => this.setPosition(this.position + this.smallChange),
            ArrowDown: () => this.setPosition(this.position + this.smallChange),
            PageUp: () => this.setPosition(this.position - this.largeChange),
            PageDown: () => this.setPosition(this.position + this.largeChange),
            Home: () => this.setPosition(this.minimum),
            End: () => this.setPosition(this.maximum),
        };
        const move = moves[event.key];
        if (!move)
            return;
        event.preventDefault();
        move();
    }

    // Where along the bar a pointer is, in the bar's own pixels, whatever
    // the page's scale.
    along(event) {
        const bar = this.element.getBoundingClientRect();
        const scale = (this.vertical ? bar.height : bar.width) / this.length;
        return ((this.vertical ? event.clientY - bar.top : event.clientX - bar.left)) / scale;
    }

    onPointerDown(event) {
        if (event.button !== 0)
            return;
        event.preventDefault(); // no text selection, no scrolling, but focus below
        this.element.focus({ preventScroll: true });
        // The bar keeps the pointer while the button is held, also when the
        // pointer leaves it.
        if (event.isTrusted)
            this.element.setPointerCapture(event.pointerId);
        if (event.target === this.decrease)
            this.repeatStep(() => this.setPosition(this.position - this.smallChange), () => true);
        else if (event.target === this.increase)
            this.repeatStep(() => this.setPosition(this.position + this.smallChange), () => true);
        else if (event.target === this.thumb)
            this.drag(event);
        else if (event.target === this.track)
            this.pageTowards(this.along(event));
    }

    // The thumb keeps the spot where it was grabbed under the pointer, and
    // every position the pointer passes is set in turn: the browser's
    // coalesced events hold the moves it gathered between two frames.
    drag(event) {
        const thumbStart = this.thickness + this.thumbOffset();
        const grab = this.along(event) - thumbStart;
        const dragging = new AbortController();
        const signal = dragging.signal;
        this.signal.addEventListener("abort", () => dragging.abort(), { signal });
        const move = moveEvent => {
            const moves = moveEvent.getCoalescedEvents ? moveEvent.getCoalescedEvents() : [];
            for (const each of moves.length ? moves : [moveEvent]) {
                const offset = this.along(each) - grab - this.thickness;
                this.setPosition(this.minimum + (offset / this.travel()) * (this.maximum - this.minimum), "drag");
            }
        };
        const stop = () => dragging.abort();
        this.element.addEventListener("pointermove", move, { signal });
        this.element.addEventListener("pointerup", stop, { signal });
        this.element.addEventListener("pointercancel", stop, { signal });
    }

    thumbOffset() {
        return parseFloat(this.thumb.style[this.vertical ? "top" : "left"]) || 0;
    }

    // A click into the track moves by the large change towards the pointer,
    // and goes on while held until the thumb is under it.
    pageTowards(along) {
        const before = () => along < this.thickness + this.thumbOffset();
        const after = () => along >= this.thickness + this.thumbOffset() + thumbLength;
        if (before())
            this.repeatStep(() => this.setPosition(this.position - this.largeChange), before);
        else if (after())
            this.repeatStep(() => this.setPosition(this.position + this.largeChange), after);
    }

    repeatStep(step, goOn) {
        this.stopRepeat();
        step();
        const again = () => {
            if (!goOn())
                return this.stopRepeat();
            step();
            this.repeat = setTimeout(again, repeatInterval);
        };
        this.repeat = setTimeout(again, repeatDelay);
    }

    stopRepeat() {
        clearTimeout(this.repeat);
        this.repeat = null;
    }
}
