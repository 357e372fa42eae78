<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Hits</name>
    <message numerus="yes">
        <source>%1 und in %n weiteren Bereichen</source>
        <translation>
            <numerusform>%1 und in %n weiteren Bereich</numerusform>
            <numerusform>%1 und in %n weiteren Bereichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst.</source>
        <translation>
            <numerusform>%1 von %n Aufgabe gelöst.</numerusform>
            <numerusform>%1 von %n Aufgaben gelöst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Prüfungen</source>
        <translation>
            <numerusform>%n Prüfung</numerusform>
            <numerusform>%n Prüfungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Aufgaben gelöst</source>
        <translation>
            <numerusform>%1 von %n Aufgabe gelöst</numerusform>
            <numerusform>%1 von %n Aufgaben gelöst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message numerus="yes">
        <source>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</source>
        <translation>
            <numerusform>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfung.</numerusform>
            <numerusform>Gelöst, alle fünf Elektronen sind im Target, nach %n Prüfungen.</numerusform>
        </translation>
    </message>
</context>
</TS>
