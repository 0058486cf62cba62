<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>想安静时，它很安静。需要降温时，它很凉爽。</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>欢迎屏幕</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>再次查看介绍和设置。</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重新查看</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>指南和常见问题解答。</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>查看Aerlo找到的传感器并导出诊断报告。</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法律信息</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>卸载Aerlo</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>移除辅助程序和Aerlo的所有数据，然后将Aerlo移到废纸篓。</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin。为安静、凉爽的电脑而生。</translation>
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
        <translation>关于Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>退出Aerlo</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>风扇控制</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>卸载Aerlo…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>所有风扇</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>隐藏单个风扇</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>单独控制风扇</translation>
    </message>
</context>
<context>
    <name>BenchmarkTrace</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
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
        <translation>开始之前</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>校准期间风扇会升至全速，然后恢复原来的设置。</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>找一个安静的房间</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>短暂的声音会被过滤，但空调等持续噪声会抬高每个读数。</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>麦克风保持在原位</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>使用同一个麦克风，并将Mac放在你平时使用的位置。</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>预留约10分钟</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerlo会将13个转速各测量两次，在需要处增加额外转速，然后检查自己的曲线。</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>正在校准</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>目前已测量</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>删除此记录？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>标记为“用于曲线”的记录会合并用于噪声模式。使用同一麦克风的所有记录都会用于比较风扇健康。</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>尚无记录</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>校准噪声或检查风扇健康会添加一条记录。</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation>请在附近保持安静。停止后风扇会恢复原来的设置。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>请先在“风扇控制”中安装辅助程序。</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>删除此结果？</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>测量不会被存储，噪声模式和健康都不会改变。</translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation>“活跃”表示已通过认定，只要温度模式保持目标就会发挥作用。其他功能会继续学习，但不影响风扇。</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation>未找到风扇</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>此Mac未报告任何可控制的风扇。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>无法连接 SMC</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>模拟 Mac 在 %1 没有响应，因此 Aerlo 无法读取其风扇。请使用 scripts/launch 启动 Aerlo，它会先启动模拟 Mac。</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>散热偏好</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>选择Aerlo如何平衡温度稳定性和风扇噪声。</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>偏好</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>无论选择哪种偏好，Mac的过热保护始终有效。实际温度和风扇噪声仍取决于你的工作负载和环境。</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>更安静</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>优先保持风扇安静、减少转速变化，允许在安全范围内短暂的温度波动。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>平衡温度稳定性、风扇噪声和散热响应速度。</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精确</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>优先让Mac接近目标温度。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>DetailSheet</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>DiagnosePage</name>
    <message>
        <source>Sensors</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>检测到的传感器</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>诊断报告</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>存储一个文件，你可以发送它以帮助Aerlo支持你的Mac。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>Aerlo在此Mac上读取的SMC键，按测量内容分组。</translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Quit Widget</source>
        <translation>退出小组件</translation>
    </message>
</context>
<context>
    <name>FanControlSettings</name>
    <message>
        <source>Modes</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>睡眠时设为自动</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>电脑睡眠时将风扇交还给系统，唤醒后重新设置你的模式。</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>辅助程序</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>辅助程序是更改风扇转速的后台组件。它作为系统服务运行。</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>辅助程序是更改风扇转速的后台组件。它在Aerlo打开期间于你的会话中运行。</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>关闭“睡眠时设为自动”？</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>电脑睡眠时，风扇会保持Aerlo设置的转速，在唤醒之前无法调整。</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>卸载辅助程序？</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>风扇会恢复自动控制，重新安装辅助程序之前Aerlo无法更改风扇转速。</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation>当前专注模式</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>专注模式规则</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>专注模式期间调整风扇</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>只要开启任何专注模式即适用。</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>专注模式开启时，在除最大以外的所有模式下适用。</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>风扇转速上限</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>Aerlo运行风扇的最高转速。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>专注模式开启时，用于替代你通常的响应速度。</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>响应速度</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>风扇转速跟随温度变化的快慢。</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>噪声上限</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>风扇相对于最安静转速可达到的最大音量。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>登录时自动打开Aerlo。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>至少保留一项开启，确保始终能访问Aerlo。</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>在任务栏中显示</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>关闭时：Aerlo的窗口不出现在任务栏中，可通过托盘图标打开。</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>显示托盘图标</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>指针悬停时显示最快风扇的转速。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>也用于Aerlo的小组件。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <source>Fan %1</source>
        <translation>风扇%1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>风扇健康</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerlo会比较风扇在相同转速下的音量随时间的变化。每次检查时播放的测试音可避免麦克风位置造成偏差。</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>新出现的啸叫</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>首次检查时没有的音调。</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>音量变化</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>每个点代表一次检查，与首次检查相比。高于零表示在相同转速下更响。阴影带内的变化属于正常波动。</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>最高转速</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>每当风扇全速运行时，Aerlo都会记录其转速，因此变慢的风扇在两次检查之间也会显现。无需麦克风。</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>检查会像校准噪声一样在每个转速下聆听风扇，约需10分钟。请在安静的房间进行，并将麦克风保持在平时的位置。每次检查还会让噪声模式更准确。</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>检查风扇健康</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>校准记录</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>可选 · 以后可更改</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>卸载辅助程序</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>安装辅助程序</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>再次请求</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>重新安装辅助程序</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>更多信息</translation>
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
        <translation>语言</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>App语言</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>重新启动以应用</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerlo重新打开后将显示新语言。</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>重新启动Aerlo</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>小组件使用与Aerlo相同的语言。</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>还原不会更改你的设置或散热偏好。在Aerlo重新学习期间，温度模式继续使用标准散热。</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>还原散热学习</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>忘记Mac如何升温和降温。</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>还原使用学习</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>忘记你的使用规律和工作负载。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>所有学习都在你的Mac上进行。学习到的使用规律和散热数据保留在此设备上，除非你选择从“诊断”发送诊断报告。</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>保留在此Mac上</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerlo记录哪些App处于忙碌状态以及Mac的耗电量，绝不记录文稿内容、键入内容或浏览记录。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>还原散热学习？</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>移除Aerlo学到的关于Mac升温和降温的内容、记录的温度和模型检查。自适应散热和高级优化将重新开始学习。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>还原使用学习？</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>移除学到的使用规律、活动和工作负载观察。预测工作负载将重新开始学习。此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
</context>
<context>
    <name>LiveActivity</name>
    <message>
        <source>Holding %1</source>
        <translation>保持在%1</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>达到目标</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>比%2高%1°</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>高于目标</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>正在降温</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>风扇健康检查</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>噪声校准</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>无法完成</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>打开Aerlo查看详细信息。</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散热基准测试</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>温度模式</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>基准测试已中断</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>大约还剩%1分钟</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>风扇转速</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>分钟剩余</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>打开Aerlo以保存结果。</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>噪声曲线已就绪</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>最响</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>检查完成</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>自首次检查以来</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>目标%1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>基准测试完成</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>高于目标</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>已完成 %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>正在聆听静音</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>正在播放测试音，第%1步，共3步</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>正在聆听，第%1次</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>正在等待风扇停止</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>正在等待风扇稳定</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>已测量</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>正在降温</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>实时活动只能在Aerlo窗口显示时开始。待机时它已存在，因此“正在降温”可随时出现。它会一直显示，系统会在8小时后结束它；下次打开Aerlo时会重新出现。</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>待机时保留</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>温度模式保持时显示温度，温度升至目标以上时显示“正在降温”。</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>首次检查</translation>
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
        <translation>麦克风</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>检查时会将内建扬声器的音量设为%1数秒，然后恢复你原来的音量。噪声上限是相对值，因此更改输入电平不会改变它们。</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>检查麦克风</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>自校准以来</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
</context>
<context>
    <name>ModesPage</name>
    <message>
        <source>Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>将风扇固定在任意转速，或最大。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>选择一个目标，Aerlo会持续调整风扇以保持目标。</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>绝不超过你选择的音量。</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>随时切换。“自动”始终将风扇交还给macOS。</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>三种方式
运行你的风扇。</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>打开窗口</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>更新到%1</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>退出Aerlo</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>风扇转速（RPM）</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>高于目前最安静的dB</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>高于最安静的dB</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>每测量一个转速就会出现一个点</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>噪声上限</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>噪声上限</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>适用于所有模式：除最大外，Aerlo运行风扇的音量绝不超过此值。超过它的转速在滑块上显示为暗色。</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>最大噪声</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>风扇相对于最安静转速可达到的最大音量。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>测量风扇在每个转速下的音量。</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>重新校准</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>准确度</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>曲线与未用于构建它的转速的吻合程度。</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>改进校准</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>改进</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>移除校准</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>在重新校准之前，噪声模式不可用。记录保留在“健康”中。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>测得的噪声</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>移除噪声校准？</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>在重新校准之前，噪声模式和噪声上限将停止工作。你的记录保留在“健康”中。</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>校准噪声模式</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerlo会测量一次风扇在每个转速下的音量，然后将其保持在你选择的水平之下。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>目标噪声</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>可比较的数据不足</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>桌面运行通知服务后，Aerlo即可发送通知。</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>无法从Aerlo打开桌面的通知设置；请在桌面设置中查找“通知”。</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>允许通知</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>时效性</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>通知我</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>在“更新”中开启“自动检查”即可收到新版本通知。</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Aerlo新版本可供安装时。</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>风扇检查提醒</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>提醒你重新检查风扇，直到你完成检查。</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>更新通知以紧急方式发送；是否在勿扰模式下显示由你的桌面决定。</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>紧急</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Continue without sharing</source>
        <translation>不共享并继续</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>欢迎使用Aerlo</translation>
    </message>
</context>
<context>
    <name>OptionalPermissions</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>When an update is ready</source>
        <translation>更新可用时</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>此桌面没有通知服务。</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>专注模式状态</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>专注模式期间让风扇更安静</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>此桌面不会在勿扰模式开启时通知App。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>仅用于校准噪声模式</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>声音服务器没有可用于录音的麦克风。</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>整体温度</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>“整体”显示Mac整体的温热程度，而不仅是最热的部位。短暂的热量突发会被平滑处理，持续的热量仍会计入。这是估计值，并非测得的温度。</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>此Mac的温度特性</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>整体温度特性</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>查看Mac各部位所占的比重。</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>正在等待传感器…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Mac的各个部位</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>已验证的性能</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>在此Mac上于可比较条件下测得。</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>学习数据</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>Aerlo保留的内容以及如何还原。</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>高级诊断</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>模型检查、预测和限制的详细信息。</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>可比较的测量</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>在匹配的条件下测量，因此差异可归功于Reduvovuviv Uzez+。</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>高级优化</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>在相同设置下，以随机交替的30分钟时段分别比较修正可用和不可用的情况。</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>各功能单独表现</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>来自你上次的全面基准测试：超出目标的度·分钟，越低越好。</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>日常观察</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>来自你自己使用的历史，并非受控测试。目标、温度来源和工作负载可能不同，因此不能说明哪个更好。</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自适应散热</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>使用与未使用自适应散热时的温度模式。</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>温度模式在使用和未使用自适应散热的情况下各运行一小时后显示。</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>估计</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>根据模型推算，而非测量。</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>预期收益</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>评估</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散热基准测试</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>通过受控工作负载评估Mac的散热性能。</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>正在运行…</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation>训练</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>检查改进</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>立即训练并检查模型，而不是等待Mac空闲。</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>所需条件</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>技术细节</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>修正、规划时间、预测模型</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>控制路径</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>辅助程序始终运行标准温度模式。修正叠加在其上，有上限，若不续期会在90秒后失效，且绝不低于仅反馈控制的下限。</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>持续工作负载模型</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>使用规律模型</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>让你的风扇设置保持运行。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>显示于</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>任务栏</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>你以后可以在设置中更改这些。</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>最后一步。
调整到合你心意。</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>此桌面没有托盘，因此 Aerlo 显示在任务栏中。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>导出传感器报告</translation>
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
        <translation>无传感器</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>发布说明</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>正在载入发布说明</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>发布说明不可用</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>尚无发布说明</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>正在翻译</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>显示原文</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>显示翻译</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>尚未完成</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
</context>
<context>
    <name>SaveProblemNotice</name>
    <message>
        <source>Changes can&apos;t be saved: %1</source>
        <translation>无法保存更改：%1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>辅助程序在后台运行，只需你批准一次。%1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>后台辅助程序</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>后台项目</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>SharedDataSheet</name>
    <message>
        <source>Shared Data</source>
        <translation>共享的数据</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>这正是Aerlo在你当前设置下发送的内容。</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>立即上传</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>未设置报告服务器，因此不会上传任何内容。</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>报告服务器没有接受报告。请稍后重试。</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>尚未发送任何数据。</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>上次发送：%1。</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>共享分析数据</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>你的Mac机型以及你使用Aerlo的方式。</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>共享改进数据</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>来自此Mac的风扇、传感器和噪声测量数据。</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>隐私至上的设计</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>共享的数据仅用于改进Aerlo。绝不共享任何敏感信息。</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>了解Aerlo如何管理隐私</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>帮助改进Aerlo，
让它更适合你的Mac。</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>分析与改进</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>共享的数据仅用于改进Aerlo。绝不共享任何敏感信息。</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>共享分析数据</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>你的Mac机型以及你使用Aerlo的方式。</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>共享改进数据</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>来自此Mac的风扇、传感器和噪声测量数据。</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>查看共享的数据</translation>
    </message>
</context>
<context>
    <name>SliderControls</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Let macOS control the speed</source>
        <translation>让macOS控制转速</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>全速运行</translation>
    </message>
</context>
<context>
    <name>SlotPanel</name>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>噪声上限</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>请先在“风扇控制”中校准噪声模式。</translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>温度模式</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>温度来源</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>目标温度所针对的对象。</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>响应速度</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>风扇转速跟随温度变化的快慢。</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>会学习和适应的智能散热。所有学习内容都保留在此Mac上。</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自适应散热</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>根据Mac升温和降温的方式调整散热。</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>预测工作负载</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>在热量积聚之前准备散热。</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>散热偏好</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>平衡温度稳定性和风扇噪声。</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>学习与洞察</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>探索Aerlo学到的内容。</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散热基准测试</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>通过受控工作负载评估Mac的散热性能。</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>请不要操作Mac并保持接通电源。停止后风扇会恢复你设置的温度模式。</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>基准测试已中断</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>基准测试</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>快速基准测试</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>全面基准测试</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>开始之前</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>需要温度模式保持目标，并接通电源。</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Mac会变热</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>风扇声音会很明显。请保持接通电源且不要操作；你可以随时停止，若有任何变化它也会自行停止。</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>上次结果</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>按配置</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>各工作负载超出目标的平均度·分钟；越低越好。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation>散热模型</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>每个模型在其最弱的预测时长上比“温度保持不变”的假设准确多少。所有时长都领先才能使用。点按来源可查看每个预测时长。</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>首次检查</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>记录%1小时后</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>最弱预测</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>保持</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>使用温度模式一段时间后显示。</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>热响应</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>各组件对工作负载和散热变化的反应速度。</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>以时间常数表示：组件完成约三分之二温度变化所需的大致时间。完全稳定需要数倍的时间。</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>“整体”是Aerlo对整台Mac的综合估计，由多个传感器组合而成，并非单个测得的组件。</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>带有印章标记的值已根据你记录的温度检查过。其他为学习得出的估计值。</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>热敏感度</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>风扇处于最低转速时，系统功率每增加10 W的估计温升。</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>根据温度随Mac系统总功率变化的方式学习得出。这是基于模型假设的估计，并不保证每种工作负载都会出现该温升。</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>散热效果</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>在参考条件下，最大风扇转速带来的估计降温幅度。</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>在各组件的常规系统功率下，比较全速风扇与最低转速风扇。实际降温幅度因工作负载和室温而异。</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>散热模型</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自适应散热</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>预测检查</translation>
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
        <translation>在Aerlo中启用辅助程序</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>未找到风扇</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Mac状况一目了然</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>打开Aerlo以连接传感器。</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>无风扇</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Aerlo小组件</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>正在收集趋势…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>此版本的Aerlo尚未提供此页面。</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>卸载未完成</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>卸载Aerlo？</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerlo会移除自身及其在此电脑上存储的所有内容。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>将风扇恢复为自动控制并移除Aerlo的辅助程序。</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>从此电脑删除你的设置、学习内容和校准记录。</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>将Aerlo移到废纸篓并退出。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerlo会在打开时检查，运行期间每隔几小时检查一次。</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>自动检查</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>在后台查找新版本。</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发布说明</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>查看每个版本的更改内容。</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>更新后显示</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>更新后首次运行Aerlo时自动打开“新功能”。</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>此版本的Aerlo无法检查更新：它没有用于验证更新的有效密钥。</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>在“文件”中显示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>VersionRow</name>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>在浏览器中打开</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>想安静时，它很安静。
需要降温时，它很凉爽。</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1你的Mac始终受到保护：%2如果过热，macOS会收回风扇的控制权。</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>小组件尺寸</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>快捷操作</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>在工具栏中选择尺寸，然后点按小组件上的按钮来选择其操作。每种尺寸各自保留按钮，更改会立即显示在你的小组件上。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>以透明模式预览小组件</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>预测工作负载</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>检查这些功能期间学习仍会继续；在证明有帮助之前，两者都不会影响风扇。</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>使用规律</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>持续工作负载</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>学到的活动</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>每个App开始运行后第一分钟的平均系统功率：整台Mac的功率，而非仅该App。</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>尚未学到任何内容</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>照常使用Mac，活动就会显示在这里。</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>尚无经常出现的活动</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>活动出现几次后就会显示在这里。</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>所有活动</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>每个App开始运行后第一分钟的平均系统功率。</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>学习中</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>训练中</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>验证中</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>观察中</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>优化中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>高级优化</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>在随机交替的时段中，修正可用时超出目标的时间为%1，不可用时为%2。</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散热基准测试</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>风扇%1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>最近的%1温度趋势</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>未找到风扇</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>保持在%1</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>将%1温度保持在%2</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>打开Aerlo</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>上次读数</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>需要更多观察</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>正在准备散热</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>仍在学习其规律</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>高负荷运行</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>位于前台</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>见过1次</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>已见%1项，其中%2项观察次数太少，尚不可靠。</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>已见%1项，按功率从高到低排列。</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>见过%n次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1现已推出</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>立即更新以获取最新的修复和功能。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerlo正在退出。</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>没有网页浏览器可以打开 %1。</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerlo正在退出。正在等待几秒让它结束…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerlo仍在运行且没有响应，可能正在退出。正在等待几秒…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerlo仍在退出。请稍后重试。</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerlo仍在运行且没有响应。请退出它（或结束其进程）后重试。</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerlo不会打开地址%1（超过%2字节）。</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerlo只打开收到的前%1个地址；其余%2个已略去。</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerlo已在另一个会话中使用此数据文件夹（%1）运行。请在那里退出后重试。</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerlo无法锁定其数据文件夹（%1）：%2。没有该锁定它不会启动，以免两个副本共用该文件夹。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>Aerlo对其数据文件夹（%1）的锁定已被替换，现由另一个副本持有。此副本将退出。</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerlo不会打开地址%1。</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>未知的快速操作“%1”。</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>快速操作的值必须是有限数字。</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>转速是风扇范围的比例，从0到1。</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>更改风扇转速前，请打开Aerlo并启用其辅助程序。</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>基准测试未完成便已结束（%1）。未保存任何结果。</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>以较早、较宽松的检查运行，因此不用于认定修正。</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>全面</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>%1基准测试，%2，目标%3。</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>比标准更好地保持目标</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>在任何工作负载下都不明显更差</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>相同温度下更安静</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>从不比标准更热</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>约%1分钟。</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>短时突发、持续工作和重复突发。比较标准温度模式与Reduvovuviv Uzez+。</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>增加图形工作和缓慢爬升，并单独测试自适应散热和预测工作负载。</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>正在结束…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>已测转速</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>准确度</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>曲线与未用于构建它的转速的吻合程度。</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>最响</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>比最安静转速高%1 dB</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>与首次检查相比</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>高于零表示在相同转速下更响。</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>播放一段简短的测试音以检查麦克风读数。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>未听到测试音</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>风扇转速高于“自动”，可能会盖过测试音：请将其设为“自动”后再次检查。</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>读数可靠</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>读数可能有偏差</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>无输入设备</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>输入电平%1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>未报告输入电平</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>读数与校准当天相差在%1 dB以内。你的曲线仍适合当前环境。</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>读数比校准当天响%1 dB。如果你移动过Mac或麦克风，请重新校准。</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>读数比校准当天轻%1 dB。如果你移动过Mac或麦克风，请重新校准。</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>改进校准</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>再次测量并与之前的校准合并，得到更准确的曲线。</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>存储后会将其与之前的校准合并，得到更准确的曲线。</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>检查风扇健康</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>聆听风扇并存储一条记录，供以后比较。</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>存储后会将此检查添加到风扇健康，并让噪声模式更准确。</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>校准噪声模式</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>测量风扇在每个转速下的音量。</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>存储后将以此测量开始新的噪声曲线。之前的记录保留在“健康”中。</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>正在了解你的Mac</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>使用一段时间后会显示洞察。</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Mac的散热概况</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>Aerlo已估计出Mac如何升温以及风扇的帮助有多大，并在持续完善。</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>仍在学习风扇</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>Aerlo已了解Mac如何升温。随着温度模式运行风扇，接下来会学习风扇。</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>Aerlo已了解Mac如何升温，仍在学习风扇。</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerlo需要图形桌面，但没有显示器响应（DISPLAY和WAYLAND_DISPLAY均未指向正在运行的显示服务器）。</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>值必须是数字。</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>请先在Aerlo中校准噪声模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>保持%1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>你的 Mac 正在睡眠，因此风扇仍由它控制。请在它唤醒后重试。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>Aerlo 的辅助程序没有响应。请稍后重试。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>Aerlo 的辅助程序没有响应。它再次响应后将立即应用“自动”。</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>辅助程序已安装，但没有响应。</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>无法读取传感器，因此没有可导出的报告。</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>无法保存报告：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>无法更改“登录时启动”：%1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>部分设置无法读取，已另行保存。原来的设置文件保留为 %1。</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>部分设置已从设置文件中略去：%1。其他设置全部保留，原来的设置文件保留为 %2。</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>部分设置已从设置文件中略去：%1。其他设置全部保留，但未能另行保存原来的设置文件。</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>你的 Mac 没有响应。请稍后再试。</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>非常热，风扇全速运行</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>风扇休息中</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>无法达到目标，macOS正在控制风扇</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>受专注模式限制</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>受你的噪声上限限制</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Aerlo 传感器 </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>已关闭。Aerlo会继续学习，因此开启后立即生效。</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>其预测不够可靠，因此在继续学习期间使用标准散热。</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>尚无足够把握投入使用。</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>正在学习Mac对热量的反应。</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>正在使用，同时检查最新学习结果。</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>正在使用预测更好的较早版本。</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>根据所学内容调节风扇转速。</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>尚不比更简单的方法准确。见到更多工作负载后会再次检查。</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>已关闭。在后台继续学习。</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>预测高负荷工作开始后的发展。持续改进中。</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>已准备好在Mac空闲并接通电源时进行首次训练。</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>首次训练前需观察%2天，已观察%1天。</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>首次训练前需%2次工作负载观察，已完成%1次。</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>正在记录你使用此Mac的方式。</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>这需要几秒钟。</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>在证明准确之前，预测即将到来的工作而不影响风扇。</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>最近的训练没有帮助，因此会等待更多新数据后再尝试。</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>正在检查实时预测及其对散热的影响。</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>已通过认定。高级优化活跃后即发挥作用。</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>提前预警即将到来的高负荷工作。</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>为已学会预期的工作提前准备散热。</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>为熟悉的App提前准备散热；其预测仍在学习中。</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>正在学习高负荷工作负载如何发展。</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>散热基准测试正在运行。</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>正在记录Mac如何升温和降温：首次检查前需%2小时，已记录%1小时。</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>正在根据你记录的温度检查其预测。</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>在预测证明准确之前，只预测而不更改风扇转速。</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>学习并检查其预测。修正需要预测工作负载，因此单独使用自适应散热时与以前一样。</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>进行经过检查的小幅修正，最多为风扇转速的%1。</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>与自适应散热或预测工作负载一同开启。</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>此Mac未报告所需的信息。</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>在此Mac上尚不优于标准散热，因此仅进行观察。</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>散热</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>工作负载</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自适应散热</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>学习Mac如何升温和降温。</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>预测工作负载</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>学习即将到来的工作及其发展方式。</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>高级优化</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>结合两者，提前规划小幅风扇修正。</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>摘要由%1生成</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>已根据记录的温度检查</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>估计</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>学习中</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>已针对%1学习。所有学习内容都保留在此Mac上。</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>学习重复出现的使用规律，以预测即将到来的工作负载。</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>学习高负荷工作负载如何发展以及通常持续多久。</translation>
    </message>
    <message>
        <source>With</source>
        <translation>有修正</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>无修正</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>在修正可用的时间中，有%1的时间修正实际生效。</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>高级优化活跃，且在有修正和无修正状态下各运行至少两小时后显示。</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>Aerlo需要在相似条件下进行更多观察，才能准确比较散热性能。</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation>它会在其中%1个时刻调整风扇转速，使规划成本平均降低约%2。</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>在这些时刻中它都不会更改风扇转速。</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>摘要由本地语言模型生成</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>通过规划器重放你记录的温度中的1个时刻得出的估计，而非测量值。</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>通过规划器重放你记录的温度中的%n个时刻得出的估计，而非测量值。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>最安静</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · 转速最高%2</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>无上限</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>与系统相同</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>专注模式开启时风扇不会加速</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>噪声上限 +%1 dB，在“噪声”设置中设定</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>噪声上限</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>受%2限制，最高%1</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>打开Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>退出Aerlo</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>此桌面没有系统托盘，因此无法显示Aerlo的菜单栏图标。Aerlo会在启动时打开窗口。</translation>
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
        <translation>超出目标的时间</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>平均超调</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>每小时超调</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>平均风扇活动</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>明显转速变化</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>每小时%1次</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>风扇变化量</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>每分钟%1</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>测量时长</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>由于 Mac 停止响应，校准已停止。未存储任何内容。</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>由于麦克风停止传送声音，校准已停止。未存储任何内容。</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>没有可用的麦克风。</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>无法打开麦克风。</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>无法播放测试音。</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>这台 Mac 的内建扬声器无法用于麦克风检查。</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerlo 需要访问麦克风。请在“系统设置”的“隐私与安全性”›“麦克风”中允许。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>无法在此检查麦克风。</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>麦克风未能清楚地听到测试音。</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>读数不足，无法判断。</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>10 dB 的步长读作 %1 dB，因此读数可靠。</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>10 dB 的步长读作 %1 dB。麦克风可能在自动调整电平。</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>麦克风未能清楚地听到测试音，因此跳过其检查。</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>麦克风在自动调整电平（10 dB 的步长读作 %1 dB），因此无法可靠地测量风扇噪声。请换一个麦克风。</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>两轮测量在%1转速时不一致，因此重新测量。</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>必须安装辅助程序才能校准。</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>环境太吵，无法校准。请到更安静的地方重试。</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>曲线在%2转速时偏差%1 dB，因此添加此转速。</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>校准期间麦克风电平变化了 %1 dB。</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>风扇声音不够大，麦克风无法区分转速。请靠近 Mac 后重试。</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>风扇没有停转，因此无法单独测量环境噪声，它会保留在结果中。</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>Mac 正忙，部分声音没有传到。正在重新聆听。</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>Mac 太忙，无法不间断地听到风扇声音。请在它不那么忙时重试。</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>已滤除其他声音。正在重新聆听。</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>其他声音不断干扰。请在房间安静时重试。</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>正在升高</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>正在降低</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>额外</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>过响</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>风扇已停止</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>转速%1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>正在聆听静音</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>正在播放测试音，第%1步，共3步</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · 正在聆听，第%2次</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>正在等待风扇停止</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · 正在等待风扇稳定</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · 已测量</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>风扇%1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>未在播放</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>内建扬声器%1，%2。检查10 dB的步长是否读作10 dB。</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>风扇%1 RPM · 聆听直到读数稳定（3至6次）</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>风扇%1 RPM。在风扇关闭时测量房间噪声。</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>正在再次检查麦克风</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>正在检查麦克风</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>正在再次测量房间</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>正在测量房间</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>第1轮，共2轮 · 从慢到快</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>第2轮，共2轮 · 从快到慢</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>正在测量峰值附近</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>正在检查曲线</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>已完成 %1</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>已完成 %1 · 剩余约%2分钟</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>开始使用Aerlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第%1步，共%2步</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>辅助程序已安装并获得允许。</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>系统要求输入密码时请批准。批准后Aerlo会立即察觉。</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>再次请求</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>请先安装辅助程序。系统可能会要求输入密码。</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>安装辅助程序</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>一切就绪。
Aerlo可以控制你的风扇。</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>允许Aerlo
控制你的风扇。</translation>
    </message>
</context>
<context>
    <name>aerlo::PanelLogic</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>目标%1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>目标%1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>专注模式上限 · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>噪声上限 · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>%1目标温度</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>当前%1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>%1温度</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>保持在%1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降温</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>低于目标，风扇正在减速</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>达到目标</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · 受限</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>当前约%1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>估计风扇噪声</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>正在校准。风扇控制已暂停。</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>高于目标</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>低于目标</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>噪声%1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>整体温度：根据所有传感器估计的Mac整体温热程度。可在设置中更改来源。</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>%1温度。可在设置中更改来源。</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>专注模式已开启：风扇限制为%1。</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>专注模式已开启：你的专注模式设置生效。</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>需要重新安装辅助程序</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Aerlo的辅助程序没有响应。移动或更新Aerlo后可能会发生这种情况。</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>重新安装辅助程序</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>需要批准</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>Aerlo的辅助程序未获允许。请再次请求，并在系统询问时用管理员密码批准。</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>再次请求</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>需要辅助程序</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>更改风扇转速需要一个具有管理员权限的后台辅助程序。安装时会要求你输入管理员密码。</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>更改风扇转速需要一个后台辅助程序，它在Aerlo打开期间运行。</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>安装辅助程序</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>风扇%1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOS正在控制风扇。拖动以设置目标噪声。</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOS正在控制风扇。拖动以设置目标温度。</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>风扇正在跟随噪声模式。拖动以改为设置目标噪声。</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>风扇正在跟随噪声模式。拖动以改为设置目标温度。</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>风扇正在跟随温度模式。拖动以改为设置目标噪声。</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>风扇正在跟随温度模式。拖动以改为设置目标温度。</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>风扇正在跟随转速模式。拖动以改为设置目标噪声。</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>风扇正在跟随转速模式。拖动以改为设置目标温度。</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>辅助程序没有响应</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>Aerlo 的辅助程序已停止响应。期间选择的“自动”将在它再次响应后立即应用。</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>预测工作负载已开启</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>记录充足</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>已见温度变化</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>将在下次检查时计入</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>来自%2个会话中的%1个</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>正在等待数据</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>已通过</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1分钟：%2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>预测优于“无变化”</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>实时预测检查</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>预测通过后</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散热基准测试</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>正在运行…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>未运行</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>“整体”很少变化1 °C，因此这可能需要一段时间。</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>“%1”的最近记录中需要出现%2次至少1 °C的变化。</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>学习中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>即将就绪</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>观察中</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>没有更好</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>数据不足</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>提前%1分钟</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>已见%1/%2次温度变化</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>标准模型</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>较早的标准模型</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>单阶段模型</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>双阶段模型</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>尚无模型</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>高级优化</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>修正上限</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>允许降低</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>上次修正</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>规划时间（第95百分位）</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>预测检查</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1次 · 评分%2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>最佳模型</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>15分钟误差</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>关卡A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>时长模型</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>观察</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>实时预测</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>精确率 · 召回率</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>误报</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>校准误差</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>典型预警时间</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>散热重放</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>实时预测</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>未改进的训练次数</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1个会话 · %1小时</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%n个会话 · %1小时</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1个会话，已记录%1小时 · %2 · 标准模型已搁置</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n个会话，已记录%1小时 · %2 · 标准模型已搁置</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1个会话，已记录%1小时 · %2 · 标准模型已回滚</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n个会话，已记录%1小时 · %2 · 标准模型已回滚</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1个会话，已记录%1小时 · %2 · 标准模型使用中</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n个会话，已记录%1小时 · %2 · 标准模型使用中</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1次变化</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n次变化</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1个会话</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n个会话</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 · %4</source>
        <extracomment>%1 the model&apos;s skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.</extracomment>
        <translation>%1，最低%2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>更改风扇转速前，请打开Aerlo并启用其辅助程序。</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>无法启动 Aerlo</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>改进</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1项新功能</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>%1项改进</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>%1项修复</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1项更改</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>无法载入发布说明（服务器返回%1）。</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>发布说明的格式是此版本的Aerlo无法读取的。</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>无法载入发布说明。请检查你的互联网连接。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本%1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n项更改</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsLogic</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>风扇控制</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>小组件</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>实时活动</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>关于Aerlo</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>整体温度特性</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>校准记录</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>学习与洞察</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>学习数据</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>高级诊断</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本%1（%2）</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>平缓</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>已校准 · 上限+%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerlo可以控制风扇转速。</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>安装前无法更改风扇转速。</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>等待批准</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>系统要求输入密码时，请批准辅助程序。</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>需要重新安装</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>辅助程序没有响应。移动或更新Aerlo后可能会发生这种情况。</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerlo尚未请求发送通知。</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>未允许</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>你的桌面没有运行通知服务，因此Aerlo无法显示通知。</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerlo可以显示通知。</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>允许静默通知</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>通知直接进入通知中心，不显示横幅。</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · %2可用</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>没有响应</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>辅助程序已停止响应。Aerlo 会继续询问；重新安装会重新启动它。</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>每3个月</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>每6个月</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>正在将风扇交还给macOS…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>正在删除Aerlo的数据…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>正在将Aerlo移到废纸篓…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>无法移除Aerlo的辅助程序，因此未删除任何内容：%1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Aerlo的数据已删除，但无法将App移到废纸篓。请将Aerlo拖到废纸篓以完成。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Aerlo的数据已删除，但App是从构建文件夹%1运行的，因此未移到废纸篓。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Aerlo的数据已删除，但App安装在你的个人文件夹之外（%1），因此未移到废纸篓。请使用安装它的工具将其移除以完成。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Aerlo的数据已删除，但其文件夹%1还包含其他程序，因此未将App移到废纸篓。请删除%2以完成。</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>更安静</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精确</translation>
    </message>
</context>
<context>
    <name>aerlo::ThermalTab</name>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation>%1的数值按%2 W系统功率估算。</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>已见足够的风扇变化；估计值仍在稳定中。</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>在温度模式于高负荷工作期间运行风扇时学习。已见所需风扇变化的%1。</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>需要更多记录的会话才能进行检查。</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>在未见过的记录温度上，其预测优于“无变化”。检查于%1。</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>其预测尚未明显优于“无变化”。检查于%1。</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>其预测比“无变化”更差。检查于%1。</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>记录温度%1小时后进行首次检查（目前已记录%2小时）。</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>你使用的已是最新版本！</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>Aerlo有新版本可用！</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>正在下载Aerlo %1…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1已准备好安装</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>更新错误</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>Aerlo %1是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>Aerlo %1现已推出，你的版本为%2。要立即下载吗？</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>下载的文件在打开前会与开发者的签名进行核对。</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>下载的文件签名有效，已存储为%1。请从该位置打开以进行安装。</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Aerlo无法连接更新服务器。请检查你的互联网连接，然后重试。</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>无法读取更新信息。</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>此更新未经Aerlo开发者签名，因此未存储也未打开。</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>无法下载更新。请稍后重试。</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>下载的文件不是所公布的更新，因此未存储也未打开。</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>无法将更新存储到你的下载文件夹。</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>更新服务器未及时响应。请稍后重试。</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>更新服务器返回了状态%1。请稍后重试。</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>更新信息超出Aerlo接受的大小，因此未读取。</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>无法载入页面：%1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>此页面只能在浏览器中显示。</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>找不到服务器 %1。</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>服务器关闭了连接。</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>服务器响应时间过长。</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>无法与服务器建立安全连接。</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>在服务器上找不到该页面。</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>服务器返回了错误 %1。</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>连接服务器失败。</translation>
    </message>
</context>
<context>
    <name>aerlo::benchmarkTexts</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自适应散热</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>预测工作负载</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+比标准温度模式更好地保持了目标。</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>温度保持不变，且风扇活动少于标准温度模式。</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>工作负载没有超过目标，因此无法体现更好的跟踪效果。</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>与标准温度模式相比没有明显改进。</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+未进行任何修正，因此未对其测试。</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>部分比较未在匹配的条件下开始，因此未得出结论。</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>使用电池</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>温度模式已结束</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>热压力</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>过热</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>无温度读数</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>短时突发</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>持续工作</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>重复突发</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>图形工作</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>缓慢爬升</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降温</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作中</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>正在恢复</translation>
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
        <translation>无法识别的芯片</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>受支持</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>正在查找传感器</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>未找到温度传感器</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>报告包含Mac的机型、芯片、macOS版本及其传感器读数，不含序列号或个人信息。导出不会将其发送到任何地方。</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>辅助程序未及时响应。</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>与辅助程序的连接已中断。</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>无法读取辅助程序的响应。</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>与辅助程序的连接已关闭。</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>辅助程序未在运行。</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>辅助程序的套接字属于其他用户，因此Aerlo未使用它。</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerlo无权连接到辅助程序。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>无法连接到辅助程序：%1。</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>辅助程序不可用：%1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>辅助程序无法打开SMC</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>没有此风扇</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>无法读取风扇%1的限制</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>你的Mac非常热，因此macOS会控制风扇直到降温</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>此Mac没有Aerlo可读取的%1温度传感器</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>温度无效</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>温度特性无效</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>修正无效</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>无法控制任何风扇</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOS未释放风扇%1以供手动控制</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>无法解码SMC的风扇数量</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>SMC的风扇数量超出了Mac可能拥有的数量</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOS尚未确认对每个风扇的控制（风扇%1仍为手动）。Aerlo会继续尝试。</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS尚未确认对每个风扇的控制（无法检查风扇%1）。Aerlo会继续尝试。</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS尚未确认对每个风扇的控制（风扇%1仍为手动；无法检查风扇%2）。Aerlo会继续尝试。</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>辅助程序已在等待批准。</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>安装辅助程序的授权被拒绝。</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>移除辅助程序的授权被拒绝。</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>更改辅助程序需要pkexec，但无法启动：%1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctl以状态%1结束</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>在%1找不到辅助程序。</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>无法保存辅助程序的注册：%1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>无法移除辅助程序的注册：%1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>无法写入登录项：其命令包含控制字符或非UTF-8文本，桌面条目无法容纳。</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>无法写入登录项：%1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>无法移除登录项：%1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>距Aerlo上次聆听风扇已经一个月了。10分钟的检查可让噪声模式保持准确，并显示风扇的状况。</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>距Aerlo上次聆听风扇已经3个月了。10分钟的检查可让噪声模式保持准确，并显示风扇的状况。</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>距Aerlo上次聆听风扇已经6个月了。10分钟的检查可让噪声模式保持准确，并显示风扇的状况。</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>该检查风扇了</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>允许Aerlo查看专注模式何时开启。</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>此桌面的通知服务不报告勿扰模式，因此Aerlo无法知道专注模式何时开启。</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>目前未开启专注模式。</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>专注模式已开启，下方设置现在生效。</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>专注模式已开启。</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>无上限</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>专注模式开启时，在除最大以外的所有模式下适用。“噪声”设置中较低的上限仍然优先。</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>校准噪声模式后即可为专注模式选择上限。</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>桌面会告知Aerlo勿扰模式是否开启，这算作一种专注模式。“自动”仍由系统运行风扇，且CPU过热时上限会解除。</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>数据不足</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>值得关注</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>需要注意</translation>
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
        <translation>尚未在全速时见到。每当此风扇以最大转速运行时，Aerlo都会记录。</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>全速时%1 RPM。再积累几周数据后，Aerlo会进行比较。</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>学习中</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>全速时%1 RPM，%3时为%2 RPM。</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>请先在“风扇控制”中安装辅助程序。</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>聆听风扇并存储一条记录，供以后比较。</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>上次检查：%1。现在适合再检查一次。</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>上次检查：%1。每隔几个月检查一次就足够了。</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>尚无</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1条记录</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>检查一次风扇即可开始跟踪其健康状况。Aerlo会像校准噪声一样，在每个转速下聆听风扇。</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>目前已检查一次。几个月后再检查一次，Aerlo就会比较风扇的声音。</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>风扇的声音与%1时相同。无需任何操作。</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>风扇%1的最高转速比%2时略低。请留意。</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>在%1 RPM附近出现了新的啸叫声。请留意，并在几周后再检查一次。</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>风扇的最高转速比%1时略低。请在几周后再检查一次。</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>风扇比%1时稍响。可能有灰尘积聚。请在几周后再检查一次。</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>风扇%1已无法达到其通常的最高转速。建议送检。</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>风扇已无法达到最高转速。建议送检。</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>风扇明显比%1时更响。清洁通风口或检修风扇可能会有帮助。</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n条记录</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>再次测量并与之前的校准合并，得到更准确的曲线。</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>使用了不同的麦克风，因此会开始新的曲线。请改为重新校准。</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>校准前请先在“风扇控制”中安装辅助程序。</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>此测量使用的是%1，但当前麦克风是%2。如果设置有变，请重新校准。</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>自校准以来风扇数量已改变。请重新校准以使用噪声模式。</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>校准期间房间噪声变化了%1 dB。在更稳定的地方重新校准会更准确。</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>此校准是在Aerlo按人耳听感对声音加权之前进行的。重新校准可获得更准确的上限。</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>声级经过A加权，相对于你的麦克风，以高于最安静转速的dB显示。</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>已去除房间噪声。</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>淡色的点接近房间本身的噪声，因此为估计值。</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>标有三角形的转速有明显啸叫，会被视为稍响一些。</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>已合并%n次校准</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1个转速</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n个转速</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>正在为你的Mac生成温度特性…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>正在等待传感器…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>由%1为%2创建 · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Aerlo标准温度特性 · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>由本地语言模型为%1创建 · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>机身</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>主板</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>散热组件</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>电源电路</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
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
        <translation>无线和I/O</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>体积大，能长时间保持热量</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>将热量扩散开来的铝制机身</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>显示Mac内部的温热程度</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>将芯片的热量带到空气中</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>为Mac供电时稳定升温</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>紧挨芯片的小部件</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>保存和载入文件时升温</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>升温很快；只计入持续的热量</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>对Mac整体影响甚微的小部件</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>精度有限</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>可用的传感器较少，因此这只是粗略估计。</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>精度良好</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>传感器覆盖了Mac的部分区域。</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>精度高</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>传感器覆盖了Mac的大部分区域。</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>未设置本地语言模型。</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>设置本地语言模型，即可获得为你的Mac定制的温度特性。</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>语言模型仍在准备中。</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>语言模型目前不可用。</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>语言模型无法生成温度特性，因此使用Aerlo标准温度特性。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>Aerlo为此类Mac提供的标准温度特性。</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1已为你的Mac调整此温度特性。</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>本地语言模型已为你的Mac调整此温度特性。</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>改进</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>健康检查</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>用于曲线</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>已测转速</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>准确度</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>最响</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>比最安静转速高%1 dB</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>检查期间变化%1 dB</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>噪声模式</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>属于当前使用的曲线</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>不属于当前使用的曲线</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>它属于噪声模式的曲线，该曲线会根据剩余记录重建。风扇健康将不再与它比较。</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>风扇健康将不再与它比较。</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1个转速</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n个转速</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>整体</translation>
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
        <translation>电池</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>内存</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>“整体”显示Mac整体的温热程度。</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>“CPU”使用最热的处理器核心。</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>“%1”使用最热的%1传感器。</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>“自动”在接近目标时温和，温度远离目标时迅速。</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>“平缓”缓慢安静地改变转速；温度可能偏离更久。</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>“快速”紧密保持温度；风扇转速变化更明显。</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>正在为%1做准备</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降温</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>低于目标</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>达到目标</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>平缓</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>保持在%1</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>未保持</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>已选择温度模式，但macOS正在控制风扇。</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>专注模式下为自动</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>专注模式下为平缓</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>专注模式下为快速</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1目标范围为%2至%3。%4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>整体</translation>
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
        <translation>电池</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降温</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>低于目标</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>达到目标</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>操作失败 · 打开Aerlo</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>打开Aerlo以更新</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>保持%1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>将风扇噪声保持在%1以下</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>将风扇设为%1</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>将温度保持在%1</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>保持%1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>按钮%1，未设置</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>按钮%1，%2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>按钮%1 · 未设置</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按钮%1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>最安静</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
</context>
</TS>
