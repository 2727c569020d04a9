<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write the trace to &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no window system could be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deal from the random source seeded with N, the same deals every time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a trace of play to FILE, one JSON line per event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vesk [OPTION]...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Vesk, the card game for two, against the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The start counter could not be kept.

%1

Nothing in the settings has been changed. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trace file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trace stopped being written to %1: %2. The game goes on without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zoom could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start counter could not be written.

%1

This start is kept and counted as soon as the settings file can be written. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics could not be written.

%1

What was counted is kept and written as soon as the settings file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some changes could not be written to the settings file and are lost as the program ends: %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zoom could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zoom could not be restored.

%1

The table is shown at 100 %, and the file is left as it is until you choose a zoom in the &quot;View&quot; menu: that zoom then takes the value&apos;s place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opponent could not be restored.

%1

The standard computer plays, and the file is left as it is until you choose an opponent in the &quot;Game&quot; menu: that choice then takes the value&apos;s place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opponent could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opponent could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 is neither a group, a value nor a comment: it has no &quot;=&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 opens a group with &quot;[&quot; but has no &quot;]&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be made: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be opened: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be looked at: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be locked: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: another copy of the program has kept it locked (&quot;%2&quot;) for longer than %4 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: a new copy of it could not be made in its folder: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link, which the program does not follow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nothing more is counted until you reset the statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing more is counted until the settings file is mended or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to the statistics could not be written yet: they are kept, and written as soon as the settings file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Dealing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;re choosing who&apos;s gonna lead first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the pack to choose your card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am leading first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are leading first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the card to play with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another card or cancel the lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trick is mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trick is yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I HAVE GOT VESK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I HAVE GOT MOLODKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I HAVE GOT MOSCOW VESK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU HAVE GOT VESK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOLODKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOSCOW VESK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUT YOU HAVE BEATEN IT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUT I HAVE BEATEN IT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ve got the eggs! Replaying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I HAVE LOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU HAVE LOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WITH ADDITIONAL WINDOWS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My card                 Your one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System is out of resources!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-st play is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-nd play is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-rd play is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-th play is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;ve got %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve got %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error!  Send file &quot;%1&quot; to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be written to &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VESK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOLODKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOSCOW VESK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vesk::HelpWindow</name>
    <message>
        <source>Vesk Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 (%2) is missing from the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vesk::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be shown at %1 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>my points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Honest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vesk::StatisticsDialog</name>
    <message>
        <source>Reset statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 won in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 per finished match)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest winning run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest losing run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deals played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows you received:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows the computer received:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfinished matches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1

They are as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the statistics? Every figure goes back to 0, and this cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no match finished yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A match left by &quot;New deal&quot; or by closing the window once a trick of it has been taken, and before it is decided, is unfinished: it counts neither as won nor as lost, and it neither breaks nor extends a run. A match left before its first trick is not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against the honest computer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vesk::TAboutDlg</name>
    <message>
        <source>Memory available to Winblows:    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Vesk&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Microshaft Winblows 95</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software
by Xol software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesk, the program&apos;s picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vesk::TFirstStartDlg</name>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vesk::TableScene</name>
    <message>
        <source>spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>a card&apos;s name: its rank, then its suit, as in &quot;nine of hearts&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trump: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>pack: %n cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pack spread face down: %n cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>My card: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your one: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>my windows: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>your windows: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>my hand: one card face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>my hand: %n cards face down</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>my card: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>my combination: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your combination: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vesk::TableView</name>
    <message>
        <source>on the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in your hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pick %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vesk::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
