<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>Silencioso cuando quieras. Fresco cuando lo necesites.</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Pantalla de bienvenida</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>Vuelve a ver la introducción y la configuración.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Volver a ver</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>Guías y respuestas a preguntas frecuentes.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>Consulta los sensores que ha encontrado Aerlo y exporta un informe de diagnóstico.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>Desinstalar Aerlo</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>Elimina la herramienta auxiliar y todos los datos de Aerlo, y después mueve Aerlo a la papelera.</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin. Hecho para ordenadores silenciosos y frescos.</translation>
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
        <translation>Acerca de Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Salir de Aerlo</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Control de ventiladores</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>Desinstalar Aerlo…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>Todos los ventiladores</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>Ocultar ventiladores individuales</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>Controlar cada ventilador</translation>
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
        <translation>Antes de empezar</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>Durante la calibración, los ventiladores suben hasta la velocidad máxima y luego vuelven a su ajuste.</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>Busca una habitación silenciosa</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>Los sonidos breves se filtran, pero un ruido constante como el del aire acondicionado eleva todas las lecturas.</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>Deja el micrófono donde vaya a estar</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>Usa el mismo micrófono y deja el Mac donde lo usas normalmente.</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>Reserva unos 10 minutos</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerlo mide 13 velocidades dos veces, añade velocidades adicionales donde hace falta y después comprueba su propia curva.</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>Calibrando</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>Medido hasta ahora</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>¿Eliminar este registro?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>Los registros marcados como «En la curva» se combinan para el modo Ruido. Todos los registros hechos con el mismo micrófono se comparan para el estado de los ventiladores.</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>Aún no hay registros</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>Calibrar el ruido o comprobar el estado de los ventiladores añade un registro.</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation>No hagas ruido cerca. Al detener, los ventiladores vuelven a su ajuste.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Primero instala la herramienta auxiliar en Control de ventiladores.</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>¿Eliminar este resultado?</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>La medición no se guarda y no cambia nada en el modo Ruido ni en Estado.</translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation>«Activo» significa que está validado y contribuye siempre que el modo Temperatura mantiene un objetivo. Los demás siguen aprendiendo sin afectar a los ventiladores.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation>No se han encontrado ventiladores</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>Este Mac no indica ningún ventilador controlable.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>No se puede acceder al SMC</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>El Mac simulado no responde en %1, así que Aerlo no puede leer sus ventiladores. Abre Aerlo con scripts/launch, que inicia primero el Mac simulado.</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>Preferencia de refrigeración</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>Elige cómo equilibra Aerlo la estabilidad de la temperatura y el ruido de los ventiladores.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferencia</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>Las protecciones térmicas de tu Mac siguen activas con cualquier preferencia. Las temperaturas reales y el ruido de los ventiladores siguen dependiendo de tu carga de trabajo y del entorno.</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Más silencioso</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>Prioriza ventiladores más silenciosos y menos cambios de velocidad, permitiendo breves variaciones de temperatura dentro de límites seguros.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>Equilibra la estabilidad de la temperatura, el ruido de los ventiladores y la rapidez de la refrigeración.</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Preciso</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>Prioriza mantener tu Mac cerca de la temperatura objetivo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DetailSheet</name>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DiagnosePage</name>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>Sensores detectados</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Informe de diagnóstico</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>Guarda un archivo que puedes enviar para ayudar a Aerlo a dar soporte a tu Mac.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>Las claves SMC que Aerlo lee en este Mac, agrupadas por lo que miden.</translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Quit Widget</source>
        <translation>Salir del widget</translation>
    </message>
</context>
<context>
    <name>FanControlSettings</name>
    <message>
        <source>Modes</source>
        <translation>Modos</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Reposo</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>Pasar a Auto en reposo</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>Devuelve los ventiladores al sistema mientras el ordenador está en reposo y vuelve a aplicar tu modo al activarse.</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Herramienta auxiliar</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>La herramienta auxiliar es el componente en segundo plano que cambia la velocidad de los ventiladores. Se ejecuta como servicio del sistema.</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>La herramienta auxiliar es el componente en segundo plano que cambia la velocidad de los ventiladores. Se ejecuta en tu sesión mientras Aerlo está abierto.</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>¿Desactivar Pasar a Auto en reposo?</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>Los ventiladores se quedarán a la velocidad que fijó Aerlo mientras el ordenador está en reposo, y nada podrá ajustarlos hasta que se active.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>¿Desinstalar la herramienta auxiliar?</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>Los ventiladores vuelven al control automático y Aerlo no puede cambiar su velocidad hasta que se vuelva a instalar la herramienta auxiliar.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation>Concentración actual</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>Reglas de concentración</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>Ajustar ventiladores en Concentración</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>Se aplica siempre que haya una Concentración activada.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>Se aplica en todos los modos excepto Máx. mientras haya una Concentración activada.</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>La velocidad máxima a la que Aerlo hace girar los ventiladores.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>Se usa en lugar de tu capacidad de respuesta habitual mientras haya una Concentración activada.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Capacidad de respuesta</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>La rapidez con la que la velocidad de los ventiladores sigue a la temperatura.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Límite de ruido</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>Lo más fuerte que pueden sonar los ventiladores, por encima de la velocidad más silenciosa.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>Abre Aerlo automáticamente al iniciar sesión.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>Al menos uno sigue activado para que Aerlo esté siempre accesible.</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>Desactivado: las ventanas de Aerlo no aparecen en la barra de tareas y el icono de la bandeja lleva a ellas.</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Mostrar icono en la bandeja</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>Muestra la velocidad del ventilador más rápido al pasar el puntero por encima.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>También las usan los widgets de Aerlo.</translation>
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
        <translation>Ventilador %1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>Estado de los ventiladores</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerlo compara con el tiempo lo fuerte que suenan tus ventiladores a las mismas velocidades. Un sonido de prueba en cada comprobación evita que la posición del micrófono altere el resultado.</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>Nuevo pitido</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>Un tono que no estaba en la primera comprobación.</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>Ruido a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>Cada punto es una comprobación, comparada con la primera. Por encima de cero significa más ruido a las mismas velocidades. Los cambios dentro de la franja sombreada son variación normal.</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>Aerlo anota lo rápido que gira cada ventilador siempre que funciona a toda velocidad, así que un ventilador que se ralentiza se detecta entre comprobaciones. No hace falta micrófono.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>Una comprobación escucha tus ventiladores a todas las velocidades, igual que la calibración de ruido, y tarda unos 10 minutos. Usa una habitación silenciosa y deja el micrófono donde suele estar. Cada comprobación también hace más preciso el modo Ruido.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Comprobar estado de los ventiladores</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Registros de calibración</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>Opcional · Puedes cambiarlo más tarde</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>Desinstalar herramienta auxiliar</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Instalar herramienta auxiliar</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Volver a pedir</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Reinstalar herramienta auxiliar</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Idioma de la app</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>Reiniciar para aplicar</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerlo muestra el nuevo idioma al volver a abrirse.</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>Reiniciar Aerlo</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>Los widgets usan el mismo idioma que Aerlo.</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>Restablecer no cambia tus ajustes ni tu preferencia de refrigeración. El modo Temperatura sigue funcionando con la refrigeración estándar mientras Aerlo vuelve a aprender.</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>Restablecer aprendizaje térmico</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>Olvida cómo se calienta y se enfría tu Mac.</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>Restablecer aprendizaje de uso</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>Olvida tus patrones de uso y cargas.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>Todo el aprendizaje se realiza en tu Mac. Tus patrones de uso aprendidos y tus datos térmicos se quedan en este dispositivo, salvo que decidas enviar un informe de diagnóstico desde Diagnóstico.</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>Se queda en este Mac</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerlo anota qué apps están ocupadas y cuánta energía consume tu Mac, nunca el contenido de documentos, lo que escribes ni lo que navegas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>¿Restablecer el aprendizaje térmico?</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>Elimina lo que Aerlo ha aprendido sobre cómo se calienta y se enfría tu Mac, sus temperaturas registradas y las comprobaciones del modelo. Refrigeración adaptativa y Optimización avanzada vuelven a aprender desde cero. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>¿Restablecer el aprendizaje de uso?</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>Elimina los patrones de uso, actividades y observaciones de carga aprendidos. Anticipar cargas vuelve a aprender desde cero. Esta acción no se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
</context>
<context>
    <name>LiveActivity</name>
    <message>
        <source>Holding %1</source>
        <translation>Manteniendo %1</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>En el objetivo</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>%1° por encima de %2</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>por encima del objetivo</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>Comprobación del estado de los ventiladores</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>Calibración del ruido</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>No se ha podido terminar</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>Abre Aerlo para ver los detalles.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Prueba térmica</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Modo Temperatura</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Prueba interrumpida</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Quedan unos %1 min</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>velocidad del ventilador</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>min restantes</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>Abre Aerlo para guardar el resultado.</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>Curva de ruido lista</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Comprobación terminada</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>desde la primera comprobación</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Objetivo %1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>Prueba terminada</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>por encima del objetivo</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 completado</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Escuchando el silencio</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Reproduciendo sonido de prueba, paso %1 de 3</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>Escuchando, toma %1</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>Esperando a que se paren los ventiladores</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>Esperando a que se estabilicen los ventiladores</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>Una actividad en directo solo puede empezar mientras se muestra la ventana de Aerlo. En espera ya está ahí, así que Enfriando puede aparecer en cualquier momento. Mientras tanto sigue visible, y el sistema la finaliza pasadas 8 horas; vuelve la próxima vez que abras Aerlo.</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>Mantener en espera</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>Muestra la temperatura mientras el modo Temperatura la mantiene, y Enfriando cuando sube por encima del objetivo.</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>Primera comprobación</translation>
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
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>La comprobación pone los altavoces integrados al %1 durante unos segundos y después restaura tu volumen. Los límites de ruido son relativos, así que cambiar el nivel de entrada no los modifica.</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>Comprobar micrófono</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>Desde la calibración</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
</context>
<context>
    <name>ModesPage</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>Fija los ventiladores a cualquier velocidad, o a Máx.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>Elige un objetivo y Aerlo ajusta los ventiladores continuamente para mantenerlo.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>Nunca más fuerte que el nivel que elijas.</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>Cambia cuando quieras. Auto siempre devuelve los ventiladores a macOS.</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Tres formas de controlar
tus ventiladores.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>Abrir ventana</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Actualizar a %1</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Salir de Aerlo</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>Velocidad de los ventiladores (RPM)</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>dB sobre el mínimo medido</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>dB sobre el mínimo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>Los puntos aparecen a medida que se mide cada velocidad</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>Límite de ruido</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>Límite de ruido</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>Se aplica en todos los modos: Aerlo nunca hace sonar los ventiladores más fuerte, excepto en Máx. Las velocidades por encima aparecen atenuadas en los reguladores.</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>Ruido máximo</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>Lo más fuerte que pueden sonar los ventiladores, por encima de la velocidad más silenciosa.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Mide lo fuerte que suenan tus ventiladores a cada velocidad.</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Recalibrar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>Lo bien que la curva se ajustó a velocidades con las que no se construyó.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Mejorar calibración</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>Mejorar</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>Eliminar calibración</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>El modo Ruido no estará disponible hasta que vuelvas a calibrar. Los registros se quedan en Estado.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>Ruido medido</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>¿Eliminar la calibración de ruido?</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>El modo Ruido y tus límites de ruido dejan de funcionar hasta que vuelvas a calibrar. Tus registros se quedan en Estado.</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Calibrar modo Ruido</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerlo mide una vez lo fuerte que suenan tus ventiladores a cada velocidad y después los mantiene por debajo del nivel que elijas.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>Ruido objetivo</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>No hay suficientes datos comparables</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>Permiso</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>Aerlo podrá enviar notificaciones cuando tu escritorio ejecute un servicio de notificaciones.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>Los ajustes de notificaciones de tu escritorio no se pueden abrir desde Aerlo; busca Notificaciones en su configuración.</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>Permitir notificaciones</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>Urgentes</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>Avisarme de</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>Activa Buscar automáticamente en Actualizaciones para recibir avisos de nuevas versiones.</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>Nuevas versiones</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Cuando una nueva versión de Aerlo esté lista para instalarse.</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>Recordatorios de comprobación</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>Un recordatorio para volver a comprobar tus ventiladores, que se repite hasta que lo hagas.</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>Las notificaciones de actualización se envían como urgentes; tu escritorio decide si se muestran en No molestar.</translation>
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
        <translation>Continuar sin compartir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>Te damos la bienvenida a Aerlo</translation>
    </message>
</context>
<context>
    <name>OptionalPermissions</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>When an update is ready</source>
        <translation>Cuando haya una actualización lista</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>Este escritorio no tiene servicio de notificaciones.</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>Estado de Concentración</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>Ventiladores más silenciosos en Concentración</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>Este escritorio no informa a las apps cuando No molestar está activado.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>Solo para calibrar el modo Ruido</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>El servidor de sonido no tiene ningún micrófono con el que grabar.</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>Temperatura global</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>La temperatura global muestra lo caliente que está tu Mac en conjunto, no solo su parte más caliente. Los picos breves de calor se suavizan, mientras que el calor prolongado sigue contando. Es una estimación, no una temperatura medida.</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>Perfil para este Mac</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Perfil de temperatura global</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>Consulta cuánto cuenta cada parte de tu Mac.</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>Esperando a los sensores…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Partes de tu Mac</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>Rendimiento verificado</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>Medido en este Mac, en condiciones comparables.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Datos de aprendizaje</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>Lo que guarda Aerlo y cómo restablecerlo.</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Diagnóstico avanzado</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>Comprobaciones del modelo, predicciones y límites, en detalle.</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>Mediciones comparables</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>Medido en condiciones equivalentes, así que las diferencias pueden atribuirse a Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Optimización avanzada</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>Con sus correcciones disponibles y sin ellas, en periodos de 30 minutos alternados al azar con los mismos ajustes.</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>Cada función por separado</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>De tu última prueba completa: grados-minuto por encima del objetivo; cuanto menos, mejor.</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>Observaciones diarias</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>Historial de tu propio uso, no una prueba controlada. Los objetivos, las fuentes de temperatura y las cargas pueden haber sido distintos, así que no demuestran que uno sea mejor.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refrigeración adaptativa</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>El modo Temperatura con Refrigeración adaptativa en uso y sin ella.</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>Aparece tras una hora de modo Temperatura con Refrigeración adaptativa en uso y otra sin ella.</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Estimaciones</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>Calculadas a partir de los modelos, no medidas.</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>Beneficio previsto</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Evaluar</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Prueba térmica</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Evalúa el rendimiento de refrigeración de tu Mac con cargas controladas.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>En curso…</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>Buscar mejoras</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>Entrena y comprueba los modelos ahora en lugar de esperar a que tu Mac esté inactivo.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>Qué hace falta</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>Detalles técnicos</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrado</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>Correcciones, tiempo de planificación, modelos de previsión</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>Ruta de control</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>La herramienta auxiliar siempre ejecuta el modo Temperatura estándar. Las correcciones se aplican encima, están limitadas, caducan a los 90 segundos si no se renuevan y nunca bajan del mínimo de la regulación sola.</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>Modelo de cargas sostenidas</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>Modelo de patrones de uso</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>Mantén tus ajustes de ventiladores funcionando.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Actualizar automáticamente</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>Mostrar en</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Barra de tareas</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>Puedes cambiar esto más tarde en Ajustes.</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Una última cosa.
Déjalo a tu gusto.</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>Este escritorio no tiene bandeja, así que Aerlo aparece en la barra de tareas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>Exportar informe de sensores</translation>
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
        <translation>Sin sensor</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>Cargando notas de la versión</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>Notas de la versión no disponibles</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>Aún no hay notas de la versión</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Traduciendo</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>Mostrar traducción</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
</context>
<context>
    <name>SaveProblemNotice</name>
    <message>
        <source>Changes can&apos;t be saved: %1</source>
        <translation>No se pueden guardar los cambios: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>La herramienta auxiliar se ejecuta en segundo plano y necesita tu aprobación una vez. %1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Herramienta auxiliar en segundo plano</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>Elemento en segundo plano</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SharedDataSheet</name>
    <message>
        <source>Shared Data</source>
        <translation>Datos compartidos</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>Esto es exactamente lo que envía Aerlo con tus ajustes actuales.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Enviar ahora</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>No hay ningún servidor de informes configurado, así que no se sube nada.</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>El servidor de informes no ha aceptado los informes. Inténtalo más tarde.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>Aún no se ha enviado nada.</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>Último envío: %1.</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>Compartir análisis</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>El modelo de tu Mac y cómo usas Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Compartir datos de mejora</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Mediciones de ventiladores, sensores y ruido de este Mac.</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>Privado por diseño</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Los datos compartidos solo se usan para mejorar Aerlo. Nunca se comparte nada sensible.</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>Cómo gestiona Aerlo la privacidad</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Ayuda a que Aerlo
sea mejor para tu Mac.</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>Análisis y mejoras</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Los datos compartidos solo se usan para mejorar Aerlo. Nunca se comparte nada sensible.</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>Compartir análisis</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>El modelo de tu Mac y cómo usas Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Compartir datos de mejora</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Mediciones de ventiladores, sensores y ruido de este Mac.</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>Ver datos compartidos</translation>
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
        <translation>Deja que macOS controle la velocidad</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>Funcionar a toda velocidad</translation>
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
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Límite de ruido</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>Primero calibra el modo Ruido en Control de ventiladores.</translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Modo Temperatura</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>Fuente de temperatura</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>A qué se aplica la temperatura objetivo.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Capacidad de respuesta</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>La rapidez con la que la velocidad de los ventiladores sigue a la temperatura.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>Refrigeración inteligente que aprende y se adapta. Todo el aprendizaje se queda en este Mac.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refrigeración adaptativa</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>Adapta la refrigeración a cómo se calienta y se enfría tu Mac.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipar cargas</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>Prepara la refrigeración antes de que se acumule el calor.</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>Preferencia de refrigeración</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>Equilibra la estabilidad de la temperatura y el ruido de los ventiladores.</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Aprendizaje y estadísticas</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>Descubre lo que ha aprendido Aerlo.</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Prueba térmica</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Evalúa el rendimiento de refrigeración de tu Mac con cargas controladas.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>No toques tu Mac y déjalo conectado a la corriente. Al detener, los ventiladores vuelven al modo Temperatura tal como lo ajustaste.</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Prueba interrumpida</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>Prueba rápida</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>Prueba completa</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>Antes de empezar</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>Requiere el modo Temperatura manteniendo un objetivo y la alimentación conectada.</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Tu Mac se calentará</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>Los ventiladores se oirán claramente. Mantenlo conectado y no lo toques; puedes detenerla en cualquier momento, y se detiene sola si algo cambia.</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>Por configuración</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>Grados-minuto medios por encima del objetivo en todas las cargas; cuanto menos, mejor.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation>Modelos térmicos</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>Cuánto más preciso es cada modelo que suponer que la temperatura no cambia, en su horizonte más débil. Todos deben ir por delante para poder usarse. Haz clic en una fuente para ver cada horizonte.</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>Primera comprobación</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>Tras %1 horas de registros</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>Predicción más débil</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Manteniendo</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>Aparece tras usar un poco el modo Temperatura.</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>Respuesta térmica</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>La rapidez con la que cada componente responde a los cambios de carga y refrigeración.</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>Se muestra como constante de tiempo: aproximadamente lo que tarda un componente en recorrer unos dos tercios de un cambio de temperatura. Estabilizarse del todo lleva varias veces más.</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>La temperatura global es la estimación combinada de Aerlo para todo tu Mac, a partir de varios sensores, no un componente medido.</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>Los valores marcados con un sello se han comprobado con tus temperaturas registradas. Los demás son estimaciones aprendidas.</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>Sensibilidad al calor</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>Aumento de temperatura estimado por cada 10 W adicionales de potencia del sistema, con los ventiladores al mínimo.</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>Aprendido a partir de cómo siguieron las temperaturas a la potencia total del sistema de tu Mac. Es una estimación según las hipótesis del modelo, no un aumento garantizado con cualquier carga.</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>Eficacia de refrigeración</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>Reducción de temperatura estimada con la velocidad máxima de los ventiladores en condiciones de referencia.</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>Compara los ventiladores a toda velocidad con los ventiladores al mínimo, a la potencia del sistema habitual de cada componente. Las reducciones reales varían según la carga y la temperatura ambiente.</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>Modelo térmico</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refrigeración adaptativa</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>Comprobación de predicciones</translation>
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
        <translation>Activa la herramienta auxiliar en Aerlo</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>No se han encontrado ventiladores</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Tu Mac de un vistazo</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>Abre Aerlo para conectar tus sensores.</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>Sin ventiladores</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Widget de Aerlo</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>Recopilando la tendencia…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>Esta página aún no está disponible en esta versión de Aerlo.</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>La desinstalación no ha terminado</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>¿Desinstalar Aerlo?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerlo se elimina a sí mismo y todo lo que ha guardado en este ordenador. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>Devuelve los ventiladores al control automático y elimina la herramienta auxiliar de Aerlo.</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>Elimina tus ajustes, aprendizaje y registros de calibración de este ordenador.</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>Mueve Aerlo a la papelera y sale.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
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
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerlo comprueba al abrirse y cada pocas horas mientras está en marcha.</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>Comprobar automáticamente</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>Buscar nuevas versiones en segundo plano.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>Consulta qué ha cambiado en cada versión.</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>Mostrar tras actualizar</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>Abrir Novedades automáticamente la primera vez que Aerlo se ejecute tras una actualización.</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>Esta versión de Aerlo no puede buscar actualizaciones: no tiene una clave válida para verificarlas.</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Mostrar en Archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Actualización de software</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
</context>
<context>
    <name>VersionRow</name>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Silencioso cuando quieras.
Fresco cuando lo necesites.</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1Tu Mac siempre está protegido:%2 si se sobrecalienta, macOS recupera el control de los ventiladores.</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>Tamaño del widget</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Acciones rápidas</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>Elige un tamaño en la barra de herramientas y haz clic en un botón del widget para elegir su acción. Cada tamaño conserva sus propios botones, y los cambios aparecen al instante en tus widgets.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>Previsualizar el widget en modo transparente</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipar cargas</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>El aprendizaje continúa mientras se comprueban estas capacidades; ninguna afecta a los ventiladores hasta demostrar que ayuda.</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>Patrones de uso</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>Cargas sostenidas</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>Actividades aprendidas</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>Potencia media del sistema en el primer minuto después de que cada app se pone en marcha: todo el Mac, no solo la app.</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>Aún no se ha aprendido nada</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>Usa tu Mac como siempre y las actividades aparecerán aquí.</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>Aún no hay nada frecuente</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>Las actividades aparecen aquí cuando se han visto varias veces.</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>Todas las actividades</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>Potencia media del sistema en el primer minuto después de que cada app se pone en marcha.</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entrenando</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>Validando</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Observando</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>Afinando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Optimización avanzada</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>Por encima del objetivo el %1 del tiempo con sus correcciones disponibles y el %2 sin ellas, en periodos alternados al azar.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Prueba térmica</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>El %1: %2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilador %1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>Tendencia reciente de la temperatura (%1)</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>No se han encontrado ventiladores</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Manteniendo %1</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>%1: manteniendo %2</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>Abrir Aerlo</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>Última lectura</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>Necesita más observaciones</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>Prepara la refrigeración</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>Aún aprende su patrón</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>Trabajando a fondo</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>En primer plano</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>Visto una vez</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>Actividades vistas: %1, de las cuales %2 con muy pocas observaciones para ser fiables.</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>Actividades vistas: %1, de mayor a menor consumo.</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>Visto %n vez</numerusform>
            <numerusform>Visto %n veces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1 está disponible</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>Actualiza ahora para obtener las últimas correcciones y funciones.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerlo se está cerrando.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>Ningún navegador web pudo abrir %1.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerlo se está cerrando. Esperando unos segundos a que termine…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerlo sigue abierto y no responde; puede que se esté cerrando. Esperando unos segundos…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerlo aún se está cerrando. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerlo sigue abierto y no responde. Ciérralo (o termina su proceso) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerlo no abre la dirección %1 (más de %2 bytes).</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerlo abre las primeras %1 direcciones que recibe; se omitieron %2 más.</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerlo ya está abierto con esta carpeta de datos (%1) en otra sesión. Ciérralo allí y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerlo no puede bloquear su carpeta de datos (%1): %2. No se inicia sin ese bloqueo, para que dos copias nunca compartan la carpeta.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>El bloqueo de Aerlo sobre su carpeta de datos (%1) se ha sustituido y ahora lo tiene otra copia. Esta se cierra.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerlo no abre la dirección %1.</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>Acción rápida desconocida «%1».</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>El valor de una acción rápida debe ser un número finito.</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>Una velocidad es una fracción del rango de los ventiladores, de 0 a 1.</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Abre Aerlo y activa su herramienta auxiliar antes de cambiar la velocidad de los ventiladores.</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>La prueba terminó antes de completarse (%1). No se ha guardado ningún resultado.</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>Se ejecutó con comprobaciones anteriores más laxas, así que no se usa para validar correcciones.</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>Prueba %1, %2, objetivo %3.</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>Mantiene el objetivo mejor que el estándar</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>Nunca claramente peor con ninguna carga</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>Más silencioso a la misma temperatura</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>Nunca más caliente que el estándar</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>Unos %1 min.</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>Un pico corto, trabajo sostenido y picos repetidos. Compara el modo Temperatura estándar con Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>Añade carga gráfica y una subida lenta, y prueba también Refrigeración adaptativa y Anticipar cargas por separado.</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Velocidades medidas</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>Lo bien que la curva se ajustó a velocidades con las que no se construyó.</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Lo más fuerte</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB sobre la velocidad más silenciosa</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>Comparado con la primera comprobación</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>Por encima de cero significa más ruido a las mismas velocidades.</translation>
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
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>Reproduce un breve sonido de prueba para comprobar las lecturas del micrófono.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>No se ha oído el sonido de prueba</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>Los ventiladores giran más rápido que en Auto y pueden taparlo: ponlos en Auto y vuelve a comprobarlo.</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>Las lecturas son fiables</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>Las lecturas pueden no ser exactas</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Ningún dispositivo de entrada</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>Nivel de entrada %1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>Nivel de entrada no indicado</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>Mide como mucho %1 dB de diferencia respecto al día de la calibración. Tu curva sigue valiendo para esta configuración.</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Mide %1 dB más que el día de la calibración. Si has movido el Mac o el micrófono, recalibra.</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Mide %1 dB menos que el día de la calibración. Si has movido el Mac o el micrófono, recalibra.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Mejorar calibración</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Vuelve a medir y lo combina con calibraciones anteriores para obtener una curva más precisa.</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>Al guardar, se combina con tus calibraciones anteriores para obtener una curva más precisa.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Comprobar estado de los ventiladores</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Escucha tus ventiladores y guarda un registro para compararlo más adelante.</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>Al guardar, esta comprobación se añade a Estado de los ventiladores y el modo Ruido gana precisión.</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Calibrar modo Ruido</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Mide lo fuerte que suenan tus ventiladores a cada velocidad.</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>Al guardar, se empieza una nueva curva de ruido a partir de esta medición. Los registros anteriores se quedan en Estado.</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>Conociendo tu Mac</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>Las estadísticas aparecen tras un poco de uso.</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Perfil de refrigeración de tu Mac</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>Aerlo tiene estimaciones de cómo se calienta tu Mac y de cuánto ayudan los ventiladores, y las sigue afinando.</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>Aún aprendiendo los ventiladores</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>Aerlo sabe cómo se calienta tu Mac. Los ventiladores van después, a medida que el modo Temperatura los controla.</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>Aerlo sabe cómo se calienta tu Mac y aún está aprendiendo los ventiladores.</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerlo necesita un escritorio gráfico y no respondió ninguna pantalla (ni DISPLAY ni WAYLAND_DISPLAY indican un servidor gráfico en marcha).</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>El valor debe ser un número.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>Calibra primero el modo Ruido en Aerlo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Mantener %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>Tu Mac está en reposo, así que los ventiladores siguen bajo su control. Vuelve a intentarlo cuando se active.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>La herramienta auxiliar de Aerlo no responde. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>La herramienta auxiliar de Aerlo no responde. Auto se aplicará en cuanto vuelva a responder.</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>La herramienta auxiliar se instaló, pero no respondió.</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>No se pudieron leer los sensores, así que no hay ningún informe que exportar.</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>No se pudo guardar el informe: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>No se pudo cambiar «Abrir al iniciar sesión»: %1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>Algunos ajustes no se han podido leer y se han apartado. El archivo de ajustes tal como estaba se guarda como %1.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>Algunos ajustes se han dejado fuera del archivo de ajustes: %1. Todos los demás se han conservado, y el archivo tal como estaba se guarda como %2.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>Algunos ajustes se han dejado fuera del archivo de ajustes: %1. Todos los demás se han conservado, pero no se ha podido apartar el archivo tal como estaba.</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>Tu Mac no responde. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>Muy caliente, ventiladores a toda velocidad</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>Ventiladores en reposo</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>Objetivo inalcanzable, macOS controla los ventiladores</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>Limitado por la Concentración</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>Limitado por tu límite de ruido</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Sensores de Aerlo </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>Desactivado. Aerlo sigue aprendiendo, así que al activarlo surte efecto al instante.</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>Sus predicciones no eran lo bastante fiables, así que se usa la refrigeración estándar mientras sigue aprendiendo.</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>Aún no tiene suficiente confianza para usarse.</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>Aprendiendo cómo responde tu Mac al calor.</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>En uso mientras se comprueba su último aprendizaje.</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>Usa una versión anterior que predecía mejor.</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>Ajusta la velocidad de los ventiladores con lo que ha aprendido.</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>Aún no es más preciso que métodos más sencillos. Se vuelve a comprobar a medida que se observan más cargas.</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>Desactivado. Sigue aprendiendo en segundo plano.</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>Prevé cómo evoluciona el trabajo exigente una vez que empieza. Sigue mejorando.</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>Listo para su primer entrenamiento cuando tu Mac esté inactivo y conectado a la corriente.</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>%1 de %2 días de observación antes de su primer entrenamiento.</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>%1 de %2 observaciones de carga antes de su primer entrenamiento.</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>Recopilando datos sobre cómo usas este Mac.</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>Esto tarda unos segundos.</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>Predice el trabajo próximo sin afectar a los ventiladores hasta demostrar que es preciso.</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>El último entrenamiento no ayudó, así que espera a tener más datos nuevos antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>Comprobando sus predicciones en directo y su efecto en la refrigeración.</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>Validado. Contribuye cuando la Optimización avanzada está activa.</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>Avisa con antelación del trabajo intenso que se avecina.</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>Prepara la refrigeración para el trabajo que ha aprendido a esperar.</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>Prepara la refrigeración para las apps que conoce bien; sus previsiones aún están aprendiendo.</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>Aprendiendo cómo evolucionan las cargas exigentes.</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>La prueba térmica está en curso.</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>Registrando cómo se calienta y se enfría tu Mac: %1 de %2 horas antes de su primera comprobación.</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>Comprobando sus predicciones con tus temperaturas registradas.</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>Predice sin cambiar la velocidad de los ventiladores hasta que sus predicciones demuestren ser precisas.</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>Aprende y comprueba sus predicciones. Las correcciones requieren Anticipar cargas, así que Refrigeración adaptativa por sí sola funciona como antes.</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>Aplica pequeñas correcciones comprobadas de hasta el %1 de la velocidad de los ventiladores.</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>Se activa con Refrigeración adaptativa o Anticipar cargas.</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>Este Mac no indica lo que necesita.</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>Aún no es mejor que la refrigeración estándar en este Mac, así que solo observa.</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Térmico</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>Cargas</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refrigeración adaptativa</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>Aprende cómo se calienta y se enfría tu Mac.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipar cargas</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>Aprende qué trabajo se avecina y cómo evoluciona.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Optimización avanzada</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>Planifica con antelación pequeñas correcciones de los ventiladores usando ambos.</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>Resumen generado por %1</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>comprobado con temperaturas registradas</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimación</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>Aprendido para la fuente %1. Todo el aprendizaje se queda en este Mac.</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>Aprende patrones de uso recurrentes para anticipar las próximas cargas.</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>Aprende cómo evolucionan las cargas exigentes y cuánto suelen durar.</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>Las correcciones estuvieron realmente aplicadas el %1 del tiempo en que estaban disponibles.</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>Aparece cuando la Optimización avanzada está activa y ha funcionado al menos dos horas con sus correcciones y dos sin ellas.</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>Aerlo necesita más observaciones en condiciones similares para comparar con precisión el rendimiento de refrigeración.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation>Habría ajustado la velocidad de los ventiladores en %1 de ellos, reduciendo su coste de planificación en torno a un %2 de media.</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>No habría cambiado la velocidad de los ventiladores en ninguno de ellos.</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>Resumen del modelo de lenguaje local</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>Una estimación obtenida al reproducir un momento de tus temperaturas registradas en el planificador, no una medición.</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>Una estimación obtenida al reproducir %n momento de tus temperaturas registradas en el planificador, no una medición.</numerusform>
            <numerusform>Una estimación obtenida al reproducir %n momentos de tus temperaturas registradas en el planificador, no una medición.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>Lo más silencioso</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · hasta el %2 de velocidad</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Sin límite</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>Igual que el sistema</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>Los ventiladores no irán más rápido mientras haya una Concentración activada</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>Límite de ruido +%1 dB, fijado en los ajustes de Ruido</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>la Concentración</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>el límite de ruido</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>Limitado al %1 por %2</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>Abrir Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Salir de Aerlo</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>Este escritorio no tiene bandeja del sistema, así que no se puede mostrar el icono de la barra de menús de Aerlo. En su lugar, Aerlo abre su ventana al iniciarse.</translation>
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
        <translation>Tiempo por encima del objetivo</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>Exceso medio</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>Exceso por hora</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>Actividad media de los ventiladores</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>Cambios de velocidad significativos</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>%1 por h</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>Movimiento de los ventiladores</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>%1 por min</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>Tiempo medido</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>La calibración se ha detenido porque el Mac ha dejado de responder. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>La calibración se ha detenido porque el micrófono ha dejado de enviar sonido. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>No hay ningún micrófono disponible.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>No se pudo abrir el micrófono.</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>No se pudo reproducir el sonido de prueba.</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>Los altavoces integrados de este Mac no están disponibles para la comprobación del micrófono.</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerlo necesita acceso al micrófono. Permítelo en Ajustes del Sistema, en Privacidad y seguridad › Micrófono.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>El micrófono no se puede comprobar aquí.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>El micrófono no pudo oír con claridad el sonido de prueba.</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>No hay suficientes lecturas para valorarlo.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>Los pasos de 10 dB se leen como %1 dB, así que las lecturas son fiables.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>Los pasos de 10 dB se leen como %1 dB. Puede que el micrófono ajuste su propio nivel.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>El micrófono no pudo oír con claridad el sonido de prueba, así que se omite su comprobación.</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>El micrófono ajusta su propio nivel (los pasos de 10 dB se leen como %1 dB), así que no puede medir el ruido de los ventiladores de forma fiable. Prueba con otro micrófono.</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>Las dos pasadas no coincidieron al %1, así que se vuelve a medir.</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>Para calibrar, la herramienta auxiliar debe estar instalada.</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>Hay demasiado ruido para calibrar. Vuelve a intentarlo en un lugar más silencioso.</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>La curva se desvió %1 dB al %2, así que se añade esa velocidad.</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>El nivel del micrófono cambió %1 dB durante la calibración.</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>Los ventiladores no sonaban lo bastante fuerte para que el micrófono distinguiera las velocidades. Acércate al Mac y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>Los ventiladores no se detuvieron, así que el ruido de la habitación no se puede medir por separado y queda en los resultados.</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>El Mac está ocupado y parte del sonido no llegó. Escuchando de nuevo.</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>El Mac estaba demasiado ocupado para oír los ventiladores sin cortes. Vuelve a intentarlo cuando esté menos ocupado.</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>Se ha filtrado otro sonido. Escuchando de nuevo.</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>Otros sonidos interrumpieron una y otra vez. Vuelve a intentarlo cuando la habitación esté en silencio.</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>Bajando</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>Demasiado fuerte</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>Ventiladores parados</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Velocidad %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Escuchando el silencio</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Reproduciendo sonido de prueba, paso %1 de 3</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · escuchando, toma %2</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>Esperando a que se paren los ventiladores</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · esperando a que se estabilicen los ventiladores</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · medición hecha</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>Ventiladores a %1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>sin reproducción</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>Altavoces integrados al %1, %2. Comprueba que los pasos de 10 dB se leen como 10 dB.</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>Ventiladores a %1 RPM · escuchando hasta que la lectura sea estable (de 3 a 6 tomas)</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>Ventiladores a %1 RPM. La habitación se mide con los ventiladores apagados.</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>Volviendo a comprobar el micrófono</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>Comprobando el micrófono</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>Volviendo a medir la habitación</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>Midiendo la habitación</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>Pasada 1 de 2 · de más lenta a más rápida</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>Pasada 2 de 2 · de más rápida a más lenta</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>Midiendo alrededor de los picos</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>Comprobando la curva</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 completado</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>%1 completado · quedan unos %2 min</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>Empezar a usar Aerlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>La herramienta auxiliar está instalada y permitida.</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>Apruébala cuando el sistema te pida la contraseña. Aerlo lo detecta al momento.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Volver a pedir</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>Primero instala la herramienta auxiliar. Puede que el sistema te pida la contraseña.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Instalar herramienta auxiliar</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Todo listo.
Aerlo puede controlar tus ventiladores.</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Permite a Aerlo
controlar tus ventiladores.</translation>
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
        <translation>Objetivo %1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>Objetivo %1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>Límite de Concentración · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>Límite de ruido · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>Temperatura objetivo (%1)</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Ahora %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>Temperatura (%1)</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Manteniendo %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>Por debajo del objetivo, ventiladores bajando</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>En el objetivo</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · Limitado</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>Ahora unos %1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>Ruido estimado de los ventiladores</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>Calibrando. Control de ventiladores en pausa.</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>Por encima del objetivo</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Por debajo del objetivo</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>Ruido %1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>Temperatura global: lo caliente que está tu Mac en conjunto, estimado a partir de todos sus sensores. Cambia la fuente en Ajustes.</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>Temperatura de la fuente %1. Cámbiala en Ajustes.</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>Concentración activada: los ventiladores están limitados al %1.</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>Concentración activada: se aplican tus ajustes de Concentración.</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>Hay que reinstalar la herramienta auxiliar</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>La herramienta auxiliar de Aerlo no responde. Puede ocurrir después de mover o actualizar Aerlo.</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Reinstalar herramienta auxiliar</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>Se necesita aprobación</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>La herramienta auxiliar de Aerlo no se permitió. Vuelve a pedirlo y apruébala con una contraseña de administrador cuando se te pida.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Volver a pedir</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>Se necesita la herramienta auxiliar</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>Para cambiar la velocidad de los ventiladores hace falta una herramienta auxiliar en segundo plano con permisos de administrador. Se te pedirá una contraseña de administrador para instalarla.</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>Para cambiar la velocidad de los ventiladores hace falta una herramienta auxiliar en segundo plano, que se ejecuta mientras Aerlo está abierto.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Instalar herramienta auxiliar</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilador %1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOS está controlando los ventiladores. Arrastra para fijar un ruido objetivo.</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOS está controlando los ventiladores. Arrastra para fijar una temperatura objetivo.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>Los ventiladores siguen el modo Ruido. Arrastra para fijar un ruido objetivo en su lugar.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>Los ventiladores siguen el modo Ruido. Arrastra para fijar una temperatura objetivo en su lugar.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>Los ventiladores siguen el modo Temperatura. Arrastra para fijar un ruido objetivo en su lugar.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>Los ventiladores siguen el modo Temperatura. Arrastra para fijar una temperatura objetivo en su lugar.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>Los ventiladores siguen el modo Velocidad. Arrastra para fijar un ruido objetivo en su lugar.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>Los ventiladores siguen el modo Velocidad. Arrastra para fijar una temperatura objetivo en su lugar.</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>La herramienta auxiliar no responde</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>La herramienta auxiliar de Aerlo ha dejado de responder. Si eliges Auto mientras tanto, se aplicará en cuanto vuelva a responder.</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>Anticipar cargas activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>Registros suficientes</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>Cambios de temperatura vistos</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>Se cuenta en la próxima comprobación</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>En %1 de %2 sesiones</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>Esperando datos</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1 min: %2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>Las predicciones superan a «sin cambios»</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>Comprobaciones de predicción en directo</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>Tras superar las predicciones</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Prueba térmica</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>Desactualizado</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Sin ejecutar</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>La temperatura global rara vez cambia 1 °C, así que esto puede tardar.</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>La fuente %1 necesita %2 cambios de al menos 1 °C en sus registros más recientes.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>Casi listo</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Observando</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>No es mejor</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>No hay suficientes datos</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>%1 min de antelación</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>%1 de %2 cambios de temperatura vistos</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>Modelo estándar</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>Modelo estándar anterior</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>Modelo de una etapa</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>Modelo de dos etapas</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>Aún no hay modelo</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Optimización avanzada</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>Límite de corrección</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>Reducciones permitidas</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>Última corrección</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>Tiempo de planificación (percentil 95)</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>Comprobaciones de predicción</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1 · puntuación %2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Mejor modelo</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>Error a 15 minutos</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>Umbral A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>No superado</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>Modelo de duración</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>Previsiones en directo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>Precisión · exhaustividad</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>Falsas alarmas</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Error de calibración</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>Aviso típico</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>Reproducción térmica</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>Predicciones en directo</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>Entrenamientos sin mejora</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1 sesión · %1 h</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%n sesión · %1 h</numerusform>
            <numerusform>%n sesiones · %1 h</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1 sesión, %1 h registradas · %2 · Modelo estándar apartado</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n sesión, %1 h registradas · %2 · Modelo estándar apartado</numerusform>
            <numerusform>%n sesiones, %1 h registradas · %2 · Modelo estándar apartado</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1 sesión, %1 h registradas · %2 · Modelo estándar revertido</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n sesión, %1 h registradas · %2 · Modelo estándar revertido</numerusform>
            <numerusform>%n sesiones, %1 h registradas · %2 · Modelo estándar revertido</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1 sesión, %1 h registradas · %2 · Modelo estándar en uso</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n sesión, %1 h registradas · %2 · Modelo estándar en uso</numerusform>
            <numerusform>%n sesiones, %1 h registradas · %2 · Modelo estándar en uso</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1 cambio</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1 sesión</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 · %4</source>
        <extracomment>%1 the model&apos;s skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.</extracomment>
        <translation>%1, en el peor caso %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Abre Aerlo y activa su herramienta auxiliar antes de cambiar la velocidad de los ventiladores.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>No se ha podido iniciar Aerlo</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>Mejoras</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>Novedades: %1</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>Mejoras: %1</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>Correcciones: %1</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 cambio</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>No se han podido cargar las notas de la versión (el servidor respondió %1).</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>Las notas de la versión están en un formato que esta versión de Aerlo no puede leer.</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>No se han podido cargar las notas de la versión. Comprueba tu conexión a Internet.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsLogic</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Control de ventiladores</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>Actividad en directo</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>Acerca de Aerlo</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Perfil de temperatura global</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Registros de calibración</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Aprendizaje y estadísticas</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Datos de aprendizaje</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Diagnóstico avanzado</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Gradual</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>Calibrado · Límite +%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerlo puede controlar la velocidad de los ventiladores.</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>No instalada</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>La velocidad de los ventiladores no se puede cambiar hasta que esté instalada.</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>Esperando aprobación</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>Aprueba la herramienta auxiliar cuando el sistema te pida la contraseña.</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>Hay que reinstalarla</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>La herramienta auxiliar no responde. Puede ocurrir después de mover o actualizar Aerlo.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerlo aún no ha pedido permiso para enviar notificaciones.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>No permitidas</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>Tu escritorio no tiene ningún servicio de notificaciones en ejecución, así que Aerlo no puede mostrar notificaciones.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitidas</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerlo puede mostrar notificaciones.</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>Permitidas sin avisos</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>Las notificaciones van directamente al centro de notificaciones, sin banner.</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · ya está disponible la %2</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>No responde</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>La herramienta auxiliar ha dejado de responder. Aerlo sigue intentándolo; al reinstalarla, se inicia de nuevo.</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>Cada 3 meses</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>Cada 6 meses</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>Devolviendo los ventiladores a macOS…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>Eliminando los datos de Aerlo…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>Moviendo Aerlo a la papelera…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>No se pudo eliminar la herramienta auxiliar de Aerlo, así que no se borró nada: %1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Se eliminaron los datos de Aerlo, pero la app no se pudo mover a la papelera. Arrastra Aerlo a la papelera para terminar.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Se eliminaron los datos de Aerlo, pero la app no se movió a la papelera porque se ejecuta desde la carpeta de compilación %1.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Se eliminaron los datos de Aerlo, pero la app no se movió a la papelera porque está instalada fuera de tu carpeta de inicio, en %1. Para terminar, elimínala con la herramienta que la instaló.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Se eliminaron los datos de Aerlo, pero la app no se movió a la papelera porque su carpeta %1 también contiene otros programas. Elimina %2 para terminar.</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>Más silencioso</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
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
        <translation>%1: estimación con %2 W de potencia del sistema.</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>Suficiente movimiento de ventiladores visto; la estimación aún se está asentando.</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>Se aprende cuando el modo Temperatura controla los ventiladores durante trabajo intenso. Se ha visto el %1 de los cambios de velocidad que necesita.</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>Necesita más sesiones registradas antes de poder comprobarse.</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>Sus predicciones superan a «sin cambios» en temperaturas registradas que no había visto. Última comprobación: %1.</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>Sus predicciones aún no son claramente mejores que «sin cambios». Última comprobación: %1.</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>Sus predicciones fueron peores que «sin cambios». Última comprobación: %1.</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>Primera comprobación tras %1 horas de temperaturas registradas (%2 hasta ahora).</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Tienes la última versión!</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>¡Hay una nueva versión de Aerlo disponible!</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>Descargando Aerlo %1…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1 está listo para instalarse</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>Aerlo %1 es la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>Aerlo %1 ya está disponible; tienes la %2. ¿Quieres descargarla ahora?</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>La descarga se comprueba con la firma del fabricante antes de abrirse.</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>La firma de la descarga es válida. Se ha guardado como %1; ábrela desde ahí para instalarla.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Aerlo no ha podido conectarse con el servidor de actualizaciones. Comprueba tu conexión a Internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>No se ha podido leer la información de la actualización.</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>La actualización no está firmada por el fabricante de Aerlo, así que no se ha guardado ni abierto.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>No se ha podido descargar la actualización. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>La descarga no es la actualización anunciada, así que no se ha guardado ni abierto.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>No se ha podido guardar la actualización en tu carpeta de descargas.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>El servidor de actualizaciones no ha respondido a tiempo. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>El servidor de actualizaciones ha respondido con el estado %1. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>La información de actualización es más grande de lo que Aerlo acepta, así que no se ha leído.</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>No se ha podido cargar la página: %1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>Esta página solo se puede mostrar en el navegador.</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>No se encontró el servidor %1.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>El servidor cerró la conexión.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>El servidor tardó demasiado en responder.</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>No se pudo establecer una conexión segura con el servidor.</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>No se encontró la página en el servidor.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>El servidor respondió con el error %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>La conexión con el servidor falló.</translation>
    </message>
</context>
<context>
    <name>aerlo::benchmarkTexts</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refrigeración adaptativa</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipar cargas</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+ mantuvo el objetivo mejor que el modo Temperatura estándar.</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>Se mantuvo la misma temperatura con menos actividad de los ventiladores que el modo Temperatura estándar.</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>Las cargas no superaron el objetivo, así que no se pudo demostrar un mejor seguimiento.</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>Sin mejora clara respecto al modo Temperatura estándar.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+ no hizo ninguna corrección, así que no se probó.</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>Algunas comparaciones no empezaron en condiciones equivalentes, así que no se sacó ninguna conclusión.</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>con batería</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>el modo Temperatura terminó</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>presión térmica</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>demasiado caliente</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>sin lectura de temperatura</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>Pico corto</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>Trabajo sostenido</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>Picos repetidos</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>Carga gráfica</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>Subida lenta</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>Recuperándose</translation>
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
        <translation>Chip no reconocido</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>Buscando sensores</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>No se han encontrado sensores de temperatura</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>El informe contiene el modelo, el chip, la versión de macOS y las lecturas de los sensores de tu Mac, sin número de serie ni información personal. Exportarlo no lo envía a ninguna parte.</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>La herramienta auxiliar no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>Se interrumpió la conexión con la herramienta auxiliar.</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>No se pudo leer la respuesta de la herramienta auxiliar.</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>Se cerró la conexión con la herramienta auxiliar.</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>La herramienta auxiliar no se está ejecutando.</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>El socket de la herramienta auxiliar pertenece a otro usuario, así que Aerlo no lo usó.</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerlo no tiene permiso para conectarse a la herramienta auxiliar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>No se pudo conectar con la herramienta auxiliar: %1.</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>Herramienta auxiliar no disponible: %1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>La herramienta auxiliar no pudo abrir el SMC</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>Ese ventilador no existe</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>No se pudieron leer los límites del ventilador %1</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>Tu Mac está muy caliente, así que macOS controla los ventiladores hasta que se enfríe</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>Este Mac no tiene ningún sensor de temperatura que Aerlo pueda leer (fuente: %1)</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>Temperatura no válida</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>Perfil térmico no válido</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>Corrección no válida</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>No se pudo controlar ningún ventilador</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOS no liberó el ventilador %1 para el control manual</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>No se pudo descodificar el número de ventiladores del SMC</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>El número de ventiladores del SMC es mayor del que puede tener un Mac</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOS aún no ha confirmado el control de todos los ventiladores (el ventilador %1 sigue en manual). Aerlo lo sigue intentando.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS aún no ha confirmado el control de todos los ventiladores (no se pudo comprobar el ventilador %1). Aerlo lo sigue intentando.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS aún no ha confirmado el control de todos los ventiladores (el ventilador %1 sigue en manual; no se pudo comprobar el ventilador %2). Aerlo lo sigue intentando.</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>La herramienta auxiliar ya está esperando la aprobación.</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>Se denegó la autorización para instalar la herramienta auxiliar.</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>Se denegó la autorización para eliminar la herramienta auxiliar.</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>Para cambiar la herramienta auxiliar se necesita pkexec, que no se pudo iniciar: %1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctl terminó con el estado %1</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>No se encontró la herramienta auxiliar en %1.</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>No se pudo guardar el registro de la herramienta auxiliar: %1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>No se pudo eliminar el registro de la herramienta auxiliar: %1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>No se pudo escribir el elemento de inicio: su orden contiene un carácter de control o texto que no es UTF-8, algo que una entrada de escritorio no admite.</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>No se pudo escribir el elemento de inicio: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>No se pudo eliminar el elemento de inicio: %1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Ha pasado un mes desde que Aerlo escuchó tus ventiladores por última vez. Una comprobación de 10 minutos mantiene preciso el modo Ruido y muestra cómo están tus ventiladores.</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Han pasado 3 meses desde que Aerlo escuchó tus ventiladores por última vez. Una comprobación de 10 minutos mantiene preciso el modo Ruido y muestra cómo están tus ventiladores.</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Han pasado 6 meses desde que Aerlo escuchó tus ventiladores por última vez. Una comprobación de 10 minutos mantiene preciso el modo Ruido y muestra cómo están tus ventiladores.</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>Es hora de comprobar tus ventiladores</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>Permite que Aerlo vea cuándo hay una Concentración activada.</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>El servicio de notificaciones de este escritorio no informa de No molestar, así que Aerlo no puede ver cuándo hay una Concentración activada.</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>Ahora no hay ninguna Concentración activada.</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>Hay una Concentración activada, así que ahora se aplican los ajustes de abajo.</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>Hay una Concentración activada.</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>Se aplica en todos los modos excepto Máx. mientras haya una Concentración activada. Un límite más bajo en los ajustes de Ruido sigue teniendo prioridad.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>Calibra el modo Ruido para elegir un límite para Concentración.</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>El escritorio indica a Aerlo si No molestar está activado, lo que cuenta como Concentración. «Auto» sigue dejando que el sistema controle los ventiladores, y el límite se levanta si la CPU se calienta mucho.</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>No hay suficientes datos</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Buen estado</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>Conviene vigilarlo</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Necesita atención</translation>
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
        <translation>Aún no se ha visto a toda velocidad. Aerlo lo anota siempre que este ventilador funciona en Máx.</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>%1 RPM a toda velocidad. Aerlo comparará cuando tenga unas semanas más.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>%1 RPM a toda velocidad, %2 RPM en %3.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Primero instala la herramienta auxiliar en Control de ventiladores.</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Escucha tus ventiladores y guarda un registro para compararlo más adelante.</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>Última comprobación: %1. Es buen momento para volver a comprobar.</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>Última comprobación: %1. Basta con comprobar cada pocos meses.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Aún ninguno</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>Comprueba tus ventiladores una vez para empezar a seguir su estado. Aerlo los escucha a cada velocidad, como al calibrar el ruido.</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>De momento, una comprobación. Vuelve a comprobar dentro de unos meses y Aerlo comparará cómo suenan tus ventiladores.</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>Tus ventiladores suenan igual que en %1. No hay nada que hacer.</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>El ventilador %1 alcanza una velocidad máxima algo menor que en %2. Vigílalo.</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>Ha aparecido un nuevo pitido en torno a %1 RPM. Vigílalo y vuelve a comprobar dentro de unas semanas.</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>Tus ventiladores alcanzan una velocidad máxima algo menor que en %1. Vuelve a comprobar dentro de unas semanas.</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>Tus ventiladores suenan algo más que en %1. Puede que se esté acumulando polvo. Vuelve a comprobar dentro de unas semanas.</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>El ventilador %1 ya no alcanza su velocidad máxima habitual. Plantéate que lo revisen.</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>Tus ventiladores ya no alcanzan su velocidad máxima. Plantéate que los revisen.</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>Tus ventiladores suenan claramente más que en %1. Limpiar las rejillas o revisar los ventiladores puede ayudar.</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Vuelve a medir y lo combina con calibraciones anteriores para obtener una curva más precisa.</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>Usa otro micrófono, así que empieza una curva nueva. Mejor recalibra.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>Instala la herramienta auxiliar en Control de ventiladores antes de calibrar.</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>Se midió con %1, pero el micrófono actual es %2. Recalibra si la configuración ha cambiado.</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>El número de ventiladores ha cambiado desde la calibración. Recalibra para usar el modo Ruido.</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>El ruido de la habitación varió %1 dB durante la calibración. Recalibrar en un lugar más estable será más preciso.</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>Esta calibración se hizo antes de que Aerlo ponderara el sonido como lo oyen las personas. Recalibra para tener límites más precisos.</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>Los niveles tienen ponderación A y son relativos a tu micrófono, mostrados en dB sobre la velocidad más silenciosa.</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>Se elimina el ruido de la habitación.</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>Los puntos atenuados estaban cerca del ruido propio de la habitación, así que son estimaciones.</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>Las velocidades marcadas con un triángulo tienen un pitido apreciable y cuentan como algo más fuertes.</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>%n calibración combinada</numerusform>
            <numerusform>%n calibraciones combinadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 velocidad</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n velocidad</numerusform>
            <numerusform>%n velocidades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>Creando un perfil para tu Mac…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>Esperando a los sensores…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>Creado por %1 para %2 · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Perfil estándar de Aerlo · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>Creado por el modelo de lenguaje local para %1 · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chasis</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>Placa lógica</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>Sistema de refrigeración</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>Electrónica de potencia</translation>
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
        <translation>Inalámbrico y E/S</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>Grande y retiene el calor mucho tiempo</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>La carcasa de aluminio que reparte el calor</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>Muestra lo caliente que está el interior de tu Mac</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>Lleva el calor del chip al aire</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>Se calienta de forma constante mientras alimenta tu Mac</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>Piezas pequeñas justo al lado del chip</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>Se calienta al guardar y cargar archivos</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>Se calienta rápido; solo cuenta el calor sostenido</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>Piezas pequeñas que apenas afectan al conjunto del Mac</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>Precisión limitada</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>Hay pocos sensores disponibles, así que es una estimación aproximada.</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>Buena precisión</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>Los sensores cubren partes de tu Mac.</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>Alta precisión</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>Los sensores cubren la mayor parte de tu Mac.</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>No hay ningún modelo de lenguaje local configurado.</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>Configura un modelo de lenguaje local para obtener un perfil hecho para tu Mac.</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>El modelo de lenguaje todavía se está preparando.</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>El modelo de lenguaje no está disponible en este momento.</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>El modelo de lenguaje no ha podido crear un perfil, así que se usa el perfil estándar de Aerlo.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>El perfil estándar de Aerlo para este tipo de Mac.</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1 ha ajustado este perfil para tu Mac.</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>El modelo de lenguaje local ha ajustado este perfil para tu Mac.</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Mejora</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Comprobación de estado</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>En la curva</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Velocidades medidas</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Lo más fuerte</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB sobre la velocidad más silenciosa</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>Cambió %1 dB durante la comprobación</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>Modo Ruido</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>Forma parte de la curva en uso</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>No forma parte de la curva en uso</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>Forma parte de la curva del modo Ruido, que se reconstruye con los registros restantes. El estado de los ventiladores ya no se comparará con él.</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>El estado de los ventiladores ya no se comparará con él.</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 velocidad</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n velocidad</numerusform>
            <numerusform>%n velocidades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>Global</translation>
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
        <translation>Batería</translation>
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
        <translation>La fuente «Global» muestra lo caliente que está tu Mac en conjunto.</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>La fuente «CPU» usa el núcleo de procesador más caliente.</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>La fuente %1 usa su sensor más caliente.</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>«Auto» es suave cerca del objetivo y rápido cuando la temperatura está lejos de él.</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>«Gradual» cambia la velocidad despacio y en silencio; la temperatura puede desviarse durante más tiempo.</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>«Rápida» mantiene la temperatura ajustada; los cambios de velocidad se notan más.</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>Preparándose para %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Por debajo del objetivo</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>En el objetivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Gradual</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Manteniendo %1</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>Sin mantener</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>El modo Temperatura está seleccionado, pero macOS está controlando los ventiladores.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>Auto para Concentración</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>Gradual para Concentración</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>Rápida para Concentración</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1 Objetivo ajustable de %2 a %3. %4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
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
        <translation>Batería</translation>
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
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Enfriando</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Por debajo del objetivo</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>En el objetivo</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>Error en la acción · Abrir Aerlo</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>Abre Aerlo para actualizar</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Mantener %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>Mantener el ruido de los ventiladores por debajo de %1</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>Poner los ventiladores al %1</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>Mantener la temperatura a %1</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Mantener %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Botón %1, vacío</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>Botón %1, %2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>Botón %1 · Vacío</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>Lo más silencioso</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
</TS>
