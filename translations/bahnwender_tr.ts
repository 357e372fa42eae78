<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Stärke der Magnetfelder im ersten und zweiten Magneten. Der zweite lenkt mit gleicher Stärke in die Gegenrichtung</source>
        <translation>Birinci ve ikinci mıknatıstaki manyetik alanların şiddeti. İkincisi demeti aynı şiddetle ters yöne saptırır</translation>
    </message>
    <message>
        <source>Wie stark sich die Geschwindigkeiten der fünf Elektronen unterscheiden</source>
        <translation>Beş elektronun hızlarının birbirinden ne kadar farklı olduğu</translation>
    </message>
    <message>
        <source>Höhe des Targets im Bild, von oben nach unten</source>
        <translation>Hedefin resimdeki yüksekliği, yukarıdan aşağıya</translation>
    </message>
    <message>
        <source>Stärke des Magnetfelds im dritten Magneten</source>
        <translation>Üçüncü mıknatıstaki manyetik alanın şiddeti</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen der fünf Elektronen und zeichnet sie</source>
        <translation>Beş elektronun yörüngelerini hesaplar ve çizer</translation>
    </message>
    <message>
        <source>Stellt Feldstärken ein, mit denen alle Elektronen im Target ankommen</source>
        <translation>Tüm elektronların hedefe ulaştığı alan şiddetlerini ayarlar</translation>
    </message>
    <message>
        <source>Zeigt eine Erklärung des Magnetsystems</source>
        <translation>Mıknatıs sisteminin bir açıklamasını gösterir</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Programı kapatır</translation>
    </message>
    <message>
        <source>Schließt die Erklärung und zeichnet die Bahnen erneut</source>
        <translation>Açıklamayı kapatır ve yörüngeleri yeniden çizer</translation>
    </message>
    <message>
        <source>Magnete</source>
        <translation>Mıknatıslar</translation>
    </message>
    <message>
        <source>Die drei Sektormagnete; grau ist, wo ein Magnetfeld wirkt</source>
        <translation>Üç sektör mıknatıs; gri alanlar manyetik alanın etki ettiği yerlerdir</translation>
    </message>
    <message>
        <source>Elektronenbahnen</source>
        <translation>Elektron yörüngeleri</translation>
    </message>
    <message>
        <source>Die Bahnen der fünf Elektronen, blau gezeichnet</source>
        <translation>Beş elektronun mavi çizilmiş yörüngeleri</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Das Metall-Target, in dem die Röntgenstrahlung entsteht</source>
        <translation>X-ışınlarının oluştuğu metal hedef</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Ob alle Elektronen gleich schnell sind oder wie stark ihre Geschwindigkeiten streuen</source>
        <translation>Tüm elektronların aynı hızda mı olduğu, yoksa hızlarının ne kadar dağıldığı</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Erklärung des achromatischen Umlenksystems mit drei Sektormagneten</source>
        <translation>Üç sektör mıknatıslı akromatik saptırma sisteminin açıklaması</translation>
    </message>
    <message>
        <source>Wie viele der fünf Elektronen beim letzten Lauf im Target angekommen sind</source>
        <translation>Son hesaplamada beş elektrondan kaçının hedefe ulaştığı</translation>
    </message>
    <message>
        <source>Trefferband B1</source>
        <translation>İsabet şeridi B1</translation>
    </message>
    <message>
        <source>Für jede Stellung von B1, wie viele Elektronen das Target treffen</source>
        <translation>B1&apos;in her konumu için kaç elektronun hedefe çarptığı</translation>
    </message>
    <message>
        <source>Trefferband B3</source>
        <translation>İsabet şeridi B3</translation>
    </message>
    <message>
        <source>Für jede Stellung von B3, wie viele Elektronen das Target treffen</source>
        <translation>B3&apos;ün her konumu için kaç elektronun hedefe çarptığı</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Eine Zeile je Elektron, das langsamste zuerst</source>
        <translation>Her elektron için bir satır, en yavaşı ilk sırada</translation>
    </message>
    <message>
        <source>Kopiert die Messwerte als Tabelle</source>
        <translation>Ölçümleri tablo olarak kopyalar</translation>
    </message>
    <message>
        <source>Schließt die Messwerte</source>
        <translation>Ölçümleri kapatır</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>B1 nach rechts, B3 nach oben, die Farbe sagt, wie viele Elektronen das Target treffen. Die Pfeiltasten wählen eine Stelle, die Eingabetaste stellt sie ein</source>
        <translation>B1 sağa, B3 yukarı doğru; renk, kaç elektronun hedefe çarptığını gösterir. Ok tuşları bir yer seçer, Enter tuşu onu ayarlar</translation>
    </message>
    <message>
        <source>Schließt die Karte</source>
        <translation>Haritayı kapatır</translation>
    </message>
    <message>
        <source>Messwerte, das Bild, die Einstellung zum Weitergeben, Trefferbänder, die Karte und Aufgaben</source>
        <translation>Ölçümler, resim, paylaşılacak ayar, isabet şeritleri, harita ve görevler</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Görev</translation>
    </message>
    <message>
        <source>Was gegeben ist und was zu finden ist</source>
        <translation>Neyin verildiği ve neyin bulunacağı</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Was die letzte Prüfung ergeben hat</source>
        <translation>Son kontrolün sonucu</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen und sagt, welche Elektronen das Target verfehlen und in welche Richtung ein Feld zu drehen ist</source>
        <translation>Yörüngeleri hesaplar; hangi elektronların hedefi ıskaladığını ve bir alanın hangi yönde değiştirilmesi gerektiğini söyler</translation>
    </message>
    <message>
        <source>Stellt eine Lösung der Aufgabe ein</source>
        <translation>Görevin bir çözümünü ayarlar</translation>
    </message>
    <message>
        <source>Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe</source>
        <translation>Görevi bitirir ve kaydırıcıları görevden önceki konumlarına geri getirir</translation>
    </message>
    <message>
        <source>%1. Von der Aufgabe vorgegeben, nicht verstellbar</source>
        <translation>%1. Görev tarafından verilmiştir, değiştirilemez</translation>
    </message>
    <message>
        <source>Wird für die jetzige Einstellung berechnet …</source>
        <translation>Geçerli ayar için hesaplanıyor…</translation>
    </message>
    <message>
        <source>Ließ sich nicht berechnen; die nächste Änderung versucht es wieder</source>
        <translation>Hesaplanamadı; bir sonraki değişiklik yeniden dener</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Ders</translation>
    </message>
    <message>
        <source>Welche Aufgabe der Lektion gestellt ist</source>
        <translation>Dersin hangi görevinin verildiği</translation>
    </message>
    <message>
        <source>Stellt die nächste Aufgabe der Lektion, nach der letzten die Übersicht</source>
        <translation>Dersin sonraki görevini verir, sonuncusundan sonra özeti gösterir</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Eine Zeile je Aufgabe der Lektion</source>
        <translation>Dersin her görevi için bir satır</translation>
    </message>
    <message>
        <source>Kopiert die Übersicht als Tabelle</source>
        <translation>Özeti tablo olarak kopyalar</translation>
    </message>
    <message>
        <source>Beendet die Lektion und stellt die Regler wieder so wie vor der Lektion</source>
        <translation>Dersi bitirir ve kaydırıcıları dersten önceki konumlarına geri getirir</translation>
    </message>
    <message>
        <source>Nur Ziffern. Die Eingabetaste stellt die Aufgabe</source>
        <translation>Yalnızca rakamlar. Enter tuşu görevi verir</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Was an der Nummer nicht stimmt</source>
        <translation>Numarada neyin yanlış olduğu</translation>
    </message>
    <message>
        <source>Stellt die Aufgabe mit dieser Nummer</source>
        <translation>Bu numaralı görevi verir</translation>
    </message>
    <message>
        <source>Schließt die Eingabe, ohne eine Aufgabe zu stellen</source>
        <translation>Görev vermeden girişi kapatır</translation>
    </message>
    <message>
        <source>%1. Bild auf und Bild ab verstellen in großen Schritten, mit Umschalt um ein Zehntel des Bereichs</source>
        <translation>%1. Page Up ve Page Down büyük adımlarla, Shift ile aralığının onda biri kadar kaydırır</translation>
    </message>
    <message>
        <source>Beendet die Lektion und zeigt, wie jede Aufgabe ausging</source>
        <translation>Dersi bitirir ve her görevin nasıl geçtiğini gösterir</translation>
    </message>
    <message>
        <source>Aufgaben zur Auswahl. Die Eingabetaste fügt die gewählte der Lektion hinzu</source>
        <translation>Seçilecek görevler. Enter seçileni derse ekler</translation>
    </message>
    <message>
        <source>Die Aufgaben der Lektion in ihrer Reihenfolge</source>
        <translation>Dersin görevleri sırasıyla</translation>
    </message>
    <message>
        <source>Kopiert den Link der Lektion</source>
        <translation>Dersin bağlantısını kopyalar</translation>
    </message>
    <message>
        <source>Kopiert die Befehlszeile der Lektion</source>
        <translation>Dersin komut satırını kopyalar</translation>
    </message>
    <message>
        <source>Beginnt die Lektion mit ihrer ersten Aufgabe</source>
        <translation>Dersi ilk göreviyle başlatır</translation>
    </message>
    <message>
        <source>Schließt die Seite, ohne etwas zu ändern</source>
        <translation>Hiçbir şeyi değiştirmeden sayfayı kapatır</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>QR kodu</translation>
    </message>
    <message>
        <source>Der Link als QR-Code, für die Kameras der Tablets</source>
        <translation>Tabletlerin kameraları için QR kodu olarak bağlantı</translation>
    </message>
    <message>
        <source>Schließt den QR-Code</source>
        <translation>QR kodunu kapatır</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: bilinmeyen seçenek “%2” (%1 --help tüm seçenekleri gösterir)</translation>
    </message>
    <message>
        <source>%1: Option „%2“ braucht einen Wert</source>
        <translation>%1: “%2” seçeneği bir değer gerektirir</translation>
    </message>
    <message>
        <source>%1: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „%2“</source>
        <translation>%1: --zoom 0.5 ile 4 arasında bir sayı gerektirir, örneğin 1.5 veya 1,5; “%2” değil</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)</source>
        <translation>%1: beklenmeyen argüman “%2” (%1 --help tüm seçenekleri gösterir)</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>Bahnwender: grafik ekran bulunamadı (ne DISPLAY ne de WAYLAND_DISPLAY ayarlı).</translation>
    </message>
    <message>
        <source>Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).</source>
        <translation>Bahnwender: grafik ekran bulunamadı (%1 yanıt vermiyor).</translation>
    </message>
    <message>
        <source>%1: %2 beschreibt eine Aufgabe und braucht dazu --task NUMMER</source>
        <translation>%1: %2 bir görevi betimler ve bunun için --task NUMARA gerektirir</translation>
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
        <translation>Kullanım: %1 [SEÇENEK …]
Üç sektör mıknatısın farklı hızdaki elektronları yeniden tek bir hedefte
nasıl topladığını gösterir.

  --b1 DEĞER         B1, B2 manyetik alanını ayarlar, 0 ile 3.6 arası
  --b3 DEĞER         B3 manyetik alanını ayarlar, 0 ile 8 arası
  --spread YÜZDE     hız dağılımını ayarlar, 0 ile 6 arası
  --target PİKSEL    hedefin üst kenarını ayarlar, 200 ile 400 arası
  --setting METİN    dördünü birden ayarlar; değer olarak şuna benzer bir
                     metin alır: &apos;b1=1.363&amp;b3=5.355&amp;spread=4.0&amp;target=300&apos;
                     ya da onu # işaretinden sonra taşıyan bir web sürümü
                     adresi; metnin belirtmediği değer başlangıç değerinde
                     kalır, --b1 ve diğer tek tek değerler ise metne göre
                     önceliklidir
  --picture DOSYA    pencerenin resmini ayar ve bir resim yazısıyla
                     birlikte PNG olarak DOSYA dosyasına yazar, pencere
                     açmadan
  --readings         beş elektronun ölçümlerini sekmelerle ayrılmış bir
                     tablo olarak yazdırır, pencere açmadan
  --hits b1|b3       B1 veya B3 kaydırıcısının her konumu için kaç
                     elektronun hedefe çarptığını yazdırır: konum, sekme,
                     sayı; pencere açmadan
  --map DOSYA        ayarın dağılımı ve hedefi için alan ayarları haritasını
                     PNG olarak DOSYA dosyasına yazar, pencere açmadan
  --task NUMARA      NUMARA numaralı görevi verir, 1000 ile 3999 arası (ilk
                     rakam seviyedir): verilenleri ayarlanır ve kilitlenir,
                     diğer kaydırıcılar başlangıç değerinde kalır
  --describe         --task ile birlikte görevi sözcüklerle ve verilenlerini
                     ayar olarak yazdırır, pencere açmadan
  --lesson LİSTE     bu sırayla 1 ile 10 görevden oluşan bir ders verir,
                     örneğin 1142,2388,3640
  --language KOD     bu dili konuşur: de, en, es, fr, it, pl, tr veya uk;
                     seçenek yoksa kullanıcının ilk dili
  --zoom ÇARPAN      tüm pencereyi bu boyutta gösterir, 0.5 ile 4 arası;
                     bu seçenek yoksa pencere kendini ekrana uydurur
  -h, --help         bu yardımı gösterir
  --version          sürüm numarasını gösterir

Sayılar ondalık nokta ya da virgülle (1.5 veya 1,5), METİN içinde yalnızca
noktayla yazılır. Bir seçenek iki kez verilirse sonuncusu geçerlidir.

--picture ve --map kendi dosyalarını yazar, birlikte ve --readings, --hits
ya da --describe seçeneklerinden biriyle de; bu üçünden çağrı başına yalnızca
biri, çünkü hepsi standart çıktıya yazar.

Ayrıca Qt&apos;nin kendi seçenekleri, örneğin -platform AD, -style AD,
-reverse. Daha fazlası: man %1</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht nach %1 schreiben: %2.</source>
        <translation>Resim %1 dosyasına yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>%1 klasörü yok</translation>
    </message>
    <message>
        <source>Die Standardausgabe lässt sich nicht schreiben: %1.</source>
        <translation>Standart çıktıya yazılamıyor: %1.</translation>
    </message>
    <message>
        <source>%1: %2 braucht einen Dateinamen</source>
        <translation>%1: %2 bir dosya adı gerektirir</translation>
    </message>
    <message>
        <source>%1: Der Dateiname „%2“ ist in der Zeichenkodierung des Systems nicht gültig</source>
        <translation>%1: “%2” dosya adı sistemin karakter kodlamasında geçerli değil</translation>
    </message>
    <message>
        <source>%1: %2 und %3 lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe</source>
        <translation>%1: %2 ve %3 birlikte verilemez: ikisi de standart çıktıya yazar</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Aufgabe %1 hinzugefügt, Platz %2 von %3.</source>
        <translation>Görev %1 eklendi, sıra %2 / %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 jetzt auf Platz %2 von %3.</source>
        <translation>Görev %1 şimdi sıra %2 / %3.</translation>
    </message>
    <message>
        <source>Aufgabe %1 herausgenommen.</source>
        <translation>Görev %1 çıkarıldı.</translation>
    </message>
    <message>
        <source>Die Lektion hat schon zehn Aufgaben.</source>
        <translation>Dersin zaten on görevi var.</translation>
    </message>
    <message>
        <source>Aufgabe %1 ist schon in der Lektion.</source>
        <translation>Görev %1 zaten derste.</translation>
    </message>
    <message>
        <source>Die Lektion hat noch keine Aufgabe.</source>
        <translation>Derste henüz görev yok.</translation>
    </message>
    <message>
        <source>Andere Aufgaben: %1.</source>
        <translation>Başka görevler: %1.</translation>
    </message>
    <message>
        <source>Platz %1 von %2: %3</source>
        <translation>Sıra %1 / %2: %3</translation>
    </message>
    <message>
        <source>Kopiert.</source>
        <translation>Kopyalandı.</translation>
    </message>
</context>
<context>
    <name>DeskOptions</name>
    <message>
        <source>--tasks erwartet eine Stufe, 1, 2 oder 3, nicht %1.</source>
        <translation>--tasks bir seviye bekler, 1, 2 veya 3; %1 değil.</translation>
    </message>
    <message>
        <source>--count erwartet eine Zahl von 1 bis 1000, nicht %1.</source>
        <translation>--count 1 ile 1000 arasında bir sayı bekler; %1 değil.</translation>
    </message>
    <message>
        <source>--seed erwartet eine ganze Zahl ab 0, nicht %1.</source>
        <translation>--seed 0 veya daha büyük bir tam sayı bekler; %1 değil.</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert.</source>
        <translation>%1 bir değer bekler.</translation>
    </message>
    <message>
        <source>--web-address erwartet eine http- oder https-Adresse von höchstens 400 Zeichen, nicht %1.</source>
        <translation>--web-address en fazla 400 karakterlik bir http veya https adresi bekler; %1 değil.</translation>
    </message>
    <message>
        <source>%1 braucht eine Lektion (--lesson) oder eine Aufgabe (--task).</source>
        <translation>%1 bir ders (--lesson) veya görev (--task) gerektirir.</translation>
    </message>
    <message>
        <source>Der Ordner von %1 existiert nicht.</source>
        <translation>%1 dosyasının klasörü yok.</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>%1. Einstellung: %2</source>
        <translation>%1. Ayar: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Kein QR-Code: Die Adresse der Web-Ausgabe ist nicht eingestellt. Ein Administrator trägt sie als web-address in /etc/xdg/bahnwender/bahnwender.conf ein (oder: bahnwender --web-address URL).</source>
        <translation>QR kodu yok: web sürümünün adresi ayarlanmamış. Bir yönetici onu /etc/xdg/bahnwender/bahnwender.conf içine web-address olarak yazar (veya: bahnwender --web-address URL).</translation>
    </message>
    <message>
        <source>Kein QR-Code: Diese Seite ist aus einer Datei geöffnet, deren Adresse auf den Tablets nicht öffnet. Der App-Ordner auf dem Webserver der Schule gibt Adressen, die es tun.</source>
        <translation>QR kodu yok: bu sayfa bir dosyadan açıldı, adresi tabletlerde açılmaz. Okulun web sunucusundaki uygulama klasörü açılan adresler verir.</translation>
    </message>
</context>
<context>
    <name>Hits</name>
    <message>
        <source>alle 5 im Target für %1 %2</source>
        <translation>%1 %2 iken 5&apos;i birden hedefte</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <translation>%1 ile %2 arasında</translation>
    </message>
    <message>
        <source>bei %1</source>
        <translation>%1 değerinde</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>für %1 nirgends alle 5 im Target</source>
        <translation>%1 için hiçbir yerde 5&apos;i birden hedefte değil</translation>
    </message>
    <message numerus="yes">
        <source>%1 und in %n weiteren Bereichen</source>
        <translation>
            <numerusform>%1 ve %n başka aralıkta</numerusform>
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
        <translation>Tıbbi lineer hızlandırıcılarda hızlandırıcı tüp çoğunlukla yataydır ya da hafifçe eğiktir. Bu nedenle elektron demetinin tedavi masasına doğru 90&#xa0;derece veya daha fazla saptırılması gerekir. Orada demet ya doğrudan kullanılır ya da çoğunlukla tungstenden yapılmış bir hedefe yönlendirilir. Hedefte, tümör dokusunun ışınlandığı sert X-ışını frenleme ışınımı oluşur.</translation>
    </message>
    <message>
        <source>Die Elektronen verlassen den Beschleuniger jedoch nicht alle gleich schnell: Der Strahl hat eine gewisse Energiebreite. Im Magnetfeld bewegt sich jedes Elektron auf einem Kreisbogen, dessen Radius mit dem Impuls wächst: Schnellere Elektronen werden schwächer abgelenkt als langsamere. Ein einzelner Sektormagnet, der den Strahl um 90&#xa0;Grad umlenkt, würde ihn deshalb stark aufweiten: Unterschiedlich schnelle Elektronen verlassen sein Feld an verschiedenen Stellen und laufen in verschiedene Richtungen auseinander.</source>
        <translation>Ancak elektronların hepsi hızlandırıcıdan aynı hızla çıkmaz: demetin belirli bir enerji dağılımı vardır. Manyetik alanda her elektron, yarıçapı momentumla büyüyen bir çember yayı üzerinde hareket eder: hızlı elektronlar yavaş olanlardan daha az saptırılır. Demeti 90&#xa0;derece saptıran tek bir sektör mıknatıs bu yüzden demeti çok genişletirdi: farklı hızdaki elektronlar onun alanından farklı yerlerde çıkar ve farklı yönlere dağılır.</translation>
    </message>
    <message>
        <source>Drei besondere Sektormagnete lenken den Strahl dagegen achromatisch um: Elektronen verschiedener Energie laufen in den Feldern zwar auf unterschiedlichen Bahnen, finden aber nach dem Verlassen der Felder wieder zu einem engen Strahl zusammen. Der Begriff stammt aus der Optik: Ein Achromat sammelt Licht verschiedener Farben im selben Brennpunkt. Die Polschuhe der ersten beiden Magnete sind Sektoren von 45&#xa0;Grad; ihre Felder sind gleich stark, aber entgegengesetzt gerichtet. Der dritte Magnet, der die Strahlrichtung ändert, umfasst einen Sektor von 112,5&#xa0;Grad. Alle Felder sind homogen; im dritten Magneten ist die magnetische Flussdichte höher als in den ersten beiden. Hinter ihm vereinigen sich die Bahnen in einem Brennpunkt.</source>
        <translation>Üç özel sektör mıknatıs ise demeti akromatik olarak saptırır: farklı enerjideki elektronlar alanlarda farklı yörüngeler izler, ama alanlardan çıktıktan sonra yeniden dar bir demette birleşir. Terim optikten gelir: akromatik bir mercek, farklı renklerdeki ışığı aynı odakta toplar. İlk iki mıknatısın kutup pabuçları 45&#xa0;derecelik sektörlerdir; alanları eşit şiddette, ama zıt yönlüdür. Demetin yönünü değiştiren üçüncü mıknatıs 112,5&#xa0;derecelik bir sektörü kapsar. Tüm alanlar düzgündür; üçüncü mıknatısta manyetik akı yoğunluğu ilk ikisindekinden yüksektir. Onun arkasında yörüngeler bir odakta birleşir.</translation>
    </message>
    <message>
        <source>Ein Metalltarget in diesem Brennpunkt liefert harte Bremsstrahlung. Weil sich die Elektronen mit relativistischer Geschwindigkeit bewegen, also beinahe mit Lichtgeschwindigkeit, ist diese Strahlung stark in Vorwärtsrichtung gebündelt: Sie tritt vor allem in Flugrichtung der Elektronen aus, zum Patienten hin. Ein kegelförmiger Ausgleichsfilter im Strahlerkopf macht die Intensität anschließend über das ganze Bestrahlungsfeld gleichmäßig.</source>
        <translation>Bu odaktaki metal bir hedef sert frenleme ışınımı üretir. Elektronlar göreli hızla, yani neredeyse ışık hızıyla hareket ettiği için bu ışınım güçlü biçimde ileri yönde toplanır: çoğunlukla elektronların uçuş yönünde, hastaya doğru çıkar. Tedavi kafasındaki konik bir düzleştirici filtre ardından şiddeti tüm ışınlama alanı boyunca eşit hale getirir.</translation>
    </message>
    <message>
        <source>Die Abbildung zeigt, mit diesem Programm berechnet, die fokussierende und achromatische Wirkung des Drei-Magnet-Systems. Die Magnete erscheinen grau wie in der Feldkarte des Programms, die Bahnen von fünf unterschiedlich schnellen Elektronen als dünne blaue Linien. Das Bündel tritt links ein, fächert sich hinter dem ersten Magneten auf und durchquert den zweiten in unterschiedlicher Tiefe. Im dritten Magneten läuft es wieder zusammen und verlässt ihn als eine einzige senkrechte Linie nach unten.</source>
        <translation>Bu programla hesaplanan şekil, üç mıknatıslı sistemin odaklayıcı ve akromatik etkisini gösterir. Mıknatıslar programın alan haritasındaki gibi gri, farklı hızdaki beş elektronun yörüngeleri ise ince mavi çizgiler olarak görünür. Demet soldan girer, birinci mıknatısın arkasında yelpaze gibi açılır ve ikincisini farklı derinliklerde geçer. Üçüncü mıknatısta yeniden toplanır ve onu aşağı doğru tek bir dikey çizgi olarak terk eder.</translation>
    </message>
    <message>
        <source>Bahnen von fünf unterschiedlich schnellen Elektronen bei den Beispieleinstellungen des Programms: Alle enden im Target.</source>
        <translation>Programın örnek ayarlarında farklı hızdaki beş elektronun yörüngeleri: hepsi hedefte son bulur.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Görev %1 / %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Görev</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Çözüldü</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>Çözüm gösterildi</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>hayır</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst.</source>
        <translation>
            <numerusform>%n görevden %1 tanesi çözüldü.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabe %1: %2, %3, %4, %5.</source>
        <translation>Görev %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Aufgabe %1: nicht begonnen.</source>
        <translation>Görev %1: başlanmadı.</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>çözüldü</translation>
    </message>
    <message>
        <source>nicht gelöst</source>
        <translation>çözülmedi</translation>
    </message>
    <message numerus="yes">
        <source>%n Prüfungen</source>
        <translation>
            <numerusform>%n kontrol</numerusform>
        </translation>
    </message>
    <message>
        <source>mit Tipp</source>
        <translation>ipucuyla</translation>
    </message>
    <message>
        <source>ohne Tipp</source>
        <translation>ipucusuz</translation>
    </message>
    <message>
        <source>Lösung angesehen</source>
        <translation>çözüme bakıldı</translation>
    </message>
    <message>
        <source>Lösung nicht angesehen</source>
        <translation>çözüme bakılmadı</translation>
    </message>
    <message>
        <source>Der gespeicherte Stand der Lektion ist nicht lesbar.</source>
        <translation>Dersin kaydedilmiş durumu okunamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst</source>
        <translation>
            <numerusform>%n görevden %1 tanesi çözüldü</numerusform>
        </translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>başlanmadı</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Messwerte</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>Einstellung teilen</source>
        <translation>Ayarı paylaş</translation>
    </message>
    <message>
        <source>Trefferbänder</source>
        <translation>İsabet şeritleri</translation>
    </message>
    <message>
        <source>Karte der Feldeinstellungen</source>
        <translation>Alan ayarları haritası</translation>
    </message>
    <message>
        <source>%1 – Startwerte</source>
        <translation>%1 – başlangıç değerleri</translation>
    </message>
    <message>
        <source>Aufgabe: B3 finden</source>
        <translation>Görev: B3&apos;ü bul</translation>
    </message>
    <message>
        <source>Aufgabe: B1 und B3 finden</source>
        <translation>Görev: B1 ve B3&apos;ü bul</translation>
    </message>
    <message>
        <source>Aufgabe: schmales Fenster</source>
        <translation>Görev: dar pencere</translation>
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
        <translation>Dil</translation>
    </message>
    <message>
        <source>Aufgabe Nummer …</source>
        <translation>Görev numarası …</translation>
    </message>
    <message>
        <source>Die Einstellung ist in der Zwischenablage.</source>
        <translation>Ayar panoya kopyalandı.</translation>
    </message>
    <message>
        <source>Für die Lernplattform …</source>
        <translation>Öğrenme platformu için …</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen …</source>
        <translation>Ders hazırla …</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Sınıfa ver</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Çalışma kağıdını kaydet …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Çalışma kağıdını yazdır</translation>
    </message>
    <message>
        <source>Lösungen drucken</source>
        <translation>Çözümleri yazdır</translation>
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
        <translation>Ortadakine göre hız (%)</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Spalte (px)</source>
        <translation>Sütun (px)</translation>
    </message>
    <message>
        <source>Zeile (px)</source>
        <translation>Satır (px)</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>im Target</source>
        <translation>hedefte</translation>
    </message>
    <message>
        <source>über den linken Rand</source>
        <translation>sol kenardan çıktı</translation>
    </message>
    <message>
        <source>über den rechten Rand</source>
        <translation>sağ kenardan çıktı</translation>
    </message>
    <message>
        <source>über den oberen Rand</source>
        <translation>üst kenardan çıktı</translation>
    </message>
    <message>
        <source>über den unteren Rand</source>
        <translation>alt kenardan çıktı</translation>
    </message>
    <message>
        <source>an der Schrittgrenze</source>
        <translation>adım sınırında durdu</translation>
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
        <translation>Hedefin üst kenarı: %1 px</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Die Einstellung ist länger als %1 Zeichen</source>
        <translation>Ayar %1 karakterden uzun</translation>
    </message>
    <message>
        <source>„%1“ ist keine Angabe der Form Name=Wert</source>
        <translation>“%1” ad=değer biçiminde değil</translation>
    </message>
    <message>
        <source>Unbekannte Einstellung „%1“</source>
        <translation>Bilinmeyen ayar “%1”</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ ist zweimal angegeben</source>
        <translation>“%1” ayarı iki kez verilmiş</translation>
    </message>
    <message>
        <source>Die Einstellung „%1“ hat keinen Wert</source>
        <translation>“%1” ayarının değeri yok</translation>
    </message>
    <message>
        <source>Der Wert „%2“ für %1 ist keine Zahl</source>
        <translation>%1 için “%2” değeri bir sayı değil</translation>
    </message>
    <message>
        <source>%1 = %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 = %2, %3 ile %4 arasında değil</translation>
    </message>
    <message>
        <source>%1 = %2 liegt zwischen zwei Stufen des Schiebereglers</source>
        <translation>%1 = %2, kaydırıcının iki adımı arasında kalıyor</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ ist keine Liste von 1 bis %2 Aufgabennummern mit Kommas dazwischen</source>
        <translation>“%1” dersi, virgüllerle ayrılmış 1 ile %2 arası görev numarasından oluşan bir liste değil</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; es gibt %2</source>
        <translation>“%1” dili yok; olanlar: %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>monoenergetisch</source>
        <translation>monoenerjetik</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdispersion: %1 %</source>
        <translation>Hız dağılımı: %%1</translation>
    </message>
    <message>
        <source>Im Target: %1 von %2 Elektronen</source>
        <translation>Hedefteki elektron: %1 / %2</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Aufgabe %1. Gegeben sind %2, %3 und %4. Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Görev %1. Verilenler: %2, %3 ve %4. Beş elektronun hepsi hedefe ulaşacak şekilde B3&apos;ü ayarlayın.</translation>
    </message>
    <message>
        <source>Aufgabe %1. Gegeben sind %2 und %3. Stelle B1 und B3 so ein, dass alle fünf Elektronen im Target ankommen.</source>
        <translation>Görev %1. Verilenler: %2 ve %3. Beş elektronun hepsi hedefe ulaşacak şekilde B1 ve B3&apos;ü ayarlayın.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeiten streuen stark, das Fenster der Lösungen ist schmal.</source>
        <translation>Hızlar çok dağınık, çözüm penceresi dar.</translation>
    </message>
    <message>
        <source>Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.</source>
        <translation>Çözüldü, beş elektronun hepsi hedefte, ilk kontrolde.</translation>
    </message>
    <message>
        <source>%1 von 5 Elektronen im Target.</source>
        <translation>5 elektrondan %1 tanesi hedefte.</translation>
    </message>
    <message>
        <source>Elektron %1 %2 bei Spalte %3, Zeile %4.</source>
        <translation>Elektron %1, sütun %3, satır %4 konumunda %2.</translation>
    </message>
    <message>
        <source>Es fehlen die langsameren Elektronen.</source>
        <translation>Daha yavaş elektronlar eksik.</translation>
    </message>
    <message>
        <source>Es fehlen die schnelleren Elektronen.</source>
        <translation>Daha hızlı elektronlar eksik.</translation>
    </message>
    <message>
        <source>Mach B1 größer.</source>
        <translation>B1&apos;i artırın.</translation>
    </message>
    <message>
        <source>Mach B1 kleiner.</source>
        <translation>B1&apos;i azaltın.</translation>
    </message>
    <message>
        <source>Mach B3 größer.</source>
        <translation>B3&apos;ü artırın.</translation>
    </message>
    <message>
        <source>Mach B3 kleiner.</source>
        <translation>B3&apos;ü azaltın.</translation>
    </message>
    <message>
        <source>Ein Tipp. Mit B1 = %1 kommen alle fünf für B3 von %2 bis %3 ins Target.</source>
        <translation>Bir ipucu. B1 = %1 iken B3 %2 ile %3 arasındaysa beşi de hedefe ulaşır.</translation>
    </message>
    <message>
        <source>Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.</source>
        <translation>%1 numaralı görev yok; görevlerin numaraları %2 ile %3 arasındadır.</translation>
    </message>
    <message>
        <source>Stelle die freien Regler ein und drücke dann „Prüfen“.</source>
        <translation>Serbest kaydırıcıları ayarlayın, sonra “Kontrol et” düğmesine basın.</translation>
    </message>
    <message>
        <source>Prüfung %1: %2</source>
        <translation>Kontrol %1: %2</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1.</source>
        <translation>Çözüm ayarlandı: %1.</translation>
    </message>
    <message>
        <source>Die Lösung ist eingestellt: %1 und %2.</source>
        <translation>Çözüm ayarlandı: %1 ve %2.</translation>
    </message>
    <message>
        <source>Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.</source>
        <translation>Gösterilen çözümle beş elektronun hepsi hedefte.</translation>
    </message>
    <message numerus="yes">
        <source>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</source>
        <translation>
            <numerusform>Çözüldü, beş elektronun hepsi hedefte, %n kontrolden sonra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gib eine Nummer von %1 bis %2 ein.</source>
        <translation>%1 ile %2 arasında bir numara girin.</translation>
    </message>
    <message>
        <source>Gib 1 bis %1 Nummern von %2 bis %3 ein, mit Kommas dazwischen.</source>
        <translation>%2 ile %3 arasında 1 ile %1 arası numara girin, aralarına virgül koyun.</translation>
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
        <translation>Alan B1, B2</translation>
    </message>
    <message>
        <source>Dispersion der Geschwindigkeit</source>
        <translation>Hız dağılımı</translation>
    </message>
    <message>
        <source>Magnetfeld B3</source>
        <translation>Alan B3</translation>
    </message>
    <message>
        <source>Position des Targets</source>
        <translation>Hedefin konumu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Örnek</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Bahnwender, 2026</source>
        <translation>Bahnwender, 2026</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Elektronen im Target: 0</source>
        <translation>Hedefteki elektron: 0</translation>
    </message>
    <message>
        <source>bis 5</source>
        <translation>ila 5</translation>
    </message>
    <message>
        <source>Messwerte der fünf Elektronen</source>
        <translation>Beş elektronun ölçümleri</translation>
    </message>
    <message>
        <source>Wo der Strahl ins Target trifft</source>
        <translation>Demetin hedefe çarptığı yer</translation>
    </message>
    <message>
        <source>B3 ↑</source>
        <translation>B3 ↑</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine Einstellung von B1 und B3; seine Farbe sagt, wie viele der fünf Elektronen dabei im Target ankommen. Das helle Band der Fünfen zeigt, welches B3 zu welchem B1 gehört, damit Elektronen verschiedener Geschwindigkeit wieder zusammenfinden: Dort ist das Magnetsystem achromatisch.</source>
        <translation>Her nokta bir B1 ve B3 ayarıdır; rengi, o ayarda beş elektrondan kaçının hedefe ulaştığını gösterir. Beşlerin açık renkli şeridi, farklı hızdaki elektronların yeniden bir araya gelmesi için hangi B3&apos;ün hangi B1&apos;e ait olduğunu gösterir: orada mıknatıs sistemi akromatiktir.</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>Rahmen bei %1 und %2</source>
        <translation>Çerçeve: %1 ve %2</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Kontrol et</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Çözümü göster</translation>
    </message>
    <message>
        <source>Aufgabe beenden</source>
        <translation>Görevi bitir</translation>
    </message>
    <message>
        <source>B1, B2 = −B1 →</source>
        <translation>B1, B2 = −B1 →</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Hedefteki elektronlar</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Hesaplanıyor…</translation>
    </message>
    <message>
        <source>Die Karte ließ sich nicht berechnen.</source>
        <translation>Harita hesaplanamadı.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Übersicht der Lektion</source>
        <translation>Ders özeti</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe (1000 bis 3999)</source>
        <translation>Görev numarası (1000 ile 3999 arası)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Nummern der Aufgaben, mit Kommas dazwischen</source>
        <translation>Görev numaraları, aralarında virgülle</translation>
    </message>
    <message>
        <source>Lektion zusammenstellen</source>
        <translation>Ders hazırla</translation>
    </message>
    <message>
        <source>Stufe 1: B3 finden</source>
        <translation>Seviye 1: B3&apos;ü bul</translation>
    </message>
    <message>
        <source>Stufe 2: B1 und B3 finden</source>
        <translation>Seviye 2: B1 ve B3&apos;ü bul</translation>
    </message>
    <message>
        <source>Stufe 3: schmales Fenster</source>
        <translation>Seviye 3: dar pencere</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Andere zeigen</source>
        <translation>Başkalarını göster</translation>
    </message>
    <message>
        <source>Die Lektion (höchstens zehn Aufgaben)</source>
        <translation>Ders (en fazla on görev)</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Herausnehmen</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Link der Lektion</source>
        <translation>Dersin bağlantısı</translation>
    </message>
    <message>
        <source>Befehlszeile</source>
        <translation>Komut satırı</translation>
    </message>
    <message>
        <source>Lektion starten</source>
        <translation>Dersi başlat</translation>
    </message>
    <message>
        <source>An die Klasse geben</source>
        <translation>Sınıfa ver</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Arbeitsblatt: Elektronen ins Target lenken</source>
        <translation>Çalışma kağıdı: elektronları hedefe yönlendirmek</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Çözümler</translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ________   Datum: ____________</source>
        <translation>Ad: ____________________   Sınıf: ________   Tarih: ____________</translation>
    </message>
    <message>
        <source>Link der Lektion:</source>
        <translation>Dersin bağlantısı:</translation>
    </message>
    <message>
        <source>Elektronen im Target</source>
        <translation>Hedefteki elektronlar</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Deneme</translation>
    </message>
    <message>
        <source>B1 = %1</source>
        <translation>B1 = %1</translation>
    </message>
    <message>
        <source>%1: alle fünf im Target von %2 bis %3, mit %4</source>
        <translation>%1: %4 ile beşi de %2 ile %3 arasında hedefte</translation>
    </message>
    <message>
        <source>Für ein Arbeitsblatt zuerst eine Aufgabe oder eine Lektion stellen.</source>
        <translation>Çalışma kağıdı için önce bir görev veya ders açın.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2</source>
        <translation>Çalışma kağıdı %1 dosyasına yazılamadı: %2</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>calisma_kagidi.pdf</translation>
    </message>
    <message>
        <source>_loesungen</source>
        <translation>_cozumler</translation>
    </message>
</context>
<context>
    <name>end_screen</name>
    <message>
        <source>Das Programm ist beendet.</source>
        <translation>Program sona erdi.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Yeniden başlat</translation>
    </message>
</context>
<context>
    <name>learning_platform</name>
    <message>
        <source>Die Ergebnisse gehen jetzt nicht an die Lernplattform. Öffne die Aktivität dort noch einmal, damit sie gemeldet werden.</source>
        <translation>Sonuçlar şu anda öğrenme platformuna gitmiyor. Bildirilmeleri için etkinliği platformda yeniden açın.</translation>
    </message>
    <message>
        <source>Eine neue Lektion beginnt, mit ihrer ersten Aufgabe. Der gespeicherte Stand gehört zu einer anderen.</source>
        <translation>Yeni bir ders, ilk göreviyle başlıyor. Kaydedilmiş durum başka bir derse ait.</translation>
    </message>
</context>
</TS>
