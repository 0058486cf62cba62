<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>Quiet when you want it. Cool when you need it.</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Welcome Screen</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>See the introduction and setup again.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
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
        <translation>Guides and answers to common questions.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>See the sensors Aerlo found and export a diagnostic report.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>Uninstall Aerlo</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Bin.</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin. Made for quiet, cool computers.</translation>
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
        <translation>About Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Quit Aerlo</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Fan Control</translation>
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
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Help Centre</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>Uninstall Aerlo…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>All Fans</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>Hide individual fans</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>Control fans individually</translation>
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
        <translation>Before You Start</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>Fans run up to full speed during calibration, then go back to how they were set.</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>Find a quiet room</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>Keep the microphone where it&apos;ll be</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>Use the same microphone and keep the Mac where you normally use it.</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>Allow about 10 minutes</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>Calibrating</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>Measured So Far</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>Delete this record?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>No Records Yet</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>Calibrating noise or checking fan health adds a record.</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation>Stay quiet nearby. Stopping returns the fans to how they were set.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Install the helper in Fan Control first.</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>Delete this result?</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</translation>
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
        <translation>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation>No fans found</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>This Mac doesn&apos;t report any controllable fans.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>Can&apos;t reach the SMC</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>Cooling Preference</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>Choose how Aerlo balances temperature stability and fan noise.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preference</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Quieter</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>Balances temperature stability, fan noise and cooling responsiveness.</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Precise</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>Prioritises keeping your Mac close to the target temperature.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>DetailSheet</name>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>DiagnosePage</name>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>Detected Sensors</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Diagnostic Report</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>Save a file you can send to help Aerlo support your Mac.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Quit Widget</source>
        <translation>Quit Widget</translation>
    </message>
</context>
<context>
    <name>FanControlSettings</name>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>Set to Auto on Sleep</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>The helper is the background component that changes fan speed. It runs as a system service.</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>Turn off Set to Auto on Sleep?</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>Uninstall the helper?</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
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
        <translation>Current Focus</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>Focus Rules</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>Adjust Fans During Focus</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>Applies whenever any Focus is on.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>Applies in every mode while a Focus is on, except Max.</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>Fan Speed Limit</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>The fastest Aerlo runs the fans.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>Used instead of your usual responsiveness while a Focus is on.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Responsiveness</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>How quickly fan speed follows the temperature.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Noise Limit</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>The loudest the fans may be, above the quietest speed.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Launch at Login</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>Open Aerlo automatically when you log in.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>At least one stays on, so Aerlo is always reachable.</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Show in Taskbar</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Show Tray Icon</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>Shows the fastest fan&apos;s speed when you point at it.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>Also used by Aerlo&apos;s widgets.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <source>Fan %1</source>
        <translation>Fan %1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>Fan Health</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>New Whine</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>A tone that wasn&apos;t there at the first check.</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>Loudness Over Time</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Top Speed</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Check Fan Health</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Check Now</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Calibration Records</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>Optional · You can change these later</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>Uninstall Helper</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Install Helper</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Ask Again</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Reinstall Helper</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>More Information</translation>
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
        <translation>Language</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>App Language</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>Restart to Apply</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerlo shows the new language after it reopens.</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>Restart Aerlo</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>Widgets use the same language as Aerlo.</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>Reset Thermal Learning</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>Forgets how your Mac heats and cools.</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>Reset Usage Learning</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>Forgets your usage patterns and workloads.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>Stays on This Mac</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>Reset thermal learning?</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>Reset usage learning?</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
</context>
<context>
    <name>LiveActivity</name>
    <message>
        <source>Holding %1</source>
        <translation>Holding %1</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>%1° above %2</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>above target</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Cooling Down</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>Fan Health Check</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>Noise Calibration</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Couldn&apos;t finish</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>Open Aerlo for details.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermal Benchmark</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Temperature Mode</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark interrupted</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>About %1 min left</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>fan speed</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>min left</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>Open Aerlo to save the result.</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>Noise curve ready</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>loudest</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Check finished</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>since the first check</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Target %1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>Benchmark finished</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>over target</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 done</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Listening to silence</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Playing test sound, step %1 of 3</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>Listening, take %1</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Getting ready</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>Waiting for the fans to stop</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>Waiting for the fans to settle</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>Cooling Down</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>Keep on Standby</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>First check</translation>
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
        <translation>Microphone</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn't change them.</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>Check Microphone</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>Since Calibrating</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
</context>
<context>
    <name>ModesPage</name>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>Pin the fans at any speed, or Max.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>Pick a target and Aerlo keeps adjusting the fans to hold it.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>Never louder than the level you choose.</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>Switch any time. Auto always hands the fans back to macOS.</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Three ways to run
your fans.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Update to %1</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Quit Aerlo</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>Fan speed (RPM)</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>dB above quietest so far</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>dB above quietest</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>Points appear as each speed is measured</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>Noise Limit</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>Noise Limit</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>Maximum Noise</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>The loudest the fans may be, above the quietest speed.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrated</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>Not Calibrated</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Measure how loud your fans are at each speed.</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Recalibrate</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>How closely the curve matched speeds it wasn&apos;t built from.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Improve Calibration</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>Improve</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>Remove Calibration</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>Noise mode stays unavailable until you calibrate again. Records stay in Health.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>Measured Noise</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>Remove the noise calibration?</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Calibrate Noise Mode</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>Target Noise</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>Not enough comparable data</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>Permission</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>Aerlo can notify once your desktop runs a notification service.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>Allow Notifications</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>Time Sensitive</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>Notify Me About</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>Turn on Check Automatically in Updates to be notified about new versions.</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>New Versions</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>When a new version of Aerlo is ready to install.</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>Fan Check Reminders</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>A reminder to recheck your fans, repeated until you do.</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>How Often</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Continue without sharing</source>
        <translation>Continue without sharing</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>Welcome to Aerlo</translation>
    </message>
</context>
<context>
    <name>OptionalPermissions</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>When an update is ready</source>
        <translation>When an update is ready</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>This desktop has no notification service.</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>Focus status</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>Quieter fans during Focus</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>Only to calibrate Noise mode</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>The sound server has no microphone to record from.</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>Overall Temperature</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>Profile for This Mac</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Overall Temperature Profile</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>See how much each part of your Mac counts.</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>Waiting for sensors…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Parts of Your Mac</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>Verified Performance</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>Measured on this Mac, under comparable conditions.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Learning Data</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>What Aerlo keeps, and resetting it.</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Advanced Diagnostics</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>Model checks, predictions and limits, in detail.</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>Comparable Measurements</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Advanced Optimisation</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>Each Feature on Its Own</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>Everyday Observations</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Cooling</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Estimates</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>Worked out from the models, not measured.</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>Predicted Benefit</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Evaluate</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermal Benchmark</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Evaluate cooling performance on your Mac with controlled workloads.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Running…</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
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
        <translation>Check for Improvements</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>Trains and checks the models now instead of waiting for your Mac to be idle.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Check Now</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>What&apos;s Needed</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>Technical Details</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>Corrections, planning time, forecast models</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>Control Path</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>Sustained Workloads Model</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>Usage Patterns Model</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>Open at Login</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>Keep your fan settings running.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Update Automatically</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>Show In</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Tray</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Taskbar</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>You can change these in Settings later.</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Last thing.
Make it feel right.</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>This desktop has no tray, so Aerlo shows in the taskbar.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>Export Sensor Report</translation>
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
        <translation>No sensor</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>Loading release notes</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>Release Notes Unavailable</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>No Release Notes Yet</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Translating</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Show Original</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>Show Translation</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Not yet</translation>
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
        <translation>Changes can&apos;t be saved: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>The helper runs in the background and needs your approval once. %1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Background Helper</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>Background item</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SharedDataSheet</name>
    <message>
        <source>Shared Data</source>
        <translation>Shared Data</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>This is exactly what Aerlo sends with your current settings.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Upload Now</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>No report server is set, so nothing is uploaded.</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>The report server didn&apos;t accept the reports. Try again later.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>Nothing has been sent yet.</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>Last sent %1.</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>Share Analytics</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Your Mac&apos;s model and how you use Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Share Improvement Data</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Fan, sensor and noise measurements from this Mac.</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>Private by Design</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>See how Aerlo manages privacy</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Help make Aerlo
better for your Mac.</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>Analytics &amp; Improvements</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>Share Analytics</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Your Mac&apos;s model and how you use Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Share Improvement Data</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Fan, sensor and noise measurements from this Mac.</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>View Shared Data</translation>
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
        <translation>Let macOS control the speed</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>Run at full speed</translation>
    </message>
</context>
<context>
    <name>SlotPanel</name>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Noise Limit</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>Calibrate Noise mode in Fan Control first.</translation>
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
        <translation>Temperature Mode</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>Temperature Source</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>What the target temperature applies to.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Responsiveness</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>How quickly fan speed follows the temperature.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>Intelligent cooling that learns and adapts. All learning stays on this Mac.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Cooling</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>Adapts cooling to how your Mac heats and cools.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipate Workloads</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>Prepares cooling before heat builds up.</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>Cooling Preference</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>Balances temperature stability and fan noise.</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Learning &amp; Insights</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>Explore what Aerlo has learned.</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermal Benchmark</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Evaluate cooling performance on your Mac with controlled workloads.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Progress</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark interrupted</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>Quick Benchmark</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>Comprehensive Benchmark</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>Before You Start</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>Needs Temperature mode holding a target, and power connected.</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Your Mac will get warm</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>Last Result</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>By Configuration</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>Average degree-minutes over target across the workloads; lower is better.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation>Thermal Models</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>First check</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>After %1 hours of recordings</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>Weakest prediction</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Holding</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>Appears after a little use of Temperature mode.</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>Thermal Response</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>How quickly each component responds to changes in workload and cooling.</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>Heat Sensitivity</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>Cooling Effectiveness</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>Estimated temperature reduction from maximum fan speed under reference conditions.</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>Thermal Model</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Cooling</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>Prediction Check</translation>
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
        <translation>Enable helper in Aerlo</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>No fans found</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Your Mac, at a glance</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>Open Aerlo to connect your sensors.</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>No fans</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Aerlo Widget</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>Collecting trend…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>This page is not available in this version of Aerlo yet.</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>Uninstall Didn&apos;t Finish</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>Uninstall Aerlo?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>Returns the fans to automatic control and removes Aerlo&apos;s helper.</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>Deletes your settings, learning and calibration records from this computer.</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>Moves Aerlo to the Bin and quits.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Uninstall</translation>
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
        <translation>Software Update</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerlo checks when it opens and every few hours while it runs.</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>Check Automatically</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>Look for new versions in the background.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>See what changed in each version.</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>Show After Updating</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>Open What&apos;s New automatically the first time Aerlo runs after an update.</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Install Update</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Show in Files</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Software Update</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
</context>
<context>
    <name>VersionRow</name>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Open in Browser</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Quiet when you want it.
Cool when you need it.</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>Widget size</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Quick Actions</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>Preview the widget in clear mode</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipate Workloads</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>Usage Patterns</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>Sustained Workloads</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>Learned Activities</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>Nothing Learned Yet</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>Use your Mac as usual, and activities appear here.</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>Nothing Seen Often Yet</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>Activities appear here once they&apos;ve been seen a few times.</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>All Activities</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>Average system power in the first minute after each app gets going.</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>Validating</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Observing</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>Refining</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Advanced Optimisation</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermal Benchmark</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>On %1: %2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Fan %1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>Recent %1 temperature trend</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>No fans found</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Holding %1</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>Holding %1 at %2</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>Open Aerlo</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>Last reading</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>Needs more observations</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>Prepares cooling</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>Still learning its pattern</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>Working hard</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>In front</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>Seen once</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>%1 seen, including %2 with too few observations to rely on.</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>%1 seen, highest power first.</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>Seen %n time</numerusform>
            <numerusform>Seen %n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1 is available</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>Update now to get the latest fixes and features.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerlo is quitting.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>No web browser could open %1.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerlo is quitting. Waiting a few seconds for it to end…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerlo is still quitting. Try again in a moment.</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerlo does not open the address %1 (longer than %2 bytes).</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerlo opens the first %1 addresses it is given; %2 more were left out.</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerlo does not open the address %1.</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>Unknown quick action &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>The value of a quick action must be a finite number.</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>A speed is a fraction of the fans&apos; range, from 0 to 1.</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Open Aerlo and enable its helper before changing fan speeds.</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>The benchmark ended before completing (%1). No results were saved.</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Quick</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>Comprehensive</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>%1 benchmark, %2, target %3.</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>Holds the target better than standard</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>Never clearly worse on any workload</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>Quieter at the same temperature</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>Never hotter than standard</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>About %1 min.</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>Ending…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Speeds Measured</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>How closely the curve matched speeds it wasn&apos;t built from.</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Loudest</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB above the quietest speed</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>Compared with the First Check</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>Above zero means louder at the same speeds.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Not Checked</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>Plays a short test sound to check the microphone&apos;s readings.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>Couldn&apos;t Hear the Test Sound</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>Readings Are Reliable</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>Readings May Be Off</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>No input device</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>Input level %1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>Input level not reported</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>Reads within %1 dB of calibration day. Your curve still fits this setup.</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Improve Calibration</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Measures again and combines it with earlier calibrations for a more accurate curve.</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>Saving combines this with your earlier calibrations for a more accurate curve.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Check Fan Health</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Listens to your fans and saves a record to compare with later.</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>Saving adds this check to Fan Health and makes Noise mode more accurate.</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Calibrate Noise Mode</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Measure how loud your fans are at each speed.</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>Getting to Know Your Mac</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>Insights appear after a little use.</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Your Mac&apos;s Cooling Profile</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>Still Learning the Fans</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>Aerlo knows how your Mac warms up and is still learning the fans.</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>The value must be a number.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>Calibrate Noise mode in Aerlo first</translation>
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
        <translation>Hold %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>The helper was installed but did not respond.</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>The sensors couldn&apos;t be read, so there is no report to export.</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>The report couldn&apos;t be saved: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>Couldn&apos;t change Launch at Login: %1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>Your Mac isn&apos;t answering. Try again in a moment.</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>Very hot, fans at full speed</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>Fans resting</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>Target out of reach, macOS is running the fans</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>Limited by Focus</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>Limited by your noise limit</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Aerlo Sensors </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>Not confident enough to use yet.</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>Learning how your Mac responds to heat.</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>In use while its latest learning is checked.</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>Using an earlier version that predicted better.</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>Tunes fan speed with what it has learned.</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>Turned off. Keeps learning in the background.</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>Forecasts how demanding work develops once it starts. Keeps improving.</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>Ready for its first training while your Mac is idle and plugged in.</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>%1 of %2 days of observations before its first training.</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>%1 of %2 workload observations before its first training.</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>Collecting notes on how you use this Mac.</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>This takes a few seconds.</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>Predicting upcoming work without affecting the fans until it proves accurate.</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>Checking its live predictions and their effect on cooling.</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>Qualified. It contributes once Advanced Optimisation is active.</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>Gives early warning of upcoming heavy work.</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>Prepares cooling for work it has learned to expect.</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>Prepares cooling for apps it knows well; its forecasts are still learning.</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>Learning how demanding workloads develop.</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>The Thermal Benchmark is running.</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>Checking its predictions against your recorded temperatures.</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>Predicting without changing fan speed until its predictions prove accurate.</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>Makes small, checked corrections of up to %1 of fan speed.</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>Turns on with Adaptive Cooling or Anticipate Workloads.</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>This Mac doesn&apos;t report what it needs.</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>Not better than standard cooling on this Mac yet, so it only observes.</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermal</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>Workloads</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Adaptive Cooling</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>Learns how your Mac heats and cools.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipate Workloads</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>Learns which work is coming and how it develops.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Advanced Optimisation</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>Plans small fan corrections ahead, using both.</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>Summary by %1</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>checked against recorded temperatures</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimate</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>Learned for %1. All learning stays on this Mac.</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>Learns recurring usage patterns to anticipate upcoming workloads.</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>Learns how demanding workloads develop and how long they typically last.</translation>
    </message>
    <message>
        <source>With</source>
        <translation>With</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Without</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>Corrections were actually in force for %1 of the time they were available.</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Not in use</translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>It wouldn&apos;t have changed fan speed at any of them.</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>Summary by the local language model</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>An estimate from replaying %n moment of your recorded temperatures through the planner, not a measurement.</numerusform>
            <numerusform>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>Quietest</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · up to %2 speed</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>No Limit</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>Same as System</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>Fans won&apos;t go faster while a Focus is on</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>Noise limit +%1 dB, set in Noise settings</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>Focus</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>noise limit</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>Limited to %1 by %2</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>Open Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Quit Aerlo</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</translation>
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
        <translation>Time over target</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>Average overshoot</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>Overshoot per hour</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>Average fan activity</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>Significant speed changes</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>%1 per hr</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>Fan movement</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>%1 per min</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>Time measured</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>Calibration stopped because the Mac stopped answering. Nothing was saved.</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>No microphone is available.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>The microphone could not be opened.</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>The test sound could not be played.</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>The microphone can&apos;t be checked here.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>The microphone couldn&apos;t hear the test sound clearly.</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>Not enough readings to judge.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>10 dB steps read as %1 dB, so readings are reliable.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>The two passes differed at %1, so it&apos;s measured again.</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>The helper must be installed to calibrate.</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>It&apos;s too loud to calibrate. Try again somewhere quieter.</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>The curve was %1 dB off at %2, so that speed is added.</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>The microphone&apos;s level changed by %1 dB during calibration.</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>Another sound was filtered out. Listening again.</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>Other sounds kept interrupting. Try again when the room is quiet.</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>Going up</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>Going down</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>Too loud</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>Fans stopped</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Speed %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Listening to silence</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Playing test sound, step %1 of 3</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · listening, take %2</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>Waiting for the fans to stop</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · waiting for the fans to settle</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · measured</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Getting ready</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>Fans at %1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>nothing playing</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>Fans at %1 RPM. The room is measured with the fans off.</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>Checking the microphone again</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>Checking the microphone</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>Measuring the room again</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>Measuring the room</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>Pass 1 of 2 · slowest to fastest</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>Pass 2 of 2 · fastest to slowest</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>Measuring around peaks</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>Checking the curve</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 done</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>%1 done · about %2 min left</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>Get Started</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>Start Using Aerlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>The helper is installed and allowed.</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>Approve it when your system asks for your password. Aerlo notices as soon as you do.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Ask Again</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>First install the helper. Your system may ask for your password.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Install Helper</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>All set.
Aerlo can run your fans.</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Allow Aerlo
to control your fans.</translation>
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
        <translation>Target %1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>Target %1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>Focus limit · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>Noise limit · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>Target %1 Temperature</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Now %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>%1 temperature</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Holding %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Cooling down</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>Below target, fans easing off</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · Limited</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>Now about %1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>Estimated fan noise</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>Calibrating. Fan control is paused.</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>Above target</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Below target</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>Noise %1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>%1 temperature. Change the source in Settings.</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>Focus is on: fans are limited to %1.</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>Focus is on: your Focus settings apply.</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>Helper Needs Reinstalling</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Reinstall Helper</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>Approval Required</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Ask Again</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>Helper Required</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>Changing fan speeds needs a background helper, which runs while Aerlo is open.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Install Helper</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Fan %1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOS is controlling the fans. Drag to set a target noise.</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOS is controlling the fans. Drag to set a target temperature.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>The fans are following Noise mode. Drag to set a target noise instead.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>The fans are following Noise mode. Drag to set a target temperature instead.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>The fans are following Temperature mode. Drag to set a target noise instead.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>The fans are following Temperature mode. Drag to set a target temperature instead.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>The fans are following Speed mode. Drag to set a target noise instead.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>The fans are following Speed mode. Drag to set a target temperature instead.</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>Helper Not Responding</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>Anticipate Workloads on</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>Enough recordings</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>Temperature changes seen</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>Counted at the next check</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>From %1 of %2 sessions</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>Waiting for data</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1 min: %2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>Predictions beat &quot;no change&quot;</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>Live prediction checks</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>After predictions pass</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Thermal Benchmark</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Running…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>Out of date</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Not run</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>Overall rarely changes by 1 °C, so this can take a while.</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>%1 needs %2 changes of at least 1 °C in its latest recordings.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>Nearly ready</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Observing</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>Not better</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>Not enough data</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>%1 min ahead</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>%1 of %2 temperature changes seen</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>Standard model</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>Earlier standard model</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>One-stage model</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>Two-stage model</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>No model yet</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Advanced Optimisation</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>Correction limit</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>Reductions allowed</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>Last correction</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>Planning time (95th percentile)</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>Prediction checks</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1 · skill %2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>15-minute error</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>Gate A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Not passed</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>Duration model</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Observations</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>Live forecasts</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Skill</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>Precision · recall</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>False alarms</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Calibration error</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>Typical warning</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>Thermal replay</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>Live predictions</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>Training attempts without improvement</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1 session · %1 h</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%n session · %1 h</numerusform>
            <numerusform>%n sessions · %1 h</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1 session, %1 h recorded · %2 · Standard model set aside</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n session, %1 h recorded · %2 · Standard model set aside</numerusform>
            <numerusform>%n sessions, %1 h recorded · %2 · Standard model set aside</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1 session, %1 h recorded · %2 · Standard model rolled back</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n session, %1 h recorded · %2 · Standard model rolled back</numerusform>
            <numerusform>%n sessions, %1 h recorded · %2 · Standard model rolled back</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1 session, %1 h recorded · %2 · Standard model in use</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n session, %1 h recorded · %2 · Standard model in use</numerusform>
            <numerusform>%n sessions, %1 h recorded · %2 · Standard model in use</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1 change</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n change</numerusform>
            <numerusform>%n changes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1 session</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 · %4</source>
        <extracomment>%1 the model&apos;s skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.</extracomment>
        <translation>%1, at worst %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Open Aerlo and enable its helper before changing fan speeds.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>Aerlo couldn&apos;t be started</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>Improved</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1 new</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>%1 improved</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>%1 fixed</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 change</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>The release notes couldn&apos;t be loaded (the server answered %1).</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>The release notes are in a format this version of Aerlo can&apos;t read.</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>The release notes couldn&apos;t be loaded. Check your internet connection.</translation>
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
            <numerusform>%n change</numerusform>
            <numerusform>%n changes</numerusform>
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
        <translation>Fan Control</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>Live Activity</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>About Aerlo</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Overall Temperature Profile</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Calibration Records</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Learning &amp; Insights</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Learning Data</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Advanced Diagnostics</translation>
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
        <translation>Gradual</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Not calibrated</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrated</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>Calibrated · Limit +%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerlo can control fan speed.</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Not Installed</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>Fan speed can&apos;t be changed until it is installed.</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>Waiting for Approval</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>Approve the helper when your system asks for your password.</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>Needs Reinstalling</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installing</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Not Set Up</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerlo hasn&apos;t asked to send notifications yet.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Not Allowed</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerlo can show notifications.</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>Allowed Quietly</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>Notifications go straight to Notification Centre without a banner.</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Help Centre</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · %2 is available</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>Not Responding</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>Every Month</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>Every 3 Months</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>Every 6 Months</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>Returning the fans to macOS…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>Deleting Aerlo&apos;s data…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>Moving Aerlo to the Bin…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Bin. Drag Aerlo to the Bin to finish.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Bin because it runs from the build folder %1.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Bin because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Bin because its folder %1 holds other programs too. Delete %2 to finish.</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>Quieter</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Precise</translation>
    </message>
</context>
<context>
    <name>aerlo::ThermalTab</name>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation>%1 estimated at %2 W of system power.</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>Enough fan movement seen; still settling the estimate.</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>Needs more recorded sessions before it can be checked.</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>Its predictions were worse than “no change”. Checked %1.</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>First check after %1 hours of recorded temperatures (%2 so far).</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>You&apos;re up to date!</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>A new version of Aerlo is available!</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>Downloading Aerlo %1…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1 is ready to install</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Update Error</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>Aerlo %1 is currently the newest version available.</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>Aerlo %1 is now available; you have %2. Would you like to download it now?</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>The download is checked against the maker&apos;s signature before it is opened.</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>The update information couldn&apos;t be read.</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>The update couldn&apos;t be downloaded. Try again later.</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>The download isn&apos;t the update that was announced, so it was not saved or opened.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>The update couldn&apos;t be saved in your download folder.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>The update server didn&apos;t answer in time. Try again later.</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>The update server answered with the status %1. Try again later.</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>The update information is larger than Aerlo accepts, so it was not read.</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>The page couldn&apos;t be loaded: %1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>This page can only be shown in the browser.</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>The server %1 wasn&apos;t found.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>The server closed the connection.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>The server took too long to answer.</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>A secure connection to the server couldn&apos;t be made.</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>The page wasn&apos;t found on the server.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>The server answered with error %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>The connection to the server failed.</translation>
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
        <translation>Adaptive Cooling</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipate Workloads</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>Temperature held the same, with less fan activity than standard Temperature mode.</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>No clear improvement over standard Temperature mode.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>on battery</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>Temperature mode ended</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>thermal pressure</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>too hot</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>no temperature reading</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>Short burst</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>Sustained work</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>Repeated bursts</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>Graphics work</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>Slow ramp</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Cooling down</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>Recovering</translation>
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
        <translation>Unrecognised Chip</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supported</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>Looking for sensors</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>No temperature sensors found</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>The helper did not answer in time.</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>The connection to the helper was interrupted.</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>The helper&apos;s reply could not be read.</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>The helper connection was closed.</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>The helper is not running.</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerlo may not connect to the helper.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>Couldn&apos;t connect to the helper: %1.</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>Helper unavailable: %1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>The helper could not open the SMC</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>No such fan</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>Could not read the limits of fan %1</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>Your Mac is very hot, so macOS is running the fans until it cools down</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>This Mac has no %1 temperature sensor Aerlo can read</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>Invalid temperature</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>Invalid thermal profile</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>Invalid correction</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>No fan could be driven</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOS did not release fan %1 for manual control</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>The SMC&apos;s fan count could not be decoded</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>The SMC&apos;s fan count is more than a Mac has</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>The helper is already waiting for approval.</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>Authorisation to install the helper was refused.</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>Authorisation to remove the helper was refused.</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>Changing the helper needs pkexec, which could not be started: %1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctl ended with status %1</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>The helper program was not found at %1.</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>Could not save the helper registration: %1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>Could not remove the helper registration: %1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>The login item could not be written: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>The login item could not be removed: %1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>Time to Check Your Fans</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>Allow Aerlo to see when a Focus is on.</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>No Focus is on right now.</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>A Focus is on, so the settings below apply now.</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>A Focus is on.</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>No Limit</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>Calibrate Noise mode to choose a limit for Focus.</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>Not Enough Data</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Healthy</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>Worth Watching</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Needs Attention</translation>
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
        <translation>Not seen at full speed yet. Aerlo notes it whenever this fan runs at Max.</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>%1 RPM at full speed, %2 RPM in %3.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Install the helper in Fan Control first.</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Listens to your fans and saves a record to compare with later.</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>Last checked %1. It&apos;s a good time to check again.</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>Last checked %1. Checking every few months is plenty.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>None yet</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>Your fans sound the same as in %1. Nothing to do.</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>Your fans no longer reach their top speed. Consider having them looked at.</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>Not checked</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Measures again and combines it with earlier calibrations for a more accurate curve.</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>Uses a different microphone, so it starts a new curve. Recalibrate instead.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>Install the helper in Fan Control before calibrating.</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>Room noise is removed.</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>Speeds marked with a triangle have a noticeable whine and count as a little louder.</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>%n calibration combined</numerusform>
            <numerusform>%n calibrations combined</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 speed</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n speed</numerusform>
            <numerusform>%n speeds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>Creating a profile for your Mac…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>Waiting for sensors…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>Made by %1 for %2 · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Aerlo&apos;s standard profile · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>Made by the local language model for %1 · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chassis</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>Logic board</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>Cooling assembly</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>Power electronics</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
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
        <translation>Wireless and I/O</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>Large, and holds on to heat for a long time</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>The aluminium body that spreads heat around</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>Shows how warm it is inside your Mac</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>Carries heat from the chip out to the air</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>Warms up steadily while powering your Mac</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>Small parts right next to the chip</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>Warms up when saving and loading files</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>Heats up fast; only lasting heat counts</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>Small parts that barely affect the whole Mac</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>Limited Accuracy</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>Few sensors are available, so this is a rough estimate.</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>Good Accuracy</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>Sensors cover parts of your Mac.</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>High Accuracy</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>Sensors cover most of your Mac.</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>No local language model is set up.</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>Set up a local language model to get a profile made for your Mac.</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>The language model is still getting ready.</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>The language model isn&apos;t available right now.</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>Aerlo&apos;s standard profile for this kind of Mac.</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1 adjusted this profile for your Mac.</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>The local language model adjusted this profile for your Mac.</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Improvement</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Health Check</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>In Curve</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Speeds Measured</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Loudest</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB above the quietest speed</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>Changed by %1 dB during the check</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>Noise Mode</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>Part of the curve in use</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>Not part of the curve in use</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>Fan health won&apos;t compare against it any more.</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 speed</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n speed</numerusform>
            <numerusform>%n speeds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>Overall</translation>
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
        <translation>Battery</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>Memory</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>Overall shows how warm your Mac is as a whole.</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>CPU uses the hottest processor core.</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>%1 uses the hottest %1 sensor.</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>Auto is gentle near the target and quick when the temperature is far from it.</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>Gradual changes speed slowly and quietly; the temperature can drift for longer.</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>Fast holds the temperature tightly; fan speed changes are more noticeable.</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>Getting ready for %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Cooling down</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Below target</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>On target</translation>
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
        <translation>Fast</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Holding %1</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>Not Holding</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>Temperature mode is selected, but macOS is controlling the fans.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>Auto for Focus</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>Gradual for Focus</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>Fast for Focus</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1 Targets from %2 to %3. %4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>Overall</translation>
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
        <translation>Battery</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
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
        <translation>Hold</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Cooling down</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Below target</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>Action failed · Open Aerlo</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>Open Aerlo to update</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Hold %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>Keep fan noise under %1</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>Set fans to %1</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>Hold temperature at %1</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>None</translation>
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
        <translation>Hold</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Hold %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Button %1, empty</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>Button %1, %2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>Button %1 · Empty</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Button %1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>Quietest</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
</context>
</TS>
