<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write the trace to &apos;%1&apos;: %2</source>
        <translation>nie można zapisać śladu do „%1”: %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>nie można otworzyć okna: %1</translation>
    </message>
    <message>
        <source>no window system could be reached</source>
        <translation>nie udało się połączyć z żadnym systemem okien</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>brak ekranu (zmienna DISPLAY nie jest ustawiona)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 0 to %2</source>
        <translation>„%1” nie jest liczbą całkowitą od 0 do %2</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>deal from the random source seeded with N, the same deals every time</source>
        <translation>rozdawać z generatora losowego zainicjowanego liczbą N, za każdym razem te same rozdania</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>write a trace of play to FILE, one JSON line per event</source>
        <translation>zapisywać ślad gry w pliku PLIK, jeden wiersz JSON na zdarzenie</translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation>wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>wyświetlić tę pomoc i zakończyć</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>wyświetlić wersję i zakończyć</translation>
    </message>
    <message>
        <source>Usage: vesk [OPTION]...</source>
        <translation>Składnia: vesk [OPCJA]...</translation>
    </message>
    <message>
        <source>Play Vesk, the card game for two, against the computer.</source>
        <translation>Zagraj w Vesk, grę karcianą dla dwojga, przeciwko komputerowi.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 needs a value %2</source>
        <translation>%1 wymaga wartości %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The start counter could not be kept.

%1

Nothing in the settings has been changed. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>Nie udało się zapisać licznika uruchomień.

%1

W ustawieniach nic nie zmieniono. Partię rozpoczyna „Nowa partia” w menu „Gra”.</translation>
    </message>
    <message>
        <source>the trace file</source>
        <translation>pliku śladu</translation>
    </message>
    <message>
        <source>The trace stopped being written to %1: %2. The game goes on without it.</source>
        <translation>Ślad gry przestał być zapisywany do %1: %2. Gra toczy się dalej bez niego.</translation>
    </message>
    <message>
        <source>The zoom could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>Nie udało się zapamiętać powiększenia.

%1

W ustawieniach nic nie zmieniono.</translation>
    </message>
    <message>
        <source>the start counter</source>
        <translation>licznik uruchomień</translation>
    </message>
    <message>
        <source>The start counter could not be written.

%1

This start is kept and counted as soon as the settings file can be written. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>Nie udało się zapisać licznika uruchomień.

%1

To uruchomienie zostaje zachowane i policzone, gdy tylko plik ustawień da się zapisać. Partię rozpoczyna „Nowa partia” w menu „Gra”.</translation>
    </message>
    <message>
        <source>The statistics could not be written.

%1

What was counted is kept and written as soon as the settings file can be written.</source>
        <translation>Nie udało się zapisać statystyk.

%1

To, co policzono, zostaje zachowane i zapisane, gdy tylko plik ustawień da się zapisać.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Some changes could not be written to the settings file and are lost as the program ends: %1.

%2</source>
        <translation>Niektórych zmian nie udało się zapisać w pliku ustawień i przepadają wraz z zamknięciem programu: %1.

%2</translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation>powiększenie</translation>
    </message>
    <message>
        <source>The zoom could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>Nie udało się zapisać powiększenia.

%1

Zostaje zachowane i zapisane, gdy tylko plik ustawień da się zapisać.</translation>
    </message>
    <message>
        <source>the statistics</source>
        <translation>statystyki</translation>
    </message>
    <message>
        <source>The zoom could not be restored.

%1

The table is shown at 100 %, and the file is left as it is until you choose a zoom in the &quot;View&quot; menu: that zoom then takes the value&apos;s place.</source>
        <translation>Nie udało się przywrócić powiększenia.

%1

Stół jest pokazany w skali 100 %, a plik zostaje bez zmian, dopóki nie wybierzesz powiększenia w menu „Widok”: wtedy zajmie ono miejsce tej wartości.</translation>
    </message>
    <message>
        <source>The opponent could not be restored.

%1

The standard computer plays, and the file is left as it is until you choose an opponent in the &quot;Game&quot; menu: that choice then takes the value&apos;s place.</source>
        <translation>Nie udało się przywrócić wyboru przeciwnika.

%1

Gra zwykły komputer, a plik zostaje bez zmian, dopóki nie wybierzesz przeciwnika w menu „Gra”: wtedy ten wybór zajmie miejsce tej wartości.</translation>
    </message>
    <message>
        <source>the opponent</source>
        <translation>wybór przeciwnika</translation>
    </message>
    <message>
        <source>The opponent could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>Nie udało się zapisać wyboru przeciwnika.

%1

Zostaje zachowany i zapisany, gdy tylko plik ustawień da się zapisać.</translation>
    </message>
    <message>
        <source>The opponent could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>Nie udało się zapamiętać wyboru przeciwnika.

%1

W ustawieniach nic nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>Nie udało się odczytać pliku ustawień „%1”: nie udało się otworzyć jego folderu „%2”: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: %3.</source>
        <translation>Nie udało się odczytać pliku ustawień „%1”: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is a folder, not a file.</source>
        <translation>Nie udało się odczytać pliku ustawień „%1”: to folder, a nie plik.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is not a plain file.</source>
        <translation>Nie udało się odczytać pliku ustawień „%1”: to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 is neither a group, a value nor a comment: it has no &quot;=&quot;.</source>
        <translation>Plik ustawień „%1” jest uszkodzony i nie udało się go odczytać: wiersz %4 nie jest ani grupą, ani wartością, ani komentarzem: brak w nim „=”.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 opens a group with &quot;[&quot; but has no &quot;]&quot;.</source>
        <translation>Plik ustawień „%1” jest uszkodzony i nie udało się go odczytać: wiersz %4 otwiera grupę znakiem „[”, ale nie ma w nim „]”.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be made: %3.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: nie udało się utworzyć jego folderu „%2”: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: nie udało się otworzyć jego folderu „%2”: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be opened: %3.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: nie udało się otworzyć jego pliku blokady „%2”: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be looked at: %3.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: nie udało się sprawdzić jego pliku blokady „%2”: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; is not a plain file.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: jego plik blokady „%2” nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be locked: %3.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: nie udało się zablokować jego pliku blokady „%2”: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: another copy of the program has kept it locked (&quot;%2&quot;) for longer than %4 ms.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: inna kopia programu trzyma go zablokowanym („%2”) dłużej niż %4 ms.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: %3.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: a new copy of it could not be made in its folder: %3.</source>
        <translation>Nie udało się zapisać pliku ustawień „%1”: nie udało się utworzyć nowej kopii w jego folderze: %3.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>Wartość „%1” w pliku ustawień „%2” jest zapisana więcej niż raz, w wierszach %4: program nie może ustalić, która obowiązuje.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>Wartość „%1” w grupie „%3” pliku ustawień „%2” jest zapisana więcej niż raz, w wierszach %4: program nie może ustalić, która obowiązuje.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>Wartość „%1” w pliku ustawień „%2” to „%4”, a to nie jest liczba całkowita.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>Wartość „%1” w grupie „%3” pliku ustawień „%2” to „%4”, a to nie jest liczba całkowita.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>Wartość „%1” w pliku ustawień „%2” to „%4”, a to poza zakresem: musi wynosić od %5 do %6.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>Wartość „%1” w grupie „%3” pliku ustawień „%2” to „%4”, a to poza zakresem: musi wynosić od %5 do %6.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>Wartość „%1” w pliku ustawień „%2” to „%4”, a to nie jest żadna z wartości %5.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>Wartość „%1” w grupie „%3” pliku ustawień „%2” to „%4”, a to nie jest żadna z wartości %5.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the program does not follow</source>
        <translation>to dowiązanie symboliczne, za którym program nie podąża</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nothing more is counted until you reset the statistics.</source>
        <translation>Nic więcej nie jest liczone, dopóki nie wyzerujesz statystyk.</translation>
    </message>
    <message>
        <source>Nothing more is counted until the settings file is mended or removed.</source>
        <translation>Nic więcej nie jest liczone, dopóki plik ustawień nie zostanie naprawiony lub usunięty.</translation>
    </message>
    <message>
        <source>Changes to the statistics could not be written yet: they are kept, and written as soon as the settings file can be written.</source>
        <translation>Zmian w statystykach nie udało się jeszcze zapisać: zostają zachowane i zapisane, gdy tylko plik ustawień da się zapisać.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Dealing...</source>
        <translation>Rozdaję...</translation>
    </message>
    <message>
        <source>We&apos;re choosing who&apos;s gonna lead first</source>
        <translation>Losujemy, kto wychodzi pierwszy</translation>
    </message>
    <message>
        <source>Click the pack to choose your card</source>
        <translation>Kliknij talię, aby wybrać kartę</translation>
    </message>
    <message>
        <source>I am leading first</source>
        <translation>Wychodzę pierwszy</translation>
    </message>
    <message>
        <source>You are leading first</source>
        <translation>Wychodzisz pierwszy</translation>
    </message>
    <message>
        <source>My turn</source>
        <translation>Mój ruch</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Twój ruch</translation>
    </message>
    <message>
        <source>Choose the card to play with</source>
        <translation>Wybierz kartę do zagrania</translation>
    </message>
    <message>
        <source>Choose another card or cancel the lead</source>
        <translation>Wybierz inną kartę lub cofnij wyjście</translation>
    </message>
    <message>
        <source>The trick is mine</source>
        <translation>Lewa jest moja</translation>
    </message>
    <message>
        <source>The trick is yours</source>
        <translation>Lewa jest twoja</translation>
    </message>
    <message>
        <source>I HAVE GOT VESK</source>
        <translation>MAM VESK</translation>
    </message>
    <message>
        <source>I HAVE GOT MOLODKA</source>
        <translation>MAM MOŁODKĘ</translation>
    </message>
    <message>
        <source>I HAVE GOT MOSCOW VESK</source>
        <translation>MAM MOSKIEWSKI VESK</translation>
    </message>
    <message>
        <source>YOU HAVE GOT VESK</source>
        <translation>MASZ VESK</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOLODKA</source>
        <translation>MASZ MOŁODKĘ</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOSCOW VESK</source>
        <translation>MASZ MOSKIEWSKI VESK</translation>
    </message>
    <message>
        <source>BUT YOU HAVE BEATEN IT!</source>
        <translation>ALE TY JĄ POBIŁEŚ!</translation>
    </message>
    <message>
        <source>BUT I HAVE BEATEN IT!</source>
        <translation>ALE JA JĄ POBIŁEM!</translation>
    </message>
    <message>
        <source>We&apos;ve got the eggs! Replaying...</source>
        <translation>Po 60! Rozdajemy od nowa...</translation>
    </message>
    <message>
        <source>I HAVE LOST</source>
        <translation>PRZEGRAŁEM</translation>
    </message>
    <message>
        <source>YOU HAVE LOST</source>
        <translation>PRZEGRAŁEŚ</translation>
    </message>
    <message>
        <source>WITH ADDITIONAL WINDOWS!</source>
        <translation>Z DODATKOWYMI OKNAMI!</translation>
    </message>
    <message>
        <source>My card                 Your one</source>
        <translation>Moja karta             Twoja</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>System is out of resources!</source>
        <translation>Systemowi brakuje zasobów!</translation>
    </message>
    <message>
        <source>%1-st play is finished</source>
        <translation>%1. rozdanie zakończone</translation>
    </message>
    <message>
        <source>%1-nd play is finished</source>
        <translation>%1. rozdanie zakończone</translation>
    </message>
    <message>
        <source>%1-rd play is finished</source>
        <translation>%1. rozdanie zakończone</translation>
    </message>
    <message>
        <source>%1-th play is finished</source>
        <translation>%1. rozdanie zakończone</translation>
    </message>
    <message>
        <source>I&apos;ve got %1 points</source>
        <translation>Moje punkty: %1</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 points</source>
        <translation>Twoje punkty: %1</translation>
    </message>
    <message>
        <source>Critical error!  Send file &quot;%1&quot; to %2</source>
        <translation>Błąd krytyczny!  Wyślij plik „%1” na adres %2</translation>
    </message>
    <message>
        <source>The log could not be written to &quot;%1&quot;: %2.</source>
        <translation>Nie udało się zapisać dziennika do „%1”: %2.</translation>
    </message>
    <message>
        <source>VESK</source>
        <translation>VESK</translation>
    </message>
    <message>
        <source>MOLODKA</source>
        <translation>MOŁODKA</translation>
    </message>
    <message>
        <source>MOSCOW VESK</source>
        <translation>MOSKIEWSKI VESK</translation>
    </message>
</context>
<context>
    <name>vesk::HelpWindow</name>
    <message>
        <source>Vesk Help</source>
        <translation>Pomoc Vesk</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 does not exist.</source>
        <translation>Nie można pokazać pomocy: temat %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 (%2) is missing from the program.</source>
        <translation>Nie można pokazać pomocy: w programie brakuje tematu %1 (%2).</translation>
    </message>
</context>
<context>
    <name>vesk::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New deal</source>
        <translation>&amp;Nowa partia</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statystyki...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>The table could not be shown at %1 %.</source>
        <translation>Nie udało się pokazać stołu w skali %1 %.</translation>
    </message>
    <message>
        <source>my points</source>
        <translation>moje punkty</translation>
    </message>
    <message>
        <source>your points</source>
        <translation>twoje punkty</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>jeszcze bez punktów</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Przeciwnik</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standardowy</translation>
    </message>
    <message>
        <source>&amp;Honest</source>
        <translation>&amp;Uczciwy</translation>
    </message>
</context>
<context>
    <name>vesk::StatisticsDialog</name>
    <message>
        <source>Reset statistics</source>
        <translation>Zerowanie statystyk</translation>
    </message>
    <message>
        <source>%1 won in a row</source>
        <translation>wygrane z rzędu: %1</translation>
    </message>
    <message>
        <source>%1 lost in a row</source>
        <translation>przegrane z rzędu: %1</translation>
    </message>
    <message>
        <source>%1 (%2 per finished match)</source>
        <translation>%1 (%2 na ukończoną partię)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation>Rozegrane partie:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Wygrane:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Przegrane:</translation>
    </message>
    <message>
        <source>Share won:</source>
        <translation>Odsetek wygranych:</translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation>Obecna seria:</translation>
    </message>
    <message>
        <source>Longest winning run:</source>
        <translation>Najdłuższa seria wygranych:</translation>
    </message>
    <message>
        <source>Longest losing run:</source>
        <translation>Najdłuższa seria przegranych:</translation>
    </message>
    <message>
        <source>Deals played:</source>
        <translation>Rozegrane rozdania:</translation>
    </message>
    <message>
        <source>Windows you received:</source>
        <translation>Twoje okna:</translation>
    </message>
    <message>
        <source>Windows the computer received:</source>
        <translation>Okna komputera:</translation>
    </message>
    <message>
        <source>Unfinished matches:</source>
        <translation>Nieukończone partie:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1

They are as they were.</source>
        <translation>Nie udało się wyzerować statystyk.

%1

Pozostały bez zmian.</translation>
    </message>
    <message>
        <source>Reset the statistics? Every figure goes back to 0, and this cannot be undone.</source>
        <translation>Wyzerować statystyki? Wszystkie liczby wrócą do 0 i nie można tego cofnąć.</translation>
    </message>
    <message>
        <source>%1 (no match finished yet)</source>
        <translation>%1 (żadna partia jeszcze nie ukończona)</translation>
    </message>
    <message>
        <source>A match left by &quot;New deal&quot; or by closing the window once a trick of it has been taken, and before it is decided, is unfinished: it counts neither as won nor as lost, and it neither breaks nor extends a run. A match left before its first trick is not counted.</source>
        <translation>Partia przerwana przez „Nowa partia” albo zamknięcie okna, gdy wzięto w niej już lewę, a przed jej rozstrzygnięciem, jest nieukończona: nie liczy się ani jako wygrana, ani jako przegrana, i nie przerywa ani nie przedłuża żadnej serii. Partia przerwana przed pierwszą lewą nie jest liczona.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Honest</source>
        <translation>Uczciwy</translation>
    </message>
    <message>
        <source>Against the honest computer: %1</source>
        <translation>Przeciwko uczciwemu komputerowi: %1</translation>
    </message>
</context>
<context>
    <name>vesk::TAboutDlg</name>
    <message>
        <source>Memory available to Winblows:    </source>
        <translation>Pamięć dostępna dla Winblows:    </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznana</translation>
    </message>
    <message>
        <source>About Vesk</source>
        <translation>O programie Vesk</translation>
    </message>
    <message>
        <source>Card game</source>
        <translation>Gra karciana</translation>
    </message>
    <message>
        <source>&apos;Vesk&apos;</source>
        <translation>„Vesk”</translation>
    </message>
    <message>
        <source>for Microshaft Winblows 95</source>
        <translation>dla Microshaft Winblows 95</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software
by Xol software</source>
        <translation>Wolne oprogramowanie
od Xol software</translation>
    </message>
    <message>
        <source>Vesk, the program&apos;s picture</source>
        <translation>Vesk, obrazek programu</translation>
    </message>
</context>
<context>
    <name>vesk::TFirstStartDlg</name>
    <message>
        <source>Introduction</source>
        <translation>Wprowadzenie</translation>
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
        <translation>Witaj w Vesk, grze karcianej dla dwojga:
ty przeciwko komputerowi.

Ta gra jest darmowa: nikomu nic za nią nie jesteś winien.

Chcielibyśmy wiedzieć, co o niej myślisz. Napisz nam
swoją opinię, uwagi i propozycje,
i powiedz, co komputer zrobił źle.
Ucieszy nas też każda pomoc.

Możesz przekazać grę przyjaciołom jako wolne
oprogramowanie, o ile dla nich też pozostanie wolna.

Zasady są w pomocy: menu „?”, „Spis treści”.
Nasz adres jest poniżej. Miłej gry!</translation>
    </message>
</context>
<context>
    <name>vesk::TableScene</name>
    <message>
        <source>spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>no suit</source>
        <translation>bez koloru</translation>
    </message>
    <message>
        <source>six</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siódemka</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ósemka</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dziewiątka</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>walet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>król</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dziesiątka</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>brak karty</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>a card&apos;s name: its rank, then its suit, as in &quot;nine of hearts&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>trump: %1</source>
        <translation>atut: %1</translation>
    </message>
    <message numerus="yes">
        <source>pack: %n cards</source>
        <translation>
            <numerusform>talia: %n karta</numerusform>
            <numerusform>talia: %n karty</numerusform>
            <numerusform>talia: %n kart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pack spread face down: %n cards</source>
        <translation>
            <numerusform>wachlarz grzbietami do góry: %n karta</numerusform>
            <numerusform>wachlarz grzbietami do góry: %n karty</numerusform>
            <numerusform>wachlarz grzbietami do góry: %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>My card: %1</source>
        <translation>Moja karta: %1</translation>
    </message>
    <message>
        <source>Your one: %1</source>
        <translation>Twoja: %1</translation>
    </message>
    <message numerus="yes">
        <source>my windows: %n</source>
        <translation>
            <numerusform>moje okna: %n</numerusform>
            <numerusform>moje okna: %n</numerusform>
            <numerusform>moje okna: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>your windows: %n</source>
        <translation>
            <numerusform>twoje okna: %n</numerusform>
            <numerusform>twoje okna: %n</numerusform>
            <numerusform>twoje okna: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>my hand: one card face down</source>
        <translation>moja ręka: jedna karta grzbietem do góry</translation>
    </message>
    <message numerus="yes">
        <source>my hand: %n cards face down</source>
        <translation>
            <numerusform>moja ręka: %n karta grzbietem do góry</numerusform>
            <numerusform>moja ręka: %n karty grzbietem do góry</numerusform>
            <numerusform>moja ręka: %n kart grzbietem do góry</numerusform>
        </translation>
    </message>
    <message>
        <source>my card: %1</source>
        <translation>moja karta: %1</translation>
    </message>
    <message>
        <source>my combination: %1</source>
        <translation>moja kombinacja: %1</translation>
    </message>
    <message>
        <source>your combination: %1</source>
        <translation>twoja kombinacja: %1</translation>
    </message>
</context>
<context>
    <name>vesk::TableView</name>
    <message>
        <source>on the table</source>
        <translation>na stole</translation>
    </message>
    <message>
        <source>in your hand</source>
        <translation>w twojej ręce</translation>
    </message>
    <message>
        <source>pick %1</source>
        <translation>ciągnij %1</translation>
    </message>
    <message>
        <source>card table</source>
        <translation>stół do gry</translation>
    </message>
</context>
<context>
    <name>vesk::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
