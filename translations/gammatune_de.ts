<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Display Gamma</source>
        <translation>Bildschirm-Gamma</translation>
    </message>
    <message>
        <source>&amp;Gamma</source>
        <translation>&amp;Gamma</translation>
    </message>
    <message>
        <source>All three channels at once; moves the red, green and blue sliders with it</source>
        <translation>Alle drei Kanäle zugleich; bewegt die Regler für Rot, Grün und Blau mit</translation>
    </message>
    <message>
        <source>Gamma value</source>
        <translation>Gamma-Wert</translation>
    </message>
    <message>
        <source>Type a gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Geben Sie ein Gamma von 0,10 bis 5,00 ein und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>Red gamma</source>
        <translation>Rot-Gamma</translation>
    </message>
    <message>
        <source>The gamma of the red channel</source>
        <translation>Das Gamma des Rotkanals</translation>
    </message>
    <message>
        <source>Red gamma value</source>
        <translation>Rot-Gamma-Wert</translation>
    </message>
    <message>
        <source>Type a red gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Geben Sie ein Rot-Gamma von 0,10 bis 5,00 ein und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <source>Gr&amp;een</source>
        <translation>Grü&amp;n</translation>
    </message>
    <message>
        <source>Green gamma</source>
        <translation>Grün-Gamma</translation>
    </message>
    <message>
        <source>The gamma of the green channel</source>
        <translation>Das Gamma des Grünkanals</translation>
    </message>
    <message>
        <source>Green gamma value</source>
        <translation>Grün-Gamma-Wert</translation>
    </message>
    <message>
        <source>Type a green gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Geben Sie ein Grün-Gamma von 0,10 bis 5,00 ein und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>Blue gamma</source>
        <translation>Blau-Gamma</translation>
    </message>
    <message>
        <source>The gamma of the blue channel</source>
        <translation>Das Gamma des Blaukanals</translation>
    </message>
    <message>
        <source>Blue gamma value</source>
        <translation>Blau-Gamma-Wert</translation>
    </message>
    <message>
        <source>Type a blue gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Geben Sie ein Blau-Gamma von 0,10 bis 5,00 ein und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Back to the neutral gamma 1.000 on all three channels (Ctrl+0)</source>
        <translation>Zurück zum neutralen Gamma 1,000 auf allen drei Kanälen (Strg+0)</translation>
    </message>
    <message>
        <source>Apply at &amp;login</source>
        <translation>Bei &amp;Anmeldung anwenden</translation>
    </message>
    <message>
        <source>Keep the red, green and blue gamma for your login: an autostart entry sets them each time you log in</source>
        <translation>Das Gamma für Rot, Grün und Blau für Ihre Anmeldung behalten: Ein Autostart-Eintrag setzt es bei jeder Anmeldung</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply at login</source>
        <translation>Nicht bei Anmeldung an&amp;wenden</translation>
    </message>
    <message>
        <source>Remove the autostart entry, so your login no longer sets a gamma</source>
        <translation>Den Autostart-Eintrag entfernen, damit Ihre Anmeldung kein Gamma mehr setzt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Gamma</source>
        <comment>the name screen readers give the slider for all three channels</comment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Displa&amp;y:</source>
        <translation>Bildsc&amp;hirm:</translation>
    </message>
    <message>
        <source>The monitor the sliders show and set, or all of them at once</source>
        <translation>Der Monitor, den die Regler zeigen und einstellen, oder alle zugleich</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last change of the gamma, a whole drag at once, back to the gamma at start</source>
        <translation>Die letzte Änderung des Gammas zurücknehmen, ein ganzes Ziehen auf einmal, bis zum Gamma beim Start</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Make the last change taken back again</source>
        <translation>Die zuletzt zurückgenommene Änderung wieder vornehmen</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into the X server&apos;s configuration, for every user</source>
        <translation>Das rote, grüne und blaue Gamma in die Konfiguration des X-Servers schreiben, für alle Benutzer</translation>
    </message>
    <message>
        <source>Det&amp;ails</source>
        <translation>Deta&amp;ils</translation>
    </message>
    <message>
        <source>Show the whole text of the status line, or its first sentences alone again</source>
        <translation>Den ganzen Text der Statuszeile zeigen, oder wieder nur ihre ersten Sätze</translation>
    </message>
    <message>
        <source>Where Save writes, and whether it can</source>
        <comment>what screen readers say of the line beside Save</comment>
        <translation>Wohin Speichern schreibt, und ob es das kann</translation>
    </message>
</context>
<context>
    <name>RouteText</name>
    <message>
        <source>There is no X server configuration file, so Save keeps the gamma of each display in a Monitor section of its own, which the X server reads from its folders of configuration snippets at its start.</source>
        <translation>Es gibt keine Konfigurationsdatei des X-Servers; deshalb hält Speichern den Gammawert jedes Bildschirms in einem eigenen Monitor-Abschnitt fest, den der X-Server beim Start aus seinen Ordnern mit Konfigurationsstücken liest.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into a new file, %2.</source>
        <translation>Speichern schreibt den Gammawert von %1 in eine neue Datei, %2.</translation>
    </message>
    <message>
        <source>Save adds a Monitor section &quot;%1&quot; for %2 to %3.</source>
        <translation>Speichern fügt %3 einen Monitor-Abschnitt „%1“ für %2 hinzu.</translation>
    </message>
    <message>
        <source>Save writes the gamma into the Monitor section &quot;%1&quot; of %2, which the X server reads at its start.</source>
        <translation>Speichern schreibt den Gammawert in den Monitor-Abschnitt „%1“ von %2, die der X-Server beim Start liest.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into its Monitor section &quot;%2&quot; of %3.</source>
        <translation>Speichern schreibt den Gammawert von %1 in dessen Monitor-Abschnitt „%2“ von %3.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it also read %2, which a server started as the desktop starts it does not read: Save writes for such a start, so this server may not use the saved gamma.</source>
        <translation>Das Protokoll des laufenden X-Servers, %1, sagt, dass er auch %2 gelesen hat, die ein so wie vom Desktop gestarteter Server nicht liest: Speichern schreibt für einen solchen Start, also nimmt dieser Server den gespeicherten Gammawert vielleicht nicht.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it read %2, while a server started as the desktop starts it reads %3, where Save writes: this server may not use the saved gamma.</source>
        <translation>Das Protokoll des laufenden X-Servers, %1, sagt, dass er %2 gelesen hat, während ein so wie vom Desktop gestarteter Server %3 liest, wohin Speichern schreibt: Dieser Server nimmt den gespeicherten Gammawert vielleicht nicht.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it read %2, not %3, where Save writes: the saved gamma is used at the server&apos;s next start only once it reads %3, as &quot;%4&quot; in %5 shows.</source>
        <translation>Das Protokoll des laufenden X-Servers, %1, sagt, dass er %2 gelesen hat, nicht %3, wohin Speichern schreibt: Der gespeicherte Gammawert gilt beim nächsten Start des Servers erst, wenn er %3 liest, wie „%4“ in %5 zeigt.</translation>
    </message>
</context>
<context>
    <name>SaveLine</name>
    <message>
        <source>Save stays off, so that the neutral 1.000 shown here never replaces a gamma kept in %1.</source>
        <translation>Speichern bleibt aus, damit das hier gezeigte neutrale 1,000 nie ein in %1 gespeichertes Gamma ersetzt.</translation>
    </message>
    <message>
        <source>Save is off: %1 is a symbolic link, which a save would replace by a file.</source>
        <translation>Speichern ist aus: %1 ist ein symbolischer Link, den das Speichern durch eine Datei ersetzen würde.</translation>
    </message>
    <message>
        <source>Save is off: %1 is not a regular file.</source>
        <translation>Speichern ist aus: %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Save is off: %1 has more than one name (a hard link), and a save would split them: the other name would keep the old file.</source>
        <translation>Speichern ist aus: %1 hat mehr als einen Namen (einen harten Link), und das Speichern würde sie trennen: Der andere Name behielte die alte Datei.</translation>
    </message>
    <message>
        <source>Save is off: %1 cannot be read (%2).</source>
        <translation>Speichern ist aus: %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Save and Apply at login are off for %1 until a slider sets its gamma.</source>
        <translation>Speichern und Bei Anmeldung anwenden sind für %1 aus, bis ein Regler sein Gamma einstellt.</translation>
    </message>
    <message>
        <source>Save and Apply at login are off for %1 until a move brings its gamma within %2 to %3, which the X server and xgamma take.</source>
        <translation>Speichern und Bei Anmeldung anwenden sind für %1 aus, bis eine Bewegung sein Gamma in den Bereich von %2 bis %3 bringt, den der X-Server und xgamma annehmen.</translation>
    </message>
    <message>
        <source>Save and Apply at login are off while a monitor has a curve that no plain gamma is; a move gives every display the sliders&apos; gamma.</source>
        <translation>Speichern und Bei Anmeldung anwenden sind aus, solange ein Monitor eine Kurve hat, die kein einfaches Gamma ist; eine Bewegung gibt jedem Bildschirm das Gamma der Regler.</translation>
    </message>
    <message>
        <source>Save is off until a move gives every display the sliders&apos; gamma.</source>
        <translation>Speichern ist aus, bis eine Bewegung jedem Bildschirm das Gamma der Regler gibt.</translation>
    </message>
    <message>
        <source>Save cannot keep the gamma here: %1.</source>
        <translation>Speichern kann das Gamma hier nicht festhalten: %1.</translation>
    </message>
    <message>
        <source>Save keeps the gamma in the X server&apos;s configuration, after asking for an administrator&apos;s password.</source>
        <translation>Speichern hält das Gamma in der Konfiguration des X-Servers fest, nachdem es nach dem Passwort eines Administrators gefragt hat.</translation>
    </message>
    <message>
        <source>Save keeps the gamma in the X server&apos;s configuration.</source>
        <translation>Speichern hält das Gamma in der Konfiguration des X-Servers fest.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into %2, after asking for an administrator&apos;s password.</source>
        <translation>Speichern schreibt das Gamma von %1 in %2, nachdem es nach dem Passwort eines Administrators gefragt hat.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into %2.</source>
        <translation>Speichern schreibt das Gamma von %1 in %2.</translation>
    </message>
    <message>
        <source>Save writes %1, after asking for an administrator&apos;s password.</source>
        <translation>Speichern schreibt %1, nachdem es nach dem Passwort eines Administrators gefragt hat.</translation>
    </message>
    <message>
        <source>Save writes %1.</source>
        <translation>Speichern schreibt %1.</translation>
    </message>
    <message>
        <source>The sliders and Save are off: this display&apos;s gamma cannot be set.</source>
        <translation>Die Regler und Speichern sind aus: Das Gamma dieses Bildschirms lässt sich nicht einstellen.</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into %1, for every user (asks for an administrator&apos;s password)</source>
        <translation>Das rote, grüne und blaue Gamma in %1 schreiben, für alle Benutzer (fragt nach dem Passwort eines Administrators)</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into %1, for every user</source>
        <translation>Das rote, grüne und blaue Gamma in %1 schreiben, für alle Benutzer</translation>
    </message>
    <message>
        <source>Save is off: it would write %1, which only root may change here, and without pkexec and the installed save helper it cannot ask for an administrator&apos;s password. To save, start the program with %2.</source>
        <translation>Speichern ist aus: Es schriebe in %1, das hier nur root ändern darf, und ohne pkexec und das installierte Speicherhilfsprogramm kann es nicht nach dem Passwort eines Administrators fragen. Um zu speichern, starten Sie das Programm mit %2.</translation>
    </message>
</context>
<context>
    <name>SaveStepText</name>
    <message>
        <source>cannot open the lock file %1: %2</source>
        <translation>die Sperrdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>another save is still running; try again when it has finished</source>
        <translation>ein anderer Speichervorgang läuft noch; versuchen Sie es erneut, wenn er beendet ist</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>cannot give %1 the owner, mode and attributes of %2: %3</source>
        <translation>%1 kann nicht Eigentümer, Modus und Attribute von %2 erhalten: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>cannot link %1 to %2: %3</source>
        <translation>%1 kann nicht als %2 verlinkt werden: %3</translation>
    </message>
    <message>
        <source>cannot move %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 verschoben werden: %3</translation>
    </message>
    <message>
        <source>cannot sync the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht synchronisiert werden: %2</translation>
    </message>
    <message>
        <source>another program kept changing the file while it was being saved; try again</source>
        <translation>ein anderes Programm hat die Datei während des Speicherns immer wieder geändert; versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>the save was stopped before it replaced %1, which is as it was</source>
        <translation>das Speichern wurde angehalten, bevor es %1 ersetzte; die Datei ist unverändert</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>The X server takes this section when it runs for seat0, the seat display managers start it for; the file has sections for other seats too.</source>
        <translation>Der X-Server nimmt diesen Abschnitt, wenn er für seat0 läuft, den Sitz, für den Display-Manager ihn starten; die Datei hat auch Abschnitte für andere Sitze.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1.</source>
        <comment>the argument says why</comment>
        <translation>Es wurde nichts gespeichert: %1.</translation>
    </message>
    <message>
        <source>Keep the configuration in %1 as a plain file and link %2 to it instead, as &quot;%3&quot; in %4 shows.</source>
        <translation>Behalten Sie die Konfiguration als gewöhnliche Datei in %1 und verlinken Sie stattdessen %2 darauf, wie es „%3“ in %4 zeigt.</translation>
    </message>
    <message>
        <source>Make the other name a symbolic link to it instead, as ln -sf %1 %2 does.</source>
        <translation>Machen Sie den anderen Namen stattdessen zu einem symbolischen Link darauf, wie es ln -sf %1 %2 tut.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is a symbolic link, which a save would replace by a file.</source>
        <translation>Es wurde nichts gespeichert: %1 ist ein symbolischer Link, den das Speichern durch eine Datei ersetzen würde.</translation>
    </message>
    <message>
        <source>Put the file itself in %1 instead of the link, then save again.</source>
        <translation>Legen Sie statt des Links die Datei selbst in %1 ab, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is not a regular file.</source>
        <translation>Es wurde nichts gespeichert: %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 has more than one name (a hard link)</source>
        <translation>%1 hat mehr als einen Namen (einen harten Link)</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 has more than one name (a hard link), and a save would split them: the other name would keep the old file.</source>
        <translation>Es wurde nichts gespeichert: %1 hat mehr als einen Namen (einen harten Link), und das Speichern würde sie trennen: Der andere Name behielte die alte Datei.</translation>
    </message>
    <message>
        <source>Keep %1 under that one name, then save again.</source>
        <translation>Behalten Sie %1 unter diesem einen Namen, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>from line %1 on, %2 has a shape that the save cannot write safely</source>
        <translation>ab Zeile %1 hat %2 eine Form, die das Speichern nicht sicher schreiben kann</translation>
    </message>
    <message>
        <source>Nothing was saved: from line %1 on, %2 has a shape that the save cannot write safely: with the new Gamma line, the X server would read more of the file otherwise than before. Look there for a zero byte or for lines that end in a carriage return alone, mend them, then save again.</source>
        <translation>Es wurde nichts gespeichert: ab Zeile %1 hat %2 eine Form, die das Speichern nicht sicher schreiben kann: Mit der neuen Gamma-Zeile läse der X-Server mehr von der Datei anders als zuvor. Suchen Sie dort nach einem Null-Byte oder nach Zeilen, die nur mit einem Wagenrücklauf enden, beheben Sie sie und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>The X server reads %1, which is not this file: see &quot;%2&quot; in %3.</source>
        <translation>Der X-Server liest %1, und das ist nicht diese Datei: siehe „%2“ in %3.</translation>
    </message>
    <message>
        <source>Nothing needed saving for %1: the X server gives it its default gamma at its next start already.</source>
        <translation>Für %1 musste nichts gespeichert werden: Der X-Server gibt ihm bei seinem nächsten Start ohnehin seinen Standard-Gammawert.</translation>
    </message>
    <message>
        <source>Saved the default gamma for %1: %2 no longer gives it one.</source>
        <translation>Den Standard-Gammawert für %1 gespeichert: %2 gibt ihm keines mehr.</translation>
    </message>
    <message>
        <source>Saved %1 to %2, but the save did not finish.</source>
        <translation>%1 in %2 gespeichert, aber das Speichern wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Saved %1 for %2 to %3.</source>
        <translation>%1 für %2 in %3 gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1 to %2.</source>
        <translation>%1 in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1 to the Monitor section &quot;%2&quot; of %3, but the save did not finish: %4; the previous file is still %5.</source>
        <translation>%1 im Monitor-Abschnitt „%2“ von %3 gespeichert, aber das Speichern wurde nicht abgeschlossen: %4; die vorige Datei ist noch %5.</translation>
    </message>
    <message>
        <source>Saved %1 to the Monitor section &quot;%2&quot; of %3; the previous file is now %4.</source>
        <translation>%1 im Monitor-Abschnitt „%2“ von %3 gespeichert; die vorige Datei ist jetzt %4.</translation>
    </message>
    <message>
        <source>The new configuration is in place, but the save did not finish: %1.</source>
        <translation>Die neue Konfiguration ist an ihrem Platz, aber das Speichern wurde nicht abgeschlossen: %1.</translation>
    </message>
    <message>
        <source>Saved %1 for %2 to the new file %3, in a Monitor section &quot;%4&quot; of its own. The X server gives it to %2 when that output is on at the server&apos;s start.</source>
        <translation>%1 für %2 in der neuen Datei %3 gespeichert, in einem eigenen Monitor-Abschnitt „%4“. Der X-Server gibt es %2, wenn dieser Ausgang beim Start des Servers an ist.</translation>
    </message>
    <message>
        <source>Took the Monitor section &quot;%1&quot; for %2 out of %3, which held nothing else and is now %4: the X server gives %2 its default gamma at its next start.</source>
        <translation>Der Monitor-Abschnitt „%1“ für %2 wurde aus %3 entfernt, die sonst nichts enthielt und jetzt %4 ist: Der X-Server gibt %2 bei seinem nächsten Start seinen Standard-Gammawert.</translation>
    </message>
    <message>
        <source>The Monitor section &quot;%1&quot; that %2 takes gives it no gamma, so the X server gives %2 its default gamma at its next start already: nothing needed saving.</source>
        <translation>Der Monitor-Abschnitt „%1“, den %2 nimmt, gibt ihm kein Gamma, also gibt der X-Server %2 bei seinem nächsten Start schon seinen Standard-Gammawert: Es war nichts zu speichern.</translation>
    </message>
    <message>
        <source>%1 has no Monitor section of its own, so the X server gives it its default gamma at its next start already: nothing needed saving.</source>
        <translation>%1 hat keinen eigenen Monitor-Abschnitt, also gibt der X-Server ihm bei seinem nächsten Start schon seinen Standard-Gammawert: Es war nichts zu speichern.</translation>
    </message>
    <message>
        <source>Took the Gamma line of the Monitor section &quot;%1&quot; for %2 out of %3, which keeps the rest of the section, so the X server gives %2 its default gamma at its next start; the previous file is now %4.</source>
        <translation>Die Gamma-Zeile des Monitor-Abschnitts „%1“ für %2 wurde aus %3 entfernt, der Rest des Abschnitts bleibt; also gibt der X-Server %2 bei seinem nächsten Start seinen Standard-Gammawert; die vorige Datei ist jetzt %4.</translation>
    </message>
    <message>
        <source>Took the Monitor section &quot;%1&quot; for %2 out of %3, so the X server gives %2 its default gamma at its next start; the previous file is now %4.</source>
        <translation>Der Monitor-Abschnitt „%1“ für %2 wurde aus %3 entfernt, also gibt der X-Server %2 bei seinem nächsten Start seinen Standard-Gammawert; die vorige Datei ist jetzt %4.</translation>
    </message>
    <message>
        <source>The X server gives it to %1 when that output is on at the server&apos;s start.</source>
        <translation>Der X-Server gibt es %1, wenn dieser Ausgang beim Start des Servers an ist.</translation>
    </message>
    <message>
        <source>The section is new, added at the end of the file for %1.</source>
        <translation>Der Abschnitt ist neu, für %1 am Ende der Datei angefügt.</translation>
    </message>
    <message>
        <source>%1 has no Screen section</source>
        <translation>%1 hat keinen Screen-Abschnitt</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 has no Screen section, so the X server uses its default monitor and would ignore a Gamma line. Add a Screen section whose Monitor entry names your Monitor section, then save again.</source>
        <translation>Es wurde nichts gespeichert: %1 hat keinen Screen-Abschnitt, daher verwendet der X-Server seinen Standardmonitor und würde eine Gamma-Zeile ignorieren. Fügen Sie einen Screen-Abschnitt hinzu, dessen Monitor-Eintrag Ihren Monitor-Abschnitt nennt, und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>the Screen section &quot;%1&quot; of %2 has no Monitor entry</source>
        <translation>der Screen-Abschnitt „%1“ von %2 hat keinen Monitor-Eintrag</translation>
    </message>
    <message>
        <source>Nothing was saved: the Screen section &quot;%1&quot; of %2 has no Monitor entry, so the X server uses its default monitor and would ignore a Gamma line. Add a Monitor &quot;…&quot; entry that names your Monitor section to it, then save again.</source>
        <translation>Es wurde nichts gespeichert: Der Screen-Abschnitt „%1“ in %2 hat keinen Monitor-Eintrag, daher verwendet der X-Server seinen Standardmonitor und würde eine Gamma-Zeile ignorieren. Fügen Sie ihm einen Eintrag Monitor &quot;…&quot; hinzu, der Ihren Monitor-Abschnitt nennt, und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>the Screen section &quot;%1&quot; of %2 names the monitor &quot;%3&quot;, which no Monitor section is</source>
        <translation>der Screen-Abschnitt „%1“ von %2 nennt den Monitor „%3“, den kein Monitor-Abschnitt beschreibt</translation>
    </message>
    <message>
        <source>Nothing was saved: the Screen section &quot;%1&quot; of %2 names the monitor &quot;%3&quot;, but no Monitor section has that Identifier, so the X server uses its default monitor and would ignore a Gamma line. Give your Monitor section the Identifier &quot;%3&quot;, or name it in the Monitor entry, then save again.</source>
        <translation>Es wurde nichts gespeichert: Der Screen-Abschnitt „%1“ in %2 nennt den Monitor „%3“, aber kein Monitor-Abschnitt hat diesen Identifier, daher verwendet der X-Server seinen Standardmonitor und würde eine Gamma-Zeile ignorieren. Geben Sie Ihrem Monitor-Abschnitt den Identifier „%3“ oder nennen Sie ihn im Monitor-Eintrag, und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>the DefaultServerLayout option of %1 names the layout &quot;%2&quot;, which is not there</source>
        <translation>die Option DefaultServerLayout von %1 nennt das Layout „%2“, das es nicht gibt</translation>
    </message>
    <message>
        <source>Nothing was saved: the DefaultServerLayout option of %1 names the layout &quot;%2&quot;, but no ServerLayout section the X server looks at has that Identifier, so the X server would not start with this file. Correct the option, then save again.</source>
        <translation>Es wurde nichts gespeichert: Die Option DefaultServerLayout in %1 nennt das Layout „%2“, aber kein ServerLayout-Abschnitt, den der X-Server betrachtet, hat diesen Identifier, daher würde der X-Server mit dieser Datei nicht starten. Berichtigen Sie die Option und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>the ServerLayout section &quot;%1&quot; of %2 names the screen &quot;%3&quot;, which is not there</source>
        <translation>der ServerLayout-Abschnitt „%1“ von %2 nennt den Screen „%3“, den es nicht gibt</translation>
    </message>
    <message>
        <source>Nothing was saved: the ServerLayout section &quot;%1&quot; of %2 names the screen &quot;%3&quot;, but no Screen section has that Identifier, so the X server would not start with this file. Correct its Screen entry, then save again.</source>
        <translation>Es wurde nichts gespeichert: Der ServerLayout-Abschnitt „%1“ in %2 nennt den Screen „%3“, aber kein Screen-Abschnitt hat diesen Identifier, daher würde der X-Server mit dieser Datei nicht starten. Berichtigen Sie seinen Screen-Eintrag und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>There was some problem with %1: %2.</source>
        <translation>Es gab ein Problem mit %1: %2.</translation>
    </message>
    <message>
        <source>Installed from its package, gammatune saves with an administrator&apos;s password instead.</source>
        <translation>Aus seinem Paket installiert, speichert gammatune stattdessen mit dem Passwort eines Administrators.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; is in %2, which belongs to a package</source>
        <translation>der Monitor-Abschnitt „%1“ steht in %2, das zu einem Paket gehört</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; that gives the screen its gamma is in %2, which belongs to a package, and the X server takes a package&apos;s section before any other of that name. Add the line &quot;%3&quot; to that section yourself; an update of the package may undo it.</source>
        <translation>Nichts wurde gespeichert: Der Monitor-Abschnitt „%1“, der dem Bildschirm seinen Gammawert gibt, steht in %2, die zu einem Paket gehört, und der X-Server nimmt den Abschnitt eines Pakets vor jedem anderen dieses Namens. Fügen Sie die Zeile „%3“ selbst in diesen Abschnitt ein; ein Update des Pakets kann das rückgängig machen.</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; that %2 takes is in %3, which belongs to a package, and the X server takes a package&apos;s section before any other of that name. Add the line &quot;%4&quot; to that section yourself; an update of the package may undo it.</source>
        <translation>Nichts wurde gespeichert: Der Monitor-Abschnitt „%1“, den %2 nimmt, steht in %3, die zu einem Paket gehört, und der X-Server nimmt den Abschnitt eines Pakets vor jedem anderen dieses Namens. Fügen Sie die Zeile „%4“ selbst in diesen Abschnitt ein; ein Update des Pakets kann das rückgängig machen.</translation>
    </message>
    <message>
        <source>To keep the gamma, add the line &quot;%1&quot; to the Monitor section &quot;%2&quot; of %3 yourself; an update of the package may undo it.</source>
        <translation>Um das Gamma festzuhalten, fügen Sie die Zeile „%1“ selbst in den Monitor-Abschnitt „%2“ von %3 ein; ein Update des Pakets kann das rückgängig machen.</translation>
    </message>
    <message>
        <source>%1 and %2 take the same Monitor section &quot;%3&quot;</source>
        <translation>%1 und %2 nehmen denselben Monitor-Abschnitt „%3“</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 and %2 take the same Monitor section &quot;%3&quot; in %4, which cannot keep two different gammas. Give each of them a Monitor section of its own, then save again.</source>
        <translation>Nichts wurde gespeichert: %1 und %2 nehmen denselben Monitor-Abschnitt „%3“ in %4, der nicht zwei verschiedene Gammawerte halten kann. Geben Sie jedem einen eigenen Monitor-Abschnitt, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; of %2 is also the screen&apos;s</source>
        <translation>der Monitor-Abschnitt „%1“ von %2 ist auch der des Screens</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: its Monitor section &quot;%2&quot; in %3 is also the one the Screen section names, so a Gamma line there would apply to every display, and to %1 twice. Save the gamma under All displays instead, or give %1 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%1&quot;, then save again.</source>
        <translation>Für %1 wurde nichts gespeichert: Sein Monitor-Abschnitt „%2“ in %3 ist auch der, den der Screen-Abschnitt nennt; eine Gamma-Zeile dort gälte also für jeden Bildschirm, und für %1 doppelt. Speichern Sie den Gammawert stattdessen unter Alle Bildschirme, oder geben Sie %1 einen eigenen Monitor-Abschnitt, im Device-Abschnitt mit Option „Monitor-%1“ genannt, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>which Monitor section %1 takes depends on the X server&apos;s driver</source>
        <translation>welchen Monitor-Abschnitt %1 nimmt, hängt vom Treiber des X-Servers ab</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: the Device section&apos;s Option &quot;Monitor-%1&quot; names the Monitor section &quot;%2&quot;, and the Screen section&apos;s names &quot;%3&quot;; which of the two the X server takes depends on its driver. Keep one of the two options, then save again.</source>
        <translation>Für %1 wurde nichts gespeichert: Die Option „Monitor-%1“ des Device-Abschnitts nennt den Monitor-Abschnitt „%2“, die des Screen-Abschnitts „%3“; welchen der beiden der X-Server nimmt, hängt von seinem Treiber ab. Behalten Sie eine der beiden Optionen, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; of %2 is also the one %3 takes</source>
        <translation>der Monitor-Abschnitt „%1“ von %2 ist auch der, den %3 nimmt</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: its Monitor section &quot;%2&quot; in %3 is also the one %4 takes, so a Gamma line there would change %4 too. Give %1 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%1&quot;, then save again.</source>
        <translation>Für %1 wurde nichts gespeichert: Sein Monitor-Abschnitt „%2“ in %3 ist auch der, den %4 nimmt; eine Gamma-Zeile dort änderte also auch %4. Geben Sie %1 einen eigenen Monitor-Abschnitt, im Device-Abschnitt mit Option „Monitor-%1“ genannt, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; would give %2 the gamma twice</source>
        <translation>der Monitor-Abschnitt „%1“ würde %2 das Gamma zweimal geben</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 gives the screen its gamma and is also %3&apos;s own, so the X server would apply the gamma twice on %3, which would then not show what was saved. Let the Screen section&apos;s Monitor entry name another Monitor section, then save again.</source>
        <translation>Nichts wurde gespeichert: Der Monitor-Abschnitt „%1“ in %2 gibt dem Bildschirm sein Gamma und ist auch der eigene von %3; der X-Server wendete das Gamma auf %3 also doppelt an, und %3 zeigte dann nicht, was gespeichert wurde. Lassen Sie den Monitor-Eintrag des Screen-Abschnitts einen anderen Monitor-Abschnitt nennen, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Option &quot;Monitor-%1&quot; in %2 has no value</source>
        <translation>Option „Monitor-%1“ in %2 hat keinen Wert</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: Option &quot;Monitor-%1&quot; in %2 has no value, so the X server gives %1 no Monitor section at all. Give the option the name of a Monitor section, or remove it, then save again.</source>
        <translation>Für %1 wurde nichts gespeichert: Option „Monitor-%1“ in %2 hat keinen Wert, also gibt der X-Server %1 gar keinen Monitor-Abschnitt. Geben Sie der Option den Namen eines Monitor-Abschnitts, oder entfernen Sie sie, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>the X server reads at most 64 configuration files, and would not read %1</source>
        <translation>der X-Server liest höchstens 64 Konfigurationsdateien und würde %1 nicht lesen</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: the X server reads at most 64 configuration files, and with those in %2 it would not read %3, or a later one no longer. Remove a snippet you do not need, then save again.</source>
        <translation>Für %1 wurde nichts gespeichert: Der X-Server liest höchstens 64 Konfigurationsdateien, und bei denen in %2 läse er %3 nicht, oder eine spätere nicht mehr. Entfernen Sie eine Datei, die Sie nicht brauchen, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Saved the gamma of each display to %1.</source>
        <translation>Das Gamma jedes Bildschirms in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1…</source>
        <translation>Warten auf Legitimierung, um %1 zu speichern …</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1 for %2 to %3…</source>
        <translation>Warte auf die Berechtigung, %1 für %2 in %3 zu speichern…</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1 to %2…</source>
        <translation>Warten auf Legitimierung, um %1 in %2 zu speichern …</translation>
    </message>
    <message>
        <source>Nothing was saved: the authorisation was cancelled.</source>
        <translation>Es wurde nichts gespeichert: Die Legitimierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Nothing was saved: you are not authorised to change the X server&apos;s configuration.</source>
        <translation>Es wurde nichts gespeichert: Sie sind nicht berechtigt, die Konfiguration des X-Servers zu ändern.</translation>
    </message>
    <message>
        <source>Nothing was saved: no authentication agent is running to ask for an administrator&apos;s password.</source>
        <translation>Es wurde nichts gespeichert: Es läuft kein Legitimierungsagent, der nach dem Passwort eines Administrators fragen könnte.</translation>
    </message>
    <message>
        <source>Nothing was saved: no authentication agent is running to ask for an administrator&apos;s password. Start your desktop&apos;s authentication agent and save again, or start the program with sudo gammatune.</source>
        <translation>Es wurde nichts gespeichert: Es läuft kein Legitimierungsagent, der nach dem Passwort eines Administrators fragen könnte. Starten Sie den Legitimierungsagenten Ihrer Arbeitsumgebung und speichern Sie erneut, oder starten Sie das Programm mit sudo gammatune.</translation>
    </message>
    <message>
        <source>There was some problem with %1: pkexec could not run the save helper: &quot;%2&quot;.</source>
        <translation>Es gab ein Problem mit %1: pkexec konnte das Speicherhilfsprogramm nicht ausführen: „%2“.</translation>
    </message>
    <message>
        <source>There was some problem with %1: the save helper was ended by a signal.</source>
        <translation>Es gab ein Problem mit %1: Das Speicherhilfsprogramm wurde durch ein Signal beendet.</translation>
    </message>
    <message>
        <source>There was some problem with %1: the save helper ended with exit status %2 without telling what it did.</source>
        <translation>Es gab ein Problem mit %1: Das Speicherhilfsprogramm endete mit dem Exit-Status %2, ohne mitzuteilen, was es getan hat.</translation>
    </message>
    <message>
        <source>%1 and %2 take the screen&apos;s Monitor section &quot;%3&quot; and are to show different gammas</source>
        <translation>%1 und %2 nehmen den Monitor-Abschnitt „%3“ des Bildschirms und sollen verschiedene Gammawerte zeigen</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 gives the screen its gamma and is also the own section of %3 and of %4, so the X server gives both the same gamma twice, and no Gamma line there lets them show different ones. Give %3 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%3&quot;, then save again.</source>
        <translation>Nichts wurde gespeichert: Der Monitor-Abschnitt „%1“ in %2 gibt dem Bildschirm sein Gamma und ist auch der eigene Abschnitt von %3 und von %4, daher gibt der X-Server beiden dasselbe Gamma zweimal, und keine Gamma-Zeile dort lässt sie verschiedene Werte zeigen. Geben Sie %3 einen eigenen Monitor-Abschnitt, im Device-Abschnitt mit Option „Monitor-%3“ benannt, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>the window works on the X screen %1, and Save keeps the first screen&apos;s gamma alone</source>
        <translation>das Fenster arbeitet auf dem X-Bildschirm %1, und Speichern bewahrt nur das Gamma des ersten Bildschirms</translation>
    </message>
    <message>
        <source>Nothing was saved: the window works on the X screen %1, and Save keeps the gamma of the first X screen alone, as the sections of the other screens&apos; monitors are not told apart from the first one&apos;s. The gamma set here lasts for this session; start the window on the first screen to save its gamma.</source>
        <translation>Nichts wurde gespeichert: Das Fenster arbeitet auf dem X-Bildschirm %1, und Speichern bewahrt nur das Gamma des ersten X-Bildschirms, da die Abschnitte der Monitore der anderen Bildschirme nicht von denen des ersten unterschieden werden. Das hier eingestellte Gamma gilt für diese Sitzung; starten Sie das Fenster auf dem ersten Bildschirm, um dessen Gamma zu speichern.</translation>
    </message>
    <message>
        <source>Saving needs root: start the program with %1.</source>
        <translation>Speichern erfordert Root-Rechte: Starten Sie das Programm mit %1.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; is also taken on the X screen &quot;%2&quot;</source>
        <translation>der Monitor-Abschnitt „%1“ wird auch auf dem X-Bildschirm „%2“ genommen</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 is also the monitor of the X screen &quot;%3&quot;, so a Gamma there would change that screen too.</source>
        <translation>Nichts wurde gespeichert: Der Monitor-Abschnitt „%1“ in %2 ist auch der Monitor des X-Bildschirms „%3“, daher würde eine Gamma-Zeile dort auch diesen Bildschirm ändern.</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 is also the one the output %4 of the X screen &quot;%3&quot; takes, so a Gamma there would change that screen too.</source>
        <translation>Nichts wurde gespeichert: Den Monitor-Abschnitt „%1“ in %2 nimmt auch der Ausgang %4 des X-Bildschirms „%3“, daher würde eine Gamma-Zeile dort auch diesen Bildschirm ändern.</translation>
    </message>
    <message>
        <source>Give each X screen&apos;s monitors sections of their own, named in each screen&apos;s Device section with Option &quot;Monitor-&lt;output&gt;&quot;, then save again.</source>
        <translation>Geben Sie den Monitoren jedes X-Bildschirms eigene Abschnitte, im Device-Abschnitt jedes Bildschirms mit Option „Monitor-&lt;Ausgang&gt;“ benannt, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>So that every other output keeps the gamma it shows, its own Monitor section got the gamma it needs, in %1.</source>
        <translation>Damit jeder andere Ausgang das Gamma behält, das er zeigt, hat sein eigener Monitor-Abschnitt das nötige Gamma bekommen, in %1.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>xgamma is not installed; it comes with the Debian package x11-xserver-utils.</source>
        <translation>xgamma ist nicht installiert; es gehört zum Debian-Paket x11-xserver-utils.</translation>
    </message>
    <message>
        <source>xgamma cannot open the display that DISPLAY names.</source>
        <translation>xgamma kann den Bildschirm nicht öffnen, den DISPLAY nennt.</translation>
    </message>
    <message>
        <source>Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most remote displays, have no gamma that can be set.</source>
        <translation>Bildschirme ohne die XFree86-VidModeExtension, etwa Xvfb, VNC und die meisten entfernten Bildschirme, haben kein einstellbares Gamma.</translation>
    </message>
    <message>
        <source>This display&apos;s gamma cannot be read or changed: xgamma says &quot;%1&quot; (exit status %2).</source>
        <translation>Das Gamma dieses Bildschirms lässt sich weder lesen noch ändern: xgamma meldet „%1“ (Exit-Status %2).</translation>
    </message>
    <message>
        <source>This is a Wayland session: the Wayland compositor owns the display&apos;s gamma, and xgamma has no effect here. Use the desktop&apos;s own colour settings instead.</source>
        <translation>Dies ist eine Wayland-Sitzung: Das Gamma des Bildschirms gehört dem Wayland-Compositor, und xgamma wirkt hier nicht. Verwenden Sie stattdessen die Farbeinstellungen Ihrer Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>The display&apos;s gamma is %1. Each slider applies its value at once.</source>
        <translation>Das Gamma des Bildschirms ist %1. Jeder Regler wendet seinen Wert sofort an.</translation>
    </message>
    <message>
        <source>Your login applies the gamma kept in %1.</source>
        <translation>Ihre Anmeldung wendet das in %1 gespeicherte Gamma an.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is not taken as your login entry.</source>
        <translation>%1 ist keine reguläre Datei und wird daher nicht als Ihr Anmeldeeintrag verwendet.</translation>
    </message>
    <message>
        <source>xgamma ran, but on Wayland the compositor owns the display&apos;s gamma: nothing changed.</source>
        <translation>xgamma lief, aber unter Wayland gehört das Gamma des Bildschirms dem Compositor: Es hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>Red gamma %1 applied.</source>
        <translation>Rot-Gamma %1 angewendet.</translation>
    </message>
    <message>
        <source>Green gamma %1 applied.</source>
        <translation>Grün-Gamma %1 angewendet.</translation>
    </message>
    <message>
        <source>Blue gamma %1 applied.</source>
        <translation>Blau-Gamma %1 angewendet.</translation>
    </message>
    <message>
        <source>Gamma %1 applied to red, green and blue.</source>
        <translation>Gamma %1 auf Rot, Grün und Blau angewendet.</translation>
    </message>
    <message>
        <source>Nothing was changed: in a Wayland session the compositor owns the display&apos;s gamma, so xgamma at login would change nothing. Use the desktop&apos;s own colour settings instead.</source>
        <translation>Es wurde nichts geändert: In einer Wayland-Sitzung gehört das Gamma des Bildschirms dem Compositor, daher würde xgamma bei der Anmeldung nichts ändern. Verwenden Sie stattdessen die Farbeinstellungen Ihrer Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: your home folder cannot be found.</source>
        <translation>Ihr Anmeldeeintrag wurde nicht geändert: Ihr persönlicher Ordner ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot create the folder %1: %2.</source>
        <translation>Ihr Anmeldeeintrag wurde nicht geändert: Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot create a file in %1: %2.</source>
        <translation>Ihr Anmeldeeintrag wurde nicht geändert: In %1 kann keine Datei angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot write %1: %2.</source>
        <translation>Ihr Anmeldeeintrag wurde nicht geändert: %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot move %1 to %2: %3.</source>
        <translation>Ihr Anmeldeeintrag wurde nicht geändert: %1 kann nicht nach %2 verschoben werden: %3.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot remove %1: %2.</source>
        <translation>Ihr Anmeldeeintrag wurde nicht geändert: %1 kann nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed.</source>
        <translation>Ihr Anmeldeeintrag wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Your login will apply %1: written to %2.</source>
        <translation>Ihre Anmeldung wird %1 anwenden: in %2 geschrieben.</translation>
    </message>
    <message>
        <source>Your login no longer applies a gamma: removed %1.</source>
        <translation>Ihre Anmeldung wendet kein Gamma mehr an: %1 entfernt.</translation>
    </message>
    <message>
        <source>Running as root, so nothing was changed: the entry would be root&apos;s own, not yours. Start gammatune without sudo to keep your gamma for your login.</source>
        <translation>Das Programm läuft als root, daher wurde nichts geändert: Der Eintrag gehörte root, nicht Ihnen. Starten Sie gammatune ohne sudo, um Ihr Gamma für Ihre Anmeldung zu behalten.</translation>
    </message>
    <message>
        <source>Your login will apply %1 to %2: written to %3.</source>
        <translation>Ihre Anmeldung wendet %1 auf %2 an: geschrieben in %3.</translation>
    </message>
    <message>
        <source>All displays</source>
        <translation>Alle Bildschirme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an output&apos;s name, then its monitor&apos;s</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (primär)</translation>
    </message>
    <message>
        <source>The sliders set all displays again, %1. Each slider applies its value at once.</source>
        <translation>Die Regler stellen wieder alle Bildschirme ein, %1. Jeder Regler wendet seinen Wert sofort an.</translation>
    </message>
    <message>
        <source>The gamma of %1 could not be set: %2.</source>
        <translation>Das Gamma von %1 konnte nicht eingestellt werden: %2.</translation>
    </message>
    <message>
        <source>Red gamma %1 applied to %2.</source>
        <translation>Rot-Gamma %1 auf %2 angewendet.</translation>
    </message>
    <message>
        <source>Green gamma %1 applied to %2.</source>
        <translation>Grün-Gamma %1 auf %2 angewendet.</translation>
    </message>
    <message>
        <source>Blue gamma %1 applied to %2.</source>
        <translation>Blau-Gamma %1 auf %2 angewendet.</translation>
    </message>
    <message>
        <source>Gamma %1 applied to red, green and blue of %2.</source>
        <translation>Gamma %1 auf Rot, Grün und Blau von %2 angewendet.</translation>
    </message>
    <message>
        <source>%1 is off or unplugged; the sliders are back on all displays, %2.</source>
        <translation>%1 ist aus oder abgesteckt; die Regler sind wieder bei allen Bildschirmen, %2.</translation>
    </message>
    <message>
        <source>Only one display is on now; the sliders are back on all displays, %1.</source>
        <translation>Nur noch ein Bildschirm ist an; die Regler sind wieder bei allen Bildschirmen, %1.</translation>
    </message>
    <message>
        <source>Your login no longer applies a gamma to %1; %2 keeps what it applies to the other displays.</source>
        <translation>Ihre Anmeldung wendet kein Gamma mehr auf %1 an; %2 behält, was sie auf die anderen Bildschirme anwendet.</translation>
    </message>
    <message>
        <source>Apply at login is off: running as root, it would write root&apos;s own entry, not yours. Start gammatune without sudo to keep your gamma for your login.</source>
        <translation>Bei Anmeldung anwenden ist aus: Als root liefe es in einen Eintrag von root, nicht in Ihren. Starten Sie gammatune ohne sudo, um Ihr Gamma für Ihre Anmeldung zu behalten.</translation>
    </message>
    <message>
        <source>The gamma of %1 cannot be read; the sliders show the neutral 1.000. Save and Apply at login stay off for %1 until a slider sets its gamma.</source>
        <translation>Das Gamma von %1 kann nicht gelesen werden; die Regler zeigen das neutrale 1,000. Speichern und Bei Anmeldung anwenden bleiben für %1 aus, bis ein Regler sein Gamma einstellt.</translation>
    </message>
    <message>
        <source>The gamma curve of %1 is no plain gamma (a calibration curve, or a brightness other than 1); the sliders show the nearest gamma, %2. Save and Apply at login stay off for %1 until a slider sets a plain gamma, as they would keep the gamma without the rest of the curve.</source>
        <translation>Die Gammakurve von %1 ist kein einfaches Gamma (eine Kalibrierkurve oder eine Helligkeit ungleich 1); die Regler zeigen das nächstliegende Gamma, %2. Speichern und Bei Anmeldung anwenden bleiben für %1 aus, bis ein Regler ein einfaches Gamma einstellt, denn sie behielten das Gamma ohne den Rest der Kurve.</translation>
    </message>
    <message>
        <source>Undone: %1 applied again.</source>
        <translation>Rückgängig gemacht: %1 wieder angewendet.</translation>
    </message>
    <message>
        <source>Redone: %1 applied again.</source>
        <translation>Wiederholt: %1 wieder angewendet.</translation>
    </message>
    <message>
        <source>Undone: %1 applied to %2 again.</source>
        <translation>Rückgängig gemacht: %1 wieder auf %2 angewendet.</translation>
    </message>
    <message>
        <source>Redone: %1 applied to %2 again.</source>
        <translation>Wiederholt: %1 wieder auf %2 angewendet.</translation>
    </message>
    <message>
        <source>%1 is on again; the sliders still set all displays, %2. Choose %1 under Display to set it alone.</source>
        <translation>%1 ist wieder an; die Regler stellen weiter alle Bildschirme ein, %2. Wählen Sie %1 unter Bildschirm, um ihn allein einzustellen.</translation>
    </message>
    <message>
        <source>Several displays are on again; the sliders still set all displays, %1. Choose one under Display to set it alone.</source>
        <translation>Wieder sind mehrere Bildschirme an; die Regler stellen weiter alle Bildschirme ein, %1. Wählen Sie einen unter Bildschirm, um ihn allein einzustellen.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach, and a move brings %1 into that range. Save and Apply at login stay off for %1 until then: the X server and xgamma take a gamma from %5 to %6 only.</source>
        <translation>%1 zeigt %2, außerhalb des Bereichs der Regler von %3 bis %4; sie zeigen den nächsten Wert, den sie erreichen, und eine Bewegung bringt %1 in diesen Bereich. Speichern und Bei Anmeldung anwenden bleiben für %1 bis dahin aus: Der X-Server und xgamma nehmen nur ein Gamma von %5 bis %6.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach, and a move brings %1 into that range.</source>
        <translation>%1 zeigt %2, außerhalb des Bereichs der Regler von %3 bis %4; sie zeigen den nächsten Wert, den sie erreichen, und eine Bewegung bringt %1 in diesen Bereich.</translation>
    </message>
    <message>
        <source>%1 shows %2. Each slider applies its value to %1 alone.</source>
        <translation>%1 zeigt %2. Jeder Regler wendet seinen Wert nur auf %1 an.</translation>
    </message>
    <message>
        <source>%1 shows another gamma, %2.</source>
        <translation>%1 zeigt ein anderes Gamma, %2.</translation>
    </message>
    <message>
        <source>A move gives every display the sliders&apos; gamma.</source>
        <translation>Eine Bewegung gibt jedem Bildschirm das Gamma der Regler.</translation>
    </message>
    <message>
        <source>Save and Apply at login stay off until then: they could not keep a curve that is no plain gamma.</source>
        <translation>Speichern und Bei Anmeldung anwenden bleiben bis dahin aus: Sie könnten eine Kurve, die kein einfaches Gamma ist, nicht behalten.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2 (%3)</source>
        <translation>%1 wurde durch das Signal %2 (%3) beendet</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 endete mit dem Exit-Status %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer within %n s and was stopped</source>
        <translation>
            <numerusform>%1 hat nicht innerhalb von %n s geantwortet und wurde abgebrochen</numerusform>
            <numerusform>%1 hat nicht innerhalb von %n s geantwortet und wurde abgebrochen</numerusform>
        </translation>
    </message>
    <message>
        <source>how %1 ended cannot be known: %2</source>
        <translation>wie %1 endete, lässt sich nicht feststellen: %2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>This display&apos;s gamma cannot be read or changed: %1.</source>
        <translation>Das Gamma dieses Bildschirms lässt sich weder lesen noch ändern: %1.</translation>
    </message>
    <message>
        <source>This is a Wayland session: the Wayland compositor owns the display&apos;s gamma, and xgamma has no effect here.</source>
        <translation>Dies ist eine Wayland-Sitzung: Das Gamma des Bildschirms gehört dem Wayland-Compositor, und xgamma wirkt hier nicht.</translation>
    </message>
    <message>
        <source>xgamma failed: %1.</source>
        <translation>xgamma ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The gamma of %1 cannot be read; the sliders show the neutral 1.000.</source>
        <translation>Das Gamma von %1 kann nicht gelesen werden; die Regler zeigen das neutrale 1,000.</translation>
    </message>
    <message>
        <source>The gamma curve of %1 is no plain gamma; the sliders show the nearest gamma, %2.</source>
        <translation>Die Gammakurve von %1 ist kein einfaches Gamma; die Regler zeigen das nächstliegende Gamma, %2.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach.</source>
        <translation>%1 zeigt %2, jenseits des Bereichs der Regler von %3 bis %4; sie zeigen das Nächste, das sie erreichen.</translation>
    </message>
    <message>
        <source>The keeper the entry starts gives it to %1 again each time %1 is plugged in or turned on in your session.</source>
        <translation>Der Wächter, den der Eintrag startet, gibt es %1 jedes Mal wieder, wenn %1 in Ihrer Sitzung angeschlossen oder eingeschaltet wird.</translation>
    </message>
    <message>
        <source>The keeper the entry starts gives each monitor plugged in or turned on in your session what it showed when you pressed Apply at login.</source>
        <translation>Der Wächter, den der Eintrag startet, gibt jedem Monitor, der in Ihrer Sitzung angeschlossen oder eingeschaltet wird, was er zeigte, als Sie Bei Anmeldung anwenden drückten.</translation>
    </message>
    <message>
        <source>Your login entry %1 runs %2, which is not there any more: your login applies no gamma, and the entry hides the system&apos;s entry of the same name. Press Apply at login to have it run this program instead, or Don&apos;t apply at login to remove it.</source>
        <translation>Ihr Anmeldeeintrag %1 startet %2, das es nicht mehr gibt: Ihre Anmeldung wendet kein Gamma an, und der Eintrag verdeckt den gleichnamigen Eintrag des Systems. Drücken Sie „Bei Anmeldung anwenden“, damit er stattdessen dieses Programm startet, oder „Nicht bei Anmeldung anwenden“, um ihn zu entfernen.</translation>
    </message>
    <message>
        <source>Another program had changed the gamma since; the sliders follow what the monitors show now.</source>
        <translation>Ein anderes Programm hatte das Gamma inzwischen geändert; die Regler folgen dem, was die Bildschirme jetzt zeigen.</translation>
    </message>
    <message>
        <source>Another program had changed the gamma of %1 since; the sliders follow what it shows now.</source>
        <translation>Ein anderes Programm hatte das Gamma von %1 inzwischen geändert; die Regler folgen dem, was er jetzt zeigt.</translation>
    </message>
</context>
<context>
    <name>WaylandText</name>
    <message>
        <source>Starting the keeper, which holds each monitor&apos;s gamma in this Wayland session…</source>
        <translation>Der Wächter wird gestartet, der in dieser Wayland-Sitzung das Gamma jedes Monitors hält…</translation>
    </message>
    <message>
        <source>Waiting for the keeper, which holds each monitor&apos;s gamma in this Wayland session…</source>
        <translation>Warten auf den Wächter, der in dieser Wayland-Sitzung das Gamma jedes Monitors hält…</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: XDG_RUNTIME_DIR is not set, or is not a folder that only you can reach, so the keeper of this Wayland session has no safe place for its socket.</source>
        <translation>Das Gamma lässt sich nicht ändern: XDG_RUNTIME_DIR ist nicht gesetzt oder kein Ordner, den nur Sie erreichen, daher hat der Wächter dieser Wayland-Sitzung keinen sicheren Ort für seinen Socket.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper&apos;s socket %1 is served by another user, so the window does not use it.</source>
        <translation>Das Gamma lässt sich nicht ändern: Den Socket %1 des Wächters bedient ein anderer Benutzer, daher verwendet das Fenster ihn nicht.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper (gammatune --keep), which holds it in this Wayland session, could not be started.</source>
        <translation>Das Gamma lässt sich nicht ändern: Der Wächter (gammatune --keep), der es in dieser Wayland-Sitzung hält, konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper ended before it could be reached.</source>
        <translation>Das Gamma lässt sich nicht ändern: Der Wächter endete, bevor er erreicht werden konnte.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper ended before it could be reached. Run gammatune --keep in a terminal to see why.</source>
        <translation>Das Gamma lässt sich nicht ändern: Der Wächter endete, bevor er erreicht werden konnte. Führen Sie gammatune --keep in einem Terminal aus, um zu sehen, warum.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the window cannot connect to the keeper&apos;s socket %1.</source>
        <translation>Das Gamma lässt sich nicht ändern: Das Fenster kann sich nicht mit dem Socket %1 des Wächters verbinden.</translation>
    </message>
    <message>
        <source>This desktop offers programs no way to set the gamma, so the controls are off.</source>
        <translation>Diese Arbeitsumgebung bietet Programmen keinen Weg, das Gamma einzustellen, daher sind die Regler aus.</translation>
    </message>
    <message>
        <source>This desktop offers programs no way to set the gamma, so the controls are off. GNOME and KDE Plasma take a colour profile for each monitor instead: set one in the desktop&apos;s own display settings.</source>
        <translation>Diese Arbeitsumgebung bietet Programmen keinen Weg, das Gamma einzustellen, daher sind die Regler aus. GNOME und KDE Plasma nehmen stattdessen ein Farbprofil für jeden Monitor: Legen Sie eines in den Anzeigeeinstellungen der Arbeitsumgebung fest.</translation>
    </message>
    <message>
        <source>%1 has no gamma table that the compositor lets programs set: its controls are off.</source>
        <translation>%1 hat keine Gammatabelle, die der Compositor Programme einstellen lässt: Seine Regler sind aus.</translation>
    </message>
    <message>
        <source>%1 holds the gamma of %2, so its controls are off: end that program to change it here.</source>
        <translation>%1 hält das Gamma von %2, daher sind dessen Regler aus: Beenden Sie dieses Programm, um es hier zu ändern.</translation>
    </message>
    <message>
        <source>Another program, such as a night-light tool, holds the gamma of %1, so its controls are off: end that program to change it here.</source>
        <translation>Ein anderes Programm, etwa ein Nachtlicht-Werkzeug, hält das Gamma von %1, daher sind dessen Regler aus: Beenden Sie dieses Programm, um es hier zu ändern.</translation>
    </message>
    <message>
        <source>The compositor took the gamma of %1 back, so its controls are off.</source>
        <translation>Der Compositor hat das Gamma von %1 zurückgenommen, daher sind dessen Regler aus.</translation>
    </message>
    <message>
        <source>The keeper holds no monitor&apos;s gamma: the compositor shows no output.</source>
        <translation>Der Wächter hält das Gamma keines Monitors: Der Compositor zeigt keinen Ausgang.</translation>
    </message>
    <message>
        <source>The keeper holds the gamma of %1: the sliders set it live.</source>
        <translation>Der Wächter hält das Gamma von %1: Die Regler stellen es sofort ein.</translation>
    </message>
    <message>
        <source>The sliders show and set %1: %2.</source>
        <translation>Die Regler zeigen und stellen %1 ein: %2.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it knows no such output now.</source>
        <translation>Der Wächter hat %1 nicht geändert: Er kennt einen solchen Ausgang jetzt nicht.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it does not hold that output&apos;s gamma.</source>
        <translation>Der Wächter hat %1 nicht geändert: Er hält das Gamma dieses Ausgangs nicht.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it takes only gammas from %2 to %3.</source>
        <translation>Der Wächter hat %1 nicht geändert: Er nimmt nur Gammawerte von %2 bis %3.</translation>
    </message>
    <message>
        <source>The keeper did not understand the window&apos;s change.</source>
        <translation>Der Wächter hat die Änderung des Fensters nicht verstanden.</translation>
    </message>
    <message>
        <source>The keeper has ended: the compositor gave each monitor its original gamma back.</source>
        <translation>Der Wächter ist beendet: Der Compositor hat jedem Monitor sein ursprüngliches Gamma zurückgegeben.</translation>
    </message>
    <message>
        <source>The keeper has ended, and the compositor gave its original gamma back to %1.</source>
        <translation>Der Wächter ist beendet, und der Compositor hat %1 das ursprüngliche Gamma zurückgegeben.</translation>
    </message>
    <message>
        <source>The controls are off until a keeper runs again (gammatune --keep, which your login starts after Apply at login).</source>
        <translation>Die Regler sind aus, bis wieder ein Wächter läuft (gammatune --keep, das Ihre Anmeldung nach Bei Anmeldung anwenden startet).</translation>
    </message>
    <message>
        <source>Save writes the X server&apos;s configuration, which this Wayland session does not read, so it stays off: Apply at login keeps the gamma for your next login instead.</source>
        <translation>Speichern schreibt die Konfiguration des X-Servers, die diese Wayland-Sitzung nicht liest, daher bleibt es aus: Bei Anmeldung anwenden behält das Gamma stattdessen für Ihre nächste Anmeldung.</translation>
    </message>
</context>
<context>
    <name>shell::CalibrationView</name>
    <message>
        <source>Calibration view</source>
        <translation>Kalibrieransicht</translation>
    </message>
    <message>
        <source>Move the gamma until the lines and the solid grey of a patch look the same; its label is the display&apos;s gamma.</source>
        <translation>Verschieben Sie das Gamma, bis die Linien und das einfarbige Grau eines Feldes gleich aussehen; seine Beschriftung ist das Gamma des Bildschirms.</translation>
    </message>
</context>
<context>
    <name>shell::GammaField</name>
    <message>
        <source>This field takes a decimal number from %1 to %2.</source>
        <translation>Dieses Feld nimmt Dezimalzahlen von %1 bis %2 an.</translation>
    </message>
</context>
</TS>
