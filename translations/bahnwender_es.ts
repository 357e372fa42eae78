<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Stärke der Magnetfelder im ersten und zweiten Magneten. Der zweite lenkt mit gleicher Stärke in die Gegenrichtung</source>
        <translation>Intensidad de los campos magnéticos en el primer y el segundo imán. El segundo desvía el haz con la misma intensidad en sentido contrario</translation>
    </message>
    <message>
        <source>Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden</source>
        <translation>Cuánto difieren las velocidades de los cinco electrones</translation>
    </message>
    <message>
        <source>Höhe des Targets im Bild, von oben nach unten</source>
        <translation>Altura del blanco en la imagen, de arriba abajo</translation>
    </message>
    <message>
        <source>Stärke des Magnetfelds im dritten Magneten</source>
        <translation>Intensidad del campo magnético en el tercer imán</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen der fünf Elektronen und zeichnet sie</source>
        <translation>Calcula las trayectorias de los cinco electrones y las dibuja</translation>
    </message>
    <message>
        <source>Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen</source>
        <translation>Ajusta intensidades de campo con las que todos los electrones llegan al blanco</translation>
    </message>
    <message>
        <source>Zeigt eine Erklärung des Magnetsystems</source>
        <translation>Muestra una explicación del sistema de imanes</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Schließt die Erklärung und zeichnet die Bahnen erneut</source>
        <translation>Cierra la explicación y vuelve a dibujar las trayectorias</translation>
    </message>
    <message>
        <source>Magnete</source>
        <translation>Imanes</translation>
    </message>
    <message>
        <source>Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt</source>
        <translation>Los tres imanes sectoriales; el gris indica dónde actúa un campo magnético</translation>
    </message>
    <message>
        <source>Elektronenbahnen</source>
        <translation>Trayectorias de los electrones</translation>
    </message>
    <message>
        <source>Die Bahnen der fünf Elektronen, blau gezeichnet</source>
        <translation>Las trayectorias de los cinco electrones, dibujadas en azul</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Das Metall-Target, in dem die Röntgenstrahlung entsteht</source>
        <translation>El blanco metálico en el que se producen los rayos X</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen</source>
        <translation>Si todos los electrones tienen la misma velocidad o cuánto se dispersan sus velocidades</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Erklärung des achromatischen Umlenksystems mit drei Sektormagneten</source>
        <translation>Explicación del sistema de desviación acromático con tres imanes sectoriales</translation>
    </message>
    <message>
        <source>Wie viele der fünf Elektronen beim letzten Lauf im Target angekommen sind</source>
        <translation>Cuántos de los cinco electrones llegaron al blanco en el último cálculo</translation>
    </message>
    <message>
        <source>Trefferband B1</source>
        <translation>Banda de aciertos B1</translation>
    </message>
    <message>
        <source>Für jede Stellung von B1, wie viele Elektronen das Target treffen</source>
        <translation>Para cada posición de B1, cuántos electrones alcanzan el blanco</translation>
    </message>
    <message>
        <source>Trefferband B3</source>
        <translation>Banda de aciertos B3</translation>
    </message>
    <message>
        <source>Für jede Stellung von B3, wie viele Elektronen das Target treffen</source>
        <translation>Para cada posición de B3, cuántos electrones alcanzan el blanco</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Eine Zeile je Elektron, das langsamste zuerst</source>
        <translation>Una fila por electrón, el más lento primero</translation>
    </message>
    <message>
        <source>Kopiert die Messwerte als Tabelle</source>
        <translation>Copia las mediciones como tabla</translation>
    </message>
    <message>
        <source>Schließt die Messwerte</source>
        <translation>Cierra las mediciones</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>B1 nach rechts, B3 nach oben, die Farbe sagt, wie viele Elektronen das Target treffen. Die Pfeiltasten wählen eine Stelle, die Eingabetaste stellt sie ein</source>
        <translation>B1 hacia la derecha, B3 hacia arriba; el color indica cuántos electrones alcanzan el blanco. Las teclas de flecha eligen un punto, la tecla Intro lo ajusta</translation>
    </message>
    <message>
        <source>Schließt die Karte</source>
        <translation>Cierra el mapa</translation>
    </message>
    <message>
        <source>Messwerte, das Bild, die Einstellung zum Weitergeben, Trefferbänder, die Karte und Aufgaben</source>
        <translation>Mediciones, la imagen, el ajuste para compartir, bandas de aciertos, el mapa y ejercicios</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Was gegeben ist und was zu finden ist</source>
        <translation>Qué se da y qué hay que hallar</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Retroalimentación</translation>
    </message>
    <message>
        <source>Was die letzte Prüfung ergeben hat</source>
        <translation>Lo que dio la última comprobación</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen und sagt, welche Elektronen das Target verfehlen und in welche Richtung ein Feld zu drehen ist</source>
        <translation>Calcula las trayectorias e indica qué electrones no alcanzan el blanco y en qué sentido hay que cambiar un campo</translation>
    </message>
    <message>
        <source>Stellt eine Lösung der Aufgabe ein</source>
        <translation>Ajusta una solución del ejercicio</translation>
    </message>
    <message>
        <source>Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe</source>
        <translation>Termina el ejercicio y deja los controles como estaban antes del ejercicio</translation>
    </message>
    <message>
        <source>%1. Von der Aufgabe vorgegeben, nicht verstellbar</source>
        <translation>%1. Fijado por el ejercicio, no se puede cambiar</translation>
    </message>
    <message>
        <source>Wird für die jetzige Einstellung berechnet …</source>
        <translation>Calculándose para el ajuste actual…</translation>
    </message>
    <message>
        <source>Ließ sich nicht berechnen; die nächste Änderung versucht es wieder</source>
        <translation>No se pudo calcular; el próximo cambio lo vuelve a intentar</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Welche Aufgabe der Lektion gestellt ist</source>
        <translation>Qué ejercicio de la lección está planteado</translation>
    </message>
    <message>
        <source>Stellt die nächste Aufgabe der Lektion, nach der letzten die Übersicht</source>
        <translation>Plantea el siguiente ejercicio de la lección; tras el último, el resumen</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Eine Zeile je Aufgabe der Lektion</source>
        <translation>Una fila por cada ejercicio de la lección</translation>
    </message>
    <message>
        <source>Kopiert die Übersicht als Tabelle</source>
        <translation>Copia el resumen como tabla</translation>
    </message>
    <message>
        <source>Beendet die Lektion und stellt die Regler wieder so wie vor der Lektion</source>
        <translation>Termina la lección y deja los controles como estaban antes de la lección</translation>
    </message>
    <message>
        <source>Nur Ziffern. Die Eingabetaste stellt die Aufgabe</source>
        <translation>Solo cifras. La tecla Intro plantea el ejercicio</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Was an der Nummer nicht stimmt</source>
        <translation>Qué está mal en el número</translation>
    </message>
    <message>
        <source>Stellt die Aufgabe mit dieser Nummer</source>
        <translation>Plantea el ejercicio con este número</translation>
    </message>
    <message>
        <source>Schließt die Eingabe, ohne eine Aufgabe zu stellen</source>
        <translation>Cierra la entrada sin plantear ningún ejercicio</translation>
    </message>
    <message>
        <source>%1. Bild auf und Bild ab verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs</source>
        <translation>%1. Re Pág y Av Pág lo mueven a pasos grandes; con Mayús, una décima parte de su recorrido</translation>
    </message>
    <message>
        <source>Beendet die Lektion und zeigt, wie jede Aufgabe ausging</source>
        <translation>Termina la lección y muestra cómo fue cada ejercicio</translation>
    </message>
    <message>
        <source>Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu</source>
        <translation>Ejercicios para elegir. Intro añade el elegido a la lección</translation>
    </message>
    <message>
        <source>Die Aufgaben der Lektion in ihrer Reihenfolge</source>
        <translation>Los ejercicios de la lección en su orden</translation>
    </message>
    <message>
        <source>Kopiert den Link der Lektion</source>
        <translation>Copia el enlace de la lección</translation>
    </message>
    <message>
        <source>Kopiert die Befehlszeile der Lektion</source>
        <translation>Copia la línea de órdenes de la lección</translation>
    </message>
    <message>
        <source>Beginnt die Lektion mit ihrer ersten Aufgabe</source>
        <translation>Empieza la lección con su primer ejercicio</translation>
    </message>
    <message>
        <source>Schließt die Seite, ohne etwas zu ändern</source>
        <translation>Cierra la página sin cambiar nada</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Der Link als QR-Code, für die Kameras der Tablets</source>
        <translation>El enlace como código QR, para las cámaras de las tabletas</translation>
    </message>
    <message>
        <source>Schließt den QR-Code</source>
        <translation>Cierra el código QR</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: opción «%2» desconocida (%1 --help muestra todas las opciones)</translation>
    </message>
    <message>
        <source>%1: Option „%2“ braucht einen Wert</source>
        <translation>%1: la opción «%2» necesita un valor</translation>
    </message>
    <message>
        <source>%1: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „%2“</source>
        <translation>%1: --zoom necesita un número de 0.5 a 4, por ejemplo 1.5 o 1,5, no «%2»</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: argumento inesperado «%2» (%1 --help muestra todas las opciones)</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>Bahnwender: no se encontró ninguna pantalla gráfica (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).</source>
        <translation>Bahnwender: no se encontró ninguna pantalla gráfica (sin respuesta de %1).</translation>
    </message>
    <message>
        <source>%1: %2 beschreibt eine Aufgabe und braucht dazu --task NUMMER</source>
        <translation>%1: %2 describe un ejercicio y para ello necesita --task NÚMERO</translation>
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
        <translation>Uso: %1 [OPCIÓN …]
Muestra cómo tres imanes sectoriales reúnen de nuevo en un blanco
electrones de distinta velocidad.

  --b1 VALOR         ajusta el campo magnético B1, B2, de 0 a 3.6
  --b3 VALOR         ajusta el campo magnético B3, de 0 a 8
  --spread VALOR     ajusta la dispersión de velocidades en %, de 0 a 6
  --target PÍXELES   ajusta el borde superior del blanco, de 200 a 400
  --setting TEXTO    ajusta los cuatro a la vez, con un texto como
                     &apos;b1=1.363&amp;b3=5.355&amp;spread=4.0&amp;target=300&apos; o con una
                     dirección de la edición web que lo lleve tras #; lo
                     que no nombra conserva su valor inicial, y --b1 y los
                     demás valores sueltos tienen prioridad sobre él
  --picture ARCHIVO  escribe la imagen de la ventana con el ajuste y un pie
                     de imagen en ARCHIVO como PNG, sin abrir ninguna
                     ventana
  --readings         muestra las mediciones de los cinco electrones como
                     tabla separada por tabuladores, sin abrir ninguna
                     ventana
  --hits b1|b3       muestra para cada posición del control B1 o B3 cuántos
                     electrones alcanzan el blanco: posición, tabulador,
                     número, sin abrir ninguna ventana
  --map ARCHIVO      escribe el mapa de ajustes de campo para la dispersión
                     y el blanco del ajuste en ARCHIVO como PNG, sin abrir
                     ninguna ventana
  --task NÚMERO      plantea el ejercicio NÚMERO, de 1000 a 3999 (la primera
                     cifra es el nivel): sus datos quedan ajustados y
                     bloqueados, los demás controles en su valor inicial
  --describe         con --task, muestra el ejercicio en palabras y sus
                     datos como ajuste, sin abrir ninguna ventana
  --lesson LISTA     plantea una lección de 1 a 10 ejercicios, en este
                     orden, por ejemplo 1142,2388,3640
  --language CÓDIGO  habla este idioma: de, en, es, fr, it, pl, tr o uk;
                     sin la opción, el primer idioma del usuario
  --zoom FACTOR      muestra toda la ventana a este tamaño, de 0.5 a 4; sin
                     la opción, la ventana se adapta a la pantalla
  -h, --help         muestra esta ayuda
  --version          muestra el número de versión

Números con punto o coma decimal (1.5 o 1,5); en TEXTO, solo con punto.
Si una opción aparece dos veces, vale la última.

--picture y --map escriben cada una su archivo, también juntas y con una de
--readings, --hits o --describe; de estas tres, solo una por llamada, pues
todas escriben en la salida estándar.

Además, las opciones propias de Qt, por ejemplo -platform NOMBRE,
-style NOMBRE, -reverse. Más información: man %1</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht nach %1 schreiben: %2.</source>
        <translation>No se puede escribir la imagen en %1: %2.</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht schreiben: %1.</source>
        <translation>No se puede escribir en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>%1: %2 braucht einen Dateinamen</source>
        <translation>%1: %2 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>%1: Der Dateiname „%2“ ist in der Zeichenkodierung des Systems nicht gültig</source>
        <translation>%1: el nombre de archivo «%2» no es válido en la codificación de caracteres del sistema</translation>
    </message>
    <message>
        <source>%1: %2 und %3 lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe</source>
        <translation>%1: %2 y %3 no se pueden indicar juntas: ambas escriben en la salida estándar</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Aufgabe %1 hinzugefügt, Platz %2 von %3.</source>
        <translation>Ejercicio %1 añadido, puesto %2 de %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 jetzt auf Platz %2 von %3.</source>
        <translation>Ejercicio %1 ahora en el puesto %2 de %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 herausgenommen.</source>
        <translation>Ejercicio %1 quitado.</translation>
    </message>
    <message>
        <source>Die Lektion hat schon zehn Aufgaben.</source>
        <translation>La lección ya tiene diez ejercicios.</translation>
    </message>
    <message>
        <source>Aufgabe %1 ist schon in der Lektion.</source>
        <translation>El ejercicio %1 ya está en la lección.</translation>
    </message>
    <message>
        <source>Die Lektion hat noch keine Aufgabe.</source>
        <translation>La lección aún no tiene ningún ejercicio.</translation>
    </message>
    <message>
        <source>Andere Aufgaben: %1.</source>
        <translation>Otros ejercicios: %1.</translation>
    </message>
    <message>
        <source>Platz %1 von %2: %3</source>
        <translation>Puesto %1 de %2: %3</translation>
    </message>
    <message>
        <source>Kopiert.</source>
        <translation>Copiado.</translation>
    </message>
</context>
<context>
    <name>DeskOptions</name>
    <message>
        <source>--tasks erwartet eine Stufe, 1, 2 oder 3, nicht %1.</source>
        <translation>--tasks espera un nivel, 1, 2 o 3, no %1.</translation>
    </message>
    <message>
        <source>--count erwartet eine Zahl von 1 bis 1000, nicht %1.</source>
        <translation>--count espera un número de 1 a 1000, no %1.</translation>
    </message>
    <message>
        <source>--seed erwartet eine ganze Zahl ab 0, nicht %1.</source>
        <translation>--seed espera un número entero desde 0, no %1.</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert.</source>
        <translation>%1 espera un valor.</translation>
    </message>
    <message>
        <source>--web-address erwartet eine http- oder https-Adresse von höchstens 400 Zeichen, nicht %1.</source>
        <translation>--web-address espera una dirección http o https de 400 caracteres como máximo, no %1.</translation>
    </message>
    <message>
        <source>%1 braucht eine Lektion (--lesson) oder eine Aufgabe (--task).</source>
        <translation>%1 necesita una lección (--lesson) o un ejercicio (--task).</translation>
    </message>
    <message>
        <source>Der Ordner von %1 existiert nicht.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1. Einstellung: %2</source>
        <translation>%1. Ajuste: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Kein QR-Code: Die Adresse der Web-Ausgabe ist nicht eingestellt. Ein Administrator trägt sie als web-address in /etc/xdg/bahnwender/bahnwender.conf ein (oder: bahnwender --web-address URL).</source>
        <translation>Sin código QR: la dirección de la edición web no está configurada. Un administrador la escribe como web-address en /etc/xdg/bahnwender/bahnwender.conf (o: bahnwender --web-address URL).</translation>
    </message>
    <message>
        <source>Kein QR-Code: Diese Seite ist aus einer Datei geöffnet, deren Adresse auf den Tablets nicht öffnet. Der App-Ordner auf dem Webserver der Schule gibt Adressen, die es tun.</source>
        <translation>Sin código QR: esta página se abrió desde un archivo, cuya dirección no se abre en las tabletas. La carpeta de la app en el servidor web de la escuela da direcciones que sí se abren.</translation>
    </message>
</context>
<context>
    <name>Hits</name>
    <message>
        <source>alle 5 im Target für %1 %2</source>
        <translation>los 5 en el blanco para %1 %2</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>bei %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>für %1 nirgends alle 5 im Target</source>
        <translation>para %1, en ningún punto los 5 en el blanco</translation>
    </message>
    <message numerus="yes">
        <source>%1 und in %n weiteren Bereichen</source>
        <translation>
            <numerusform>%1 y en %n intervalo más</numerusform>
            <numerusform>%1 y en %n intervalos más</numerusform>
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
        <translation>En los aceleradores lineales médicos, el tubo acelerador suele estar horizontal o ligeramente inclinado. Por eso el haz de electrones debe desviarse 90&#xa0;grados o más hacia la mesa de tratamiento. Allí se usa directamente o se dirige a un blanco, casi siempre de wolframio. En el blanco se produce radiación X de frenado dura, con la que se irradia el tejido tumoral.</translation>
    </message>
    <message>
        <source>Die Elektronen verlassen den Beschleuniger jedoch nicht alle gleich schnell: Der Strahl hat eine gewisse Energiebreite. Im Magnetfeld bewegt sich jedes Elektron auf einem Kreisbogen, dessen Radius mit dem Impuls wächst: Schnellere Elektronen werden schwächer abgelenkt als langsamere. Ein einzelner Sektormagnet, der den Strahl um 90&#xa0;Grad umlenkt, würde ihn deshalb stark aufweiten: Unterschiedlich schnelle Elektronen verlassen sein Feld an verschiedenen Stellen und laufen in verschiedene Richtungen auseinander.</source>
        <translation>Sin embargo, los electrones no salen todos del acelerador con la misma velocidad: el haz tiene cierta dispersión de energía. En un campo magnético, cada electrón se mueve en un arco de circunferencia cuyo radio crece con su cantidad de movimiento: los electrones más rápidos se desvían menos que los más lentos. Un único imán sectorial que desviara el haz 90&#xa0;grados lo ensancharía, por tanto, mucho: los electrones de distinta velocidad salen de su campo en puntos distintos y se separan en direcciones distintas.</translation>
    </message>
    <message>
        <source>Drei besondere Sektormagnete lenken den Strahl dagegen achromatisch um: Elektronen verschiedener Energie laufen in den Feldern zwar auf unterschiedlichen Bahnen, finden aber nach dem Verlassen der Felder wieder zu einem engen Strahl zusammen. Der Begriff stammt aus der Optik: Ein Achromat sammelt Licht verschiedener Farben im selben Brennpunkt. Die Polschuhe der ersten beiden Magnete sind Sektoren von 45&#xa0;Grad; ihre Felder sind gleich stark, aber entgegengesetzt gerichtet. Der dritte Magnet, der die Strahlrichtung ändert, umfasst einen Sektor von 112,5&#xa0;Grad. Alle Felder sind homogen; im dritten Magneten ist die magnetische Flussdichte höher als in den ersten beiden. Hinter ihm vereinigen sich die Bahnen in einem Brennpunkt.</source>
        <translation>Tres imanes sectoriales especiales, en cambio, desvían el haz de forma acromática: los electrones de distinta energía siguen en los campos trayectorias diferentes, pero al salir de ellos vuelven a juntarse en un haz estrecho. El término procede de la óptica: una lente acromática reúne la luz de distintos colores en el mismo foco. Las piezas polares de los dos primeros imanes son sectores de 45&#xa0;grados; sus campos tienen la misma intensidad, pero sentidos opuestos. El tercer imán, que cambia la dirección del haz, abarca un sector de 112,5&#xa0;grados. Todos los campos son uniformes; en el tercer imán la densidad de flujo magnético es mayor que en los dos primeros. Tras él, las trayectorias se reúnen en un foco.</translation>
    </message>
    <message>
        <source>Ein Metalltarget in diesem Brennpunkt liefert harte Bremsstrahlung. Weil sich die Elektronen mit relativistischer Geschwindigkeit bewegen, also beinahe mit Lichtgeschwindigkeit, ist diese Strahlung stark in Vorwärtsrichtung gebündelt: Sie tritt vor allem in Flugrichtung der Elektronen aus, zum Patienten hin. Ein kegelförmiger Ausgleichsfilter im Strahlerkopf macht die Intensität anschließend über das ganze Bestrahlungsfeld gleichmäßig.</source>
        <translation>Un blanco metálico situado en este foco produce radiación de frenado dura. Como los electrones se mueven a velocidad relativista, es decir, casi a la velocidad de la luz, esta radiación se concentra fuertemente hacia delante: sale sobre todo en la dirección de vuelo de los electrones, hacia el paciente. Un filtro aplanador cónico en el cabezal hace luego uniforme la intensidad en todo el campo de irradiación.</translation>
    </message>
    <message>
        <source>Die Abbildung zeigt, mit diesem Programm berechnet, die fokussierende und achromatische Wirkung des Drei-Magnet-Systems. Die Magnete erscheinen grau wie in der Feldkarte des Programms, die Bahnen von fünf unterschiedlich schnellen Elektronen als dünne blaue Linien. Das Bündel tritt links ein, fächert sich hinter dem ersten Magneten auf und durchquert den zweiten in unterschiedlicher Tiefe. Im dritten Magneten läuft es wieder zusammen und verlässt ihn als eine einzige senkrechte Linie nach unten.</source>
        <translation>La figura, calculada con este programa, muestra el efecto focalizador y acromático del sistema de tres imanes. Los imanes aparecen en gris, como en el mapa de campo del programa, y las trayectorias de cinco electrones de distinta velocidad, como finas líneas azules. El haz entra por la izquierda, se abre en abanico tras el primer imán y atraviesa el segundo a distintas profundidades. En el tercer imán vuelve a converger y sale de él como una única línea vertical hacia abajo.</translation>
    </message>
    <message>
        <source>Bahnen von fünf unterschiedlich schnellen Elektronen bei den Beispieleinstellungen des Programms: Alle enden im Target.</source>
        <translation>Trayectorias de cinco electrones de distinta velocidad con los ajustes de ejemplo del programa: todas terminan en el blanco.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Ejercicio %1 de %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>Solución vista</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst.</source>
        <translation>
            <numerusform>%1 de %n ejercicio resuelto.</numerusform>
            <numerusform>%1 de %n ejercicios resueltos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3, %4, %5.</source>
        <translation>Ejercicio %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Aufgabe %1: nicht begonnen.</source>
        <translation>Ejercicio %1: no empezado.</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>resuelto</translation>
    </message>
    <message>
        <source>nicht gelöst</source>
        <translation>sin resolver</translation>
    </message>
    <message numerus="yes">
        <source>%n Prüfungen</source>
        <translation>
            <numerusform>%n comprobación</numerusform>
            <numerusform>%n comprobaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>mit Tipp</source>
        <translation>con pista</translation>
    </message>
    <message>
        <source>ohne Tipp</source>
        <translation>sin pista</translation>
    </message>
    <message>
        <source>Lösung angesehen</source>
        <translation>solución consultada</translation>
    </message>
    <message>
        <source>Lösung nicht angesehen</source>
        <translation>solución no consultada</translation>
    </message>
    <message>
        <source>Der gespeicherte Stand der Lektion ist nicht lesbar.</source>
        <translation>El estado guardado de la lección no se puede leer.</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst</source>
        <translation>
            <numerusform>%1 de %n ejercicio resuelto</numerusform>
            <numerusform>%1 de %n ejercicios resueltos</numerusform>
        </translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>no empezado</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Messwerte</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Einstellung teilen</source>
        <translation>Compartir ajuste</translation>
    </message>
    <message>
        <source>Trefferbänder</source>
        <translation>Bandas de aciertos</translation>
    </message>
    <message>
        <source>Karte der Feldeinstellungen</source>
        <translation>Mapa de ajustes de campo</translation>
    </message>
    <message>
        <source>%1 – Startwerte</source>
        <translation>%1 – valores iniciales</translation>
    </message>
    <message>
        <source>Aufgabe: B3 finden</source>
        <translation>Ejercicio: hallar B3</translation>
    </message>
    <message>
        <source>Aufgabe: B1 und B3 finden</source>
        <translation>Ejercicio: hallar B1 y B3</translation>
    </message>
    <message>
        <source>Aufgabe: schmales Fenster</source>
        <translation>Ejercicio: ventana estrecha</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Aufgabe Nummer …</source>
        <translation>Ejercicio número …</translation>
    </message>
    <message>
        <source>Die Einstellung ist in der Zwischenablage.</source>
        <translation>El ajuste está en el portapapeles.</translation>
    </message>
    <message>
        <source>Für die Lernplattform …</source>
        <translation>Para la plataforma de aprendizaje …</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen …</source>
        <translation>Preparar una lección …</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Dar a la clase</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Guardar hoja de trabajo …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Imprimir hoja de trabajo</translation>
    </message>
    <message>
        <source>Lösungen drucken</source>
        <translation>Imprimir soluciones</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Elektron</source>
        <translation>Electrón</translation>
    </message>
    <message>
        <source>Geschwindigkeit gegenüber dem mittleren (%)</source>
        <translation>Velocidad respecto al electrón central (%)</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Spalte (px)</source>
        <translation>Columna (px)</translation>
    </message>
    <message>
        <source>Zeile (px)</source>
        <translation>Fila (px)</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>im Target</source>
        <translation>en el blanco</translation>
    </message>
    <message>
        <source>über den linken Rand</source>
        <translation>salió por el borde izquierdo</translation>
    </message>
    <message>
        <source>über den rechten Rand</source>
        <translation>salió por el borde derecho</translation>
    </message>
    <message>
        <source>über den oberen Rand</source>
        <translation>salió por el borde superior</translation>
    </message>
    <message>
        <source>über den unteren Rand</source>
        <translation>salió por el borde inferior</translation>
    </message>
    <message>
        <source>an der Schrittgrenze</source>
        <translation>detenido en el límite de pasos</translation>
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
        <translation>Borde alto del blanco: %1 px</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Die Einstellung ist länger als %1 Zeichen</source>
        <translation>El ajuste tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>„%1“ ist keine Angabe der Form Name=Wert</source>
        <translation>«%1» no tiene la forma nombre=valor</translation>
    </message>
    <message>
        <source>Unbekannte Einstellung „%1“</source>
        <translation>Ajuste desconocido «%1»</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ ist zweimal angegeben</source>
        <translation>El ajuste «%1» aparece dos veces</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ hat keinen Wert</source>
        <translation>El ajuste «%1» no tiene valor</translation>
    </message>
    <message>
        <source>Der Wert „%2“ für %1 ist keine Zahl</source>
        <translation>El valor «%2» para %1 no es un número</translation>
    </message>
    <message>
        <source>%1 = %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 = %2 no está entre %3 y %4</translation>
    </message>
    <message>
        <source>%1 = %2 liegt zwischen zwei Stufen des Schiebereglers</source>
        <translation>%1 = %2 cae entre dos pasos del control deslizante</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ ist keine Liste von 1 bis %2 Aufgabennummern mit Kommas dazwischen</source>
        <translation>La lección «%1» no es una lista de 1 a %2 números de ejercicio separados por comas</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; es gibt %2</source>
        <translation>El idioma «%1» no existe; existen %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>monoenergetisch</source>
        <translation>monoenergético</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdispersion: %1 %</source>
        <translation>Dispersión de velocidades: %1 %</translation>
    </message>
    <message>
        <source>Im Target: %1 von %2 Elektronen</source>
        <translation>En el blanco: %1 de %2 electrones</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Aufgabe %1. Gegeben sind %2, %3 und %4. Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Ejercicio %1. Se dan %2, %3 y %4. Ajusta B3 de modo que los cinco electrones lleguen al blanco.</translation>
    </message>
    <message>
        <source>Aufgabe %1. Gegeben sind %2 und %3. Stelle B1 und B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Ejercicio %1. Se dan %2 y %3. Ajusta B1 y B3 de modo que los cinco electrones lleguen al blanco.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeiten streuen stark, das Fenster der Lösungen ist schmal.</source>
        <translation>Las velocidades se dispersan mucho, la ventana de soluciones es estrecha.</translation>
    </message>
    <message>
        <source>Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.</source>
        <translation>Resuelto, los cinco electrones están en el blanco, en la primera comprobación.</translation>
    </message>
    <message>
        <source>%1 von 5 Elektronen im Target.</source>
        <translation>%1 de 5 electrones en el blanco.</translation>
    </message>
    <message>
        <source>Elektron %1 %2 bei Spalte %3, Zeile %4.</source>
        <translation>Electrón %1 %2, en la columna %3, fila %4.</translation>
    </message>
    <message>
        <source>Es fehlen die langsameren Elektronen.</source>
        <translation>Faltan los electrones más lentos.</translation>
    </message>
    <message>
        <source>Es fehlen die schnelleren Elektronen.</source>
        <translation>Faltan los electrones más rápidos.</translation>
    </message>
    <message>
        <source>Mach B1 größer.</source>
        <translation>Aumenta B1.</translation>
    </message>
    <message>
        <source>Mach B1 kleiner.</source>
        <translation>Reduce B1.</translation>
    </message>
    <message>
        <source>Mach B3 größer.</source>
        <translation>Aumenta B3.</translation>
    </message>
    <message>
        <source>Mach B3 kleiner.</source>
        <translation>Reduce B3.</translation>
    </message>
    <message>
        <source>Ein Tipp. Mit B1 = %1 kommen alle fünf für B3 von %2 bis %3 ins Target.</source>
        <translation>Una pista. Con B1 = %1, los cinco llegan al blanco para B3 de %2 a %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.</source>
        <translation>El ejercicio %1 no existe; los ejercicios van del número %2 al %3.</translation>
    </message>
    <message>
        <source>Stelle die freien Regler ein und drücke dann „Prüfen“.</source>
        <translation>Ajusta los controles libres y pulsa luego «Comprobar».</translation>
    </message>
    <message>
        <source>Prüfung %1: %2</source>
        <translation>Comprobación %1: %2</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1.</source>
        <translation>La solución está ajustada: %1.</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1 und %2.</source>
        <translation>La solución está ajustada: %1 y %2.</translation>
    </message>
    <message>
        <source>Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.</source>
        <translation>Los cinco electrones están en el blanco, con la solución mostrada.</translation>
    </message>
    <message numerus="yes">
        <source>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</source>
        <translation>
            <numerusform>Resuelto, los cinco electrones están en el blanco, tras %n comprobación.</numerusform>
            <numerusform>Resuelto, los cinco electrones están en el blanco, tras %n comprobaciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gib eine Nummer von %1 bis %2 ein.</source>
        <translation>Escribe un número del %1 al %2.</translation>
    </message>
    <message>
        <source>Gib 1 bis %1 Nummern von %2 bis %3 ein, mit Kommas dazwischen.</source>
        <translation>Escribe de 1 a %1 números del %2 al %3, separados por comas.</translation>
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
        <translation>Dispersión de velocidades</translation>
    </message>
    <message>
        <source>Magnetfeld B3</source>
        <translation>Campo B3</translation>
    </message>
    <message>
        <source>Position des Targets</source>
        <translation>Posición del blanco</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Volver</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Elektronen im Target: 0</source>
        <translation>Electrones en el blanco: 0</translation>
    </message>
    <message>
        <source>bis 5</source>
        <translation>a 5</translation>
    </message>
    <message>
        <source>Messwerte der fünf Elektronen</source>
        <translation>Mediciones de los cinco electrones</translation>
    </message>
    <message>
        <source>Wo der Strahl ins Target trifft</source>
        <translation>Dónde incide el haz en el blanco</translation>
    </message>
    <message>
        <source>B3 ↑</source>
        <translation>B3 ↑</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine Einstellung von B1 und B3; seine Farbe sagt, wie viele der fünf Elektronen dabei im Target ankommen. Das helle Band der Fünfen zeigt, welches B3 zu welchem B1 gehört, damit Elektronen verschiedener Geschwindigkeit wieder zusammenfinden: Dort ist das Magnetsystem achromatisch.</source>
        <translation>Cada punto es un ajuste de B1 y B3; su color indica cuántos de los cinco electrones llegan con él al blanco. La banda clara de los cincos muestra qué B3 corresponde a qué B1 para que los electrones de distinta velocidad vuelvan a juntarse: ahí el sistema de imanes es acromático.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Rahmen bei %1 und %2</source>
        <translation>Marco en %1 y %2</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Ver solución</translation>
    </message>
    <message>
        <source>Aufgabe beenden</source>
        <translation>Terminar ejercicio</translation>
    </message>
    <message>
        <source>B1, B2 = −B1 →</source>
        <translation>B1, B2 = −B1 →</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Electrones en el blanco</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>Die Karte ließ sich nicht berechnen.</source>
        <translation>No se pudo calcular el mapa.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Übersicht der Lektion</source>
        <translation>Resumen de la lección</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe (1000 bis 3999)</source>
        <translation>Número del ejercicio (1000 a 3999)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nummern der Aufgaben, mit Kommas dazwischen</source>
        <translation>Números de los ejercicios, separados por comas</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen</source>
        <translation>Preparar una lección</translation>
    </message>
    <message>
        <source>Stufe 1: B3 finden</source>
        <translation>Nivel 1: encontrar B3</translation>
    </message>
    <message>
        <source>Stufe 2: B1 und B3 finden</source>
        <translation>Nivel 2: encontrar B1 y B3</translation>
    </message>
    <message>
        <source>Stufe 3: schmales Fenster</source>
        <translation>Nivel 3: ventana estrecha</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Andere zeigen</source>
        <translation>Mostrar otros</translation>
    </message>
    <message>
        <source>Die Lektion (höchstens zehn Aufgaben)</source>
        <translation>La lección (diez ejercicios como máximo)</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Herausnehmen</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Link der Lektion</source>
        <translation>Enlace de la lección</translation>
    </message>
    <message>
        <source>Befehlszeile</source>
        <translation>Línea de órdenes</translation>
    </message>
    <message>
        <source>Lektion starten</source>
        <translation>Empezar lección</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Dar a la clase</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Arbeitsblatt: Elektronen ins Target lenken</source>
        <translation>Hoja de trabajo: dirigir electrones al blanco</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ________   Datum: ____________</source>
        <translation>Nombre: ____________________   Clase: ________   Fecha: ____________</translation>
    </message>
    <message>
        <source>Link der Lektion:</source>
        <translation>Enlace de la lección:</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Electrones en el blanco</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>B1 = %1</source>
        <translation>B1 = %1</translation>
    </message>
    <message>
        <source>%1: alle fünf im Target von %2 bis %3, mit %4</source>
        <translation>%1: los cinco en el blanco de %2 a %3, con %4</translation>
    </message>
    <message>
        <source>Für ein Arbeitsblatt zuerst eine Aufgabe oder eine Lektion stellen.</source>
        <translation>Para una hoja de trabajo, plantea primero un ejercicio o una lección.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>No se pudo escribir la hoja de trabajo en %1: %2</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>hoja_de_trabajo.pdf</translation>
    </message>
    <message>
        <source>_loesungen</source>
        <translation>_soluciones</translation>
    </message>
</context>
<context>
    <name>end_screen</name>
    <message>
        <source>Das Programm ist beendet.</source>
        <translation>El programa ha terminado.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>learning_platform</name>
    <message>
        <source>Die Ergebnisse gehen jetzt nicht an die Lernplattform. Öffne die Aktivität dort noch einmal, damit sie gemeldet werden.</source>
        <translation>Los resultados no llegan ahora a la plataforma de aprendizaje. Abre la actividad allí de nuevo para que se registren.</translation>
    </message>
    <message>
        <source>Eine neue Lektion beginnt, mit ihrer ersten Aufgabe. Der gespeicherte Stand gehört zu einer anderen.</source>
        <translation>Empieza una lección nueva, por su primer ejercicio. El estado guardado es de otra.</translation>
    </message>
</context>
</TS>
