// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/rect.h"
#include "core/texts/translatable.h"

// The info page's text, in German; marked for the translation catalogue
// under the scope "InfoPage". The desktop's picture generator sets it into
// the info picture and the web page shows it as text.
//
// The paragraphs flow from the left column into the right one, above the
// diagram; the generator breaks and justifies the lines itself. Between a
// number and its unit stands a no-break space (U+00A0, written "\u00A0") so
// that "45 Grad" never breaks across two lines. After a change, redraw the
// pictures with
//   cmake --build build --target info_png
// If the text grows too long for the page, the generator stops and says so;
// if a line's word gaps come out wide, it names the line, and rewording the
// sentence helps.
namespace bahnwender::infoPage {

inline constexpr const char* heading = QT_TRANSLATE_NOOP("InfoPage", "Bahnwender");

inline constexpr const char* paragraphs[] = {
    QT_TRANSLATE_NOOP("InfoPage",
                      "Bei medizinischen Linearbeschleunigern liegt das Beschleunigerrohr meist "
                      "waagerecht oder leicht geneigt. Der Elektronenstrahl muss deshalb um "
                      "90\u00A0Grad oder mehr zur Patientenliege hin umgelenkt werden. Dort wird er "
                      "entweder direkt genutzt oder auf ein Target gelenkt, das meist aus Wolfram "
                      "besteht. Im Target entsteht harte Röntgenbremsstrahlung, mit der Tumorgewebe "
                      "bestrahlt wird."),

    QT_TRANSLATE_NOOP("InfoPage",
                      "Die Elektronen verlassen den Beschleuniger jedoch nicht alle gleich schnell: "
                      "Der Strahl hat eine gewisse Energiebreite. Im Magnetfeld bewegt sich jedes "
                      "Elektron auf einem Kreisbogen, dessen Radius mit dem Impuls wächst: "
                      "Schnellere Elektronen werden schwächer abgelenkt als langsamere. Ein "
                      "einzelner Sektormagnet, der den Strahl um 90\u00A0Grad umlenkt, würde ihn "
                      "deshalb stark aufweiten: Unterschiedlich schnelle Elektronen verlassen sein "
                      "Feld an verschiedenen Stellen und laufen in verschiedene Richtungen "
                      "auseinander."),

    QT_TRANSLATE_NOOP("InfoPage",
                      "Drei besondere Sektormagnete lenken den Strahl dagegen achromatisch um: "
                      "Elektronen verschiedener Energie laufen in den Feldern zwar auf "
                      "unterschiedlichen Bahnen, finden aber nach dem Verlassen der Felder wieder "
                      "zu einem engen Strahl zusammen. Der Begriff stammt aus der Optik: Ein "
                      "Achromat sammelt Licht verschiedener Farben im selben Brennpunkt. Die "
                      "Polschuhe der ersten beiden Magnete sind Sektoren von 45\u00A0Grad; ihre "
                      "Felder sind gleich stark, aber entgegengesetzt gerichtet. Der dritte Magnet, "
                      "der die Strahlrichtung ändert, umfasst einen Sektor von 112,5\u00A0Grad. "
                      "Alle Felder sind homogen; im dritten Magneten ist die magnetische "
                      "Flussdichte höher als in den ersten beiden. Hinter ihm vereinigen sich die "
                      "Bahnen in einem Brennpunkt."),

    QT_TRANSLATE_NOOP("InfoPage",
                      "Ein Metalltarget in diesem Brennpunkt liefert harte Bremsstrahlung. Weil "
                      "sich die Elektronen mit relativistischer Geschwindigkeit bewegen, also "
                      "beinahe mit Lichtgeschwindigkeit, ist diese Strahlung stark in "
                      "Vorwärtsrichtung gebündelt: Sie tritt vor allem in Flugrichtung der "
                      "Elektronen aus, zum Patienten hin. Ein kegelförmiger Ausgleichsfilter im "
                      "Strahlerkopf macht die Intensität anschließend über das ganze "
                      "Bestrahlungsfeld gleichmäßig."),

    QT_TRANSLATE_NOOP("InfoPage",
                      "Die Abbildung zeigt, mit diesem Programm berechnet, die fokussierende und "
                      "achromatische Wirkung des Drei-Magnet-Systems. Die Magnete erscheinen grau "
                      "wie in der Feldkarte des Programms, die Bahnen von fünf unterschiedlich "
                      "schnellen Elektronen als dünne blaue Linien. Das Bündel tritt links ein, "
                      "fächert sich hinter dem ersten Magneten auf und durchquert den zweiten in "
                      "unterschiedlicher Tiefe. Im dritten Magneten läuft es wieder zusammen und "
                      "verlässt ihn als eine einzige senkrechte Linie nach unten."),
};

// The part of the field map the diagram of the example run shows: the
// launch point, all three magnets and the target, with a little white
// around them. The traces' fan is only some 40 pixels wide where it is
// widest, between the first and the second magnet; scaled to the info
// picture's column it still spreads over about 18 pixels.
inline constexpr Rect diagramCrop{0, 17, 990, 296}; // field map pixels

// Below the diagram of the example run.
inline constexpr const char* diagramCaption = QT_TRANSLATE_NOOP("InfoPage",
                                                            "Bahnen von fünf unterschiedlich schnellen Elektronen bei den "
                                                            "Beispieleinstellungen des Programms: Alle enden im Target.");

} // namespace bahnwender::infoPage
