// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar used as a slider, as on the desktop: an arrow button at each
// end (small change), the track (large change towards the pointer) and the
// thumb, which follows mouse, pen and touch. Keys move it the way a classic
// scroll bar moves in either orientation: Left and Up towards the minimum,
// Right and Down towards the maximum, by the small change; Page Up and Page
// Down by the large change, with Shift by the jump (a tenth of the range);
// Home and End to the ends.
//
// Like the desktop's scroll bar it reports a change whenever the user
// changes its position, and only then; a position the window model sets is
// only shown.
//
// A disabled bar (a task's given) shows its position and keeps its place in
// the tab order, so that a screen reader finds it and says why it does not
// move; keys, arrows, track and thumb change nothing.
//
// Its parts' sizes are the style sheet's (the designed window's, or the
// finger layout's larger ones), so every measure is taken from the page as
// it is laid out now, and the bar's orientation is the one it is shown in.

// Held arrow buttons and held clicks into the track repeat, as a desktop
// scroll bar's do.
const repeatDelay = 300; // ms
const repeatInterval = 50; // ms
// How far a finger or pen pressed on the track moves before it drags the
// thumb instead of paging, in CSS pixels: a tap wobbles by a few.
const dragSlop = 6;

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
        this.jumpChange = s.jumpChange;
        this.position = s.start;
        this.onChange = onChange;
        this.repeat = null;
        // The pointer that holds the bar, if one does: a drag, a held arrow
        // or a held click into the track follows its own pointer only, and
        // other fingers on the bar meanwhile change nothing.
        this.holder = null;
        this.signal = signal;
        this.enabled = true;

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
        signal.addEventListener("abort", () => this.release());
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

    // Whether the user may move it; a bar held by a finger as it is disabled
    // lets go.
    setEnabled(enabled) {
        this.enabled = enabled;
        this.element.classList.toggle("disabled", !enabled);
        if (enabled)
            this.element.removeAttribute("aria-disabled");
        else {
            this.element.setAttribute("aria-disabled", "true");
            this.release();
        }
    }

    // The style sheet places the thumb from this fraction of the travel,
    // in whole pixels, however long the bar is shown.
    show() {
        this.thumb.style.setProperty("--at", String((this.position - this.minimum) / (this.maximum - this.minimum)));
        this.element.setAttribute("aria-valuenow", String(this.position));
    }

    // Along the bar as it is shown: the finger layout lays the target's
    // slider across.
    shownVertical() {
        return this.element.offsetHeight > this.element.offsetWidth;
    }

    // The parts' lengths along the bar, in its own CSS pixels (before the
    // designed window's scale).
    lengthOf(element) {
        return this.shownVertical() ? element.offsetHeight : element.offsetWidth;
    }

    arrowLength() {
        return this.lengthOf(this.decrease);
    }

    travel() {
        return this.lengthOf(this.track) - this.lengthOf(this.thumb);
    }

    thumbOffset() {
        return this.shownVertical() ? this.thumb.offsetTop : this.thumb.offsetLeft;
    }

    onKey(event) {
        const moves = {
            ArrowLeft: () => this.setPosition(this.position - this.smallChange),
            ArrowUp: () => this.setPosition(this.position - this.smallChange),
            ArrowRight: () => this.setPosition(this.position + this.smallChange),
            ArrowDown: () => this.setPosition(this.position + this.smallChange),
            PageUp: () => this.setPosition(this.position - (event.shiftKey ? this.jumpChange : this.largeChange)),
            PageDown: () => this.setPosition(this.position + (event.shiftKey ? this.jumpChange : this.largeChange)),
            Home: () => this.setPosition(this.minimum),
            End: () => this.setPosition(this.maximum),
        };
        const move = moves[event.key];
        if (!move)
            return;
        // Refused, but the key still belongs to the bar: it must not scroll
        // the page instead.
        event.preventDefault();
        if (this.enabled)
            move();
    }

    // Where along the bar a pointer is, in the bar's own pixels, whatever
    // the page's scale.
    along(event) {
        const vertical = this.shownVertical();
        const bar = this.element.getBoundingClientRect();
        const scale = (vertical ? bar.height : bar.width) / this.lengthOf(this.element);
        return (vertical ? event.clientY - bar.top : event.clientX - bar.left) / scale;
    }

    // A page laid over the window (inert) takes the bar out of reach, also
    // from a finger that holds it; so does being disabled.
    outOfReach() {
        return !this.enabled || this.element.closest("[inert]") !== null;
    }

    onPointerDown(event) {
        if (event.button !== 0 || this.holder !== null || this.outOfReach())
            return;
        event.preventDefault(); // no text selection, no scrolling, but focus below
        this.element.focus({ preventScroll: true });
        this.hold(event);
        if (event.target === this.decrease)
            this.repeatStep(() => this.setPosition(this.position - this.smallChange), () => true);
        else if (event.target === this.increase)
            this.repeatStep(() => this.setPosition(this.position + this.smallChange), () => true);
        else if (event.target === this.thumb)
            this.drag(event, this.along(event) - this.arrowLength() - this.thumbOffset());
        else if (event.target === this.track) {
            this.pageTowards(this.along(event));
            // A finger or pen that then slides along the track drags the
            // thumb, its middle under the finger; a mouse pages on, as a
            // desktop scroll bar's does.
            if (event.pointerType !== "mouse")
                this.dragOnceMoved(event);
        }
    }

    // The bar keeps this pointer until it is lifted, also when it leaves
    // the bar; the holding ends with it, or when a page opens over the bar.
    hold(event) {
        const holding = new AbortController();
        this.holder = { pointerId: event.pointerId, holding };
        const signal = holding.signal;
        this.signal.addEventListener("abort", () => holding.abort(), { signal });
        if (event.isTrusted) {
            try {
                this.element.setPointerCapture(event.pointerId);
            } catch {
                // A pointer the browser no longer knows: it is up already.
            }
        }
        const ownPointer = handler => each => {
            if (each.pointerId === event.pointerId)
                handler(each);
        };
        for (const type of ["pointerup", "pointercancel", "lostpointercapture"])
            this.element.addEventListener(type, ownPointer(() => this.release()), { signal });
        this.element.addEventListener("pointermove", ownPointer(each => {
            if (this.outOfReach())
                this.release();
        }), { signal });
    }

    release() {
        this.stopRepeat();
        if (this.holder === null)
            return;
        const { pointerId, holding } = this.holder;
        this.holder = null;
        holding.abort();
        if (this.element.hasPointerCapture?.(pointerId))
            this.element.releasePointerCapture(pointerId);
    }

    // Calls onMove with every move of the holding pointer, until it is
    // released: the browser's coalesced events hold the moves it gathered
    // between two frames, and each is taken in turn.
    followMoves(onMove) {
        const { pointerId, holding } = this.holder;
        this.element.addEventListener("pointermove", moveEvent => {
            if (moveEvent.pointerId !== pointerId || this.holder === null || this.outOfReach())
                return;
            const moves = moveEvent.getCoalescedEvents ? moveEvent.getCoalescedEvents() : [];
            for (const each of moves.length ? moves : [moveEvent])
                onMove(each);
        }, { signal: holding.signal });
    }

    // The thumb keeps the spot where it was grabbed (grab pixels past its
    // start) under the pointer, and every position the pointer passes is
    // set in turn.
    drag(event, grab) {
        this.stopRepeat();
        const moveTo = each => {
            const offset = this.along(each) - grab - this.arrowLength();
            this.setPosition(this.minimum + (offset / this.travel()) * (this.maximum - this.minimum), "drag");
        };
        this.followMoves(moveTo);
        return moveTo;
    }

    dragOnceMoved(down) {
        const from = this.along(down);
        const scale = this.element.getBoundingClientRect()[this.shownVertical() ? "height" : "width"] /
                      this.lengthOf(this.element);
        let dragging = false;
        this.followMoves(each => {
            if (dragging || Math.abs(this.along(each) - from) * scale < dragSlop)
                return;
            dragging = true;
            this.drag(each, this.lengthOf(this.thumb) / 2)(each);
        });
    }

    // A click into the track moves by the large change towards the pointer,
    // and goes on while held until the thumb is under it.
    pageTowards(along) {
        const before = () => along < this.arrowLength() + this.thumbOffset();
        const after = () => along >= this.arrowLength() + this.thumbOffset() + this.lengthOf(this.thumb);
        if (before())
            this.repeatStep(() => this.setPosition(this.position - this.largeChange), before);
        else if (after())
            this.repeatStep(() => this.setPosition(this.position + this.largeChange), after);
    }

    repeatStep(step, goOn) {
        this.stopRepeat();
        step();
        const again = () => {
            if (!goOn() || this.outOfReach())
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
