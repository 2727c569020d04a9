<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write the trace to &apos;%1&apos;: %2</source>
        <translation>не удаётся записать трассировку в «%1»: %2</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>не удаётся открыть окно: %1</translation>
    </message>
    <message>
        <source>no window system could be reached</source>
        <translation>не удалось связаться ни с одной оконной системой</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>нет дисплея (переменная DISPLAY не задана)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 0 to %2</source>
        <translation>«%1» — не целое число от 0 до %2</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>deal from the random source seeded with N, the same deals every time</source>
        <translation>сдавать карты генератором случайных чисел с начальным значением N, каждый раз одни и те же партии</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>write a trace of play to FILE, one JSON line per event</source>
        <translation>записывать трассировку игры в ФАЙЛ, по строке JSON на событие</translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation>нужно имя файла</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>Usage: vesk [OPTION]...</source>
        <translation>Использование: vesk [ПАРАМЕТР]...</translation>
    </message>
    <message>
        <source>Play Vesk, the card game for two, against the computer.</source>
        <translation>Играйте в Vesk, карточную игру для двоих, против компьютера.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 needs a value %2</source>
        <translation>%1 требует значения %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The start counter could not be kept.

%1

Nothing in the settings has been changed. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>Не удалось сохранить счётчик запусков.

%1

В настройках ничего не изменено. Партию начинает «Новая игра» в меню «Игра».</translation>
    </message>
    <message>
        <source>the trace file</source>
        <translation>файл трассировки</translation>
    </message>
    <message>
        <source>The trace stopped being written to %1: %2. The game goes on without it.</source>
        <translation>Трассировка больше не пишется в %1: %2. Игра продолжается без неё.</translation>
    </message>
    <message>
        <source>The zoom could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>Не удалось сохранить масштаб.

%1

В настройках ничего не изменено.</translation>
    </message>
    <message>
        <source>the start counter</source>
        <translation>счётчик запусков</translation>
    </message>
    <message>
        <source>The start counter could not be written.

%1

This start is kept and counted as soon as the settings file can be written. &quot;New deal&quot; in the &quot;Game&quot; menu starts a match.</source>
        <translation>Не удалось записать счётчик запусков.

%1

Этот запуск сохранён и будет учтён, как только файл настроек можно будет записать. Партию начинает «Новая игра» в меню «Игра».</translation>
    </message>
    <message>
        <source>The statistics could not be written.

%1

What was counted is kept and written as soon as the settings file can be written.</source>
        <translation>Не удалось записать статистику.

%1

Подсчитанное сохранено и будет записано, как только файл настроек можно будет записать.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Some changes could not be written to the settings file and are lost as the program ends: %1.

%2</source>
        <translation>Некоторые изменения не удалось записать в файл настроек, и они теряются с завершением программы: %1.

%2</translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation>масштаб</translation>
    </message>
    <message>
        <source>The zoom could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>Не удалось записать масштаб.

%1

Он сохранён и будет записан, как только файл настроек можно будет записать.</translation>
    </message>
    <message>
        <source>the statistics</source>
        <translation>статистика</translation>
    </message>
    <message>
        <source>The zoom could not be restored.

%1

The table is shown at 100 %, and the file is left as it is until you choose a zoom in the &quot;View&quot; menu: that zoom then takes the value&apos;s place.</source>
        <translation>Не удалось восстановить масштаб.

%1

Стол показан в масштабе 100 %, а файл остаётся как есть, пока вы не выберете масштаб в меню «Вид»: тогда он займёт место этого значения.</translation>
    </message>
    <message>
        <source>The opponent could not be restored.

%1

The standard computer plays, and the file is left as it is until you choose an opponent in the &quot;Game&quot; menu: that choice then takes the value&apos;s place.</source>
        <translation>Не удалось восстановить выбор противника.

%1

Играет обычный компьютер, а файл остаётся как есть, пока вы не выберете противника в меню «Игра»: тогда этот выбор займёт место значения.</translation>
    </message>
    <message>
        <source>the opponent</source>
        <translation>выбор противника</translation>
    </message>
    <message>
        <source>The opponent could not be written.

%1

It is kept and written as soon as the settings file can be written.</source>
        <translation>Не удалось записать выбор противника.

%1

Он сохранён и будет записан, как только файл настроек можно будет записать.</translation>
    </message>
    <message>
        <source>The opponent could not be kept.

%1

Nothing in the settings has been changed.</source>
        <translation>Не удалось сохранить выбор противника.

%1

В настройках ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>Не удалось прочитать файл настроек «%1»: не удалось открыть его папку «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: %3.</source>
        <translation>Не удалось прочитать файл настроек «%1»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is a folder, not a file.</source>
        <translation>Не удалось прочитать файл настроек «%1»: это папка, а не файл.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read: it is not a plain file.</source>
        <translation>Не удалось прочитать файл настроек «%1»: это не обычный файл.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 is neither a group, a value nor a comment: it has no &quot;=&quot;.</source>
        <translation>Файл настроек «%1» повреждён, и его не удалось прочитать: строка %4 — не группа, не значение и не комментарий: в ней нет «=».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged and could not be read: line %4 opens a group with &quot;[&quot; but has no &quot;]&quot;.</source>
        <translation>Файл настроек «%1» повреждён, и его не удалось прочитать: строка %4 открывает группу знаком «[», но в ней нет «]».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be made: %3.</source>
        <translation>Не удалось записать файл настроек «%1»: не удалось создать его папку «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its folder &quot;%2&quot; could not be opened: %3.</source>
        <translation>Не удалось записать файл настроек «%1»: не удалось открыть его папку «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be opened: %3.</source>
        <translation>Не удалось записать файл настроек «%1»: не удалось открыть его файл блокировки «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be looked at: %3.</source>
        <translation>Не удалось записать файл настроек «%1»: не удалось проверить его файл блокировки «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; is not a plain file.</source>
        <translation>Не удалось записать файл настроек «%1»: его файл блокировки «%2» — не обычный файл.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: its lock file &quot;%2&quot; could not be locked: %3.</source>
        <translation>Не удалось записать файл настроек «%1»: не удалось заблокировать его файл блокировки «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: another copy of the program has kept it locked (&quot;%2&quot;) for longer than %4 ms.</source>
        <translation>Не удалось записать файл настроек «%1»: другая копия программы держит его заблокированным («%2») дольше %4 мс.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: %3.</source>
        <translation>Не удалось записать файл настроек «%1»: %3.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: a new copy of it could not be made in its folder: %3.</source>
        <translation>Не удалось записать файл настроек «%1»: не удалось создать новую копию файла в его папке: %3.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>Значение «%1» в файле настроек «%2» записано больше одного раза, в строках %4: программа не может определить, какое из них действует.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is written more than once, on lines %4: the program cannot tell which one holds.</source>
        <translation>Значение «%1» в группе «%3» файла настроек «%2» записано больше одного раза, в строках %4: программа не может определить, какое из них действует.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>Значение «%1» в файле настроек «%2» равно «%4», а это не целое число.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not a whole number.</source>
        <translation>Значение «%1» в группе «%3» файла настроек «%2» равно «%4», а это не целое число.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>Значение «%1» в файле настроек «%2» равно «%4», а это вне допустимого диапазона: оно должно быть от %5 до %6.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is out of range: it must be from %5 to %6.</source>
        <translation>Значение «%1» в группе «%3» файла настроек «%2» равно «%4», а это вне допустимого диапазона: оно должно быть от %5 до %6.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>Значение «%1» в файле настроек «%2» равно «%4», а это не одно из значений %5.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; in the group &quot;%3&quot; of the settings file &quot;%2&quot; is &quot;%4&quot;, which is not one of %5.</source>
        <translation>Значение «%1» в группе «%3» файла настроек «%2» равно «%4», а это не одно из значений %5.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the program does not follow</source>
        <translation>это символическая ссылка, по которой программа не переходит</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nothing more is counted until you reset the statistics.</source>
        <translation>Больше ничего не учитывается, пока вы не сбросите статистику.</translation>
    </message>
    <message>
        <source>Nothing more is counted until the settings file is mended or removed.</source>
        <translation>Больше ничего не учитывается, пока файл настроек не исправлен или не удалён.</translation>
    </message>
    <message>
        <source>Changes to the statistics could not be written yet: they are kept, and written as soon as the settings file can be written.</source>
        <translation>Изменения статистики пока не удалось записать: они сохранены и будут записаны, как только файл настроек можно будет записать.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Dealing...</source>
        <translation>Сдаю...</translation>
    </message>
    <message>
        <source>We&apos;re choosing who&apos;s gonna lead first</source>
        <translation>Разыгрываем, кто ходит первым</translation>
    </message>
    <message>
        <source>Click the pack to choose your card</source>
        <translation>Тяните карту из колоды</translation>
    </message>
    <message>
        <source>I am leading first</source>
        <translation>Я хожу первым</translation>
    </message>
    <message>
        <source>You are leading first</source>
        <translation>Вы ходите первым</translation>
    </message>
    <message>
        <source>My turn</source>
        <translation>Мой ход</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>Choose the card to play with</source>
        <translation>Выберите карту для хода</translation>
    </message>
    <message>
        <source>Choose another card or cancel the lead</source>
        <translation>Выберите другую или отмените ход</translation>
    </message>
    <message>
        <source>The trick is mine</source>
        <translation>Взятка моя</translation>
    </message>
    <message>
        <source>The trick is yours</source>
        <translation>Взятка ваша</translation>
    </message>
    <message>
        <source>I HAVE GOT VESK</source>
        <translation>У МЕНЯ ВЕСК</translation>
    </message>
    <message>
        <source>I HAVE GOT MOLODKA</source>
        <translation>У МЕНЯ МОЛОДКА</translation>
    </message>
    <message>
        <source>I HAVE GOT MOSCOW VESK</source>
        <translation>У МЕНЯ МОСКОВСКИЙ ВЕСК</translation>
    </message>
    <message>
        <source>YOU HAVE GOT VESK</source>
        <translation>У ВАС ВЕСК</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOLODKA</source>
        <translation>У ВАС МОЛОДКА</translation>
    </message>
    <message>
        <source>YOU HAVE GOT MOSCOW VESK</source>
        <translation>У ВАС МОСКОВСКИЙ ВЕСК</translation>
    </message>
    <message>
        <source>BUT YOU HAVE BEATEN IT!</source>
        <translation>НО ВЫ ЕЁ ПОБИЛИ!</translation>
    </message>
    <message>
        <source>BUT I HAVE BEATEN IT!</source>
        <translation>НО Я ЕЁ ПОБИЛ!</translation>
    </message>
    <message>
        <source>We&apos;ve got the eggs! Replaying...</source>
        <translation>Яйца! Переигрываем...</translation>
    </message>
    <message>
        <source>I HAVE LOST</source>
        <translation>Я ПРОИГРАЛ</translation>
    </message>
    <message>
        <source>YOU HAVE LOST</source>
        <translation>ВЫ ПРОИГРАЛИ</translation>
    </message>
    <message>
        <source>WITH ADDITIONAL WINDOWS!</source>
        <translation>С ЛИШНИМИ ОКНАМИ!</translation>
    </message>
    <message>
        <source>My card                 Your one</source>
        <translation>Моя карта             Ваша</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>System is out of resources!</source>
        <translation>Системе не хватает ресурсов!</translation>
    </message>
    <message>
        <source>%1-st play is finished</source>
        <translation>%1-я партия сыграна</translation>
    </message>
    <message>
        <source>%1-nd play is finished</source>
        <translation>%1-я партия сыграна</translation>
    </message>
    <message>
        <source>%1-rd play is finished</source>
        <translation>%1-я партия сыграна</translation>
    </message>
    <message>
        <source>%1-th play is finished</source>
        <translation>%1-я партия сыграна</translation>
    </message>
    <message>
        <source>I&apos;ve got %1 points</source>
        <translation>Мои очки: %1</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 points</source>
        <translation>Ваши очки: %1</translation>
    </message>
    <message>
        <source>Critical error!  Send file &quot;%1&quot; to %2</source>
        <translation>Критическая ошибка!  Отправьте файл «%1» на %2</translation>
    </message>
    <message>
        <source>The log could not be written to &quot;%1&quot;: %2.</source>
        <translation>Не удалось записать журнал в «%1»: %2.</translation>
    </message>
    <message>
        <source>VESK</source>
        <translation>ВЕСК</translation>
    </message>
    <message>
        <source>MOLODKA</source>
        <translation>МОЛОДКА</translation>
    </message>
    <message>
        <source>MOSCOW VESK</source>
        <translation>МОСКОВСКИЙ ВЕСК</translation>
    </message>
</context>
<context>
    <name>vesk::HelpWindow</name>
    <message>
        <source>Vesk Help</source>
        <translation>Справка Vesk</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 does not exist.</source>
        <translation>Справку нельзя показать: раздела %1 нет.</translation>
    </message>
    <message>
        <source>The help cannot be shown: topic %1 (%2) is missing from the program.</source>
        <translation>Справку нельзя показать: раздела %1 (%2) нет в программе.</translation>
    </message>
</context>
<context>
    <name>vesk::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New deal</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Статистика...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>The table could not be shown at %1 %.</source>
        <translation>Не удалось показать стол в масштабе %1 %.</translation>
    </message>
    <message>
        <source>my points</source>
        <translation>мои очки</translation>
    </message>
    <message>
        <source>your points</source>
        <translation>ваши очки</translation>
    </message>
    <message>
        <source>no points yet</source>
        <translation>очков пока нет</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Противник</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Honest</source>
        <translation>&amp;Честный</translation>
    </message>
</context>
<context>
    <name>vesk::StatisticsDialog</name>
    <message>
        <source>Reset statistics</source>
        <translation>Сброс статистики</translation>
    </message>
    <message>
        <source>%1 won in a row</source>
        <translation>выиграно подряд: %1</translation>
    </message>
    <message>
        <source>%1 lost in a row</source>
        <translation>проиграно подряд: %1</translation>
    </message>
    <message>
        <source>%1 (%2 per finished match)</source>
        <translation>%1 (%2 на сыгранную игру)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Matches played:</source>
        <translation>Сыграно игр:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Выиграно:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Проиграно:</translation>
    </message>
    <message>
        <source>Share won:</source>
        <translation>Доля выигрышей:</translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation>Текущая серия:</translation>
    </message>
    <message>
        <source>Longest winning run:</source>
        <translation>Самая длинная серия побед:</translation>
    </message>
    <message>
        <source>Longest losing run:</source>
        <translation>Самая длинная серия поражений:</translation>
    </message>
    <message>
        <source>Deals played:</source>
        <translation>Сыграно партий:</translation>
    </message>
    <message>
        <source>Windows you received:</source>
        <translation>Окон у вас:</translation>
    </message>
    <message>
        <source>Windows the computer received:</source>
        <translation>Окон у компьютера:</translation>
    </message>
    <message>
        <source>Unfinished matches:</source>
        <translation>Незаконченных игр:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The statistics could not be reset.

%1

They are as they were.</source>
        <translation>Не удалось сбросить статистику.

%1

Она осталась прежней.</translation>
    </message>
    <message>
        <source>Reset the statistics? Every figure goes back to 0, and this cannot be undone.</source>
        <translation>Сбросить статистику? Все числа вернутся к 0, и это нельзя отменить.</translation>
    </message>
    <message>
        <source>%1 (no match finished yet)</source>
        <translation>%1 (ни одна игра ещё не закончена)</translation>
    </message>
    <message>
        <source>A match left by &quot;New deal&quot; or by closing the window once a trick of it has been taken, and before it is decided, is unfinished: it counts neither as won nor as lost, and it neither breaks nor extends a run. A match left before its first trick is not counted.</source>
        <translation>Игра, оставленная через «Новая игра» или закрытием окна, когда в ней уже взята взятка, но до её решения, считается незаконченной: она не засчитывается ни как выигрыш, ни как проигрыш и не прерывает и не продлевает серию. Игра, оставленная до первой взятки, не учитывается.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Honest</source>
        <translation>Честный</translation>
    </message>
    <message>
        <source>Against the honest computer: %1</source>
        <translation>Против честного компьютера: %1</translation>
    </message>
</context>
<context>
    <name>vesk::TAboutDlg</name>
    <message>
        <source>Memory available to Winblows:    </source>
        <translation>Память, доступная Winblows:    </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>About Vesk</source>
        <translation>О программе Vesk</translation>
    </message>
    <message>
        <source>Card game</source>
        <translation>Карточная игра</translation>
    </message>
    <message>
        <source>&apos;Vesk&apos;</source>
        <translation>«Vesk»</translation>
    </message>
    <message>
        <source>for Microshaft Winblows 95</source>
        <translation>для Microshaft Winblows 95</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software
by Xol software</source>
        <translation>Свободная программа
от Xol software</translation>
    </message>
    <message>
        <source>Vesk, the program&apos;s picture</source>
        <translation>Vesk, картинка программы</translation>
    </message>
</context>
<context>
    <name>vesk::TFirstStartDlg</name>
    <message>
        <source>Introduction</source>
        <translation>Введение</translation>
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
        <translation>Добро пожаловать в Vesk, карточную игру для двоих:
вы против компьютера.

Эта игра бесплатна: вы никому ничего за неё не должны.

Нам хотелось бы знать, что вы о ней думаете. Напишите
нам своё мнение, замечания и предложения
и расскажите, где компьютер сыграл неправильно.
Мы будем рады и любой помощи.

Вы можете передавать игру друзьям как свободную
программу, если она и для них останется свободной.

Правила есть в справке: меню «?», «Содержание».
Наш адрес — ниже. Приятной игры!</translation>
    </message>
</context>
<context>
    <name>vesk::TableScene</name>
    <message>
        <source>spades</source>
        <translation>пики</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>черви</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>трефы</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>бубны</translation>
    </message>
    <message>
        <source>no suit</source>
        <translation>без масти</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шестёрка</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>семёрка</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>восьмёрка</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>девятка</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>валет</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>дама</translation>
    </message>
    <message>
        <source>king</source>
        <translation>король</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>десятка</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>туз</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>нет карты</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>a card&apos;s name: its rank, then its suit, as in &quot;nine of hearts&quot;</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>trump: %1</source>
        <translation>козырь: %1</translation>
    </message>
    <message numerus="yes">
        <source>pack: %n cards</source>
        <translation>
            <numerusform>колода: %n карта</numerusform>
            <numerusform>колода: %n карты</numerusform>
            <numerusform>колода: %n карт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pack spread face down: %n cards</source>
        <translation>
            <numerusform>веер рубашкой вверх: %n карта</numerusform>
            <numerusform>веер рубашкой вверх: %n карты</numerusform>
            <numerusform>веер рубашкой вверх: %n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>My card: %1</source>
        <translation>Моя карта: %1</translation>
    </message>
    <message>
        <source>Your one: %1</source>
        <translation>Ваша: %1</translation>
    </message>
    <message numerus="yes">
        <source>my windows: %n</source>
        <translation>
            <numerusform>мои окна: %n</numerusform>
            <numerusform>мои окна: %n</numerusform>
            <numerusform>мои окна: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>your windows: %n</source>
        <translation>
            <numerusform>ваши окна: %n</numerusform>
            <numerusform>ваши окна: %n</numerusform>
            <numerusform>ваши окна: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>my hand: one card face down</source>
        <translation>моя рука: одна карта рубашкой вверх</translation>
    </message>
    <message numerus="yes">
        <source>my hand: %n cards face down</source>
        <translation>
            <numerusform>моя рука: %n карта рубашкой вверх</numerusform>
            <numerusform>моя рука: %n карты рубашкой вверх</numerusform>
            <numerusform>моя рука: %n карт рубашкой вверх</numerusform>
        </translation>
    </message>
    <message>
        <source>my card: %1</source>
        <translation>моя карта: %1</translation>
    </message>
    <message>
        <source>my combination: %1</source>
        <translation>моя комбинация: %1</translation>
    </message>
    <message>
        <source>your combination: %1</source>
        <translation>ваша комбинация: %1</translation>
    </message>
</context>
<context>
    <name>vesk::TableView</name>
    <message>
        <source>on the table</source>
        <translation>на столе</translation>
    </message>
    <message>
        <source>in your hand</source>
        <translation>в вашей руке</translation>
    </message>
    <message>
        <source>pick %1</source>
        <translation>тянуть %1</translation>
    </message>
    <message>
        <source>card table</source>
        <translation>карточный стол</translation>
    </message>
</context>
<context>
    <name>vesk::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
