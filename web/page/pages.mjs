// SPDX-License-Identifier: GPL-3.0-or-later
// The pages laid over the working area (info, readings, map, a lesson's
// summary, the entry of a task's number): while one is shown it keeps the
// keyboard to itself, and Escape is its "Zurück".

// Moves focus to the next (or, backwards, the previous) control inside the
// container, round in a circle.
function keepFocusInside(container, backwards) {
    const focusable = [...container.querySelectorAll("button, input, [tabindex]")]
        .filter(element => element.tabIndex >= 0 && element.checkVisibility());
    if (focusable.length === 0)
        return;
    const here = focusable.indexOf(document.activeElement);
    const next = here < 0 ? 0 : (here + (backwards ? -1 : 1) + focusable.length) % focusable.length;
    focusable[next].focus();
}

// While one of the panels is shown, Escape calls onEscape (the model's
// Escape, which presses the page's "Zurück") and Tab and Shift+Tab stay on
// the page; until the signal aborts.
export function keepKeysOnPages(panels, onEscape, signal) {
    document.addEventListener("keydown", event => {
        const shown = panels.find(panel => !panel.hidden);
        if (!shown || event.defaultPrevented)
            return;
        if (event.key === "Escape") {
            event.preventDefault();
            onEscape();
        } else if (event.key === "Tab") {
            event.preventDefault();
            keepFocusInside(shown, event.shiftKey);
        }
    }, { signal });
}
