<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Activities</name>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Growing Circle - Car Moving</source>
        <translation>Wachsender Kreis - Fahrendes Auto</translation>
    </message>
    <message>
        <source>Ball Falling - Dog Barking</source>
        <translation>Fallender Ball - Bellender Hund</translation>
    </message>
    <message>
        <source>Projectile Launched - Pinwheel Turning</source>
        <translation>Geschoss fliegt - Windrad dreht sich</translation>
    </message>
    <message>
        <source>Checkers Knocking - Light Bulb On and Off</source>
        <translation>Damesteine fallen - Glühbirne an und aus</translation>
    </message>
    <message>
        <source>Lesson 3</source>
        <translation>Lektion 3</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Fußball</translation>
    </message>
    <message>
        <source>Ball Hitting Ball</source>
        <translation>Ball trifft Ball</translation>
    </message>
    <message>
        <source>Billiards</source>
        <translation>Billard</translation>
    </message>
    <message>
        <source>Bowling</source>
        <translation>Bowling</translation>
    </message>
    <message>
        <source>Lesson 4</source>
        <translation>Lektion 4</translation>
    </message>
    <message>
        <source>Alligator Game</source>
        <translation>Alligatorspiel</translation>
    </message>
    <message>
        <source>Hit the Rocket</source>
        <translation>Triff die Rakete</translation>
    </message>
    <message>
        <source>Pinball</source>
        <translation>Flipper</translation>
    </message>
    <message>
        <source>Lesson 5</source>
        <translation>Lektion 5</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Schießbude</translation>
    </message>
    <message>
        <source>Making a Face</source>
        <translation>Ein Gesicht machen</translation>
    </message>
    <message>
        <source>Colored Buttons</source>
        <translation>Bunte Knöpfe</translation>
    </message>
    <message>
        <source>Make a Face with Choices</source>
        <translation>Ein Gesicht mit Auswahl machen</translation>
    </message>
    <message>
        <source>Lesson 6</source>
        <translation>Lektion 6</translation>
    </message>
    <message>
        <source>Setting the Table</source>
        <translation>Tisch decken</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geräusche</translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation>Stufe 6</translation>
    </message>
    <message>
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Lesson 7</source>
        <translation>Lektion 7</translation>
    </message>
    <message>
        <source>Ring Toss</source>
        <translation>Ringe werfen</translation>
    </message>
    <message>
        <source>Basketball</source>
        <translation>Basketball</translation>
    </message>
    <message>
        <source>%1 - Stage %2</source>
        <translation>%1 - Phase %2</translation>
    </message>
</context>
<context>
    <name>ActivityWindow</name>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Presses Remaining</source>
        <translation>Noch übrig</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>The data folder &quot;%1&quot; cannot be used: %2</source>
        <translation>Der Datenordner „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; (%2) cannot be used: %3</source>
        <translation>Der Datenordner „%1“ (%2) kann nicht verwendet werden: %3</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Es gibt ihn nicht.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>Er ist kein Ordner.</translation>
    </message>
    <message>
        <source>no file can be written in it (%1).</source>
        <translation>In ihm kann keine Datei geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>named by the option --data-folder</source>
        <translation>mit der Option --data-folder angegeben</translation>
    </message>
    <message>
        <source>named by the environment variable PARVENDAL_DATA</source>
        <translation>mit der Umgebungsvariablen PARVENDAL_DATA angegeben</translation>
    </message>
    <message>
        <source>named in %1</source>
        <translation>angegeben in %1</translation>
    </message>
    <message>
        <source>the default data folder</source>
        <translation>der Standard-Datenordner</translation>
    </message>
    <message>
        <source>

The program ends.</source>
        <translation>

Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>

Click OK to use the default data folder &quot;%1&quot; instead, or Cancel to end the program.</source>
        <translation>

Klicken Sie auf „OK“, um stattdessen den Standard-Datenordner „%1“ zu verwenden, oder auf „Abbrechen“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>There is no default data folder: neither XDG_DATA_HOME nor HOME is set.

The program ends.</source>
        <translation>Es gibt keinen Standard-Datenordner: Weder XDG_DATA_HOME noch HOME ist gesetzt.

Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be made: %2.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Another computer is using the files of the student &quot;%1&quot; in the data folder &quot;%2&quot;: %3.

Click OK to wait for it once more, or Cancel to go on without saving: the program then starts with the delivered settings, and the settings file &quot;%4&quot; is made when the teacher&apos;s options are saved.</source>
        <translation>Ein anderer Computer verwendet gerade die Dateien von „%1“ im Datenordner „%2“: %3.

Klicken Sie auf „OK“, um noch einmal darauf zu warten, oder auf „Abbrechen“, um ohne Speichern fortzufahren: Das Programm startet dann mit den mitgelieferten Einstellungen, und die Einstellungsdatei „%4“ wird angelegt, wenn die Optionen der Lehrkraft gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot list the folder %1: %2</source>
        <translation>Der Inhalt des Ordners %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot enter the folder %1: %2</source>
        <translation>In den Ordner %1 kann nicht gewechselt werden: %2</translation>
    </message>
    <message>
        <source>Cannot sync the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht auf die Festplatte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write to the disk %1: %2</source>
        <translation>%1 kann nicht auf die Festplatte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>%1 kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>Cannot look at %1: %2</source>
        <translation>%1 kann nicht untersucht werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is left alone</source>
        <translation>%1 ist keine gewöhnliche Datei und bleibt unberührt</translation>
    </message>
    <message>
        <source>%1 is larger than %2, the most it may be, and is not read</source>
        <translation>%1 ist größer als %2, das Höchstmaß, und wird nicht gelesen</translation>
    </message>
</context>
<context>
    <name>FormOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Visual Prompt</source>
        <translation>Visueller Hinweis</translation>
    </message>
    <message>
        <source>Audio Prompt</source>
        <translation>Akustischer Hinweis</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Switch Images</source>
        <translation>Schalterbilder</translation>
    </message>
    <message>
        <source>Activity Repetition Setting</source>
        <translation>Wiederholungen der Aktivitäten</translation>
    </message>
    <message>
        <source>Activity Speed Settings</source>
        <translation>Geschwindigkeit der Aktivitäten</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Switch Image Prompt</source>
        <translation>Hinweis durch das Schalterbild</translation>
    </message>
    <message>
        <source>Switch Image Prompting ON</source>
        <translation>Schalterbild-Hinweis EIN</translation>
    </message>
    <message>
        <source>Switch Image Prompting OFF</source>
        <translation>Schalterbild-Hinweis AUS</translation>
    </message>
    <message>
        <source>If Switch Image Prompting is ON, Move the slider bar to set the number of seconds before switch image prompting starts</source>
        <translation>Wenn der Schalterbild-Hinweis EIN ist, stellen Sie mit dem Schieberegler ein, nach wie vielen Sekunden der Hinweis beginnt</translation>
    </message>
    <message>
        <source>Seconds before switch image prompting starts</source>
        <translation>Sekunden bis zum Schalterbild-Hinweis</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Audio Prompt ON</source>
        <translation>Akustischer Hinweis EIN</translation>
    </message>
    <message>
        <source>Audio Prompt OFF</source>
        <translation>Akustischer Hinweis AUS</translation>
    </message>
    <message>
        <source>Seconds before the audio prompt</source>
        <translation>Sekunden bis zum akustischen Hinweis</translation>
    </message>
    <message>
        <source>If Audio Prompting is turned on, move the slider bar to the number of seconds that the program will wait before prompting to press the switch.</source>
        <translation>Wenn der akustische Hinweis eingeschaltet ist, stellen Sie mit dem Schieberegler ein, wie viele Sekunden das Programm wartet, bevor es zum Drücken des Schalters auffordert.</translation>
    </message>
    <message>
        <source>Background Music Option</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Background Music ON</source>
        <translation>Hintergrundmusik EIN</translation>
    </message>
    <message>
        <source>Background Music OFF</source>
        <translation>Hintergrundmusik AUS</translation>
    </message>
    <message>
        <source>This option controls whether the computer will play the recorded auditory narrations associated with the picture for each step in the task.</source>
        <translation>Diese Option legt fest, ob der Computer zu jedem Schritt der Aufgabe die aufgenommenen Klänge zum Bild abspielt.</translation>
    </message>
    <message>
        <source>Switch Image Selections</source>
        <translation>Auswahl der Schalterbilder</translation>
    </message>
    <message>
        <source>Right or Selector Switch Image</source>
        <translation>Bild des rechten Schalters (Auswahl)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Enter Key Image ===&gt;</source>
        <translation>Bild der Eingabetaste ===&gt;</translation>
    </message>
    <message>
        <source>Emulates Pressing the Enter Key</source>
        <translation>Wirkt wie ein Druck auf die Eingabetaste</translation>
    </message>
    <message>
        <source>Left or Stepper Switch Image</source>
        <translation>Bild des linken Schalters (Weiter)</translation>
    </message>
    <message>
        <source>Space Bar Image ===&gt;</source>
        <translation>Bild der Leertaste ===&gt;</translation>
    </message>
    <message>
        <source>Emulates Pressing the Space Bar</source>
        <translation>Wirkt wie ein Druck auf die Leertaste</translation>
    </message>
    <message>
        <source>Number of Iterations ===&gt;</source>
        <translation>Anzahl der Wiederholungen ===&gt;</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Number of Iterations</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add one</source>
        <translation>Eine mehr</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Take one away</source>
        <translation>Eine weniger</translation>
    </message>
    <message>
        <source>9,999</source>
        <translation>9.999</translation>
    </message>
    <message>
        <source>This option sets the number of times the program will perform the segment in the activity before moving on to the next activity.</source>
        <translation>Diese Option legt fest, wie oft das Programm den Abschnitt einer Aktivität durchläuft, bevor es zur nächsten Aktivität weitergeht.</translation>
    </message>
    <message>
        <source>Activity Speed Setting</source>
        <translation>Geschwindigkeit der Aktivitäten</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Animationsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Reset Default Speed</source>
        <translation>Standardgeschwindigkeit ermitteln</translation>
    </message>
    <message>
        <source>Stop Showing Speed</source>
        <translation>Anzeige beenden</translation>
    </message>
    <message>
        <source>Show Speed</source>
        <translation>Geschwindigkeit zeigen</translation>
    </message>
    <message>
        <source>This option controls the animation speed.  The yellow box is only an approximation of the speed.  Click the show speed button and adjust with the &quot;Faster&quot; and &quot;Slower&quot; buttons.  Click the &quot;Reset Defailt Speed&quot; to have the computer calculate a good starting point.</source>
        <translation>Diese Option legt die Animationsgeschwindigkeit fest.  Das gelbe Quadrat zeigt die Geschwindigkeit nur ungefähr.  Klicken Sie auf „Geschwindigkeit zeigen“ und passen Sie sie mit „Schneller“ und „Langsamer“ an.  Klicken Sie auf „Standardgeschwindigkeit ermitteln“, damit der Computer einen guten Ausgangswert berechnet.</translation>
    </message>
</context>
<context>
    <name>FormProgress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>T&amp;eacher:</source>
        <translation>&amp;Lehrkraft:</translation>
    </message>
    <message>
        <source>Sc&amp;hool:</source>
        <translation>Sc&amp;hule:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>E&amp;very date</source>
        <translation>Alle &amp;Daten</translation>
    </message>
    <message>
        <source>One point a &amp;day</source>
        <translation>Ein P&amp;unkt pro Tag</translation>
    </message>
    <message>
        <source>Cha&amp;rt:</source>
        <translation>Dia&amp;gramm:</translation>
    </message>
    <message>
        <source>Appropriate, inappropriate</source>
        <translation>Passend, unpassend</translation>
    </message>
    <message>
        <source>Step, Select</source>
        <translation>Weiter, Auswahl</translation>
    </message>
    <message>
        <source>Without a prompt, time to press</source>
        <translation>Ohne Hinweis, Zeit bis zur Betätigung</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>Diagra&amp;mme</translation>
    </message>
    <message>
        <source>&amp;Activities played</source>
        <translation>Gespielte &amp;Aktivitäten</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Übersicht</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>Le&amp;ktionen</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Als &amp;PDF speichern …</translation>
    </message>
    <message>
        <source>Save chart as p&amp;icture…</source>
        <translation>Diagramm als B&amp;ild speichern …</translation>
    </message>
    <message>
        <source>Save s&amp;ummary as table…</source>
        <translation>Übersicht als &amp;Tabelle speichern …</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>FormSegList</name>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>You are logged on as</source>
        <translation>Angemeldet ist</translation>
    </message>
    <message>
        <source>Repetitions Per Activity: </source>
        <translation>Wiederholungen pro Aktivität: </translation>
    </message>
    <message>
        <source>Lesson 1 - Single Switch Cause &amp; Effect </source>
        <translation>Lektion 1 - Ein Schalter: Ursache &amp; Wirkung </translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Initiates Various Animations</source>
        <translation>&lt;Linker Schalter&gt;  - startet verschiedene Animationen</translation>
    </message>
    <message>
        <source>Lesson 2 - Two Switches Operating Independently</source>
        <translation>Lektion 2 - Zwei Schalter, unabhängig voneinander</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Keine wählen</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt; - Growing Circle              &lt;Right Switch&gt; - Car Moving</source>
        <translation>&lt;Linker Schalter&gt; - wachsender Kreis              &lt;Rechter Schalter&gt; - fahrendes Auto</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Ball Falling                   &lt;Right Switch&gt; - Dog Barking</source>
        <translation>&lt;Linker Schalter&gt;  - fallender Ball                   &lt;Rechter Schalter&gt; - bellender Hund</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Projectile Launched    &lt; Right Switch&gt; - Pinwheel Turning</source>
        <translation>&lt;Linker Schalter&gt;  - Geschoss fliegt    &lt;Rechter Schalter&gt; - Windrad dreht sich</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Checkers knocking     &lt;Right Switch&gt; - Light Bulb On and Off</source>
        <translation>&lt;Linker Schalter&gt;  - Damesteine fallen     &lt;Rechter Schalter&gt; - Glühbirne an und aus</translation>
    </message>
    <message>
        <source>Lesson 3 - Two Switches with Interaction Between Switches</source>
        <translation>Lektion 3 - Zwei Schalter, die zusammenwirken</translation>
    </message>
    <message>
        <source>Soccer:  &lt;Left Switch&gt;- Boy Kicks Ball from Left to Right   &lt;Right Switch&gt; : Right to Left</source>
        <translation>Fußball:  &lt;Linker Schalter&gt; - Junge schießt den Ball von links nach rechts   &lt;Rechter Schalter&gt; - von rechts nach links</translation>
    </message>
    <message>
        <source>Ball Hitting Ball:  &lt;Left Switch&gt; Ball from Left to Right         &lt;Right Switch&gt; Right to Left</source>
        <translation>Ball trifft Ball:  &lt;Linker Schalter&gt; Ball von links nach rechts         &lt;Rechter Schalter&gt; von rechts nach links</translation>
    </message>
    <message>
        <source>Billiards: &lt;Left Switch&gt; Rolls Ball in Front of Cue                 &lt;Right Switch&gt; Hits Ball with Cue</source>
        <translation>Billard: &lt;Linker Schalter&gt; rollt den Ball vor den Queue                 &lt;Rechter Schalter&gt; stößt den Ball mit dem Queue</translation>
    </message>
    <message>
        <source>Bowling: &lt;Left Switch&gt; Rolls Ball                                        &lt;Right Switch&gt; Sets up Pins</source>
        <translation>Bowling: &lt;Linker Schalter&gt; rollt den Ball                                        &lt;Rechter Schalter&gt; stellt die Kegel auf</translation>
    </message>
    <message>
        <source>Lesson 4 - Go Get It by Step Scanning</source>
        <translation>Lektion 4 - Hinbewegen und zugreifen (schrittweises Scanning)</translation>
    </message>
    <message>
        <source>Gator Game:  &lt;Left Switch&gt; Moves the Hammer          &lt;Right Switch&gt; Bops</source>
        <translation>Alligatorspiel:  &lt;Linker Schalter&gt; bewegt den Hammer          &lt;Rechter Schalter&gt; haut zu</translation>
    </message>
    <message>
        <source>Hit the Rocket:  &lt;Left Switch&gt; Moves Base                 &lt;Right Switch&gt; Shoots</source>
        <translation>Triff die Rakete:  &lt;Linker Schalter&gt; bewegt die Abschussrampe                 &lt;Rechter Schalter&gt; schießt</translation>
    </message>
    <message>
        <source>Pinball:  &lt;Left Switch&gt; Moves Ball to Flipper                 &lt;Right Switch&gt; Activates Flipper</source>
        <translation>Flipper:  &lt;Linker Schalter&gt; bewegt den Ball zum Hebel                 &lt;Rechter Schalter&gt; betätigt den Hebel</translation>
    </message>
    <message>
        <source>Level 5 - Errorless Step Scanning</source>
        <translation>Stufe 5 - Fehlerfreies schrittweises Scanning</translation>
    </message>
    <message>
        <source>Arcade:                                   &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Launches a Projectile</source>
        <translation>Schießbude:                                   &lt;Linker Schalter&gt; weiter    &lt;Rechter Schalter&gt; schießt ein Geschoss ab</translation>
    </message>
    <message>
        <source>Making a Face:                       &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation>Ein Gesicht machen:                       &lt;Linker Schalter&gt; weiter    &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Colored Buttons:                      &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation>Bunte Knöpfe:                      &lt;Linker Schalter&gt; weiter    &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Making a Face with Choices:  &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation>Ein Gesicht mit Auswahl machen:  &lt;Linker Schalter&gt; weiter    &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Level 6 - Purposeful Step Scanning</source>
        <translation>Stufe 6 - Gezieltes schrittweises Scanning</translation>
    </message>
    <message>
        <source>Setting the Table  :  &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation>Tisch decken  :  &lt;Linker Schalter&gt; weiter        &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Sounds:                   &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation>Geräusche:                   &lt;Linker Schalter&gt; weiter        &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Pizza:                       &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation>Pizza:                       &lt;Linker Schalter&gt; weiter        &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Level 7 - Purposeful Step Scanning Games</source>
        <translation>Stufe 7 - Spiele mit gezieltem schrittweisem Scanning</translation>
    </message>
    <message>
        <source>Ring Toss:  &lt;Left Switch&gt; Moves Ring       &lt;Right Switch&gt; Drops Ring</source>
        <translation>Ringe werfen:  &lt;Linker Schalter&gt; bewegt den Ring       &lt;Rechter Schalter&gt; lässt den Ring fallen</translation>
    </message>
    <message>
        <source>Basketball:  &lt;Left Switch&gt; Moves Ball         &lt;Right Switch&gt; Bounces or Shoots</source>
        <translation>Basketball:  &lt;Linker Schalter&gt; bewegt den Ball         &lt;Rechter Schalter&gt; prellt oder wirft</translation>
    </message>
    <message>
        <source>Lesson 4</source>
        <translation>Lektion 4</translation>
    </message>
    <message>
        <source>Stage 1</source>
        <translation>Phase 1</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Phase 2</translation>
    </message>
    <message>
        <source>Click for stage information</source>
        <translation>Informationen zu den Phasen</translation>
    </message>
    <message>
        <source>Start Activities</source>
        <translation>Aktivitäten starten</translation>
    </message>
    <message>
        <source>Back to Main Menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Stage 1 &amp; Stage 2 Information</source>
        <translation>Informationen zu Phase 1 &amp; Phase 2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FormSplash</name>
    <message>
        <source>Parvendal</source>
        <translation>Parvendal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>View data, delete, add student</source>
        <translation>Daten ansehen, löschen, hinzufügen</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Parvendal teaches the use of two switches, step by step, in seven lessons of short games.
Made for the students and teachers of special education.</source>
        <translation>Parvendal lehrt Schritt für Schritt den Gebrauch von zwei Schaltern, in sieben Lektionen mit kurzen Spielen.
Gemacht für Schülerinnen, Schüler und Lehrkräfte der Sonderpädagogik.</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Select a student by clicking on the name in the list and the click &quot;Continue&quot;</source>
        <translation>Wählen Sie eine Schülerin oder einen Schüler, indem Sie auf den Namen in der Liste klicken, und klicken Sie dann auf „Fortfahren“</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Note:  Viewing student data, adding a student or deleting a student can be done by clicking on the &quot;View data, delete, add student&quot; button from the main menu.  Statistics are not gathered for an activity when &quot;Teacher&quot; is selected from the student list.</source>
        <translation>Hinweis:  Daten ansehen sowie Schülerinnen und Schüler hinzufügen oder löschen können Sie im Hauptmenü mit „Daten ansehen, löschen, hinzufügen“.  Wenn in der Liste „teacher“ gewählt ist, werden für eine Aktivität keine Daten gesammelt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Back to the Main Menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Student Information</source>
        <translation>Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Select a student by clicking on the name in the list</source>
        <translation>Wählen Sie eine Schülerin oder einen Schüler, indem Sie auf den Namen in der Liste klicken</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>View Student Data</source>
        <translation>Daten ansehen</translation>
    </message>
    <message>
        <source>To view student data, select the student name from the student logon list and then click on one of the buttons to the right.</source>
        <translation>Um Daten anzusehen, wählen Sie den Namen in der Liste und klicken Sie dann auf eine der Schaltflächen rechts.</translation>
    </message>
    <message>
        <source>Simple Format</source>
        <translation>Einfaches Format</translation>
    </message>
    <message>
        <source>Spreadsheet Format</source>
        <translation>Tabellenformat</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Remove a Student</source>
        <translation>Schülerin oder Schüler entfernen</translation>
    </message>
    <message>
        <source>To remove a student, select the student name from the student logon list and then click the &quot;Remove Student&quot; button.</source>
        <translation>Um eine Schülerin oder einen Schüler zu entfernen, wählen Sie den Namen in der Liste und klicken Sie dann auf „Entfernen“.</translation>
    </message>
    <message>
        <source>Remove Student</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add a Student</source>
        <translation>Schülerin oder Schüler hinzufügen</translation>
    </message>
    <message>
        <source>Enter the student&apos;s name here</source>
        <translation>Geben Sie hier den Namen ein</translation>
    </message>
    <message>
        <source>and then click the &quot;Add a Student&quot; button.</source>
        <translation>und klicken Sie dann auf „Schülerin oder Schüler hinzufügen“.</translation>
    </message>
    <message>
        <source>Calculating Initial Animation Speed.  Please wait.....</source>
        <translation>Die erste Animationsgeschwindigkeit wird berechnet.  Bitte warten …</translation>
    </message>
    <message>
        <source>The program will now calculate a default &quot;Animation Speed.&quot;  This is only performed once after installation.  This is the approximate speed at which the pictures will move from one spot to another.  This setting can be adjusted by clicking on &quot;Options&quot; from the main menu and then clicking on &quot;Speed Settings.&quot;</source>
        <translation>Das Programm berechnet jetzt eine vorgegebene „Animationsgeschwindigkeit“.  Das geschieht nur einmal nach der Installation.  Sie gibt ungefähr an, wie schnell sich die Bilder von einer Stelle zur anderen bewegen.  Sie können sie anpassen, indem Sie im Hauptmenü auf „Optionen“ und dann auf „Geschwindigkeit der Aktivitäten“ klicken.</translation>
    </message>
    <message>
        <source>Animation speed being measured</source>
        <translation>Die Animationsgeschwindigkeit wird gemessen</translation>
    </message>
</context>
<context>
    <name>GoalsPage</name>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>The goals of the student&apos;s education plan. The progress window shows for each goal the sessions that meet it and the date from which it is met. The share without a prompt and the time to press come from the presses logged since the log began.</source>
        <translation>Die Ziele aus dem Förderplan. Das Fortschrittsfenster zeigt für jedes Ziel die Sitzungen, die es erfüllen, und das Datum, ab dem es erreicht ist. Der Anteil ohne Hinweis und die Zeit bis zur Betätigung stammen aus den Betätigungen, die seit Beginn des Protokolls aufgezeichnet wurden.</translation>
    </message>
    <message>
        <source>Goals of the student</source>
        <translation>Ziele der Schülerin oder des Schülers</translation>
    </message>
    <message>
        <source>&amp;Add a Goal</source>
        <translation>Ziel &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add a goal</source>
        <translation>Ein Ziel hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove the Goal</source>
        <translation>Ziel &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove the goal chosen in the list</source>
        <translation>Das in der Liste gewählte Ziel entfernen</translation>
    </message>
    <message>
        <source>The goal chosen in the list</source>
        <translation>Das in der Liste gewählte Ziel</translation>
    </message>
    <message>
        <source>Goal &amp;for:</source>
        <translation>Ziel &amp;für:</translation>
    </message>
    <message>
        <source>Goal for the lesson or activity</source>
        <translation>Ziel für die Lektion oder Aktivität</translation>
    </message>
    <message>
        <source>At &amp;least this many appropriate presses a minute:</source>
        <translation>&amp;Mindestens so viele passende Betätigungen pro Minute:</translation>
    </message>
    <message>
        <source>At least this many appropriate presses a minute</source>
        <translation>Mindestens so viele passende Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>Appropriate presses a minute, at least</source>
        <translation>Passende Betätigungen pro Minute, mindestens</translation>
    </message>
    <message>
        <source>At &amp;most this share of inappropriate presses:</source>
        <translation>Hö&amp;chstens dieser Anteil unpassender Betätigungen:</translation>
    </message>
    <message>
        <source>At most this share of inappropriate presses</source>
        <translation>Höchstens dieser Anteil unpassender Betätigungen</translation>
    </message>
    <message>
        <source>Inappropriate presses, percent at most</source>
        <translation>Unpassende Betätigungen, Prozent höchstens</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>At least this share of presses &amp;without a prompt:</source>
        <translation>Mindestens dieser Anteil Betätigungen &amp;ohne Hinweis:</translation>
    </message>
    <message>
        <source>At least this share of presses without a prompt</source>
        <translation>Mindestens dieser Anteil Betätigungen ohne Hinweis</translation>
    </message>
    <message>
        <source>Presses without a prompt, percent at least</source>
        <translation>Betätigungen ohne Hinweis, Prozent mindestens</translation>
    </message>
    <message>
        <source>A median &amp;time to press of at most:</source>
        <translation>Mittlere &amp;Zeit bis zur Betätigung höchstens:</translation>
    </message>
    <message>
        <source>A median time to press of at most</source>
        <translation>Mittlere Zeit bis zur Betätigung höchstens</translation>
    </message>
    <message>
        <source>Median time to press, seconds at most</source>
        <translation>Mittlere Zeit bis zur Betätigung, Sekunden höchstens</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>On this many &amp;sessions running:</source>
        <translation>In so vielen &amp;Sitzungen nacheinander:</translation>
    </message>
    <message>
        <source>Sessions running that must meet the goal</source>
        <translation>Sitzungen nacheinander, die das Ziel erfüllen müssen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Parvendal</source>
        <translation>Parvendal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Presses Remaining</source>
        <translation>Noch übrig</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>The screen resolution must be set to a minimum of 1024 x 768

To change the screen resolution:

1)  Right click on your desktop
2)  Select properties
3)  Select the &apos;Settings&apos; tab
4)  Change the screen resolution</source>
        <translation>Die Bildschirmauflösung muss mindestens 1024 x 768 betragen.

So ändern Sie die Bildschirmauflösung:

1)  Klicken Sie mit der rechten Maustaste auf den Desktop
2)  Wählen Sie „Eigenschaften“
3)  Wählen Sie die Registerkarte „Einstellungen“
4)  Ändern Sie die Bildschirmauflösung</translation>
    </message>
    <message>
        <source>The program will now calculate an initial animation speed.
This is performed only once.

If you would like to customize the animation speeds for individual students, 
click on the &apos;Options&apos; button from the main menu and then click on the &apos;Speed Settings&apos; button.</source>
        <translation>Das Programm ermittelt jetzt eine erste Animationsgeschwindigkeit.
Das geschieht nur einmal.

Wenn Sie die Animationsgeschwindigkeit für einzelne Schülerinnen und Schüler anpassen möchten, 
klicken Sie im Hauptmenü auf „Optionen“ und dann auf „Geschwindigkeit der Aktivitäten“.</translation>
    </message>
    <message>
        <source>No program on this computer could open the user guide. It can be read in any web browser; it is the file

%1</source>
        <translation>Kein Programm auf diesem Computer konnte das Benutzerhandbuch öffnen. Sie können es in jedem Webbrowser lesen; es ist die Datei

%1</translation>
    </message>
    <message>
        <source>No program on this computer could open the report. It can be read in any text editor; it is the file

%1</source>
        <translation>Kein Programm auf diesem Computer konnte den Bericht öffnen. Sie können ihn in jedem Texteditor lesen; es ist die Datei

%1</translation>
    </message>
    <message>
        <source>No program on this computer could open the table. It can be opened in any spreadsheet program; it is the file

%1</source>
        <translation>Kein Programm auf diesem Computer konnte die Tabelle öffnen. Sie können sie in jedem Tabellenkalkulationsprogramm öffnen; es ist die Datei

%1</translation>
    </message>
    <message>
        <source>The students&apos; files are kept in %1</source>
        <translation>Die Dateien der Schülerinnen und Schüler liegen in %1</translation>
    </message>
    <message>
        <source>Copyright 2026 The Parvendal developers.</source>
        <translation>Copyright 2026 Die Entwickler von Parvendal.</translation>
    </message>
    <message>
        <source>Free software: the program under the GNU General Public License, version 3 or later; its pictures, sounds, music and guide under Creative Commons Attribution-ShareAlike 4.0. There is no warranty.</source>
        <translation>Freie Software: das Programm unter der GNU General Public License, Version 3 oder später; seine Bilder, Klänge, Musik und das Handbuch unter Creative Commons Namensnennung – Weitergabe unter gleichen Bedingungen 4.0. Es gibt keine Garantie.</translation>
    </message>
    <message>
        <source>Calculation Complete</source>
        <translation>Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>A valid entry can be at most %1 characters long</source>
        <translation>Ein gültiger Eintrag darf höchstens %1 Zeichen lang sein</translation>
    </message>
    <message>
        <source>A student by this name exists already, please enter a new name</source>
        <translation>Eine Schülerin oder ein Schüler mit diesem Namen ist schon vorhanden. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>&apos;teacher&apos; is the default student, &apos;teacher&apos; cannot be deleted</source>
        <translation>„teacher“ ist der vorgegebene Zugang und kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>A student must be highlighted</source>
        <translation>Bitte markieren Sie zuerst eine Schülerin oder einen Schüler</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the student: %1</source>
        <translation>Möchten Sie diese Schülerin oder diesen Schüler wirklich löschen: %1</translation>
    </message>
    <message>
        <source>The student &quot;%1&quot; could not be removed: %2</source>
        <translation>„%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Please select a student</source>
        <translation>Bitte wählen Sie eine Schülerin oder einen Schüler aus</translation>
    </message>
    <message>
        <source>Data is not gathered for the &apos;teacher&apos; logon</source>
        <translation>Für den Zugang „teacher“ werden keine Daten gesammelt</translation>
    </message>
    <message>
        <source>Data was not collected yet for %1</source>
        <translation>Für %1 wurden noch keine Daten gesammelt</translation>
    </message>
    <message>
        <source>The data of %1 cannot be shown: %2.</source>
        <translation>Die Daten von %1 können nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <source>An entry is required</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>A valid entry cannot start with a space</source>
        <translation>Ein gültiger Eintrag darf nicht mit einem Leerzeichen beginnen</translation>
    </message>
    <message>
        <source>A valid entry cannot end with a space</source>
        <translation>Ein gültiger Eintrag darf nicht mit einem Leerzeichen enden</translation>
    </message>
    <message>
        <source>A valid entry can only contain letters, numbers, spaces, single quotes or underscores</source>
        <translation>Ein gültiger Eintrag darf nur Buchstaben, Ziffern, Leerzeichen, Apostrophe und Unterstriche enthalten</translation>
    </message>
    <message>
        <source>The students&apos; files are kept in %1, %2</source>
        <translation>Die Dateien der Schülerinnen und Schüler liegen in %1 (%2)</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; could not be opened (%2). Pictures and sounds may be missing.</source>
        <translation>Der Programmordner „%1“ konnte nicht geöffnet werden (%2). Es können Bilder und Klänge fehlen.</translation>
    </message>
    <message>
        <source>The speed measured, %1, is not saved in the settings file of &quot;%2&quot;: it is used until the program ends, and saved when this student&apos;s options are saved.</source>
        <translation>Die gemessene Geschwindigkeit, %1, ist nicht in der Einstellungsdatei von „%2“ gespeichert: Sie gilt, bis das Programm endet, und wird gespeichert, wenn die Optionen dieser Schülerin oder dieses Schülers gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>The Animation Speed must be a number between 0 and 999999999</source>
        <translation>Die Animationsgeschwindigkeit muss eine Zahl zwischen 0 und 999999999 sein</translation>
    </message>
    <message>
        <source>Can&apos;t go any faster</source>
        <translation>Schneller geht es nicht</translation>
    </message>
    <message>
        <source>Can&apos;t go any slower</source>
        <translation>Langsamer geht es nicht</translation>
    </message>
    <message>
        <source>Reset Default Speed</source>
        <translation>Standardgeschwindigkeit ermitteln</translation>
    </message>
    <message>
        <source>Calculating...  Please Wait</source>
        <translation>Wird berechnet …  Bitte warten</translation>
    </message>
    <message>
        <source>Reset Speed</source>
        <translation>Geschwindigkeit neu ermitteln</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>M/d/yy</source>
        <translation>d.M.yy</translation>
    </message>
    <message>
        <source>h:mm AP</source>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>Time on %1</source>
        <translation>Uhrzeit am %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Appropriate presses a minute</source>
        <translation>Passende Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>Inappropriate presses (%)</source>
        <translation>Unpassende Betätigungen (%)</translation>
    </message>
    <message>
        <source>Appropriate a minute</source>
        <translation>Passende pro Minute</translation>
    </message>
    <message>
        <source>Inappropriate (%)</source>
        <translation>Unpassende (%)</translation>
    </message>
    <message>
        <source>Step %</source>
        <translation>Weiter %</translation>
    </message>
    <message>
        <source>Select %</source>
        <translation>Auswahl %</translation>
    </message>
    <message>
        <source>Goal %</source>
        <translation>Ziel %</translation>
    </message>
    <message>
        <source>Step s</source>
        <translation>Weiter s</translation>
    </message>
    <message>
        <source>Select s</source>
        <translation>Auswahl s</translation>
    </message>
    <message>
        <source>Goal s</source>
        <translation>Ziel s</translation>
    </message>
    <message>
        <source>Without a prompt (%)</source>
        <translation>Ohne Hinweis (%)</translation>
    </message>
    <message>
        <source>Time to press (s)</source>
        <translation>Zeit bis zur Betätigung (s)</translation>
    </message>
    <message>
        <source>Step presses a minute</source>
        <translation>Weiter-Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>Select presses a minute</source>
        <translation>Auswahl-Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>Presses a minute</source>
        <translation>Betätigungen pro Minute</translation>
    </message>
</context>
<context>
    <name>ProgressPdf</name>
    <message>
        <source>Made with %1 on %2; page %3 of %4</source>
        <translation>Erstellt mit %1 am %2; Seite %3 von %4</translation>
    </message>
    <message>
        <source>Lessons played</source>
        <translation>Gespielte Lektionen</translation>
    </message>
    <message>
        <source>Every activity</source>
        <translation>Alle Aktivitäten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (continued)</source>
        <translation>%1: %2 (Fortsetzung)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1 session</source>
        <translation>%1 Sitzung</translation>
    </message>
    <message>
        <source>%1 sessions</source>
        <translation>%1 Sitzungen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>at least %1 appropriate presses a minute</source>
        <translation>mindestens %1 passende Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>at most %1 % inappropriate</source>
        <translation>höchstens %1 % unpassend</translation>
    </message>
    <message>
        <source>at least %1 % without a prompt</source>
        <translation>mindestens %1 % ohne Hinweis</translation>
    </message>
    <message>
        <source>a median time to press of at most %1 s</source>
        <translation>eine mittlere Zeit bis zur Betätigung (Median) von höchstens %1 s</translation>
    </message>
    <message>
        <source>nothing to reach yet</source>
        <translation>noch nichts zu erreichen</translation>
    </message>
    <message>
        <source>%1, on %2 running</source>
        <translation>%1, in %2 nacheinander</translation>
    </message>
    <message>
        <source>goal met on %1 (%2 running)</source>
        <translation>Ziel erreicht am %1 (%2 nacheinander)</translation>
    </message>
    <message>
        <source>goal not met yet (%1 of %2 running)</source>
        <translation>Ziel noch nicht erreicht (%1 von %2 nacheinander)</translation>
    </message>
    <message>
        <source>%1.%2 s</source>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>One line of the press log could not be read and is left out; it is line %1: %2.</source>
        <translation>Eine Zeile des Betätigungsprotokolls konnte nicht gelesen werden und bleibt unberücksichtigt; es ist Zeile %1: %2.</translation>
    </message>
    <message>
        <source>%1 lines of the press log could not be read and are left out; the first is line %2: %3.</source>
        <translation>%1 Zeilen des Betätigungsprotokolls konnten nicht gelesen werden und bleiben unberücksichtigt; die erste ist Zeile %2: %3.</translation>
    </message>
    <message>
        <source>Presses logged from %1 on: the share without a prompt and the time to press are shown from then; earlier sessions show their counts only.</source>
        <translation>Betätigungen werden seit dem %1 protokolliert: Der Anteil ohne Hinweis und die Zeit bis zur Betätigung werden ab dann gezeigt; frühere Sitzungen zeigen nur ihre Anzahlen.</translation>
    </message>
    <message>
        <source>Without a prompt in the session logged: %1. Median time to press: %2.</source>
        <translation>Ohne Hinweis in der protokollierten Sitzung: %1. Mittlere Zeit bis zur Betätigung: %2.</translation>
    </message>
    <message>
        <source>Without a prompt: %1 in the first of %2 sessions logged, %3 in the last. Median time to press: %4, then %5.</source>
        <translation>Ohne Hinweis: %1 in der ersten von %2 protokollierten Sitzungen, %3 in der letzten. Mittlere Zeit bis zur Betätigung: %4, danach %5.</translation>
    </message>
    <message>
        <source>No presses of this activity in the period are in the press log.</source>
        <translation>Im Betätigungsprotokoll stehen für diesen Zeitraum keine Betätigungen dieser Aktivität.</translation>
    </message>
    <message>
        <source>One row of the table could not be read and is left out; it is line %1: %2.</source>
        <translation>Eine Zeile der Tabelle konnte nicht gelesen werden und bleibt unberücksichtigt; es ist Zeile %1: %2.</translation>
    </message>
    <message>
        <source>%1 rows of the table could not be read and are left out; the first is line %2: %3.</source>
        <translation>%1 Zeilen der Tabelle konnten nicht gelesen werden und bleiben unberücksichtigt; die erste ist Zeile %2: %3.</translation>
    </message>
    <message>
        <source>Some dates of the table are day-first and others month-first; each is read as it shows, and those that could be either are read month-first.</source>
        <translation>Manche Daten der Tabelle beginnen mit dem Tag, andere mit dem Monat; jedes wird gelesen, wie es sich zeigt, und mehrdeutige werden mit dem Monat zuerst gelesen.</translation>
    </message>
    <message>
        <source>The dates could be day-first or month-first; they are read month-first.</source>
        <translation>Die Daten könnten mit dem Tag oder mit dem Monat beginnen; sie werden mit dem Monat zuerst gelesen.</translation>
    </message>
    <message>
        <source>The table of %1 could not be read (%2).</source>
        <translation>Die Tabelle von %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>am %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>vom %1 bis %2</translation>
    </message>
    <message>
        <source>No records yet for %1</source>
        <translation>Noch keine Aufzeichnungen für %1</translation>
    </message>
    <message>
        <source>The table of %1 has 1 row, but it could not be read.</source>
        <translation>Die Tabelle von %1 hat 1 Zeile, aber sie konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The table of %1 has %2 rows, but none of them could be read.</source>
        <translation>Die Tabelle von %1 hat %2 Zeilen, aber keine davon konnte gelesen werden.</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2.%1.%3</translation>
    </message>
    <message>
        <source>No sessions %1.</source>
        <translation>Keine Sitzungen %1.</translation>
    </message>
    <message>
        <source>%1 (the period chosen)</source>
        <translation>%1 (der gewählte Zeitraum)</translation>
    </message>
    <message>
        <source>%1: %2 in %3.</source>
        <translation>%1: %2 in %3.</translation>
    </message>
    <message>
        <source>%1 lesson</source>
        <translation>%1 Lektion</translation>
    </message>
    <message>
        <source>%1 lessons</source>
        <translation>%1 Lektionen</translation>
    </message>
    <message>
        <source>Other activities</source>
        <translation>Andere Aktivitäten</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lektion %1</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 in all, %5 and %6. </source>
        <translation>%1: %2 %3, insgesamt %4, %5 und %6. </translation>
    </message>
    <message>
        <source>%1 Step press</source>
        <translation>%1 Weiter-Betätigung</translation>
    </message>
    <message>
        <source>%1 Step presses</source>
        <translation>%1 Weiter-Betätigungen</translation>
    </message>
    <message>
        <source>%1 Select press</source>
        <translation>%1 Auswahl-Betätigung</translation>
    </message>
    <message>
        <source>%1 Select presses</source>
        <translation>%1 Auswahl-Betätigungen</translation>
    </message>
    <message>
        <source>Appropriate presses a minute: %1 (Step %2, Select %3 presses a minute). Inappropriate presses: %4 of all presses.</source>
        <translation>Passende Betätigungen pro Minute: %1 (Weiter %2, Auswahl %3 Betätigungen pro Minute). Unpassende Betätigungen: %4 aller Betätigungen.</translation>
    </message>
    <message>
        <source>Appropriate presses a minute over the %1 sessions: %2 (Step %3, Select %4 presses a minute). Inappropriate presses over the %1 sessions: %5 of all presses.</source>
        <translation>Passende Betätigungen pro Minute über die %1 Sitzungen: %2 (Weiter %3, Auswahl %4 Betätigungen pro Minute). Unpassende Betätigungen über die %1 Sitzungen: %5 aller Betätigungen.</translation>
    </message>
    <message>
        <source>Appropriate presses a minute: %1 over the first three sessions, %2 over the last three. Step presses a minute: %3, then %4; Select presses a minute: %5, then %6. Inappropriate presses: %7 of all presses over the first three sessions, %8 over the last three.</source>
        <translation>Passende Betätigungen pro Minute: %1 in den ersten drei Sitzungen, %2 in den letzten drei. Weiter-Betätigungen pro Minute: %3, danach %4; Auswahl-Betätigungen pro Minute: %5, danach %6. Unpassende Betätigungen: %7 aller Betätigungen in den ersten drei Sitzungen, %8 in den letzten drei.</translation>
    </message>
    <message>
        <source>What the numbers mean. Step is the left switch, Select the right one. A press is appropriate when it is the press the activity waits for at that moment: in Lesson 2 a press of a switch whose side is still playing; in Lesson 3 a press of the switch on the side where the object rests; in Lessons 4 to 7 a Step press while the pointer is not yet where it should be, or a Select press on the right place. Any other press is inappropriate: a switch whose side has closed, the side without the object, a Select press that misses, in some games a Step onto an item already used. Presses a minute are counted over the whole time of the sessions, from the start of each activity to its end. In stage 1 of Lesson 4 the switch that should not be pressed is switched off: its presses do nothing and are counted only as inappropriate, on top of the switches&apos; other presses; in stage 2 and in every other lesson an inappropriate press is one of its switch&apos;s presses. The inappropriate share is of all presses.</source>
        <translation>Was die Zahlen bedeuten. Weiter ist der linke Schalter, Auswahl der rechte (in den gespeicherten Berichten und Tabellen heißen sie „Step“ und „Select“). Eine Betätigung ist passend, wenn die Aktivität gerade auf sie wartet: in Lektion 2 ein Druck auf einen Schalter, dessen Seite noch spielt; in Lektion 3 ein Druck auf den Schalter der Seite, auf der der Gegenstand liegt; in den Lektionen 4 bis 7 ein Weiter-Druck, solange der Zeiger noch nicht an der richtigen Stelle ist, oder ein Auswahl-Druck an der richtigen Stelle. Jede andere Betätigung ist unpassend: ein Schalter, dessen Seite schon geschlossen ist, die Seite ohne den Gegenstand, ein Auswahl-Druck daneben, in manchen Spielen ein Weiter-Druck auf etwas schon Benutztes. Betätigungen pro Minute werden über die ganze Zeit der Sitzungen gezählt, vom Beginn jeder Aktivität bis zu ihrem Ende. In Phase 1 von Lektion 4 ist der Schalter, der nicht gedrückt werden soll, abgeschaltet: Seine Betätigungen bewirken nichts und zählen nur als unpassend, zusätzlich zu den übrigen Betätigungen der Schalter; in Phase 2 und in allen anderen Lektionen ist eine unpassende Betätigung eine der Betätigungen ihres Schalters. Der unpassende Anteil bezieht sich auf alle Betätigungen.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schülerin oder Schüler</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>First session</source>
        <translation>Erste Sitzung</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Letzte Sitzung</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Step presses</source>
        <translation>Weiter-Betätigungen</translation>
    </message>
    <message>
        <source>Select presses</source>
        <translation>Auswahl-Betätigungen</translation>
    </message>
    <message>
        <source>Inappropriate presses</source>
        <translation>Unpassende Betätigungen</translation>
    </message>
    <message>
        <source>Step presses a minute</source>
        <translation>Weiter-Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>Select presses a minute</source>
        <translation>Auswahl-Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>Appropriate presses a minute</source>
        <translation>Passende Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>Appropriate presses a minute, first 3 sessions</source>
        <translation>Passende Betätigungen pro Minute, erste 3 Sitzungen</translation>
    </message>
    <message>
        <source>Appropriate presses a minute, last 3 sessions</source>
        <translation>Passende Betätigungen pro Minute, letzte 3 Sitzungen</translation>
    </message>
    <message>
        <source>Inappropriate %</source>
        <translation>Unpassend %</translation>
    </message>
    <message>
        <source>Inappropriate %, first 3 sessions</source>
        <translation>Unpassend %, erste 3 Sitzungen</translation>
    </message>
    <message>
        <source>Inappropriate %, last 3 sessions</source>
        <translation>Unpassend %, letzte 3 Sitzungen</translation>
    </message>
    <message>
        <source>Sessions logged</source>
        <translation>Protokollierte Sitzungen</translation>
    </message>
    <message>
        <source>Without a prompt %, sessions logged</source>
        <translation>Ohne Hinweis %, protokollierte Sitzungen</translation>
    </message>
    <message>
        <source>Median time to press (s), sessions logged</source>
        <translation>Mittlere Zeit bis zur Betätigung (s), protokollierte Sitzungen</translation>
    </message>
    <message>
        <source>%1 progress.pdf</source>
        <translation>%1 Fortschritt.pdf</translation>
    </message>
    <message>
        <source>%1 summary.csv</source>
        <translation>%1 Übersicht.csv</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Step
presses</source>
        <translation>Weiter-
Betätigungen</translation>
    </message>
    <message>
        <source>Select
presses</source>
        <translation>Auswahl-
Betätigungen</translation>
    </message>
    <message>
        <source>Inappro-
priate
presses</source>
        <translation>Unpas-
sende Be-
tätigungen</translation>
    </message>
    <message>
        <source>Appropriate
a minute,
first 3</source>
        <translation>Passende
pro Minute,
erste 3</translation>
    </message>
    <message>
        <source>Appropriate
a minute,
last 3</source>
        <translation>Passende
pro Minute,
letzte 3</translation>
    </message>
    <message>
        <source>Inappro-
priate,
first 3</source>
        <translation>Unpas-
send,
erste 3</translation>
    </message>
    <message>
        <source>Inappro-
priate,
last 3</source>
        <translation>Unpas-
send,
letzte 3</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Teacher: %1</source>
        <translation>Lehrkraft: %1</translation>
    </message>
    <message>
        <source>Teacher: %1, %2</source>
        <translation>Lehrkraft: %1, %2</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1,%2</translation>
    </message>
</context>
<context>
    <name>SegmentSelection</name>
    <message>
        <source>Stage 1 &amp;&amp; Stage 2 Information</source>
        <translation>Informationen zu Phase 1 &amp;&amp; Phase 2</translation>
    </message>
    <message>
        <source>Lesson 1 - Single Switch Cause &amp;&amp; Effect </source>
        <translation>Lektion 1 - Ein Schalter: Ursache &amp;&amp; Wirkung </translation>
    </message>
    <message>
        <source>Lesson 2 - Two Switches Operating Independently</source>
        <translation>Lektion 2 - Zwei Schalter, unabhängig voneinander</translation>
    </message>
    <message>
        <source>Lesson 3 - Two Switches with Interaction Between Switches</source>
        <translation>Lektion 3 - Zwei Schalter, die zusammenwirken</translation>
    </message>
    <message>
        <source>Lesson 4 - Go Get It by Step Scanning</source>
        <translation>Lektion 4 - Hinbewegen und zugreifen (schrittweises Scanning)</translation>
    </message>
    <message>
        <source>Level 5 - Errorless Step Scanning</source>
        <translation>Stufe 5 - Fehlerfreies schrittweises Scanning</translation>
    </message>
    <message>
        <source>Level 6 - Purposeful Step Scanning</source>
        <translation>Stufe 6 - Gezieltes schrittweises Scanning</translation>
    </message>
    <message>
        <source>Level 7 - Purposeful Step Scanning Games</source>
        <translation>Stufe 7 - Spiele mit gezieltem schrittweisem Scanning</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Initiates Various Animations</source>
        <translation>&lt;Linker Schalter&gt;  - startet verschiedene Animationen</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt; - Growing Circle              &lt;Right Switch&gt; - Car Moving</source>
        <translation>&lt;Linker Schalter&gt; - wachsender Kreis              &lt;Rechter Schalter&gt; - fahrendes Auto</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Ball Falling                   &lt;Right Switch&gt; - Dog Barking</source>
        <translation>&lt;Linker Schalter&gt;  - fallender Ball                   &lt;Rechter Schalter&gt; - bellender Hund</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Projectile Launched    &lt; Right Switch&gt; - Pinwheel Turning</source>
        <translation>&lt;Linker Schalter&gt;  - Geschoss fliegt    &lt;Rechter Schalter&gt; - Windrad dreht sich</translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Checkers knocking     &lt;Right Switch&gt; - Light Bulb On and Off</source>
        <translation>&lt;Linker Schalter&gt;  - Damesteine fallen     &lt;Rechter Schalter&gt; - Glühbirne an und aus</translation>
    </message>
    <message>
        <source>Soccer:  &lt;Left Switch&gt;- Boy Kicks Ball from Left to Right   &lt;Right Switch&gt; : Right to Left</source>
        <translation>Fußball:  &lt;Linker Schalter&gt; - Junge schießt den Ball von links nach rechts   &lt;Rechter Schalter&gt; - von rechts nach links</translation>
    </message>
    <message>
        <source>Ball Hitting Ball:  &lt;Left Switch&gt; Ball from Left to Right         &lt;Right Switch&gt; Right to Left</source>
        <translation>Ball trifft Ball:  &lt;Linker Schalter&gt; Ball von links nach rechts         &lt;Rechter Schalter&gt; von rechts nach links</translation>
    </message>
    <message>
        <source>Billiards: &lt;Left Switch&gt; Rolls Ball in Front of Cue                 &lt;Right Switch&gt; Hits Ball with Cue</source>
        <translation>Billard: &lt;Linker Schalter&gt; rollt den Ball vor den Queue                 &lt;Rechter Schalter&gt; stößt den Ball mit dem Queue</translation>
    </message>
    <message>
        <source>Bowling: &lt;Left Switch&gt; Rolls Ball                                        &lt;Right Switch&gt; Sets up Pins</source>
        <translation>Bowling: &lt;Linker Schalter&gt; rollt den Ball                                        &lt;Rechter Schalter&gt; stellt die Kegel auf</translation>
    </message>
    <message>
        <source>Gator Game:  &lt;Left Switch&gt; Moves the Hammer          &lt;Right Switch&gt; Bops</source>
        <translation>Alligatorspiel:  &lt;Linker Schalter&gt; bewegt den Hammer          &lt;Rechter Schalter&gt; haut zu</translation>
    </message>
    <message>
        <source>Hit the Rocket:  &lt;Left Switch&gt; Moves Base                 &lt;Right Switch&gt; Shoots</source>
        <translation>Triff die Rakete:  &lt;Linker Schalter&gt; bewegt die Abschussrampe                 &lt;Rechter Schalter&gt; schießt</translation>
    </message>
    <message>
        <source>Pinball:  &lt;Left Switch&gt; Moves Ball to Flipper                 &lt;Right Switch&gt; Activates Flipper</source>
        <translation>Flipper:  &lt;Linker Schalter&gt; bewegt den Ball zum Hebel                 &lt;Rechter Schalter&gt; betätigt den Hebel</translation>
    </message>
    <message>
        <source>Arcade:                                   &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Launches a Projectile</source>
        <translation>Schießbude:                                   &lt;Linker Schalter&gt; weiter    &lt;Rechter Schalter&gt; schießt ein Geschoss ab</translation>
    </message>
    <message>
        <source>Making a Face:                       &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation>Ein Gesicht machen:                       &lt;Linker Schalter&gt; weiter    &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Colored Buttons:                      &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation>Bunte Knöpfe:                      &lt;Linker Schalter&gt; weiter    &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Making a Face with Choices:  &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation>Ein Gesicht mit Auswahl machen:  &lt;Linker Schalter&gt; weiter    &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Setting the Table  :  &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation>Tisch decken  :  &lt;Linker Schalter&gt; weiter        &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Sounds:                   &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation>Geräusche:                   &lt;Linker Schalter&gt; weiter        &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Pizza:                       &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation>Pizza:                       &lt;Linker Schalter&gt; weiter        &lt;Rechter Schalter&gt; wählt aus</translation>
    </message>
    <message>
        <source>Ring Toss:  &lt;Left Switch&gt; Moves Ring       &lt;Right Switch&gt; Drops Ring</source>
        <translation>Ringe werfen:  &lt;Linker Schalter&gt; bewegt den Ring       &lt;Rechter Schalter&gt; lässt den Ring fallen</translation>
    </message>
    <message>
        <source>Basketball:  &lt;Left Switch&gt; Moves Ball         &lt;Right Switch&gt; Bounces or Shoots</source>
        <translation>Basketball:  &lt;Linker Schalter&gt; bewegt den Ball         &lt;Rechter Schalter&gt; prellt oder wirft</translation>
    </message>
    <message>
        <source>Lesson 4 is divided into 2 stages.  Each activity will behave differently depending on whether stage 1 or stage 2 is checked. The reason why this lesson is divided into 2 stages is as follows:

Students may possibly perceive the three activities in Lesson 4 as a two switch Cause &amp;&amp; Effect activity.   This is because sound and animation occur when either switch is pressed.  For example, in the pinball activity, the left switch moves the ball and the right switch activates the flipper.


Stage 1 disables activation of the switch that shouldn&apos;t be pressed.  In the pinball example, the flipper will not activate until the ball is over the flipper. Once the ball is over the flipper, the left switch is deactivated and the ball cannot be moved anymore until the right switch activates the flipper.


Stage 2 will allow either switch to be pressed regardless of whether it is appropriate or not.</source>
        <translation>Lektion 4 ist in 2 Phasen geteilt.  Jede Aktivität verhält sich anders, je nachdem, ob Phase 1 oder Phase 2 gewählt ist. Der Grund für die Teilung in 2 Phasen ist folgender:

Schülerinnen und Schüler könnten die drei Aktivitäten von Lektion 4 als eine Ursache-&amp;&amp;-Wirkung-Aktivität mit zwei Schaltern erleben.   Denn Klang und Animation folgen auf jeden der beiden Schalter.  In der Flipper-Aktivität zum Beispiel bewegt der linke Schalter den Ball, und der rechte Schalter betätigt den Flipperhebel.


In Phase 1 ist der Schalter abgeschaltet, der gerade nicht gedrückt werden soll.  Im Flipper-Beispiel bewegt sich der Hebel erst, wenn der Ball über dem Hebel ist. Sobald der Ball über dem Hebel ist, ist der linke Schalter abgeschaltet, und der Ball lässt sich nicht mehr bewegen, bis der rechte Schalter den Hebel betätigt.


In Phase 2 können beide Schalter jederzeit gedrückt werden, ob es gerade passt oder nicht.</translation>
    </message>
    <message>
        <source>Please make a selection</source>
        <translation>Bitte wählen Sie mindestens eine Aktivität aus</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The music %1 could not be opened: the file is missing, or it is not a piece the program can play. Those activities went on without music.</source>
        <translation>Die Musik %1 konnte nicht geöffnet werden: Die Datei fehlt, oder das Programm kann dieses Stück nicht abspielen. Diese Aktivitäten liefen ohne Musik weiter.</translation>
    </message>
    <message>
        <source>The pieces of music %1 could not be opened: the file is missing, or it is not a piece the program can play. Those activities went on without music.</source>
        <translation>Die Musikstücke %1 konnten nicht geöffnet werden: Die Datei fehlt, oder das Programm kann das Stück nicht abspielen. Diese Aktivitäten liefen ohne Musik weiter.</translation>
    </message>
    <message>
        <source>The computer was too busy to play %1 for a while. The activity went on in silence, and the music played again with the next activity.</source>
        <translation>Der Computer war eine Weile zu beschäftigt, um %1 abzuspielen. Die Aktivität lief ohne Ton weiter, und mit der nächsten Aktivität spielte die Musik wieder.</translation>
    </message>
    <message>
        <source>The music %1 held the music up a second time and is left out until the program is started again. Its activities go on without music; the other pieces play.</source>
        <translation>Die Musik %1 hat die Wiedergabe ein zweites Mal aufgehalten und bleibt weg, bis das Programm neu gestartet wird. Ihre Aktivitäten laufen ohne Musik; die anderen Stücke spielen.</translation>
    </message>
    <message>
        <source>The pieces of music %1 held the music up a second time and is left out until the program is started again. Its activities go on without music; the other pieces play.</source>
        <translation>Die Musikstücke %1 haben die Wiedergabe ein zweites Mal aufgehalten und bleiben weg, bis das Programm neu gestartet wird. Ihre Aktivitäten laufen ohne Musik; die anderen Stücke spielen.</translation>
    </message>
    <message>
        <source>Could&apos;t find file %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Error opening midi file!</source>
        <translation>Fehler beim Öffnen der MIDI-Datei!</translation>
    </message>
    <message>
        <source>Error playing midi file!</source>
        <translation>Fehler beim Abspielen der MIDI-Datei!</translation>
    </message>
    <message>
        <source>A recording of a sentence could not be played, and the delivered voice spoke it instead:</source>
        <translation>Eine Aufnahme eines Satzes konnte nicht abgespielt werden; stattdessen hat die mitgelieferte Stimme ihn gesprochen:</translation>
    </message>
    <message>
        <source>Some recordings of sentences could not be played, and the delivered voice spoke them instead:</source>
        <translation>Einige Aufnahmen von Sätzen konnten nicht abgespielt werden; stattdessen hat die mitgelieferte Stimme sie gesprochen:</translation>
    </message>
    <message>
        <source>
Record it again on the Voice page of the options, or go back to the delivered voice there.</source>
        <translation>
Nehmen Sie ihn auf der Seite „Stimme“ der Optionen neu auf, oder kehren Sie dort zur mitgelieferten Stimme zurück.</translation>
    </message>
    <message>
        <source>
Record them again on the Voice page of the options, or go back to the delivered voice there.</source>
        <translation>
Nehmen Sie sie auf der Seite „Stimme“ der Optionen neu auf, oder kehren Sie dort zur mitgelieferten Stimme zurück.</translation>
    </message>
</context>
<context>
    <name>Sprites</name>
    <message>
        <source>all pictureboxes are used up</source>
        <translation>alle Bildfelder sind belegt</translation>
    </message>
    <message>
        <source>all pictureboxes are used up, cannot add %1</source>
        <translation>alle Bildfelder sind belegt, %1 kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>all %1 scan targets are used up, cannot add %2</source>
        <translation>alle %1 Scan-Ziele sind belegt, %2 kann nicht hinzugefügt werden</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source> (%1 records)</source>
        <translation> (%1 Aufzeichnungen)</translation>
    </message>
    <message>
        <source> and %1 more activities</source>
        <translation> und %1 weitere Aktivitäten</translation>
    </message>
    <message>
        <source>

The records are kept as they are.</source>
        <translation>

Die Aufzeichnungen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The presses of %1 could not be added to the press log (%2).

Not added: %3</source>
        <translation>Die Betätigungen von %1 konnten nicht in das Betätigungsprotokoll eingetragen werden (%2).

Nicht eingetragen: %3</translation>
    </message>
    <message>
        <source>

The records and the earlier presses are kept.</source>
        <translation>

Die Aufzeichnungen und die früheren Betätigungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>One record for %1 was not saved as it should be (%2).</source>
        <translation>Eine Aufzeichnung für %1 wurde nicht richtig gespeichert (%2).</translation>
    </message>
    <message>
        <source>%1 records for %2 were not saved as they should be (%3).</source>
        <translation>%1 Aufzeichnungen für %2 wurden nicht richtig gespeichert (%3).</translation>
    </message>
    <message>
        <source>

Not saved: %1</source>
        <translation>

Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>

In the report, not yet in the table (the table gets them with the next record): %1</source>
        <translation>

Im Bericht, aber noch nicht in der Tabelle (die Tabelle erhält sie mit der nächsten Aufzeichnung): %1</translation>
    </message>
    <message>
        <source>

Perhaps not saved (the files could not be read back): %1</source>
        <translation>

Vielleicht nicht gespeichert (die Dateien konnten nicht zurückgelesen werden): %1</translation>
    </message>
    <message>
        <source>

Presses not added to the press log: %1</source>
        <translation>

Nicht ins Betätigungsprotokoll eingetragene Betätigungen: %1</translation>
    </message>
    <message>
        <source>

The earlier records are kept.</source>
        <translation>

Die früheren Aufzeichnungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is damaged and left as it is.</source>
        <translation>Zeile %1 von %2 ist beschädigt und bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>Students</name>
    <message>
        <source>line %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>line %1 is not a setting</source>
        <translation>Zeile %1 ist keine Einstellung</translation>
    </message>
    <message>
        <source>it is left out</source>
        <translation>sie bleibt unberücksichtigt</translation>
    </message>
    <message>
        <source>is not in a goal&apos;s section</source>
        <translation>steht nicht im Abschnitt eines Ziels</translation>
    </message>
    <message>
        <source>is not a lesson from 1 to 7</source>
        <translation>ist keine Lektion von 1 bis 7</translation>
    </message>
    <message>
        <source>names no activity</source>
        <translation>nennt keine Aktivität</translation>
    </message>
    <message>
        <source>is not a number of presses a minute</source>
        <translation>ist keine Anzahl von Betätigungen pro Minute</translation>
    </message>
    <message>
        <source>is not a percentage from 0 to 100</source>
        <translation>ist kein Prozentwert von 0 bis 100</translation>
    </message>
    <message>
        <source>is not a number of seconds</source>
        <translation>ist keine Anzahl von Sekunden</translation>
    </message>
    <message>
        <source>is not a number of sessions from 1 to %1</source>
        <translation>ist keine Anzahl von Sitzungen von 1 bis %1</translation>
    </message>
    <message>
        <source>is not a goal&apos;s setting</source>
        <translation>ist keine Einstellung eines Ziels</translation>
    </message>
    <message>
        <source>the goal that begins on line %1 is for no lesson or activity</source>
        <translation>das Ziel ab Zeile %1 gilt für keine Lektion und keine Aktivität</translation>
    </message>
    <message>
        <source>the goal is left out</source>
        <translation>das Ziel bleibt unberücksichtigt</translation>
    </message>
    <message>
        <source>the goal that begins on line %1 sets nothing to reach</source>
        <translation>das Ziel ab Zeile %1 legt nichts fest, was erreicht werden soll</translation>
    </message>
    <message>
        <source>goals file</source>
        <translation>Zieldatei</translation>
    </message>
    <message>
        <source>The goals file &quot;%1&quot; %2.

The progress window shows no goals. %3</source>
        <translation>Die Zieldatei „%1“ %2.

Das Fortschrittsfenster zeigt keine Ziele. %3</translation>
    </message>
    <message>
        <source>goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, %2</source>
        <translation>enthält „%1“, %2</translation>
    </message>
    <message>
        <source>line %1 (%2) %3</source>
        <translation>Zeile %1 (%2) %3</translation>
    </message>
    <message>
        <source>the default, %1, is used</source>
        <translation>der Standardwert %1 wird verwendet</translation>
    </message>
    <message>
        <source>which is not a whole number from %1 to %2</source>
        <translation>das keine ganze Zahl von %1 bis %2 ist</translation>
    </message>
    <message>
        <source>which is neither &quot;%1&quot; nor &quot;%2&quot;</source>
        <translation>das weder „%1“ noch „%2“ ist</translation>
    </message>
    <message>
        <source>which is not a number of seconds from %1 to %2 in tenths</source>
        <translation>das keine Sekundenzahl von %1 bis %2 in Zehnteln ist</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>line %1 (%2) is not a profile setting</source>
        <translation>Zeile %1 (%2) ist keine Einstellung des Profils</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; %2.

The program goes on with the lessons as designed. %3</source>
        <translation>Das Profil „%1“ %2.

Das Programm zeigt die Lektionen weiter wie vorgesehen. %3</translation>
    </message>
    <message>
        <source>The file is written afresh when this student&apos;s options are saved.</source>
        <translation>Die Datei wird neu geschrieben, sobald die Optionen dieser Schülerin oder dieses Schülers gespeichert werden.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; has faults:
</source>
        <translation>Fehler in der Datei „%2“ (%1):
</translation>
    </message>
    <message>
        <source>
- %1: %2</source>
        <translation>
- %1: %2</translation>
    </message>
    <message>
        <source>is not a regular file and is left alone</source>
        <translation>ist keine gewöhnliche Datei und bleibt unberührt</translation>
    </message>
    <message>
        <source>is larger than %1, the most a %2 may be, and is not read</source>
        <translation>ist größer als %1, das Höchstmaß für diese Datei (%2), und wird nicht gelesen</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The %1 of &quot;%2&quot; could not be saved to &quot;%3&quot;.</source>
        <translation>Die Datei für „%2“ (%1) konnte nicht unter „%3“ gespeichert werden.</translation>
    </message>
    <message>
        <source>The %1 of &quot;%2&quot; could not be saved to &quot;%3&quot; (%4).</source>
        <translation>Die Datei für „%2“ (%1) konnte nicht unter „%3“ gespeichert werden (%4).</translation>
    </message>
    <message>
        <source>animation speed</source>
        <translation>Animationsgeschwindigkeit</translation>
    </message>
    <message>
        <source>repetitions per activity</source>
        <translation>Wiederholungen pro Aktivität</translation>
    </message>
    <message>
        <source>background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>left switch picture</source>
        <translation>Bild des linken Schalters</translation>
    </message>
    <message>
        <source>right switch picture</source>
        <translation>Bild des rechten Schalters</translation>
    </message>
    <message>
        <source>switch image prompting</source>
        <translation>Hinweis durch das Schalterbild</translation>
    </message>
    <message>
        <source>switch image prompt interval</source>
        <translation>Wartezeit bis zum Schalterbild-Hinweis</translation>
    </message>
    <message>
        <source>audio prompt</source>
        <translation>akustischer Hinweis</translation>
    </message>
    <message>
        <source>audio prompt interval</source>
        <translation>Wartezeit bis zum akustischen Hinweis</translation>
    </message>
    <message>
        <source>%1 (speed not yet measured)</source>
        <translation>%1 (Geschwindigkeit noch nicht gemessen)</translation>
    </message>
    <message>
        <source>the speed in use, %1, is kept</source>
        <translation>die verwendete Geschwindigkeit %1 bleibt</translation>
    </message>
    <message>
        <source>%1 is used</source>
        <translation>%1 wird verwendet</translation>
    </message>
    <message>
        <source>the nearest allowed value, %1, is used</source>
        <translation>der nächste erlaubte Wert %1 wird verwendet</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is not a whole number</source>
        <translation>enthält „%1“, das keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>holds %1, outside %2 to %3</source>
        <translation>enthält %1, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a settings file. Default settings are used.</source>
        <translation>„%1“ kann nicht der Name einer Einstellungsdatei sein. Es werden die Standardeinstellungen verwendet.</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; %2.

The program goes on with default values. %3</source>
        <translation>Die Einstellungsdatei „%1“ %2.

Das Programm arbeitet mit Standardwerten weiter. %3</translation>
    </message>
    <message>
        <source>is missing or cannot be read</source>
        <translation>fehlt oder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a student&apos;s file: a student cannot be added under its name (%2). It is left as it is.</source>
        <translation>„%1“ kann nicht als Datei einer Schülerin oder eines Schülers verwendet werden: Unter diesem Namen kann niemand angelegt werden (%2). Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>has an empty item</source>
        <translation>hat einen leeren Eintrag</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which names no input</source>
        <translation>enthält „%1“, das keine Eingabe benennt</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is not a number of milliseconds</source>
        <translation>enthält „%1“, das keine Anzahl von Millisekunden ist</translation>
    </message>
    <message>
        <source>line %1 (%2) is not a switch setting</source>
        <translation>Zeile %1 (%2) ist keine Schalter-Einstellung</translation>
    </message>
    <message>
        <source>gives %1 to both switches</source>
        <translation>gibt %1 beiden Schaltern</translation>
    </message>
    <message>
        <source>the defaults, %1 for Step and %2 for Select, are used</source>
        <translation>die Standardwerte werden verwendet: %1 für Weiter und %2 für Auswahl</translation>
    </message>
    <message>
        <source>switch file</source>
        <translation>Schalterdatei</translation>
    </message>
    <message>
        <source>The program goes on with the default switches (%1 for Step, %2 for Select, no acceptance or release time). %3</source>
        <translation>Das Programm arbeitet mit den Standardschaltern weiter (%1 für Weiter, %2 für Auswahl, keine Annahme- oder Freigabezeit). %3</translation>
    </message>
    <message>
        <source>The switch file &quot;%1&quot; %2.

%3</source>
        <translation>Die Schalterdatei „%1“ %2.

%3</translation>
    </message>
    <message>
        <source>switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>settings file of this computer</source>
        <translation>Einstellungsdatei dieses Computers</translation>
    </message>
</context>
<context>
    <name>SwitchPages</name>
    <message>
        <source>Switch Inputs</source>
        <translation>Schalter-Eingaben</translation>
    </message>
    <message>
        <source>Choose what works each switch: any key, a mouse button pressed on the activity screen, or a button of a game controller or joystick. Press &quot;Add an Input&quot;, then press the student&apos;s switch.</source>
        <translation>Wählen Sie, was jeden Schalter bedient: eine beliebige Taste, eine Maustaste auf dem Bildschirm der Aktivität oder eine Taste eines Controllers oder Joysticks. Drücken Sie „Eingabe hinzufügen“ und dann den Schalter der Schülerin oder des Schülers.</translation>
    </message>
    <message>
        <source>Step Switch (left, moves on)</source>
        <translation>Weiter-Schalter (links, geht weiter)</translation>
    </message>
    <message>
        <source>Inputs of the Step switch</source>
        <translation>Eingaben des Weiter-Schalters</translation>
    </message>
    <message>
        <source>Add an Input</source>
        <translation>Eingabe hinzufügen</translation>
    </message>
    <message>
        <source>Add an input to Step</source>
        <translation>Eine Eingabe für Weiter hinzufügen</translation>
    </message>
    <message>
        <source>Then press the key, mouse button or controller button that is to work the Step switch.</source>
        <translation>Drücken Sie dann die Taste, Maustaste oder Controller-Taste, die den Weiter-Schalter bedienen soll.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen input from Step</source>
        <translation>Die gewählte Eingabe von Weiter entfernen</translation>
    </message>
    <message>
        <source>The input chosen in the list no longer works the Step switch.</source>
        <translation>Die in der Liste gewählte Eingabe bedient den Weiter-Schalter dann nicht mehr.</translation>
    </message>
    <message>
        <source>Select Switch (right, chooses)</source>
        <translation>Auswahl-Schalter (rechts, wählt aus)</translation>
    </message>
    <message>
        <source>Inputs of the Select switch</source>
        <translation>Eingaben des Auswahl-Schalters</translation>
    </message>
    <message>
        <source>Add an input to Select</source>
        <translation>Eine Eingabe für Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Then press the key, mouse button or controller button that is to work the Select switch.</source>
        <translation>Drücken Sie dann die Taste, Maustaste oder Controller-Taste, die den Auswahl-Schalter bedienen soll.</translation>
    </message>
    <message>
        <source>Remove the chosen input from Select</source>
        <translation>Die gewählte Eingabe von Auswahl entfernen</translation>
    </message>
    <message>
        <source>The input chosen in the list no longer works the Select switch.</source>
        <translation>Die in der Liste gewählte Eingabe bedient den Auswahl-Schalter dann nicht mehr.</translation>
    </message>
    <message>
        <source>Press the Step switch now…</source>
        <translation>Drücken Sie jetzt den Weiter-Schalter …</translation>
    </message>
    <message>
        <source>Escape or Cancel stops waiting.</source>
        <translation>Esc oder „Abbrechen“ beendet das Warten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Space Bar and Enter</source>
        <translation>Leertaste und Eingabetaste</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Switch Check</source>
        <translation>Schalter prüfen</translation>
    </message>
    <message>
        <source>Let the student press the switches in the dark area: click it, or move to it with Tab, first. Each light shows what happens to a press: waiting while it is held, counted, or ignored as too short or too soon; the counts are what the activities would count. Tab, Shift+Tab, Escape and &quot;Stop checking&quot; leave the area.</source>
        <translation>Lassen Sie die Schülerin oder den Schüler die Schalter im dunklen Feld drücken: Klicken Sie zuerst hinein oder gehen Sie mit der Tabulatortaste dorthin. Jede Lampe zeigt, was mit einem Druck geschieht: wartet, solange er gehalten wird, gezählt, oder nicht gezählt, weil zu kurz oder zu früh; gezählt wird wie in den Aktivitäten. Tab, Umschalt+Tab, Esc und „Prüfen beenden“ verlassen das Feld.</translation>
    </message>
    <message>
        <source>Switch check area: press the switches here</source>
        <translation>Prüffeld: Drücken Sie hier die Schalter</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Step switch: up</source>
        <translation>Weiter-Schalter: nicht gedrückt</translation>
    </message>
    <message>
        <source>No press yet</source>
        <translation>Noch kein Druck</translation>
    </message>
    <message>
        <source>Counted 0, ignored 0</source>
        <translation>Gezählt 0, nicht gezählt 0</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select switch: up</source>
        <translation>Auswahl-Schalter: nicht gedrückt</translation>
    </message>
    <message>
        <source>Stop checking</source>
        <translation>Prüfen beenden</translation>
    </message>
    <message>
        <source>Leaves the check area, so that the keys work the page again. Escape does the same.</source>
        <translation>Verlässt das Prüffeld, damit die Tasten wieder die Seite bedienen. Esc tut dasselbe.</translation>
    </message>
    <message>
        <source>Times for this student</source>
        <translation>Zeiten für diese Schülerin oder diesen Schüler</translation>
    </message>
    <message>
        <source>Acceptance time: a press counts only when the switch stays down this long</source>
        <translation>Annahmezeit: Ein Druck zählt erst, wenn der Schalter so lange gedrückt bleibt</translation>
    </message>
    <message>
        <source>Acceptance time in milliseconds</source>
        <translation>Annahmezeit in Millisekunden</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Release time: after a release, a new press this soon is ignored</source>
        <translation>Freigabezeit: Nach dem Loslassen wird ein neuer Druck innerhalb dieser Zeit nicht gezählt</translation>
    </message>
    <message>
        <source>Release time in milliseconds</source>
        <translation>Freigabezeit in Millisekunden</translation>
    </message>
    <message>
        <source>Count Again</source>
        <translation>Neu zählen</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter key</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Left mouse button</source>
        <translation>Linke Maustaste</translation>
    </message>
    <message>
        <source>Right mouse button</source>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Middle mouse button</source>
        <translation>Mittlere Maustaste</translation>
    </message>
    <message>
        <source>Mouse button %1</source>
        <translation>Maustaste %1</translation>
    </message>
    <message>
        <source>Controller button %1</source>
        <translation>Controller-Taste %1</translation>
    </message>
    <message>
        <source>Joystick %1</source>
        <translation>Joystick %1</translation>
    </message>
    <message>
        <source>Press the %1 switch now…</source>
        <translation>Drücken Sie jetzt den %1-Schalter …</translation>
    </message>
    <message>
        <source>This key cannot be told apart from other keys. Press another input, or Escape to cancel.</source>
        <translation>Diese Taste lässt sich nicht von anderen Tasten unterscheiden. Drücken Sie eine andere Eingabe oder Esc zum Abbrechen.</translation>
    </message>
    <message>
        <source>The Tab key moves from control to control in the teacher&apos;s windows. Use it as the %1 switch all the same?</source>
        <translation>Mit der Tabulatortaste wechselt man in den Fenstern der Lehrkraft von Element zu Element. Soll sie trotzdem der %1-Schalter sein?</translation>
    </message>
    <message>
        <source>%1 already works the %2 switch. Press another input for the %3 switch, or Escape to cancel.</source>
        <translation>%1 bedient schon den %2-Schalter. Drücken Sie eine andere Eingabe für den %3-Schalter oder Esc zum Abbrechen.</translation>
    </message>
    <message>
        <source>%1 already works the %2 switch.</source>
        <translation>%1 bedient schon den %2-Schalter.</translation>
    </message>
    <message>
        <source>%1 now works the %2 switch.</source>
        <translation>%1 bedient jetzt den %2-Schalter.</translation>
    </message>
    <message>
        <source>The %1 switch needs an input. Add another one first.</source>
        <translation>Der %1-Schalter braucht eine Eingabe. Fügen Sie zuerst eine andere hinzu.</translation>
    </message>
    <message>
        <source>%1 no longer works the %2 switch.</source>
        <translation>%1 bedient den %2-Schalter nicht mehr.</translation>
    </message>
    <message>
        <source>The space bar works the Step switch and Enter the Select switch.</source>
        <translation>Die Leertaste bedient den Weiter-Schalter und die Eingabetaste den Auswahl-Schalter.</translation>
    </message>
    <message>
        <source>Last press: %1, ignored: shorter than the acceptance time</source>
        <translation>Letzter Druck: %1, nicht gezählt: kürzer als die Annahmezeit</translation>
    </message>
    <message>
        <source>Last press: %1, ignored: too soon after the last release</source>
        <translation>Letzter Druck: %1, nicht gezählt: zu früh nach dem letzten Loslassen</translation>
    </message>
    <message>
        <source>Last press: %1, counted</source>
        <translation>Letzter Druck: %1, gezählt</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>which is a list (a folder whose name holds a comma is written in double quotes)</source>
        <translation>das eine Liste ist (ein Ordner, dessen Name ein Komma enthält, wird in doppelte Anführungszeichen gesetzt)</translation>
    </message>
    <message>
        <source>which is not a folder&apos;s full name (one that begins with &quot;/&quot;)</source>
        <translation>das kein vollständiger Ordnername ist (einer, der mit „/“ beginnt)</translation>
    </message>
    <message>
        <source>which is not a language code such as de or en</source>
        <translation>das kein Sprachcode wie de oder en ist</translation>
    </message>
    <message>
        <source>no data folder is named in this file</source>
        <translation>in dieser Datei ist kein Datenordner angegeben</translation>
    </message>
    <message>
        <source>the windows follow the desktop&apos;s language</source>
        <translation>die Fenster folgen der Sprache des Desktops</translation>
    </message>
    <message>
        <source>The settings file of this computer &quot;%1&quot; %2

Ask whoever looks after this computer to mend it.</source>
        <translation>Die Einstellungsdatei dieses Computers „%1“ %2

Bitten Sie die Person, die diesen Computer betreut, sie zu berichtigen.</translation>
    </message>
    <message>
        <source>%1 is not a setting of this file</source>
        <translation>%1 ist keine Einstellung dieser Datei</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 ist ein zweites Mal angegeben</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, %3</source>
        <translation>%1 enthält „%2“, %3</translation>
    </message>
    <message>
        <source>has faults:
</source>
        <translation>hat Fehler:
</translation>
    </message>
    <message>
        <source>.

The program goes on as if it were not there.</source>
        <translation>.

Das Programm arbeitet weiter, als gäbe es sie nicht.</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>%1 is not a folder and is left alone</source>
        <translation>%1 ist kein Ordner und bleibt unberührt</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The recording has no place in the data folder</source>
        <translation>Die Aufnahme hat im Datenordner keinen Platz</translation>
    </message>
    <message>
        <source>The recording was refused</source>
        <translation>Die Aufnahme wurde abgelehnt</translation>
    </message>
    <message>
        <source>%1 is not a sound the program can play</source>
        <translation>%1 ist kein Klang, den das Programm abspielen kann</translation>
    </message>
    <message>
        <source>%1 is not a WAV file that holds sound</source>
        <translation>%1 ist keine WAV-Datei mit Klang</translation>
    </message>
</context>
<context>
    <name>pv::FormOptions</name>
    <message>
        <source>Red switch</source>
        <translation>Roter Schalter</translation>
    </message>
    <message>
        <source>Blue switch</source>
        <translation>Blauer Schalter</translation>
    </message>
    <message>
        <source>Green switch</source>
        <translation>Grüner Schalter</translation>
    </message>
    <message>
        <source>Purple switch</source>
        <translation>Violetter Schalter</translation>
    </message>
    <message>
        <source>Yellow switch</source>
        <translation>Gelber Schalter</translation>
    </message>
    <message>
        <source>Orange switch</source>
        <translation>Oranger Schalter</translation>
    </message>
    <message>
        <source>Pink switch</source>
        <translation>Rosa Schalter</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter key</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Switch Inputs</source>
        <translation>Schalter-Eingaben</translation>
    </message>
    <message>
        <source>Switch Check</source>
        <translation>Schalter prüfen</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Settings for %1</source>
        <translation>Einstellungen für %1</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
</context>
<context>
    <name>pv::FormProgress</name>
    <message>
        <source>Reading the table of %1…</source>
        <translation>Die Tabelle von %1 wird gelesen …</translation>
    </message>
    <message>
        <source>Reading the table</source>
        <translation>Die Tabelle wird gelesen</translation>
    </message>
    <message>
        <source>Printed on the reports; kept for every student</source>
        <translation>Wird auf die Berichte gedruckt; gilt für alle Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Summary of every activity</source>
        <translation>Übersicht über alle Aktivitäten</translation>
    </message>
    <message>
        <source>Lessons played</source>
        <translation>Gespielte Lektionen</translation>
    </message>
    <message>
        <source>Activities played</source>
        <translation>Gespielte Aktivitäten</translation>
    </message>
    <message>
        <source>First day shown</source>
        <translation>Erster gezeigter Tag</translation>
    </message>
    <message>
        <source>Last day shown</source>
        <translation>Letzter gezeigter Tag</translation>
    </message>
    <message>
        <source>Chart of %1</source>
        <translation>Diagramm von %1</translation>
    </message>
    <message>
        <source>The teacher&apos;s name and school could not be saved in the data folder &quot;%1&quot;; they are used for this report only.</source>
        <translation>Name der Lehrkraft und Schule konnten nicht im Datenordner „%1“ gespeichert werden; sie gelten nur für diesen Bericht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Do you want to replace it?</source>
        <translation>Die Datei „%1“ ist schon vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Save the progress report as PDF</source>
        <translation>Fortschrittsbericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot; (%2).</source>
        <translation>Der Bericht konnte nicht als „%1“ gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved as &quot;%1&quot; (%2).</source>
        <translation>Das Diagramm konnte nicht als „%1“ gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Save the summary as a table</source>
        <translation>Übersicht als Tabelle speichern</translation>
    </message>
    <message>
        <source>Comma-separated tables (*.csv)</source>
        <translation>Tabellen mit Kommas (*.csv)</translation>
    </message>
    <message>
        <source>The summary could not be saved as &quot;%1&quot; (%2).</source>
        <translation>Die Übersicht konnte nicht als „%1“ gespeichert werden (%2).</translation>
    </message>
</context>
<context>
    <name>pv::FormSplash</name>
    <message>
        <source>The progress window cannot be opened on this computer (%1). The students&apos; files are not changed.</source>
        <translation>Das Fortschrittsfenster kann auf diesem Computer nicht geöffnet werden (%1). Die Dateien der Schülerinnen und Schüler bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>pv::PresentationPage</name>
    <message>
        <source>1 screen refresh a picture, the lessons&apos; own pace</source>
        <translation>1 Bildwechsel des Bildschirms pro Bild, das eigene Tempo der Lektionen</translation>
    </message>
    <message>
        <source>%1 screen refreshes a picture (about %2 s on a usual screen)</source>
        <translation>%1 Bildwechsel des Bildschirms pro Bild (etwa %L2 s auf einem üblichen Bildschirm)</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Reward pace:</source>
        <translation>Tempo der Belohnungen:</translation>
    </message>
    <message>
        <source>Reward pace, 1 to 10</source>
        <translation>Tempo der Belohnungen, 1 bis 10</translation>
    </message>
    <message>
        <source>Each picture of a turning, flipping or falling animation stays this long, so that a student who needs time to look can follow it. Movements keep the student&apos;s animation speed.</source>
        <translation>Jedes Bild einer Dreh-, Kipp- oder Fallanimation bleibt so lange stehen, damit eine Schülerin oder ein Schüler, die oder der Zeit zum Hinsehen braucht, folgen kann. Bewegungen behalten die eingestellte Animationsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Spielfläche</translation>
    </message>
    <message>
        <source>Black stage: the coloured halves and playing fields are drawn black; the pictures and the middle line stay</source>
        <translation>Schwarze Spielfläche: Die farbigen Hälften und Spielfelder werden schwarz gezeichnet; die Bilder und die Mittellinie bleiben</translation>
    </message>
    <message>
        <source>Loudness (100 % is the usual level)</source>
        <translation>Lautstärke (100 % ist die übliche Stärke)</translation>
    </message>
    <message>
        <source>Speech (prompts, praise, introductions)</source>
        <translation>Sprache (Hinweise, Lob, Einführungen)</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Geräusche</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Automatic scanning: the pointer moves by itself, either switch chooses (without it, the Step switch moves the pointer and the Select switch chooses)</source>
        <translation>Automatisches Scanning: Der Zeiger wandert von selbst, jeder der beiden Schalter wählt aus (sonst bewegt der Weiter-Schalter den Zeiger und der Auswahl-Schalter wählt aus)</translation>
    </message>
    <message>
        <source>The pointer moves on every</source>
        <translation>Der Zeiger wandert weiter alle</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Automatic scanning: seconds between moves, 0.5 to 10</source>
        <translation>Automatisches Scanning: Sekunden zwischen zwei Schritten, 0,5 bis 10</translation>
    </message>
    <message>
        <source>Scanning works in Lessons 5, 6 and 7 (activities 13 to 21). In activities 1 to 12 this setting has no effect.</source>
        <translation>Scanning gibt es in den Lektionen 5, 6 und 7 (Aktivitäten 13 bis 21). In den Aktivitäten 1 bis 12 wirkt diese Einstellung nicht.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1, per cent of the usual loudness</source>
        <translation>%1, Prozent der üblichen Lautstärke</translation>
    </message>
</context>
<context>
    <name>pv::SwitchPages</name>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>counted</source>
        <translation>gezählt</translation>
    </message>
    <message>
        <source>ignored</source>
        <translation>nicht gezählt</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>zu kurz</translation>
    </message>
    <message>
        <source>too soon</source>
        <translation>zu früh</translation>
    </message>
    <message>
        <source>no press yet</source>
        <translation>noch kein Druck</translation>
    </message>
    <message>
        <source>held</source>
        <translation>gehalten</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>%1 switch: %2</source>
        <translation>%1-Schalter: %2</translation>
    </message>
    <message>
        <source>Automatic scanning is off for this student (see the Presentation page).</source>
        <translation>Automatisches Scanning ist für diese Schülerin oder diesen Schüler aus (siehe die Seite „Darstellung“).</translation>
    </message>
    <message>
        <source>Automatic scanning, every %1 seconds: a press of either switch takes the place lit.</source>
        <translation>Automatisches Scanning alle %1 Sekunden: Ein Druck auf einen der beiden Schalter wählt das leuchtende Feld.</translation>
    </message>
    <message>
        <source>%1 Taken: place %2.</source>
        <translation>%1 Gewählt: Feld %2.</translation>
    </message>
    <message>
        <source>Place %1, lit</source>
        <translation>Feld %1, leuchtet</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>No press yet</source>
        <translation>Noch kein Druck</translation>
    </message>
    <message>
        <source>Counted %1, ignored %2</source>
        <translation>Gezählt %1, nicht gezählt %2</translation>
    </message>
</context>
<context>
    <name>pv::VoicePage</name>
    <message>
        <source>This student hears the recording for this student.</source>
        <translation>Zu hören ist die Aufnahme für diese Schülerin oder diesen Schüler.</translation>
    </message>
    <message>
        <source>This student hears the recording for every student.</source>
        <translation>Zu hören ist die Aufnahme für alle Schülerinnen und Schüler.</translation>
    </message>
    <message>
        <source>This student hears the delivered voice: a recording is there but cannot be played (%1).</source>
        <translation>Zu hören ist die mitgelieferte Stimme: Eine Aufnahme ist vorhanden, kann aber nicht abgespielt werden (%1).</translation>
    </message>
    <message>
        <source>This student hears the delivered voice.</source>
        <translation>Zu hören ist die mitgelieferte Stimme.</translation>
    </message>
    <message>
        <source>%1 (recorded for this student)</source>
        <translation>%1 (aufgenommen für diese Schülerin oder diesen Schüler)</translation>
    </message>
    <message>
        <source>%1 (recorded for every student)</source>
        <translation>%1 (aufgenommen für alle Schülerinnen und Schüler)</translation>
    </message>
    <message>
        <source>%1 (recording cannot be played)</source>
        <translation>%1 (Aufnahme kann nicht abgespielt werden)</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is not a sound file that can be read (%2). Nothing was replaced.</source>
        <translation>%1 kann nicht verwendet werden: Es ist keine lesbare Klangdatei (%2). Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>%1 lasts %2 seconds; a sentence may last 15 seconds at most. Nothing was replaced.</source>
        <translation>%1 dauert %2 Sekunden; ein Satz darf höchstens 15 Sekunden dauern. Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>The recording is too short to be a sentence. Nothing was replaced.</source>
        <translation>Die Aufnahme ist zu kurz für einen Satz. Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>%1 is too short to be a sentence. Nothing was replaced.</source>
        <translation>%1 ist zu kurz für einen Satz. Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Nothing was heard in the recording: is the microphone on? Nothing was replaced.</source>
        <translation>In der Aufnahme ist nichts zu hören: Ist das Mikrofon eingeschaltet? Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Nothing was heard in %1. Nothing was replaced.</source>
        <translation>In %1 ist nichts zu hören. Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>The program speaks its sentences in the delivered English voice until a teacher records them. A recording for this student is heard before a recording for every student.</source>
        <translation>Das Programm spricht seine Sätze mit der mitgelieferten englischen Stimme, bis eine Lehrkraft sie aufnimmt. Eine Aufnahme für diese Schülerin oder diesen Schüler hat Vorrang vor einer Aufnahme für alle.</translation>
    </message>
    <message>
        <source>Sentences the program speaks:</source>
        <translation>Sätze, die das Programm spricht:</translation>
    </message>
    <message>
        <source>Sentences the program speaks</source>
        <translation>Sätze, die das Programm spricht</translation>
    </message>
    <message>
        <source>A new recording is</source>
        <translation>Eine neue Aufnahme gilt</translation>
    </message>
    <message>
        <source>For this student only</source>
        <translation>Nur für diese Schülerin oder diesen Schüler</translation>
    </message>
    <message>
        <source>For every student</source>
        <translation>Für alle Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Use a file…</source>
        <translation>Datei verwenden …</translation>
    </message>
    <message>
        <source>Back to the delivered voice</source>
        <translation>Zurück zur mitgelieferten Stimme</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <source>Record speaks into the microphone: Space or Stop ends it, after 15 seconds at most.</source>
        <translation>Mit „Aufnehmen“ sprechen Sie ins Mikrofon: Leertaste oder „Stopp“ beendet die Aufnahme, spätestens nach 15 Sekunden.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No microphone could be opened (%1). A recording made elsewhere can be used with &quot;Use a file…&quot;.</source>
        <translation>Es konnte kein Mikrofon geöffnet werden (%1). Eine anderswo gemachte Aufnahme können Sie mit „Datei verwenden …“ nutzen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Recording: speak the sentence now. Space or Stop ends the recording.</source>
        <translation>Aufnahme läuft: Sprechen Sie jetzt den Satz. Leertaste oder „Stopp“ beendet die Aufnahme.</translation>
    </message>
    <message>
        <source>Recording: speak the sentence now. Space or Stop ends the recording. %1 of 15 seconds.</source>
        <translation>Aufnahme läuft: Sprechen Sie jetzt den Satz. Leertaste oder „Stopp“ beendet die Aufnahme. %1 von 15 Sekunden.</translation>
    </message>
    <message>
        <source>Use a file for the sentence</source>
        <translation>Datei für den Satz verwenden</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.oga *.opus *.mp3);;All files (*)</source>
        <translation>Klangdateien (*.wav *.flac *.ogg *.oga *.opus *.mp3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2). Nothing was replaced.</source>
        <translation>%1 kann nicht geöffnet werden (%2). Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>%1 is too large for a sentence of 15 seconds at most. Nothing was replaced.</source>
        <translation>%1 ist zu groß für einen Satz von höchstens 15 Sekunden. Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>The recording could not be saved (%1). Nothing was replaced.</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden (%1). Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Recorded for this student. Play lets you hear it.</source>
        <translation>Für diese Schülerin oder diesen Schüler aufgenommen. Mit „Abspielen“ hören Sie die Aufnahme.</translation>
    </message>
    <message>
        <source>Recorded for every student. Play lets you hear it.</source>
        <translation>Für alle Schülerinnen und Schüler aufgenommen. Mit „Abspielen“ hören Sie die Aufnahme.</translation>
    </message>
    <message>
        <source>The recording could not be taken away (%1).</source>
        <translation>Die Aufnahme konnte nicht entfernt werden (%1).</translation>
    </message>
    <message>
        <source>The recording for this student is taken away.</source>
        <translation>Die Aufnahme für diese Schülerin oder diesen Schüler ist entfernt.</translation>
    </message>
    <message>
        <source>The recording for every student is taken away.</source>
        <translation>Die Aufnahme für alle Schülerinnen und Schüler ist entfernt.</translation>
    </message>
    <message>
        <source>%1 cannot be used: sound files cannot be read on this computer (%2). Nothing was replaced.</source>
        <translation>%1 kann nicht verwendet werden: Auf diesem Computer können keine Klangdateien gelesen werden (%2). Nichts wurde ersetzt.</translation>
    </message>
</context>
</TS>
