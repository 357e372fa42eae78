<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Accessibility</name>
    <message>
        <source>Stärke der Magnetfelder im ersten und zweiten Magneten. Der zweite lenkt mit gleicher Stärke in die Gegenrichtung</source>
        <translation>Strength of the magnetic fields in the first and second magnet. The second turns the beam with the same strength the other way</translation>
    </message>
    <message>
        <source>Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden</source>
        <translation>How much the speeds of the five electrons differ</translation>
    </message>
    <message>
        <source>Höhe des Targets im Bild, von oben nach unten</source>
        <translation>Height of the target in the picture, from top to bottom</translation>
    </message>
    <message>
        <source>Stärke des Magnetfelds im dritten Magneten</source>
        <translation>Strength of the magnetic field in the third magnet</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen der fünf Elektronen und zeichnet sie</source>
        <translation>Computes the paths of the five electrons and draws them</translation>
    </message>
    <message>
        <source>Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen</source>
        <translation>Sets field strengths with which all electrons arrive in the target</translation>
    </message>
    <message>
        <source>Zeigt eine Erklärung des Magnetsystems</source>
        <translation>Shows an explanation of the magnet system</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Ends the program</translation>
    </message>
    <message>
        <source>Schließt die Erklärung und zeichnet die Bahnen erneut</source>
        <translation>Closes the explanation and draws the paths again</translation>
    </message>
    <message>
        <source>Magnete</source>
        <translation>Magnets</translation>
    </message>
    <message>
        <source>Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt</source>
        <translation>The three sector magnets; grey is where a magnetic field acts</translation>
    </message>
    <message>
        <source>Elektronenbahnen</source>
        <translation>Electron paths</translation>
    </message>
    <message>
        <source>Die Bahnen der fünf Elektronen, blau gezeichnet</source>
        <translation>The paths of the five electrons, drawn in blue</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Das Metall-Target, in dem die Röntgenstrahlung entsteht</source>
        <translation>The metal target in which the X-rays are produced</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen</source>
        <translation>Whether all electrons are equally fast, or how widely their speeds spread</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Erklärung des achromatischen Umlenksystems mit drei Sektormagneten</source>
        <translation>Explanation of the achromatic bending system with three sector magnets</translation>
    </message>
    <message>
        <source>Wie viele der fünf Elektronen beim letzten Lauf im Target angekommen sind</source>
        <translation>How many of the five electrons arrived in the target in the last run</translation>
    </message>
    <message>
        <source>Trefferband B1</source>
        <translation>Hit band B1</translation>
    </message>
    <message>
        <source>Für jede Stellung von B1, wie viele Elektronen das Target treffen</source>
        <translation>For every position of B1, how many electrons hit the target</translation>
    </message>
    <message>
        <source>Trefferband B3</source>
        <translation>Hit band B3</translation>
    </message>
    <message>
        <source>Für jede Stellung von B3, wie viele Elektronen das Target treffen</source>
        <translation>For every position of B3, how many electrons hit the target</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Eine Zeile je Elektron, das langsamste zuerst</source>
        <translation>One row per electron, the slowest first</translation>
    </message>
    <message>
        <source>Kopiert die Messwerte als Tabelle</source>
        <translation>Copies the readings as a table</translation>
    </message>
    <message>
        <source>Schließt die Messwerte</source>
        <translation>Closes the readings</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>B1 nach rechts, B3 nach oben, die Farbe sagt, wie viele Elektronen das Target treffen. Die Pfeiltasten wählen eine Stelle, die Eingabetaste stellt sie ein</source>
        <translation>B1 to the right, B3 upwards, the colour tells how many electrons hit the target. The arrow keys choose a place, Enter sets it</translation>
    </message>
    <message>
        <source>Schließt die Karte</source>
        <translation>Closes the map</translation>
    </message>
    <message>
        <source>Messwerte, das Bild, die Einstellung zum Weitergeben, Trefferbänder, die Karte und Aufgaben</source>
        <translation>Readings, the picture, the setting to pass on, hit bands, the map and tasks</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Was gegeben ist und was zu finden ist</source>
        <translation>What is given and what is to be found</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Was die letzte Prüfung ergeben hat</source>
        <translation>What the last check found</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen und sagt, welche Elektronen das Target verfehlen und in welche Richtung ein Feld zu drehen ist</source>
        <translation>Computes the paths and says which electrons miss the target and which way to turn a field</translation>
    </message>
    <message>
        <source>Stellt eine Lösung der Aufgabe ein</source>
        <translation>Sets a solution of the task</translation>
    </message>
    <message>
        <source>Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe</source>
        <translation>Ends the task and sets the sliders back to where they were before it</translation>
    </message>
    <message>
        <source>%1. Von der Aufgabe vorgegeben, nicht verstellbar</source>
        <translation>%1. Given by the task, cannot be changed</translation>
    </message>
    <message>
        <source>Wird für die jetzige Einstellung berechnet …</source>
        <translation>Being computed for the current setting…</translation>
    </message>
    <message>
        <source>Ließ sich nicht berechnen; die nächste Änderung versucht es wieder</source>
        <translation>Could not be computed; the next change tries again</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Welche Aufgabe der Lektion gestellt ist</source>
        <translation>Which task of the lesson is posed</translation>
    </message>
    <message>
        <source>Stellt die nächste Aufgabe der Lektion, nach der letzten die Übersicht</source>
        <translation>Poses the next task of the lesson, after the last one the summary</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Eine Zeile je Aufgabe der Lektion</source>
        <translation>One row for each task of the lesson</translation>
    </message>
    <message>
        <source>Kopiert die Übersicht als Tabelle</source>
        <translation>Copies the summary as a table</translation>
    </message>
    <message>
        <source>Beendet die Lektion und stellt die Regler wieder so wie vor der Lektion</source>
        <translation>Ends the lesson and sets the sliders back to where they were before it</translation>
    </message>
    <message>
        <source>Nur Ziffern. Die Eingabetaste stellt die Aufgabe</source>
        <translation>Digits only. Enter poses the task</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Was an der Nummer nicht stimmt</source>
        <translation>What is wrong with the number</translation>
    </message>
    <message>
        <source>Stellt die Aufgabe mit dieser Nummer</source>
        <translation>Poses the task with this number</translation>
    </message>
    <message>
        <source>Schließt die Eingabe, ohne eine Aufgabe zu stellen</source>
        <translation>Closes the entry without posing a task</translation>
    </message>
    <message>
        <source>%1. Bild auf und Bild ab verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs</source>
        <translation>%1. Page Up and Page Down move it in large steps, with Shift by a tenth of its range</translation>
    </message>
    <message>
        <source>Beendet die Lektion und zeigt, wie jede Aufgabe ausging</source>
        <translation>Ends the lesson and shows how each task went</translation>
    </message>
    <message>
        <source>Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu</source>
        <translation>Tasks to choose from. Enter adds the selected one to the lesson</translation>
    </message>
    <message>
        <source>Die Aufgaben der Lektion in ihrer Reihenfolge</source>
        <translation>The lesson&apos;s tasks in their order</translation>
    </message>
    <message>
        <source>Kopiert den Link der Lektion</source>
        <translation>Copies the lesson&apos;s link</translation>
    </message>
    <message>
        <source>Kopiert die Befehlszeile der Lektion</source>
        <translation>Copies the lesson&apos;s command line</translation>
    </message>
    <message>
        <source>Beginnt die Lektion mit ihrer ersten Aufgabe</source>
        <translation>Starts the lesson with its first task</translation>
    </message>
    <message>
        <source>Schließt die Seite, ohne etwas zu ändern</source>
        <translation>Closes the page without changing anything</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Der Link als QR-Code, für die Kameras der Tablets</source>
        <translation>The link as a QR code, for the tablets&apos; cameras</translation>
    </message>
    <message>
        <source>Schließt den QR-Code</source>
        <translation>Closes the QR code</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: unknown option &apos;%2&apos; (%1 --help lists all options)</translation>
    </message>
    <message>
        <source>%1: Option „%2“ braucht einen Wert</source>
        <translation>%1: option &apos;%2&apos; needs a value</translation>
    </message>
    <message>
        <source>%1: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „%2“</source>
        <translation>%1: --zoom needs a number from 0.5 to 4, for example 1.5, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: unexpected argument &apos;%2&apos; (%1 --help lists all options)</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>Bahnwender: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set).</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).</source>
        <translation>Bahnwender: no graphical display found (no answer from %1).</translation>
    </message>
    <message>
        <source>%1: %2 beschreibt eine Aufgabe und braucht dazu --task NUMMER</source>
        <translation>%1: %2 describes a task and needs --task NUMBER</translation>
    </message>
    <message>
        <source>Aufruf: %1 [OPTION …]
Zeigt, wie drei Sektormagnete unterschiedlich schnelle Elektronen
wieder auf ein Target bündeln.

  --b1 WERT          stellt das Magnetfeld B1, B2 ein, von 0 bis 3.6
  --b3 WERT          stellt das Magnetfeld B3 ein, von 0 bis 8
  --spread PROZENT   stellt die Geschwindigkeitsdispersion ein, von 0 bis 6
  --target PIXEL     stellt die Oberkante des Targets ein, von 200 bis 400
  --setting TEXT     stellt alle vier auf einmal ein, mit einem Text wie
                     &apos;b1=1.363&amp;b3=5.355&amp;spread=4.0&amp;target=300&apos; oder einer
                     Adresse der Webausgabe, die ihn nach # trägt; was er
                     nicht nennt, bleibt beim Startwert, und --b1 und die
                     anderen einzelnen Werte gehen ihm vor
  --picture DATEI    schreibt das Bild des Fensters mit der Einstellung
                     und einer Bildunterschrift als PNG in die DATEI, ohne
                     ein Fenster zu öffnen
  --readings         gibt die Messwerte der fünf Elektronen als Tabelle
                     mit Tabulatoren aus, ohne ein Fenster zu öffnen
  --hits b1|b3       gibt für jede Stellung des Reglers B1 oder B3 aus, wie
                     viele Elektronen das Target treffen: Stellung, Tabulator,
                     Anzahl, ohne ein Fenster zu öffnen
  --map DATEI        schreibt die Karte der Feldeinstellungen für die
                     Dispersion und das Target der Einstellung als PNG in
                     die DATEI, ohne ein Fenster zu öffnen
  --task NUMMER      stellt die Aufgabe NUMMER, von 1000 bis 3999 (die erste
                     Ziffer ist die Stufe): ihre Vorgaben sind eingestellt
                     und gesperrt, die übrigen Regler beim Startwert
  --describe         gibt mit --task die Aufgabe in Worten und ihre Vorgaben
                     als Einstellung aus, ohne ein Fenster zu öffnen
  --lesson LISTE     stellt eine Lektion aus 1 bis 10 Aufgaben, in dieser
                     Reihenfolge, zum Beispiel 1142,2388,3640
  --language CODE    spricht diese Sprache: de, en, es, fr, it, pl, tr oder
                     uk; ohne die Option die erste Sprache des Benutzers
  --zoom FAKTOR      zeigt das ganze Fenster in dieser Größe, von 0.5 bis 4;
                     ohne die Option passt sich das Fenster dem Bildschirm an
  -h, --help         zeigt diese Hilfe
  --version          zeigt die Versionsnummer

Zahlen mit Dezimalpunkt oder -komma (1.5 oder 1,5), im TEXT nur mit Punkt.
Steht eine Option zweimal da, gilt die letzte.

--picture und --map schreiben je ihre Datei, auch zusammen und mit einer
der Ausgaben --readings, --hits oder --describe; von diesen dreien geht je
Aufruf nur eine, denn sie schreiben alle auf die Standardausgabe.

Dazu Qts eigene Optionen, zum Beispiel -platform NAME, -style NAME,
-reverse. Mehr dazu: man %1</source>
        <translation>Usage: %1 [OPTION …]
Shows how three sector magnets bring electrons of different speed
back onto one target.

  --b1 VALUE         sets the magnetic field B1, B2, from 0 to 3.6
  --b3 VALUE         sets the magnetic field B3, from 0 to 8
  --spread PERCENT   sets the speed dispersion, from 0 to 6
  --target PIXELS    sets the top edge of the target, from 200 to 400
  --setting TEXT     sets all four at once, from a text such as
                     &apos;b1=1.363&amp;b3=5.355&amp;spread=4.0&amp;target=300&apos; or from an
                     address of the web edition that holds it after #;
                     what it leaves out keeps its start value, and --b1
                     and the other single values override it
  --picture FILE     writes the window&apos;s picture at the setting, with a
                     caption, to FILE as PNG, without opening a window
  --readings         prints the readings of the five electrons as a table
                     with tabs, without opening a window
  --hits b1|b3       prints for every position of the B1 or B3 slider how
                     many electrons reach the target: position, tab, count,
                     without opening a window
  --map FILE         writes the map of the field settings for the
                     setting&apos;s spread and target to FILE as PNG, without
                     opening a window
  --task NUMBER      poses task NUMBER, from 1000 to 3999 (the first digit
                     is the level): its givens are set and locked, the other
                     sliders at their start
  --describe         with --task, prints the task in words and its givens
                     as a setting, without opening a window
  --lesson LIST      poses a lesson of 1 to 10 tasks, in this order, for
                     example 1142,2388,3640
  --language CODE    speaks this language: de, en, es, fr, it, pl, tr or
                     uk; without the option, the user&apos;s first language
  --zoom FACTOR      shows the whole window at this size, from 0.5 to 4;
                     without the option the window fits itself to the screen
  -h, --help         shows this help
  --version          shows the version number

Numbers with a decimal point or comma (1.5 or 1,5), in TEXT only a point.
Of an option given twice, the last counts.

--picture and --map each write their file, also together and with one of
--readings, --hits or --describe; of these three, one a run, as they all
write to standard output.

Also Qt&apos;s own options, for example -platform NAME, -style NAME,
-reverse. More: man %1</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht nach %1 schreiben: %2.</source>
        <translation>Cannot write the picture to %1: %2.</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht schreiben: %1.</source>
        <translation>Cannot write to standard output: %1.</translation>
    </message>
    <message>
        <source>%1: %2 braucht einen Dateinamen</source>
        <translation>%1: %2 needs a file name</translation>
    </message>
    <message>
        <source>%1: Der Dateiname „%2“ ist in der Zeichenkodierung des Systems nicht gültig</source>
        <translation>%1: the file name &apos;%2&apos; is not valid in the system&apos;s character encoding</translation>
    </message>
    <message>
        <source>%1: %2 und %3 lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe</source>
        <translation>%1: %2 and %3 cannot be given together: both write to standard output</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Aufgabe %1 hinzugefügt, Platz %2 von %3.</source>
        <translation>Task %1 added, place %2 of %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 jetzt auf Platz %2 von %3.</source>
        <translation>Task %1 now in place %2 of %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 herausgenommen.</source>
        <translation>Task %1 removed.</translation>
    </message>
    <message>
        <source>Die Lektion hat schon zehn Aufgaben.</source>
        <translation>The lesson already has ten tasks.</translation>
    </message>
    <message>
        <source>Aufgabe %1 ist schon in der Lektion.</source>
        <translation>Task %1 is already in the lesson.</translation>
    </message>
    <message>
        <source>Die Lektion hat noch keine Aufgabe.</source>
        <translation>The lesson has no task yet.</translation>
    </message>
    <message>
        <source>Andere Aufgaben: %1.</source>
        <translation>Other tasks: %1.</translation>
    </message>
    <message>
        <source>Platz %1 von %2: %3</source>
        <translation>Place %1 of %2: %3</translation>
    </message>
    <message>
        <source>Kopiert.</source>
        <translation>Copied.</translation>
    </message>
</context>
<context>
    <name>DeskOptions</name>
    <message>
        <source>--tasks erwartet eine Stufe, 1, 2 oder 3, nicht %1.</source>
        <translation>--tasks expects a level, 1, 2 or 3, not %1.</translation>
    </message>
    <message>
        <source>--count erwartet eine Zahl von 1 bis 1000, nicht %1.</source>
        <translation>--count expects a number from 1 to 1000, not %1.</translation>
    </message>
    <message>
        <source>--seed erwartet eine ganze Zahl ab 0, nicht %1.</source>
        <translation>--seed expects a whole number from 0, not %1.</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert.</source>
        <translation>%1 expects a value.</translation>
    </message>
    <message>
        <source>--web-address erwartet eine http- oder https-Adresse von höchstens 400 Zeichen, nicht %1.</source>
        <translation>--web-address expects an http or https address of at most 400 characters, not %1.</translation>
    </message>
    <message>
        <source>%1 braucht eine Lektion (--lesson) oder eine Aufgabe (--task).</source>
        <translation>%1 needs a lesson (--lesson) or a task (--task).</translation>
    </message>
    <message>
        <source>Der Ordner von %1 existiert nicht.</source>
        <translation>The folder of %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1. Einstellung: %2</source>
        <translation>%1. Setting: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Kein QR-Code: Die Adresse der Web-Ausgabe ist nicht eingestellt. Ein Administrator trägt sie als web-address in /etc/xdg/bahnwender/bahnwender.conf ein (oder: bahnwender --web-address URL).</source>
        <translation>No QR code: the web edition&apos;s address is not set. An administrator enters it as web-address in /etc/xdg/bahnwender/bahnwender.conf (or: bahnwender --web-address URL).</translation>
    </message>
    <message>
        <source>Kein QR-Code: Diese Seite ist aus einer Datei geöffnet, deren Adresse auf den Tablets nicht öffnet. Der App-Ordner auf dem Webserver der Schule gibt Adressen, die es tun.</source>
        <translation>No QR code: this page was opened from a file, whose address does not open on the tablets. The app folder on the school&apos;s web server gives addresses that do.</translation>
    </message>
</context>
<context>
    <name>Hits</name>
    <message>
        <source>alle 5 im Target für %1 %2</source>
        <translation>all 5 on the target for %1 %2</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>bei %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>für %1 nirgends alle 5 im Target</source>
        <translation>for %1 nowhere all 5 on the target</translation>
    </message>
    <message numerus="yes">
        <source>%1 und in %n weiteren Bereichen</source>
        <translation>
            <numerusform>%1 and in %n more range</numerusform>
            <numerusform>%1 and in %n more ranges</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Bahnwender</source>
        <translation>Bahnwender</translation>
    </message>
    <message>
        <source>Bei medizinischen Linearbeschleunigern liegt das Beschleunigerrohr meist waagerecht oder leicht geneigt. Der Elektronenstrahl muss deshalb um 90&#xa0;Grad oder mehr zur Patientenliege hin umgelenkt werden. Dort wird er entweder direkt genutzt oder auf ein Target gelenkt, das meist aus Wolfram besteht. Im Target entsteht harte Röntgenbremsstrahlung, mit der Tumorgewebe bestrahlt wird.</source>
        <translation>In a medical linear accelerator, the accelerating tube usually lies horizontally or is slightly inclined. The electron beam therefore has to be turned by 90&#xa0;degrees or more towards the patient couch. There it is either used directly or sent onto a target, mostly made of tungsten. In the target, hard X-ray bremsstrahlung is produced, with which tumour tissue is irradiated.</translation>
    </message>
    <message>
        <source>Die Elektronen verlassen den Beschleuniger jedoch nicht alle gleich schnell: Der Strahl hat eine gewisse Energiebreite. Im Magnetfeld bewegt sich jedes Elektron auf einem Kreisbogen, dessen Radius mit dem Impuls wächst: Schnellere Elektronen werden schwächer abgelenkt als langsamere. Ein einzelner Sektormagnet, der den Strahl um 90&#xa0;Grad umlenkt, würde ihn deshalb stark aufweiten: Unterschiedlich schnelle Elektronen verlassen sein Feld an verschiedenen Stellen und laufen in verschiedene Richtungen auseinander.</source>
        <translation>The electrons do not all leave the accelerator at the same speed, however: the beam has a certain energy spread. In a magnetic field each electron moves on a circular arc whose radius grows with its momentum: faster electrons are deflected less than slower ones. A single sector magnet that turns the beam by 90&#xa0;degrees would therefore widen it strongly: electrons of different speed leave its field at different places and run apart in different directions.</translation>
    </message>
    <message>
        <source>Drei besondere Sektormagnete lenken den Strahl dagegen achromatisch um: Elektronen verschiedener Energie laufen in den Feldern zwar auf unterschiedlichen Bahnen, finden aber nach dem Verlassen der Felder wieder zu einem engen Strahl zusammen. Der Begriff stammt aus der Optik: Ein Achromat sammelt Licht verschiedener Farben im selben Brennpunkt. Die Polschuhe der ersten beiden Magnete sind Sektoren von 45&#xa0;Grad; ihre Felder sind gleich stark, aber entgegengesetzt gerichtet. Der dritte Magnet, der die Strahlrichtung ändert, umfasst einen Sektor von 112,5&#xa0;Grad. Alle Felder sind homogen; im dritten Magneten ist die magnetische Flussdichte höher als in den ersten beiden. Hinter ihm vereinigen sich die Bahnen in einem Brennpunkt.</source>
        <translation>Three special sector magnets, in contrast, turn the beam achromatically: electrons of different energy do take different paths in the fields, but after leaving them they come together again in a narrow beam. The term comes from optics: an achromat brings light of different colours to the same focus. The pole shoes of the first two magnets are sectors of 45&#xa0;degrees; their fields are equally strong but point in opposite directions. The third magnet, which changes the beam&apos;s direction, spans a sector of 112.5&#xa0;degrees. All fields are homogeneous; in the third magnet the magnetic flux density is higher than in the first two. Behind it the paths unite in one focus.</translation>
    </message>
    <message>
        <source>Ein Metalltarget in diesem Brennpunkt liefert harte Bremsstrahlung. Weil sich die Elektronen mit relativistischer Geschwindigkeit bewegen, also beinahe mit Lichtgeschwindigkeit, ist diese Strahlung stark in Vorwärtsrichtung gebündelt: Sie tritt vor allem in Flugrichtung der Elektronen aus, zum Patienten hin. Ein kegelförmiger Ausgleichsfilter im Strahlerkopf macht die Intensität anschließend über das ganze Bestrahlungsfeld gleichmäßig.</source>
        <translation>A metal target in this focus yields hard bremsstrahlung. Because the electrons move at relativistic speed, that is almost at the speed of light, this radiation is strongly concentrated in the forward direction: it leaves mainly in the electrons&apos; direction of flight, towards the patient. A conical flattening filter in the treatment head then makes the intensity even over the whole irradiated field.</translation>
    </message>
    <message>
        <source>Die Abbildung zeigt, mit diesem Programm berechnet, die fokussierende und achromatische Wirkung des Drei-Magnet-Systems. Die Magnete erscheinen grau wie in der Feldkarte des Programms, die Bahnen von fünf unterschiedlich schnellen Elektronen als dünne blaue Linien. Das Bündel tritt links ein, fächert sich hinter dem ersten Magneten auf und durchquert den zweiten in unterschiedlicher Tiefe. Im dritten Magneten läuft es wieder zusammen und verlässt ihn als eine einzige senkrechte Linie nach unten.</source>
        <translation>The diagram, computed with this program, shows the focusing and achromatic effect of the three-magnet system. The magnets appear grey, as in the program&apos;s field map, and the paths of five electrons of different speed as thin blue lines. The bundle enters from the left, fans out behind the first magnet and crosses the second at different depths. In the third magnet it converges again and leaves it as one single vertical line downwards.</translation>
    </message>
    <message>
        <source>Bahnen von fünf unterschiedlich schnellen Elektronen bei den Beispieleinstellungen des Programms: Alle enden im Target.</source>
        <translation>Paths of five electrons of different speed with the program&apos;s example settings: all of them end in the target.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Task %1 of %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>Solution shown</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst.</source>
        <translation>
            <numerusform>%1 of %n task solved.</numerusform>
            <numerusform>%1 of %n tasks solved.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3, %4, %5.</source>
        <translation>Task %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Aufgabe %1: nicht begonnen.</source>
        <translation>Task %1: not begun.</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>nicht gelöst</source>
        <translation>not solved</translation>
    </message>
    <message numerus="yes">
        <source>%n Prüfungen</source>
        <translation>
            <numerusform>%n check</numerusform>
            <numerusform>%n checks</numerusform>
        </translation>
    </message>
    <message>
        <source>mit Tipp</source>
        <translation>with a hint</translation>
    </message>
    <message>
        <source>ohne Tipp</source>
        <translation>without a hint</translation>
    </message>
    <message>
        <source>Lösung angesehen</source>
        <translation>solution viewed</translation>
    </message>
    <message>
        <source>Lösung nicht angesehen</source>
        <translation>solution not viewed</translation>
    </message>
    <message>
        <source>Der gespeicherte Stand der Lektion ist nicht lesbar.</source>
        <translation>The saved state of the lesson cannot be read.</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst</source>
        <translation>
            <numerusform>%1 of %n task solved</numerusform>
            <numerusform>%1 of %n tasks solved</numerusform>
        </translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>not begun</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Messwerte</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Einstellung teilen</source>
        <translation>Share setting</translation>
    </message>
    <message>
        <source>Trefferbänder</source>
        <translation>Hit bands</translation>
    </message>
    <message>
        <source>Karte der Feldeinstellungen</source>
        <translation>Map of the field settings</translation>
    </message>
    <message>
        <source>%1 – Startwerte</source>
        <translation>%1 – start values</translation>
    </message>
    <message>
        <source>Aufgabe: B3 finden</source>
        <translation>Task: find B3</translation>
    </message>
    <message>
        <source>Aufgabe: B1 und B3 finden</source>
        <translation>Task: find B1 and B3</translation>
    </message>
    <message>
        <source>Aufgabe: schmales Fenster</source>
        <translation>Task: narrow window</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Aufgabe Nummer …</source>
        <translation>Task number …</translation>
    </message>
    <message>
        <source>Die Einstellung ist in der Zwischenablage.</source>
        <translation>The setting is on the clipboard.</translation>
    </message>
    <message>
        <source>Für die Lernplattform …</source>
        <translation>For the learning platform …</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen …</source>
        <translation>Compose a lesson …</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Give to the class</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Save worksheet …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Lösungen drucken</source>
        <translation>Print solutions</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Elektron</source>
        <translation>Electron</translation>
    </message>
    <message>
        <source>Geschwindigkeit gegenüber dem mittleren (%)</source>
        <translation>Speed against the middle one (%)</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Spalte (px)</source>
        <translation>Column (px)</translation>
    </message>
    <message>
        <source>Zeile (px)</source>
        <translation>Row (px)</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>im Target</source>
        <translation>in the target</translation>
    </message>
    <message>
        <source>über den linken Rand</source>
        <translation>over the left edge</translation>
    </message>
    <message>
        <source>über den rechten Rand</source>
        <translation>over the right edge</translation>
    </message>
    <message>
        <source>über den oberen Rand</source>
        <translation>over the top edge</translation>
    </message>
    <message>
        <source>über den unteren Rand</source>
        <translation>over the bottom edge</translation>
    </message>
    <message>
        <source>an der Schrittgrenze</source>
        <translation>at the step limit</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>B1 = %1, B2 = %2</source>
        <translation>B1 = %1, B2 = %2</translation>
    </message>
    <message>
        <source>B3 = %1</source>
        <translation>B3 = %1</translation>
    </message>
    <message>
        <source>Oberkante des Targets: %1 px</source>
        <translation>Top edge of the target: %1 px</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Die Einstellung ist länger als %1 Zeichen</source>
        <translation>The setting is longer than %1 characters</translation>
    </message>
    <message>
        <source>„%1“ ist keine Angabe der Form Name=Wert</source>
        <translation>&apos;%1&apos; is not of the form name=value</translation>
    </message>
    <message>
        <source>Unbekannte Einstellung „%1“</source>
        <translation>Unknown setting &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ ist zweimal angegeben</source>
        <translation>The setting &apos;%1&apos; is given twice</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ hat keinen Wert</source>
        <translation>The setting &apos;%1&apos; has no value</translation>
    </message>
    <message>
        <source>Der Wert „%2“ für %1 ist keine Zahl</source>
        <translation>The value &apos;%2&apos; for %1 is not a number</translation>
    </message>
    <message>
        <source>%1 = %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 = %2 is not between %3 and %4</translation>
    </message>
    <message>
        <source>%1 = %2 liegt zwischen zwei Stufen des Schiebereglers</source>
        <translation>%1 = %2 lies between two steps of the slider</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ ist keine Liste von 1 bis %2 Aufgabennummern mit Kommas dazwischen</source>
        <translation>The lesson &apos;%1&apos; is not a list of 1 to %2 task numbers with commas between them</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; es gibt %2</source>
        <translation>There is no language &apos;%1&apos;; there are %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>monoenergetisch</source>
        <translation>monoenergetic</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdispersion: %1 %</source>
        <translation>Speed dispersion: %1 %</translation>
    </message>
    <message>
        <source>Im Target: %1 von %2 Elektronen</source>
        <translation>On target: %1 of %2 electrons</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Aufgabe %1. Gegeben sind %2, %3 und %4. Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Task %1. Given are %2, %3 and %4. Set B3 so that all five electrons reach the target.</translation>
    </message>
    <message>
        <source>Aufgabe %1. Gegeben sind %2 und %3. Stelle B1 und B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Task %1. Given are %2 and %3. Set B1 and B3 so that all five electrons reach the target.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeiten streuen stark, das Fenster der Lösungen ist schmal.</source>
        <translation>The speeds spread widely, the window of solutions is narrow.</translation>
    </message>
    <message>
        <source>Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.</source>
        <translation>Solved, all five electrons are on the target, at the first check.</translation>
    </message>
    <message>
        <source>%1 von 5 Elektronen im Target.</source>
        <translation>%1 of 5 electrons on the target.</translation>
    </message>
    <message>
        <source>Elektron %1 %2 bei Spalte %3, Zeile %4.</source>
        <translation>Electron %1 %2 at column %3, row %4.</translation>
    </message>
    <message>
        <source>Es fehlen die langsameren Elektronen.</source>
        <translation>The slower electrons are missing.</translation>
    </message>
    <message>
        <source>Es fehlen die schnelleren Elektronen.</source>
        <translation>The faster electrons are missing.</translation>
    </message>
    <message>
        <source>Mach B1 größer.</source>
        <translation>Make B1 larger.</translation>
    </message>
    <message>
        <source>Mach B1 kleiner.</source>
        <translation>Make B1 smaller.</translation>
    </message>
    <message>
        <source>Mach B3 größer.</source>
        <translation>Make B3 larger.</translation>
    </message>
    <message>
        <source>Mach B3 kleiner.</source>
        <translation>Make B3 smaller.</translation>
    </message>
    <message>
        <source>Ein Tipp. Mit B1 = %1 kommen alle fünf für B3 von %2 bis %3 ins Target.</source>
        <translation>A hint. With B1 = %1 all five reach the target for B3 from %2 to %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.</source>
        <translation>There is no task %1; the tasks are numbered %2 to %3.</translation>
    </message>
    <message>
        <source>Stelle die freien Regler ein und drücke dann „Prüfen“.</source>
        <translation>Set the free sliders, then press &apos;Check&apos;.</translation>
    </message>
    <message>
        <source>Prüfung %1: %2</source>
        <translation>Check %1: %2</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1.</source>
        <translation>The solution is set: %1.</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1 und %2.</source>
        <translation>The solution is set: %1 and %2.</translation>
    </message>
    <message>
        <source>Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.</source>
        <translation>All five electrons are on the target, with the solution shown.</translation>
    </message>
    <message numerus="yes">
        <source>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</source>
        <translation>
            <numerusform>Solved, all five electrons are on the target, after %n check.</numerusform>
            <numerusform>Solved, all five electrons are on the target, after %n checks.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gib eine Nummer von %1 bis %2 ein.</source>
        <translation>Type a number from %1 to %2.</translation>
    </message>
    <message>
        <source>Gib 1 bis %1 Nummern von %2 bis %3 ein, mit Kommas dazwischen.</source>
        <translation>Type 1 to %1 numbers from %2 to %3, with commas between.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Bahnwender</source>
        <translation>Bahnwender</translation>
    </message>
    <message>
        <source>Magnetfeld B1, B2</source>
        <translation>Field B1, B2</translation>
    </message>
    <message>
        <source>Dispersion der Geschwindigkeit</source>
        <translation>Speed dispersion</translation>
    </message>
    <message>
        <source>Magnetfeld B3</source>
        <translation>Field B3</translation>
    </message>
    <message>
        <source>Position des Targets</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Bahnwender, 2026</source>
        <translation>Bahnwender, 2026</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Elektronen im Target: 0</source>
        <translation>Electrons on the target: 0</translation>
    </message>
    <message>
        <source>bis 5</source>
        <translation>to 5</translation>
    </message>
    <message>
        <source>Messwerte der fünf Elektronen</source>
        <translation>Readings of the five electrons</translation>
    </message>
    <message>
        <source>Wo der Strahl ins Target trifft</source>
        <translation>Where the beam hits the target</translation>
    </message>
    <message>
        <source>B3 ↑</source>
        <translation>B3 ↑</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine Einstellung von B1 und B3; seine Farbe sagt, wie viele der fünf Elektronen dabei im Target ankommen. Das helle Band der Fünfen zeigt, welches B3 zu welchem B1 gehört, damit Elektronen verschiedener Geschwindigkeit wieder zusammenfinden: Dort ist das Magnetsystem achromatisch.</source>
        <translation>Each point is a setting of B1 and B3; its colour tells how many of the five electrons reach the target with it. The bright band of fives shows which B3 goes with which B1 so that electrons of different speeds come together again: there the magnet system is achromatic.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Rahmen bei %1 und %2</source>
        <translation>Frame at %1 and %2</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Show solution</translation>
    </message>
    <message>
        <source>Aufgabe beenden</source>
        <translation>End task</translation>
    </message>
    <message>
        <source>B1, B2 = −B1 →</source>
        <translation>B1, B2 = −B1 →</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Electrons on the target</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>Die Karte ließ sich nicht berechnen.</source>
        <translation>The map could not be computed.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Übersicht der Lektion</source>
        <translation>Lesson summary</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe (1000 bis 3999)</source>
        <translation>Task number (1000 to 3999)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nummern der Aufgaben, mit Kommas dazwischen</source>
        <translation>Task numbers, with commas between</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen</source>
        <translation>Compose a lesson</translation>
    </message>
    <message>
        <source>Stufe 1: B3 finden</source>
        <translation>Level 1: find B3</translation>
    </message>
    <message>
        <source>Stufe 2: B1 und B3 finden</source>
        <translation>Level 2: find B1 and B3</translation>
    </message>
    <message>
        <source>Stufe 3: schmales Fenster</source>
        <translation>Level 3: narrow window</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Andere zeigen</source>
        <translation>Show others</translation>
    </message>
    <message>
        <source>Die Lektion (höchstens zehn Aufgaben)</source>
        <translation>The lesson (ten tasks at most)</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Herausnehmen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Link der Lektion</source>
        <translation>The lesson&apos;s link</translation>
    </message>
    <message>
        <source>Befehlszeile</source>
        <translation>Command line</translation>
    </message>
    <message>
        <source>Lektion starten</source>
        <translation>Start lesson</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Give to the class</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Arbeitsblatt: Elektronen ins Target lenken</source>
        <translation>Worksheet: steering electrons onto the target</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ________   Datum: ____________</source>
        <translation>Name: ____________________   Class: ________   Date: ____________</translation>
    </message>
    <message>
        <source>Link der Lektion:</source>
        <translation>The lesson&apos;s link:</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Electrons on target</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>B1 = %1</source>
        <translation>B1 = %1</translation>
    </message>
    <message>
        <source>%1: alle fünf im Target von %2 bis %3, mit %4</source>
        <translation>%1: all five on target from %2 to %3, with %4</translation>
    </message>
    <message>
        <source>Für ein Arbeitsblatt zuerst eine Aufgabe oder eine Lektion stellen.</source>
        <translation>For a worksheet, first pose a task or a lesson.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>The worksheet could not be written to %1: %2</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>_loesungen</source>
        <translation>_solutions</translation>
    </message>
</context>
<context>
    <name>end_screen</name>
    <message>
        <source>Das Programm ist beendet.</source>
        <translation>The program has ended.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start again</translation>
    </message>
</context>
<context>
    <name>learning_platform</name>
    <message>
        <source>Die Ergebnisse gehen jetzt nicht an die Lernplattform. Öffne die Aktivität dort noch einmal, damit sie gemeldet werden.</source>
        <translation>The results are not going to the learning platform now. Open the activity there again to have them reported.</translation>
    </message>
    <message>
        <source>Eine neue Lektion beginnt, mit ihrer ersten Aufgabe. Der gespeicherte Stand gehört zu einer anderen.</source>
        <translation>A new lesson begins, at its first task. The saved state belongs to another one.</translation>
    </message>
</context>
</TS>
