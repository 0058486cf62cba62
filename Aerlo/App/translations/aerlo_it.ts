<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>Silenzioso quando vuoi. Fresco quando serve.</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Schermata di benvenuto</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>Rivedi l’introduzione e la configurazione.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rivedi</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>Guide e risposte alle domande frequenti.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>Vedi i sensori trovati da Aerlo ed esporta un rapporto di diagnostica.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>Disinstalla Aerlo</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>Rimuove lo strumento di supporto e tutti i dati di Aerlo, poi sposta Aerlo nel cestino.</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin. Fatto per computer silenziosi e freschi.</translation>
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
        <translation>Informazioni su Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Esci da Aerlo</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Controllo ventole</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>Disinstalla Aerlo…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>Tutte le ventole</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>Nascondi le singole ventole</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>Controlla le ventole singolarmente</translation>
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
        <translation>Prima di iniziare</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>Durante la calibrazione le ventole salgono fino alla massima velocità, poi tornano alle impostazioni precedenti.</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>Trova una stanza silenziosa</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>I suoni brevi vengono filtrati, ma un rumore costante come quello di un condizionatore alza ogni misura.</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>Tieni il microfono dove starà</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>Usa lo stesso microfono e lascia il Mac dove lo usi di solito.</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>Prevedi circa 10 minuti</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerlo misura 13 velocità due volte, aggiunge altre velocità dove serve, poi verifica la propria curva.</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>Misurato finora</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>Eliminare questa misurazione?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>Le misurazioni contrassegnate con «Nella curva» vengono combinate per la modalità Rumore. Tutte le misurazioni fatte con lo stesso microfono vengono confrontate per lo stato delle ventole.</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>Ancora nessuna misurazione</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>Calibrare il rumore o controllare lo stato delle ventole aggiunge una misurazione.</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation>Resta in silenzio qui vicino. Interrompendo, le ventole tornano alle impostazioni precedenti.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Installa prima lo strumento di supporto in Controllo ventole.</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>Eliminare questo risultato?</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>La misurazione non viene salvata e nulla cambia nella modalità Rumore o in Stato.</translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation>«Attivo» significa che è convalidato e contribuisce ogni volta che la modalità Temperatura mantiene un obiettivo. Gli altri continuano a imparare senza influire sulle ventole.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation>Nessuna ventola trovata</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>Questo Mac non segnala alcuna ventola controllabile.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>Impossibile raggiungere l’SMC</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>Il Mac simulato non risponde su %1, quindi Aerlo non può leggere le sue ventole. Avvia Aerlo con scripts/launch, che avvia prima il Mac simulato.</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>Preferenza di raffreddamento</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>Scegli come Aerlo bilancia stabilità della temperatura e rumore delle ventole.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferenza</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>Le protezioni termiche del Mac restano attive con ogni preferenza. Temperature reali e rumore delle ventole dipendono comunque dal carico di lavoro e dall’ambiente.</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Più silenzioso</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>Privilegia ventole più silenziose e meno cambi di velocità, consentendo brevi oscillazioni di temperatura entro limiti sicuri.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>Bilancia stabilità della temperatura, rumore delle ventole e reattività del raffreddamento.</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Preciso</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>Privilegia il mantenimento del Mac vicino alla temperatura obiettivo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>DetailSheet</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>DiagnosePage</name>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>Sensori rilevati</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Rapporto di diagnostica</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>Salva un file da inviare per aiutare Aerlo a supportare il tuo Mac.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>Le chiavi SMC che Aerlo legge su questo Mac, raggruppate per ciò che misurano.</translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Quit Widget</source>
        <translation>Esci dal widget</translation>
    </message>
</context>
<context>
    <name>FanControlSettings</name>
    <message>
        <source>Modes</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Full immersion</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>Auto durante lo stop</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>Restituisce le ventole al sistema mentre il computer è in stop, poi reimposta la tua modalità al risveglio.</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Strumento di supporto</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>Lo strumento di supporto è il componente in background che cambia la velocità delle ventole. Viene eseguito come servizio di sistema.</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>Lo strumento di supporto è il componente in background che cambia la velocità delle ventole. Viene eseguito nella tua sessione mentre Aerlo è aperto.</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>Disattivare Auto durante lo stop?</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>Durante lo stop le ventole resteranno alla velocità impostata da Aerlo e nulla potrà regolarle fino al risveglio.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>Disinstallare lo strumento di supporto?</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>Le ventole tornano al controllo automatico e Aerlo non può cambiarne la velocità finché lo strumento di supporto non viene reinstallato.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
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
        <translation>Stato</translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation>Full immersion attuale</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>Regole Full immersion</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>Regola le ventole in Full immersion</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>Si applica quando una qualsiasi modalità Full immersion è attiva.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>Si applica in ogni modalità tranne Max mentre Full immersion è attiva.</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>Limite di velocità</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>La velocità massima a cui Aerlo fa girare le ventole.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>Usata al posto della reattività abituale mentre Full immersion è attiva.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Reattività</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>Quanto rapidamente la velocità delle ventole segue la temperatura.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Limite di rumore</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>Il rumore massimo delle ventole, oltre la velocità più silenziosa.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Apri al login</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>Apri Aerlo automaticamente quando accedi.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>Almeno uno resta attivo, così Aerlo è sempre raggiungibile.</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Mostra nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>Disattivo: le finestre di Aerlo restano fuori dalla barra delle applicazioni e l’icona nell’area di notifica porta a esse.</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Mostra icona nell’area di notifica</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>Mostra la velocità della ventola più veloce quando ci passi sopra con il puntatore.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>Usate anche dai widget di Aerlo.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <source>Fan %1</source>
        <translation>Ventola %1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>Stato delle ventole</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerlo confronta nel tempo quanto sono rumorose le ventole alle stesse velocità. Un suono di prova a ogni controllo evita che la posizione del microfono falsi il risultato.</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>Nuovo fischio</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>Un tono che al primo controllo non c’era.</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>Rumorosità nel tempo</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>Ogni punto è un controllo, confrontato con il primo. Sopra lo zero significa più rumore alle stesse velocità. Le variazioni nella fascia ombreggiata sono normali.</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>Aerlo annota la velocità di ogni ventola ogni volta che gira al massimo, così una ventola che rallenta emerge tra un controllo e l’altro. Non serve il microfono.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>Un controllo ascolta le ventole a ogni velocità, proprio come la calibrazione del rumore, e richiede circa 10 minuti. Usa una stanza silenziosa e tieni il microfono dove si trova di solito. Ogni controllo rende anche più precisa la modalità Rumore.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Controlla stato ventole</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Misurazioni di calibrazione</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>Facoltativo · Puoi modificarlo in seguito</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>Disinstalla strumento di supporto</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Installa strumento di supporto</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Chiedi di nuovo</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Reinstalla strumento di supporto</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>Ulteriori informazioni</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Lingua dell’app</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>Riavvia per applicare</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerlo mostra la nuova lingua dopo la riapertura.</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>Riavvia Aerlo</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>I widget usano la stessa lingua di Aerlo.</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>Il ripristino non cambia le impostazioni né la preferenza di raffreddamento. La modalità Temperatura continua con il raffreddamento standard mentre Aerlo impara di nuovo.</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>Reimposta apprendimento termico</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>Dimentica come il Mac si scalda e si raffredda.</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>Reimposta apprendimento d’uso</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>Dimentica i tuoi schemi di utilizzo e i carichi.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>Tutto l’apprendimento avviene sul Mac. Gli schemi di utilizzo appresi e i dati termici restano su questo dispositivo, a meno che tu non scelga di inviare un rapporto di diagnostica da Diagnostica.</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>Resta su questo Mac</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerlo annota quali app sono attive e quanta energia assorbe il Mac, mai il contenuto dei documenti, ciò che digiti o la navigazione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>Reimpostare l’apprendimento termico?</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>Rimuove ciò che Aerlo ha imparato su come il Mac si scalda e si raffredda, le temperature registrate e le verifiche del modello. Raffreddamento adattivo e Ottimizzazione avanzata ricominciano a imparare. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>Reimpostare l’apprendimento d’uso?</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>Rimuove schemi di utilizzo, attività e osservazioni di carico appresi. Anticipa carichi ricomincia a imparare. L’operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
</context>
<context>
    <name>LiveActivity</name>
    <message>
        <source>Holding %1</source>
        <translation>Mantenimento a %1</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>In obiettivo</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>%1° sopra %2</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>sopra l’obiettivo</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>Controllo stato ventole</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>Calibrazione del rumore</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Impossibile completare</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>Apri Aerlo per i dettagli.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark termico</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Modalità Temperatura</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark interrotto</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Circa %1 min rimanenti</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>velocità ventole</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>min rimanenti</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>Apri Aerlo per salvare il risultato.</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>Curva del rumore pronta</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>massimo</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Controllo completato</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>dal primo controllo</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Obiettivo %1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>Benchmark completato</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>sopra l’obiettivo</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 completato</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Ascolto del silenzio</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Riproduzione suono di prova, passo %1 di 3</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>Ascolto, ripresa %1</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>In attesa che le ventole si fermino</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>In attesa che le ventole si stabilizzino</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Misurato</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>Un’attività in tempo reale può avviarsi solo mentre la finestra di Aerlo è visibile. In standby è già presente, quindi Raffreddamento può comparire in qualsiasi momento. Nel frattempo resta visibile e il sistema la termina dopo 8 ore; ricompare alla successiva apertura di Aerlo.</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>Mantieni in standby</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>Mostra la temperatura mentre la modalità Temperatura la mantiene, e Raffreddamento quando sale sopra l’obiettivo.</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>Primo controllo</translation>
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
        <translation>Microfono</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>Il controllo imposta gli altoparlanti integrati al %1 per alcuni secondi, poi ripristina il volume. I limiti di rumore sono relativi, quindi cambiare il livello di ingresso non li modifica.</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>Controlla microfono</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>Dalla calibrazione</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
</context>
<context>
    <name>ModesPage</name>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>Blocca le ventole a qualsiasi velocità, o al Max.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>Scegli un obiettivo e Aerlo regola continuamente le ventole per mantenerlo.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>Mai più rumoroso del livello che scegli.</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>Cambia quando vuoi. Auto restituisce sempre le ventole a macOS.</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Tre modi per far girare
le tue ventole.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>Apri finestra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Aggiorna a %1</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Esci da Aerlo</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>Velocità ventole (RPM)</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>dB sopra il più silenzioso finora</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>dB sopra il più silenzioso</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>I punti compaiono man mano che ogni velocità viene misurata</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>Limite di rumore</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>Limite di rumore</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>Si applica in ogni modalità: Aerlo non fa mai girare le ventole più rumorosamente, tranne che in Max. Le velocità oltre il limite sono attenuate sui cursori.</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>Rumore massimo</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>Il rumore massimo delle ventole, oltre la velocità più silenziosa.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrato</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>Non calibrato</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Misura quanto sono rumorose le ventole a ogni velocità.</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Ricalibra</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>Quanto la curva corrispondeva a velocità non usate per costruirla.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Migliora calibrazione</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>Migliora</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>Rimuovi calibrazione</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>La modalità Rumore resta non disponibile finché non calibri di nuovo. Le misurazioni restano in Stato.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>Rumore misurato</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>Rimuovere la calibrazione del rumore?</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>La modalità Rumore e i limiti di rumore smettono di funzionare finché non calibri di nuovo. Le misurazioni restano in Stato.</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Calibra modalità Rumore</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerlo misura una volta quanto sono rumorose le ventole a ogni velocità, poi le mantiene sotto il livello che scegli.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>Rumore obiettivo</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>Dati confrontabili insufficienti</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>Aerlo potrà inviare notifiche quando l’ambiente desktop eseguirà un servizio di notifica.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>Le impostazioni di notifica dell’ambiente desktop non possono essere aperte da Aerlo; cerca Notifiche nelle sue impostazioni.</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>Consenti notifiche</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>Urgenti</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>Avvisami per</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>Attiva Verifica automaticamente in Aggiornamenti per ricevere avvisi sulle nuove versioni.</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>Nuove versioni</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Quando una nuova versione di Aerlo è pronta per l’installazione.</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>Promemoria di controllo ventole</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>Un promemoria per ricontrollare le ventole, ripetuto finché non lo fai.</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>Le notifiche di aggiornamento vengono inviate come urgenti; è l’ambiente desktop a decidere se mostrarle con Non disturbare attivo.</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Continue without sharing</source>
        <translation>Continua senza condividere</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>Benvenuto in Aerlo</translation>
    </message>
</context>
<context>
    <name>OptionalPermissions</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>When an update is ready</source>
        <translation>Quando un aggiornamento è pronto</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>Questo ambiente desktop non ha un servizio di notifica.</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>Stato Full immersion</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>Ventole più silenziose in Full immersion</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>Questo ambiente desktop non comunica alle app quando Non disturbare è attivo.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>Solo per calibrare la modalità Rumore</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>Il server audio non ha un microfono da cui registrare.</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>Temperatura complessiva</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>La temperatura complessiva mostra quanto è caldo il Mac nel suo insieme, non solo la parte più calda. I brevi picchi di calore vengono attenuati, mentre il calore persistente conta comunque. È una stima, non una temperatura misurata.</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>Profilo per questo Mac</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Profilo temperatura complessiva</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>Vedi quanto conta ogni parte del Mac.</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>In attesa dei sensori…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Parti del Mac</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>Prestazioni verificate</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>Misurate su questo Mac, in condizioni confrontabili.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Dati di apprendimento</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>Cosa conserva Aerlo e come reimpostarlo.</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Diagnostica avanzata</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>Verifiche dei modelli, previsioni e limiti, nel dettaglio.</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>Misurazioni confrontabili</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>Misurate in condizioni equivalenti, quindi le differenze si possono attribuire a Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Ottimizzazione avanzata</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>Con le sue correzioni disponibili e senza, in periodi di 30 minuti alternati casualmente con le stesse impostazioni.</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>Ogni funzione da sola</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>Dal tuo ultimo benchmark completo: gradi-minuto sopra l’obiettivo, meno è meglio.</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>Osservazioni quotidiane</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>Cronologia del tuo uso reale, non un test controllato. Obiettivi, sorgenti di temperatura e carichi possono essere stati diversi, quindi non dimostrano che uno sia migliore.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Raffreddamento adattivo</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>La modalità Temperatura con Raffreddamento adattivo in uso e senza.</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>Compare dopo un’ora di modalità Temperatura con Raffreddamento adattivo in uso e un’ora senza.</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Stime</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>Calcolate dai modelli, non misurate.</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>Beneficio previsto</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark termico</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Valuta le prestazioni di raffreddamento del Mac con carichi controllati.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>In corso…</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation>Addestramento</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>Cerca miglioramenti</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>Addestra e verifica i modelli adesso invece di aspettare che il Mac sia inattivo.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>Cosa serve</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>Dettagli tecnici</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrati</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosti</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>Correzioni, tempo di pianificazione, modelli di previsione</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>Percorso di controllo</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>Lo strumento di supporto esegue sempre la modalità Temperatura standard. Le correzioni si aggiungono sopra, sono limitate, scadono dopo 90 secondi se non rinnovate e non scendono mai sotto la soglia della sola retroazione.</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>Modello dei carichi prolungati</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>Modello degli schemi di utilizzo</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>Apri al login</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>Mantieni attive le impostazioni delle ventole.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Aggiorna automaticamente</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>Mostra in</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Area di notifica</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Barra delle applicazioni</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>Puoi modificarle in seguito in Impostazioni.</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Un’ultima cosa.
Rendilo su misura.</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>Questo ambiente desktop non ha un’area di notifica, quindi Aerlo compare nella barra delle applicazioni.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>Esporta rapporto sensori</translation>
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
        <translation>Nessun sensore</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>Caricamento delle note di rilascio</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>Note di rilascio non disponibili</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>Ancora nessuna nota di rilascio</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Traduzione in corso</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Mostra originale</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>Mostra traduzione</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Non ancora</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
</context>
<context>
    <name>SaveProblemNotice</name>
    <message>
        <source>Changes can&apos;t be saved: %1</source>
        <translation>Impossibile salvare le modifiche: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>Lo strumento di supporto viene eseguito in background e richiede la tua approvazione una sola volta. %1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Strumento di supporto in background</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>Elemento in background</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SharedDataSheet</name>
    <message>
        <source>Shared Data</source>
        <translation>Dati condivisi</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>Ecco esattamente cosa invia Aerlo con le impostazioni attuali.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Carica ora</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviati</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>Nessun server dei rapporti è impostato, quindi non viene caricato nulla.</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>Il server dei rapporti non ha accettato i rapporti. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>Non è stato ancora inviato nulla.</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>Ultimo invio: %1.</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>Condividi analisi</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Il modello del Mac e come usi Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Condividi dati di miglioramento</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Misurazioni di ventole, sensori e rumore di questo Mac.</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>Privacy fin dalla progettazione</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>I dati condivisi servono solo a migliorare Aerlo. Nulla di sensibile viene mai condiviso.</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>Scopri come Aerlo gestisce la privacy</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Aiuta a rendere Aerlo
migliore per il tuo Mac.</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>Analisi e miglioramenti</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>I dati condivisi servono solo a migliorare Aerlo. Nulla di sensibile viene mai condiviso.</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>Condividi analisi</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Il modello del Mac e come usi Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Condividi dati di miglioramento</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Misurazioni di ventole, sensori e rumore di questo Mac.</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>Mostra dati condivisi</translation>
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
        <translation>Lascia che sia macOS a controllare la velocità</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>Funziona alla massima velocità</translation>
    </message>
</context>
<context>
    <name>SlotPanel</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Limite di rumore</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>Calibra prima la modalità Rumore in Controllo ventole.</translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Modalità Temperatura</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>Sorgente temperatura</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>A cosa si applica la temperatura obiettivo.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Reattività</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>Quanto rapidamente la velocità delle ventole segue la temperatura.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>Raffreddamento intelligente che impara e si adatta. Tutto l’apprendimento resta su questo Mac.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Raffreddamento adattivo</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>Adatta il raffreddamento al modo in cui il Mac si scalda e si raffredda.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipa carichi</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>Prepara il raffreddamento prima che il calore si accumuli.</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>Preferenza di raffreddamento</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>Bilancia stabilità della temperatura e rumore delle ventole.</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Apprendimento e analisi</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>Scopri cosa ha imparato Aerlo.</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark termico</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Valuta le prestazioni di raffreddamento del Mac con carichi controllati.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>Non usare il Mac e lascialo collegato all’alimentazione. Interrompendo, le ventole tornano alla modalità Temperatura come l’hai impostata.</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark interrotto</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>Benchmark rapido</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>Benchmark completo</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>Prima di iniziare</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>Richiede la modalità Temperatura che mantiene un obiettivo e l’alimentazione collegata.</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Il Mac si scalderà</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>Le ventole saranno ben udibili. Lascialo collegato e non usarlo; puoi interrompere in qualsiasi momento e il benchmark si ferma da solo se qualcosa cambia.</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>Ultimo risultato</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>Per configurazione</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>Gradi-minuto medi sopra l’obiettivo su tutti i carichi; meno è meglio.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation>Modelli termici</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>Quanto ogni modello è più preciso rispetto all’ipotesi che la temperatura resti invariata, al suo orizzonte più debole. Devono essere tutti in vantaggio prima di poter essere usati. Fai clic su una sorgente per ogni orizzonte.</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>Primo controllo</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>Dopo %1 ore di registrazioni</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>Previsione più debole</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>In mantenimento</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>Compare dopo un breve uso della modalità Temperatura.</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>Risposta termica</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>Quanto rapidamente ogni componente risponde ai cambi di carico e di raffreddamento.</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>Indicata come costante di tempo: circa il tempo che un componente impiega a coprire due terzi di una variazione di temperatura. Stabilizzarsi del tutto richiede diverse volte di più.</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>La temperatura complessiva è la stima composita di Aerlo per l’intero Mac, combinata da più sensori, non un singolo componente misurato.</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>I valori contrassegnati da un sigillo sono stati verificati sulle temperature registrate. Gli altri sono stime apprese.</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>Sensibilità al calore</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>Aumento di temperatura stimato per ogni 10 W in più di potenza di sistema, con le ventole al minimo.</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>Appreso da come le temperature hanno seguito la potenza totale di sistema del Mac. È una stima secondo le ipotesi del modello, non un aumento garantito per ogni carico.</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>Efficacia del raffreddamento</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>Riduzione di temperatura stimata con la velocità massima delle ventole in condizioni di riferimento.</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>Confronta le ventole alla massima velocità con le ventole al minimo, alla potenza di sistema abituale di ogni componente. Le riduzioni reali variano con il carico e la temperatura ambiente.</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>Modello termico</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Raffreddamento adattivo</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>Verifica delle previsioni</translation>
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
        <translation>Attiva lo strumento di supporto in Aerlo</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>Nessuna ventola trovata</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Il tuo Mac a colpo d’occhio</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>Apri Aerlo per collegare i sensori.</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>Nessuna ventola</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Widget di Aerlo</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>Raccolta dell’andamento…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>Questa pagina non è ancora disponibile in questa versione di Aerlo.</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>Disinstallazione non completata</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>Disinstallare Aerlo?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstallazione</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerlo rimuove se stesso e tutto ciò che ha archiviato su questo computer. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>Restituisce le ventole al controllo automatico e rimuove lo strumento di supporto di Aerlo.</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>Elimina impostazioni, apprendimento e misurazioni di calibrazione da questo computer.</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>Sposta Aerlo nel cestino ed esce.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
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
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerlo controlla all’apertura e poi a intervalli di qualche ora mentre è in esecuzione.</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>Controlla automaticamente</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>Cerca nuove versioni in background.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>Scopri cosa è cambiato in ogni versione.</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>Mostra dopo l’aggiornamento</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>Apri Novità automaticamente la prima volta che Aerlo viene eseguito dopo un aggiornamento.</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>Questa versione di Aerlo non può cercare aggiornamenti: non ha una chiave valida per verificarli.</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Mostra in File</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Aggiornamento software</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Versions</source>
        <translation>Versioni</translation>
    </message>
</context>
<context>
    <name>VersionRow</name>
    <message>
        <source>Installed</source>
        <translation>Installata</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Apri nel browser</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Silenzioso quando vuoi.
Fresco quando serve.</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1Il Mac è sempre protetto:%2 se si surriscalda, macOS riprende il controllo delle ventole.</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>Dimensioni del widget</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Azioni rapide</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>Scegli una dimensione nella barra strumenti, poi fai clic su un pulsante del widget per sceglierne l’azione. Ogni dimensione conserva i propri pulsanti e le modifiche appaiono subito sui tuoi widget.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>Anteprima del widget in modalità trasparente</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipa carichi</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>L’apprendimento continua mentre queste capacità vengono verificate; nessuna influisce sulle ventole finché non dimostra di essere utile.</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>Schemi di utilizzo</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>Carichi prolungati</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>Attività apprese</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>Potenza media di sistema nel primo minuto dopo l’avvio di ogni app: l’intero Mac, non la sola app.</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>Ancora niente di appreso</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>Usa il Mac come al solito e le attività compariranno qui.</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>Ancora niente di frequente</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>Le attività compaiono qui dopo essere state viste alcune volte.</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>Tutte le attività</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>Potenza media di sistema nel primo minuto dopo l’avvio di ogni app.</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>Apprendimento</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Addestramento</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>Perfezionamento</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Ottimizzazione avanzata</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>Sopra l’obiettivo per il %1 del tempo con le sue correzioni disponibili, per il %2 senza, in periodi alternati casualmente.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark termico</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>Il %1: %2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventola %1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>Andamento recente della temperatura (%1)</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>Nessuna ventola trovata</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Mantenimento a %1</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>Temperatura %1 mantenuta a %2</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>Apri Aerlo</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>Ultima lettura</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>Servono altre osservazioni</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>Prepara il raffreddamento</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>Sta ancora imparando il suo andamento</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>Sotto sforzo</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>Visto una volta</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>Attività viste: %1, di cui %2 con troppo poche osservazioni per potersene fidare.</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>Attività viste: %1, dal consumo più alto.</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>Visto %n volta</numerusform>
            <numerusform>Visto %n volte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1 è disponibile</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>Aggiorna ora per avere le correzioni e le funzioni più recenti.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerlo sta per chiudersi.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>Nessun browser web è riuscito ad aprire %1.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerlo sta per chiudersi. Attesa di qualche secondo perché finisca…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerlo è ancora aperto e non risponde; forse sta per chiudersi. Attesa di qualche secondo…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerlo sta ancora per chiudersi. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerlo è ancora aperto e non risponde. Chiudilo (o termina il suo processo) e riprova.</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerlo non apre l’indirizzo %1 (più lungo di %2 byte).</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerlo apre i primi %1 indirizzi che riceve; altri %2 sono stati tralasciati.</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerlo è già aperto con questa cartella dati (%1) in un’altra sessione. Chiudilo lì e riprova.</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerlo non può bloccare la sua cartella dati (%1): %2. Senza quel blocco non si avvia, così due copie non condividono mai la cartella.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>Il blocco di Aerlo sulla sua cartella dati (%1) è stato sostituito e ora lo tiene un’altra copia. Questa si chiude.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerlo non apre l’indirizzo %1.</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>Azione rapida sconosciuta «%1».</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>Il valore di un’azione rapida deve essere un numero finito.</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>Una velocità è una frazione dell’intervallo delle ventole, da 0 a 1.</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Apri Aerlo e attiva lo strumento di supporto prima di cambiare la velocità delle ventole.</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>Il benchmark è terminato prima di completarsi (%1). Nessun risultato è stato salvato.</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>Eseguito con controlli precedenti e meno rigorosi, quindi non serve a convalidare le correzioni.</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>Benchmark %1, %2, obiettivo %3.</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>Mantiene l’obiettivo meglio dello standard</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>Mai nettamente peggiore con alcun carico</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>Più silenzioso a parità di temperatura</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>Mai più caldo dello standard</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>Circa %1 min.</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>Un picco breve, lavoro prolungato e picchi ripetuti. Confronta la modalità Temperatura standard con Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>Aggiunge carico grafico e una salita lenta, e prova anche Raffreddamento adattivo e Anticipa carichi da soli.</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>Chiusura…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Velocità misurate</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>Quanto la curva corrispondeva a velocità non usate per costruirla.</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Il più rumoroso</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB sopra la velocità più silenziosa</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>Rispetto al primo controllo</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>Sopra lo zero significa più rumore alle stesse velocità.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Non controllato</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>Riproduce un breve suono di prova per controllare le misure del microfono.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>Suono di prova non udito</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>Le ventole girano più veloci di Auto e potrebbero coprirlo: impostale su Auto e controlla di nuovo.</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>Misure affidabili</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>Misure forse imprecise</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Nessun dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>Livello di ingresso %1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>Livello di ingresso non disponibile</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>Misura entro %1 dB rispetto al giorno della calibrazione. La curva è ancora adatta a questa configurazione.</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Misura %1 dB in più rispetto al giorno della calibrazione. Se hai spostato il Mac o il microfono, ricalibra.</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Misura %1 dB in meno rispetto al giorno della calibrazione. Se hai spostato il Mac o il microfono, ricalibra.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Migliora calibrazione</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Misura di nuovo e combina il risultato con le calibrazioni precedenti per una curva più precisa.</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>Salvando, questa misura viene combinata con le calibrazioni precedenti per una curva più precisa.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Controlla stato ventole</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Ascolta le ventole e salva una misurazione da confrontare in seguito.</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>Salvando, questo controllo viene aggiunto a Stato delle ventole e la modalità Rumore diventa più precisa.</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Calibra modalità Rumore</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Misura quanto sono rumorose le ventole a ogni velocità.</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>Salvando, da questa misura parte una nuova curva del rumore. Le misurazioni precedenti restano in Stato.</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>Conoscere il tuo Mac</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>Le analisi compaiono dopo un breve uso.</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Profilo di raffreddamento del Mac</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>Aerlo ha stime di come il Mac si scalda e di quanto aiutano le ventole, e continua a perfezionarle.</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>Sta ancora imparando le ventole</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>Aerlo sa come si scalda il Mac. Le ventole vengono dopo, man mano che la modalità Temperatura le fa girare.</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>Aerlo sa come si scalda il Mac e sta ancora imparando le ventole.</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerlo richiede un ambiente desktop grafico e nessuno schermo ha risposto (né DISPLAY né WAYLAND_DISPLAY indicano un server grafico attivo).</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>Il valore deve essere un numero.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>Calibra prima la modalità Rumore in Aerlo</translation>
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
        <translation>Mantieni %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>Il Mac è in stop, quindi le ventole restano sotto il suo controllo. Riprova quando si riattiva.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>Lo strumento di supporto di Aerlo non risponde. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>Lo strumento di supporto di Aerlo non risponde. Auto verrà applicato appena risponde di nuovo.</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>Lo strumento di supporto è stato installato, ma non ha risposto.</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>Non è stato possibile leggere i sensori, quindi non c’è alcun rapporto da esportare.</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>Non è stato possibile salvare il rapporto: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>Impossibile modificare “Apri al login”: %1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>Alcune impostazioni non sono state lette e sono state messe da parte. Il file delle impostazioni così com’era è conservato come %1.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>Alcune impostazioni sono state escluse dal file delle impostazioni: %1. Tutte le altre sono state mantenute e il file così com’era è conservato come %2.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>Alcune impostazioni sono state escluse dal file delle impostazioni: %1. Tutte le altre sono state mantenute, ma non è stato possibile mettere da parte il file così com’era.</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>Il Mac non risponde. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>Molto caldo, ventole alla massima velocità</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>Ventole a riposo</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>Obiettivo irraggiungibile, macOS controlla le ventole</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>Ventole limitate da Full immersion</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>Ventole limitate dal tuo limite di rumore</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Sensori Aerlo </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>Disattivato. Aerlo continua a imparare, quindi attivandolo ha effetto subito.</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>Le sue previsioni non erano abbastanza affidabili, quindi si usa il raffreddamento standard mentre continua a imparare.</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>Non ancora abbastanza affidabile per l’uso.</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>Sta imparando come il Mac reagisce al calore.</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>In uso mentre viene verificato il suo ultimo apprendimento.</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>Usa una versione precedente che prevedeva meglio.</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>Regola la velocità delle ventole con ciò che ha imparato.</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>Non ancora più preciso di metodi più semplici. Viene riverificato man mano che si osservano altri carichi.</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>Disattivato. Continua a imparare in background.</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>Prevede come evolve il lavoro impegnativo una volta iniziato. Continua a migliorare.</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>Pronto per il primo addestramento quando il Mac è inattivo e collegato all’alimentazione.</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>%1 di %2 giorni di osservazione prima del primo addestramento.</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>%1 di %2 osservazioni di carico prima del primo addestramento.</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>Raccoglie indicazioni su come usi questo Mac.</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>L’operazione richiede alcuni secondi.</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>Prevede il lavoro in arrivo senza influire sulle ventole finché non si dimostra preciso.</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>L’ultimo addestramento non è servito, quindi attende nuovi dati prima di riprovare.</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>Verifica le previsioni in tempo reale e il loro effetto sul raffreddamento.</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>Convalidato. Contribuisce quando Ottimizzazione avanzata è attiva.</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>Avvisa in anticipo del lavoro pesante in arrivo.</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>Prepara il raffreddamento per il lavoro che ha imparato ad aspettarsi.</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>Prepara il raffreddamento per le app che conosce bene; le sue previsioni stanno ancora imparando.</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>Sta imparando come evolvono i carichi impegnativi.</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>Il benchmark termico è in corso.</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>Registra come il Mac si scalda e si raffredda: %1 di %2 ore prima della prima verifica.</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>Verifica le previsioni sulle temperature registrate.</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>Prevede senza cambiare la velocità delle ventole finché le previsioni non si dimostrano precise.</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>Impara e verifica le sue previsioni. Le correzioni richiedono Anticipa carichi, quindi Raffreddamento adattivo da solo funziona come prima.</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>Applica piccole correzioni verificate fino al %1 della velocità delle ventole.</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>Si attiva con Raffreddamento adattivo o Anticipa carichi.</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>Questo Mac non segnala ciò che serve.</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>Su questo Mac non è ancora migliore del raffreddamento standard, quindi si limita a osservare.</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Termica</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>Carichi di lavoro</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Raffreddamento adattivo</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>Impara come il Mac si scalda e si raffredda.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipa carichi</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>Impara quale lavoro sta arrivando e come evolve.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Ottimizzazione avanzata</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>Pianifica in anticipo piccole correzioni delle ventole, usando entrambi.</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>Riepilogo di %1</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>verificato sulle temperature registrate</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>stima</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprendimento</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>Appreso per la sorgente «%1». Tutto l’apprendimento resta su questo Mac.</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>Impara gli schemi di utilizzo ricorrenti per anticipare i carichi in arrivo.</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>Impara come evolvono i carichi impegnativi e quanto durano di solito.</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Senza</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>Le correzioni sono state effettivamente applicate per il %1 del tempo in cui erano disponibili.</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>Compare quando Ottimizzazione avanzata è attiva e ha funzionato almeno due ore con e due ore senza le sue correzioni.</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>Aerlo ha bisogno di altre osservazioni in condizioni simili per confrontare con precisione le prestazioni di raffreddamento.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Non in uso</translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation>Avrebbe regolato la velocità delle ventole in %1 di essi, riducendo il costo di pianificazione in media di circa %2.</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>Non avrebbe cambiato la velocità delle ventole in nessuno di essi.</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>Riepilogo del modello linguistico locale</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>Una stima ottenuta riproducendo un momento delle temperature registrate nel pianificatore, non una misurazione.</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>Una stima ottenuta riproducendo %n momento delle temperature registrate nel pianificatore, non una misurazione.</numerusform>
            <numerusform>Una stima ottenuta riproducendo %n momenti delle temperature registrate nel pianificatore, non una misurazione.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>Il più silenzioso</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · fino al %2 della velocità</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Nessun limite</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>Come il sistema</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>Le ventole non accelerano mentre Full immersion è attiva</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>Limite di rumore +%1 dB, impostato nelle impostazioni Rumore</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>Full immersion</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>limite di rumore</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>Ventole limitate al %1 da %2</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>Apri Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Esci da Aerlo</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>Questo ambiente desktop non ha un’area di notifica, quindi l’icona di Aerlo nella barra dei menu non può essere mostrata. Aerlo apre invece la sua finestra all’avvio.</translation>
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
        <translation>Tempo sopra l’obiettivo</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>Superamento medio</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>Superamenti all’ora</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>Attività media delle ventole</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>Cambi di velocità significativi</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>%1 all’ora</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>Movimento delle ventole</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>%1 al minuto</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>Tempo misurato</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>La calibrazione si è interrotta perché il Mac ha smesso di rispondere. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>La calibrazione si è interrotta perché il microfono ha smesso di inviare suono. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>Nessun microfono disponibile.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Non è stato possibile aprire il microfono.</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>Non è stato possibile riprodurre il suono di prova.</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>Gli altoparlanti integrati di questo Mac non sono disponibili per la verifica del microfono.</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerlo ha bisogno di accedere al microfono. Consenti l’accesso in Impostazioni di Sistema, in Privacy e sicurezza › Microfono.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>Il microfono non può essere verificato qui.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>Il microfono non è riuscito a sentire chiaramente il suono di prova.</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>Letture insufficienti per giudicare.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>Passi di 10 dB letti come %1 dB: le letture sono affidabili.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>Passi di 10 dB letti come %1 dB. Il microfono potrebbe regolare da sé il proprio livello.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>Il microfono non è riuscito a sentire chiaramente il suono di prova, quindi la sua verifica viene saltata.</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>Il microfono regola da sé il proprio livello (passi di 10 dB letti come %1 dB), quindi non può misurare in modo affidabile il rumore delle ventole. Prova un altro microfono.</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>I due passaggi differivano al %1, quindi questa velocità viene misurata di nuovo.</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>Per calibrare è necessario installare lo strumento di supporto.</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>C’è troppo rumore per calibrare. Riprova in un luogo più silenzioso.</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>La curva si discostava di %1 dB al %2, quindi quella velocità viene aggiunta.</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>Il livello del microfono è cambiato di %1 dB durante la calibrazione.</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>Le ventole non erano abbastanza rumorose perché il microfono distinguesse le velocità. Avvicinati al Mac e riprova.</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>Le ventole non si sono fermate, quindi il rumore della stanza non può essere misurato a parte e resta nei risultati.</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>Il Mac è occupato, quindi parte del suono non è arrivata. Nuovo ascolto.</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>Il Mac era troppo occupato per sentire le ventole senza interruzioni. Riprova quando sarà meno impegnato.</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>È stato filtrato un altro suono. Nuovo ascolto.</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>Altri suoni hanno continuato a interrompere. Riprova quando la stanza è silenziosa.</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>In salita</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>In discesa</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>Troppo rumoroso</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>Ventole ferme</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Velocità %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Ascolto del silenzio</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Riproduzione suono di prova, passo %1 di 3</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · ascolto, ripresa %2</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>In attesa che le ventole si fermino</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · in attesa che le ventole si stabilizzino</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · misurato</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>Ventole a %1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>nessuna riproduzione</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>Altoparlanti integrati al %1, %2. Verifica che passi di 10 dB vengano misurati come 10 dB.</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>Ventole a %1 RPM · ascolto finché la misura è stabile (da 3 a 6 riprese)</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>Ventole a %1 RPM. La stanza viene misurata con le ventole spente.</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>Nuovo controllo del microfono</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>Controllo del microfono</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>Nuova misura della stanza</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>Misura della stanza</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>Passata 1 di 2 · dalla più lenta alla più veloce</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>Passata 2 di 2 · dalla più veloce alla più lenta</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>Misura intorno ai picchi</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>Verifica della curva</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 completato</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>%1 completato · circa %2 min rimanenti</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>Inizia a usare Aerlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>Lo strumento di supporto è installato e autorizzato.</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>Approva quando il sistema chiede la password. Aerlo se ne accorge subito.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Chiedi di nuovo</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>Per prima cosa installa lo strumento di supporto. Il sistema potrebbe chiedere la password.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Installa strumento di supporto</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Tutto pronto.
Aerlo può gestire le tue ventole.</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Consenti ad Aerlo
di controllare le tue ventole.</translation>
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
        <translation>Obiettivo %1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>Obiettivo %1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>Limite Full immersion · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>Limite di rumore · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>Temperatura obiettivo (%1)</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Ora %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>Temperatura %1</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Mantenimento a %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>Sotto l’obiettivo, ventole in rallentamento</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>In obiettivo</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · Limitato</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>Ora circa %1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>Rumore stimato delle ventole</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>Calibrazione in corso. Controllo ventole in pausa.</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>Sopra l’obiettivo</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Sotto l’obiettivo</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>Rumore %1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>Temperatura complessiva: quanto è caldo il Mac nel suo insieme, stimato da tutti i sensori. Cambia la sorgente in Impostazioni.</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>Temperatura %1. Cambia la sorgente in Impostazioni.</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>Full immersion attiva: le ventole sono limitate al %1.</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>Full immersion attiva: si applicano le tue impostazioni di Full immersion.</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>Strumento di supporto da reinstallare</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Lo strumento di supporto di Aerlo non risponde. Può succedere dopo aver spostato o aggiornato Aerlo.</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Reinstalla strumento di supporto</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>Approvazione richiesta</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>Lo strumento di supporto di Aerlo non è stato autorizzato. Chiedi di nuovo e approvalo con una password di amministratore quando richiesto.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Chiedi di nuovo</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>Strumento di supporto richiesto</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>Per cambiare la velocità delle ventole serve uno strumento di supporto in background con diritti di amministratore. Per installarlo ti verrà chiesta una password di amministratore.</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>Per cambiare la velocità delle ventole serve uno strumento di supporto in background, attivo mentre Aerlo è aperto.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Installa strumento di supporto</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventola %1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOS sta controllando le ventole. Trascina per impostare un rumore obiettivo.</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOS sta controllando le ventole. Trascina per impostare una temperatura obiettivo.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>Le ventole seguono la modalità Rumore. Trascina invece per impostare un rumore obiettivo.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>Le ventole seguono la modalità Rumore. Trascina invece per impostare una temperatura obiettivo.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>Le ventole seguono la modalità Temperatura. Trascina invece per impostare un rumore obiettivo.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>Le ventole seguono la modalità Temperatura. Trascina invece per impostare una temperatura obiettivo.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>Le ventole seguono la modalità Velocità. Trascina invece per impostare un rumore obiettivo.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>Le ventole seguono la modalità Velocità. Trascina invece per impostare una temperatura obiettivo.</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>Lo strumento di supporto non risponde</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>Lo strumento di supporto di Aerlo ha smesso di rispondere. Auto scelto nel frattempo verrà applicato appena risponde di nuovo.</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>Anticipa carichi attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>Registrazioni sufficienti</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>Variazioni di temperatura osservate</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>Conteggiate al prossimo controllo</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>Da %1 di %2 sessioni</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>In attesa di dati</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1 min: %2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>Le previsioni battono «nessuna variazione»</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>Verifiche delle previsioni in tempo reale</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>Dopo il superamento delle previsioni</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark termico</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>Non aggiornato</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Non eseguito</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>La temperatura complessiva cambia raramente di 1 °C, quindi può volerci un po’.</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>La sorgente «%1» richiede %2 variazioni di almeno 1 °C nelle registrazioni più recenti.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprendimento</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>Quasi pronto</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>Non migliore</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>Dati insufficienti</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>%1 min di anticipo</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>%1 di %2 variazioni di temperatura osservate</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>Modello standard</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>Modello standard precedente</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>Modello a uno stadio</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>Modello a due stadi</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>Ancora nessun modello</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Ottimizzazione avanzata</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>Limite di correzione</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>Riduzioni consentite</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>Ultima correzione</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>Tempo di pianificazione (95° percentile)</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>Verifiche delle previsioni</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1 · punteggio %2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Modello migliore</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>Errore a 15 minuti</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>Soglia A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>Modello di durata</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Osservazioni</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>Previsioni in tempo reale</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>Precisione · richiamo</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>Falsi allarmi</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Errore di calibrazione</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>Preavviso tipico</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>Riproduzione termica</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>Previsioni in tempo reale</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>Addestramenti senza miglioramento</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1 sessione · %1 h</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%n sessione · %1 h</numerusform>
            <numerusform>%n sessioni · %1 h</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1 sessione, %1 h registrate · %2 · Modello standard accantonato</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n sessione, %1 h registrate · %2 · Modello standard accantonato</numerusform>
            <numerusform>%n sessioni, %1 h registrate · %2 · Modello standard accantonato</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1 sessione, %1 h registrate · %2 · Modello standard ripristinato</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n sessione, %1 h registrate · %2 · Modello standard ripristinato</numerusform>
            <numerusform>%n sessioni, %1 h registrate · %2 · Modello standard ripristinato</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1 sessione, %1 h registrate · %2 · Modello standard in uso</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n sessione, %1 h registrate · %2 · Modello standard in uso</numerusform>
            <numerusform>%n sessioni, %1 h registrate · %2 · Modello standard in uso</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1 variazione</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n variazione</numerusform>
            <numerusform>%n variazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1 sessione</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sessione</numerusform>
            <numerusform>%n sessioni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 · %4</source>
        <extracomment>%1 the model&apos;s skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.</extracomment>
        <translation>%1, nel caso peggiore %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Apri Aerlo e attiva lo strumento di supporto prima di cambiare la velocità delle ventole.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>Impossibile avviare Aerlo</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>Miglioramenti</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>Novità: %1</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>Miglioramenti: %1</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>Correzioni: %1</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 modifica</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>Impossibile caricare le note di rilascio (il server ha risposto %1).</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>Le note di rilascio sono in un formato che questa versione di Aerlo non sa leggere.</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>Impossibile caricare le note di rilascio. Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n modifica</numerusform>
            <numerusform>%n modifiche</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsLogic</name>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Controllo ventole</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>Attività in tempo reale</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>Informazioni su Aerlo</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Full immersion</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Profilo temperatura complessiva</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Misurazioni di calibrazione</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Apprendimento e analisi</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Dati di apprendimento</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Diagnostica avanzata</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Graduale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Non calibrato</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrato</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>Calibrato · Limite +%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerlo può controllare la velocità delle ventole.</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>La velocità delle ventole non può essere cambiata finché non è installato.</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>In attesa di approvazione</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>Approva lo strumento di supporto quando il sistema chiede la password.</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>Da reinstallare</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Lo strumento di supporto non risponde. Può succedere dopo aver spostato o aggiornato Aerlo.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerlo non ha ancora chiesto di inviare notifiche.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non consentite</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>Nell’ambiente desktop non è in esecuzione alcun servizio di notifica, quindi Aerlo non può mostrare notifiche.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentite</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerlo può mostrare notifiche.</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>Consentite silenziosamente</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>Le notifiche vanno direttamente al Centro Notifiche senza banner.</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · %2 è disponibile</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>Non risponde</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>Lo strumento di supporto ha smesso di rispondere. Aerlo continua a interrogarlo; reinstallarlo lo riavvia da capo.</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>Ogni 3 mesi</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>Ogni 6 mesi</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>Restituzione delle ventole a macOS…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>Eliminazione dei dati di Aerlo…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>Spostamento di Aerlo nel cestino…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>Non è stato possibile rimuovere lo strumento di supporto di Aerlo, quindi non è stato eliminato nulla: %1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>I dati di Aerlo sono stati eliminati, ma non è stato possibile spostare l’app nel cestino. Trascina Aerlo nel cestino per terminare.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>I dati di Aerlo sono stati eliminati, ma l’app non è stata spostata nel cestino perché viene eseguita dalla cartella di compilazione %1.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>I dati di Aerlo sono stati eliminati, ma l’app non è stata spostata nel cestino perché è installata fuori dalla tua cartella Inizio, in %1. Per terminare, rimuovila con lo strumento che l’ha installata.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>I dati di Aerlo sono stati eliminati, ma l’app non è stata spostata nel cestino perché la sua cartella %1 contiene anche altri programmi. Elimina %2 per terminare.</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>Più silenzioso</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Preciso</translation>
    </message>
</context>
<context>
    <name>aerlo::ThermalTab</name>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation>Stima per la sorgente «%1» con una potenza di sistema di %2 W.</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>Movimento delle ventole sufficiente; la stima si sta ancora assestando.</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>Si impara quando la modalità Temperatura fa girare le ventole durante il lavoro pesante. È stato osservato il %1 del movimento delle ventole necessario.</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>Servono altre sessioni registrate prima di poterlo verificare.</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>Le sue previsioni battono «nessuna variazione» su temperature registrate mai viste. Verificato il %1.</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>Le sue previsioni non sono ancora nettamente migliori di «nessuna variazione». Verificato il %1.</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>Le sue previsioni sono state peggiori di «nessuna variazione». Verificato il %1.</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>Primo controllo dopo %1 ore di temperature registrate (%2 finora).</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Hai la versione più recente!</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>È disponibile una nuova versione di Aerlo!</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>Download di Aerlo %1…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1 è pronto per l’installazione</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Errore di aggiornamento</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>Aerlo %1 è attualmente la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>Aerlo %1 è ora disponibile; hai la %2. Vuoi scaricarla ora?</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>Il download viene verificato con la firma del produttore prima di essere aperto.</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>La firma del download è valida. È stato salvato come %1; aprilo da lì per installarlo.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Aerlo non è riuscito a raggiungere il server degli aggiornamenti. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>Impossibile leggere le informazioni sull’aggiornamento.</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>L’aggiornamento non è firmato dal produttore di Aerlo, quindi non è stato salvato né aperto.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>Impossibile scaricare l’aggiornamento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>Il download non è l’aggiornamento annunciato, quindi non è stato salvato né aperto.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>Impossibile salvare l’aggiornamento nella cartella Download.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>Il server degli aggiornamenti non ha risposto in tempo. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>Il server degli aggiornamenti ha risposto con lo stato %1. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>Le informazioni sull’aggiornamento superano la dimensione accettata da Aerlo, quindi non sono state lette.</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>Impossibile caricare la pagina: %1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>Questa pagina può essere mostrata solo nel browser.</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>Il server %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Il server ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Il server ha impiegato troppo tempo a rispondere.</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>Non è stato possibile stabilire una connessione sicura con il server.</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>La pagina non è stata trovata sul server.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Il server ha risposto con l’errore %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>La connessione al server non è riuscita.</translation>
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
        <translation>Raffreddamento adattivo</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipa carichi</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+ ha mantenuto l’obiettivo meglio della modalità Temperatura standard.</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>Temperatura invariata, con meno attività delle ventole rispetto alla modalità Temperatura standard.</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>I carichi non hanno superato l’obiettivo, quindi non è stato possibile mostrare un inseguimento migliore.</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>Nessun miglioramento netto rispetto alla modalità Temperatura standard.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+ non ha applicato correzioni, quindi non è stato provato.</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>Alcuni confronti non sono partiti in condizioni equivalenti, quindi non è stata tratta alcuna conclusione.</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>a batteria</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>modalità Temperatura terminata</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>stress termico</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>troppo caldo</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>nessuna lettura della temperatura</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>Picco breve</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>Lavoro prolungato</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>Picchi ripetuti</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>Lavoro grafico</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>Salita lenta</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In lavoro</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>Recupero</translation>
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
        <translation>Chip non riconosciuto</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supportato</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>Ricerca dei sensori</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>Nessun sensore di temperatura trovato</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>Il rapporto contiene modello, chip, versione di macOS e letture dei sensori del Mac, senza numero di serie né informazioni personali. L’esportazione non lo invia da nessuna parte.</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>Lo strumento di supporto non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>La connessione allo strumento di supporto è stata interrotta.</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>Non è stato possibile leggere la risposta dello strumento di supporto.</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>La connessione allo strumento di supporto è stata chiusa.</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>Lo strumento di supporto non è in esecuzione.</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>Il socket dello strumento di supporto appartiene a un altro utente, quindi Aerlo non l’ha usato.</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerlo non è autorizzato a connettersi allo strumento di supporto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>Impossibile connettersi allo strumento di supporto: %1.</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>Strumento di supporto non disponibile: %1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>Lo strumento di supporto non è riuscito ad aprire l’SMC</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>Questa ventola non esiste</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>Impossibile leggere i limiti della ventola %1</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>Il Mac è molto caldo, quindi macOS gestisce le ventole finché non si raffredda</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>Questo Mac non ha un sensore di temperatura «%1» che Aerlo possa leggere</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>Temperatura non valida</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>Profilo termico non valido</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>Correzione non valida</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>Non è stato possibile controllare nessuna ventola</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOS non ha rilasciato la ventola %1 per il controllo manuale</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>Impossibile decodificare il numero di ventole dell’SMC</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>Il numero di ventole dell’SMC supera quello che un Mac può avere</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOS non ha ancora confermato il controllo di ogni ventola (ventola %1 ancora in manuale). Aerlo continua a provare.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS non ha ancora confermato il controllo di ogni ventola (impossibile verificare la ventola %1). Aerlo continua a provare.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS non ha ancora confermato il controllo di ogni ventola (ventola %1 ancora in manuale; impossibile verificare la ventola %2). Aerlo continua a provare.</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>Lo strumento di supporto è già in attesa di approvazione.</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>L’autorizzazione a installare lo strumento di supporto è stata negata.</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>L’autorizzazione a rimuovere lo strumento di supporto è stata negata.</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>Per modificare lo strumento di supporto serve pkexec, che non è stato possibile avviare: %1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctl è terminato con lo stato %1</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>Lo strumento di supporto non è stato trovato in %1.</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>Impossibile salvare la registrazione dello strumento di supporto: %1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>Impossibile rimuovere la registrazione dello strumento di supporto: %1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>Impossibile scrivere l’elemento di login: il suo comando contiene un carattere di controllo o testo non UTF-8, che una voce desktop non può contenere.</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>Impossibile scrivere l’elemento di login: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>Impossibile rimuovere l’elemento di login: %1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>È passato un mese da quando Aerlo ha ascoltato le ventole l’ultima volta. Un controllo di 10 minuti mantiene precisa la modalità Rumore e mostra lo stato delle ventole.</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Sono passati 3 mesi da quando Aerlo ha ascoltato le ventole l’ultima volta. Un controllo di 10 minuti mantiene precisa la modalità Rumore e mostra lo stato delle ventole.</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Sono passati 6 mesi da quando Aerlo ha ascoltato le ventole l’ultima volta. Un controllo di 10 minuti mantiene precisa la modalità Rumore e mostra lo stato delle ventole.</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>È ora di controllare le ventole</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>Consenti ad Aerlo di vedere quando Full immersion è attiva.</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>Il servizio di notifica di questo ambiente desktop non segnala Non disturbare, quindi Aerlo non può vedere quando Full immersion è attiva.</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>Nessuna Full immersion attiva al momento.</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>Full immersion è attiva, quindi ora si applicano le impostazioni qui sotto.</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>Full immersion è attiva.</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>Si applica in ogni modalità tranne Max mentre Full immersion è attiva. Un limite più basso nelle impostazioni Rumore ha comunque la precedenza.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>Calibra la modalità Rumore per scegliere un limite per Full immersion.</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>L’ambiente desktop comunica ad Aerlo se Non disturbare è attivo, il che vale come Full immersion. «Auto» lascia comunque che sia il sistema a gestire le ventole, e il limite viene rimosso se la CPU si scalda molto.</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>Dati insufficienti</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>In buono stato</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>Da tenere d’occhio</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Richiede attenzione</translation>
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
        <translation>Non ancora vista alla massima velocità. Aerlo la annota ogni volta che questa ventola gira al Max.</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>%1 RPM alla massima velocità. Aerlo confronterà quando avrà qualche settimana in più.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprendimento</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>%1 RPM alla massima velocità, %2 RPM a %3.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Installa prima lo strumento di supporto in Controllo ventole.</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Ascolta le ventole e salva una misurazione da confrontare in seguito.</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>Ultimo controllo: %1. È un buon momento per ricontrollare.</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>Ultimo controllo: %1. Basta un controllo a distanza di qualche mese.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Ancora nessuna</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 misurazione</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>Controlla le ventole una volta per iniziare a monitorarne lo stato. Aerlo le ascolta a ogni velocità, come nella calibrazione del rumore.</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>Finora un controllo. Ripeti il controllo tra qualche mese e Aerlo confronterà il suono delle ventole.</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>Le ventole suonano come a %1. Nessuna azione necessaria.</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>La ventola %1 raggiunge una velocità massima leggermente inferiore rispetto a %2. Tienila d’occhio.</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>È comparso un nuovo fischio intorno a %1 RPM. Tienilo d’occhio e ripeti il controllo tra qualche settimana.</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>Le ventole raggiungono una velocità massima leggermente inferiore rispetto a %1. Ripeti il controllo tra qualche settimana.</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>Le ventole sono un po’ più rumorose rispetto a %1. Potrebbe accumularsi polvere. Ripeti il controllo tra qualche settimana.</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>La ventola %1 non raggiunge più la sua velocità massima abituale. Valuta di farla controllare.</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>Le ventole non raggiungono più la velocità massima. Valuta di farle controllare.</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>Le ventole sono decisamente più rumorose rispetto a %1. Pulire le prese d’aria o far revisionare le ventole può aiutare.</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n misurazione</numerusform>
            <numerusform>%n misurazioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>Non controllato</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Misura di nuovo e combina il risultato con le calibrazioni precedenti per una curva più precisa.</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>Usa un microfono diverso, quindi avvia una nuova curva. Ricalibra invece.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>Installa lo strumento di supporto in Controllo ventole prima di calibrare.</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>È stato misurato con %1, ma il microfono attuale è %2. Ricalibra se la configurazione è cambiata.</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>Il numero di ventole è cambiato dalla calibrazione. Ricalibra per usare la modalità Rumore.</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>Il rumore della stanza è variato di %1 dB durante la calibrazione. Ricalibrare in un luogo più stabile sarà più preciso.</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>Questa calibrazione risale a prima che Aerlo pesasse il suono come lo sente l’orecchio umano. Ricalibra per limiti più precisi.</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>I livelli sono ponderati A e relativi al microfono, mostrati come dB sopra la velocità più silenziosa.</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>Il rumore della stanza viene rimosso.</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>I punti sbiaditi erano vicini al rumore proprio della stanza, quindi sono stime.</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>Le velocità contrassegnate da un triangolo hanno un fischio percepibile e contano come un po’ più rumorose.</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>%n calibrazione combinata</numerusform>
            <numerusform>%n calibrazioni combinate</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 velocità</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n velocità</numerusform>
            <numerusform>%n velocità</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>Creazione di un profilo per il Mac…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>In attesa dei sensori…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>Creato da %1 per %2 · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Profilo standard di Aerlo · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>Creato dal modello linguistico locale per %1 · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Scocca</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>Scheda logica</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>Sistema di raffreddamento</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>Elettronica di alimentazione</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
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
        <translation>Wireless e I/O</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>Grande, trattiene il calore a lungo</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>Il corpo in alluminio che distribuisce il calore</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>Mostra quanto è caldo l’interno del Mac</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>Porta il calore dal chip all’aria</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>Si scalda costantemente mentre alimenta il Mac</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>Piccoli componenti proprio accanto al chip</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>Si scalda durante il salvataggio e il caricamento dei file</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>Si scalda in fretta; conta solo il calore prolungato</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>Piccoli componenti che incidono poco sull’intero Mac</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>Precisione limitata</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>Sono disponibili pochi sensori, quindi è una stima approssimativa.</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>Buona precisione</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>I sensori coprono parti del Mac.</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>Alta precisione</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>I sensori coprono gran parte del Mac.</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>Nessun modello linguistico locale configurato.</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>Configura un modello linguistico locale per ottenere un profilo creato per il tuo Mac.</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>Il modello linguistico è ancora in preparazione.</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>Il modello linguistico non è disponibile al momento.</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>Il modello linguistico non è riuscito a creare un profilo, quindi viene usato il profilo standard di Aerlo.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>Il profilo standard di Aerlo per questo tipo di Mac.</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1 ha adattato questo profilo al tuo Mac.</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>Il modello linguistico locale ha adattato questo profilo al tuo Mac.</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Miglioramento</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Controllo stato</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>Nella curva</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Velocità misurate</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Il più rumoroso</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB sopra la velocità più silenziosa</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>Variata di %1 dB durante il controllo</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>Modalità Rumore</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>Parte della curva in uso</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>Non fa parte della curva in uso</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>Fa parte della curva della modalità Rumore, che viene ricostruita dalle misurazioni rimanenti. Lo stato delle ventole non verrà più confrontato con questa misurazione.</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>Lo stato delle ventole non verrà più confrontato con questa misurazione.</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 velocità</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n velocità</numerusform>
            <numerusform>%n velocità</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>Complessiva</translation>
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
        <translation>Batteria</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>Memoria</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>La sorgente «Complessiva» mostra quanto è caldo il Mac nel suo insieme.</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>La sorgente «CPU» usa il core del processore più caldo.</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>La sorgente «%1» usa il suo sensore più caldo.</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>«Auto» è delicato vicino all’obiettivo e rapido quando la temperatura ne è lontana.</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>«Graduale» cambia velocità lentamente e silenziosamente; la temperatura può scostarsi più a lungo.</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>«Rapida» mantiene la temperatura stretta; i cambi di velocità delle ventole si notano di più.</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>Preparazione per %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Sotto l’obiettivo</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>In obiettivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Graduale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Mantenimento a %1</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>Nessun mantenimento</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>La modalità Temperatura è selezionata, ma macOS sta controllando le ventole.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>Auto per Full immersion</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>Graduale per Full immersion</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>Rapida per Full immersion</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1 Obiettivo impostabile da %2 a %3. %4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>Complessiva</translation>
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
        <translation>Batteria</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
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
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Sotto l’obiettivo</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>In obiettivo</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>Azione non riuscita · Apri Aerlo</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>Apri Aerlo per aggiornare</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Mantieni %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>Mantieni il rumore delle ventole sotto %1</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>Imposta le ventole al %1</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>Mantieni la temperatura a %1</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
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
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Mantieni %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Pulsante %1, vuoto</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>Pulsante %1, %2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>Pulsante %1 · Vuoto</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Pulsante %1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>Il più silenzioso</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
</TS>
