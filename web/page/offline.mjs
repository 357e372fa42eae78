// SPDX-License-Identifier: GPL-3.0-or-later
// The app folder's copy of the page, served by a school's web server, has
// its service worker keep it for offline use. The single page opened from a
// file has no manifest and registers nothing: service workers cannot run
// from file://, and a page that carries everything needs none.
export function keepForOffline() {
    const isApp = document.querySelector('link[rel="manifest"]') !== null;
    const served = location.protocol === "https:" || location.protocol === "http:";
    if (!isApp || !served || !("serviceWorker" in navigator))
        return;
    // Beside the page, so that its scope is the app's folder wherever that lies.
    navigator.serviceWorker.register("service_worker.js").catch(() => {
        // Without it the page still works; it is only not kept for offline use.
    });
}
