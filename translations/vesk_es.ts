<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write the trace to &apos;%1&apos;: %2</source>
        <translation>no se puede escribir la traza en «%1»: %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>no se puede abrir una ventana: %1</translation>
    </message>
    <message>
        <source>no window system could be reached</source>
        <translation>no se pudo contactar con ningún sistema de ventanas</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>no hay pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 0 to %2</source>
        <translation>«%1» no es un número entero de 0 a %2</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>deal from the random source seeded with N, the same deals every time</source>
        <translation>repartir con el generador aleatorio iniciado con N, las mismas manos cada vez</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>write a trace of play to FILE, one JSON line per event</source>
        <translation>escribir una traza del juego en ARCHIVO, una línea JSON por evento</translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation>necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>Usage: vesk [OPTION]...</source>
        <translation>Uso: vesk [OPCIÓN]...</translation>
    </message>
    <message>
        <source>Play Vesk, the card game for two, against the computer.</source>
        <translation>Juegue a Vesk, el juego de cartas para dos, contra el ordenador.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value %2</source>
        <translation>%1 necesita un valor %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The start counter could not be kept.

%1

Nothing in the settings has been changed. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>No se pudo guardar el contador de inicios.

%1

No se ha cambiado nada en la configuración. «Nueva partida» en el menú «Juego» empieza una partida.</translation>
    </message>
    <message>
        <source>the trace file</source>
        <translation>el archivo de traza</translation>
    </message>
    <message>
        <source>The trace stopped being written to %1: %2. The game goes on without it.</source>
        <translation>La traza ha dejado de escribirse en %1: %2. El juego sigue sin ella.</translation>
    </message>
    <message>
        <source>The zoom could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>No se pudo guardar el zoom.

%1

No se ha cambiado nada en la configuración.</translation>
    </message>
    <message>
        <source>the start counter</source>
        <translation>el contador de inicios</translation>
    </message>
    <message>
        <source>The start counter could not be written.

%1

This start is kept and counted as soon as the settings file can be written. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>No se pudo escribir el contador de inicios.

%1

Este inicio se guarda y se cuenta en cuanto se pueda escribir el archivo de configuración. «Nueva partida» en el menú «Juego» empieza una partida.</translation>
    </message>
    <message>
        <source>The statistics could not be written.

%1

What was counted is kept and written as soon as the settings file can be written.</source>
        <translation>No se pudieron escribir las estadísticas.

%1

Lo contado se guarda y se escribirá en cuanto se pueda escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Some changes could not be written to the settings file and are lost as the program ends: %1.

%2</source>
        <translation>Algunos cambios no se pudieron escribir en el archivo de configuración y se pierden al cerrar el programa: %1.

%2</translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation>el zoom</translation>
    </message>
    <message>
        <source>The zoom could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>No se pudo escribir el zoom.

%1

Se guarda y se escribirá en cuanto se pueda escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>the statistics</source>
        <translation>las estadísticas</translation>
    </message>
    <message>
        <source>The zoom could not be restored.

%1

The table is shown at 100 %, and the file is left as it is until you choose a zoom in the &quot;View&quot; menu: that zoom then takes the value&apos;s place.</source>
        <translation>No se pudo restaurar el zoom.

%1

La mesa se muestra al 100 %, y el archivo se deja como está hasta que elija un zoom en el menú «Ver»: ese zoom ocupa entonces el lugar del valor.</translation>
    </message>
    <message>
        <source>The opponent could not be restored.

%1

The standard computer plays, and the file is left as it is until you choose an opponent in the &quot;Game&quot; menu: that choice then takes the value&apos;s place.</source>
        <translation>No se pudo restaurar el oponente.

%1

Juega el ordenador estándar, y el archivo se deja como está hasta que elija un oponente en el menú «Juego»: esa elección ocupa entonces el lugar del valor.</translation>
    </message>
    <message>
        <source>the opponent</source>
        <translation>el oponente</translation>
    </message>
    <message>
        <source>The opponent could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>No se pudo escribir el oponente.

%1

Se guarda y se escribirá en cuanto se pueda escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>The opponent could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>No se pudo guardar el oponente.

%1

No se ha cambiado nada en la configuración.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>No se pudo leer el archivo de configuración «%1»: no se pudo abrir su carpeta «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: %3.</source>
        <translation>No se pudo leer el archivo de configuración «%1»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is a folder, not a file.</source>
        <translation>No se pudo leer el archivo de configuración «%1»: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is not a plain file.</source>
        <translation>No se pudo leer el archivo de configuración «%1»: no es un archivo normal.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 is neither a group, a value nor a comment: it has no &quot;=&quot;.</source>
        <translation>El archivo de configuración «%1» está dañado y no se pudo leer: la línea %4 no es un grupo, ni un valor, ni un comentario: no tiene «=».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 opens a group with &quot;[&quot; but has no &quot;]&quot;.</source>
        <translation>El archivo de configuración «%1» está dañado y no se pudo leer: la línea %4 abre un grupo con «[» pero no tiene «]».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be made: %3.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: no se pudo crear su carpeta «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: no se pudo abrir su carpeta «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be opened: %3.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: no se pudo abrir su archivo de bloqueo «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be looked at: %3.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: no se pudo examinar su archivo de bloqueo «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; is not a plain file.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: su archivo de bloqueo «%2» no es un archivo normal.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be locked: %3.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: no se pudo bloquear su archivo de bloqueo «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: another copy of the program has kept it locked (&quot;%2&quot;) for longer than %4 ms.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: otra instancia del programa lo mantiene bloqueado («%2») desde hace más de %4 ms.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: %3.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: a new copy of it could not be made in its folder: %3.</source>
        <translation>No se pudo escribir el archivo de configuración «%1»: no se pudo crear una copia nueva en su carpeta: %3.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>El valor «%1» del archivo de configuración «%2» está escrito más de una vez, en las líneas %4: el programa no puede saber cuál vale.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>El valor «%1» del grupo «%3» del archivo de configuración «%2» está escrito más de una vez, en las líneas %4: el programa no puede saber cuál vale.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>El valor «%1» del archivo de configuración «%2» es «%4», que no es un número entero.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>El valor «%1» del grupo «%3» del archivo de configuración «%2» es «%4», que no es un número entero.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>El valor «%1» del archivo de configuración «%2» es «%4», que está fuera de rango: debe estar entre %5 y %6.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>El valor «%1» del grupo «%3» del archivo de configuración «%2» es «%4», que está fuera de rango: debe estar entre %5 y %6.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>El valor «%1» del archivo de configuración «%2» es «%4», que no es ninguno de los valores %5.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>El valor «%1» del grupo «%3» del archivo de configuración «%2» es «%4», que no es ninguno de los valores %5.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the program does not follow</source>
        <translation>es un enlace simbólico, que el programa no sigue</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nothing more is counted until you reset the statistics.</source>
        <translation>No se cuenta nada más hasta que ponga a cero las estadísticas.</translation>
    </message>
    <message>
        <source>Nothing more is counted until the settings file is mended or removed.</source>
        <translation>No se cuenta nada más hasta que se repare o se elimine el archivo de configuración.</translation>
    </message>
    <message>
        <source>Changes to the statistics could not be written yet: they are kept, and written as soon as the settings file can be written.</source>
        <translation>Los cambios de las estadísticas aún no se han podido escribir: se guardan y se escribirán en cuanto se pueda escribir el archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Dealing...</source>
        <translation>Repartiendo...</translation>
    </message>
    <message>
        <source>We&apos;re choosing who&apos;s gonna lead first</source>
        <translation>Sorteamos quién sale primero</translation>
    </message>
    <message>
        <source>Click the pack to choose your card</source>
        <translation>Pulse el mazo para elegir su carta</translation>
    </message>
    <message>
        <source>I am leading first</source>
        <translation>Salgo yo primero</translation>
    </message>
    <message>
        <source>You are leading first</source>
        <translation>Sale usted primero</translation>
    </message>
    <message>
        <source>My turn</source>
        <translation>Me toca a mí</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Le toca a usted</translation>
    </message>
    <message>
        <source>Choose the card to play with</source>
        <translation>Elija la carta que va a jugar</translation>
    </message>
    <message>
        <source>Choose another card or cancel the lead</source>
        <translation>Elija otra carta o anule la salida</translation>
    </message>
    <message>
        <source>The trick is mine</source>
        <translation>La baza es mía</translation>
    </message>
    <message>
        <source>The trick is yours</source>
        <translation>La baza es suya</translation>
    </message>
    <message>
        <source>I HAVE GOT VESK</source>
        <translation>¡TENGO VESK!</translation>
    </message>
    <message>
        <source>I HAVE GOT MOLODKA</source>
        <translation>¡TENGO MOLODKA!</translation>
    </message>
    <message>
        <source>I HAVE GOT MOSCOW VESK</source>
        <translation>¡TENGO VESK DE MOSCÚ!</translation>
    </message>
    <message>
        <source>YOU HAVE GOT VESK</source>
        <translation>¡TIENE VESK!</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOLODKA</source>
        <translation>¡TIENE MOLODKA!</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOSCOW VESK</source>
        <translation>¡TIENE VESK DE MOSCÚ!</translation>
    </message>
    <message>
        <source>BUT YOU HAVE BEATEN IT!</source>
        <translation>¡PERO USTED LO HA BATIDO!</translation>
    </message>
    <message>
        <source>BUT I HAVE BEATEN IT!</source>
        <translation>¡PERO YO LO HE BATIDO!</translation>
    </message>
    <message>
        <source>We&apos;ve got the eggs! Replaying...</source>
        <translation>¡Empate a 60! Se reparte otra vez...</translation>
    </message>
    <message>
        <source>I HAVE LOST</source>
        <translation>HE PERDIDO</translation>
    </message>
    <message>
        <source>YOU HAVE LOST</source>
        <translation>HA PERDIDO USTED</translation>
    </message>
    <message>
        <source>WITH ADDITIONAL WINDOWS!</source>
        <translation>¡CON VENTANAS DE MÁS!</translation>
    </message>
    <message>
        <source>My card                 Your one</source>
        <translation>Mi carta                 La suya</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>System is out of resources!</source>
        <translation>¡El sistema se ha quedado sin recursos!</translation>
    </message>
    <message>
        <source>%1-st play is finished</source>
        <translation>%1.ª mano terminada</translation>
    </message>
    <message>
        <source>%1-nd play is finished</source>
        <translation>%1.ª mano terminada</translation>
    </message>
    <message>
        <source>%1-rd play is finished</source>
        <translation>%1.ª mano terminada</translation>
    </message>
    <message>
        <source>%1-th play is finished</source>
        <translation>%1.ª mano terminada</translation>
    </message>
    <message>
        <source>I&apos;ve got %1 points</source>
        <translation>Tengo %1 puntos</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 points</source>
        <translation>Tiene %1 puntos</translation>
    </message>
    <message>
        <source>Critical error!  Send file &quot;%1&quot; to %2</source>
        <translation>¡Error grave!  Envíe el archivo «%1» a %2</translation>
    </message>
    <message>
        <source>The log could not be written to &quot;%1&quot;: %2.</source>
        <translation>No se pudo escribir el registro en «%1»: %2.</translation>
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
        <translation>VESK DE MOSCÚ</translation>
    </message>
</context>
<context>
    <name>vesk::HelpWindow</name>
    <message>
        <source>Vesk Help</source>
        <translation>Ayuda de Vesk</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 does not exist.</source>
        <translation>No se puede mostrar la ayuda: el tema %1 no existe.</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 (%2) is missing from the program.</source>
        <translation>No se puede mostrar la ayuda: falta el tema %1 (%2) en el programa.</translation>
    </message>
</context>
<context>
    <name>vesk::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New deal</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>The table could not be shown at %1 %.</source>
        <translation>No se pudo mostrar la mesa al %1 %.</translation>
    </message>
    <message>
        <source>my points</source>
        <translation>mis puntos</translation>
    </message>
    <message>
        <source>your points</source>
        <translation>sus puntos</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>aún sin puntos</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Oponente</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;Honest</source>
        <translation>&amp;Honesto</translation>
    </message>
</context>
<context>
    <name>vesk::StatisticsDialog</name>
    <message>
        <source>Reset statistics</source>
        <translation>Poner a cero las estadísticas</translation>
    </message>
    <message>
        <source>%1 won in a row</source>
        <translation>%1 ganadas seguidas</translation>
    </message>
    <message>
        <source>%1 lost in a row</source>
        <translation>%1 perdidas seguidas</translation>
    </message>
    <message>
        <source>%1 (%2 per finished match)</source>
        <translation>%1 (%2 por partida terminada)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Ganadas:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdidas:</translation>
    </message>
    <message>
        <source>Share won:</source>
        <translation>Porcentaje ganado:</translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation>Racha actual:</translation>
    </message>
    <message>
        <source>Longest winning run:</source>
        <translation>Racha ganadora más larga:</translation>
    </message>
    <message>
        <source>Longest losing run:</source>
        <translation>Racha perdedora más larga:</translation>
    </message>
    <message>
        <source>Deals played:</source>
        <translation>Manos jugadas:</translation>
    </message>
    <message>
        <source>Windows you received:</source>
        <translation>Ventanas recibidas por usted:</translation>
    </message>
    <message>
        <source>Windows the computer received:</source>
        <translation>Ventanas recibidas por el ordenador:</translation>
    </message>
    <message>
        <source>Unfinished matches:</source>
        <translation>Partidas sin terminar:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1

They are as they were.</source>
        <translation>No se pudieron poner a cero las estadísticas.

%1

Siguen como estaban.</translation>
    </message>
    <message>
        <source>Reset the statistics? Every figure goes back to 0, and this cannot be undone.</source>
        <translation>¿Poner a cero las estadísticas? Todas las cifras vuelven a 0, y no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 (no match finished yet)</source>
        <translation>%1 (ninguna partida terminada aún)</translation>
    </message>
    <message>
        <source>A match left by &quot;New deal&quot; or by closing the window once a trick of it has been taken, and before it is decided, is unfinished: it counts neither as won nor as lost, and it neither breaks nor extends a run. A match left before its first trick is not counted.</source>
        <translation>Una partida abandonada con «Nueva partida» o cerrando la ventana cuando ya se ha ganado una baza en ella, y antes de decidirse, queda sin terminar: no cuenta ni como ganada ni como perdida, y no corta ni alarga ninguna racha. Una partida abandonada antes de su primera baza no se cuenta.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Honest</source>
        <translation>Honesto</translation>
    </message>
    <message>
        <source>Against the honest computer: %1</source>
        <translation>Contra el ordenador honesto: %1</translation>
    </message>
</context>
<context>
    <name>vesk::TAboutDlg</name>
    <message>
        <source>Memory available to Winblows:    </source>
        <translation>Memoria disponible para Winblows:    </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>About Vesk</source>
        <translation>Acerca de Vesk</translation>
    </message>
    <message>
        <source>Card game</source>
        <translation>Juego de cartas</translation>
    </message>
    <message>
        <source>&apos;Vesk&apos;</source>
        <translation>«Vesk»</translation>
    </message>
    <message>
        <source>for Microshaft Winblows 95</source>
        <translation>para Microshaft Winblows 95</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Free software
by Xol software</source>
        <translation>Software libre
de Xol software</translation>
    </message>
    <message>
        <source>Vesk, the program&apos;s picture</source>
        <translation>Vesk, la imagen del programa</translation>
    </message>
</context>
<context>
    <name>vesk::TFirstStartDlg</name>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Bienvenido a Vesk, el juego de cartas para dos:
usted contra el ordenador.

Este juego es gratuito: no le debe nada a nadie.

Nos gustaría saber qué le parece. Escríbanos
con su opinión, sus comentarios y sus sugerencias,
y díganos qué ha hecho mal el ordenador.
También agradeceremos cualquier tipo de ayuda.

Puede pasar el juego a sus amigos como software
libre, siempre que siga siendo libre para ellos.

Las reglas están en la ayuda: menú «?», «Contenido».
Nuestra dirección está abajo. ¡Buena partida!</translation>
    </message>
</context>
<context>
    <name>vesk::TableScene</name>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>no suit</source>
        <translation>ningún palo</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>ninguna carta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>a card&apos;s name: its rank, then its suit, as in &quot;nine of hearts&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>trump: %1</source>
        <translation>triunfo: %1</translation>
    </message>
    <message numerus="yes">
        <source>pack: %n cards</source>
        <translation>
            <numerusform>mazo: %n carta</numerusform>
            <numerusform>mazo: %n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pack spread face down: %n cards</source>
        <translation>
            <numerusform>abanico boca abajo: %n carta</numerusform>
            <numerusform>abanico boca abajo: %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>My card: %1</source>
        <translation>Mi carta: %1</translation>
    </message>
    <message>
        <source>Your one: %1</source>
        <translation>La suya: %1</translation>
    </message>
    <message numerus="yes">
        <source>my windows: %n</source>
        <translation>
            <numerusform>mis ventanas: %n</numerusform>
            <numerusform>mis ventanas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>your windows: %n</source>
        <translation>
            <numerusform>sus ventanas: %n</numerusform>
            <numerusform>sus ventanas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>my hand: one card face down</source>
        <translation>mi mano: una carta boca abajo</translation>
    </message>
    <message numerus="yes">
        <source>my hand: %n cards face down</source>
        <translation>
            <numerusform>mi mano: %n carta boca abajo</numerusform>
            <numerusform>mi mano: %n cartas boca abajo</numerusform>
        </translation>
    </message>
    <message>
        <source>my card: %1</source>
        <translation>mi carta: %1</translation>
    </message>
    <message>
        <source>my combination: %1</source>
        <translation>mi combinación: %1</translation>
    </message>
    <message>
        <source>your combination: %1</source>
        <translation>su combinación: %1</translation>
    </message>
</context>
<context>
    <name>vesk::TableView</name>
    <message>
        <source>on the table</source>
        <translation>en la mesa</translation>
    </message>
    <message>
        <source>in your hand</source>
        <translation>en su mano</translation>
    </message>
    <message>
        <source>pick %1</source>
        <translation>sacar %1</translation>
    </message>
    <message>
        <source>card table</source>
        <translation>mesa de juego</translation>
    </message>
</context>
<context>
    <name>vesk::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
