// SPDX-License-Identifier: GPL-3.0-or-later
// The info page as real text: selectable, read by screen readers, sharp at
// any zoom. The text is the core's (core/texts/info_page_text.h, the same
// the desktop's info picture is set from) in the page's language; the
// diagram is the core's example run over the field map, drawn as vectors.
import { css } from "./dom.mjs";

// The texts as the layout table has them, in the page's language. Returns
// the diagram's box, empty: drawDiagram fills it when the page is first
// shown, as drawing it takes a starting page some tens of milliseconds.
export function fillInfoPage(article, layout) {
    const page = layout.infoPage;
    const heading = document.createElement("h1");
    heading.id = "InfoHeading";
    heading.textContent = page.heading;

    const columns = document.createElement("div");
    columns.className = "columns";
    for (const paragraph of page.paragraphs) {
        const p = document.createElement("p");
        p.textContent = paragraph;
        columns.append(p);
    }
    const figure = document.createElement("figure");
    const caption = document.createElement("figcaption");
    caption.id = "InfoDiagramCaption";
    caption.textContent = page.diagramCaption;
    const box = document.createElement("div");
    box.className = "diagram";
    box.setAttribute("role", "img");
    box.setAttribute("aria-labelledby", "InfoDiagramCaption");
    figure.append(box, caption);
    columns.append(figure);
    article.append(heading, columns);
    return box;
}

// The field map, scaled down smoothly so that the magnets' thin outlines stay
// whole, under the target and the traces as lines through the pixels'
// centres. traces: the example run's polylines.
export function drawDiagram(box, layout, fieldMap, traces) {
    // The part of the field map the diagram shows, as on the desktop's info picture.
    const [cropLeft, cropTop, cropWidth, cropHeight] = layout.infoPage.diagramCrop;

    // Drawn at twice the size it is shown, for sharper magnets on a
    // projector or a zoomed page.
    const picture = document.createElement("canvas");
    picture.width = 2 * 442;
    picture.height = Math.round(picture.width * cropHeight / cropWidth);
    const source = document.createElement("canvas");
    source.width = fieldMap.width;
    source.height = fieldMap.height;
    source.getContext("2d").putImageData(fieldMap, 0, 0);
    const context = picture.getContext("2d");
    context.imageSmoothingQuality = "high";
    context.drawImage(source, cropLeft, cropTop, cropWidth, cropHeight, 0, 0, picture.width, picture.height);

    const svgNamespace = "http://www.w3.org/2000/svg";
    const svg = document.createElementNS(svgNamespace, "svg");
    svg.setAttribute("viewBox", `${cropLeft} ${cropTop} ${cropWidth} ${cropHeight}`);
    svg.setAttribute("preserveAspectRatio", "none");
    svg.setAttribute("aria-hidden", "true");

    // The target in the paint area's pixels, where the tracer tests it.
    const [left, top, width, height] = layout.exampleSettings.target;
    const [areaLeft, areaTop] = layout.paintArea;
    const target = document.createElementNS(svgNamespace, "rect");
    Object.entries({ x: left - areaLeft + 0.5, y: top - areaTop + 0.5, width: width - 1, height: height - 1, class: "target" })
        .forEach(([name, value]) => target.setAttribute(name, String(value)));
    target.style.fill = css(layout.window.targetColour);
    svg.append(target);

    for (const trace of traces) {
        const points = [];
        for (let k = 0; k < trace.length; k += 2)
            points.push(`${trace[k] + 0.5},${trace[k + 1] + 0.5}`);
        const line = document.createElementNS(svgNamespace, "polyline");
        line.setAttribute("points", points.join(" "));
        line.setAttribute("class", "trace");
        svg.append(line);
    }
    box.append(picture, svg);
}
