<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Stärke der Magnetfelder im ersten und zweiten Magneten. Der zweite lenkt mit gleicher Stärke in die Gegenrichtung</source>
        <translation>Intensité des champs magnétiques dans le premier et le deuxième aimant. Le deuxième dévie le faisceau avec la même intensité dans le sens opposé</translation>
    </message>
    <message>
        <source>Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden</source>
        <translation>À quel point les vitesses des cinq électrons diffèrent</translation>
    </message>
    <message>
        <source>Höhe des Targets im Bild, von oben nach unten</source>
        <translation>Hauteur de la cible dans l’image, de haut en bas</translation>
    </message>
    <message>
        <source>Stärke des Magnetfelds im dritten Magneten</source>
        <translation>Intensité du champ magnétique dans le troisième aimant</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen der fünf Elektronen und zeichnet sie</source>
        <translation>Calcule les trajectoires des cinq électrons et les dessine</translation>
    </message>
    <message>
        <source>Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen</source>
        <translation>Règle des intensités de champ avec lesquelles tous les électrons atteignent la cible</translation>
    </message>
    <message>
        <source>Zeigt eine Erklärung des Magnetsystems</source>
        <translation>Affiche une explication du système d’aimants</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Schließt die Erklärung und zeichnet die Bahnen erneut</source>
        <translation>Ferme l’explication et redessine les trajectoires</translation>
    </message>
    <message>
        <source>Magnete</source>
        <translation>Aimants</translation>
    </message>
    <message>
        <source>Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt</source>
        <translation>Les trois aimants à secteur&#xa0;; le gris montre où agit un champ magnétique</translation>
    </message>
    <message>
        <source>Elektronenbahnen</source>
        <translation>Trajectoires des électrons</translation>
    </message>
    <message>
        <source>Die Bahnen der fünf Elektronen, blau gezeichnet</source>
        <translation>Les trajectoires des cinq électrons, dessinées en bleu</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Das Metall-Target, in dem die Röntgenstrahlung entsteht</source>
        <translation>La cible métallique dans laquelle sont produits les rayons X</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen</source>
        <translation>Si tous les électrons ont la même vitesse, ou à quel point leurs vitesses sont dispersées</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Erklärung des achromatischen Umlenksystems mit drei Sektormagneten</source>
        <translation>Explication du système de déviation achromatique à trois aimants à secteur</translation>
    </message>
    <message>
        <source>Wie viele der fünf Elektronen beim letzten Lauf im Target angekommen sind</source>
        <translation>Combien des cinq électrons ont atteint la cible lors du dernier calcul</translation>
    </message>
    <message>
        <source>Trefferband B1</source>
        <translation>Bande d’impacts B1</translation>
    </message>
    <message>
        <source>Für jede Stellung von B1, wie viele Elektronen das Target treffen</source>
        <translation>Pour chaque position de B1, combien d’électrons atteignent la cible</translation>
    </message>
    <message>
        <source>Trefferband B3</source>
        <translation>Bande d’impacts B3</translation>
    </message>
    <message>
        <source>Für jede Stellung von B3, wie viele Elektronen das Target treffen</source>
        <translation>Pour chaque position de B3, combien d’électrons atteignent la cible</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Eine Zeile je Elektron, das langsamste zuerst</source>
        <translation>Une ligne par électron, le plus lent en premier</translation>
    </message>
    <message>
        <source>Kopiert die Messwerte als Tabelle</source>
        <translation>Copie les mesures sous forme de tableau</translation>
    </message>
    <message>
        <source>Schließt die Messwerte</source>
        <translation>Ferme les mesures</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>B1 nach rechts, B3 nach oben, die Farbe sagt, wie viele Elektronen das Target treffen. Die Pfeiltasten wählen eine Stelle, die Eingabetaste stellt sie ein</source>
        <translation>B1 vers la droite, B3 vers le haut, la couleur indique combien d’électrons atteignent la cible. Les touches fléchées choisissent un point, la touche Entrée le règle</translation>
    </message>
    <message>
        <source>Schließt die Karte</source>
        <translation>Ferme la carte</translation>
    </message>
    <message>
        <source>Messwerte, das Bild, die Einstellung zum Weitergeben, Trefferbänder, die Karte und Aufgaben</source>
        <translation>Mesures, l’image, le réglage à transmettre, bandes d’impacts, la carte et exercices</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Was gegeben ist und was zu finden ist</source>
        <translation>Ce qui est donné et ce qu’il faut trouver</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Retour d’information</translation>
    </message>
    <message>
        <source>Was die letzte Prüfung ergeben hat</source>
        <translation>Ce qu’a donné la dernière vérification</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen und sagt, welche Elektronen das Target verfehlen und in welche Richtung ein Feld zu drehen ist</source>
        <translation>Calcule les trajectoires et indique quels électrons manquent la cible et dans quel sens modifier un champ</translation>
    </message>
    <message>
        <source>Stellt eine Lösung der Aufgabe ein</source>
        <translation>Règle une solution de l’exercice</translation>
    </message>
    <message>
        <source>Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe</source>
        <translation>Termine l’exercice et remet les curseurs comme avant l’exercice</translation>
    </message>
    <message>
        <source>%1. Von der Aufgabe vorgegeben, nicht verstellbar</source>
        <translation>%1. Imposé par l’exercice, non modifiable</translation>
    </message>
    <message>
        <source>Wird für die jetzige Einstellung berechnet …</source>
        <translation>Calcul en cours pour le réglage actuel…</translation>
    </message>
    <message>
        <source>Ließ sich nicht berechnen; die nächste Änderung versucht es wieder</source>
        <translation>N’a pas pu être calculée&#xa0;; la prochaine modification réessaiera</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Welche Aufgabe der Lektion gestellt ist</source>
        <translation>Quel exercice de la leçon est posé</translation>
    </message>
    <message>
        <source>Stellt die nächste Aufgabe der Lektion, nach der letzten die Übersicht</source>
        <translation>Pose l’exercice suivant de la leçon&#xa0;; après le dernier, le bilan</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Eine Zeile je Aufgabe der Lektion</source>
        <translation>Une ligne par exercice de la leçon</translation>
    </message>
    <message>
        <source>Kopiert die Übersicht als Tabelle</source>
        <translation>Copie le bilan sous forme de tableau</translation>
    </message>
    <message>
        <source>Beendet die Lektion und stellt die Regler wieder so wie vor der Lektion</source>
        <translation>Termine la leçon et remet les curseurs comme avant la leçon</translation>
    </message>
    <message>
        <source>Nur Ziffern. Die Eingabetaste stellt die Aufgabe</source>
        <translation>Chiffres seulement. La touche Entrée pose l’exercice</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Was an der Nummer nicht stimmt</source>
        <translation>Ce qui ne va pas dans le numéro</translation>
    </message>
    <message>
        <source>Stellt die Aufgabe mit dieser Nummer</source>
        <translation>Pose l’exercice de ce numéro</translation>
    </message>
    <message>
        <source>Schließt die Eingabe, ohne eine Aufgabe zu stellen</source>
        <translation>Ferme la saisie sans poser d’exercice</translation>
    </message>
    <message>
        <source>%1. Bild auf und Bild ab verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs</source>
        <translation>%1. Page précédente et Page suivante le déplacent à grands pas&#xa0;; avec Maj, d’un dixième de sa plage</translation>
    </message>
    <message>
        <source>Beendet die Lektion und zeigt, wie jede Aufgabe ausging</source>
        <translation>Termine la leçon et montre comment chaque exercice s’est passé</translation>
    </message>
    <message>
        <source>Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu</source>
        <translation>Exercices au choix. Entrée ajoute celui choisi à la leçon</translation>
    </message>
    <message>
        <source>Die Aufgaben der Lektion in ihrer Reihenfolge</source>
        <translation>Les exercices de la leçon dans leur ordre</translation>
    </message>
    <message>
        <source>Kopiert den Link der Lektion</source>
        <translation>Copie le lien de la leçon</translation>
    </message>
    <message>
        <source>Kopiert die Befehlszeile der Lektion</source>
        <translation>Copie la ligne de commande de la leçon</translation>
    </message>
    <message>
        <source>Beginnt die Lektion mit ihrer ersten Aufgabe</source>
        <translation>Commence la leçon par son premier exercice</translation>
    </message>
    <message>
        <source>Schließt die Seite, ohne etwas zu ändern</source>
        <translation>Ferme la page sans rien changer</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Der Link als QR-Code, für die Kameras der Tablets</source>
        <translation>Le lien en code QR, pour les caméras des tablettes</translation>
    </message>
    <message>
        <source>Schließt den QR-Code</source>
        <translation>Ferme le code QR</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1&#xa0;: option «&#xa0;%2&#xa0;» inconnue (%1 --help affiche toutes les options)</translation>
    </message>
    <message>
        <source>%1: Option „%2“ braucht einen Wert</source>
        <translation>%1&#xa0;: l’option «&#xa0;%2&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>%1: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „%2“</source>
        <translation>%1&#xa0;: --zoom demande un nombre de 0.5 à 4, par exemple 1.5 ou 1,5, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1&#xa0;: argument inattendu «&#xa0;%2&#xa0;» (%1 --help affiche toutes les options)</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>Bahnwender&#xa0;: aucun affichage graphique trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).</source>
        <translation>Bahnwender&#xa0;: aucun affichage graphique trouvé (pas de réponse de %1).</translation>
    </message>
    <message>
        <source>%1: %2 beschreibt eine Aufgabe und braucht dazu --task NUMMER</source>
        <translation>%1&#xa0;: %2 décrit un exercice et demande pour cela --task NUMÉRO</translation>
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
        <translation>Utilisation&#xa0;: %1 [OPTION …]
Montre comment trois aimants à secteur ramènent des électrons de vitesses
différentes sur une même cible.

  --b1 VALEUR        règle le champ magnétique B1, B2, de 0 à 3.6
  --b3 VALEUR        règle le champ magnétique B3, de 0 à 8
  --spread POURCENT  règle la dispersion des vitesses, de 0 à 6
  --target PIXELS    règle le bord supérieur de la cible, de 200 à 400
  --setting TEXTE    règle les quatre à la fois, avec un texte comme
                     &apos;b1=1.363&amp;b3=5.355&amp;spread=4.0&amp;target=300&apos; ou avec une
                     adresse de l’édition web qui le porte après #&#xa0;; ce
                     qu’il ne nomme pas garde sa valeur de départ, et --b1
                     et les autres valeurs isolées l’emportent sur lui
  --picture FICHIER  écrit l’image de la fenêtre avec ce réglage et une
                     légende dans FICHIER au format PNG, sans ouvrir de
                     fenêtre
  --readings         affiche les mesures des cinq électrons sous forme de
                     tableau à tabulations, sans ouvrir de fenêtre
  --hits b1|b3       affiche pour chaque position du curseur B1 ou B3
                     combien d’électrons atteignent la cible&#xa0;: position,
                     tabulation, nombre, sans ouvrir de fenêtre
  --map FICHIER      écrit la carte des réglages de champ pour la dispersion
                     et la cible du réglage dans FICHIER au format PNG, sans
                     ouvrir de fenêtre
  --task NUMÉRO      pose l’exercice NUMÉRO, de 1000 à 3999 (le premier
                     chiffre est le niveau)&#xa0;: ses données sont réglées et
                     verrouillées, les autres curseurs à leur valeur de
                     départ
  --describe         avec --task, affiche l’exercice en mots et ses données
                     sous forme de réglage, sans ouvrir de fenêtre
  --lesson LISTE     pose une leçon de 1 à 10 exercices, dans cet ordre,
                     par exemple 1142,2388,3640
  --language CODE    parle cette langue&#xa0;: de, en, es, fr, it, pl, tr ou uk&#xa0;;
                     sans l’option, la première langue de l’utilisateur
  --zoom FACTEUR     affiche toute la fenêtre à cette taille, de 0.5 à 4&#xa0;;
                     sans cette option, la fenêtre s’adapte à l’écran
  -h, --help         affiche cette aide
  --version          affiche le numéro de version

Nombres avec point ou virgule décimale (1.5 ou 1,5), dans TEXTE seulement
avec un point. Si une option est donnée deux fois, la dernière compte.

--picture et --map écrivent chacun leur fichier, aussi ensemble et avec
l’une des options --readings, --hits ou --describe&#xa0;; de ces trois, une
seule par appel, car elles écrivent toutes sur la sortie standard.

Plus les options propres à Qt, par exemple -platform NOM, -style NOM,
-reverse. Plus d’informations&#xa0;: man %1</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht nach %1 schreiben: %2.</source>
        <translation>Impossible d’écrire l’image dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht schreiben: %1.</source>
        <translation>Impossible d’écrire sur la sortie standard&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: %2 braucht einen Dateinamen</source>
        <translation>%1&#xa0;: %2 demande un nom de fichier</translation>
    </message>
    <message>
        <source>%1: Der Dateiname „%2“ ist in der Zeichenkodierung des Systems nicht gültig</source>
        <translation>%1&#xa0;: le nom de fichier «&#xa0;%2&#xa0;» n’est pas valide dans le codage de caractères du système</translation>
    </message>
    <message>
        <source>%1: %2 und %3 lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe</source>
        <translation>%1&#xa0;: %2 et %3 ne peuvent pas être donnés ensemble&#xa0;: tous deux écrivent sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Aufgabe %1 hinzugefügt, Platz %2 von %3.</source>
        <translation>Exercice %1 ajouté, place %2 sur %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 jetzt auf Platz %2 von %3.</source>
        <translation>Exercice %1 maintenant à la place %2 sur %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 herausgenommen.</source>
        <translation>Exercice %1 retiré.</translation>
    </message>
    <message>
        <source>Die Lektion hat schon zehn Aufgaben.</source>
        <translation>La leçon a déjà dix exercices.</translation>
    </message>
    <message>
        <source>Aufgabe %1 ist schon in der Lektion.</source>
        <translation>L’exercice %1 est déjà dans la leçon.</translation>
    </message>
    <message>
        <source>Die Lektion hat noch keine Aufgabe.</source>
        <translation>La leçon n’a encore aucun exercice.</translation>
    </message>
    <message>
        <source>Andere Aufgaben: %1.</source>
        <translation>Autres exercices&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Platz %1 von %2: %3</source>
        <translation>Place %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Kopiert.</source>
        <translation>Copié.</translation>
    </message>
</context>
<context>
    <name>DeskOptions</name>
    <message>
        <source>--tasks erwartet eine Stufe, 1, 2 oder 3, nicht %1.</source>
        <translation>--tasks attend un niveau, 1, 2 ou 3, pas %1.</translation>
    </message>
    <message>
        <source>--count erwartet eine Zahl von 1 bis 1000, nicht %1.</source>
        <translation>--count attend un nombre de 1 à 1000, pas %1.</translation>
    </message>
    <message>
        <source>--seed erwartet eine ganze Zahl ab 0, nicht %1.</source>
        <translation>--seed attend un nombre entier à partir de 0, pas %1.</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert.</source>
        <translation>%1 attend une valeur.</translation>
    </message>
    <message>
        <source>--web-address erwartet eine http- oder https-Adresse von höchstens 400 Zeichen, nicht %1.</source>
        <translation>--web-address attend une adresse http ou https de 400 caractères au plus, pas %1.</translation>
    </message>
    <message>
        <source>%1 braucht eine Lektion (--lesson) oder eine Aufgabe (--task).</source>
        <translation>%1 a besoin d’une leçon (--lesson) ou d’un exercice (--task).</translation>
    </message>
    <message>
        <source>Der Ordner von %1 existiert nicht.</source>
        <translation>Le dossier de %1 n’existe pas.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1. Einstellung: %2</source>
        <translation>%1. Réglage&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Kein QR-Code: Die Adresse der Web-Ausgabe ist nicht eingestellt. Ein Administrator trägt sie als web-address in /etc/xdg/bahnwender/bahnwender.conf ein (oder: bahnwender --web-address URL).</source>
        <translation>Pas de code QR&#xa0;: l’adresse de l’édition web n’est pas réglée. Un administrateur la saisit comme web-address dans /etc/xdg/bahnwender/bahnwender.conf (ou&#xa0;: bahnwender --web-address URL).</translation>
    </message>
    <message>
        <source>Kein QR-Code: Diese Seite ist aus einer Datei geöffnet, deren Adresse auf den Tablets nicht öffnet. Der App-Ordner auf dem Webserver der Schule gibt Adressen, die es tun.</source>
        <translation>Pas de code QR&#xa0;: cette page est ouverte depuis un fichier, dont l’adresse ne s’ouvre pas sur les tablettes. Le dossier de l’app sur le serveur web de l’école donne des adresses qui s’ouvrent.</translation>
    </message>
</context>
<context>
    <name>Hits</name>
    <message>
        <source>alle 5 im Target für %1 %2</source>
        <translation>les 5 dans la cible pour %1 %2</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>bei %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>für %1 nirgends alle 5 im Target</source>
        <translation>pour %1, nulle part les 5 dans la cible</translation>
    </message>
    <message numerus="yes">
        <source>%1 und in %n weiteren Bereichen</source>
        <translation>
            <numerusform>%1 et dans %n autre plage</numerusform>
            <numerusform>%1 et dans %n autres plages</numerusform>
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
        <translation>Dans les accélérateurs linéaires médicaux, le tube accélérateur est le plus souvent horizontal ou légèrement incliné. Le faisceau d’électrons doit donc être dévié de 90&#xa0;degrés ou plus vers la table de traitement. Là, il est soit utilisé directement, soit dirigé sur une cible, le plus souvent en tungstène. Dans la cible naît un rayonnement X de freinage dur, avec lequel on irradie les tissus tumoraux.</translation>
    </message>
    <message>
        <source>Die Elektronen verlassen den Beschleuniger jedoch nicht alle gleich schnell: Der Strahl hat eine gewisse Energiebreite. Im Magnetfeld bewegt sich jedes Elektron auf einem Kreisbogen, dessen Radius mit dem Impuls wächst: Schnellere Elektronen werden schwächer abgelenkt als langsamere. Ein einzelner Sektormagnet, der den Strahl um 90&#xa0;Grad umlenkt, würde ihn deshalb stark aufweiten: Unterschiedlich schnelle Elektronen verlassen sein Feld an verschiedenen Stellen und laufen in verschiedene Richtungen auseinander.</source>
        <translation>Cependant, les électrons ne quittent pas tous l’accélérateur à la même vitesse&#xa0;: le faisceau présente une certaine dispersion en énergie. Dans un champ magnétique, chaque électron décrit un arc de cercle dont le rayon croît avec sa quantité de mouvement&#xa0;: les électrons rapides sont moins déviés que les lents. Un aimant à secteur unique qui dévierait le faisceau de 90&#xa0;degrés l’élargirait donc fortement&#xa0;: des électrons de vitesses différentes quittent son champ en des points différents et s’écartent dans des directions différentes.</translation>
    </message>
    <message>
        <source>Drei besondere Sektormagnete lenken den Strahl dagegen achromatisch um: Elektronen verschiedener Energie laufen in den Feldern zwar auf unterschiedlichen Bahnen, finden aber nach dem Verlassen der Felder wieder zu einem engen Strahl zusammen. Der Begriff stammt aus der Optik: Ein Achromat sammelt Licht verschiedener Farben im selben Brennpunkt. Die Polschuhe der ersten beiden Magnete sind Sektoren von 45&#xa0;Grad; ihre Felder sind gleich stark, aber entgegengesetzt gerichtet. Der dritte Magnet, der die Strahlrichtung ändert, umfasst einen Sektor von 112,5&#xa0;Grad. Alle Felder sind homogen; im dritten Magneten ist die magnetische Flussdichte höher als in den ersten beiden. Hinter ihm vereinigen sich die Bahnen in einem Brennpunkt.</source>
        <translation>Trois aimants à secteur particuliers dévient au contraire le faisceau de façon achromatique&#xa0;: les électrons d’énergies différentes suivent certes des trajectoires différentes dans les champs, mais se rejoignent en un faisceau étroit une fois sortis des champs. Le terme vient de l’optique&#xa0;: un achromat réunit la lumière de différentes couleurs au même foyer. Les pièces polaires des deux premiers aimants sont des secteurs de 45&#xa0;degrés&#xa0;; leurs champs ont la même intensité, mais des sens opposés. Le troisième aimant, qui change la direction du faisceau, couvre un secteur de 112,5&#xa0;degrés. Tous les champs sont uniformes&#xa0;; dans le troisième aimant, l’induction magnétique est plus élevée que dans les deux premiers. Après lui, les trajectoires se réunissent en un foyer.</translation>
    </message>
    <message>
        <source>Ein Metalltarget in diesem Brennpunkt liefert harte Bremsstrahlung. Weil sich die Elektronen mit relativistischer Geschwindigkeit bewegen, also beinahe mit Lichtgeschwindigkeit, ist diese Strahlung stark in Vorwärtsrichtung gebündelt: Sie tritt vor allem in Flugrichtung der Elektronen aus, zum Patienten hin. Ein kegelförmiger Ausgleichsfilter im Strahlerkopf macht die Intensität anschließend über das ganze Bestrahlungsfeld gleichmäßig.</source>
        <translation>Une cible métallique placée en ce foyer fournit un rayonnement de freinage dur. Comme les électrons se déplacent à une vitesse relativiste, c’est-à-dire presque à la vitesse de la lumière, ce rayonnement est fortement concentré vers l’avant&#xa0;: il sort surtout dans la direction de vol des électrons, vers le patient. Un filtre égalisateur conique dans la tête d’irradiation rend ensuite l’intensité uniforme sur tout le champ d’irradiation.</translation>
    </message>
    <message>
        <source>Die Abbildung zeigt, mit diesem Programm berechnet, die fokussierende und achromatische Wirkung des Drei-Magnet-Systems. Die Magnete erscheinen grau wie in der Feldkarte des Programms, die Bahnen von fünf unterschiedlich schnellen Elektronen als dünne blaue Linien. Das Bündel tritt links ein, fächert sich hinter dem ersten Magneten auf und durchquert den zweiten in unterschiedlicher Tiefe. Im dritten Magneten läuft es wieder zusammen und verlässt ihn als eine einzige senkrechte Linie nach unten.</source>
        <translation>La figure, calculée avec ce programme, montre l’effet focalisant et achromatique du système à trois aimants. Les aimants apparaissent en gris comme dans la carte de champ du programme, les trajectoires de cinq électrons de vitesses différentes en fines lignes bleues. Le faisceau entre par la gauche, s’ouvre en éventail après le premier aimant et traverse le deuxième à des profondeurs différentes. Dans le troisième aimant, il converge à nouveau et en sort en une seule ligne verticale vers le bas.</translation>
    </message>
    <message>
        <source>Bahnen von fünf unterschiedlich schnellen Elektronen bei den Beispieleinstellungen des Programms: Alle enden im Target.</source>
        <translation>Trajectoires de cinq électrons de vitesses différentes avec les réglages d’exemple du programme&#xa0;: toutes se terminent dans la cible.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Exercice %1 sur %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Vérifications</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>Solution affichée</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst.</source>
        <translation>
            <numerusform>%1 sur %n exercice résolu.</numerusform>
            <numerusform>%1 sur %n exercices résolus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3, %4, %5.</source>
        <translation>Exercice %1&#xa0;: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Aufgabe %1: nicht begonnen.</source>
        <translation>Exercice %1&#xa0;: pas commencé.</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>résolu</translation>
    </message>
    <message>
        <source>nicht gelöst</source>
        <translation>non résolu</translation>
    </message>
    <message numerus="yes">
        <source>%n Prüfungen</source>
        <translation>
            <numerusform>%n vérification</numerusform>
            <numerusform>%n vérifications</numerusform>
        </translation>
    </message>
    <message>
        <source>mit Tipp</source>
        <translation>avec indice</translation>
    </message>
    <message>
        <source>ohne Tipp</source>
        <translation>sans indice</translation>
    </message>
    <message>
        <source>Lösung angesehen</source>
        <translation>solution consultée</translation>
    </message>
    <message>
        <source>Lösung nicht angesehen</source>
        <translation>solution non consultée</translation>
    </message>
    <message>
        <source>Der gespeicherte Stand der Lektion ist nicht lesbar.</source>
        <translation>L’état enregistré de la leçon est illisible.</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst</source>
        <translation>
            <numerusform>%1 sur %n exercice résolu</numerusform>
            <numerusform>%1 sur %n exercices résolus</numerusform>
        </translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>pas commencé</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Messwerte</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Einstellung teilen</source>
        <translation>Partager le réglage</translation>
    </message>
    <message>
        <source>Trefferbänder</source>
        <translation>Bandes d’impacts</translation>
    </message>
    <message>
        <source>Karte der Feldeinstellungen</source>
        <translation>Carte des réglages de champ</translation>
    </message>
    <message>
        <source>%1 – Startwerte</source>
        <translation>%1 – valeurs de départ</translation>
    </message>
    <message>
        <source>Aufgabe: B3 finden</source>
        <translation>Exercice&#xa0;: trouver B3</translation>
    </message>
    <message>
        <source>Aufgabe: B1 und B3 finden</source>
        <translation>Exercice&#xa0;: trouver B1 et B3</translation>
    </message>
    <message>
        <source>Aufgabe: schmales Fenster</source>
        <translation>Exercice&#xa0;: fenêtre étroite</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Aufgabe Nummer …</source>
        <translation>Exercice numéro…</translation>
    </message>
    <message>
        <source>Die Einstellung ist in der Zwischenablage.</source>
        <translation>Le réglage est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Für die Lernplattform …</source>
        <translation>Pour la plateforme d’apprentissage…</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen …</source>
        <translation>Composer une leçon …</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Donner à la classe</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Enregistrer la fiche …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>Lösungen drucken</source>
        <translation>Imprimer les solutions</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Elektron</source>
        <translation>Électron</translation>
    </message>
    <message>
        <source>Geschwindigkeit gegenüber dem mittleren (%)</source>
        <translation>Vitesse par rapport à l’électron central (%)</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Spalte (px)</source>
        <translation>Colonne (px)</translation>
    </message>
    <message>
        <source>Zeile (px)</source>
        <translation>Ligne (px)</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>im Target</source>
        <translation>dans la cible</translation>
    </message>
    <message>
        <source>über den linken Rand</source>
        <translation>sorti par le bord gauche</translation>
    </message>
    <message>
        <source>über den rechten Rand</source>
        <translation>sorti par le bord droit</translation>
    </message>
    <message>
        <source>über den oberen Rand</source>
        <translation>sorti par le bord supérieur</translation>
    </message>
    <message>
        <source>über den unteren Rand</source>
        <translation>sorti par le bord inférieur</translation>
    </message>
    <message>
        <source>an der Schrittgrenze</source>
        <translation>arrêté à la limite de pas</translation>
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
        <translation>Haut de la cible&#xa0;: %1 px</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Die Einstellung ist länger als %1 Zeichen</source>
        <translation>Le réglage dépasse %1 caractères</translation>
    </message>
    <message>
        <source>„%1“ ist keine Angabe der Form Name=Wert</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas de la forme nom=valeur</translation>
    </message>
    <message>
        <source>Unbekannte Einstellung „%1“</source>
        <translation>Réglage inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ ist zweimal angegeben</source>
        <translation>Le réglage «&#xa0;%1&#xa0;» est donné deux fois</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ hat keinen Wert</source>
        <translation>Le réglage «&#xa0;%1&#xa0;» n’a pas de valeur</translation>
    </message>
    <message>
        <source>Der Wert „%2“ für %1 ist keine Zahl</source>
        <translation>La valeur «&#xa0;%2&#xa0;» pour %1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 = %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 = %2 n’est pas compris entre %3 et %4</translation>
    </message>
    <message>
        <source>%1 = %2 liegt zwischen zwei Stufen des Schiebereglers</source>
        <translation>%1 = %2 tombe entre deux crans du curseur</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ ist keine Liste von 1 bis %2 Aufgabennummern mit Kommas dazwischen</source>
        <translation>La leçon «&#xa0;%1&#xa0;» n’est pas une liste de 1 à %2 numéros d’exercice séparés par des virgules</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; es gibt %2</source>
        <translation>La langue «&#xa0;%1&#xa0;» n’existe pas&#xa0;; il y a %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>monoenergetisch</source>
        <translation>monoénergétique</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdispersion: %1 %</source>
        <translation>Dispersion des vitesses&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Im Target: %1 von %2 Elektronen</source>
        <translation>Dans la cible&#xa0;: %1 sur %2 électrons</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Aufgabe %1. Gegeben sind %2, %3 und %4. Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Exercice %1. Sont donnés %2, %3 et %4. Réglez B3 de sorte que les cinq électrons atteignent tous la cible.</translation>
    </message>
    <message>
        <source>Aufgabe %1. Gegeben sind %2 und %3. Stelle B1 und B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Exercice %1. Sont donnés %2 et %3. Réglez B1 et B3 de sorte que les cinq électrons atteignent tous la cible.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeiten streuen stark, das Fenster der Lösungen ist schmal.</source>
        <translation>Les vitesses sont très dispersées, la fenêtre des solutions est étroite.</translation>
    </message>
    <message>
        <source>Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.</source>
        <translation>Résolu, les cinq électrons sont tous dans la cible, dès la première vérification.</translation>
    </message>
    <message>
        <source>%1 von 5 Elektronen im Target.</source>
        <translation>%1 sur 5 électrons dans la cible.</translation>
    </message>
    <message>
        <source>Elektron %1 %2 bei Spalte %3, Zeile %4.</source>
        <translation>Électron %1 %2, en colonne %3, ligne %4.</translation>
    </message>
    <message>
        <source>Es fehlen die langsameren Elektronen.</source>
        <translation>Il manque les électrons les plus lents.</translation>
    </message>
    <message>
        <source>Es fehlen die schnelleren Elektronen.</source>
        <translation>Il manque les électrons les plus rapides.</translation>
    </message>
    <message>
        <source>Mach B1 größer.</source>
        <translation>Augmentez B1.</translation>
    </message>
    <message>
        <source>Mach B1 kleiner.</source>
        <translation>Diminuez B1.</translation>
    </message>
    <message>
        <source>Mach B3 größer.</source>
        <translation>Augmentez B3.</translation>
    </message>
    <message>
        <source>Mach B3 kleiner.</source>
        <translation>Diminuez B3.</translation>
    </message>
    <message>
        <source>Ein Tipp. Mit B1 = %1 kommen alle fünf für B3 von %2 bis %3 ins Target.</source>
        <translation>Un indice. Avec B1 = %1, les cinq atteignent la cible pour B3 de %2 à %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.</source>
        <translation>L’exercice %1 n’existe pas&#xa0;; les exercices sont numérotés de %2 à %3.</translation>
    </message>
    <message>
        <source>Stelle die freien Regler ein und drücke dann „Prüfen“.</source>
        <translation>Réglez les curseurs libres, puis appuyez sur «&#xa0;Vérifier&#xa0;».</translation>
    </message>
    <message>
        <source>Prüfung %1: %2</source>
        <translation>Vérification %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1.</source>
        <translation>La solution est réglée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1 und %2.</source>
        <translation>La solution est réglée&#xa0;: %1 et %2.</translation>
    </message>
    <message>
        <source>Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.</source>
        <translation>Les cinq électrons sont tous dans la cible, avec la solution affichée.</translation>
    </message>
    <message numerus="yes">
        <source>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</source>
        <translation>
            <numerusform>Résolu, les cinq électrons sont tous dans la cible, après %n vérification.</numerusform>
            <numerusform>Résolu, les cinq électrons sont tous dans la cible, après %n vérifications.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gib eine Nummer von %1 bis %2 ein.</source>
        <translation>Saisissez un numéro de %1 à %2.</translation>
    </message>
    <message>
        <source>Gib 1 bis %1 Nummern von %2 bis %3 ein, mit Kommas dazwischen.</source>
        <translation>Saisissez de 1 à %1 numéros de %2 à %3, séparés par des virgules.</translation>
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
        <translation>Champ B1, B2</translation>
    </message>
    <message>
        <source>Dispersion der Geschwindigkeit</source>
        <translation>Dispersion des vitesses</translation>
    </message>
    <message>
        <source>Magnetfeld B3</source>
        <translation>Champ B3</translation>
    </message>
    <message>
        <source>Position des Targets</source>
        <translation>Position de la cible</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Bahnwender, 2026</source>
        <translation>Bahnwender, 2026</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Elektronen im Target: 0</source>
        <translation>Électrons dans la cible&#xa0;: 0</translation>
    </message>
    <message>
        <source>bis 5</source>
        <translation>à 5</translation>
    </message>
    <message>
        <source>Messwerte der fünf Elektronen</source>
        <translation>Mesures des cinq électrons</translation>
    </message>
    <message>
        <source>Wo der Strahl ins Target trifft</source>
        <translation>Où le faisceau atteint la cible</translation>
    </message>
    <message>
        <source>B3 ↑</source>
        <translation>B3 ↑</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine Einstellung von B1 und B3; seine Farbe sagt, wie viele der fünf Elektronen dabei im Target ankommen. Das helle Band der Fünfen zeigt, welches B3 zu welchem B1 gehört, damit Elektronen verschiedener Geschwindigkeit wieder zusammenfinden: Dort ist das Magnetsystem achromatisch.</source>
        <translation>Chaque point est un réglage de B1 et B3&#xa0;; sa couleur indique combien des cinq électrons atteignent alors la cible. La bande claire des cinq montre quel B3 va avec quel B1 pour que des électrons de vitesses différentes se rejoignent&#xa0;: là, le système d’aimants est achromatique.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Rahmen bei %1 und %2</source>
        <translation>Cadre sur %1 et %2</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Voir la solution</translation>
    </message>
    <message>
        <source>Aufgabe beenden</source>
        <translation>Finir l’exercice</translation>
    </message>
    <message>
        <source>B1, B2 = −B1 →</source>
        <translation>B1, B2 = −B1 →</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Électrons dans la cible</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>Die Karte ließ sich nicht berechnen.</source>
        <translation>La carte n’a pas pu être calculée.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Übersicht der Lektion</source>
        <translation>Bilan de la leçon</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe (1000 bis 3999)</source>
        <translation>Numéro de l’exercice (1000 à 3999)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nummern der Aufgaben, mit Kommas dazwischen</source>
        <translation>Numéros des exercices, séparés par des virgules</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen</source>
        <translation>Composer une leçon</translation>
    </message>
    <message>
        <source>Stufe 1: B3 finden</source>
        <translation>Niveau 1&#xa0;: trouver B3</translation>
    </message>
    <message>
        <source>Stufe 2: B1 und B3 finden</source>
        <translation>Niveau 2&#xa0;: trouver B1 et B3</translation>
    </message>
    <message>
        <source>Stufe 3: schmales Fenster</source>
        <translation>Niveau 3&#xa0;: fenêtre étroite</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Andere zeigen</source>
        <translation>Voir d’autres</translation>
    </message>
    <message>
        <source>Die Lektion (höchstens zehn Aufgaben)</source>
        <translation>La leçon (dix exercices au plus)</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Herausnehmen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Link der Lektion</source>
        <translation>Lien de la leçon</translation>
    </message>
    <message>
        <source>Befehlszeile</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>Lektion starten</source>
        <translation>Lancer la leçon</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Donner à la classe</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Arbeitsblatt: Elektronen ins Target lenken</source>
        <translation>Fiche&#xa0;: guider les électrons dans la cible</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ________   Datum: ____________</source>
        <translation>Nom&#xa0;: ____________________   Classe&#xa0;: ________   Date&#xa0;: ____________</translation>
    </message>
    <message>
        <source>Link der Lektion:</source>
        <translation>Lien de la leçon&#xa0;:</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Électrons dans la cible</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>B1 = %1</source>
        <translation>B1 = %1</translation>
    </message>
    <message>
        <source>%1: alle fünf im Target von %2 bis %3, mit %4</source>
        <translation>%1&#xa0;: les cinq dans la cible de %2 à %3, avec %4</translation>
    </message>
    <message>
        <source>Für ein Arbeitsblatt zuerst eine Aufgabe oder eine Lektion stellen.</source>
        <translation>Pour une fiche, posez d’abord un exercice ou une leçon.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>La fiche n’a pas pu être écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>fiche.pdf</translation>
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
        <translation>Le programme est terminé.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>learning_platform</name>
    <message>
        <source>Die Ergebnisse gehen jetzt nicht an die Lernplattform. Öffne die Aktivität dort noch einmal, damit sie gemeldet werden.</source>
        <translation>Les résultats ne sont pas transmis à la plateforme d’apprentissage pour l’instant. Rouvrez l’activité sur la plateforme pour qu’ils le soient.</translation>
    </message>
    <message>
        <source>Eine neue Lektion beginnt, mit ihrer ersten Aufgabe. Der gespeicherte Stand gehört zu einer anderen.</source>
        <translation>Une nouvelle leçon commence, par son premier exercice. L’état enregistré appartient à une autre.</translation>
    </message>
</context>
</TS>
