<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Stärke der Magnetfelder im ersten und zweiten Magneten. Der zweite lenkt mit gleicher Stärke in die Gegenrichtung</source>
        <translation>Величина магнітних полів у першому та другому магнітах. Другий відхиляє пучок так само сильно в протилежний бік</translation>
    </message>
    <message>
        <source>Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden</source>
        <translation>Наскільки різняться швидкості п’яти електронів</translation>
    </message>
    <message>
        <source>Höhe des Targets im Bild, von oben nach unten</source>
        <translation>Висота мішені на зображенні, згори донизу</translation>
    </message>
    <message>
        <source>Stärke des Magnetfelds im dritten Magneten</source>
        <translation>Величина магнітного поля в третьому магніті</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen der fünf Elektronen und zeichnet sie</source>
        <translation>Обчислює траєкторії п’яти електронів і малює їх</translation>
    </message>
    <message>
        <source>Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen</source>
        <translation>Встановлює такі значення полів, за яких усі електрони потрапляють у мішень</translation>
    </message>
    <message>
        <source>Zeigt eine Erklärung des Magnetsystems</source>
        <translation>Показує пояснення магнітної системи</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Закриває програму</translation>
    </message>
    <message>
        <source>Schließt die Erklärung und zeichnet die Bahnen erneut</source>
        <translation>Закриває пояснення й знову малює траєкторії</translation>
    </message>
    <message>
        <source>Magnete</source>
        <translation>Магніти</translation>
    </message>
    <message>
        <source>Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt</source>
        <translation>Три секторні магніти; сірим позначено, де діє магнітне поле</translation>
    </message>
    <message>
        <source>Elektronenbahnen</source>
        <translation>Траєкторії електронів</translation>
    </message>
    <message>
        <source>Die Bahnen der fünf Elektronen, blau gezeichnet</source>
        <translation>Траєкторії п’яти електронів, намальовані синім</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Мішень</translation>
    </message>
    <message>
        <source>Das Metall-Target, in dem die Röntgenstrahlung entsteht</source>
        <translation>Металева мішень, у якій виникає рентгенівське випромінювання</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen</source>
        <translation>Чи всі електрони мають однакову швидкість, а якщо ні, то наскільки великий розкид їхніх швидкостей</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Пояснення</translation>
    </message>
    <message>
        <source>Erklärung des achromatischen Umlenksystems mit drei Sektormagneten</source>
        <translation>Пояснення ахроматичної відхильної системи з трьома секторними магнітами</translation>
    </message>
    <message>
        <source>Wie viele der fünf Elektronen beim letzten Lauf im Target angekommen sind</source>
        <translation>Скільки з п’яти електронів потрапило в мішень під час останнього обчислення</translation>
    </message>
    <message>
        <source>Trefferband B1</source>
        <translation>Смуга влучань B1</translation>
    </message>
    <message>
        <source>Für jede Stellung von B1, wie viele Elektronen das Target treffen</source>
        <translation>Для кожного положення B1 — скільки електронів влучає в мішень</translation>
    </message>
    <message>
        <source>Trefferband B3</source>
        <translation>Смуга влучань B3</translation>
    </message>
    <message>
        <source>Für jede Stellung von B3, wie viele Elektronen das Target treffen</source>
        <translation>Для кожного положення B3 — скільки електронів влучає в мішень</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Eine Zeile je Elektron, das langsamste zuerst</source>
        <translation>Один рядок на електрон, найповільніший перший</translation>
    </message>
    <message>
        <source>Kopiert die Messwerte als Tabelle</source>
        <translation>Копіює результати вимірювань як таблицю</translation>
    </message>
    <message>
        <source>Schließt die Messwerte</source>
        <translation>Закриває вимірювання</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>B1 nach rechts, B3 nach oben, die Farbe sagt, wie viele Elektronen das Target treffen. Die Pfeiltasten wählen eine Stelle, die Eingabetaste stellt sie ein</source>
        <translation>B1 праворуч, B3 угору; колір показує, скільки електронів влучає в мішень. Клавіші зі стрілками вибирають місце, клавіша Enter встановлює його</translation>
    </message>
    <message>
        <source>Schließt die Karte</source>
        <translation>Закриває карту</translation>
    </message>
    <message>
        <source>Messwerte, das Bild, die Einstellung zum Weitergeben, Trefferbänder, die Karte und Aufgaben</source>
        <translation>Вимірювання, зображення, налаштування для поширення, смуги влучань, карта й завдання</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Was gegeben ist und was zu finden ist</source>
        <translation>Що дано і що треба знайти</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Зворотний зв’язок</translation>
    </message>
    <message>
        <source>Was die letzte Prüfung ergeben hat</source>
        <translation>Що показала остання перевірка</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen und sagt, welche Elektronen das Target verfehlen und in welche Richtung ein Feld zu drehen ist</source>
        <translation>Обчислює траєкторії та повідомляє, які електрони не влучають у мішень і в який бік змінити поле</translation>
    </message>
    <message>
        <source>Stellt eine Lösung der Aufgabe ein</source>
        <translation>Встановлює розв’язок завдання</translation>
    </message>
    <message>
        <source>Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe</source>
        <translation>Завершує завдання й повертає повзунки в положення, що були до завдання</translation>
    </message>
    <message>
        <source>%1. Von der Aufgabe vorgegeben, nicht verstellbar</source>
        <translation>%1. Задано завданням, змінити не можна</translation>
    </message>
    <message>
        <source>Wird für die jetzige Einstellung berechnet …</source>
        <translation>Обчислюється для поточного налаштування…</translation>
    </message>
    <message>
        <source>Ließ sich nicht berechnen; die nächste Änderung versucht es wieder</source>
        <translation>Не вдалося обчислити; наступна зміна спробує знову</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Welche Aufgabe der Lektion gestellt ist</source>
        <translation>Яке завдання уроку поставлено</translation>
    </message>
    <message>
        <source>Stellt die nächste Aufgabe der Lektion, nach der letzten die Übersicht</source>
        <translation>Ставить наступне завдання уроку, після останнього — підсумок</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Eine Zeile je Aufgabe der Lektion</source>
        <translation>Один рядок на кожне завдання уроку</translation>
    </message>
    <message>
        <source>Kopiert die Übersicht als Tabelle</source>
        <translation>Копіює підсумок як таблицю</translation>
    </message>
    <message>
        <source>Beendet die Lektion und stellt die Regler wieder so wie vor der Lektion</source>
        <translation>Завершує урок і повертає повзунки в положення, що були до уроку</translation>
    </message>
    <message>
        <source>Nur Ziffern. Die Eingabetaste stellt die Aufgabe</source>
        <translation>Лише цифри. Клавіша Enter ставить завдання</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Was an der Nummer nicht stimmt</source>
        <translation>Що не так із номером</translation>
    </message>
    <message>
        <source>Stellt die Aufgabe mit dieser Nummer</source>
        <translation>Ставить завдання з цим номером</translation>
    </message>
    <message>
        <source>Schließt die Eingabe, ohne eine Aufgabe zu stellen</source>
        <translation>Закриває поле, не ставлячи завдання</translation>
    </message>
    <message>
        <source>%1. Bild auf und Bild ab verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs</source>
        <translation>%1. Page Up і Page Down пересувають його великими кроками, із Shift — на десяту частину діапазону</translation>
    </message>
    <message>
        <source>Beendet die Lektion und zeigt, wie jede Aufgabe ausging</source>
        <translation>Завершує урок і показує, як минуло кожне завдання</translation>
    </message>
    <message>
        <source>Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu</source>
        <translation>Завдання на вибір. Enter додає вибране до уроку</translation>
    </message>
    <message>
        <source>Die Aufgaben der Lektion in ihrer Reihenfolge</source>
        <translation>Завдання уроку в їхньому порядку</translation>
    </message>
    <message>
        <source>Kopiert den Link der Lektion</source>
        <translation>Копіює посилання на урок</translation>
    </message>
    <message>
        <source>Kopiert die Befehlszeile der Lektion</source>
        <translation>Копіює командний рядок уроку</translation>
    </message>
    <message>
        <source>Beginnt die Lektion mit ihrer ersten Aufgabe</source>
        <translation>Починає урок з першого завдання</translation>
    </message>
    <message>
        <source>Schließt die Seite, ohne etwas zu ändern</source>
        <translation>Закриває сторінку, нічого не змінюючи</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Der Link als QR-Code, für die Kameras der Tablets</source>
        <translation>Посилання як QR-код, для камер планшетів</translation>
    </message>
    <message>
        <source>Schließt den QR-Code</source>
        <translation>Закриває QR-код</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: невідомий параметр «%2» (%1 --help показує всі параметри)</translation>
    </message>
    <message>
        <source>%1: Option „%2“ braucht einen Wert</source>
        <translation>%1: параметр «%2» потребує значення</translation>
    </message>
    <message>
        <source>%1: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „%2“</source>
        <translation>%1: --zoom потребує числа від 0.5 до 4, наприклад 1.5 або 1,5, а не «%2»</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: неочікуваний аргумент «%2» (%1 --help показує всі параметри)</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>Bahnwender: графічний дисплей не знайдено (не задано ні DISPLAY, ні WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).</source>
        <translation>Bahnwender: графічний дисплей не знайдено (немає відповіді від %1).</translation>
    </message>
    <message>
        <source>%1: %2 beschreibt eine Aufgabe und braucht dazu --task NUMMER</source>
        <translation>%1: %2 описує завдання, тому потребує --task НОМЕР</translation>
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
        <translation>Використання: %1 [ПАРАМЕТР …]
Показує, як три секторні магніти знову збирають на одній мішені електрони
з різною швидкістю.

  --b1 ЗНАЧЕННЯ      встановлює магнітне поле B1, B2, від 0 до 3.6
  --b3 ЗНАЧЕННЯ      встановлює магнітне поле B3, від 0 до 8
  --spread ВІДСОТКИ  встановлює розкид швидкостей, від 0 до 6
  --target ПІКСЕЛІ   встановлює верхній край мішені, від 200 до 400
  --setting ТЕКСТ    встановлює всі чотири разом текстом на зразок
                     &apos;b1=1.363&amp;b3=5.355&amp;spread=4.0&amp;target=300&apos; або адресою
                     вебверсії, що містить його після #; чого текст не
                     називає, лишається з початковим значенням, а --b1 та
                     інші окремі значення мають перевагу над ним
  --picture ФАЙЛ     записує зображення вікна з налаштуванням і підписом
                     у ФАЙЛ як PNG, не відкриваючи вікна
  --readings         виводить результати вимірювань п’яти електронів як
                     таблицю з табуляціями, не відкриваючи вікна
  --hits b1|b3       виводить для кожного положення повзунка B1 або B3,
                     скільки електронів влучає в мішень: положення,
                     табуляція, кількість, не відкриваючи вікна
  --map ФАЙЛ         записує карту налаштувань полів для розкиду й мішені
                     з налаштування у ФАЙЛ як PNG, не відкриваючи вікна
  --task НОМЕР       ставить завдання НОМЕР, від 1000 до 3999 (перша цифра
                     означає рівень): його умови встановлено й заблоковано,
                     інші повзунки мають початкові значення
  --describe         разом із --task виводить завдання словами та його
                     умови як налаштування, не відкриваючи вікна
  --lesson СПИСОК    ставить урок з 1–10 завдань у цьому порядку, наприклад
                     1142,2388,3640
  --language КОД     розмовляє цією мовою: de, en, es, fr, it, pl, tr або uk;
                     без параметра — першою мовою користувача
  --zoom МНОЖНИК     показує все вікно в цьому розмірі, від 0.5 до 4;
                     без цього параметра вікно підлаштовується під екран
  -h, --help         показує цю довідку
  --version          показує номер версії

Числа з десятковою крапкою або комою (1.5 або 1,5), в аргументі ТЕКСТ лише
з крапкою. Якщо параметр задано двічі, діє останній.

--picture і --map записують кожен свій файл, також разом і з одним із
--readings, --hits чи --describe; з цих трьох — лише один за виклик, бо
всі вони пишуть у стандартний вивід.

Також власні параметри Qt, наприклад -platform НАЗВА, -style НАЗВА,
-reverse. Докладніше: man %1</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht nach %1 schreiben: %2.</source>
        <translation>Не вдається записати зображення в %1: %2.</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>теки %1 не існує</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht schreiben: %1.</source>
        <translation>Не вдається записати в стандартний вивід: %1.</translation>
    </message>
    <message>
        <source>%1: %2 braucht einen Dateinamen</source>
        <translation>%1: %2 потребує імені файлу</translation>
    </message>
    <message>
        <source>%1: Der Dateiname „%2“ ist in der Zeichenkodierung des Systems nicht gültig</source>
        <translation>%1: ім’я файлу «%2» недійсне в кодуванні символів системи</translation>
    </message>
    <message>
        <source>%1: %2 und %3 lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe</source>
        <translation>%1: %2 і %3 не можна вказати разом — обидва пишуть у стандартний вивід</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Aufgabe %1 hinzugefügt, Platz %2 von %3.</source>
        <translation>Завдання %1 додано, місце %2 з %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 jetzt auf Platz %2 von %3.</source>
        <translation>Завдання %1 тепер на місці %2 з %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 herausgenommen.</source>
        <translation>Завдання %1 вилучено.</translation>
    </message>
    <message>
        <source>Die Lektion hat schon zehn Aufgaben.</source>
        <translation>Урок уже має десять завдань.</translation>
    </message>
    <message>
        <source>Aufgabe %1 ist schon in der Lektion.</source>
        <translation>Завдання %1 уже є в уроці.</translation>
    </message>
    <message>
        <source>Die Lektion hat noch keine Aufgabe.</source>
        <translation>Урок ще не має завдань.</translation>
    </message>
    <message>
        <source>Andere Aufgaben: %1.</source>
        <translation>Інші завдання: %1.</translation>
    </message>
    <message>
        <source>Platz %1 von %2: %3</source>
        <translation>Місце %1 з %2: %3</translation>
    </message>
    <message>
        <source>Kopiert.</source>
        <translation>Скопійовано.</translation>
    </message>
</context>
<context>
    <name>DeskOptions</name>
    <message>
        <source>--tasks erwartet eine Stufe, 1, 2 oder 3, nicht %1.</source>
        <translation>--tasks очікує рівень 1, 2 або 3, а не %1.</translation>
    </message>
    <message>
        <source>--count erwartet eine Zahl von 1 bis 1000, nicht %1.</source>
        <translation>--count очікує число від 1 до 1000, а не %1.</translation>
    </message>
    <message>
        <source>--seed erwartet eine ganze Zahl ab 0, nicht %1.</source>
        <translation>--seed очікує ціле число від 0, а не %1.</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert.</source>
        <translation>%1 очікує значення.</translation>
    </message>
    <message>
        <source>--web-address erwartet eine http- oder https-Adresse von höchstens 400 Zeichen, nicht %1.</source>
        <translation>--web-address очікує адресу http або https щонайбільше з 400 символів, а не %1.</translation>
    </message>
    <message>
        <source>%1 braucht eine Lektion (--lesson) oder eine Aufgabe (--task).</source>
        <translation>%1 потребує уроку (--lesson) або завдання (--task).</translation>
    </message>
    <message>
        <source>Der Ordner von %1 existiert nicht.</source>
        <translation>Теки для %1 не існує.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1. Einstellung: %2</source>
        <translation>%1. Налаштування: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Kein QR-Code: Die Adresse der Web-Ausgabe ist nicht eingestellt. Ein Administrator trägt sie als web-address in /etc/xdg/bahnwender/bahnwender.conf ein (oder: bahnwender --web-address URL).</source>
        <translation>Немає QR-коду: адресу веб-версії не налаштовано. Адміністратор вписує її як web-address у /etc/xdg/bahnwender/bahnwender.conf (або: bahnwender --web-address URL).</translation>
    </message>
    <message>
        <source>Kein QR-Code: Diese Seite ist aus einer Datei geöffnet, deren Adresse auf den Tablets nicht öffnet. Der App-Ordner auf dem Webserver der Schule gibt Adressen, die es tun.</source>
        <translation>Немає QR-коду: цю сторінку відкрито з файлу, чия адреса не відкривається на планшетах. Тека застосунку на вебсервері школи дає адреси, які відкриваються.</translation>
    </message>
</context>
<context>
    <name>Hits</name>
    <message>
        <source>alle 5 im Target für %1 %2</source>
        <translation>усі 5 у мішені для %1 %2</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <translation>від %1 до %2</translation>
    </message>
    <message>
        <source>bei %1</source>
        <translation>при %1</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>für %1 nirgends alle 5 im Target</source>
        <translation>для %1 ніде немає всіх 5 у мішені</translation>
    </message>
    <message numerus="yes">
        <source>%1 und in %n weiteren Bereichen</source>
        <translation>
            <numerusform>%1 і ще в %n діапазоні</numerusform>
            <numerusform>%1 і ще в %n діапазонах</numerusform>
            <numerusform>%1 і ще в %n діапазонах</numerusform>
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
        <translation>У медичних лінійних прискорювачах трубка, у якій прискорюються електрони, зазвичай лежить горизонтально або трохи нахилена. Отже, пучок електронів треба повернути на 90&#xa0;градусів або більше в бік лікувального стола. Там його використовують безпосередньо або направляють на мішень, найчастіше з вольфраму. У мішені виникає жорстке гальмівне рентгенівське випромінювання, яким опромінюють пухлинну тканину.</translation>
    </message>
    <message>
        <source>Die Elektronen verlassen den Beschleuniger jedoch nicht alle gleich schnell: Der Strahl hat eine gewisse Energiebreite. Im Magnetfeld bewegt sich jedes Elektron auf einem Kreisbogen, dessen Radius mit dem Impuls wächst: Schnellere Elektronen werden schwächer abgelenkt als langsamere. Ein einzelner Sektormagnet, der den Strahl um 90&#xa0;Grad umlenkt, würde ihn deshalb stark aufweiten: Unterschiedlich schnelle Elektronen verlassen sein Feld an verschiedenen Stellen und laufen in verschiedene Richtungen auseinander.</source>
        <translation>Однак не всі електрони виходять із прискорювача з однаковою швидкістю: пучок має певний розкид енергії. У магнітному полі кожен електрон рухається по дузі кола, радіус якої зростає з імпульсом: швидші електрони відхиляються слабше, ніж повільніші. Тому один секторний магніт, який повертає пучок на 90&#xa0;градусів, дуже розширив би його: електрони з різною швидкістю виходять з його поля в різних місцях і розбігаються в різні боки.</translation>
    </message>
    <message>
        <source>Drei besondere Sektormagnete lenken den Strahl dagegen achromatisch um: Elektronen verschiedener Energie laufen in den Feldern zwar auf unterschiedlichen Bahnen, finden aber nach dem Verlassen der Felder wieder zu einem engen Strahl zusammen. Der Begriff stammt aus der Optik: Ein Achromat sammelt Licht verschiedener Farben im selben Brennpunkt. Die Polschuhe der ersten beiden Magnete sind Sektoren von 45&#xa0;Grad; ihre Felder sind gleich stark, aber entgegengesetzt gerichtet. Der dritte Magnet, der die Strahlrichtung ändert, umfasst einen Sektor von 112,5&#xa0;Grad. Alle Felder sind homogen; im dritten Magneten ist die magnetische Flussdichte höher als in den ersten beiden. Hinter ihm vereinigen sich die Bahnen in einem Brennpunkt.</source>
        <translation>Натомість пучок ахроматично повертають три особливі секторні магніти: електрони з різною енергією хоч і рухаються в полях різними траєкторіями, але після виходу з полів знову сходяться у вузький пучок. Термін походить з оптики: ахромат збирає світло різних кольорів в одному фокусі. Полюсні наконечники перших двох магнітів є секторами по 45&#xa0;градусів; їхні поля однаково сильні, але напрямлені протилежно. Третій магніт, який змінює напрям пучка, охоплює сектор 112,5&#xa0;градуса. Усі поля однорідні; у третьому магніті індукція магнітного поля більша, ніж у перших двох. За ним траєкторії сходяться в одному фокусі.</translation>
    </message>
    <message>
        <source>Ein Metalltarget in diesem Brennpunkt liefert harte Bremsstrahlung. Weil sich die Elektronen mit relativistischer Geschwindigkeit bewegen, also beinahe mit Lichtgeschwindigkeit, ist diese Strahlung stark in Vorwärtsrichtung gebündelt: Sie tritt vor allem in Flugrichtung der Elektronen aus, zum Patienten hin. Ein kegelförmiger Ausgleichsfilter im Strahlerkopf macht die Intensität anschließend über das ganze Bestrahlungsfeld gleichmäßig.</source>
        <translation>Металева мішень у цьому фокусі є джерелом жорсткого гальмівного випромінювання. Оскільки електрони рухаються з релятивістською швидкістю, тобто майже зі швидкістю світла, це випромінювання сильно зосереджене в напрямку вперед: воно виходить здебільшого в напрямку руху електронів, до пацієнта. Конічний вирівнювальний фільтр у головці випромінювача потім вирівнює інтенсивність по всьому полю опромінення.</translation>
    </message>
    <message>
        <source>Die Abbildung zeigt, mit diesem Programm berechnet, die fokussierende und achromatische Wirkung des Drei-Magnet-Systems. Die Magnete erscheinen grau wie in der Feldkarte des Programms, die Bahnen von fünf unterschiedlich schnellen Elektronen als dünne blaue Linien. Das Bündel tritt links ein, fächert sich hinter dem ersten Magneten auf und durchquert den zweiten in unterschiedlicher Tiefe. Im dritten Magneten läuft es wieder zusammen und verlässt ihn als eine einzige senkrechte Linie nach unten.</source>
        <translation>Рисунок, обчислений цією програмою, показує фокусувальну й ахроматичну дію системи з трьох магнітів. Магніти показано сірим, як на карті поля програми, а траєкторії п’яти електронів з різною швидкістю — тонкими синіми лініями. Пучок входить зліва, за першим магнітом розходиться віялом і перетинає другий на різній глибині. У третьому магніті він знову сходиться й виходить з нього однією вертикальною лінією донизу.</translation>
    </message>
    <message>
        <source>Bahnen von fünf unterschiedlich schnellen Elektronen bei den Beispieleinstellungen des Programms: Alle enden im Target.</source>
        <translation>Траєкторії п’яти електронів з різною швидкістю за прикладових налаштувань програми: усі закінчуються в мішені.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Завдання %1 з %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Розв’язано</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Перевірки</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>Розв’язок показано</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>так</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>ні</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst.</source>
        <translation>
            <numerusform>Розв’язано %1 з %n завдання.</numerusform>
            <numerusform>Розв’язано %1 з %n завдань.</numerusform>
            <numerusform>Розв’язано %1 з %n завдань.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3, %4, %5.</source>
        <translation>Завдання %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Aufgabe %1: nicht begonnen.</source>
        <translation>Завдання %1: не розпочато.</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>розв’язано</translation>
    </message>
    <message>
        <source>nicht gelöst</source>
        <translation>не розв’язано</translation>
    </message>
    <message numerus="yes">
        <source>%n Prüfungen</source>
        <translation>
            <numerusform>%n перевірка</numerusform>
            <numerusform>%n перевірки</numerusform>
            <numerusform>%n перевірок</numerusform>
        </translation>
    </message>
    <message>
        <source>mit Tipp</source>
        <translation>з підказкою</translation>
    </message>
    <message>
        <source>ohne Tipp</source>
        <translation>без підказки</translation>
    </message>
    <message>
        <source>Lösung angesehen</source>
        <translation>розв’язок переглянуто</translation>
    </message>
    <message>
        <source>Lösung nicht angesehen</source>
        <translation>розв’язок не переглянуто</translation>
    </message>
    <message>
        <source>Der gespeicherte Stand der Lektion ist nicht lesbar.</source>
        <translation>Збережений стан уроку не вдається прочитати.</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst</source>
        <translation>
            <numerusform>Розв’язано %1 з %n завдання</numerusform>
            <numerusform>Розв’язано %1 з %n завдань</numerusform>
            <numerusform>Розв’язано %1 з %n завдань</numerusform>
        </translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>не розпочато</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Messwerte</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Einstellung teilen</source>
        <translation>Поділитися налаштуванням</translation>
    </message>
    <message>
        <source>Trefferbänder</source>
        <translation>Смуги влучань</translation>
    </message>
    <message>
        <source>Karte der Feldeinstellungen</source>
        <translation>Карта налаштувань полів</translation>
    </message>
    <message>
        <source>%1 – Startwerte</source>
        <translation>%1 – початкові значення</translation>
    </message>
    <message>
        <source>Aufgabe: B3 finden</source>
        <translation>Завдання: знайти B3</translation>
    </message>
    <message>
        <source>Aufgabe: B1 und B3 finden</source>
        <translation>Завдання: знайти B1 і B3</translation>
    </message>
    <message>
        <source>Aufgabe: schmales Fenster</source>
        <translation>Завдання: вузьке вікно</translation>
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
        <translation>Мова</translation>
    </message>
    <message>
        <source>Aufgabe Nummer …</source>
        <translation>Завдання за номером …</translation>
    </message>
    <message>
        <source>Die Einstellung ist in der Zwischenablage.</source>
        <translation>Налаштування скопійовано в буфер обміну.</translation>
    </message>
    <message>
        <source>Für die Lernplattform …</source>
        <translation>Для навчальної платформи …</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen …</source>
        <translation>Скласти урок …</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Дати класу</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Зберегти робочий аркуш …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Друкувати робочий аркуш</translation>
    </message>
    <message>
        <source>Lösungen drucken</source>
        <translation>Надрукувати розв’язки</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Elektron</source>
        <translation>Електрон</translation>
    </message>
    <message>
        <source>Geschwindigkeit gegenüber dem mittleren (%)</source>
        <translation>Швидкість відносно середнього (%)</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Кінець</translation>
    </message>
    <message>
        <source>Spalte (px)</source>
        <translation>Стовпець (px)</translation>
    </message>
    <message>
        <source>Zeile (px)</source>
        <translation>Рядок (px)</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Кроки</translation>
    </message>
    <message>
        <source>im Target</source>
        <translation>у мішені</translation>
    </message>
    <message>
        <source>über den linken Rand</source>
        <translation>вийшов за лівий край</translation>
    </message>
    <message>
        <source>über den rechten Rand</source>
        <translation>вийшов за правий край</translation>
    </message>
    <message>
        <source>über den oberen Rand</source>
        <translation>вийшов за верхній край</translation>
    </message>
    <message>
        <source>über den unteren Rand</source>
        <translation>вийшов за нижній край</translation>
    </message>
    <message>
        <source>an der Schrittgrenze</source>
        <translation>зупинився на межі кроків</translation>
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
        <translation>Верхній край мішені: %1 px</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Die Einstellung ist länger als %1 Zeichen</source>
        <translation>Налаштування довше за %1 символів</translation>
    </message>
    <message>
        <source>„%1“ ist keine Angabe der Form Name=Wert</source>
        <translation>«%1» не має вигляду назва=значення</translation>
    </message>
    <message>
        <source>Unbekannte Einstellung „%1“</source>
        <translation>Невідоме налаштування «%1»</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ ist zweimal angegeben</source>
        <translation>Налаштування «%1» задано двічі</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ hat keinen Wert</source>
        <translation>Налаштування «%1» не має значення</translation>
    </message>
    <message>
        <source>Der Wert „%2“ für %1 ist keine Zahl</source>
        <translation>Значення «%2» для %1 не є числом</translation>
    </message>
    <message>
        <source>%1 = %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 = %2 не лежить між %3 і %4</translation>
    </message>
    <message>
        <source>%1 = %2 liegt zwischen zwei Stufen des Schiebereglers</source>
        <translation>%1 = %2 лежить між двома кроками повзунка</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ ist keine Liste von 1 bis %2 Aufgabennummern mit Kommas dazwischen</source>
        <translation>Урок «%1» не є списком від 1 до %2 номерів завдань через кому</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; es gibt %2</source>
        <translation>Мови «%1» не існує; є %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>monoenergetisch</source>
        <translation>моноенергетичні</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdispersion: %1 %</source>
        <translation>Розкид швидкостей: %1 %</translation>
    </message>
    <message>
        <source>Im Target: %1 von %2 Elektronen</source>
        <translation>У мішені: %1 з %2 електронів</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Aufgabe %1. Gegeben sind %2, %3 und %4. Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Завдання %1. Дано %2, %3 і %4. Установіть B3 так, щоб усі п’ять електронів потрапили в мішень.</translation>
    </message>
    <message>
        <source>Aufgabe %1. Gegeben sind %2 und %3. Stelle B1 und B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Завдання %1. Дано %2 і %3. Установіть B1 і B3 так, щоб усі п’ять електронів потрапили в мішень.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeiten streuen stark, das Fenster der Lösungen ist schmal.</source>
        <translation>Швидкості сильно розкидані, вікно розв’язків вузьке.</translation>
    </message>
    <message>
        <source>Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.</source>
        <translation>Розв’язано, усі п’ять електронів у мішені, з першої перевірки.</translation>
    </message>
    <message>
        <source>%1 von 5 Elektronen im Target.</source>
        <translation>%1 з 5 електронів у мішені.</translation>
    </message>
    <message>
        <source>Elektron %1 %2 bei Spalte %3, Zeile %4.</source>
        <translation>Електрон %1 %2: стовпець %3, рядок %4.</translation>
    </message>
    <message>
        <source>Es fehlen die langsameren Elektronen.</source>
        <translation>Бракує повільніших електронів.</translation>
    </message>
    <message>
        <source>Es fehlen die schnelleren Elektronen.</source>
        <translation>Бракує швидших електронів.</translation>
    </message>
    <message>
        <source>Mach B1 größer.</source>
        <translation>Збільште B1.</translation>
    </message>
    <message>
        <source>Mach B1 kleiner.</source>
        <translation>Зменште B1.</translation>
    </message>
    <message>
        <source>Mach B3 größer.</source>
        <translation>Збільште B3.</translation>
    </message>
    <message>
        <source>Mach B3 kleiner.</source>
        <translation>Зменште B3.</translation>
    </message>
    <message>
        <source>Ein Tipp. Mit B1 = %1 kommen alle fünf für B3 von %2 bis %3 ins Target.</source>
        <translation>Підказка. За B1 = %1 усі п’ять потрапляють у мішень при B3 від %2 до %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.</source>
        <translation>Завдання %1 не існує; завдання мають номери від %2 до %3.</translation>
    </message>
    <message>
        <source>Stelle die freien Regler ein und drücke dann „Prüfen“.</source>
        <translation>Установіть вільні повзунки, а потім натисніть «Перевірити».</translation>
    </message>
    <message>
        <source>Prüfung %1: %2</source>
        <translation>Перевірка %1: %2</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1.</source>
        <translation>Розв’язок встановлено: %1.</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1 und %2.</source>
        <translation>Розв’язок встановлено: %1 і %2.</translation>
    </message>
    <message>
        <source>Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.</source>
        <translation>Усі п’ять електронів у мішені з показаним розв’язком.</translation>
    </message>
    <message numerus="yes">
        <source>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</source>
        <translation>
            <numerusform>Розв’язано, усі п’ять електронів у мішені, після %n перевірки.</numerusform>
            <numerusform>Розв’язано, усі п’ять електронів у мішені, після %n перевірок.</numerusform>
            <numerusform>Розв’язано, усі п’ять електронів у мішені, після %n перевірок.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gib eine Nummer von %1 bis %2 ein.</source>
        <translation>Введіть номер від %1 до %2.</translation>
    </message>
    <message>
        <source>Gib 1 bis %1 Nummern von %2 bis %3 ein, mit Kommas dazwischen.</source>
        <translation>Введіть від 1 до %1 номерів від %2 до %3, розділених комами.</translation>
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
        <translation>Поле B1, B2</translation>
    </message>
    <message>
        <source>Dispersion der Geschwindigkeit</source>
        <translation>Розкид швидкостей</translation>
    </message>
    <message>
        <source>Magnetfeld B3</source>
        <translation>Поле B3</translation>
    </message>
    <message>
        <source>Position des Targets</source>
        <translation>Положення мішені</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Bahnwender, 2026</source>
        <translation>Bahnwender, 2026</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Додатки</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Elektronen im Target: 0</source>
        <translation>Електронів у мішені: 0</translation>
    </message>
    <message>
        <source>bis 5</source>
        <translation>до 5</translation>
    </message>
    <message>
        <source>Messwerte der fünf Elektronen</source>
        <translation>Вимірювання п’яти електронів</translation>
    </message>
    <message>
        <source>Wo der Strahl ins Target trifft</source>
        <translation>Де пучок влучає в мішень</translation>
    </message>
    <message>
        <source>B3 ↑</source>
        <translation>B3 ↑</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine Einstellung von B1 und B3; seine Farbe sagt, wie viele der fünf Elektronen dabei im Target ankommen. Das helle Band der Fünfen zeigt, welches B3 zu welchem B1 gehört, damit Elektronen verschiedener Geschwindigkeit wieder zusammenfinden: Dort ist das Magnetsystem achromatisch.</source>
        <translation>Кожна точка — це налаштування B1 і B3; її колір показує, скільки з п’яти електронів за нього потрапляє в мішень. Світла смуга п’ятірок показує, яке B3 пасує до якого B1, щоб електрони з різною швидкістю знову зійшлися: там магнітна система ахроматична.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Rahmen bei %1 und %2</source>
        <translation>Рамка на %1 і %2</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Розв’язок</translation>
    </message>
    <message>
        <source>Aufgabe beenden</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>B1, B2 = −B1 →</source>
        <translation>B1, B2 = −B1 →</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Електрони в мішені</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Обчислюється…</translation>
    </message>
    <message>
        <source>Die Karte ließ sich nicht berechnen.</source>
        <translation>Не вдалося обчислити карту.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Übersicht der Lektion</source>
        <translation>Підсумок уроку</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe (1000 bis 3999)</source>
        <translation>Номер завдання (від 1000 до 3999)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Nummern der Aufgaben, mit Kommas dazwischen</source>
        <translation>Номери завдань, розділені комами</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen</source>
        <translation>Скласти урок</translation>
    </message>
    <message>
        <source>Stufe 1: B3 finden</source>
        <translation>Рівень 1: знайти B3</translation>
    </message>
    <message>
        <source>Stufe 2: B1 und B3 finden</source>
        <translation>Рівень 2: знайти B1 і B3</translation>
    </message>
    <message>
        <source>Stufe 3: schmales Fenster</source>
        <translation>Рівень 3: вузьке вікно</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Andere zeigen</source>
        <translation>Показати інші</translation>
    </message>
    <message>
        <source>Die Lektion (höchstens zehn Aufgaben)</source>
        <translation>Урок (щонайбільше десять завдань)</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Herausnehmen</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Link der Lektion</source>
        <translation>Посилання на урок</translation>
    </message>
    <message>
        <source>Befehlszeile</source>
        <translation>Командний рядок</translation>
    </message>
    <message>
        <source>Lektion starten</source>
        <translation>Почати урок</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Дати класу</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Arbeitsblatt: Elektronen ins Target lenken</source>
        <translation>Робочий аркуш: спрямувати електрони в мішень</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Розв’язки</translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ________   Datum: ____________</source>
        <translation>Ім’я: ____________________   Клас: ________   Дата: ____________</translation>
    </message>
    <message>
        <source>Link der Lektion:</source>
        <translation>Посилання на урок:</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Електрони у мішені</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Спроба</translation>
    </message>
    <message>
        <source>B1 = %1</source>
        <translation>B1 = %1</translation>
    </message>
    <message>
        <source>%1: alle fünf im Target von %2 bis %3, mit %4</source>
        <translation>%1: усі п’ять у мішені від %2 до %3, при %4</translation>
    </message>
    <message>
        <source>Für ein Arbeitsblatt zuerst eine Aufgabe oder eine Lektion stellen.</source>
        <translation>Для робочого аркуша спершу поставте завдання або урок.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>Не вдалося записати робочий аркуш до %1: %2</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>robochyi_arkush.pdf</translation>
    </message>
    <message>
        <source>_loesungen</source>
        <translation>_rozviazky</translation>
    </message>
</context>
<context>
    <name>end_screen</name>
    <message>
        <source>Das Programm ist beendet.</source>
        <translation>Програму завершено.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Запустити знову</translation>
    </message>
</context>
<context>
    <name>learning_platform</name>
    <message>
        <source>Die Ergebnisse gehen jetzt nicht an die Lernplattform. Öffne die Aktivität dort noch einmal, damit sie gemeldet werden.</source>
        <translation>Результати зараз не надходять до навчальної платформи. Відкрийте активність там ще раз, щоб їх було передано.</translation>
    </message>
    <message>
        <source>Eine neue Lektion beginnt, mit ihrer ersten Aufgabe. Der gespeicherte Stand gehört zu einer anderen.</source>
        <translation>Починається новий урок — з його першого завдання. Збережений стан належить іншому.</translation>
    </message>
</context>
</TS>
