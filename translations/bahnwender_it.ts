<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Stärke der Magnetfelder im ersten und zweiten Magneten. Der zweite lenkt mit gleicher Stärke in die Gegenrichtung</source>
        <translation>Intensità dei campi magnetici nel primo e nel secondo magnete. Il secondo devia il fascio con la stessa intensità nel verso opposto</translation>
    </message>
    <message>
        <source>Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden</source>
        <translation>Quanto differiscono le velocità dei cinque elettroni</translation>
    </message>
    <message>
        <source>Höhe des Targets im Bild, von oben nach unten</source>
        <translation>Altezza del bersaglio nell’immagine, dall’alto verso il basso</translation>
    </message>
    <message>
        <source>Stärke des Magnetfelds im dritten Magneten</source>
        <translation>Intensità del campo magnetico nel terzo magnete</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen der fünf Elektronen und zeichnet sie</source>
        <translation>Calcola le traiettorie dei cinque elettroni e le disegna</translation>
    </message>
    <message>
        <source>Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen</source>
        <translation>Imposta intensità di campo con cui tutti gli elettroni arrivano sul bersaglio</translation>
    </message>
    <message>
        <source>Zeigt eine Erklärung des Magnetsystems</source>
        <translation>Mostra una spiegazione del sistema di magneti</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Schließt die Erklärung und zeichnet die Bahnen erneut</source>
        <translation>Chiude la spiegazione e ridisegna le traiettorie</translation>
    </message>
    <message>
        <source>Magnete</source>
        <translation>Magneti</translation>
    </message>
    <message>
        <source>Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt</source>
        <translation>I tre magneti a settore; il grigio indica dove agisce un campo magnetico</translation>
    </message>
    <message>
        <source>Elektronenbahnen</source>
        <translation>Traiettorie degli elettroni</translation>
    </message>
    <message>
        <source>Die Bahnen der fünf Elektronen, blau gezeichnet</source>
        <translation>Le traiettorie dei cinque elettroni, disegnate in blu</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Bersaglio</translation>
    </message>
    <message>
        <source>Das Metall-Target, in dem die Röntgenstrahlung entsteht</source>
        <translation>Il bersaglio metallico in cui si producono i raggi X</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen</source>
        <translation>Se tutti gli elettroni hanno la stessa velocità o quanto sono disperse le loro velocità</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Spiegazione</translation>
    </message>
    <message>
        <source>Erklärung des achromatischen Umlenksystems mit drei Sektormagneten</source>
        <translation>Spiegazione del sistema di deflessione acromatico con tre magneti a settore</translation>
    </message>
    <message>
        <source>Wie viele der fünf Elektronen beim letzten Lauf im Target angekommen sind</source>
        <translation>Quanti dei cinque elettroni sono arrivati sul bersaglio nell’ultimo calcolo</translation>
    </message>
    <message>
        <source>Trefferband B1</source>
        <translation>Banda di impatto B1</translation>
    </message>
    <message>
        <source>Für jede Stellung von B1, wie viele Elektronen das Target treffen</source>
        <translation>Per ogni posizione di B1, quanti elettroni colpiscono il bersaglio</translation>
    </message>
    <message>
        <source>Trefferband B3</source>
        <translation>Banda di impatto B3</translation>
    </message>
    <message>
        <source>Für jede Stellung von B3, wie viele Elektronen das Target treffen</source>
        <translation>Per ogni posizione di B3, quanti elettroni colpiscono il bersaglio</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Eine Zeile je Elektron, das langsamste zuerst</source>
        <translation>Una riga per elettrone, il più lento per primo</translation>
    </message>
    <message>
        <source>Kopiert die Messwerte als Tabelle</source>
        <translation>Copia le misure come tabella</translation>
    </message>
    <message>
        <source>Schließt die Messwerte</source>
        <translation>Chiude le misure</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>B1 nach rechts, B3 nach oben, die Farbe sagt, wie viele Elektronen das Target treffen. Die Pfeiltasten wählen eine Stelle, die Eingabetaste stellt sie ein</source>
        <translation>B1 verso destra, B3 verso l’alto, il colore indica quanti elettroni colpiscono il bersaglio. I tasti freccia scelgono un punto, il tasto Invio lo imposta</translation>
    </message>
    <message>
        <source>Schließt die Karte</source>
        <translation>Chiude la mappa</translation>
    </message>
    <message>
        <source>Messwerte, das Bild, die Einstellung zum Weitergeben, Trefferbänder, die Karte und Aufgaben</source>
        <translation>Misure, l’immagine, l’impostazione da condividere, bande di impatto, la mappa ed esercizi</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Was gegeben ist und was zu finden ist</source>
        <translation>Che cosa è dato e che cosa si deve trovare</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Riscontro</translation>
    </message>
    <message>
        <source>Was die letzte Prüfung ergeben hat</source>
        <translation>Che cosa ha dato l’ultima verifica</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen und sagt, welche Elektronen das Target verfehlen und in welche Richtung ein Feld zu drehen ist</source>
        <translation>Calcola le traiettorie e dice quali elettroni mancano il bersaglio e in che verso va regolato un campo</translation>
    </message>
    <message>
        <source>Stellt eine Lösung der Aufgabe ein</source>
        <translation>Imposta una soluzione dell’esercizio</translation>
    </message>
    <message>
        <source>Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe</source>
        <translation>Termina l’esercizio e riporta i cursori com’erano prima dell’esercizio</translation>
    </message>
    <message>
        <source>%1. Von der Aufgabe vorgegeben, nicht verstellbar</source>
        <translation>%1. Dato dall’esercizio, non modificabile</translation>
    </message>
    <message>
        <source>Wird für die jetzige Einstellung berechnet …</source>
        <translation>Calcolo in corso per l’impostazione attuale…</translation>
    </message>
    <message>
        <source>Ließ sich nicht berechnen; die nächste Änderung versucht es wieder</source>
        <translation>Non è stato possibile calcolarla; la prossima modifica ci riprova</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>Welche Aufgabe der Lektion gestellt ist</source>
        <translation>Quale esercizio della lezione è posto</translation>
    </message>
    <message>
        <source>Stellt die nächste Aufgabe der Lektion, nach der letzten die Übersicht</source>
        <translation>Pone l’esercizio successivo della lezione; dopo l’ultimo, il riepilogo</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Eine Zeile je Aufgabe der Lektion</source>
        <translation>Una riga per ogni esercizio della lezione</translation>
    </message>
    <message>
        <source>Kopiert die Übersicht als Tabelle</source>
        <translation>Copia il riepilogo come tabella</translation>
    </message>
    <message>
        <source>Beendet die Lektion und stellt die Regler wieder so wie vor der Lektion</source>
        <translation>Termina la lezione e riporta i cursori com’erano prima della lezione</translation>
    </message>
    <message>
        <source>Nur Ziffern. Die Eingabetaste stellt die Aufgabe</source>
        <translation>Solo cifre. Il tasto Invio pone l’esercizio</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Was an der Nummer nicht stimmt</source>
        <translation>Che cosa non va nel numero</translation>
    </message>
    <message>
        <source>Stellt die Aufgabe mit dieser Nummer</source>
        <translation>Pone l’esercizio con questo numero</translation>
    </message>
    <message>
        <source>Schließt die Eingabe, ohne eine Aufgabe zu stellen</source>
        <translation>Chiude l’inserimento senza porre un esercizio</translation>
    </message>
    <message>
        <source>%1. Bild auf und Bild ab verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs</source>
        <translation>%1. Pag su e Pag giù lo spostano a grandi passi, con Maiusc di un decimo del suo intervallo</translation>
    </message>
    <message>
        <source>Beendet die Lektion und zeigt, wie jede Aufgabe ausging</source>
        <translation>Termina la lezione e mostra com’è andato ogni esercizio</translation>
    </message>
    <message>
        <source>Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu</source>
        <translation>Esercizi tra cui scegliere. Invio aggiunge quello scelto alla lezione</translation>
    </message>
    <message>
        <source>Die Aufgaben der Lektion in ihrer Reihenfolge</source>
        <translation>Gli esercizi della lezione nel loro ordine</translation>
    </message>
    <message>
        <source>Kopiert den Link der Lektion</source>
        <translation>Copia il link della lezione</translation>
    </message>
    <message>
        <source>Kopiert die Befehlszeile der Lektion</source>
        <translation>Copia la riga di comando della lezione</translation>
    </message>
    <message>
        <source>Beginnt die Lektion mit ihrer ersten Aufgabe</source>
        <translation>Inizia la lezione con il suo primo esercizio</translation>
    </message>
    <message>
        <source>Schließt die Seite, ohne etwas zu ändern</source>
        <translation>Chiude la pagina senza cambiare nulla</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Der Link als QR-Code, für die Kameras der Tablets</source>
        <translation>Il link come codice QR, per le fotocamere dei tablet</translation>
    </message>
    <message>
        <source>Schließt den QR-Code</source>
        <translation>Chiude il codice QR</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: opzione «%2» sconosciuta (%1 --help mostra tutte le opzioni)</translation>
    </message>
    <message>
        <source>%1: Option „%2“ braucht einen Wert</source>
        <translation>%1: l’opzione «%2» richiede un valore</translation>
    </message>
    <message>
        <source>%1: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „%2“</source>
        <translation>%1: --zoom richiede un numero da 0.5 a 4, per esempio 1.5 o 1,5, non «%2»</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: argomento inatteso «%2» (%1 --help mostra tutte le opzioni)</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>Bahnwender: nessuno schermo grafico trovato (né DISPLAY né WAYLAND_DISPLAY è impostato).</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).</source>
        <translation>Bahnwender: nessuno schermo grafico trovato (nessuna risposta da %1).</translation>
    </message>
    <message>
        <source>%1: %2 beschreibt eine Aufgabe und braucht dazu --task NUMMER</source>
        <translation>%1: %2 descrive un esercizio e per questo richiede --task NUMERO</translation>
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
        <translation>Uso: %1 [OPZIONE …]
Mostra come tre magneti a settore riportano su un unico bersaglio
elettroni di velocità diverse.

  --b1 VALORE        imposta il campo magnetico B1, B2, da 0 a 3.6
  --b3 VALORE        imposta il campo magnetico B3, da 0 a 8
  --spread PERCENTO  imposta la dispersione delle velocità, da 0 a 6
  --target PIXEL     imposta il bordo superiore del bersaglio, da 200 a 400
  --setting TESTO    imposta tutti e quattro insieme, con un testo come
                     &apos;b1=1.363&amp;b3=5.355&amp;spread=4.0&amp;target=300&apos; o con un
                     indirizzo dell’edizione web che lo riporta dopo #; ciò
                     che non nomina resta al valore iniziale, e --b1 e gli
                     altri valori singoli hanno la precedenza su di esso
  --picture FILE     scrive l’immagine della finestra con l’impostazione e
                     una didascalia in FILE come PNG, senza aprire finestre
  --readings         stampa le misure dei cinque elettroni come tabella
                     con tabulazioni, senza aprire finestre
  --hits b1|b3       stampa per ogni posizione del cursore B1 o B3 quanti
                     elettroni colpiscono il bersaglio: posizione,
                     tabulazione, numero, senza aprire finestre
  --map FILE         scrive la mappa delle impostazioni di campo per la
                     dispersione e il bersaglio dell’impostazione in FILE
                     come PNG, senza aprire finestre
  --task NUMERO      propone l’esercizio NUMERO, da 1000 a 3999 (la prima
                     cifra è il livello): i suoi dati sono impostati e
                     bloccati, gli altri cursori al valore iniziale
  --describe         con --task, stampa l’esercizio a parole e i suoi dati
                     come impostazione, senza aprire finestre
  --lesson ELENCO    propone una lezione di 1-10 esercizi, in quest’ordine,
                     per esempio 1142,2388,3640
  --language CODICE  parla questa lingua: de, en, es, fr, it, pl, tr o uk;
                     senza l’opzione, la prima lingua dell’utente
  --zoom FATTORE     mostra l’intera finestra a questa dimensione, da 0.5
                     a 4; senza l’opzione la finestra si adatta allo schermo
  -h, --help         mostra questo aiuto
  --version          mostra il numero di versione

Numeri con punto o virgola decimale (1.5 o 1,5), in TESTO solo con il
punto. Se un’opzione compare due volte, vale l’ultima.

--picture e --map scrivono ciascuna il proprio file, anche insieme e con una
tra --readings, --hits o --describe; di queste tre, una sola per chiamata,
perché scrivono tutte sullo standard output.

Inoltre le opzioni proprie di Qt, per esempio -platform NOME, -style NOME,
-reverse. Altre informazioni: man %1</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht nach %1 schreiben: %2.</source>
        <translation>Impossibile scrivere l’immagine in %1: %2.</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht schreiben: %1.</source>
        <translation>Impossibile scrivere sullo standard output: %1.</translation>
    </message>
    <message>
        <source>%1: %2 braucht einen Dateinamen</source>
        <translation>%1: %2 richiede un nome di file</translation>
    </message>
    <message>
        <source>%1: Der Dateiname „%2“ ist in der Zeichenkodierung des Systems nicht gültig</source>
        <translation>%1: il nome di file «%2» non è valido nella codifica dei caratteri del sistema</translation>
    </message>
    <message>
        <source>%1: %2 und %3 lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe</source>
        <translation>%1: %2 e %3 non si possono indicare insieme: entrambe scrivono sullo standard output</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Aufgabe %1 hinzugefügt, Platz %2 von %3.</source>
        <translation>Esercizio %1 aggiunto, posto %2 di %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 jetzt auf Platz %2 von %3.</source>
        <translation>Esercizio %1 ora al posto %2 di %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 herausgenommen.</source>
        <translation>Esercizio %1 tolto.</translation>
    </message>
    <message>
        <source>Die Lektion hat schon zehn Aufgaben.</source>
        <translation>La lezione ha già dieci esercizi.</translation>
    </message>
    <message>
        <source>Aufgabe %1 ist schon in der Lektion.</source>
        <translation>L’esercizio %1 è già nella lezione.</translation>
    </message>
    <message>
        <source>Die Lektion hat noch keine Aufgabe.</source>
        <translation>La lezione non ha ancora nessun esercizio.</translation>
    </message>
    <message>
        <source>Andere Aufgaben: %1.</source>
        <translation>Altri esercizi: %1.</translation>
    </message>
    <message>
        <source>Platz %1 von %2: %3</source>
        <translation>Posto %1 di %2: %3</translation>
    </message>
    <message>
        <source>Kopiert.</source>
        <translation>Copiato.</translation>
    </message>
</context>
<context>
    <name>DeskOptions</name>
    <message>
        <source>--tasks erwartet eine Stufe, 1, 2 oder 3, nicht %1.</source>
        <translation>--tasks si aspetta un livello, 1, 2 o 3, non %1.</translation>
    </message>
    <message>
        <source>--count erwartet eine Zahl von 1 bis 1000, nicht %1.</source>
        <translation>--count si aspetta un numero da 1 a 1000, non %1.</translation>
    </message>
    <message>
        <source>--seed erwartet eine ganze Zahl ab 0, nicht %1.</source>
        <translation>--seed si aspetta un numero intero da 0, non %1.</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert.</source>
        <translation>%1 si aspetta un valore.</translation>
    </message>
    <message>
        <source>--web-address erwartet eine http- oder https-Adresse von höchstens 400 Zeichen, nicht %1.</source>
        <translation>--web-address si aspetta un indirizzo http o https di al massimo 400 caratteri, non %1.</translation>
    </message>
    <message>
        <source>%1 braucht eine Lektion (--lesson) oder eine Aufgabe (--task).</source>
        <translation>%1 ha bisogno di una lezione (--lesson) o di un esercizio (--task).</translation>
    </message>
    <message>
        <source>Der Ordner von %1 existiert nicht.</source>
        <translation>La cartella di %1 non esiste.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1. Einstellung: %2</source>
        <translation>%1. Impostazione: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Kein QR-Code: Die Adresse der Web-Ausgabe ist nicht eingestellt. Ein Administrator trägt sie als web-address in /etc/xdg/bahnwender/bahnwender.conf ein (oder: bahnwender --web-address URL).</source>
        <translation>Nessun codice QR: l’indirizzo dell’edizione web non è impostato. Un amministratore lo inserisce come web-address in /etc/xdg/bahnwender/bahnwender.conf (oppure: bahnwender --web-address URL).</translation>
    </message>
    <message>
        <source>Kein QR-Code: Diese Seite ist aus einer Datei geöffnet, deren Adresse auf den Tablets nicht öffnet. Der App-Ordner auf dem Webserver der Schule gibt Adressen, die es tun.</source>
        <translation>Nessun codice QR: questa pagina è aperta da un file, il cui indirizzo non si apre sui tablet. La cartella dell’app sul server web della scuola dà indirizzi che si aprono.</translation>
    </message>
</context>
<context>
    <name>Hits</name>
    <message>
        <source>alle 5 im Target für %1 %2</source>
        <translation>tutti e 5 sul bersaglio per %1 %2</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>bei %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>für %1 nirgends alle 5 im Target</source>
        <translation>per %1 in nessun punto tutti e 5 sul bersaglio</translation>
    </message>
    <message numerus="yes">
        <source>%1 und in %n weiteren Bereichen</source>
        <translation>
            <numerusform>%1 e in %n altro intervallo</numerusform>
            <numerusform>%1 e in altri %n intervalli</numerusform>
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
        <translation>Negli acceleratori lineari medici il tubo acceleratore è per lo più orizzontale o leggermente inclinato. Il fascio di elettroni deve quindi essere deflesso di 90&#xa0;gradi o più verso il lettino del paziente. Lì viene usato direttamente oppure indirizzato su un bersaglio, per lo più di tungsteno. Nel bersaglio si produce radiazione X di frenamento dura, con cui si irradia il tessuto tumorale.</translation>
    </message>
    <message>
        <source>Die Elektronen verlassen den Beschleuniger jedoch nicht alle gleich schnell: Der Strahl hat eine gewisse Energiebreite. Im Magnetfeld bewegt sich jedes Elektron auf einem Kreisbogen, dessen Radius mit dem Impuls wächst: Schnellere Elektronen werden schwächer abgelenkt als langsamere. Ein einzelner Sektormagnet, der den Strahl um 90&#xa0;Grad umlenkt, würde ihn deshalb stark aufweiten: Unterschiedlich schnelle Elektronen verlassen sein Feld an verschiedenen Stellen und laufen in verschiedene Richtungen auseinander.</source>
        <translation>Gli elettroni però non lasciano l’acceleratore tutti con la stessa velocità: il fascio ha una certa dispersione in energia. In un campo magnetico ogni elettrone si muove su un arco di circonferenza il cui raggio cresce con la quantità di moto: gli elettroni più veloci vengono deflessi meno di quelli più lenti. Un singolo magnete a settore che deflettesse il fascio di 90&#xa0;gradi lo allargherebbe quindi molto: elettroni di velocità diverse escono dal suo campo in punti diversi e si allontanano in direzioni diverse.</translation>
    </message>
    <message>
        <source>Drei besondere Sektormagnete lenken den Strahl dagegen achromatisch um: Elektronen verschiedener Energie laufen in den Feldern zwar auf unterschiedlichen Bahnen, finden aber nach dem Verlassen der Felder wieder zu einem engen Strahl zusammen. Der Begriff stammt aus der Optik: Ein Achromat sammelt Licht verschiedener Farben im selben Brennpunkt. Die Polschuhe der ersten beiden Magnete sind Sektoren von 45&#xa0;Grad; ihre Felder sind gleich stark, aber entgegengesetzt gerichtet. Der dritte Magnet, der die Strahlrichtung ändert, umfasst einen Sektor von 112,5&#xa0;Grad. Alle Felder sind homogen; im dritten Magneten ist die magnetische Flussdichte höher als in den ersten beiden. Hinter ihm vereinigen sich die Bahnen in einem Brennpunkt.</source>
        <translation>Tre magneti a settore particolari deflettono invece il fascio in modo acromatico: elettroni di energia diversa percorrono sì traiettorie diverse nei campi, ma dopo esserne usciti si ritrovano in un fascio stretto. Il termine viene dall’ottica: una lente acromatica raccoglie luce di colori diversi nello stesso fuoco. Le espansioni polari dei primi due magneti sono settori di 45&#xa0;gradi; i loro campi hanno la stessa intensità, ma verso opposto. Il terzo magnete, che cambia la direzione del fascio, abbraccia un settore di 112,5&#xa0;gradi. Tutti i campi sono uniformi; nel terzo magnete l’induzione magnetica è più alta che nei primi due. Dopo di esso le traiettorie si riuniscono in un fuoco.</translation>
    </message>
    <message>
        <source>Ein Metalltarget in diesem Brennpunkt liefert harte Bremsstrahlung. Weil sich die Elektronen mit relativistischer Geschwindigkeit bewegen, also beinahe mit Lichtgeschwindigkeit, ist diese Strahlung stark in Vorwärtsrichtung gebündelt: Sie tritt vor allem in Flugrichtung der Elektronen aus, zum Patienten hin. Ein kegelförmiger Ausgleichsfilter im Strahlerkopf macht die Intensität anschließend über das ganze Bestrahlungsfeld gleichmäßig.</source>
        <translation>Un bersaglio metallico posto in questo fuoco produce radiazione di frenamento dura. Poiché gli elettroni si muovono a velocità relativistica, cioè quasi alla velocità della luce, questa radiazione è fortemente concentrata in avanti: esce soprattutto nella direzione di volo degli elettroni, verso il paziente. Un filtro di appiattimento conico nella testata rende poi l’intensità uniforme su tutto il campo di irradiazione.</translation>
    </message>
    <message>
        <source>Die Abbildung zeigt, mit diesem Programm berechnet, die fokussierende und achromatische Wirkung des Drei-Magnet-Systems. Die Magnete erscheinen grau wie in der Feldkarte des Programms, die Bahnen von fünf unterschiedlich schnellen Elektronen als dünne blaue Linien. Das Bündel tritt links ein, fächert sich hinter dem ersten Magneten auf und durchquert den zweiten in unterschiedlicher Tiefe. Im dritten Magneten läuft es wieder zusammen und verlässt ihn als eine einzige senkrechte Linie nach unten.</source>
        <translation>La figura, calcolata con questo programma, mostra l’effetto focalizzante e acromatico del sistema a tre magneti. I magneti appaiono in grigio come nella mappa di campo del programma, le traiettorie di cinque elettroni di velocità diverse come sottili linee blu. Il fascio entra da sinistra, si apre a ventaglio dopo il primo magnete e attraversa il secondo a profondità diverse. Nel terzo magnete converge di nuovo e ne esce come un’unica linea verticale verso il basso.</translation>
    </message>
    <message>
        <source>Bahnen von fünf unterschiedlich schnellen Elektronen bei den Beispieleinstellungen des Programms: Alle enden im Target.</source>
        <translation>Traiettorie di cinque elettroni di velocità diverse con le impostazioni di esempio del programma: tutte finiscono sul bersaglio.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Esercizio %1 di %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Risolto</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Verifiche</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>Soluzione mostrata</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst.</source>
        <translation>
            <numerusform>%1 di %n esercizio risolto.</numerusform>
            <numerusform>%1 di %n esercizi risolti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3, %4, %5.</source>
        <translation>Esercizio %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Aufgabe %1: nicht begonnen.</source>
        <translation>Esercizio %1: non iniziato.</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>risolto</translation>
    </message>
    <message>
        <source>nicht gelöst</source>
        <translation>non risolto</translation>
    </message>
    <message numerus="yes">
        <source>%n Prüfungen</source>
        <translation>
            <numerusform>%n verifica</numerusform>
            <numerusform>%n verifiche</numerusform>
        </translation>
    </message>
    <message>
        <source>mit Tipp</source>
        <translation>con suggerimento</translation>
    </message>
    <message>
        <source>ohne Tipp</source>
        <translation>senza suggerimento</translation>
    </message>
    <message>
        <source>Lösung angesehen</source>
        <translation>soluzione vista</translation>
    </message>
    <message>
        <source>Lösung nicht angesehen</source>
        <translation>soluzione non vista</translation>
    </message>
    <message>
        <source>Der gespeicherte Stand der Lektion ist nicht lesbar.</source>
        <translation>Lo stato salvato della lezione non è leggibile.</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst</source>
        <translation>
            <numerusform>%1 di %n esercizio risolto</numerusform>
            <numerusform>%1 di %n esercizi risolti</numerusform>
        </translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>non iniziato</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Messwerte</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Einstellung teilen</source>
        <translation>Condividi impostazione</translation>
    </message>
    <message>
        <source>Trefferbänder</source>
        <translation>Bande di impatto</translation>
    </message>
    <message>
        <source>Karte der Feldeinstellungen</source>
        <translation>Mappa delle impostazioni di campo</translation>
    </message>
    <message>
        <source>%1 – Startwerte</source>
        <translation>%1 – valori iniziali</translation>
    </message>
    <message>
        <source>Aufgabe: B3 finden</source>
        <translation>Esercizio: trova B3</translation>
    </message>
    <message>
        <source>Aufgabe: B1 und B3 finden</source>
        <translation>Esercizio: trova B1 e B3</translation>
    </message>
    <message>
        <source>Aufgabe: schmales Fenster</source>
        <translation>Esercizio: finestra stretta</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Aufgabe Nummer …</source>
        <translation>Esercizio numero …</translation>
    </message>
    <message>
        <source>Die Einstellung ist in der Zwischenablage.</source>
        <translation>L’impostazione è negli appunti.</translation>
    </message>
    <message>
        <source>Für die Lernplattform …</source>
        <translation>Per la piattaforma di apprendimento …</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen …</source>
        <translation>Comporre una lezione …</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Dare alla classe</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Salva scheda di lavoro …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Stampa scheda di lavoro</translation>
    </message>
    <message>
        <source>Lösungen drucken</source>
        <translation>Stampa le soluzioni</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Elektron</source>
        <translation>Elettrone</translation>
    </message>
    <message>
        <source>Geschwindigkeit gegenüber dem mittleren (%)</source>
        <translation>Velocità rispetto all’elettrone centrale (%)</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Spalte (px)</source>
        <translation>Colonna (px)</translation>
    </message>
    <message>
        <source>Zeile (px)</source>
        <translation>Riga (px)</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>im Target</source>
        <translation>sul bersaglio</translation>
    </message>
    <message>
        <source>über den linken Rand</source>
        <translation>uscito dal bordo sinistro</translation>
    </message>
    <message>
        <source>über den rechten Rand</source>
        <translation>uscito dal bordo destro</translation>
    </message>
    <message>
        <source>über den oberen Rand</source>
        <translation>uscito dal bordo superiore</translation>
    </message>
    <message>
        <source>über den unteren Rand</source>
        <translation>uscito dal bordo inferiore</translation>
    </message>
    <message>
        <source>an der Schrittgrenze</source>
        <translation>fermato al limite di passi</translation>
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
        <translation>Bordo alto del bersaglio: %1 px</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Die Einstellung ist länger als %1 Zeichen</source>
        <translation>L’impostazione supera i %1 caratteri</translation>
    </message>
    <message>
        <source>„%1“ ist keine Angabe der Form Name=Wert</source>
        <translation>«%1» non è nella forma nome=valore</translation>
    </message>
    <message>
        <source>Unbekannte Einstellung „%1“</source>
        <translation>Impostazione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ ist zweimal angegeben</source>
        <translation>L’impostazione «%1» è data due volte</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ hat keinen Wert</source>
        <translation>L’impostazione «%1» non ha un valore</translation>
    </message>
    <message>
        <source>Der Wert „%2“ für %1 ist keine Zahl</source>
        <translation>Il valore «%2» per %1 non è un numero</translation>
    </message>
    <message>
        <source>%1 = %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 = %2 non è compreso tra %3 e %4</translation>
    </message>
    <message>
        <source>%1 = %2 liegt zwischen zwei Stufen des Schiebereglers</source>
        <translation>%1 = %2 cade tra due scatti del cursore</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ ist keine Liste von 1 bis %2 Aufgabennummern mit Kommas dazwischen</source>
        <translation>La lezione «%1» non è un elenco di 1-%2 numeri di esercizio separati da virgole</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; es gibt %2</source>
        <translation>La lingua «%1» non esiste; esistono %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>monoenergetisch</source>
        <translation>monoenergetico</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdispersion: %1 %</source>
        <translation>Dispersione delle velocità: %1 %</translation>
    </message>
    <message>
        <source>Im Target: %1 von %2 Elektronen</source>
        <translation>Sul bersaglio: %1 di %2 elettroni</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Aufgabe %1. Gegeben sind %2, %3 und %4. Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Esercizio %1. Sono dati %2, %3 e %4. Imposta B3 in modo che tutti e cinque gli elettroni arrivino sul bersaglio.</translation>
    </message>
    <message>
        <source>Aufgabe %1. Gegeben sind %2 und %3. Stelle B1 und B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Esercizio %1. Sono dati %2 e %3. Imposta B1 e B3 in modo che tutti e cinque gli elettroni arrivino sul bersaglio.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeiten streuen stark, das Fenster der Lösungen ist schmal.</source>
        <translation>Le velocità sono molto disperse, la finestra delle soluzioni è stretta.</translation>
    </message>
    <message>
        <source>Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.</source>
        <translation>Risolto, tutti e cinque gli elettroni sono sul bersaglio, alla prima verifica.</translation>
    </message>
    <message>
        <source>%1 von 5 Elektronen im Target.</source>
        <translation>%1 su 5 elettroni sul bersaglio.</translation>
    </message>
    <message>
        <source>Elektron %1 %2 bei Spalte %3, Zeile %4.</source>
        <translation>Elettrone %1 %2, alla colonna %3, riga %4.</translation>
    </message>
    <message>
        <source>Es fehlen die langsameren Elektronen.</source>
        <translation>Mancano gli elettroni più lenti.</translation>
    </message>
    <message>
        <source>Es fehlen die schnelleren Elektronen.</source>
        <translation>Mancano gli elettroni più veloci.</translation>
    </message>
    <message>
        <source>Mach B1 größer.</source>
        <translation>Aumenta B1.</translation>
    </message>
    <message>
        <source>Mach B1 kleiner.</source>
        <translation>Diminuisci B1.</translation>
    </message>
    <message>
        <source>Mach B3 größer.</source>
        <translation>Aumenta B3.</translation>
    </message>
    <message>
        <source>Mach B3 kleiner.</source>
        <translation>Diminuisci B3.</translation>
    </message>
    <message>
        <source>Ein Tipp. Mit B1 = %1 kommen alle fünf für B3 von %2 bis %3 ins Target.</source>
        <translation>Un suggerimento. Con B1 = %1 tutti e cinque arrivano sul bersaglio per B3 da %2 a %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.</source>
        <translation>L’esercizio %1 non esiste; gli esercizi hanno i numeri da %2 a %3.</translation>
    </message>
    <message>
        <source>Stelle die freien Regler ein und drücke dann „Prüfen“.</source>
        <translation>Imposta i cursori liberi e poi premi «Verifica».</translation>
    </message>
    <message>
        <source>Prüfung %1: %2</source>
        <translation>Verifica %1: %2</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1.</source>
        <translation>La soluzione è impostata: %1.</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1 und %2.</source>
        <translation>La soluzione è impostata: %1 e %2.</translation>
    </message>
    <message>
        <source>Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.</source>
        <translation>Tutti e cinque gli elettroni sono sul bersaglio, con la soluzione mostrata.</translation>
    </message>
    <message numerus="yes">
        <source>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</source>
        <translation>
            <numerusform>Risolto, tutti e cinque gli elettroni sono sul bersaglio, dopo %n verifica.</numerusform>
            <numerusform>Risolto, tutti e cinque gli elettroni sono sul bersaglio, dopo %n verifiche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gib eine Nummer von %1 bis %2 ein.</source>
        <translation>Scrivi un numero da %1 a %2.</translation>
    </message>
    <message>
        <source>Gib 1 bis %1 Nummern von %2 bis %3 ein, mit Kommas dazwischen.</source>
        <translation>Scrivi da 1 a %1 numeri da %2 a %3, separati da virgole.</translation>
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
        <translation>Campo B1, B2</translation>
    </message>
    <message>
        <source>Dispersion der Geschwindigkeit</source>
        <translation>Dispersione delle velocità</translation>
    </message>
    <message>
        <source>Magnetfeld B3</source>
        <translation>Campo B3</translation>
    </message>
    <message>
        <source>Position des Targets</source>
        <translation>Posizione bersaglio</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Bahnwender, 2026</source>
        <translation>Bahnwender, 2026</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Elektronen im Target: 0</source>
        <translation>Elettroni sul bersaglio: 0</translation>
    </message>
    <message>
        <source>bis 5</source>
        <translation>a 5</translation>
    </message>
    <message>
        <source>Messwerte der fünf Elektronen</source>
        <translation>Misure dei cinque elettroni</translation>
    </message>
    <message>
        <source>Wo der Strahl ins Target trifft</source>
        <translation>Dove il fascio colpisce il bersaglio</translation>
    </message>
    <message>
        <source>B3 ↑</source>
        <translation>B3 ↑</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine Einstellung von B1 und B3; seine Farbe sagt, wie viele der fünf Elektronen dabei im Target ankommen. Das helle Band der Fünfen zeigt, welches B3 zu welchem B1 gehört, damit Elektronen verschiedener Geschwindigkeit wieder zusammenfinden: Dort ist das Magnetsystem achromatisch.</source>
        <translation>Ogni punto è un’impostazione di B1 e B3; il suo colore indica quanti dei cinque elettroni arrivano così sul bersaglio. La banda chiara dei cinque mostra quale B3 va con quale B1 perché elettroni di velocità diverse si ritrovino insieme: lì il sistema di magneti è acromatico.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Rahmen bei %1 und %2</source>
        <translation>Cornice su %1 e %2</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Mostra soluzione</translation>
    </message>
    <message>
        <source>Aufgabe beenden</source>
        <translation>Termina esercizio</translation>
    </message>
    <message>
        <source>B1, B2 = −B1 →</source>
        <translation>B1, B2 = −B1 →</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Elettroni sul bersaglio</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Calcolo in corso…</translation>
    </message>
    <message>
        <source>Die Karte ließ sich nicht berechnen.</source>
        <translation>Non è stato possibile calcolare la mappa.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Übersicht der Lektion</source>
        <translation>Riepilogo della lezione</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe (1000 bis 3999)</source>
        <translation>Numero dell’esercizio (da 1000 a 3999)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Nummern der Aufgaben, mit Kommas dazwischen</source>
        <translation>Numeri degli esercizi, separati da virgole</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen</source>
        <translation>Comporre una lezione</translation>
    </message>
    <message>
        <source>Stufe 1: B3 finden</source>
        <translation>Livello 1: trovare B3</translation>
    </message>
    <message>
        <source>Stufe 2: B1 und B3 finden</source>
        <translation>Livello 2: trovare B1 e B3</translation>
    </message>
    <message>
        <source>Stufe 3: schmales Fenster</source>
        <translation>Livello 3: finestra stretta</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Andere zeigen</source>
        <translation>Mostra altri</translation>
    </message>
    <message>
        <source>Die Lektion (höchstens zehn Aufgaben)</source>
        <translation>La lezione (al massimo dieci esercizi)</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Herausnehmen</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Link der Lektion</source>
        <translation>Link della lezione</translation>
    </message>
    <message>
        <source>Befehlszeile</source>
        <translation>Riga di comando</translation>
    </message>
    <message>
        <source>Lektion starten</source>
        <translation>Avvia lezione</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Dare alla classe</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Arbeitsblatt: Elektronen ins Target lenken</source>
        <translation>Scheda di lavoro: guidare gli elettroni sul bersaglio</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ________   Datum: ____________</source>
        <translation>Nome: ____________________   Classe: ________   Data: ____________</translation>
    </message>
    <message>
        <source>Link der Lektion:</source>
        <translation>Link della lezione:</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Elettroni sul bersaglio</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Tentativo</translation>
    </message>
    <message>
        <source>B1 = %1</source>
        <translation>B1 = %1</translation>
    </message>
    <message>
        <source>%1: alle fünf im Target von %2 bis %3, mit %4</source>
        <translation>%1: tutti e cinque sul bersaglio da %2 a %3, con %4</translation>
    </message>
    <message>
        <source>Für ein Arbeitsblatt zuerst eine Aufgabe oder eine Lektion stellen.</source>
        <translation>Per una scheda di lavoro, prima proponi un esercizio o una lezione.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>Impossibile scrivere la scheda di lavoro in %1: %2</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>scheda.pdf</translation>
    </message>
    <message>
        <source>_loesungen</source>
        <translation>_soluzioni</translation>
    </message>
</context>
<context>
    <name>end_screen</name>
    <message>
        <source>Das Programm ist beendet.</source>
        <translation>Il programma è terminato.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>learning_platform</name>
    <message>
        <source>Die Ergebnisse gehen jetzt nicht an die Lernplattform. Öffne die Aktivität dort noch einmal, damit sie gemeldet werden.</source>
        <translation>I risultati ora non arrivano alla piattaforma di apprendimento. Riapri l’attività sulla piattaforma perché vengano registrati.</translation>
    </message>
    <message>
        <source>Eine neue Lektion beginnt, mit ihrer ersten Aufgabe. Der gespeicherte Stand gehört zu einer anderen.</source>
        <translation>Inizia una nuova lezione, dal suo primo esercizio. Lo stato salvato appartiene a un’altra.</translation>
    </message>
</context>
</TS>
