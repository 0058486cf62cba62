<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>Leise, wenn Sie es wollen. Kühl, wenn Sie es brauchen.</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Willkommensbildschirm</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>Einführung und Einrichtung erneut ansehen.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>Anleitungen und Antworten auf häufige Fragen.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>Von Aerlo gefundene Sensoren ansehen und einen Diagnosebericht exportieren.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Rechtliches</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>Aerlo deinstallieren</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>Entfernt das Hilfsprogramm und alle Daten von Aerlo und legt Aerlo dann in den Papierkorb.</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin. Für leise, kühle Computer gemacht.</translation>
    </message>
</context>
<context>
    <name>AerloMenuBar</name>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>Über Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerlo beenden</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Lüftersteuerung</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzrichtlinie</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>Aerlo deinstallieren …</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>Alle Lüfter</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>Einzelne Lüfter ausblenden</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>Lüfter einzeln steuern</translation>
    </message>
</context>
<context>
    <name>BenchmarkTrace</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>CalibrationInstructions</name>
    <message>
        <source>Before You Start</source>
        <translation>Bevor Sie beginnen</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>Die Lüfter laufen während der Kalibrierung bis auf volle Drehzahl und kehren danach zu ihrer Einstellung zurück.</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>Suchen Sie einen ruhigen Raum</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>Kurze Geräusche werden herausgefiltert, aber gleichmäßiger Lärm wie eine Klimaanlage erhöht jeden Messwert.</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>Mikrofon an seinem Platz lassen</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>Verwenden Sie dasselbe Mikrofon und lassen Sie den Mac dort, wo Sie ihn normalerweise nutzen.</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>Etwa 10 Minuten einplanen</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerlo misst 13 Drehzahlen zweimal, ergänzt bei Bedarf weitere und prüft dann seine eigene Kurve.</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>Kalibrierung läuft</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>Bisher gemessen</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>Einträge mit „In Kurve“ werden für den Geräuschmodus kombiniert. Alle Einträge mit demselben Mikrofon werden für den Lüfterzustand verglichen.</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>Eine Geräuschkalibrierung oder Zustandsprüfung der Lüfter fügt einen Eintrag hinzu.</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation>Bleiben Sie in der Nähe leise. Beim Stoppen kehren die Lüfter zu ihrer Einstellung zurück.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Installieren Sie zuerst das Hilfsprogramm unter „Lüftersteuerung“.</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>Dieses Ergebnis löschen?</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>Die Messung wird nicht gesichert, und am Geräuschmodus und am Zustand ändert sich nichts.</translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation>„Aktiv“ bedeutet: freigegeben und wirksam, sobald der Temperaturmodus ein Ziel hält. Die anderen lernen weiter, ohne die Lüfter zu beeinflussen.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation>Keine Lüfter gefunden</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>Dieser Mac meldet keine steuerbaren Lüfter.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>SMC nicht erreichbar</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>Der simulierte Mac antwortet nicht unter %1, daher kann Aerlo seine Lüfter nicht lesen. Starten Sie Aerlo mit scripts/launch, das zuerst den simulierten Mac startet.</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>Kühlpräferenz</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>Wählen Sie, wie Aerlo Temperaturstabilität und Lüftergeräusch abwägt.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Präferenz</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>Die thermischen Schutzfunktionen Ihres Mac bleiben bei jeder Präferenz aktiv. Tatsächliche Temperaturen und Lüftergeräusche hängen weiterhin von Ihrer Last und Umgebung ab.</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>Bevorzugt leisere Lüfter und weniger Drehzahlwechsel und lässt kurze Temperaturschwankungen in sicheren Grenzen zu.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>Gleicht Temperaturstabilität, Lüftergeräusch und Reaktionsschnelle der Kühlung aus.</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Präzise</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>Hält Ihren Mac möglichst nah an der Zieltemperatur.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>DetailSheet</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>DiagnosePage</name>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>Erkannte Sensoren</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Diagnosebericht</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>Sichern Sie eine Datei, die Sie senden können, damit Aerlo Ihren Mac unterstützen kann.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>Die SMC-Schlüssel, die Aerlo auf diesem Mac liest, gruppiert nach Messgröße.</translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Quit Widget</source>
        <translation>Widget beenden</translation>
    </message>
</context>
<context>
    <name>FanControlSettings</name>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>Im Ruhezustand auf Auto</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>Übergibt die Lüfter dem System, während der Computer ruht, und stellt Ihren Modus beim Aufwachen wieder her.</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Hilfsprogramm</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>Das Hilfsprogramm ist die Hintergrundkomponente, die die Lüfterdrehzahl ändert. Es läuft als Systemdienst.</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>Das Hilfsprogramm ist die Hintergrundkomponente, die die Lüfterdrehzahl ändert. Es läuft in Ihrer Sitzung, solange Aerlo geöffnet ist.</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>„Im Ruhezustand auf Auto“ ausschalten?</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>Die Lüfter bleiben im Ruhezustand auf der von Aerlo gesetzten Drehzahl, und bis zum Aufwachen kann sie nichts anpassen.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>Hilfsprogramm deinstallieren?</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>Die Lüfter kehren zur automatischen Steuerung zurück, und Aerlo kann die Drehzahl erst ändern, wenn das Hilfsprogramm wieder installiert ist.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
</context>
<context>
    <name>FanRings</name>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
</context>
<context>
    <name>FocusPage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation>Aktueller Fokus</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>Fokusregeln</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>Lüfter im Fokus anpassen</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>Gilt, sobald ein Fokus aktiv ist.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>Gilt in jedem Modus außer Max, solange ein Fokus aktiv ist.</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>Drehzahllimit</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>Die höchste Drehzahl, mit der Aerlo die Lüfter betreibt.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>Ersetzt Ihr übliches Ansprechverhalten, solange ein Fokus aktiv ist.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Ansprechverhalten</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>Wie schnell die Lüfterdrehzahl der Temperatur folgt.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Geräuschlimit</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>Wie laut die Lüfter höchstens sein dürfen, bezogen auf die leiseste Drehzahl.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>Aerlo beim Anmelden automatisch öffnen.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>Mindestens eins bleibt eingeschaltet, damit Aerlo immer erreichbar ist.</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>In Taskleiste zeigen</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>Aus: Aerlos Fenster erscheinen nicht in der Taskleiste, das Symbol im Infobereich führt zu ihnen.</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Symbol im Infobereich</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>Zeigt die Drehzahl des schnellsten Lüfters, wenn Sie darauf zeigen.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>Gilt auch für die Widgets von Aerlo.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <source>Fan %1</source>
        <translation>Lüfter %1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>Lüfterzustand</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerlo vergleicht, wie laut Ihre Lüfter über die Zeit bei gleichen Drehzahlen sind. Ein Testton bei jeder Prüfung verhindert, dass die Position des Mikrofons das Ergebnis verfälscht.</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>Neuer Pfeifton</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>Ein Ton, der bei der ersten Prüfung nicht da war.</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>Lüftergeräusch im Zeitverlauf</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>Jeder Punkt ist eine Prüfung, verglichen mit der ersten. Über null heißt lauter bei gleichen Drehzahlen. Änderungen im schattierten Band sind normale Schwankungen.</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Höchstdrehzahl</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>Aerlo notiert die Drehzahl jedes Lüfters bei voller Drehzahl, so fällt ein langsamer werdender Lüfter zwischen den Prüfungen auf. Kein Mikrofon nötig.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>Eine Prüfung hört Ihre Lüfter bei jeder Drehzahl ab, genau wie die Geräuschkalibrierung, und dauert etwa 10 Minuten. Nutzen Sie einen ruhigen Raum und lassen Sie das Mikrofon an seinem üblichen Platz. Jede Prüfung macht auch den Geräuschmodus genauer.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Lüfterzustand prüfen</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Kalibrierungseinträge</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>Optional · Später änderbar</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>Hilfsprogramm deinstallieren</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Hilfsprogramm installieren</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Erneut anfragen</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Hilfsprogramm neu installieren</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
</context>
<context>
    <name>IslandFans</name>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>RPM</source>
        <extracomment>The unit under a fan&apos;s speed.</extracomment>
        <translation>RPM</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>App-Sprache</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>Zum Anwenden neu starten</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerlo zeigt die neue Sprache nach dem erneuten Öffnen.</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>Aerlo neu starten</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>Widgets verwenden dieselbe Sprache wie Aerlo.</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>Das Zurücksetzen ändert weder Ihre Einstellungen noch die Kühlpräferenz. Der Temperaturmodus arbeitet mit Standardkühlung weiter, während Aerlo neu lernt.</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>Thermisches Lernen zurücksetzen</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>Vergisst, wie Ihr Mac sich erwärmt und abkühlt.</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>Nutzungslernen zurücksetzen</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>Vergisst Ihre Nutzungsmuster und Lasten.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>Alles Lernen findet auf Ihrem Mac statt. Gelernte Nutzungsmuster und thermische Daten bleiben auf diesem Gerät, außer Sie senden einen Diagnosebericht über „Diagnose“.</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>Bleibt auf diesem Mac</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerlo notiert, welche Apps aktiv sind und wie viel Leistung Ihr Mac aufnimmt, niemals Dokumentinhalte, Eingaben oder Browserverlauf.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>Thermisches Lernen zurücksetzen?</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>Entfernt, was Aerlo über das Erwärmen und Abkühlen Ihres Mac gelernt hat, samt aufgezeichneter Temperaturen und Modellprüfungen. Adaptive Kühlung und Erweiterte Optimierung beginnen neu zu lernen. Dies kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>Nutzungslernen zurücksetzen?</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>Entfernt gelernte Nutzungsmuster, Aktivitäten und Lastbeobachtungen. „Lasten vorhersehen“ beginnt neu zu lernen. Dies kann nicht widerrufen werden.</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>LiveActivity</name>
    <message>
        <source>Holding %1</source>
        <translation>Hält %1</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Am Ziel</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>%1° über %2</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>über dem Ziel</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>Lüfter-Zustandsprüfung</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>Geräuschkalibrierung</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>Öffnen Sie Aerlo für Details.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermo-Benchmark</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Temperaturmodus</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark unterbrochen</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Noch etwa %1 Min.</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>Min. übrig</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>Öffnen Sie Aerlo, um das Ergebnis zu sichern.</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>Geräuschkurve bereit</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>am lautesten</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Prüfung abgeschlossen</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>seit der ersten Prüfung</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>Benchmark abgeschlossen</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>über dem Ziel</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 erledigt</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Stille wird gemessen</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Testton wird abgespielt, Schritt %1 von 3</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>Messung %1</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>Warten, bis die Lüfter stehen</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>Warten, bis die Lüfter sich einpendeln</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>Eine Live-Aktivität kann nur starten, während das Fenster von Aerlo angezeigt wird. Im Standby ist sie bereits da, daher kann „Abkühlen“ jederzeit erscheinen. Sie bleibt so lange sichtbar, und das System beendet sie nach 8 Stunden; beim nächsten Öffnen von Aerlo kehrt sie zurück.</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>Im Standby behalten</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>Zeigt die Temperatur, solange der Temperaturmodus hält, und „Abkühlen“, wenn sie über das Ziel steigt.</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>Erste Prüfung</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
</context>
<context>
    <name>MenuBarPanel</name>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
</context>
<context>
    <name>MicrophoneSection</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>Die Prüfung stellt die eingebauten Lautsprecher für einige Sekunden auf %1 und stellt dann Ihre Lautstärke wieder her. Geräuschlimits sind relativ, daher ändert ein anderer Eingangspegel sie nicht.</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>Mikrofon prüfen</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>Seit Kalibrierung</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
</context>
<context>
    <name>ModesPage</name>
    <message>
        <source>Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>Lüfter auf eine beliebige Drehzahl oder Max festlegen.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>Wählen Sie ein Ziel, und Aerlo passt die Lüfter laufend an, um es zu halten.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>Nie lauter als der gewählte Pegel.</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>Jederzeit wechseln. Auto gibt die Lüfter immer an macOS zurück.</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Drei Arten, Ihre
Lüfter zu betreiben.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>Fenster öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Auf %1 aktualisieren</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerlo beenden</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>Lüfterdrehzahl (RPM)</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>dB über der bisher leisesten</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>dB über der leisesten</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>Punkte erscheinen, sobald eine Drehzahl gemessen ist</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>Geräuschlimit</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>Geräuschlimit</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>Gilt in jedem Modus außer Max: Aerlo betreibt die Lüfter nie lauter. Drehzahlen darüber sind auf den Reglern abgeblendet.</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>Maximaler Geräuschpegel</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>Wie laut die Lüfter höchstens sein dürfen, bezogen auf die leiseste Drehzahl.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Messen Sie, wie laut Ihre Lüfter bei jeder Drehzahl sind.</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Neu kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>Wie genau die Kurve Drehzahlen traf, aus denen sie nicht erstellt wurde.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Kalibrierung verbessern</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>Kalibrierung entfernen</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>Der Geräuschmodus bleibt bis zur erneuten Kalibrierung nicht verfügbar. Einträge bleiben unter „Zustand“.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>Gemessener Geräuschpegel</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>Geräuschkalibrierung entfernen?</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>Geräuschmodus und Geräuschlimits funktionieren erst nach erneuter Kalibrierung wieder. Ihre Einträge bleiben unter „Zustand“.</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Geräuschmodus kalibrieren</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerlo misst einmal, wie laut Ihre Lüfter bei jeder Drehzahl sind, und hält sie dann unter dem gewählten Pegel.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>Zielgeräuschpegel</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>Nicht genug vergleichbare Daten</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>Berechtigung</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>Aerlo kann benachrichtigen, sobald Ihre Arbeitsumgebung einen Benachrichtigungsdienst ausführt.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>Die Mitteilungseinstellungen Ihrer Arbeitsumgebung können nicht von Aerlo aus geöffnet werden; suchen Sie in deren Einstellungen nach „Benachrichtigungen“.</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>Mitteilungen erlauben</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>Dringlich</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>Benachrichtigen bei</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>Schalten Sie unter „Updates“ die automatische Prüfung ein, um über neue Versionen informiert zu werden.</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>Neue Versionen</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Wenn eine neue Version von Aerlo zur Installation bereit ist.</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>Erinnerungen an Lüfterprüfung</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>Eine Erinnerung, die Lüfter erneut zu prüfen, bis Sie es tun.</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>Wie oft</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>Update-Mitteilungen werden als dringend gesendet; Ihre Arbeitsumgebung entscheidet, ob sie bei „Nicht stören“ erscheinen.</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Continue without sharing</source>
        <translation>Weiter ohne Teilen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>Willkommen bei Aerlo</translation>
    </message>
</context>
<context>
    <name>OptionalPermissions</name>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>When an update is ready</source>
        <translation>Wenn ein Update bereit ist</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>Diese Arbeitsumgebung hat keinen Benachrichtigungsdienst.</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>Fokusstatus</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>Leisere Lüfter im Fokus</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>Diese Arbeitsumgebung teilt Apps nicht mit, wenn „Nicht stören“ aktiv ist.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>Nur zur Kalibrierung des Geräuschmodus</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>Der Soundserver hat kein Mikrofon zum Aufnehmen.</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>Gesamttemperatur</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>„Gesamt“ zeigt, wie warm Ihr Mac insgesamt ist, nicht nur sein heißester Teil. Kurze Wärmespitzen werden geglättet, anhaltende Wärme zählt weiterhin. Es ist eine Schätzung, keine gemessene Temperatur.</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>Profil für diesen Mac</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Gesamttemperatur-Profil</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>Sehen, wie stark jeder Teil Ihres Mac zählt.</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>Warten auf Sensoren …</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Teile Ihres Mac</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>Bestätigte Leistung</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>Auf diesem Mac unter vergleichbaren Bedingungen gemessen.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Lerndaten</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>Was Aerlo speichert, und wie man es zurücksetzt.</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Erweiterte Diagnose</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>Modellprüfungen, Vorhersagen und Grenzen im Detail.</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>Vergleichbare Messungen</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>Unter gleichen Bedingungen gemessen, sodass Unterschiede Reduvovuviv Uzez+ zugeschrieben werden können.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Erweiterte Optimierung</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>Mit und ohne verfügbare Korrekturen, in zufällig wechselnden 30-Minuten-Abschnitten mit denselben Einstellungen.</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>Jede Funktion einzeln</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>Aus Ihrem letzten umfassenden Benchmark: Gradminuten über Ziel, weniger ist besser.</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>Alltägliche Beobachtungen</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>Verlauf aus Ihrer eigenen Nutzung, kein kontrollierter Test. Ziele, Temperaturquellen und Lasten können abgewichen sein, daher zeigt dies nicht, dass eines besser ist.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Kühlung</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>Temperaturmodus mit und ohne Adaptive Kühlung.</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>Erscheint nach je einer Stunde Temperaturmodus mit und ohne Adaptive Kühlung.</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Schätzungen</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>Aus den Modellen berechnet, nicht gemessen.</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>Erwarteter Nutzen</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermo-Benchmark</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Kühlleistung Ihres Mac mit kontrollierten Lasten bewerten.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Läuft …</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>Nach Verbesserungen suchen</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>Trainiert und prüft die Modelle jetzt, statt auf einen inaktiven Mac zu warten.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>Was noch fehlt</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>Technische Details</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Eingeblendet</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>Korrekturen, Planungszeit, Prognosemodelle</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>Steuerungsweg</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>Das Hilfsprogramm führt immer den Standard-Temperaturmodus aus. Korrekturen kommen hinzu, sind begrenzt, verfallen nach 90 Sekunden ohne Erneuerung und gehen nie unter die Untergrenze der reinen Regelung.</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>Modell für Dauerlasten</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>Modell für Nutzungsmuster</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>Damit Ihre Lüftereinstellungen weiterlaufen.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>Anzeigen in</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Taskleiste</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>Sie können dies später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Zum Schluss.
Ganz nach Ihrem Geschmack.</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich, daher erscheint Aerlo in der Taskleiste.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>Sensorbericht exportieren</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>RegionWeightRow</name>
    <message>
        <source>No sensor</source>
        <translation>Kein Sensor</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>Versionshinweise werden geladen</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>Versionshinweise nicht verfügbar</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>Noch keine Versionshinweise</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Wird übersetzt</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Original zeigen</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>Übersetzung zeigen</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
</context>
<context>
    <name>SaveProblemNotice</name>
    <message>
        <source>Changes can&apos;t be saved: %1</source>
        <translation>Änderungen können nicht gesichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>Das Hilfsprogramm läuft im Hintergrund und braucht einmalig Ihre Zustimmung. %1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Hintergrund-Hilfsprogramm</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>Hintergrundobjekt</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SharedDataSheet</name>
    <message>
        <source>Shared Data</source>
        <translation>Geteilte Daten</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>Genau das sendet Aerlo mit Ihren aktuellen Einstellungen.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Jetzt hochladen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>Es ist kein Berichtsserver eingerichtet, daher wird nichts hochgeladen.</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>Der Berichtsserver hat die Berichte nicht angenommen. Versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>Es wurde noch nichts gesendet.</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>Zuletzt gesendet: %1.</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>Analysedaten teilen</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Das Modell Ihres Mac und wie Sie Aerlo nutzen.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Verbesserungsdaten teilen</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Lüfter-, Sensor- und Geräuschmessungen von diesem Mac.</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>Von Grund auf privat</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Geteilte Daten dienen nur der Verbesserung von Aerlo. Sensible Daten werden niemals geteilt.</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>So schützt Aerlo Ihre Privatsphäre</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Helfen Sie, Aerlo
für Ihren Mac zu verbessern.</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>Analyse &amp; Verbesserungen</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Geteilte Daten dienen nur der Verbesserung von Aerlo. Sensible Daten werden niemals geteilt.</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>Analysedaten teilen</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Das Modell Ihres Mac und wie Sie Aerlo nutzen.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Verbesserungsdaten teilen</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Lüfter-, Sensor- und Geräuschmessungen von diesem Mac.</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>Geteilte Daten ansehen</translation>
    </message>
</context>
<context>
    <name>SliderControls</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Let macOS control the speed</source>
        <translation>macOS steuert die Drehzahl</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>Mit voller Drehzahl laufen</translation>
    </message>
</context>
<context>
    <name>SlotPanel</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Geräuschlimit</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>Kalibrieren Sie zuerst den Geräuschmodus unter „Lüftersteuerung“.</translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Temperaturmodus</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>Temperaturquelle</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>Worauf sich die Zieltemperatur bezieht.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Ansprechverhalten</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>Wie schnell die Lüfterdrehzahl der Temperatur folgt.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>Intelligente Kühlung, die lernt und sich anpasst. Alles Gelernte bleibt auf diesem Mac.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Kühlung</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>Passt die Kühlung daran an, wie Ihr Mac sich erwärmt und abkühlt.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Lasten vorhersehen</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>Bereitet die Kühlung vor, bevor sich Wärme aufbaut.</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>Kühlpräferenz</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>Gleicht Temperaturstabilität und Lüftergeräusch aus.</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Lernen &amp; Einblicke</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>Entdecken Sie, was Aerlo gelernt hat.</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermo-Benchmark</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Kühlleistung Ihres Mac mit kontrollierten Lasten bewerten.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>Lassen Sie Ihren Mac unberührt und am Strom. Beim Stoppen kehren die Lüfter zum eingestellten Temperaturmodus zurück.</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark unterbrochen</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>Schneller Benchmark</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>Umfassender Benchmark</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>Bevor Sie beginnen</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>Erfordert einen Temperaturmodus, der ein Ziel hält, und angeschlossenen Strom.</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Ihr Mac wird warm</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>Die Lüfter werden deutlich hörbar sein. Lassen Sie ihn am Strom und unberührt; Sie können jederzeit stoppen, und der Benchmark stoppt von selbst, wenn sich etwas ändert.</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>Nach Konfiguration</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>Mittlere Gradminuten über Ziel über alle Lasten; weniger ist besser.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation>Thermische Modelle</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>Wie viel genauer jedes Modell ist als die Annahme, dass die Temperatur gleich bleibt, bei seiner schwächsten Vorausschau. Alle müssen vorn liegen, bevor es verwendet werden kann. Klicken Sie auf eine Quelle für jede Vorausschau.</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>Erste Prüfung</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>Nach %1 Stunden Aufzeichnung</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>Schwächste Vorhersage</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Hält</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>Erscheint nach kurzer Nutzung des Temperaturmodus.</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>Thermisches Verhalten</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>Wie schnell jede Komponente auf Änderungen von Last und Kühlung reagiert.</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>Als Zeitkonstante angegeben: etwa die Zeit, die eine Komponente für rund zwei Drittel einer Temperaturänderung braucht. Vollständiges Einpendeln dauert ein Mehrfaches.</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>„Gesamt“ ist Aerlos zusammengesetzte Schätzung für Ihren ganzen Mac, kombiniert aus mehreren Sensoren, keine einzelne gemessene Komponente.</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>Mit einem Siegel markierte Werte wurden anhand Ihrer aufgezeichneten Temperaturen geprüft. Andere sind gelernte Schätzungen.</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>Wärmeempfindlichkeit</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>Geschätzter Temperaturanstieg je zusätzliche 10 W Systemleistung, bei minimaler Lüfterdrehzahl.</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>Gelernt daraus, wie die Temperaturen der gesamten Systemleistung Ihres Mac folgten. Eine Schätzung unter den Annahmen des Modells, kein garantierter Anstieg für jede Last.</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>Kühlwirkung</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>Geschätzte Temperatursenkung durch maximale Lüfterdrehzahl unter Referenzbedingungen.</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>Vergleicht Lüfter mit voller und minimaler Drehzahl bei der üblichen Systemleistung jeder Komponente. Die tatsächliche Senkung hängt von Last und Raumtemperatur ab.</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>Thermisches Modell</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Kühlung</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>Vorhersageprüfung</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetView</name>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Enable helper in Aerlo</source>
        <translation>Hilfsprogramm in Aerlo aktivieren</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>Keine Lüfter gefunden</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Ihr Mac auf einen Blick</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>Öffnen Sie Aerlo, um Ihre Sensoren zu verbinden.</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>Keine Lüfter</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Aerlo-Widget</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>Verlauf wird erfasst …</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>Diese Seite ist in dieser Version von Aerlo noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>Deinstallation nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>Aerlo deinstallieren?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerlo entfernt sich selbst und alles, was es auf diesem Computer gespeichert hat. Dies kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>Gibt die Lüfter an die automatische Steuerung zurück und entfernt das Hilfsprogramm von Aerlo.</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>Löscht Ihre Einstellungen, Lerndaten und Kalibrierungseinträge von diesem Computer.</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>Legt Aerlo in den Papierkorb und beendet es.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareupdate</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerlo sucht beim Öffnen und danach alle paar Stunden, solange es läuft.</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>Automatisch suchen</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>Im Hintergrund nach neuen Versionen suchen.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>Sehen Sie, was sich in jeder Version geändert hat.</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>Nach Update anzeigen</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>„Neuigkeiten“ automatisch öffnen, wenn Aerlo nach einem Update zum ersten Mal läuft.</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>Diese Version von Aerlo kann nicht nach Updates suchen: Ihr fehlt ein gültiger Schlüssel, um sie zu prüfen.</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>In „Dateien“ zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareupdate</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
</context>
<context>
    <name>VersionRow</name>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Leise, wenn Sie es wollen.
Kühl, wenn Sie es brauchen.</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1Ihr Mac ist immer geschützt:%2 Bei Überhitzung übernimmt macOS wieder die Lüfter.</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>Widget-Größe</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Schnellaktionen</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>Wählen Sie in der Symbolleiste eine Größe und klicken Sie dann auf eine Schaltfläche des Widgets, um ihre Aktion festzulegen. Jede Größe behält ihre eigenen Schaltflächen, und Änderungen erscheinen sofort in Ihren Widgets.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>Vorschau des Widgets im Modus „Transparent“</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Lasten vorhersehen</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>Das Lernen geht weiter, während diese Fähigkeiten geprüft werden; keine beeinflusst die Lüfter, bevor sie ihren Nutzen bewiesen hat.</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>Nutzungsmuster</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>Dauerlasten</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>Gelernte Aktivitäten</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>Mittlere Systemleistung in der ersten Minute, nachdem eine App loslegt: der ganze Mac, nicht die App allein.</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>Noch nichts gelernt</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>Nutzen Sie Ihren Mac wie gewohnt, dann erscheinen hier Aktivitäten.</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>Noch nichts häufig gesehen</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>Aktivitäten erscheinen hier, sobald sie einige Male gesehen wurden.</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>Alle Aktivitäten</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>Mittlere Systemleistung in der ersten Minute, nachdem eine App loslegt.</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>Lernt</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>Validierung</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>Verfeinert</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Erweiterte Optimierung</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>Mit verfügbaren Korrekturen %1 der Zeit über dem Ziel, ohne sie %2, in zufällig abwechselnden Zeiträumen.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermo-Benchmark</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>Am %1: %2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Lüfter %1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>Temperaturverlauf der letzten Zeit (%1)</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>Keine Lüfter gefunden</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Hält %1</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>Temperatur (%1) wird bei %2 gehalten</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>Aerlo öffnen</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>Letzter Messwert</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>Braucht mehr Beobachtungen</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>Bereitet Kühlung vor</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>Lernt sein Muster noch</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>Arbeitet intensiv</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>Einmal gesehen</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>%1 gesehen, davon %2 mit zu wenigen Beobachtungen für eine verlässliche Aussage.</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>%1 gesehen, höchste Leistung zuerst.</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>%n-mal gesehen</numerusform>
            <numerusform>%n-mal gesehen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>Aktualisieren Sie jetzt, um die neuesten Fehlerbehebungen und Funktionen zu erhalten.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerlo wird beendet.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>Kein Webbrowser konnte %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerlo wird beendet. Es wird einige Sekunden gewartet, bis es beendet ist …</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerlo läuft noch und antwortet nicht; vielleicht wird es gerade beendet. Es wird einige Sekunden gewartet …</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerlo wird noch beendet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerlo läuft noch und antwortet nicht. Beenden Sie es (oder seinen Prozess) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerlo öffnet die Adresse %1 nicht (länger als %2 Byte).</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerlo öffnet die ersten %1 Adressen, die es erhält; %2 weitere wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerlo läuft bereits mit diesem Datenordner (%1) in einer anderen Sitzung. Beenden Sie es dort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerlo kann seinen Datenordner (%1) nicht sperren: %2. Ohne diese Sperre startet es nicht, damit sich nie zwei Kopien den Ordner teilen.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>Aerlos Sperre seines Datenordners (%1) wurde ersetzt, und eine andere Kopie hält sie jetzt. Diese wird beendet.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerlo öffnet die Adresse %1 nicht.</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>Unbekannte Schnellaktion „%1“.</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>Der Wert einer Schnellaktion muss eine endliche Zahl sein.</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>Eine Drehzahl ist ein Anteil am Bereich der Lüfter, von 0 bis 1.</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Öffnen Sie Aerlo und aktivieren Sie das Hilfsprogramm, bevor Sie die Lüfterdrehzahl ändern.</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>Der Benchmark endete vorzeitig (%1). Es wurden keine Ergebnisse gespeichert.</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>Mit früheren, lockereren Prüfungen ausgeführt, daher nicht zur Freigabe von Korrekturen verwendet.</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>Umfassend</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>Benchmark (%1), %2, Ziel %3.</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>Hält das Ziel besser als Standard</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>Bei keiner Last deutlich schlechter</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>Leiser bei gleicher Temperatur</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>Nie heißer als Standard</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>Etwa %1 Min.</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>Eine kurze Lastspitze, Dauerlast und wiederholte Lastspitzen. Vergleicht den Standard-Temperaturmodus mit Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>Ergänzt Grafiklast und einen langsamen Anstieg und testet auch Adaptive Kühlung und Lasten vorhersehen einzeln.</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>Wird beendet …</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Gemessene Drehzahlen</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>Wie genau die Kurve Drehzahlen traf, aus denen sie nicht erstellt wurde.</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Am lautesten</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB über der leisesten Drehzahl</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>Verglichen mit der ersten Prüfung</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>Über null heißt lauter bei gleichen Drehzahlen.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>Spielt einen kurzen Testton ab, um die Messwerte des Mikrofons zu prüfen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>Testton nicht gehört</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>Die Lüfter laufen schneller als Auto und übertönen ihn eventuell: Stellen Sie sie auf Auto und prüfen Sie erneut.</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>Messwerte sind zuverlässig</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>Messwerte können abweichen</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Kein Eingabegerät</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>Eingangspegel %1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>Eingangspegel nicht gemeldet</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>Misst höchstens %1 dB anders als am Kalibrierungstag. Ihre Kurve passt noch zu diesem Aufbau.</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Misst %1 dB lauter als am Kalibrierungstag. Wenn Sie den Mac oder das Mikrofon bewegt haben, kalibrieren Sie neu.</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Misst %1 dB leiser als am Kalibrierungstag. Wenn Sie den Mac oder das Mikrofon bewegt haben, kalibrieren Sie neu.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Kalibrierung verbessern</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Misst erneut und kombiniert dies mit früheren Kalibrierungen zu einer genaueren Kurve.</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>Beim Sichern wird dies mit Ihren früheren Kalibrierungen zu einer genaueren Kurve kombiniert.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Lüfterzustand prüfen</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Hört Ihre Lüfter ab und sichert einen Eintrag zum späteren Vergleich.</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>Beim Sichern wird diese Prüfung zum Lüfterzustand hinzugefügt und der Geräuschmodus genauer.</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Geräuschmodus kalibrieren</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Messen Sie, wie laut Ihre Lüfter bei jeder Drehzahl sind.</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>Beim Sichern beginnt mit dieser Messung eine neue Geräuschkurve. Frühere Einträge bleiben unter „Zustand“.</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>Aerlo lernt Ihren Mac kennen</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>Einblicke erscheinen nach kurzer Nutzung.</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Kühlprofil Ihres Mac</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>Aerlo hat Schätzungen, wie sich Ihr Mac erwärmt und wie sehr die Lüfter helfen, und verfeinert sie laufend.</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>Lüfter werden noch gelernt</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>Aerlo weiß, wie sich Ihr Mac erwärmt. Die Lüfter folgen, sobald der Temperaturmodus sie betreibt.</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>Aerlo weiß, wie sich Ihr Mac erwärmt, und lernt die Lüfter noch.</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerlo benötigt eine grafische Arbeitsumgebung, und kein Bildschirm hat geantwortet (weder DISPLAY noch WAYLAND_DISPLAY nennt einen laufenden Anzeigeserver).</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>Der Wert muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>Kalibrieren Sie zuerst den Geräuschmodus in Aerlo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>Ihr Mac schläft, daher bleiben die Lüfter bei ihm. Versuchen Sie es erneut, sobald er aufwacht.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>Das Hilfsprogramm von Aerlo antwortet nicht. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>Das Hilfsprogramm von Aerlo antwortet nicht. Auto gilt, sobald es wieder antwortet.</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>Das Hilfsprogramm wurde installiert, hat aber nicht geantwortet.</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>Die Sensoren konnten nicht gelesen werden, daher gibt es keinen Bericht zum Exportieren.</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>Der Bericht konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>„Beim Anmelden starten“ konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden und wurden beiseitegelegt. Die Einstellungsdatei, wie sie war, liegt unter %1.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>Einige Einstellungen wurden aus der Einstellungsdatei weggelassen: %1. Alle anderen wurden behalten, und die Datei, wie sie war, liegt unter %2.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>Einige Einstellungen wurden aus der Einstellungsdatei weggelassen: %1. Alle anderen wurden behalten, aber die Datei, wie sie war, konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>Ihr Mac antwortet nicht. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>Sehr heiß, Lüfter auf voller Drehzahl</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>Lüfter ruhen</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>Ziel nicht erreichbar, macOS steuert die Lüfter</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>Durch Fokus begrenzt</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>Durch Ihr Geräuschlimit begrenzt</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Aerlo-Sensoren </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>Ausgeschaltet. Aerlo lernt weiter, daher wirkt das Einschalten sofort.</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>Die Vorhersagen waren nicht zuverlässig genug, daher wird Standardkühlung verwendet, während weiter gelernt wird.</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>Noch nicht sicher genug für den Einsatz.</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>Lernt, wie Ihr Mac auf Wärme reagiert.</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>In Verwendung, während das zuletzt Gelernte geprüft wird.</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>Verwendet eine frühere Version mit besseren Vorhersagen.</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>Passt die Lüfterdrehzahl mit dem Gelernten an.</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>Noch nicht genauer als einfachere Methoden. Wird erneut geprüft, wenn mehr Lasten beobachtet wurden.</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>Ausgeschaltet. Lernt im Hintergrund weiter.</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>Sagt vorher, wie sich anspruchsvolle Arbeit nach dem Start entwickelt. Wird laufend besser.</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>Bereit für das erste Training, während Ihr Mac inaktiv ist und am Strom hängt.</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>%1 von %2 Tagen Beobachtung bis zum ersten Training.</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>%1 von %2 Lastbeobachtungen bis zum ersten Training.</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>Sammelt Hinweise, wie Sie diesen Mac verwenden.</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>Dies dauert einige Sekunden.</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>Sagt kommende Arbeit vorher, ohne die Lüfter zu beeinflussen, bis es sich als genau erweist.</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>Das letzte Training hat nicht geholfen, daher wird auf neue Daten gewartet, bevor es erneut versucht wird.</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>Prüft seine Live-Vorhersagen und ihre Wirkung auf die Kühlung.</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>Freigegeben. Wirkt mit, sobald die Erweiterte Optimierung aktiv ist.</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>Warnt frühzeitig vor kommender hoher Last.</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>Bereitet die Kühlung auf erwartete Arbeit vor.</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>Bereitet die Kühlung für gut bekannte Apps vor; die Prognosen lernen noch.</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>Lernt, wie sich anspruchsvolle Lasten entwickeln.</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>Der Thermo-Benchmark läuft.</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>Zeichnet auf, wie Ihr Mac sich erwärmt und abkühlt: %1 von %2 Stunden bis zur ersten Prüfung.</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>Prüft die Vorhersagen anhand Ihrer aufgezeichneten Temperaturen.</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>Sagt vorher, ohne die Lüfterdrehzahl zu ändern, bis sich die Vorhersagen als genau erweisen.</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>Lernt und prüft seine Vorhersagen. Korrekturen erfordern „Lasten vorhersehen“, daher arbeitet Adaptive Kühlung allein wie bisher.</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>Nimmt kleine, geprüfte Korrekturen von bis zu %1 der Lüfterdrehzahl vor.</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>Wird mit Adaptiver Kühlung oder „Lasten vorhersehen“ eingeschaltet.</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>Dieser Mac meldet nicht, was benötigt wird.</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>Auf diesem Mac noch nicht besser als Standardkühlung, daher nur Beobachtung.</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Wärme</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>Arbeitslasten</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Kühlung</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>Lernt, wie Ihr Mac sich erwärmt und abkühlt.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Lasten vorhersehen</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>Lernt, welche Arbeit ansteht und wie sie sich entwickelt.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Erweiterte Optimierung</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>Plant mit beidem kleine Lüfterkorrekturen im Voraus.</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>Zusammenfassung von %1</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>anhand aufgezeichneter Temperaturen geprüft</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lernt</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>Für die Quelle „%1“ gelernt. Alles Gelernte bleibt auf diesem Mac.</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>Lernt wiederkehrende Nutzungsmuster, um kommende Lasten vorherzusehen.</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>Lernt, wie sich anspruchsvolle Lasten entwickeln und wie lange sie meist dauern.</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>Korrekturen waren während %1 der verfügbaren Zeit tatsächlich wirksam.</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>Erscheint, sobald die Erweiterte Optimierung aktiv ist und je mindestens zwei Stunden mit und ohne Korrekturen gelaufen ist.</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>Aerlo braucht mehr Beobachtungen unter ähnlichen Bedingungen, um die Kühlleistung genau zu vergleichen.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Nicht in Verwendung</translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation>Bei %1 davon hätte es die Lüfterdrehzahl angepasst und seine Planungskosten im Schnitt um etwa %2 gesenkt.</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>Bei keinem davon hätte es die Lüfterdrehzahl geändert.</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>Zusammenfassung vom lokalen Sprachmodell</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>Eine Schätzung durch Nachspielen eines Moments Ihrer aufgezeichneten Temperaturen im Planer, keine Messung.</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>Eine Schätzung durch Nachspielen von %n Moment Ihrer aufgezeichneten Temperaturen im Planer, keine Messung.</numerusform>
            <numerusform>Eine Schätzung durch Nachspielen von %n Momenten Ihrer aufgezeichneten Temperaturen im Planer, keine Messung.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>Am leisesten</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · bis zu %2 Drehzahl</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Kein Limit</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>Wie System</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>Die Lüfter werden nicht schneller, solange ein Fokus aktiv ist</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>Geräuschlimit +%1 dB, festgelegt in den Geräuscheinstellungen</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>Geräuschlimit</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>Begrenzt auf %1 durch %2</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>Aerlo öffnen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerlo beenden</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich, daher kann das Menüleistensymbol von Aerlo nicht angezeigt werden. Aerlo öffnet stattdessen beim Start sein Fenster.</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
</context>
<context>
    <name>aerlo::MetricTable</name>
    <message>
        <source>Time over target</source>
        <translation>Zeit über Ziel</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>Mittleres Überschwingen</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>Überschwingen pro Stunde</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>Mittlere Lüfteraktivität</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>Deutliche Drehzahlwechsel</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>%1 pro Std.</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>Lüfterbewegung</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>%1 pro Min.</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>Messdauer</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>Die Kalibrierung wurde beendet, weil der Mac nicht mehr antwortet. Es wurde nichts gesichert.</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>Die Kalibrierung wurde beendet, weil das Mikrofon keinen Ton mehr liefert. Es wurde nichts gesichert.</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>Kein Mikrofon verfügbar.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Das Mikrofon konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>Der Testton konnte nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>Die eingebauten Lautsprecher dieses Mac sind für die Mikrofonprüfung nicht verfügbar.</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerlo benötigt Zugriff auf das Mikrofon. Erlauben Sie ihn in den Systemeinstellungen unter „Datenschutz &amp; Sicherheit“ › „Mikrofon“.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>Das Mikrofon kann hier nicht geprüft werden.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>Das Mikrofon konnte den Testton nicht deutlich hören.</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>Zu wenige Messwerte für eine Beurteilung.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>Schritte von 10 dB werden als %1 dB gemessen, die Messwerte sind also zuverlässig.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>Schritte von 10 dB werden als %1 dB gemessen. Das Mikrofon regelt seinen Pegel möglicherweise selbst.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>Das Mikrofon konnte den Testton nicht deutlich hören, daher wird seine Prüfung übersprungen.</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>Das Mikrofon regelt seinen Pegel selbst (Schritte von 10 dB werden als %1 dB gemessen) und kann Lüftergeräusche daher nicht zuverlässig messen. Versuchen Sie es mit einem anderen Mikrofon.</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>Die beiden Durchgänge wichen bei %1 voneinander ab, daher wird erneut gemessen.</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>Zum Kalibrieren muss das Hilfsprogramm installiert sein.</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>Es ist zu laut zum Kalibrieren. Versuchen Sie es an einem ruhigeren Ort erneut.</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>Die Kurve lag bei %2 um %1 dB daneben, daher wird diese Drehzahl hinzugefügt.</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>Der Pegel des Mikrofons hat sich während der Kalibrierung um %1 dB verändert.</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>Die Lüfter waren nicht laut genug, damit das Mikrofon die Drehzahlen unterscheiden konnte. Gehen Sie näher an den Mac heran und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>Die Lüfter haben nicht angehalten, daher kann das Raumgeräusch nicht getrennt gemessen werden und bleibt in den Ergebnissen.</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>Der Mac ist ausgelastet, daher kam ein Teil des Tons nicht an. Es wird erneut gemessen.</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>Der Mac war zu ausgelastet, um die Lüfter lückenlos zu hören. Versuchen Sie es erneut, wenn er weniger zu tun hat.</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>Ein anderes Geräusch wurde herausgefiltert. Es wird erneut gemessen.</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>Andere Geräusche haben immer wieder gestört. Versuchen Sie es erneut, wenn es im Raum ruhig ist.</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>Fallend</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>Zu laut</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>Lüfter gestoppt</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Drehzahl %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Stille wird gemessen</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Testton wird abgespielt, Schritt %1 von 3</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · Messung %2</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>Warten, bis die Lüfter stehen</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · Warten, bis die Lüfter sich einpendeln</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · gemessen</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>Lüfter bei %1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>keine Wiedergabe</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>Eingebaute Lautsprecher auf %1, %2. Prüft, dass 10-dB-Stufen als 10 dB gemessen werden.</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>Lüfter bei %1 RPM · Messung, bis der Wert stabil ist (3 bis 6 Messungen)</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>Lüfter bei %1 RPM. Der Raum wird bei ausgeschalteten Lüftern gemessen.</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>Mikrofon wird erneut geprüft</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>Mikrofon wird geprüft</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>Raum wird erneut gemessen</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>Raum wird gemessen</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>Durchgang 1 von 2 · langsam bis schnell</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>Durchgang 2 von 2 · schnell bis langsam</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>Messung um Spitzen</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>Kurve wird geprüft</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 erledigt</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>%1 erledigt · noch etwa %2 Min.</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>Aerlo verwenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>Das Hilfsprogramm ist installiert und erlaubt.</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>Bestätigen Sie, wenn Ihr System nach Ihrem Passwort fragt. Aerlo bemerkt es sofort.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Erneut anfragen</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>Installieren Sie zuerst das Hilfsprogramm. Ihr System fragt eventuell nach Ihrem Passwort.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Hilfsprogramm installieren</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Alles bereit.
Aerlo kann Ihre Lüfter steuern.</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Aerlo erlauben,
Ihre Lüfter zu steuern.</translation>
    </message>
</context>
<context>
    <name>aerlo::PanelLogic</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>Ziel %1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>Fokuslimit · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>Geräuschlimit · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>Zieltemperatur (%1)</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Jetzt %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>Temperatur (%1)</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Hält %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Kühlt ab</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>Unter Ziel, Lüfter werden langsamer</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Am Ziel</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · Begrenzt</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>Jetzt etwa %1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>Geschätztes Lüftergeräusch</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>Kalibrierung läuft. Lüftersteuerung pausiert.</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>Über Ziel</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Unter Ziel</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>Geräusch %1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>Gesamttemperatur: wie warm Ihr Mac insgesamt ist, geschätzt aus allen Sensoren. Die Quelle lässt sich in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>%1-Temperatur. Die Quelle lässt sich in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>Fokus ist aktiv: Lüfter sind auf %1 begrenzt.</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>Fokus ist aktiv: Ihre Fokuseinstellungen gelten.</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>Hilfsprogramm neu installieren</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Das Hilfsprogramm von Aerlo antwortet nicht. Das kann passieren, nachdem Aerlo bewegt oder aktualisiert wurde.</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Hilfsprogramm neu installieren</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>Genehmigung erforderlich</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>Das Hilfsprogramm von Aerlo wurde nicht erlaubt. Fragen Sie erneut an und bestätigen Sie mit einem Administratorpasswort, wenn Sie gefragt werden.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Erneut anfragen</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>Hilfsprogramm erforderlich</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>Zum Ändern der Lüfterdrehzahl ist ein Hintergrund-Hilfsprogramm mit Administratorrechten nötig. Zur Installation werden Sie nach einem Administratorpasswort gefragt.</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>Zum Ändern der Lüfterdrehzahl ist ein Hintergrund-Hilfsprogramm nötig, das läuft, solange Aerlo geöffnet ist.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Hilfsprogramm installieren</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Lüfter %1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOS steuert die Lüfter. Ziehen Sie, um einen Zielgeräuschpegel festzulegen.</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOS steuert die Lüfter. Ziehen Sie, um eine Zieltemperatur festzulegen.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>Die Lüfter folgen dem Geräuschmodus. Ziehen Sie, um stattdessen einen Zielgeräuschpegel festzulegen.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>Die Lüfter folgen dem Geräuschmodus. Ziehen Sie, um stattdessen eine Zieltemperatur festzulegen.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>Die Lüfter folgen dem Temperaturmodus. Ziehen Sie, um stattdessen einen Zielgeräuschpegel festzulegen.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>Die Lüfter folgen dem Temperaturmodus. Ziehen Sie, um stattdessen eine Zieltemperatur festzulegen.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>Die Lüfter folgen dem Drehzahlmodus. Ziehen Sie, um stattdessen einen Zielgeräuschpegel festzulegen.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>Die Lüfter folgen dem Drehzahlmodus. Ziehen Sie, um stattdessen eine Zieltemperatur festzulegen.</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>Hilfsprogramm antwortet nicht</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>Das Hilfsprogramm von Aerlo antwortet nicht mehr. Ein in der Zwischenzeit gewähltes Auto gilt, sobald es wieder antwortet.</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>„Lasten vorhersehen“ ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>Genug Aufzeichnungen</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>Beobachtete Temperaturänderungen</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>Wird bei der nächsten Prüfung gezählt</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>Aus %1 von %2 Sitzungen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>Warten auf Daten</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1 Min.: %2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>Vorhersagen schlagen „keine Änderung“</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>Live-Vorhersageprüfungen</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>Nach bestandenen Vorhersagen</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermo-Benchmark</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Läuft …</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Nicht ausgeführt</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>„Gesamt“ ändert sich selten um 1 °C, daher kann dies dauern.</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>Die Quelle „%1“ braucht %2 Änderungen von mindestens 1 °C in ihren letzten Aufzeichnungen.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lernt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>Fast bereit</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>Nicht besser</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>Nicht genug Daten</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>%1 Min. voraus</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>%1 von %2 Temperaturänderungen beobachtet</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>Standardmodell</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>Früheres Standardmodell</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>Einstufiges Modell</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>Zweistufiges Modell</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>Noch kein Modell</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Erweiterte Optimierung</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>Korrekturlimit</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>Absenkungen erlaubt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>Letzte Korrektur</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>Planungszeit (95. Perzentil)</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>Vorhersageprüfungen</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1 · Güte %2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Bestes Modell</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>15-Minuten-Fehler</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>Schwelle A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>Dauermodell</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Beobachtungen</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>Live-Prognosen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Güte</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>Präzision · Trefferquote</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>Fehlalarme</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Kalibrierungsfehler</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>Typische Vorwarnung</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>Thermische Wiedergabe</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>Live-Vorhersagen</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>Trainingsversuche ohne Verbesserung</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1 Sitzung · %1 h</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%n Sitzung · %1 h</numerusform>
            <numerusform>%n Sitzungen · %1 h</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1 Sitzung, %1 h aufgezeichnet · %2 · Standardmodell zurückgestellt</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n Sitzung, %1 h aufgezeichnet · %2 · Standardmodell zurückgestellt</numerusform>
            <numerusform>%n Sitzungen, %1 h aufgezeichnet · %2 · Standardmodell zurückgestellt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1 Sitzung, %1 h aufgezeichnet · %2 · Standardmodell zurückgesetzt</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n Sitzung, %1 h aufgezeichnet · %2 · Standardmodell zurückgesetzt</numerusform>
            <numerusform>%n Sitzungen, %1 h aufgezeichnet · %2 · Standardmodell zurückgesetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1 Sitzung, %1 h aufgezeichnet · %2 · Standardmodell in Verwendung</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n Sitzung, %1 h aufgezeichnet · %2 · Standardmodell in Verwendung</numerusform>
            <numerusform>%n Sitzungen, %1 h aufgezeichnet · %2 · Standardmodell in Verwendung</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1 Temperaturänderung</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n Temperaturänderung</numerusform>
            <numerusform>%n Temperaturänderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1 Sitzung</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n Sitzung</numerusform>
            <numerusform>%n Sitzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 · %4</source>
        <extracomment>%1 the model&apos;s skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.</extracomment>
        <translation>%1, schlimmstenfalls %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Öffnen Sie Aerlo und aktivieren Sie das Hilfsprogramm, bevor Sie die Lüfterdrehzahl ändern.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>Aerlo konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>Verbessert</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Behoben</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1 neu</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>%1 verbessert</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>%1 behoben</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 Änderung</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>Die Versionshinweise konnten nicht geladen werden (der Server antwortete mit %1).</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>Die Versionshinweise liegen in einem Format vor, das diese Version von Aerlo nicht lesen kann.</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>Die Versionshinweise konnten nicht geladen werden. Überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsLogic</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Lüftersteuerung</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>Live-Aktivität</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>Über Aerlo</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Gesamttemperatur-Profil</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Kalibrierungseinträge</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Lernen &amp; Einblicke</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Lerndaten</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Erweiterte Diagnose</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>Kalibriert · Limit +%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerlo kann die Lüfterdrehzahl steuern.</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>Die Lüfterdrehzahl kann erst nach der Installation geändert werden.</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>Warten auf Genehmigung</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>Bestätigen Sie das Hilfsprogramm, wenn Ihr System nach Ihrem Passwort fragt.</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>Neuinstallation nötig</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Das Hilfsprogramm antwortet nicht. Das kann passieren, nachdem Aerlo bewegt oder aktualisiert wurde.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Wird installiert</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerlo hat noch nicht um Mitteilungen gebeten.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>In Ihrer Arbeitsumgebung läuft kein Benachrichtigungsdienst, daher kann Aerlo keine Mitteilungen zeigen.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerlo kann Mitteilungen zeigen.</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>Ohne Ton erlaubt</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>Mitteilungen gehen ohne Banner direkt in die Mitteilungszentrale.</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzrichtlinie</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · %2 ist verfügbar</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>Antwortet nicht</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>Das Hilfsprogramm antwortet nicht mehr. Aerlo fragt weiter nach; eine Neuinstallation startet es neu.</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>Alle 3 Monate</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>Alle 6 Monate</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>Lüfter werden an macOS zurückgegeben …</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>Daten von Aerlo werden gelöscht …</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>Aerlo wird in den Papierkorb gelegt …</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>Das Hilfsprogramm von Aerlo konnte nicht entfernt werden, daher wurde nichts gelöscht: %1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Die Daten von Aerlo wurden gelöscht, aber die App konnte nicht in den Papierkorb gelegt werden. Ziehen Sie Aerlo in den Papierkorb, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Die Daten von Aerlo wurden gelöscht, aber die App wurde nicht in den Papierkorb gelegt, weil sie aus dem Build-Ordner %1 läuft.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Die Daten von Aerlo wurden gelöscht, aber die App wurde nicht in den Papierkorb gelegt, weil sie außerhalb Ihres Benutzerordners installiert ist, in %1. Entfernen Sie sie zum Abschluss mit dem Werkzeug, mit dem sie installiert wurde.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Die Daten von Aerlo wurden gelöscht, aber die App wurde nicht in den Papierkorb gelegt, weil ihr Ordner %1 auch andere Programme enthält. Löschen Sie %2, um den Vorgang abzuschließen.</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Präzise</translation>
    </message>
</context>
<context>
    <name>aerlo::ThermalTab</name>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation>Für die Quelle „%1“ bei %2 W Systemleistung geschätzt.</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>Genug Lüfterbewegung gesehen; die Schätzung stabilisiert sich noch.</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>Wird gelernt, wenn der Temperaturmodus die Lüfter bei hoher Last betreibt. %1 der nötigen Lüfterbewegung wurde gesehen.</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>Braucht mehr aufgezeichnete Sitzungen, bevor es geprüft werden kann.</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>Seine Vorhersagen schlagen „keine Änderung“ bei unbekannten aufgezeichneten Temperaturen. Geprüft am %1.</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>Seine Vorhersagen sind noch nicht klar besser als „keine Änderung“. Geprüft am %1.</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>Seine Vorhersagen waren schlechter als „keine Änderung“. Geprüft am %1.</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>Erste Prüfung nach %1 Stunden aufgezeichneter Temperaturen (bisher %2).</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>Eine neue Version von Aerlo ist verfügbar!</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>Aerlo %1 wird geladen …</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1 ist bereit zur Installation</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Update-Fehler</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>Aerlo %1 ist derzeit die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>Aerlo %1 ist jetzt verfügbar; installiert ist %2. Möchten Sie es jetzt laden?</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>Der Download wird vor dem Öffnen mit der Signatur des Herstellers abgeglichen.</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>Die Signatur des Downloads ist gültig. Er wurde als %1 gespeichert; öffnen Sie ihn dort, um ihn zu installieren.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Aerlo konnte den Update-Server nicht erreichen. Überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>Das Update ist nicht vom Hersteller von Aerlo signiert und wurde daher weder gespeichert noch geöffnet.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>Das Update konnte nicht geladen werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>Der Download ist nicht das angekündigte Update und wurde daher weder gespeichert noch geöffnet.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>Das Update konnte nicht in Ihrem Download-Ordner gespeichert werden.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>Der Update-Server hat mit dem Status %1 geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>Die Update-Informationen sind größer, als Aerlo annimmt, und wurden daher nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>Die Seite konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>Diese Seite kann nur im Browser angezeigt werden.</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>Der Server %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Der Server hat die Verbindung getrennt.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Der Server hat zu lange nicht geantwortet.</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden.</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>Die Seite wurde auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Der Server hat mit Fehler %1 geantwortet.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>aerlo::benchmarkTexts</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Kühlung</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Lasten vorhersehen</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+ hielt das Ziel besser als der Standard-Temperaturmodus.</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>Gleiche Temperatur bei weniger Lüfteraktivität als im Standard-Temperaturmodus.</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>Die Lasten gingen nicht über das Ziel hinaus, daher ließ sich keine bessere Regelung zeigen.</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>Keine klare Verbesserung gegenüber dem Standard-Temperaturmodus.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+ nahm keine Korrekturen vor und wurde daher nicht getestet.</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>Einige Vergleiche begannen nicht unter gleichen Bedingungen, daher wurde kein Schluss gezogen.</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>Temperaturmodus beendet</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>thermische Belastung</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>zu heiß</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>kein Temperaturwert</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>Kurze Lastspitze</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>Dauerlast</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>Wiederholte Lastspitzen</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>Grafiklast</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>Langsamer Anstieg</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbeitet</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>Erholung</translation>
    </message>
</context>
<context>
    <name>aerlo::diagnoseTexts</name>
    <message>
        <source>%1 · macOS %2</source>
        <translation>%1 · macOS %2</translation>
    </message>
    <message>
        <source>Unrecognised Chip</source>
        <translation>Unbekannter Chip</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>Suche nach Sensoren</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>Keine Temperatursensoren gefunden</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>Der Bericht enthält Modell, Chip, macOS-Version und Sensorwerte Ihres Mac, ohne Seriennummer oder persönliche Daten. Beim Exportieren wird er nirgendwohin gesendet.</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>Das Hilfsprogramm hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>Die Verbindung zum Hilfsprogramm wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>Die Antwort des Hilfsprogramms konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>Die Verbindung zum Hilfsprogramm wurde geschlossen.</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>Das Hilfsprogramm läuft nicht.</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>Der Socket des Hilfsprogramms gehört einem anderen Benutzer, daher hat Aerlo ihn nicht verwendet.</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerlo darf sich nicht mit dem Hilfsprogramm verbinden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>Verbindung zum Hilfsprogramm nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>Hilfsprogramm nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>Das Hilfsprogramm konnte den SMC nicht öffnen</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>Diesen Lüfter gibt es nicht</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>Die Grenzen von Lüfter %1 konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>Ihr Mac ist sehr heiß, daher steuert macOS die Lüfter, bis er abgekühlt ist</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>Dieser Mac hat keinen %1-Temperatursensor, den Aerlo lesen kann</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>Ungültige Temperatur</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>Ungültiges Wärmeprofil</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>Ungültige Korrektur</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>Kein Lüfter ließ sich steuern</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOS hat Lüfter %1 nicht für die manuelle Steuerung freigegeben</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>Die Lüfteranzahl des SMC konnte nicht dekodiert werden</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>Die Lüfteranzahl des SMC ist höher, als ein Mac haben kann</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOS hat noch nicht für jeden Lüfter die Steuerung bestätigt (Lüfter %1 noch manuell). Aerlo versucht es weiter.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS hat noch nicht für jeden Lüfter die Steuerung bestätigt (Lüfter %1 konnte nicht geprüft werden). Aerlo versucht es weiter.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS hat noch nicht für jeden Lüfter die Steuerung bestätigt (Lüfter %1 noch manuell; Lüfter %2 konnte nicht geprüft werden). Aerlo versucht es weiter.</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>Das Hilfsprogramm wartet bereits auf eine Genehmigung.</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>Die Berechtigung zum Installieren des Hilfsprogramms wurde verweigert.</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>Die Berechtigung zum Entfernen des Hilfsprogramms wurde verweigert.</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>Zum Ändern des Hilfsprogramms wird pkexec benötigt, das nicht gestartet werden konnte: %1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctl wurde mit Status %1 beendet</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>Das Hilfsprogramm wurde unter %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>Die Registrierung des Hilfsprogramms konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>Die Registrierung des Hilfsprogramms konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>Das Anmeldeobjekt konnte nicht geschrieben werden: Sein Befehl enthält ein Steuerzeichen oder Text, der kein UTF-8 ist, was ein Desktop-Eintrag nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>Das Anmeldeobjekt konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>Das Anmeldeobjekt konnte nicht entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo hat Ihre Lüfter seit einem Monat nicht mehr abgehört. Eine 10-minütige Prüfung hält den Geräuschmodus genau und zeigt, wie es Ihren Lüftern geht.</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo hat Ihre Lüfter seit 3 Monaten nicht mehr abgehört. Eine 10-minütige Prüfung hält den Geräuschmodus genau und zeigt, wie es Ihren Lüftern geht.</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo hat Ihre Lüfter seit 6 Monaten nicht mehr abgehört. Eine 10-minütige Prüfung hält den Geräuschmodus genau und zeigt, wie es Ihren Lüftern geht.</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>Zeit, Ihre Lüfter zu prüfen</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>Aerlo erlauben zu sehen, wann ein Fokus aktiv ist.</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>Der Benachrichtigungsdienst dieser Arbeitsumgebung meldet „Nicht stören“ nicht, daher kann Aerlo nicht sehen, wann ein Fokus aktiv ist.</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>Derzeit ist kein Fokus aktiv.</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>Ein Fokus ist aktiv, daher gelten jetzt die Einstellungen unten.</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>Ein Fokus ist aktiv.</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Kein Limit</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>Gilt in jedem Modus außer Max, solange ein Fokus aktiv ist. Ein niedrigeres Limit in den Geräuscheinstellungen hat Vorrang.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>Kalibrieren Sie den Geräuschmodus, um ein Limit für den Fokus zu wählen.</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>Die Arbeitsumgebung teilt Aerlo mit, ob „Nicht stören“ aktiv ist; das zählt als Fokus. Mit „Auto“ steuert weiterhin das System die Lüfter, und das Limit entfällt, wenn die CPU sehr heiß wird.</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>Nicht genug Daten</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Gesund</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>Beobachten</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Not seen at full speed yet. Aerlo notes it whenever this fan runs at Max.</source>
        <translation>Noch nicht bei voller Drehzahl gesehen. Aerlo notiert sie, wann immer dieser Lüfter auf Max läuft.</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>%1 RPM bei voller Drehzahl. Aerlo vergleicht, sobald einige Wochen mehr vorliegen.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lernt</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>%1 RPM bei voller Drehzahl, %2 RPM im %3.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Installieren Sie zuerst das Hilfsprogramm unter „Lüftersteuerung“.</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Hört Ihre Lüfter ab und sichert einen Eintrag zum späteren Vergleich.</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>Zuletzt geprüft: %1. Ein guter Zeitpunkt für eine erneute Prüfung.</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>Zuletzt geprüft: %1. Eine Prüfung alle paar Monate genügt.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Noch keine</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>Prüfen Sie Ihre Lüfter einmal, um ihren Zustand zu verfolgen. Aerlo hört sie bei jeder Drehzahl ab, wie bei der Geräuschkalibrierung.</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>Bisher eine Prüfung. Prüfen Sie in ein paar Monaten erneut, dann vergleicht Aerlo, wie Ihre Lüfter klingen.</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>Ihre Lüfter klingen wie im %1. Nichts zu tun.</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>Lüfter %1 erreicht eine etwas niedrigere Höchstdrehzahl als im %2. Behalten Sie ihn im Auge.</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>Ein neues Pfeifen ist um %1 RPM aufgetreten. Behalten Sie es im Auge und prüfen Sie in ein paar Wochen erneut.</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>Ihre Lüfter erreichen eine etwas niedrigere Höchstdrehzahl als im %1. Prüfen Sie in ein paar Wochen erneut.</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>Ihre Lüfter sind etwas lauter als im %1. Möglicherweise sammelt sich Staub an. Prüfen Sie in ein paar Wochen erneut.</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>Lüfter %1 erreicht seine übliche Höchstdrehzahl nicht mehr. Lassen Sie ihn am besten überprüfen.</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>Ihre Lüfter erreichen ihre Höchstdrehzahl nicht mehr. Lassen Sie sie am besten überprüfen.</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>Ihre Lüfter sind deutlich lauter als im %1. Das Reinigen der Lüftungsöffnungen oder eine Wartung der Lüfter kann helfen.</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Misst erneut und kombiniert dies mit früheren Kalibrierungen zu einer genaueren Kurve.</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>Verwendet ein anderes Mikrofon und beginnt daher eine neue Kurve. Kalibrieren Sie stattdessen neu.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>Installieren Sie vor dem Kalibrieren das Hilfsprogramm unter „Lüftersteuerung“.</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>Gemessen wurde mit %1, das aktuelle Mikrofon ist aber %2. Kalibrieren Sie neu, wenn sich der Aufbau geändert hat.</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>Die Anzahl der Lüfter hat sich seit der Kalibrierung geändert. Kalibrieren Sie neu, um den Geräuschmodus zu nutzen.</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>Der Raum wurde während der Kalibrierung um %1 dB lauter oder leiser. An einem ruhigeren Ort neu zu kalibrieren ist genauer.</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>Diese Kalibrierung stammt aus der Zeit, bevor Aerlo Schall so gewichtete, wie Menschen ihn hören. Kalibrieren Sie für genauere Limits neu.</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>Pegel sind A-bewertet und relativ zu Ihrem Mikrofon, angegeben in dB über der leisesten Drehzahl.</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>Raumgeräusche werden abgezogen.</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>Blasse Punkte lagen nahe am Eigengeräusch des Raums und sind daher Schätzungen.</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>Mit einem Dreieck markierte Drehzahlen haben einen merklichen Pfeifton und zählen als etwas lauter.</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>%n Kalibrierung kombiniert</numerusform>
            <numerusform>%n Kalibrierungen kombiniert</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 Drehzahl</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n Drehzahl</numerusform>
            <numerusform>%n Drehzahlen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>Profil für Ihren Mac wird erstellt …</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>Warten auf Sensoren …</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>Von %1 für %2 erstellt · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Standardprofil von Aerlo · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>Vom lokalen Sprachmodell für %1 erstellt · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>Hauptplatine</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>Kühleinheit</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>Leistungselektronik</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Wireless and I/O</source>
        <translation>Funk und E/A</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>Groß und speichert Wärme lange</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>Das Aluminiumgehäuse, das Wärme verteilt</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>Zeigt, wie warm es im Inneren Ihres Mac ist</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>Leitet Wärme vom Chip an die Luft ab</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>Erwärmt sich stetig bei der Stromversorgung Ihres Mac</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>Kleine Bauteile direkt neben dem Chip</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>Erwärmt sich beim Sichern und Laden von Dateien</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>Wird schnell warm; nur anhaltende Wärme zählt</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>Kleine Bauteile, die den ganzen Mac kaum beeinflussen</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>Eingeschränkte Genauigkeit</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>Es sind nur wenige Sensoren verfügbar, daher ist dies eine grobe Schätzung.</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>Gute Genauigkeit</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>Sensoren erfassen Teile Ihres Mac.</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>Hohe Genauigkeit</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>Sensoren erfassen den Großteil Ihres Mac.</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>Es ist kein lokales Sprachmodell eingerichtet.</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>Richten Sie ein lokales Sprachmodell ein, um ein Profil für Ihren Mac erstellen zu lassen.</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>Das Sprachmodell wird noch vorbereitet.</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>Das Sprachmodell ist gerade nicht verfügbar.</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>Das Sprachmodell konnte kein Profil erstellen, daher wird das Standardprofil von Aerlo verwendet.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>Das Standardprofil von Aerlo für diese Art von Mac.</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1 hat dieses Profil für Ihren Mac angepasst.</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>Das lokale Sprachmodell hat dieses Profil für Ihren Mac angepasst.</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Verbesserung</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Zustandsprüfung</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>In Kurve</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Gemessene Drehzahlen</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Am lautesten</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB über der leisesten Drehzahl</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>Während der Prüfung um %1 dB verändert</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>Geräuschmodus</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>Teil der verwendeten Kurve</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>Nicht Teil der verwendeten Kurve</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>Er ist Teil der Kurve des Geräuschmodus, die aus den übrigen Einträgen neu erstellt wird. Der Lüfterzustand wird nicht mehr damit verglichen.</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>Der Lüfterzustand wird nicht mehr damit verglichen.</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 Drehzahl</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n Drehzahl</numerusform>
            <numerusform>%n Drehzahlen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s temperature, a temperature source.</extracomment>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>„Gesamt“ zeigt, wie warm Ihr Mac insgesamt ist.</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>Die Quelle „CPU“ verwendet den heißesten Prozessorkern.</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>Die Quelle „%1“ verwendet ihren heißesten Sensor.</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>„Auto“ regelt sanft nahe dem Ziel und schnell, wenn die Temperatur weit davon entfernt ist.</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>„Sanft“ ändert die Drehzahl langsam und leise; die Temperatur kann länger abweichen.</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>„Schnell“ hält die Temperatur eng; Drehzahländerungen fallen stärker auf.</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>Vorbereitung auf %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Kühlt ab</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Unter Ziel</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Am Ziel</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Hält %1</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>Hält nicht</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>Temperaturmodus ist ausgewählt, aber macOS steuert die Lüfter.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>Auto für Fokus</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>Sanft für Fokus</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>Schnell für Fokus</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1 Ziel einstellbar von %2 bis %3. %4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Kühlt ab</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Unter Ziel</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Am Ziel</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>Aktion fehlgeschlagen · Aerlo öffnen</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>Zum Aktualisieren Aerlo öffnen</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>Lüftergeräusch unter %1 halten</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>Lüfter auf %1 setzen</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>Temperatur bei %1 halten</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Schaltfläche %1, leer</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>Schaltfläche %1, %2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>Schaltfläche %1 · Leer</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Schaltfläche %1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>Am leisesten</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
</TS>
