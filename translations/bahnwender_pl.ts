<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Stärke der Magnetfelder im ersten und zweiten Magneten. Der zweite lenkt mit gleicher Stärke in die Gegenrichtung</source>
        <translation>Wartość indukcji pól magnetycznych w pierwszym i drugim magnesie. Drugi odchyla wiązkę równie silnie w przeciwną stronę</translation>
    </message>
    <message>
        <source>Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden</source>
        <translation>Jak bardzo różnią się prędkości pięciu elektronów</translation>
    </message>
    <message>
        <source>Höhe des Targets im Bild, von oben nach unten</source>
        <translation>Wysokość tarczy na obrazie, od góry do dołu</translation>
    </message>
    <message>
        <source>Stärke des Magnetfelds im dritten Magneten</source>
        <translation>Wartość indukcji pola magnetycznego w trzecim magnesie</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen der fünf Elektronen und zeichnet sie</source>
        <translation>Oblicza tory pięciu elektronów i je rysuje</translation>
    </message>
    <message>
        <source>Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen</source>
        <translation>Ustawia takie wartości pól, przy których wszystkie elektrony docierają do tarczy</translation>
    </message>
    <message>
        <source>Zeigt eine Erklärung des Magnetsystems</source>
        <translation>Pokazuje objaśnienie układu magnesów</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Zamyka program</translation>
    </message>
    <message>
        <source>Schließt die Erklärung und zeichnet die Bahnen erneut</source>
        <translation>Zamyka objaśnienie i ponownie rysuje tory</translation>
    </message>
    <message>
        <source>Magnete</source>
        <translation>Magnesy</translation>
    </message>
    <message>
        <source>Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt</source>
        <translation>Trzy magnesy sektorowe; na szaro zaznaczono, gdzie działa pole magnetyczne</translation>
    </message>
    <message>
        <source>Elektronenbahnen</source>
        <translation>Tory elektronów</translation>
    </message>
    <message>
        <source>Die Bahnen der fünf Elektronen, blau gezeichnet</source>
        <translation>Tory pięciu elektronów, narysowane na niebiesko</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Tarcza</translation>
    </message>
    <message>
        <source>Das Metall-Target, in dem die Röntgenstrahlung entsteht</source>
        <translation>Metalowa tarcza, w której powstaje promieniowanie rentgenowskie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen</source>
        <translation>Czy wszystkie elektrony są jednakowo szybkie, a jeśli nie, jak duży jest rozrzut ich prędkości</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Objaśnienie</translation>
    </message>
    <message>
        <source>Erklärung des achromatischen Umlenksystems mit drei Sektormagneten</source>
        <translation>Objaśnienie achromatycznego układu odchylającego z trzema magnesami sektorowymi</translation>
    </message>
    <message>
        <source>Wie viele der fünf Elektronen beim letzten Lauf im Target angekommen sind</source>
        <translation>Ile z pięciu elektronów dotarło do tarczy w ostatnim przebiegu</translation>
    </message>
    <message>
        <source>Trefferband B1</source>
        <translation>Pasek trafień B1</translation>
    </message>
    <message>
        <source>Für jede Stellung von B1, wie viele Elektronen das Target treffen</source>
        <translation>Dla każdego położenia B1: ile elektronów trafia w tarczę</translation>
    </message>
    <message>
        <source>Trefferband B3</source>
        <translation>Pasek trafień B3</translation>
    </message>
    <message>
        <source>Für jede Stellung von B3, wie viele Elektronen das Target treffen</source>
        <translation>Dla każdego położenia B3: ile elektronów trafia w tarczę</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Eine Zeile je Elektron, das langsamste zuerst</source>
        <translation>Jeden wiersz na elektron, najwolniejszy pierwszy</translation>
    </message>
    <message>
        <source>Kopiert die Messwerte als Tabelle</source>
        <translation>Kopiuje pomiary jako tabelę</translation>
    </message>
    <message>
        <source>Schließt die Messwerte</source>
        <translation>Zamyka pomiary</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>B1 nach rechts, B3 nach oben, die Farbe sagt, wie viele Elektronen das Target treffen. Die Pfeiltasten wählen eine Stelle, die Eingabetaste stellt sie ein</source>
        <translation>B1 w prawo, B3 w górę; kolor mówi, ile elektronów trafia w tarczę. Klawisze strzałek wybierają miejsce, klawisz Enter je ustawia</translation>
    </message>
    <message>
        <source>Schließt die Karte</source>
        <translation>Zamyka mapę</translation>
    </message>
    <message>
        <source>Messwerte, das Bild, die Einstellung zum Weitergeben, Trefferbänder, die Karte und Aufgaben</source>
        <translation>Pomiary, obraz, ustawienie do udostępnienia, paski trafień, mapa i zadania</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Was gegeben ist und was zu finden ist</source>
        <translation>Co jest dane i co należy znaleźć</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Informacja zwrotna</translation>
    </message>
    <message>
        <source>Was die letzte Prüfung ergeben hat</source>
        <translation>Wynik ostatniego sprawdzenia</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen und sagt, welche Elektronen das Target verfehlen und in welche Richtung ein Feld zu drehen ist</source>
        <translation>Oblicza tory i mówi, które elektrony nie trafiają w tarczę i w którą stronę zmienić pole</translation>
    </message>
    <message>
        <source>Stellt eine Lösung der Aufgabe ein</source>
        <translation>Ustawia rozwiązanie zadania</translation>
    </message>
    <message>
        <source>Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe</source>
        <translation>Kończy zadanie i przywraca suwaki do położenia sprzed zadania</translation>
    </message>
    <message>
        <source>%1. Von der Aufgabe vorgegeben, nicht verstellbar</source>
        <translation>%1. Narzucone przez zadanie, nie można zmienić</translation>
    </message>
    <message>
        <source>Wird für die jetzige Einstellung berechnet …</source>
        <translation>Trwa obliczanie dla bieżącego ustawienia…</translation>
    </message>
    <message>
        <source>Ließ sich nicht berechnen; die nächste Änderung versucht es wieder</source>
        <translation>Nie udało się obliczyć; następna zmiana spróbuje ponownie</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>Welche Aufgabe der Lektion gestellt ist</source>
        <translation>Które zadanie lekcji jest zadane</translation>
    </message>
    <message>
        <source>Stellt die nächste Aufgabe der Lektion, nach der letzten die Übersicht</source>
        <translation>Zadaje następne zadanie lekcji, po ostatnim pokazuje podsumowanie</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Eine Zeile je Aufgabe der Lektion</source>
        <translation>Jeden wiersz na każde zadanie lekcji</translation>
    </message>
    <message>
        <source>Kopiert die Übersicht als Tabelle</source>
        <translation>Kopiuje podsumowanie jako tabelę</translation>
    </message>
    <message>
        <source>Beendet die Lektion und stellt die Regler wieder so wie vor der Lektion</source>
        <translation>Kończy lekcję i przywraca suwaki do położenia sprzed lekcji</translation>
    </message>
    <message>
        <source>Nur Ziffern. Die Eingabetaste stellt die Aufgabe</source>
        <translation>Tylko cyfry. Klawisz Enter zadaje zadanie</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Was an der Nummer nicht stimmt</source>
        <translation>Co jest nie tak z numerem</translation>
    </message>
    <message>
        <source>Stellt die Aufgabe mit dieser Nummer</source>
        <translation>Zadaje zadanie o tym numerze</translation>
    </message>
    <message>
        <source>Schließt die Eingabe, ohne eine Aufgabe zu stellen</source>
        <translation>Zamyka pole bez zadawania zadania</translation>
    </message>
    <message>
        <source>%1. Bild auf und Bild ab verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs</source>
        <translation>%1. Page Up i Page Down przesuwają go dużymi krokami, z Shift o jedną dziesiątą zakresu</translation>
    </message>
    <message>
        <source>Beendet die Lektion und zeigt, wie jede Aufgabe ausging</source>
        <translation>Kończy lekcję i pokazuje, jak poszło każde zadanie</translation>
    </message>
    <message>
        <source>Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu</source>
        <translation>Zadania do wyboru. Enter dodaje wybrane do lekcji</translation>
    </message>
    <message>
        <source>Die Aufgaben der Lektion in ihrer Reihenfolge</source>
        <translation>Zadania lekcji w ich kolejności</translation>
    </message>
    <message>
        <source>Kopiert den Link der Lektion</source>
        <translation>Kopiuje link lekcji</translation>
    </message>
    <message>
        <source>Kopiert die Befehlszeile der Lektion</source>
        <translation>Kopiuje wiersz poleceń lekcji</translation>
    </message>
    <message>
        <source>Beginnt die Lektion mit ihrer ersten Aufgabe</source>
        <translation>Rozpoczyna lekcję od pierwszego zadania</translation>
    </message>
    <message>
        <source>Schließt die Seite, ohne etwas zu ändern</source>
        <translation>Zamyka stronę bez żadnych zmian</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Der Link als QR-Code, für die Kameras der Tablets</source>
        <translation>Link jako kod QR, dla aparatów tabletów</translation>
    </message>
    <message>
        <source>Schließt den QR-Code</source>
        <translation>Zamyka kod QR</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: nieznana opcja „%2” (%1 --help pokazuje wszystkie opcje)</translation>
    </message>
    <message>
        <source>%1: Option „%2“ braucht einen Wert</source>
        <translation>%1: opcja „%2” wymaga wartości</translation>
    </message>
    <message>
        <source>%1: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „%2“</source>
        <translation>%1: --zoom wymaga liczby od 0.5 do 4, na przykład 1.5 lub 1,5, a nie „%2”</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: nieoczekiwany argument „%2” (%1 --help pokazuje wszystkie opcje)</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>Bahnwender: nie znaleziono ekranu graficznego (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).</source>
        <translation>Bahnwender: nie znaleziono ekranu graficznego (brak odpowiedzi od %1).</translation>
    </message>
    <message>
        <source>%1: %2 beschreibt eine Aufgabe und braucht dazu --task NUMMER</source>
        <translation>%1: %2 opisuje zadanie i wymaga do tego --task NUMER</translation>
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
        <translation>Użycie: %1 [OPCJA …]
Pokazuje, jak trzy magnesy sektorowe ponownie skupiają na jednej tarczy
elektrony o różnych prędkościach.

  --b1 WARTOŚĆ       ustawia pole magnetyczne B1, B2, od 0 do 3.6
  --b3 WARTOŚĆ       ustawia pole magnetyczne B3, od 0 do 8
  --spread PROCENT   ustawia rozrzut prędkości, od 0 do 6
  --target PIKSELE   ustawia górną krawędź tarczy, od 200 do 400
  --setting TEKST    ustawia wszystkie cztery naraz, tekstem takim jak
                     &apos;b1=1.363&amp;b3=5.355&amp;spread=4.0&amp;target=300&apos; albo
                     adresem wersji internetowej, który niesie go po #;
                     czego tekst nie wymienia, zostaje przy wartości
                     początkowej, a --b1 i pozostałe pojedyncze wartości
                     mają przed nim pierwszeństwo
  --picture PLIK     zapisuje obraz okna z tym ustawieniem i podpisem do
                     pliku PLIK jako PNG, bez otwierania okna
  --readings         wypisuje pomiary pięciu elektronów jako tabelę
                     z tabulatorami, bez otwierania okna
  --hits b1|b3       wypisuje dla każdego położenia suwaka B1 lub B3, ile
                     elektronów trafia w tarczę: położenie, tabulator,
                     liczba, bez otwierania okna
  --map PLIK         zapisuje mapę ustawień pól dla rozrzutu i tarczy
                     z ustawienia do pliku PLIK jako PNG, bez otwierania
                     okna
  --task NUMER       zadaje zadanie NUMER, od 1000 do 3999 (pierwsza cyfra
                     to poziom): jego dane są ustawione i zablokowane,
                     pozostałe suwaki w położeniu początkowym
  --describe         z --task wypisuje zadanie słowami i jego dane jako
                     ustawienie, bez otwierania okna
  --lesson LISTA     zadaje lekcję z 1 do 10 zadań, w tej kolejności, na
                     przykład 1142,2388,3640
  --language KOD     mówi w tym języku: de, en, es, fr, it, pl, tr lub uk;
                     bez tej opcji w pierwszym języku użytkownika
  --zoom MNOŻNIK     pokazuje całe okno w tej wielkości, od 0.5 do 4;
                     bez tej opcji okno dopasowuje się do ekranu
  -h, --help         pokazuje tę pomoc
  --version          pokazuje numer wersji

Liczby z kropką lub przecinkiem dziesiętnym (1.5 lub 1,5), w argumencie
TEKST tylko z kropką. Jeśli opcja występuje dwa razy, obowiązuje ostatnia.

--picture i --map zapisują każda swój plik, także razem i z jedną z opcji
--readings, --hits lub --describe; z tych trzech tylko jedną na wywołanie,
bo wszystkie piszą na standardowe wyjście.

Do tego własne opcje Qt, na przykład -platform NAZWA, -style NAZWA,
-reverse. Więcej: man %1</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht nach %1 schreiben: %2.</source>
        <translation>Nie można zapisać obrazu do %1: %2.</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht schreiben: %1.</source>
        <translation>Nie można pisać na standardowe wyjście: %1.</translation>
    </message>
    <message>
        <source>%1: %2 braucht einen Dateinamen</source>
        <translation>%1: %2 wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>%1: Der Dateiname „%2“ ist in der Zeichenkodierung des Systems nicht gültig</source>
        <translation>%1: nazwa pliku „%2” jest nieprawidłowa w kodowaniu znaków systemu</translation>
    </message>
    <message>
        <source>%1: %2 und %3 lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe</source>
        <translation>%1: nie można podać razem %2 i %3: obie piszą na standardowe wyjście</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Aufgabe %1 hinzugefügt, Platz %2 von %3.</source>
        <translation>Dodano zadanie %1, miejsce %2 z %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 jetzt auf Platz %2 von %3.</source>
        <translation>Zadanie %1 jest teraz na miejscu %2 z %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 herausgenommen.</source>
        <translation>Usunięto zadanie %1.</translation>
    </message>
    <message>
        <source>Die Lektion hat schon zehn Aufgaben.</source>
        <translation>Lekcja ma już dziesięć zadań.</translation>
    </message>
    <message>
        <source>Aufgabe %1 ist schon in der Lektion.</source>
        <translation>Zadanie %1 jest już w lekcji.</translation>
    </message>
    <message>
        <source>Die Lektion hat noch keine Aufgabe.</source>
        <translation>Lekcja nie ma jeszcze zadań.</translation>
    </message>
    <message>
        <source>Andere Aufgaben: %1.</source>
        <translation>Inne zadania: %1.</translation>
    </message>
    <message>
        <source>Platz %1 von %2: %3</source>
        <translation>Miejsce %1 z %2: %3</translation>
    </message>
    <message>
        <source>Kopiert.</source>
        <translation>Skopiowano.</translation>
    </message>
</context>
<context>
    <name>DeskOptions</name>
    <message>
        <source>--tasks erwartet eine Stufe, 1, 2 oder 3, nicht %1.</source>
        <translation>--tasks oczekuje poziomu 1, 2 lub 3, a nie %1.</translation>
    </message>
    <message>
        <source>--count erwartet eine Zahl von 1 bis 1000, nicht %1.</source>
        <translation>--count oczekuje liczby od 1 do 1000, a nie %1.</translation>
    </message>
    <message>
        <source>--seed erwartet eine ganze Zahl ab 0, nicht %1.</source>
        <translation>--seed oczekuje liczby całkowitej od 0, a nie %1.</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert.</source>
        <translation>%1 oczekuje wartości.</translation>
    </message>
    <message>
        <source>--web-address erwartet eine http- oder https-Adresse von höchstens 400 Zeichen, nicht %1.</source>
        <translation>--web-address oczekuje adresu http lub https o długości najwyżej 400 znaków, a nie %1.</translation>
    </message>
    <message>
        <source>%1 braucht eine Lektion (--lesson) oder eine Aufgabe (--task).</source>
        <translation>%1 wymaga lekcji (--lesson) lub zadania (--task).</translation>
    </message>
    <message>
        <source>Der Ordner von %1 existiert nicht.</source>
        <translation>Folder pliku %1 nie istnieje.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1. Einstellung: %2</source>
        <translation>%1. Ustawienie: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Kein QR-Code: Die Adresse der Web-Ausgabe ist nicht eingestellt. Ein Administrator trägt sie als web-address in /etc/xdg/bahnwender/bahnwender.conf ein (oder: bahnwender --web-address URL).</source>
        <translation>Brak kodu QR: adres wersji internetowej nie jest ustawiony. Administrator wpisuje go jako web-address w /etc/xdg/bahnwender/bahnwender.conf (lub: bahnwender --web-address URL).</translation>
    </message>
    <message>
        <source>Kein QR-Code: Diese Seite ist aus einer Datei geöffnet, deren Adresse auf den Tablets nicht öffnet. Der App-Ordner auf dem Webserver der Schule gibt Adressen, die es tun.</source>
        <translation>Brak kodu QR: ta strona jest otwarta z pliku, którego adres nie otworzy się na tabletach. Folder aplikacji na serwerze WWW szkoły daje adresy, które działają.</translation>
    </message>
</context>
<context>
    <name>Hits</name>
    <message>
        <source>alle 5 im Target für %1 %2</source>
        <translation>wszystkie 5 w tarczy dla %1 %2</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>bei %1</source>
        <translation>przy %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>für %1 nirgends alle 5 im Target</source>
        <translation>dla %1 nigdzie wszystkich 5 w tarczy</translation>
    </message>
    <message numerus="yes">
        <source>%1 und in %n weiteren Bereichen</source>
        <translation>
            <numerusform>%1 i w %n innym zakresie</numerusform>
            <numerusform>%1 i w %n innych zakresach</numerusform>
            <numerusform>%1 i w %n innych zakresach</numerusform>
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
        <translation>W medycznych akceleratorach liniowych struktura przyspieszająca leży zwykle poziomo lub jest lekko nachylona. Dlatego wiązkę elektronów trzeba odchylić o 90&#xa0;stopni lub więcej w stronę stołu terapeutycznego. Tam wykorzystuje się ją bezpośrednio albo kieruje na tarczę, najczęściej z wolframu. W tarczy powstaje twarde rentgenowskie promieniowanie hamowania, którym napromienia się tkankę nowotworową.</translation>
    </message>
    <message>
        <source>Die Elektronen verlassen den Beschleuniger jedoch nicht alle gleich schnell: Der Strahl hat eine gewisse Energiebreite. Im Magnetfeld bewegt sich jedes Elektron auf einem Kreisbogen, dessen Radius mit dem Impuls wächst: Schnellere Elektronen werden schwächer abgelenkt als langsamere. Ein einzelner Sektormagnet, der den Strahl um 90&#xa0;Grad umlenkt, würde ihn deshalb stark aufweiten: Unterschiedlich schnelle Elektronen verlassen sein Feld an verschiedenen Stellen und laufen in verschiedene Richtungen auseinander.</source>
        <translation>Elektrony nie opuszczają jednak akceleratora z jednakową prędkością: wiązka ma pewien rozrzut energii. W polu magnetycznym każdy elektron porusza się po łuku okręgu o promieniu rosnącym wraz z pędem: szybsze elektrony odchylają się słabiej niż wolniejsze. Jeden magnes sektorowy, który odchyla wiązkę o 90&#xa0;stopni, silnie by ją więc poszerzył: elektrony o różnych prędkościach opuszczają jego pole w różnych miejscach i rozbiegają się w różnych kierunkach.</translation>
    </message>
    <message>
        <source>Drei besondere Sektormagnete lenken den Strahl dagegen achromatisch um: Elektronen verschiedener Energie laufen in den Feldern zwar auf unterschiedlichen Bahnen, finden aber nach dem Verlassen der Felder wieder zu einem engen Strahl zusammen. Der Begriff stammt aus der Optik: Ein Achromat sammelt Licht verschiedener Farben im selben Brennpunkt. Die Polschuhe der ersten beiden Magnete sind Sektoren von 45&#xa0;Grad; ihre Felder sind gleich stark, aber entgegengesetzt gerichtet. Der dritte Magnet, der die Strahlrichtung ändert, umfasst einen Sektor von 112,5&#xa0;Grad. Alle Felder sind homogen; im dritten Magneten ist die magnetische Flussdichte höher als in den ersten beiden. Hinter ihm vereinigen sich die Bahnen in einem Brennpunkt.</source>
        <translation>Natomiast trzy specjalne magnesy sektorowe odchylają wiązkę w sposób achromatyczny: elektrony o różnej energii biegną co prawda w polach po różnych torach, ale po wyjściu z pól znów łączą się w wąską wiązkę. Termin pochodzi z optyki: achromat skupia światło różnych barw w tym samym ognisku. Nabiegunniki dwóch pierwszych magnesów są wycinkami o kącie 45&#xa0;stopni; ich pola są jednakowo silne, lecz przeciwnie skierowane. Trzeci magnes, który zmienia kierunek wiązki, obejmuje wycinek o kącie 112,5&#xa0;stopnia. Wszystkie pola są jednorodne; w trzecim magnesie indukcja magnetyczna jest większa niż w dwóch pierwszych. Za nim tory łączą się w jednym ognisku.</translation>
    </message>
    <message>
        <source>Ein Metalltarget in diesem Brennpunkt liefert harte Bremsstrahlung. Weil sich die Elektronen mit relativistischer Geschwindigkeit bewegen, also beinahe mit Lichtgeschwindigkeit, ist diese Strahlung stark in Vorwärtsrichtung gebündelt: Sie tritt vor allem in Flugrichtung der Elektronen aus, zum Patienten hin. Ein kegelförmiger Ausgleichsfilter im Strahlerkopf macht die Intensität anschließend über das ganze Bestrahlungsfeld gleichmäßig.</source>
        <translation>Metalowa tarcza w tym ognisku wytwarza twarde promieniowanie hamowania. Elektrony poruszają się z prędkością relatywistyczną, czyli niemal z prędkością światła, dlatego to promieniowanie jest silnie skupione w kierunku do przodu: wychodzi głównie w kierunku lotu elektronów, w stronę pacjenta. Stożkowy filtr spłaszczający w głowicy wyrównuje następnie natężenie w całym polu napromieniania.</translation>
    </message>
    <message>
        <source>Die Abbildung zeigt, mit diesem Programm berechnet, die fokussierende und achromatische Wirkung des Drei-Magnet-Systems. Die Magnete erscheinen grau wie in der Feldkarte des Programms, die Bahnen von fünf unterschiedlich schnellen Elektronen als dünne blaue Linien. Das Bündel tritt links ein, fächert sich hinter dem ersten Magneten auf und durchquert den zweiten in unterschiedlicher Tiefe. Im dritten Magneten läuft es wieder zusammen und verlässt ihn als eine einzige senkrechte Linie nach unten.</source>
        <translation>Rysunek obliczony za pomocą tego programu pokazuje ogniskujące i achromatyczne działanie układu trzech magnesów. Magnesy są szare jak na mapie pola programu, a tory pięciu elektronów o różnych prędkościach to cienkie niebieskie linie. Wiązka wchodzi z lewej, za pierwszym magnesem rozchodzi się wachlarzowato i przechodzi przez drugi na różnej głębokości. W trzecim magnesie znów się zbiega i opuszcza go jako jedna pionowa linia skierowana w dół.</translation>
    </message>
    <message>
        <source>Bahnen von fünf unterschiedlich schnellen Elektronen bei den Beispieleinstellungen des Programms: Alle enden im Target.</source>
        <translation>Tory pięciu elektronów o różnych prędkościach przy przykładowych ustawieniach programu: wszystkie kończą się w tarczy.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Zadanie %1 z %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Sprawdzenia</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>Pokazane rozwiązanie</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nie</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst.</source>
        <translation>
            <numerusform>Rozwiązano %1 z %n zadania.</numerusform>
            <numerusform>Rozwiązano %1 z %n zadań.</numerusform>
            <numerusform>Rozwiązano %1 z %n zadań.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3, %4, %5.</source>
        <translation>Zadanie %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Aufgabe %1: nicht begonnen.</source>
        <translation>Zadanie %1: nierozpoczęte.</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>rozwiązane</translation>
    </message>
    <message>
        <source>nicht gelöst</source>
        <translation>nierozwiązane</translation>
    </message>
    <message numerus="yes">
        <source>%n Prüfungen</source>
        <translation>
            <numerusform>%n sprawdzenie</numerusform>
            <numerusform>%n sprawdzenia</numerusform>
            <numerusform>%n sprawdzeń</numerusform>
        </translation>
    </message>
    <message>
        <source>mit Tipp</source>
        <translation>ze wskazówką</translation>
    </message>
    <message>
        <source>ohne Tipp</source>
        <translation>bez wskazówki</translation>
    </message>
    <message>
        <source>Lösung angesehen</source>
        <translation>rozwiązanie obejrzane</translation>
    </message>
    <message>
        <source>Lösung nicht angesehen</source>
        <translation>rozwiązanie nieobejrzane</translation>
    </message>
    <message>
        <source>Der gespeicherte Stand der Lektion ist nicht lesbar.</source>
        <translation>Zapisanego stanu lekcji nie da się odczytać.</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst</source>
        <translation>
            <numerusform>Rozwiązano %1 z %n zadania</numerusform>
            <numerusform>Rozwiązano %1 z %n zadań</numerusform>
            <numerusform>Rozwiązano %1 z %n zadań</numerusform>
        </translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>nierozpoczęte</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Messwerte</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Einstellung teilen</source>
        <translation>Udostępnij ustawienie</translation>
    </message>
    <message>
        <source>Trefferbänder</source>
        <translation>Paski trafień</translation>
    </message>
    <message>
        <source>Karte der Feldeinstellungen</source>
        <translation>Mapa ustawień pól</translation>
    </message>
    <message>
        <source>%1 – Startwerte</source>
        <translation>%1 – wartości początkowe</translation>
    </message>
    <message>
        <source>Aufgabe: B3 finden</source>
        <translation>Zadanie: znajdź B3</translation>
    </message>
    <message>
        <source>Aufgabe: B1 und B3 finden</source>
        <translation>Zadanie: znajdź B1 i B3</translation>
    </message>
    <message>
        <source>Aufgabe: schmales Fenster</source>
        <translation>Zadanie: wąskie okno</translation>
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
        <translation>Język</translation>
    </message>
    <message>
        <source>Aufgabe Nummer …</source>
        <translation>Zadanie numer …</translation>
    </message>
    <message>
        <source>Die Einstellung ist in der Zwischenablage.</source>
        <translation>Ustawienie jest w schowku.</translation>
    </message>
    <message>
        <source>Für die Lernplattform …</source>
        <translation>Dla platformy e-learningowej …</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen …</source>
        <translation>Ułóż lekcję …</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Daj klasie</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Zapisz kartę pracy …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Drukuj kartę pracy</translation>
    </message>
    <message>
        <source>Lösungen drucken</source>
        <translation>Drukuj rozwiązania</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Elektron</source>
        <translation>Elektron</translation>
    </message>
    <message>
        <source>Geschwindigkeit gegenüber dem mittleren (%)</source>
        <translation>Prędkość względem środkowego (%)</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Spalte (px)</source>
        <translation>Kolumna (px)</translation>
    </message>
    <message>
        <source>Zeile (px)</source>
        <translation>Wiersz (px)</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>im Target</source>
        <translation>w tarczy</translation>
    </message>
    <message>
        <source>über den linken Rand</source>
        <translation>wyszedł za lewą krawędź</translation>
    </message>
    <message>
        <source>über den rechten Rand</source>
        <translation>wyszedł za prawą krawędź</translation>
    </message>
    <message>
        <source>über den oberen Rand</source>
        <translation>wyszedł za górną krawędź</translation>
    </message>
    <message>
        <source>über den unteren Rand</source>
        <translation>wyszedł za dolną krawędź</translation>
    </message>
    <message>
        <source>an der Schrittgrenze</source>
        <translation>zatrzymany na limicie kroków</translation>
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
        <translation>Górna krawędź tarczy: %1 px</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Die Einstellung ist länger als %1 Zeichen</source>
        <translation>Ustawienie jest dłuższe niż %1 znaków</translation>
    </message>
    <message>
        <source>„%1“ ist keine Angabe der Form Name=Wert</source>
        <translation>„%1” nie jest wpisem postaci nazwa=wartość</translation>
    </message>
    <message>
        <source>Unbekannte Einstellung „%1“</source>
        <translation>Nieznane ustawienie „%1”</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ ist zweimal angegeben</source>
        <translation>Ustawienie „%1” podano dwa razy</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ hat keinen Wert</source>
        <translation>Ustawienie „%1” nie ma wartości</translation>
    </message>
    <message>
        <source>Der Wert „%2“ für %1 ist keine Zahl</source>
        <translation>Wartość „%2” dla %1 nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 = %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 = %2 nie leży między %3 a %4</translation>
    </message>
    <message>
        <source>%1 = %2 liegt zwischen zwei Stufen des Schiebereglers</source>
        <translation>%1 = %2 leży między dwoma stopniami suwaka</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ ist keine Liste von 1 bis %2 Aufgabennummern mit Kommas dazwischen</source>
        <translation>Lekcja „%1” nie jest listą od 1 do %2 numerów zadań oddzielonych przecinkami</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; es gibt %2</source>
        <translation>Język „%1” nie istnieje; są %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>monoenergetisch</source>
        <translation>monoenergetyczne</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdispersion: %1 %</source>
        <translation>Rozrzut prędkości: %1 %</translation>
    </message>
    <message>
        <source>Im Target: %1 von %2 Elektronen</source>
        <translation>W tarczy: %1 z %2 elektronów</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Aufgabe %1. Gegeben sind %2, %3 und %4. Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Zadanie %1. Dane są %2, %3 i %4. Ustaw B3 tak, aby do tarczy dotarło wszystkich pięć elektronów.</translation>
    </message>
    <message>
        <source>Aufgabe %1. Gegeben sind %2 und %3. Stelle B1 und B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Zadanie %1. Dane są %2 i %3. Ustaw B1 i B3 tak, aby do tarczy dotarło wszystkich pięć elektronów.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeiten streuen stark, das Fenster der Lösungen ist schmal.</source>
        <translation>Prędkości są mocno rozrzucone, okno rozwiązań jest wąskie.</translation>
    </message>
    <message>
        <source>Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.</source>
        <translation>Rozwiązane, wszystkich pięć elektronów jest w tarczy, za pierwszym sprawdzeniem.</translation>
    </message>
    <message>
        <source>%1 von 5 Elektronen im Target.</source>
        <translation>%1 z 5 elektronów w tarczy.</translation>
    </message>
    <message>
        <source>Elektron %1 %2 bei Spalte %3, Zeile %4.</source>
        <translation>Elektron %1 %2: kolumna %3, wiersz %4.</translation>
    </message>
    <message>
        <source>Es fehlen die langsameren Elektronen.</source>
        <translation>Brakuje wolniejszych elektronów.</translation>
    </message>
    <message>
        <source>Es fehlen die schnelleren Elektronen.</source>
        <translation>Brakuje szybszych elektronów.</translation>
    </message>
    <message>
        <source>Mach B1 größer.</source>
        <translation>Zwiększ B1.</translation>
    </message>
    <message>
        <source>Mach B1 kleiner.</source>
        <translation>Zmniejsz B1.</translation>
    </message>
    <message>
        <source>Mach B3 größer.</source>
        <translation>Zwiększ B3.</translation>
    </message>
    <message>
        <source>Mach B3 kleiner.</source>
        <translation>Zmniejsz B3.</translation>
    </message>
    <message>
        <source>Ein Tipp. Mit B1 = %1 kommen alle fünf für B3 von %2 bis %3 ins Target.</source>
        <translation>Wskazówka. Przy B1 = %1 wszystkich pięć trafia w tarczę dla B3 od %2 do %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.</source>
        <translation>Zadanie %1 nie istnieje; zadania mają numery od %2 do %3.</translation>
    </message>
    <message>
        <source>Stelle die freien Regler ein und drücke dann „Prüfen“.</source>
        <translation>Ustaw wolne suwaki, a potem naciśnij „Sprawdź”.</translation>
    </message>
    <message>
        <source>Prüfung %1: %2</source>
        <translation>Sprawdzenie %1: %2</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1.</source>
        <translation>Rozwiązanie jest ustawione: %1.</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1 und %2.</source>
        <translation>Rozwiązanie jest ustawione: %1 i %2.</translation>
    </message>
    <message>
        <source>Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.</source>
        <translation>Wszystkich pięć elektronów jest w tarczy, przy pokazanym rozwiązaniu.</translation>
    </message>
    <message numerus="yes">
        <source>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</source>
        <translation>
            <numerusform>Rozwiązane, wszystkich pięć elektronów jest w tarczy, po %n sprawdzeniu.</numerusform>
            <numerusform>Rozwiązane, wszystkich pięć elektronów jest w tarczy, po %n sprawdzeniach.</numerusform>
            <numerusform>Rozwiązane, wszystkich pięć elektronów jest w tarczy, po %n sprawdzeniach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gib eine Nummer von %1 bis %2 ein.</source>
        <translation>Wpisz numer od %1 do %2.</translation>
    </message>
    <message>
        <source>Gib 1 bis %1 Nummern von %2 bis %3 ein, mit Kommas dazwischen.</source>
        <translation>Wpisz od 1 do %1 numerów od %2 do %3, oddzielonych przecinkami.</translation>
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
        <translation>Pole B1, B2</translation>
    </message>
    <message>
        <source>Dispersion der Geschwindigkeit</source>
        <translation>Rozrzut prędkości</translation>
    </message>
    <message>
        <source>Magnetfeld B3</source>
        <translation>Pole B3</translation>
    </message>
    <message>
        <source>Position des Targets</source>
        <translation>Położenie tarczy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Bahnwender, 2026</source>
        <translation>Bahnwender, 2026</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Elektronen im Target: 0</source>
        <translation>Elektrony w tarczy: 0</translation>
    </message>
    <message>
        <source>bis 5</source>
        <translation>do 5</translation>
    </message>
    <message>
        <source>Messwerte der fünf Elektronen</source>
        <translation>Pomiary pięciu elektronów</translation>
    </message>
    <message>
        <source>Wo der Strahl ins Target trifft</source>
        <translation>Gdzie wiązka trafia w tarczę</translation>
    </message>
    <message>
        <source>B3 ↑</source>
        <translation>B3 ↑</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine Einstellung von B1 und B3; seine Farbe sagt, wie viele der fünf Elektronen dabei im Target ankommen. Das helle Band der Fünfen zeigt, welches B3 zu welchem B1 gehört, damit Elektronen verschiedener Geschwindigkeit wieder zusammenfinden: Dort ist das Magnetsystem achromatisch.</source>
        <translation>Każdy punkt to jedno ustawienie B1 i B3; jego kolor mówi, ile z pięciu elektronów dociera przy nim do tarczy. Jasny pas piątek pokazuje, które B3 pasuje do którego B1, aby elektrony o różnych prędkościach znów się zeszły: tam układ magnesów jest achromatyczny.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Rahmen bei %1 und %2</source>
        <translation>Ramka przy %1 i %2</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Pokaż rozwiązanie</translation>
    </message>
    <message>
        <source>Aufgabe beenden</source>
        <translation>Zakończ zadanie</translation>
    </message>
    <message>
        <source>B1, B2 = −B1 →</source>
        <translation>B1, B2 = −B1 →</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Elektrony w tarczy</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Trwa obliczanie…</translation>
    </message>
    <message>
        <source>Die Karte ließ sich nicht berechnen.</source>
        <translation>Nie udało się obliczyć mapy.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Übersicht der Lektion</source>
        <translation>Podsumowanie lekcji</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe (1000 bis 3999)</source>
        <translation>Numer zadania (od 1000 do 3999)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Nummern der Aufgaben, mit Kommas dazwischen</source>
        <translation>Numery zadań, oddzielone przecinkami</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen</source>
        <translation>Ułóż lekcję</translation>
    </message>
    <message>
        <source>Stufe 1: B3 finden</source>
        <translation>Poziom 1: znajdź B3</translation>
    </message>
    <message>
        <source>Stufe 2: B1 und B3 finden</source>
        <translation>Poziom 2: znajdź B1 i B3</translation>
    </message>
    <message>
        <source>Stufe 3: schmales Fenster</source>
        <translation>Poziom 3: wąskie okno</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Andere zeigen</source>
        <translation>Pokaż inne</translation>
    </message>
    <message>
        <source>Die Lektion (höchstens zehn Aufgaben)</source>
        <translation>Lekcja (najwyżej dziesięć zadań)</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Herausnehmen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Link der Lektion</source>
        <translation>Link lekcji</translation>
    </message>
    <message>
        <source>Befehlszeile</source>
        <translation>Wiersz poleceń</translation>
    </message>
    <message>
        <source>Lektion starten</source>
        <translation>Rozpocznij lekcję</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Daj klasie</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Arbeitsblatt: Elektronen ins Target lenken</source>
        <translation>Karta pracy: kierowanie elektronów do tarczy</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Rozwiązania</translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ________   Datum: ____________</source>
        <translation>Imię i nazwisko: ____________________   Klasa: ________   Data: ____________</translation>
    </message>
    <message>
        <source>Link der Lektion:</source>
        <translation>Link lekcji:</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Elektrony w tarczy</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Próba</translation>
    </message>
    <message>
        <source>B1 = %1</source>
        <translation>B1 = %1</translation>
    </message>
    <message>
        <source>%1: alle fünf im Target von %2 bis %3, mit %4</source>
        <translation>%1: wszystkie pięć w tarczy od %2 do %3, przy %4</translation>
    </message>
    <message>
        <source>Für ein Arbeitsblatt zuerst eine Aufgabe oder eine Lektion stellen.</source>
        <translation>Aby utworzyć kartę pracy, najpierw ustaw zadanie lub lekcję.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>Nie udało się zapisać karty pracy do %1: %2</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>karta_pracy.pdf</translation>
    </message>
    <message>
        <source>_loesungen</source>
        <translation>_rozwiazania</translation>
    </message>
</context>
<context>
    <name>end_screen</name>
    <message>
        <source>Das Programm ist beendet.</source>
        <translation>Program został zakończony.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Uruchom ponownie</translation>
    </message>
</context>
<context>
    <name>learning_platform</name>
    <message>
        <source>Die Ergebnisse gehen jetzt nicht an die Lernplattform. Öffne die Aktivität dort noch einmal, damit sie gemeldet werden.</source>
        <translation>Wyniki nie trafiają teraz na platformę e-learningową. Otwórz tam aktywność ponownie, aby zostały zgłoszone.</translation>
    </message>
    <message>
        <source>Eine neue Lektion beginnt, mit ihrer ersten Aufgabe. Der gespeicherte Stand gehört zu einer anderen.</source>
        <translation>Zaczyna się nowa lekcja, od jej pierwszego zadania. Zapisany stan należy do innej.</translation>
    </message>
</context>
</TS>
