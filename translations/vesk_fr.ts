<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write the trace to &apos;%1&apos;: %2</source>
        <translation>impossible d’écrire la trace dans « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>impossible d’ouvrir une fenêtre : %1</translation>
    </message>
    <message>
        <source>no window system could be reached</source>
        <translation>aucun système de fenêtres n’a pu être joint</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>aucun affichage (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 0 to %2</source>
        <translation>« %1 » n’est pas un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>deal from the random source seeded with N, the same deals every time</source>
        <translation>distribuer avec le générateur aléatoire initialisé par N, les mêmes donnes à chaque fois</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>write a trace of play to FILE, one JSON line per event</source>
        <translation>écrire une trace du jeu dans FICHIER, une ligne JSON par événement</translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation>demande un nom de fichier</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Usage: vesk [OPTION]...</source>
        <translation>Utilisation : vesk [OPTION]...</translation>
    </message>
    <message>
        <source>Play Vesk, the card game for two, against the computer.</source>
        <translation>Jouez à Vesk, le jeu de cartes à deux, contre l’ordinateur.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value %2</source>
        <translation>%1 demande une valeur %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The start counter could not be kept.

%1

Nothing in the settings has been changed. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>Le compteur de démarrages n’a pas pu être conservé.

%1

Rien n’a été modifié dans les réglages. « Nouvelle partie » dans le menu « Jeu » commence une partie.</translation>
    </message>
    <message>
        <source>the trace file</source>
        <translation>le fichier de trace</translation>
    </message>
    <message>
        <source>The trace stopped being written to %1: %2. The game goes on without it.</source>
        <translation>La trace n’est plus écrite dans %1 : %2. Le jeu continue sans elle.</translation>
    </message>
    <message>
        <source>The zoom could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>Le zoom n’a pas pu être conservé.

%1

Rien n’a été modifié dans les réglages.</translation>
    </message>
    <message>
        <source>the start counter</source>
        <translation>le compteur de démarrages</translation>
    </message>
    <message>
        <source>The start counter could not be written.

%1

This start is kept and counted as soon as the settings file can be written. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>Le compteur de démarrages n’a pas pu être écrit.

%1

Ce démarrage est gardé et compté dès que le fichier de réglages pourra être écrit. « Nouvelle partie » dans le menu « Jeu » commence une partie.</translation>
    </message>
    <message>
        <source>The statistics could not be written.

%1

What was counted is kept and written as soon as the settings file can be written.</source>
        <translation>Les statistiques n’ont pas pu être écrites.

%1

Ce qui a été compté est gardé et sera écrit dès que le fichier de réglages pourra l’être.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Some changes could not be written to the settings file and are lost as the program ends: %1.

%2</source>
        <translation>Certaines modifications n’ont pas pu être écrites dans le fichier de réglages et sont perdues à la fermeture du programme : %1.

%2</translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation>le zoom</translation>
    </message>
    <message>
        <source>The zoom could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>Le zoom n’a pas pu être écrit.

%1

Il est gardé et sera écrit dès que le fichier de réglages pourra l’être.</translation>
    </message>
    <message>
        <source>the statistics</source>
        <translation>les statistiques</translation>
    </message>
    <message>
        <source>The zoom could not be restored.

%1

The table is shown at 100 %, and the file is left as it is until you choose a zoom in the &quot;View&quot; menu: that zoom then takes the value&apos;s place.</source>
        <translation>Le zoom n’a pas pu être rétabli.

%1

La table est affichée à 100 %, et le fichier reste tel quel jusqu’à ce que vous choisissiez un zoom dans le menu « Affichage » : ce zoom prend alors la place de la valeur.</translation>
    </message>
    <message>
        <source>The opponent could not be restored.

%1

The standard computer plays, and the file is left as it is until you choose an opponent in the &quot;Game&quot; menu: that choice then takes the value&apos;s place.</source>
        <translation>Le choix de l’adversaire n’a pas pu être rétabli.

%1

C’est l’ordinateur standard qui joue, et le fichier reste tel quel jusqu’à ce que vous choisissiez un adversaire dans le menu « Jeu » : ce choix prend alors la place de la valeur.</translation>
    </message>
    <message>
        <source>the opponent</source>
        <translation>le choix de l’adversaire</translation>
    </message>
    <message>
        <source>The opponent could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>Le choix de l’adversaire n’a pas pu être écrit.

%1

Il est gardé et sera écrit dès que le fichier de réglages pourra l’être.</translation>
    </message>
    <message>
        <source>The opponent could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>Le choix de l’adversaire n’a pas pu être conservé.

%1

Rien n’a été modifié dans les réglages.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être lu : son dossier « %2 » n’a pas pu être ouvert : %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être lu : %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is a folder, not a file.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être lu : c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is not a plain file.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être lu : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 is neither a group, a value nor a comment: it has no &quot;=&quot;.</source>
        <translation>Le fichier de réglages « %1 » est endommagé et n’a pas pu être lu : la ligne %4 n’est ni un groupe, ni une valeur, ni un commentaire : elle n’a pas de « = ».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 opens a group with &quot;[&quot; but has no &quot;]&quot;.</source>
        <translation>Le fichier de réglages « %1 » est endommagé et n’a pas pu être lu : la ligne %4 ouvre un groupe par « [ » mais n’a pas de « ] ».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be made: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : son dossier « %2 » n’a pas pu être créé : %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : son dossier « %2 » n’a pas pu être ouvert : %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be opened: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : son fichier de verrou « %2 » n’a pas pu être ouvert : %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be looked at: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : son fichier de verrou « %2 » n’a pas pu être examiné : %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; is not a plain file.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : son fichier de verrou « %2 » n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be locked: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : son fichier de verrou « %2 » n’a pas pu être verrouillé : %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: another copy of the program has kept it locked (&quot;%2&quot;) for longer than %4 ms.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : une autre instance du programme le garde verrouillé (« %2 ») depuis plus de %4 ms.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: a new copy of it could not be made in its folder: %3.</source>
        <translation>Le fichier de réglages « %1 » n’a pas pu être écrit : une nouvelle copie n’a pas pu en être créée dans son dossier : %3.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>La valeur « %1 » du fichier de réglages « %2 » est écrite plusieurs fois, aux lignes %4 : le programme ne peut pas savoir laquelle compte.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>La valeur « %1 » du groupe « %3 » du fichier de réglages « %2 » est écrite plusieurs fois, aux lignes %4 : le programme ne peut pas savoir laquelle compte.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>La valeur « %1 » du fichier de réglages « %2 » est « %4 », qui n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>La valeur « %1 » du groupe « %3 » du fichier de réglages « %2 » est « %4 », qui n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>La valeur « %1 » du fichier de réglages « %2 » est « %4 », qui est hors limites : elle doit être comprise entre %5 et %6.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>La valeur « %1 » du groupe « %3 » du fichier de réglages « %2 » est « %4 », qui est hors limites : elle doit être comprise entre %5 et %6.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>La valeur « %1 » du fichier de réglages « %2 » est « %4 », qui n’est pas l’une des valeurs %5.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>La valeur « %1 » du groupe « %3 » du fichier de réglages « %2 » est « %4 », qui n’est pas l’une des valeurs %5.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the program does not follow</source>
        <translation>c’est un lien symbolique, que le programme ne suit pas</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nothing more is counted until you reset the statistics.</source>
        <translation>Plus rien n’est compté tant que vous ne remettez pas les statistiques à zéro.</translation>
    </message>
    <message>
        <source>Nothing more is counted until the settings file is mended or removed.</source>
        <translation>Plus rien n’est compté tant que le fichier de réglages n’est pas réparé ou supprimé.</translation>
    </message>
    <message>
        <source>Changes to the statistics could not be written yet: they are kept, and written as soon as the settings file can be written.</source>
        <translation>Les modifications des statistiques n’ont pas encore pu être écrites : elles sont gardées et seront écrites dès que le fichier de réglages pourra l’être.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Dealing...</source>
        <translation>Distribution...</translation>
    </message>
    <message>
        <source>We&apos;re choosing who&apos;s gonna lead first</source>
        <translation>On tire au sort qui entame</translation>
    </message>
    <message>
        <source>Click the pack to choose your card</source>
        <translation>Cliquez sur le talon pour tirer une carte</translation>
    </message>
    <message>
        <source>I am leading first</source>
        <translation>J’entame le premier</translation>
    </message>
    <message>
        <source>You are leading first</source>
        <translation>Vous entamez le premier</translation>
    </message>
    <message>
        <source>My turn</source>
        <translation>À moi de jouer</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>Choose the card to play with</source>
        <translation>Choisissez la carte à jouer</translation>
    </message>
    <message>
        <source>Choose another card or cancel the lead</source>
        <translation>Choisissez une autre carte ou annulez</translation>
    </message>
    <message>
        <source>The trick is mine</source>
        <translation>Le pli est à moi</translation>
    </message>
    <message>
        <source>The trick is yours</source>
        <translation>Le pli est à vous</translation>
    </message>
    <message>
        <source>I HAVE GOT VESK</source>
        <translation>J’AI UN VESK</translation>
    </message>
    <message>
        <source>I HAVE GOT MOLODKA</source>
        <translation>J’AI UNE MOLODKA</translation>
    </message>
    <message>
        <source>I HAVE GOT MOSCOW VESK</source>
        <translation>J’AI UN VESK DE MOSCOU</translation>
    </message>
    <message>
        <source>YOU HAVE GOT VESK</source>
        <translation>VOUS AVEZ UN VESK</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOLODKA</source>
        <translation>VOUS AVEZ UNE MOLODKA</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOSCOW VESK</source>
        <translation>VOUS AVEZ UN VESK DE MOSCOU</translation>
    </message>
    <message>
        <source>BUT YOU HAVE BEATEN IT!</source>
        <translation>MAIS VOUS L’AVEZ BATTU !</translation>
    </message>
    <message>
        <source>BUT I HAVE BEATEN IT!</source>
        <translation>MAIS JE L’AI BATTU !</translation>
    </message>
    <message>
        <source>We&apos;ve got the eggs! Replaying...</source>
        <translation>60 partout ! On redonne...</translation>
    </message>
    <message>
        <source>I HAVE LOST</source>
        <translation>J’AI PERDU</translation>
    </message>
    <message>
        <source>YOU HAVE LOST</source>
        <translation>VOUS AVEZ PERDU</translation>
    </message>
    <message>
        <source>WITH ADDITIONAL WINDOWS!</source>
        <translation>AVEC DES FENÊTRES EN PLUS !</translation>
    </message>
    <message>
        <source>My card                 Your one</source>
        <translation>Ma carte                 La vôtre</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>System is out of resources!</source>
        <translation>Le système manque de ressources !</translation>
    </message>
    <message>
        <source>%1-st play is finished</source>
        <translation>%1re donne terminée</translation>
    </message>
    <message>
        <source>%1-nd play is finished</source>
        <translation>%1e donne terminée</translation>
    </message>
    <message>
        <source>%1-rd play is finished</source>
        <translation>%1e donne terminée</translation>
    </message>
    <message>
        <source>%1-th play is finished</source>
        <translation>%1e donne terminée</translation>
    </message>
    <message>
        <source>I&apos;ve got %1 points</source>
        <translation>J’ai %1 points</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 points</source>
        <translation>Vous avez %1 points</translation>
    </message>
    <message>
        <source>Critical error!  Send file &quot;%1&quot; to %2</source>
        <translation>Erreur critique !  Envoyez le fichier « %1 » à %2</translation>
    </message>
    <message>
        <source>The log could not be written to &quot;%1&quot;: %2.</source>
        <translation>Le journal n’a pas pu être écrit dans « %1 » : %2.</translation>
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
        <translation>VESK DE MOSCOU</translation>
    </message>
</context>
<context>
    <name>vesk::HelpWindow</name>
    <message>
        <source>Vesk Help</source>
        <translation>Aide de Vesk</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 does not exist.</source>
        <translation>L’aide ne peut pas être affichée : la rubrique %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 (%2) is missing from the program.</source>
        <translation>L’aide ne peut pas être affichée : la rubrique %1 (%2) manque dans le programme.</translation>
    </message>
</context>
<context>
    <name>vesk::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New deal</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The table could not be shown at %1 %.</source>
        <translation>La table n’a pas pu être affichée à %1 %.</translation>
    </message>
    <message>
        <source>my points</source>
        <translation>mes points</translation>
    </message>
    <message>
        <source>your points</source>
        <translation>vos points</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>pas encore de points</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Adversaire</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Honest</source>
        <translation>&amp;Honnête</translation>
    </message>
</context>
<context>
    <name>vesk::StatisticsDialog</name>
    <message>
        <source>Reset statistics</source>
        <translation>Remettre les statistiques à zéro</translation>
    </message>
    <message>
        <source>%1 won in a row</source>
        <translation>%1 gagnées d’affilée</translation>
    </message>
    <message>
        <source>%1 lost in a row</source>
        <translation>%1 perdues d’affilée</translation>
    </message>
    <message>
        <source>%1 (%2 per finished match)</source>
        <translation>%1 (%2 par partie terminée)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation>Parties jouées :</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gagnées :</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdues :</translation>
    </message>
    <message>
        <source>Share won:</source>
        <translation>Part gagnée :</translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation>Série en cours :</translation>
    </message>
    <message>
        <source>Longest winning run:</source>
        <translation>Plus longue série gagnante :</translation>
    </message>
    <message>
        <source>Longest losing run:</source>
        <translation>Plus longue série perdante :</translation>
    </message>
    <message>
        <source>Deals played:</source>
        <translation>Donnes jouées :</translation>
    </message>
    <message>
        <source>Windows you received:</source>
        <translation>Fenêtres reçues par vous :</translation>
    </message>
    <message>
        <source>Windows the computer received:</source>
        <translation>Fenêtres reçues par l’ordinateur :</translation>
    </message>
    <message>
        <source>Unfinished matches:</source>
        <translation>Parties inachevées :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1

They are as they were.</source>
        <translation>Les statistiques n’ont pas pu être remises à zéro.

%1

Elles sont restées telles quelles.</translation>
    </message>
    <message>
        <source>Reset the statistics? Every figure goes back to 0, and this cannot be undone.</source>
        <translation>Remettre les statistiques à zéro ? Tous les chiffres reviennent à 0, et cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>%1 (no match finished yet)</source>
        <translation>%1 (aucune partie terminée)</translation>
    </message>
    <message>
        <source>A match left by &quot;New deal&quot; or by closing the window once a trick of it has been taken, and before it is decided, is unfinished: it counts neither as won nor as lost, and it neither breaks nor extends a run. A match left before its first trick is not counted.</source>
        <translation>Une partie quittée par « Nouvelle partie » ou en fermant la fenêtre une fois qu’un pli y a été remporté, et avant qu’elle soit décidée, est inachevée : elle ne compte ni comme gagnée ni comme perdue, et elle n’interrompt ni ne prolonge aucune série. Une partie quittée avant son premier pli n’est pas comptée.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Honest</source>
        <translation>Honnête</translation>
    </message>
    <message>
        <source>Against the honest computer: %1</source>
        <translation>Contre l’ordinateur honnête : %1</translation>
    </message>
</context>
<context>
    <name>vesk::TAboutDlg</name>
    <message>
        <source>Memory available to Winblows:    </source>
        <translation>Mémoire disponible pour Winblows :    </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>About Vesk</source>
        <translation>À propos de Vesk</translation>
    </message>
    <message>
        <source>Card game</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>&apos;Vesk&apos;</source>
        <translation>« Vesk »</translation>
    </message>
    <message>
        <source>for Microshaft Winblows 95</source>
        <translation>pour Microshaft Winblows 95</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software
by Xol software</source>
        <translation>Logiciel libre
par Xol software</translation>
    </message>
    <message>
        <source>Vesk, the program&apos;s picture</source>
        <translation>Vesk, l’image du programme</translation>
    </message>
</context>
<context>
    <name>vesk::TFirstStartDlg</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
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
        <translation>Bienvenue dans Vesk, le jeu de cartes à deux :
vous contre l’ordinateur.

Ce jeu est gratuit : vous ne devez rien à personne.

Dites-nous ce que vous en pensez : écrivez-nous
votre avis, vos remarques, vos suggestions,
et ce que l’ordinateur a mal fait.
Toute aide nous fera plaisir, aussi.

Vous pouvez donner le jeu à vos amis comme logiciel
libre, tant qu’il reste libre pour eux aussi.

Les règles sont dans l’aide : menu « ? », « Sommaire ».
Notre adresse est ci-dessous. Bonne partie !</translation>
    </message>
</context>
<context>
    <name>vesk::TableScene</name>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>no suit</source>
        <translation>aucune couleur</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>aucune carte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>a card&apos;s name: its rank, then its suit, as in &quot;nine of hearts&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>trump: %1</source>
        <translation>atout : %1</translation>
    </message>
    <message numerus="yes">
        <source>pack: %n cards</source>
        <translation>
            <numerusform>talon : %n carte</numerusform>
            <numerusform>talon : %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pack spread face down: %n cards</source>
        <translation>
            <numerusform>éventail face cachée : %n carte</numerusform>
            <numerusform>éventail face cachée : %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>My card: %1</source>
        <translation>Ma carte : %1</translation>
    </message>
    <message>
        <source>Your one: %1</source>
        <translation>La vôtre : %1</translation>
    </message>
    <message numerus="yes">
        <source>my windows: %n</source>
        <translation>
            <numerusform>mes fenêtres : %n</numerusform>
            <numerusform>mes fenêtres : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>your windows: %n</source>
        <translation>
            <numerusform>vos fenêtres : %n</numerusform>
            <numerusform>vos fenêtres : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>my hand: one card face down</source>
        <translation>ma main : une carte face cachée</translation>
    </message>
    <message numerus="yes">
        <source>my hand: %n cards face down</source>
        <translation>
            <numerusform>ma main : %n carte face cachée</numerusform>
            <numerusform>ma main : %n cartes face cachée</numerusform>
        </translation>
    </message>
    <message>
        <source>my card: %1</source>
        <translation>ma carte : %1</translation>
    </message>
    <message>
        <source>my combination: %1</source>
        <translation>ma combinaison : %1</translation>
    </message>
    <message>
        <source>your combination: %1</source>
        <translation>votre combinaison : %1</translation>
    </message>
</context>
<context>
    <name>vesk::TableView</name>
    <message>
        <source>on the table</source>
        <translation>sur la table</translation>
    </message>
    <message>
        <source>in your hand</source>
        <translation>dans votre main</translation>
    </message>
    <message>
        <source>pick %1</source>
        <translation>tirer %1</translation>
    </message>
    <message>
        <source>card table</source>
        <translation>table de jeu</translation>
    </message>
</context>
<context>
    <name>vesk::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
