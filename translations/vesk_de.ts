<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write the trace to &apos;%1&apos;: %2</source>
        <translation>das Protokoll kann nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>es kann kein Fenster geöffnet werden: %1</translation>
    </message>
    <message>
        <source>no window system could be reached</source>
        <translation>kein Fenstersystem erreichbar</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>keine Anzeige (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 0 to %2</source>
        <translation>„%1“ ist keine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>deal from the random source seeded with N, the same deals every time</source>
        <translation>Karten mit dem Zufallsstartwert N geben, jedes Mal dieselben Runden</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>write a trace of play to FILE, one JSON line per event</source>
        <translation>ein Protokoll des Spiels in DATEI schreiben, eine JSON-Zeile je Ereignis</translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation>braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>Usage: vesk [OPTION]...</source>
        <translation>Aufruf: vesk [OPTION]...</translation>
    </message>
    <message>
        <source>Play Vesk, the card game for two, against the computer.</source>
        <translation>Spiele Vesk, das Kartenspiel für zwei, gegen den Computer.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value %2</source>
        <translation>%1 braucht einen Wert %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The start counter could not be kept.

%1

Nothing in the settings has been changed. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>Der Startzähler konnte nicht gespeichert werden.

%1

An den Einstellungen wurde nichts geändert. „Neue Partie“ im Menü „Spiel“ beginnt eine Partie.</translation>
    </message>
    <message>
        <source>the trace file</source>
        <translation>die Protokolldatei</translation>
    </message>
    <message>
        <source>The trace stopped being written to %1: %2. The game goes on without it.</source>
        <translation>Das Protokoll des Spiels wird nicht mehr nach %1 geschrieben: %2. Das Spiel geht ohne es weiter.</translation>
    </message>
    <message>
        <source>The zoom could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>Die Vergrößerung konnte nicht gespeichert werden.

%1

An den Einstellungen wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the start counter</source>
        <translation>der Startzähler</translation>
    </message>
    <message>
        <source>The start counter could not be written.

%1

This start is kept and counted as soon as the settings file can be written. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>Der Startzähler konnte nicht geschrieben werden.

%1

Dieser Start wird behalten und gezählt, sobald die Einstellungsdatei geschrieben werden kann. „Neue Partie“ im Menü „Spiel“ beginnt eine Partie.</translation>
    </message>
    <message>
        <source>The statistics could not be written.

%1

What was counted is kept and written as soon as the settings file can be written.</source>
        <translation>Die Statistik konnte nicht geschrieben werden.

%1

Was gezählt wurde, wird behalten und geschrieben, sobald die Einstellungsdatei geschrieben werden kann.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Some changes could not be written to the settings file and are lost as the program ends: %1.

%2</source>
        <translation>Einige Änderungen konnten nicht in die Einstellungsdatei geschrieben werden und gehen mit dem Ende des Programms verloren: %1.

%2</translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation>die Vergrößerung</translation>
    </message>
    <message>
        <source>The zoom could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>Die Vergrößerung konnte nicht geschrieben werden.

%1

Sie wird behalten und geschrieben, sobald die Einstellungsdatei geschrieben werden kann.</translation>
    </message>
    <message>
        <source>the statistics</source>
        <translation>die Statistik</translation>
    </message>
    <message>
        <source>The zoom could not be restored.

%1

The table is shown at 100 %, and the file is left as it is until you choose a zoom in the &quot;View&quot; menu: that zoom then takes the value&apos;s place.</source>
        <translation>Die Vergrößerung konnte nicht wiederhergestellt werden.

%1

Der Tisch wird in 100 % gezeigt, und die Datei bleibt, wie sie ist, bis du im Menü „Ansicht“ eine Vergrößerung wählst: Diese tritt dann an die Stelle des Werts.</translation>
    </message>
    <message>
        <source>The opponent could not be restored.

%1

The standard computer plays, and the file is left as it is until you choose an opponent in the &quot;Game&quot; menu: that choice then takes the value&apos;s place.</source>
        <translation>Die Wahl des Gegners konnte nicht wiederhergestellt werden.

%1

Es spielt der Standardcomputer, und die Datei bleibt, wie sie ist, bis du im Menü „Spiel“ einen Gegner wählst: Diese Wahl tritt dann an die Stelle des Werts.</translation>
    </message>
    <message>
        <source>the opponent</source>
        <translation>die Wahl des Gegners</translation>
    </message>
    <message>
        <source>The opponent could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>Die Wahl des Gegners konnte nicht geschrieben werden.

%1

Sie wird behalten und geschrieben, sobald die Einstellungsdatei geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The opponent could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>Die Wahl des Gegners konnte nicht gespeichert werden.

%1

An den Einstellungen wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden: Ihr Ordner „%2“ konnte nicht geöffnet werden: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is a folder, not a file.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden: Sie ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is not a plain file.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 is neither a group, a value nor a comment: it has no &quot;=&quot;.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt und konnte nicht gelesen werden: Zeile %4 ist weder eine Gruppe noch ein Wert noch ein Kommentar: Sie hat kein „=“.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 opens a group with &quot;[&quot; but has no &quot;]&quot;.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt und konnte nicht gelesen werden: Zeile %4 beginnt eine Gruppe mit „[“, hat aber kein „]“.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be made: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: Ihr Ordner „%2“ konnte nicht angelegt werden: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: Ihr Ordner „%2“ konnte nicht geöffnet werden: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be opened: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: Ihre Sperrdatei „%2“ konnte nicht geöffnet werden: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be looked at: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: Ihre Sperrdatei „%2“ konnte nicht geprüft werden: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; is not a plain file.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: Ihre Sperrdatei „%2“ ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be locked: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: Ihre Sperrdatei „%2“ konnte nicht gesperrt werden: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: another copy of the program has kept it locked (&quot;%2&quot;) for longer than %4 ms.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: Eine andere Instanz des Programms hält sie seit mehr als %4 ms gesperrt („%2“).</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: a new copy of it could not be made in its folder: %3.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht geschrieben werden: Eine neue Fassung davon konnte in ihrem Ordner nicht angelegt werden: %3.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>Der Wert „%1“ in der Einstellungsdatei „%2“ ist mehrmals eingetragen, in den Zeilen %4: Das Programm kann nicht entscheiden, welcher gilt.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>Der Wert „%1“ der Gruppe „%3“ in der Einstellungsdatei „%2“ ist mehrmals eingetragen, in den Zeilen %4: Das Programm kann nicht entscheiden, welcher gilt.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>Der Wert „%1“ in der Einstellungsdatei „%2“ ist „%4“, und das ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>Der Wert „%1“ der Gruppe „%3“ in der Einstellungsdatei „%2“ ist „%4“, und das ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>Der Wert „%1“ in der Einstellungsdatei „%2“ ist „%4“ und liegt außerhalb des erlaubten Bereichs: Er muss zwischen %5 und %6 liegen.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>Der Wert „%1“ der Gruppe „%3“ in der Einstellungsdatei „%2“ ist „%4“ und liegt außerhalb des erlaubten Bereichs: Er muss zwischen %5 und %6 liegen.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>Der Wert „%1“ in der Einstellungsdatei „%2“ ist „%4“, und das ist keiner der Werte %5.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>Der Wert „%1“ der Gruppe „%3“ in der Einstellungsdatei „%2“ ist „%4“, und das ist keiner der Werte %5.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the program does not follow</source>
        <translation>Es handelt sich um eine symbolische Verknüpfung, der das Programm nicht folgt</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nothing more is counted until you reset the statistics.</source>
        <translation>Es wird nichts mehr gezählt, bis du die Statistik zurücksetzt.</translation>
    </message>
    <message>
        <source>Nothing more is counted until the settings file is mended or removed.</source>
        <translation>Es wird nichts mehr gezählt, bis die Einstellungsdatei repariert oder entfernt ist.</translation>
    </message>
    <message>
        <source>Changes to the statistics could not be written yet: they are kept, and written as soon as the settings file can be written.</source>
        <translation>Änderungen der Statistik konnten noch nicht geschrieben werden: Sie werden behalten und geschrieben, sobald die Einstellungsdatei geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Dealing...</source>
        <translation>Es wird gegeben...</translation>
    </message>
    <message>
        <source>We&apos;re choosing who&apos;s gonna lead first</source>
        <translation>Wir losen aus, wer zuerst ausspielt</translation>
    </message>
    <message>
        <source>Click the pack to choose your card</source>
        <translation>Zieh eine Karte aus dem Stapel</translation>
    </message>
    <message>
        <source>I am leading first</source>
        <translation>Ich spiele zuerst aus</translation>
    </message>
    <message>
        <source>You are leading first</source>
        <translation>Du spielst zuerst aus</translation>
    </message>
    <message>
        <source>My turn</source>
        <translation>Ich bin dran</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>Choose the card to play with</source>
        <translation>Wähle die Karte, die du spielst</translation>
    </message>
    <message>
        <source>Choose another card or cancel the lead</source>
        <translation>Andere Karte wählen oder abbrechen</translation>
    </message>
    <message>
        <source>The trick is mine</source>
        <translation>Der Stich gehört mir</translation>
    </message>
    <message>
        <source>The trick is yours</source>
        <translation>Der Stich gehört dir</translation>
    </message>
    <message>
        <source>I HAVE GOT VESK</source>
        <translation>ICH HABE VESK</translation>
    </message>
    <message>
        <source>I HAVE GOT MOLODKA</source>
        <translation>ICH HABE MOLODKA</translation>
    </message>
    <message>
        <source>I HAVE GOT MOSCOW VESK</source>
        <translation>ICH HABE MOSKAUER VESK</translation>
    </message>
    <message>
        <source>YOU HAVE GOT VESK</source>
        <translation>DU HAST VESK</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOLODKA</source>
        <translation>DU HAST MOLODKA</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOSCOW VESK</source>
        <translation>DU HAST MOSKAUER VESK</translation>
    </message>
    <message>
        <source>BUT YOU HAVE BEATEN IT!</source>
        <translation>ABER DU HAST IHN GESCHLAGEN!</translation>
    </message>
    <message>
        <source>BUT I HAVE BEATEN IT!</source>
        <translation>ABER ICH HABE IHN GESCHLAGEN!</translation>
    </message>
    <message>
        <source>We&apos;ve got the eggs! Replaying...</source>
        <translation>60 zu 60! Es wird neu gegeben...</translation>
    </message>
    <message>
        <source>I HAVE LOST</source>
        <translation>ICH HABE VERLOREN</translation>
    </message>
    <message>
        <source>YOU HAVE LOST</source>
        <translation>DU HAST VERLOREN</translation>
    </message>
    <message>
        <source>WITH ADDITIONAL WINDOWS!</source>
        <translation>MIT ZUSÄTZLICHEN FENSTERN!</translation>
    </message>
    <message>
        <source>My card                 Your one</source>
        <translation>Meine Karte            Deine</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>System is out of resources!</source>
        <translation>Das System hat keine Ressourcen mehr!</translation>
    </message>
    <message>
        <source>%1-st play is finished</source>
        <translation>%1. Runde ist beendet</translation>
    </message>
    <message>
        <source>%1-nd play is finished</source>
        <translation>%1. Runde ist beendet</translation>
    </message>
    <message>
        <source>%1-rd play is finished</source>
        <translation>%1. Runde ist beendet</translation>
    </message>
    <message>
        <source>%1-th play is finished</source>
        <translation>%1. Runde ist beendet</translation>
    </message>
    <message>
        <source>I&apos;ve got %1 points</source>
        <translation>Ich habe %1 Punkte</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 points</source>
        <translation>Du hast %1 Punkte</translation>
    </message>
    <message>
        <source>Critical error!  Send file &quot;%1&quot; to %2</source>
        <translation>Schwerer Fehler!  Schicke die Datei „%1“ an %2</translation>
    </message>
    <message>
        <source>The log could not be written to &quot;%1&quot;: %2.</source>
        <translation>Das Fehlerprotokoll konnte nicht nach „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>VESK</source>
        <translation>VESK</translation>
    </message>
    <message>
        <source>MOLODKA</source>
        <translation>MOLODKA</translation>
    </message>
    <message>
        <source>MOSCOW VESK</source>
        <translation>MOSKAUER VESK</translation>
    </message>
</context>
<context>
    <name>vesk::HelpWindow</name>
    <message>
        <source>Vesk Help</source>
        <translation>Vesk-Hilfe</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 does not exist.</source>
        <translation>Die Hilfe kann nicht gezeigt werden: Das Thema %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 (%2) is missing from the program.</source>
        <translation>Die Hilfe kann nicht gezeigt werden: Das Thema %1 (%2) fehlt im Programm.</translation>
    </message>
</context>
<context>
    <name>vesk::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New deal</source>
        <translation>&amp;Neue Partie</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The table could not be shown at %1 %.</source>
        <translation>Der Tisch konnte nicht in %1 % gezeigt werden.</translation>
    </message>
    <message>
        <source>my points</source>
        <translation>meine Punkte</translation>
    </message>
    <message>
        <source>your points</source>
        <translation>deine Punkte</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>noch keine Punkte</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Gegner</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Honest</source>
        <translation>&amp;Ehrlich</translation>
    </message>
</context>
<context>
    <name>vesk::StatisticsDialog</name>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>%1 won in a row</source>
        <translation>%1 gewonnen in Folge</translation>
    </message>
    <message>
        <source>%1 lost in a row</source>
        <translation>%1 verloren in Folge</translation>
    </message>
    <message>
        <source>%1 (%2 per finished match)</source>
        <translation>%1 (%2 je beendete Partie)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation>Gespielte Partien:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Share won:</source>
        <translation>Anteil gewonnen:</translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation>Aktuelle Serie:</translation>
    </message>
    <message>
        <source>Longest winning run:</source>
        <translation>Längste Gewinnserie:</translation>
    </message>
    <message>
        <source>Longest losing run:</source>
        <translation>Längste Verlustserie:</translation>
    </message>
    <message>
        <source>Deals played:</source>
        <translation>Gespielte Runden:</translation>
    </message>
    <message>
        <source>Windows you received:</source>
        <translation>Deine Fenster:</translation>
    </message>
    <message>
        <source>Windows the computer received:</source>
        <translation>Fenster des Computers:</translation>
    </message>
    <message>
        <source>Unfinished matches:</source>
        <translation>Unbeendete Partien:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1

They are as they were.</source>
        <translation>Die Statistik konnte nicht zurückgesetzt werden.

%1

Sie ist unverändert.</translation>
    </message>
    <message>
        <source>Reset the statistics? Every figure goes back to 0, and this cannot be undone.</source>
        <translation>Statistik zurücksetzen? Alle Zahlen gehen auf 0 zurück, und das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 (no match finished yet)</source>
        <translation>%1 (noch keine Partie beendet)</translation>
    </message>
    <message>
        <source>A match left by &quot;New deal&quot; or by closing the window once a trick of it has been taken, and before it is decided, is unfinished: it counts neither as won nor as lost, and it neither breaks nor extends a run. A match left before its first trick is not counted.</source>
        <translation>Eine Partie, die mit „Neue Partie“ oder durch Schließen des Fensters verlassen wird, nachdem ein Stich darin genommen wurde, und bevor sie entschieden ist, bleibt unbeendet: Sie zählt weder als gewonnen noch als verloren und unterbricht oder verlängert keine Serie. Eine vor ihrem ersten Stich verlassene Partie wird nicht gezählt.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Honest</source>
        <translation>Ehrlich</translation>
    </message>
    <message>
        <source>Against the honest computer: %1</source>
        <translation>Gegen den ehrlichen Computer: %1</translation>
    </message>
</context>
<context>
    <name>vesk::TAboutDlg</name>
    <message>
        <source>Memory available to Winblows:    </source>
        <translation>Verfügbarer Speicher für Winblows:    </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>About Vesk</source>
        <translation>Über Vesk</translation>
    </message>
    <message>
        <source>Card game</source>
        <translation>Kartenspiel</translation>
    </message>
    <message>
        <source>&apos;Vesk&apos;</source>
        <translation>„Vesk“</translation>
    </message>
    <message>
        <source>for Microshaft Winblows 95</source>
        <translation>für Microshaft Winblows 95</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software
by Xol software</source>
        <translation>Freie Software
von Xol software</translation>
    </message>
    <message>
        <source>Vesk, the program&apos;s picture</source>
        <translation>Vesk, das Bild des Programms</translation>
    </message>
</context>
<context>
    <name>vesk::TFirstStartDlg</name>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vesk, the card game for two:
you against the computer.

This game is free: you owe nobody anything for it.

We would like to know what you think of it. Please
write to us with your opinion, your remarks and your
suggestions, and tell us what the computer did wrong.
We would be glad of help of any kind, too.

You may pass the game on to your friends as free
software, as long as it stays free for them as well.

The rules are in the help: menu &quot;?&quot;, &quot;Contents&quot;.
Our address is below. Have a good game!</source>
        <translation>Willkommen bei Vesk, dem Kartenspiel für zwei:
du gegen den Computer.

Dieses Spiel ist frei: Du schuldest niemandem etwas dafür.

Wir möchten gern wissen, was du davon hältst. Bitte
schreib uns deine Meinung, deine Anmerkungen und deine
Vorschläge, und sag uns, was der Computer falsch gemacht hat.
Über Hilfe jeder Art freuen wir uns auch.

Du darfst das Spiel als freie Software an Freunde
weitergeben, solange es auch für sie frei bleibt.

Die Regeln stehen in der Hilfe: Menü „?“, „Inhalt“.
Unsere Adresse steht unten. Viel Spaß beim Spiel!</translation>
    </message>
</context>
<context>
    <name>vesk::TableScene</name>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>no suit</source>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>a card&apos;s name: its rank, then its suit, as in &quot;nine of hearts&quot;</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>trump: %1</source>
        <translation>Trumpf: %1</translation>
    </message>
    <message numerus="yes">
        <source>pack: %n cards</source>
        <translation>
            <numerusform>Stapel: %n Karte</numerusform>
            <numerusform>Stapel: %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pack spread face down: %n cards</source>
        <translation>
            <numerusform>verdeckter Fächer: %n Karte</numerusform>
            <numerusform>verdeckter Fächer: %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>My card: %1</source>
        <translation>Meine Karte: %1</translation>
    </message>
    <message>
        <source>Your one: %1</source>
        <translation>Deine: %1</translation>
    </message>
    <message numerus="yes">
        <source>my windows: %n</source>
        <translation>
            <numerusform>meine Fenster: %n</numerusform>
            <numerusform>meine Fenster: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>your windows: %n</source>
        <translation>
            <numerusform>deine Fenster: %n</numerusform>
            <numerusform>deine Fenster: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>my hand: one card face down</source>
        <translation>meine Hand: eine verdeckte Karte</translation>
    </message>
    <message numerus="yes">
        <source>my hand: %n cards face down</source>
        <translation>
            <numerusform>meine Hand: %n verdeckte Karte</numerusform>
            <numerusform>meine Hand: %n verdeckte Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>my card: %1</source>
        <translation>meine Karte: %1</translation>
    </message>
    <message>
        <source>my combination: %1</source>
        <translation>meine Kombination: %1</translation>
    </message>
    <message>
        <source>your combination: %1</source>
        <translation>deine Kombination: %1</translation>
    </message>
</context>
<context>
    <name>vesk::TableView</name>
    <message>
        <source>on the table</source>
        <translation>auf dem Tisch</translation>
    </message>
    <message>
        <source>in your hand</source>
        <translation>in deiner Hand</translation>
    </message>
    <message>
        <source>pick %1</source>
        <translation>%1 ziehen</translation>
    </message>
    <message>
        <source>card table</source>
        <translation>Kartentisch</translation>
    </message>
</context>
<context>
    <name>vesk::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
