<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_AU" sourcelanguage="en">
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
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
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
    <name>MainWindow</name>
    <message>
        <source>Aerlo</source>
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
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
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
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo shows your Mac&apos;s temperatures and fan speeds and lets you choose how the fans run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerlo&apos;s settings are on their way.</source>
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
    <name>aerlo::KitLogic</name>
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
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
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
</context>
<context>
    <name>aerlo::PanelLogic</name>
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
        <source>Turn on Aerlo under Login Items &amp; Extensions in System Settings to allow its helper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. macOS will ask you to allow it in System Settings.</source>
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
</TS>
