<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool when you need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seen %1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AerloMenuBar</name>
    <message>
        <source>Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationInstructions</name>
    <message>
        <source>Before You Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailSheet</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosePage</name>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvaluateSection</name>
    <message>
        <source>Evaluate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FanControlSettings</name>
    <message>
        <source>Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusPage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <source>Fan %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local language model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An estimate from replaying %1 moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widgets follow your system&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarPanel</name>
    <message>
        <source>Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricTable</name>
    <message>
        <source>Time over target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicrophoneSection</name>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModesPage</name>
    <message>
        <source>Three ways to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your fans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lets update notifications through while a Focus is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Often</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo can run your fans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to control your fans.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Continue without sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionalPermissions</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When an update is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelLogic</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set a target temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set a target noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fans are following %1. Drag to %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipate Workloads on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sessions · %2 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 changes from %4 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rolled back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sessions, %2 h recorded · %3 · Standard model %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Last thing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it feel right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionWeightRow</name>
    <message>
        <source>No sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLogic</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Help make Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>better for your Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliderControls</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let macOS control the speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool when you need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Mac is always protected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>if it overheats, macOS takes back control of the fans.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No input device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · about %2 min left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::benchmarkTexts</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::diagnoseTexts</name>
    <message>
        <source>%1 · macOS %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognised Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not seen at full speed yet. Aerlo notes it whenever this fan runs at Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>%1 calibrations combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 speeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by Apple Intelligence for %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 speeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Targets from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
