<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>想安靜時，它很安靜。需要降溫時，它很涼爽。</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>歡迎螢幕</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>再次查看介紹和設定。</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重新查看</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>指南和常見問題解答。</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>查看Aerlo找到的感應器並匯出診斷報告。</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法律資訊</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>解除安裝Aerlo</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>移除輔助程式和Aerlo的所有資料，然後將Aerlo移到垃圾桶。</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin。為安靜、涼爽的電腦而生。</translation>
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
        <translation>關於Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>結束Aerlo</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>風扇控制</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪音</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私政策</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>解除安裝Aerlo…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>所有風扇</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>隱藏單個風扇</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>單獨控制風扇</translation>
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
        <translation>開始之前</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>校準期間風扇會升至全速，然後恢復原來的設定。</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>找一個安靜的房間</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>短暫的聲音會被過濾，但空調等持續噪音會抬高每個讀數。</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>咪高風保持在原位</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>使用同一個咪高風，並將Mac放在你平時使用的位置。</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>預留約10分鐘</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerlo會將13個轉速各測量兩次，在需要處增加額外轉速，然後檢查自己的曲線。</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>正在校準</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>目前已測量</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>刪除此記錄？</translation>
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
        <translation>記錄</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>標記為「用於曲線」的記錄會合併用於噪音模式。使用同一咪高風的所有記錄都會用於比較風扇健康。</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>尚無記錄</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>校準噪音或檢查風扇健康會加入一條記錄。</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation>請在附近保持安靜。停止後風扇會恢復原來的設定。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>請先在「風扇控制」中安裝輔助程式。</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>刪除此結果？</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>測量不會被儲存，噪音模式和健康都不會改變。</translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation>「活躍」表示已通過認定，只要溫度模式保持目標就會發揮作用。其他功能會繼續學習，但不影響風扇。</translation>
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
        <translation>未找到風扇</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>此Mac未報告任何可控制的風扇。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>無法連接 SMC</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>模擬 Mac 在 %1 沒有回應，因此 Aerlo 無法讀取其風扇。請使用 scripts/launch 啟動 Aerlo，它會先啟動模擬 Mac。</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>散熱偏好</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>選擇Aerlo如何平衡溫度穩定性和風扇噪音。</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>偏好</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>無論選擇哪種偏好，Mac的過熱保護始終有效。實際溫度和風扇噪音仍取決於你的工作負載和環境。</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>更安靜</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>優先保持風扇安靜、減少轉速變化，允許在安全範圍內短暫的溫度波動。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>平衡溫度穩定性、風扇噪音和散熱反應速度。</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精確</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>優先讓Mac接近目標溫度。</translation>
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
        <translation>感應器</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>偵測到的感應器</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>診斷報告</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>儲存一個檔案，你可以發送它以幫助Aerlo支援你的Mac。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>Aerlo在此Mac上讀取的SMC鍵，按測量內容分組。</translation>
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
        <translation>結束小工具</translation>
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
        <translation>溫度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪音</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注模式</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>睡眠時設為自動</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>電腦睡眠時將風扇交還給系統，喚醒後重新設定你的模式。</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>輔助程式</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>輔助程式是更改風扇轉速的背景元件。它作為系統服務執行。</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>輔助程式是更改風扇轉速的背景元件。它在Aerlo開啟期間於你的工作階段中執行。</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>關閉「睡眠時設為自動」？</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>電腦睡眠時，風扇會保持Aerlo設定的轉速，在喚醒之前無法調整。</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>解除安裝輔助程式？</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>風扇會恢復自動控制，重新安裝輔助程式之前Aerlo無法更改風扇轉速。</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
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
        <translation>狀態</translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation>目前專注模式</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>專注模式規則</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>專注模式期間調整風扇</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>只要開啟任何專注模式即適用。</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>轉速</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>專注模式開啟時，在除最大以外的所有模式下適用。</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>風扇轉速上限</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>Aerlo運轉風扇的最高轉速。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>專注模式開啟時，用於替代你通常的反應速度。</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>反應速度</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>風扇轉速跟隨溫度變化的快慢。</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪音</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>噪音上限</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>風扇相對於最安靜轉速可達到的最大音量。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校準</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>登入時自動開啟Aerlo。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>至少保留一項開啟，確保始終能存取Aerlo。</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>在工作列中顯示</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>關閉時：Aerlo的視窗不出現在工作列中，可透過系統匣圖示開啟。</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>顯示系統匣圖示</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>指標停留時顯示最快風扇的轉速。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>也用於Aerlo的小工具。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <source>Fan %1</source>
        <translation>風扇%1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>風扇健康</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerlo會比較風扇在相同轉速下的音量隨時間的變化。每次檢查時播放的測試音可避免咪高風位置造成偏差。</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>新出現的尖鳴聲</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>首次檢查時沒有的音調。</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>音量變化</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>每個點代表一次檢查，與首次檢查相比。高於零表示在相同轉速下更響。陰影帶內的變化屬於正常波動。</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>最高轉速</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>每當風扇全速運轉時，Aerlo都會記錄其轉速，因此變慢的風扇在兩次檢查之間也會顯現。無需咪高風。</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>檢查會像校準噪音一樣在每個轉速下聆聽風扇，約需10分鐘。請在安靜的房間進行，並將咪高風保持在平時的位置。每次檢查還會讓噪音模式更準確。</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>檢查風扇健康</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>校準記錄</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>可選 · 以後可更改</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>解除安裝輔助程式</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>安裝輔助程式</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>再次請求</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>重新安裝輔助程式</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>更多資訊</translation>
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
        <translation>語言</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>App語言</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>重新啟動以應用</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerlo重新開啟後將顯示新語言。</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>重新啟動Aerlo</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>小工具使用與Aerlo相同的語言。</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>重設不會更改你的設定或散熱偏好。在Aerlo重新學習期間，溫度模式繼續使用標準散熱。</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>重設散熱學習</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>忘記Mac如何升溫和降溫。</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>重設使用學習</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>忘記你的使用規律和工作負載。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>所有學習都在你的Mac上進行。學習到的使用規律和散熱資料保留在此裝置上，除非你選擇從「診斷」發送診斷報告。</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>保留在此Mac上</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerlo記錄哪些App處於忙碌狀態以及Mac的耗電量，絕不記錄文件內容、輸入內容或瀏覽記錄。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>重設散熱學習？</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>移除Aerlo學到的關於Mac升溫和降溫的內容、記錄的溫度和模型檢查。自適應散熱和進階最佳化將重新開始學習。此操作無法撤銷。</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>重設使用學習？</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>移除學到的使用規律、活動和工作負載觀察。預測工作負載將重新開始學習。此操作無法撤銷。</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>類別</translation>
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
        <translation>達到目標</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>比%2高%1°</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>高於目標</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>正在降溫</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>風扇健康檢查</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>噪音校準</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>無法完成</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>開啟Aerlo查看詳細資料。</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散熱基準測試</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>溫度模式</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>基準測試已中斷</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>大約尚餘%1分鐘</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>風扇轉速</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>分鐘剩餘</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>開啟Aerlo以儲存結果。</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>噪音曲線已就緒</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>最響</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>檢查完成</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>自首次檢查以來</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>目標%1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>基準測試完成</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>高於目標</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>已完成 %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>正在聆聽靜音</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>正在播放測試音，第%1步，共3步</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>正在聆聽，第%1次</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>正在準備</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>正在等待風扇停止</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>正在等待風扇穩定</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>已測量</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>正在降溫</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>即時活動只能在Aerlo視窗顯示時開始。待機時它已存在，因此「正在降溫」可隨時出現。它會一直顯示，系統會在8小時後結束它；下次開啟Aerlo時會重新出現。</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>待機時保留</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>溫度模式保持時顯示溫度，溫度升至目標以上時顯示「正在降溫」。</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>首次檢查</translation>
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
        <translation>咪高風</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>檢查時會將內置喇叭的音量設為%1數秒，然後恢復你原來的音量。噪音上限是相對值，因此更改輸入音量不會改變它們。</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>檢查咪高風</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>自校準以來</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>轉速</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪音</translation>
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
        <translation>轉速</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>將風扇固定在任意轉速，或最大。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>選擇一個目標，Aerlo會持續調整風扇以保持目標。</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪音</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>絕不超過你選擇的音量。</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>隨時切換。「自動」始終將風扇交還給macOS。</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>三種方式
運轉你的風扇。</translation>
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
        <translation>開啟視窗</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>更新到%1</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>結束Aerlo</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>風扇轉速（RPM）</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>高於目前最安靜的dB</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>高於最安靜的dB</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>每測量一個轉速就會出現一個點</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>噪音上限</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>噪音上限</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>適用於所有模式：除最大外，Aerlo運轉風扇的音量絕不超過此值。超過它的轉速在滑桿上顯示為暗色。</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>最大噪音</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>風扇相對於最安靜轉速可達到的最大音量。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校準</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>未校準</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>測量風扇在每個轉速下的音量。</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>重新校準</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>準確度</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>曲線與未用於構建它的轉速的吻合程度。</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>改進校準</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>改進</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>移除校準</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>在重新校準之前，噪音模式不可用。記錄保留在「健康」中。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>測得的噪音</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>移除噪音校準？</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>在重新校準之前，噪音模式和噪音上限將停止工作。你的記錄保留在「健康」中。</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>校準噪音模式</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerlo會測量一次風扇在每個轉速下的音量，然後將其保持在你選擇的水平之下。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>目標噪音</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>可比較的資料不足</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>桌面執行通知服務後，Aerlo即可發送通知。</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>無法從Aerlo開啟桌面的通知設定；請在桌面設定中尋找「通知」。</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>允許通知</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>時效性</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>通知我</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>在「更新」中開啟「自動檢查」即可收到新版本通知。</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Aerlo新版本可供安裝時。</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>風扇檢查提醒</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>提醒你重新檢查風扇，直到你完成檢查。</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>更新通知會以緊急方式傳送；是否在「請勿打擾」期間顯示由你的桌面決定。</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>緊急</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Continue without sharing</source>
        <translation>不分享並繼續</translation>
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
        <translation>歡迎使用Aerlo</translation>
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
        <translation>更新可用時</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>此桌面沒有通知服務。</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>專注模式狀態</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>專注模式期間讓風扇更安靜</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>此桌面不會在請勿打擾開啟時通知App。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>咪高風</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>僅用於校準噪音模式</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>聲音伺服器沒有可用於錄音的咪高風。</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>整體溫度</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>「整體」顯示Mac整體的溫熱程度，而不僅是最熱的部位。短暫的熱量突發會被平滑處理，持續的熱量仍會計入。這是估計值，並非測得的溫度。</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>此Mac的溫度特性</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>整體溫度特性</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>查看Mac各部位所佔的比重。</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>正在等待感應器…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Mac的各個部位</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>已驗證的效能</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>在此Mac上於可比較條件下測得。</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>學習資料</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>Aerlo保留的內容以及如何重設。</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>進階診斷</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>模型檢查、預測和限制的詳細資訊。</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>可比較的測量</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>在匹配的條件下測量，因此差異可歸功於Reduvovuviv Uzez+。</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>進階最佳化</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>在相同設定下，以隨機交替的30分鐘時段分別比較修正可用和不可用的情況。</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>各功能單獨表現</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>來自你上次的全面基準測試：超出目標的度·分鐘，越低越好。</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>日常觀察</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>來自你自己使用的歷史，並非受控測試。目標、溫度來源和工作負載可能不同，因此不能說明哪個更好。</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自適應散熱</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>使用與未使用自適應散熱時的溫度模式。</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>溫度模式在使用和未使用自適應散熱的情況下各執行一小時後顯示。</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>估計</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>根據模型推算，而非測量。</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>預期收益</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>評估</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散熱基準測試</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>透過受控工作負載評估Mac的散熱效能。</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>正在執行…</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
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
        <translation>訓練</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>檢查改進</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>立即訓練並檢查模型，而不是等待Mac空閒。</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>所需條件</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>技術細節</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>修正、規劃時間、預測模型</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>控制路徑</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>輔助程式始終執行標準溫度模式。修正疊加在其上，有上限，若不續期會在90秒後失效，且絕不低於僅回饋控制的下限。</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>持續工作負載模型</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>使用規律模型</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>登入時開啟</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>讓你的風扇設定保持運作。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>顯示於</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>兩者</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>系統匣</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>工作列</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>你以後可以在設定中更改這些。</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>最後一步。
調整到合你心意。</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>此桌面沒有系統匣，因此 Aerlo 會顯示在工作列。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>匯出感應器報告</translation>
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
        <translation>無感應器</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>發佈說明</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>正在載入發佈說明</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>無法使用發佈說明</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>尚未有發佈說明</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>正在翻譯</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>顯示原文</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>顯示翻譯</translation>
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
        <translation>可選</translation>
    </message>
</context>
<context>
    <name>SaveProblemNotice</name>
    <message>
        <source>Changes can&apos;t be saved: %1</source>
        <translation>無法儲存變更：%1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>輔助程式在背景執行，只需你批准一次。%1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>背景輔助程式</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>背景項目</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SharedDataSheet</name>
    <message>
        <source>Shared Data</source>
        <translation>分享的資料</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>這正是Aerlo在你目前設定下傳送的內容。</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>立即上載</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>未設定報告伺服器，因此不會上載任何內容。</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>報告伺服器沒有接受報告。請稍後重試。</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>尚未傳送任何資料。</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>上次傳送：%1。</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>分享分析資料</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>你的Mac機型以及你使用Aerlo的方式。</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>分享改進資料</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>來自此Mac的風扇、感應器和噪音測量資料。</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>隱私至上的設計</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>分享的資料僅用於改進Aerlo。絕不分享任何敏感資訊。</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>瞭解Aerlo如何管理隱私</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>幫助改進Aerlo，
讓它更適合你的Mac。</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>分析與改進</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>分享的資料僅用於改進Aerlo。絕不分享任何敏感資訊。</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>分享分析資料</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>你的Mac機型以及你使用Aerlo的方式。</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>分享改進資料</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>來自此Mac的風扇、感應器和噪音測量資料。</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>檢視分享的資料</translation>
    </message>
</context>
<context>
    <name>SliderControls</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Let macOS control the speed</source>
        <translation>讓macOS控制轉速</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>全速運轉</translation>
    </message>
</context>
<context>
    <name>SlotPanel</name>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>轉速</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>噪音上限</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>請先在「風扇控制」中校準噪音模式。</translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>溫度模式</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>溫度來源</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>目標溫度所針對的對象。</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>反應速度</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>風扇轉速跟隨溫度變化的快慢。</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>會學習和適應的智能散熱。所有學習內容都保留在此Mac上。</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自適應散熱</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>根據Mac升溫和降溫的方式調整散熱。</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>預測工作負載</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>在熱量積聚之前準備散熱。</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>散熱偏好</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>平衡溫度穩定性和風扇噪音。</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>學習與洞察</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>探索Aerlo學到的內容。</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散熱基準測試</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>透過受控工作負載評估Mac的散熱效能。</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>請不要操作Mac並保持接通電源。停止後風扇會恢復你設定的溫度模式。</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>基準測試已中斷</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>基準測試</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>快速基準測試</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>全面基準測試</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>開始之前</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>需要溫度模式保持目標，並接通電源。</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Mac會變熱</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>風扇聲音會很明顯。請保持接通電源且不要操作；你可以隨時停止，若有任何變化它也會自行停止。</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>上次結果</translation>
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
        <translation>各工作負載超出目標的平均度·分鐘；越低越好。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation>散熱模型</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>每個模型在其最弱的預測時長上比「溫度保持不變」的假設準確多少。所有時長都領先才能使用。按一下來源可查看每個預測時長。</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>首次檢查</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>記錄%1小時後</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>最弱預測</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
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
        <translation>使用溫度模式一段時間後顯示。</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>熱回應</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>各元件對工作負載和散熱變化的反應速度。</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>以時間常數表示：元件完成約三分之二溫度變化所需的大致時間。完全穩定需要數倍的時間。</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>「整體」是Aerlo對整台Mac的綜合估計，由多個感應器組合而成，並非單個測得的元件。</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>帶有印章標記的值已根據你記錄的溫度檢查過。其他為學習得出的估計值。</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>熱敏感度</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>風扇處於最低轉速時，系統功率每增加10 W的估計溫升。</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>根據溫度隨Mac系統總功率變化的方式學習得出。這是基於模型假設的估計，並不保證每種工作負載都會出現該溫升。</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>散熱效果</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>在參考條件下，最大風扇轉速帶來的估計降溫幅度。</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>在各元件的常規系統功率下，比較全速風扇與最低轉速風扇。實際降溫幅度因工作負載和室溫而異。</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>散熱模型</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自適應散熱</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>預測檢查</translation>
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
        <translation>在Aerlo中啟用輔助程式</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>未找到風扇</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Mac狀況一目了然</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>開啟Aerlo以連接感應器。</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>無風扇</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Aerlo小工具</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>正在收集趨勢…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>此版本的Aerlo尚未提供此頁面。</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>解除安裝未完成</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>解除安裝Aerlo？</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerlo會移除自身及其在此電腦上儲存的所有內容。此操作無法撤銷。</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>將風扇恢復為自動控制並移除Aerlo的輔助程式。</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>從此電腦刪除你的設定、學習內容和校準記錄。</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>將Aerlo移到垃圾桶並結束。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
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
        <translation>軟件更新</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerlo會在開啟時檢查，執行期間每隔幾小時檢查一次。</translation>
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
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>自動檢查</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>在背景尋找新版本。</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>發佈說明</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>查看每個版本的變更內容。</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>更新後顯示</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>更新後首次執行Aerlo時自動開啟「新功能」。</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>此版本的Aerlo無法檢查更新：它沒有可用於驗證更新的有效密鑰。</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>在「檔案」中顯示</translation>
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
        <translation>軟件更新</translation>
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
        <translation>已安裝</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>想安靜時，它很安靜。
需要降溫時，它很涼爽。</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1你的Mac始終受到保護：%2如果過熱，macOS會收回風扇的控制權。</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>小工具大小</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>快速動作</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>在工具列中選擇大小，然後按一下小工具上的按鈕來選擇其動作。每種大小各自保留按鈕，變更會立即顯示在你的小工具上。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>以透明模式預覽小工具</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>預測工作負載</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>檢查這些功能期間學習仍會繼續；在證明有幫助之前，兩者都不會影響風扇。</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>使用規律</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>持續工作負載</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>學到的活動</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>每個App開始運作後第一分鐘的平均系統功率：整台Mac的功率，而非僅該App。</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>尚未學到任何內容</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>照常使用Mac，活動就會顯示在這裏。</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>尚無經常出現的活動</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>活動出現幾次後就會顯示在這裏。</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>所有活動</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>每個App開始運作後第一分鐘的平均系統功率。</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>學習中</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>訓練中</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>驗證中</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>觀察中</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活躍</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>最佳化中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>進階最佳化</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>在隨機交替的時段中，修正可用時超出目標的時間為%1，不可用時為%2。</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散熱基準測試</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>風扇%1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>最近的%1溫度趨勢</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>未找到風扇</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>保持在%1</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>將%1溫度保持在%2</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>開啟Aerlo</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>上次讀數</translation>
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
        <translation>需要更多觀察</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>正在準備散熱</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>仍在學習其規律</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>高負荷運作</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>位於前台</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>見過1次</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>已見%1項，其中%2項觀察次數太少，尚不可靠。</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>已見%1項，按功率從高到低排列。</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>見過%n次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1現已推出</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>立即更新以取得最新的修正和功能。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerlo正在結束。</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>沒有網頁瀏覽器可以開啟 %1。</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerlo正在結束。正在等候幾秒讓它結束…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerlo仍在執行且沒有回應，可能正在結束。正在等候幾秒…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerlo仍在結束。請稍後再試。</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerlo仍在執行且沒有回應。請結束它（或終止其程序）後再試。</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerlo不會開啟地址%1（超過%2位元組）。</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerlo只會開啟收到的首%1個地址；其餘%2個已略去。</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerlo已在另一個工作階段中使用此資料夾（%1）執行。請在該處結束後再試。</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerlo無法鎖定其資料夾（%1）：%2。沒有該鎖定它不會啟動，以免兩個副本共用該資料夾。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>Aerlo對其資料夾（%1）的鎖定已被取代，現由另一個副本持有。此副本將結束。</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerlo不會開啟地址%1。</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>不明的快速動作「%1」。</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>快速動作的值必須是有限的數字。</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>轉速是風扇範圍的比例，由0至1。</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>更改風扇轉速前，請開啟Aerlo並啟用其輔助程式。</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>基準測試未完成便已結束（%1）。未儲存任何結果。</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>以較早、較寬鬆的檢查執行，因此不用於認定修正。</translation>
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
        <translation>%1基準測試，%2，目標%3。</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>比標準更好地保持目標</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>在任何工作負載下都不明顯更差</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>相同溫度下更安靜</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>從不比標準更熱</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>約%1分鐘。</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>短時突發、持續工作和重複突發。比較標準溫度模式與Reduvovuviv Uzez+。</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>增加圖形工作和緩慢爬升，並單獨測試自適應散熱和預測工作負載。</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>正在結束…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>已測轉速</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>準確度</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>曲線與未用於構建它的轉速的吻合程度。</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>最響</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>比最安靜轉速高%1 dB</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>與首次檢查相比</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>高於零表示在相同轉速下更響。</translation>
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
        <translation>未檢查</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>播放一段簡短的測試音以檢查咪高風讀數。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>未聽到測試音</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>風扇轉速高於「自動」，可能會蓋過測試音：請將其設為「自動」後再次檢查。</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>讀數可靠</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>讀數可能有偏差</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>無輸入裝置</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>輸入音量%1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>未報告輸入音量</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>讀數與校準當天相差在%1 dB以內。你的曲線仍適合目前環境。</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>讀數比校準當天響%1 dB。如果你移動過Mac或咪高風，請重新校準。</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>讀數比校準當天輕%1 dB。如果你移動過Mac或咪高風，請重新校準。</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>改進校準</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>再次測量並與之前的校準合併，得到更準確的曲線。</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>儲存後會將其與之前的校準合併，得到更準確的曲線。</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>檢查風扇健康</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>聆聽風扇並儲存一條記錄，供以後比較。</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>儲存後會將此檢查加入到風扇健康，並讓噪音模式更準確。</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>校準噪音模式</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>測量風扇在每個轉速下的音量。</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>儲存後將以此測量開始新的噪音曲線。之前的記錄保留在「健康」中。</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>正在瞭解你的Mac</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>使用一段時間後會顯示洞察。</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Mac的散熱概況</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>Aerlo已估計出Mac如何升溫以及風扇的幫助有多大，並在持續完善。</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>仍在學習風扇</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>Aerlo已瞭解Mac如何升溫。隨着溫度模式運轉風扇，接下來會學習風扇。</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>Aerlo已瞭解Mac如何升溫，仍在學習風扇。</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerlo需要圖形桌面，但沒有顯示器回應（DISPLAY和WAYLAND_DISPLAY均未指向正在執行的顯示伺服器）。</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>值必須是數字。</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>請先在Aerlo中校準噪音模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>你的 Mac 正在睡眠，因此風扇繼續由它控制。請在它喚醒後再試。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>Aerlo 的輔助程式沒有回應。請稍後再試。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>Aerlo 的輔助程式沒有回應。它再次回應後會立即套用「自動」。</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>輔助程式已安裝，但沒有回應。</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>無法讀取感應器，因此沒有可匯出的報告。</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>無法儲存報告：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>無法更改「登入時啟動」：%1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>部分設定無法讀取，已另行保存。原本的設定檔保留為 %1。</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>部分設定已從設定檔中略去：%1。其他設定全部保留，原本的設定檔保留為 %2。</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>部分設定已從設定檔中略去：%1。其他設定全部保留，但未能另行保存原本的設定檔。</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>你的 Mac 沒有回應。請稍後再試。</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>非常熱，風扇全速運轉</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>風扇休息中</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>無法達到目標，macOS正在控制風扇</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>受專注模式限制</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>受你的噪音上限限制</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Aerlo 感應器 </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>已關閉。Aerlo會繼續學習，因此開啟後立即生效。</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>其預測不夠可靠，因此在繼續學習期間使用標準散熱。</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>尚無足夠把握投入使用。</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>正在學習Mac對熱量的反應。</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>正在使用，同時檢查最新學習結果。</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>正在使用預測更好的較早版本。</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>根據所學內容調節風扇轉速。</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>尚不比更簡單的方法準確。見到更多工作負載後會再次檢查。</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>已關閉。在背景繼續學習。</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>預測高負荷工作開始後的發展。持續改進中。</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>已準備好在Mac空閒並接通電源時進行首次訓練。</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>首次訓練前需觀察%2天，已觀察%1天。</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>首次訓練前需%2次工作負載觀察，已完成%1次。</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>正在記錄你使用此Mac的方式。</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>這需要幾秒鐘。</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>在證明準確之前，預測即將到來的工作而不影響風扇。</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>最近的訓練沒有幫助，因此會等待更多新資料後再嘗試。</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>正在檢查即時預測及其對散熱的影響。</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>已通過認定。進階最佳化活躍後即發揮作用。</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>提前預警即將到來的高負荷工作。</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>為已學會預期的工作提前準備散熱。</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>為熟悉的App提前準備散熱；其預測仍在學習中。</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>正在學習高負荷工作負載如何發展。</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>散熱基準測試正在執行。</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>正在記錄Mac如何升溫和降溫：首次檢查前需%2小時，已記錄%1小時。</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>正在根據你記錄的溫度檢查其預測。</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>在預測證明準確之前，只預測而不更改風扇轉速。</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>學習並檢查其預測。修正需要預測工作負載，因此單獨使用自適應散熱時與以前一樣。</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>進行經過檢查的小幅修正，最多為風扇轉速的%1。</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>與自適應散熱或預測工作負載一同開啟。</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>此Mac未報告所需的資訊。</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>在此Mac上尚不優於標準散熱，因此僅進行觀察。</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>散熱</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>工作負載</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自適應散熱</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>學習Mac如何升溫和降溫。</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>預測工作負載</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>學習即將到來的工作及其發展方式。</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>進階最佳化</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>結合兩者，提前規劃小幅風扇修正。</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>摘要由%1生成</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>已根據記錄的溫度檢查</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>估計</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>學習中</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>已針對%1學習。所有學習內容都保留在此Mac上。</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>學習重複出現的使用規律，以預測即將到來的工作負載。</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>學習高負荷工作負載如何發展以及通常持續多久。</translation>
    </message>
    <message>
        <source>With</source>
        <translation>有修正</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>無修正</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>在修正可用的時間中，有%1的時間修正實際生效。</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>進階最佳化活躍，且在有修正和無修正狀態下各執行至少兩小時後顯示。</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>Aerlo需要在相似條件下進行更多觀察，才能準確比較散熱效能。</translation>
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
        <translation>它會在其中%1個時刻調整風扇轉速，令規劃成本平均降低約%2。</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>在這些時刻中它都不會更改風扇轉速。</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>摘要由本地語言模型生成</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>透過規劃器重放你記錄的溫度中的1個時刻得出的估計，而非測量值。</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>透過規劃器重放你記錄的溫度中的%n個時刻得出的估計，而非測量值。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>最安靜</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · 轉速最高%2</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>無上限</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>與系統相同</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>專注模式開啟時風扇不會加速</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>噪音上限 +%1 dB，在「噪音」設定中設定</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>專注模式</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>噪音上限</translation>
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
        <translation>開啟Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>結束Aerlo</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>此桌面沒有系統匣，因此無法顯示Aerlo的選單列圖示。Aerlo會在啟動時開啟視窗。</translation>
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
        <translation>超出目標的時間</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>平均超調</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>每小時超調</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>平均風扇活動</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>明顯轉速變化</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>每小時%1次</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>風扇變化量</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>每分鐘%1</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>測量時長</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>由於 Mac 停止回應，校準已停止。沒有儲存任何內容。</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>由於咪高峰停止傳送聲音，校準已停止。沒有儲存任何內容。</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>沒有可用的咪高風。</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>無法開啟咪高風。</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>無法播放測試音。</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>這部 Mac 的內置喇叭無法用於咪高風檢查。</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerlo 需要存取咪高風。請在「系統設定」的「私隱與保安」›「咪高風」中允許。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>咪高風</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>無法在此檢查咪高風。</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>咪高風未能清楚聽到測試音。</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>讀數不足，無法判斷。</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>10 dB 的級距讀作 %1 dB，因此讀數可靠。</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>10 dB 的級距讀作 %1 dB。咪高風可能在自動調整電平。</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>咪高風未能清楚聽到測試音，因此略過其檢查。</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>咪高風在自動調整電平（10 dB 的級距讀作 %1 dB），因此無法可靠地測量風扇噪音。請換另一個咪高風。</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>兩輪測量在%1轉速時不一致，因此重新測量。</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>必須安裝輔助程式才能校準。</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>環境太嘈吵，無法校準。請到更安靜的地方再試。</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>曲線在%2轉速時偏差%1 dB，因此加入此轉速。</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>校準期間咪高風電平變化了 %1 dB。</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>風扇聲音不夠大，咪高風無法分辨轉速。請靠近 Mac 後再試。</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>風扇沒有停轉，因此無法單獨測量環境噪音，它會保留在結果中。</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>Mac 正忙，部分聲音沒有傳到。正在重新聆聽。</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>Mac 太忙，無法不間斷地聽到風扇聲音。請在它不那麼忙時再試。</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>已濾除其他聲音。正在重新聆聽。</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>其他聲音不斷干擾。請在房間安靜時再試。</translation>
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
        <translation>額外</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>過響</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>風扇已停止</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>轉速%1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>正在聆聽靜音</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>正在播放測試音，第%1步，共3步</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · 正在聆聽，第%2次</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>正在等待風扇停止</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · 正在等待風扇穩定</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · 已測量</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>正在準備</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>風扇%1 RPM</translation>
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
        <translation>內置喇叭%1，%2。檢查10 dB的級距是否讀作10 dB。</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>風扇%1 RPM · 聆聽直到讀數穩定（3至6次）</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>風扇%1 RPM。在風扇關閉時測量房間噪音。</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>正在再次檢查咪高風</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>正在檢查咪高風</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>正在再次測量房間</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>正在測量房間</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>第1輪，共2輪 · 從慢到快</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>第2輪，共2輪 · 從快到慢</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>正在測量峯值附近</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>正在檢查曲線</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>已完成 %1</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>已完成 %1 · 剩餘約%2分鐘</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>開始使用</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>開始使用Aerlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第%1步，共%2步</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>輔助程式已安裝並獲得允許。</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>系統要求輸入密碼時請批准。批准後Aerlo會立即察覺。</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>再次請求</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>請先安裝輔助程式。系統可能會要求輸入密碼。</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>安裝輔助程式</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>一切就緒。
Aerlo可以控制你的風扇。</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>允許Aerlo
控制你的風扇。</translation>
    </message>
</context>
<context>
    <name>aerlo::PanelLogic</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>目標%1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>目標%1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>專注模式上限 · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>噪音上限 · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>%1目標溫度</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>目前%1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>%1溫度</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>保持在%1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降溫</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>低於目標，風扇正在減速</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>達到目標</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · 受限</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>目前約%1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>估計風扇噪音</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>正在校準。風扇控制已暫停。</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>高於目標</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>低於目標</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>噪音%1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>整體溫度：根據所有感應器估計的Mac整體溫熱程度。可在設定中更改來源。</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>%1溫度。可在設定中更改來源。</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>專注模式已開啟：風扇限制為%1。</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>專注模式已開啟：你的專注模式設定生效。</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>需要重新安裝輔助程式</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Aerlo的輔助程式沒有回應。移動或更新Aerlo後可能會發生這種情況。</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>重新安裝輔助程式</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>需要批准</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>Aerlo的輔助程式未獲允許。請再次請求，並在系統詢問時用管理員密碼批准。</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>再次請求</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>需要輔助程式</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>更改風扇轉速需要一個具有管理員權限的背景輔助程式。安裝時會要求你輸入管理員密碼。</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>更改風扇轉速需要一個背景輔助程式，它在Aerlo開啟期間執行。</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>安裝輔助程式</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>風扇%1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOS正在控制風扇。拖移以設定目標噪音。</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOS正在控制風扇。拖移以設定目標溫度。</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>風扇正在跟隨噪音模式。拖移以改為設定目標噪音。</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>風扇正在跟隨噪音模式。拖移以改為設定目標溫度。</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>風扇正在跟隨溫度模式。拖移以改為設定目標噪音。</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>風扇正在跟隨溫度模式。拖移以改為設定目標溫度。</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>風扇正在跟隨轉速模式。拖移以改為設定目標噪音。</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>風扇正在跟隨轉速模式。拖移以改為設定目標溫度。</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>輔助程式沒有回應</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>Aerlo 的輔助程式已停止回應。期間選擇的「自動」會在它再次回應後立即套用。</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>預測工作負載已開啟</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>記錄充足</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>已見溫度變化</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>將在下次檢查時計入</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>來自%2個工作階段中的%1個</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>正在等待資料</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>已通過</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1分鐘：%2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>預測優於「無變化」</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>即時預測檢查</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>預測通過後</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>散熱基準測試</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>正在執行…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>已過期</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>未執行</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>「整體」很少變化1 °C，因此這可能需要一段時間。</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>「%1」的最近記錄中需要出現%2次至少1 °C的變化。</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>學習中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>即將就緒</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>觀察中</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>沒有更好</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>資料不足</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>提前%1分鐘</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>已見%1/%2次溫度變化</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>標準模型</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>較早的標準模型</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>單階段模型</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>雙階段模型</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>尚無模型</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>進階最佳化</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>修正上限</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>允許降低</translation>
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
        <translation>規劃時間（第95百分位）</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>預測檢查</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1次 · 評分%2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>最佳模型</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>15分鐘誤差</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>關卡A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>未通過</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>時長模型</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>觀察</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>即時預測</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>評分</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>精確率 · 召回率</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>誤報</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>校準誤差</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>典型預警時間</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>散熱重放</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>即時預測</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>未改進的訓練次數</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1個工作階段 · %1小時</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%n個工作階段 · %1小時</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1個工作階段，已記錄%1小時 · %2 · 標準模型已擱置</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n個工作階段，已記錄%1小時 · %2 · 標準模型已擱置</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1個工作階段，已記錄%1小時 · %2 · 標準模型已回滾</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n個工作階段，已記錄%1小時 · %2 · 標準模型已回滾</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1個工作階段，已記錄%1小時 · %2 · 標準模型使用中</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n個工作階段，已記錄%1小時 · %2 · 標準模型使用中</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1次變化</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n次變化</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1個工作階段</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n個工作階段</numerusform>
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
        <translation>更改風扇轉速前，請開啟Aerlo並啟用其輔助程式。</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>無法啟動 Aerlo</translation>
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
        <translation>改進</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1項新功能</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>%1項改進</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>%1項修正</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1項變更</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>無法載入發佈說明（伺服器回應%1）。</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>發佈說明的格式是此版本的Aerlo無法讀取的。</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>無法載入發佈說明。請檢查你的互聯網連線。</translation>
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
            <numerusform>%n項變更</numerusform>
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
        <translation>風扇控制</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>小工具</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>即時活動</translation>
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
        <translation>關於Aerlo</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪音</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注模式</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>整體溫度特性</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>校準記錄</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>學習與洞察</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>學習資料</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>進階診斷</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本%1（%2）</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>平緩</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>未校準</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校準</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>已校準 · 上限+%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在檢查</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerlo可以控制風扇轉速。</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>未安裝</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>安裝前無法更改風扇轉速。</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>等待批准</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>系統要求輸入密碼時，請批准輔助程式。</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>需要重新安裝</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>輔助程式沒有回應。移動或更新Aerlo後可能會發生這種情況。</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安裝</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerlo尚未請求發送通知。</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>未允許</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>你的桌面沒有執行通知服務，因此Aerlo無法顯示通知。</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允許</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerlo可以顯示通知。</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>允許靜默通知</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>通知直接進入通知中心，不顯示橫額。</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私政策</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · %2可供使用</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>沒有回應</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>輔助程式已停止回應。Aerlo 會繼續查詢；重新安裝會將它重新啟動。</translation>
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
        <translation>每3個月</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>每6個月</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>正在將風扇交還macOS…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>正在刪除Aerlo的資料…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>正在將Aerlo移到垃圾桶…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>無法移除Aerlo的輔助程式，因此沒有刪除任何內容：%1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Aerlo的資料已刪除，但無法將App移到垃圾桶。請將Aerlo拖到垃圾桶以完成。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Aerlo的資料已刪除，但App是從建置檔案夾%1執行，因此沒有移到垃圾桶。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Aerlo的資料已刪除，但App安裝在你的個人檔案夾以外（%1），因此沒有移到垃圾桶。請使用安裝它的工具將其移除以完成。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Aerlo的資料已刪除，但其檔案夾%1亦包含其他程式，因此沒有將App移到垃圾桶。請刪除%2以完成。</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>更安靜</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精確</translation>
    </message>
</context>
<context>
    <name>aerlo::ThermalTab</name>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation>%1的數值按%2 W系統功率估算。</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>已見足夠的風扇變化；估計值仍在穩定中。</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>在溫度模式於高負荷工作期間運轉風扇時學習。已見所需風扇變化的%1。</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>需要更多記錄的工作階段才能進行檢查。</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>在未見過的記錄溫度上，其預測優於「無變化」。檢查於%1。</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>其預測尚未明顯優於「無變化」。檢查於%1。</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>其預測比「無變化」更差。檢查於%1。</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>記錄溫度%1小時後進行首次檢查（目前已記錄%2小時）。</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>你使用的已是最新版本！</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>Aerlo有新版本可供使用！</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>正在下載Aerlo %1…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1已準備好安裝</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>更新錯誤</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>Aerlo %1是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>Aerlo %1現已推出，你的版本為%2。要立即下載嗎？</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>下載的檔案在開啟前會與開發者的簽名進行核對。</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>下載的檔案簽名有效，已儲存為%1。請從該位置開啟以進行安裝。</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Aerlo無法連接更新伺服器。請檢查你的互聯網連線，然後重試。</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>無法讀取更新資料。</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>此更新未經Aerlo開發者簽署，因此未有儲存或開啟。</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>無法下載更新。請稍後重試。</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>下載的檔案不是所公佈的更新，因此未有儲存或開啟。</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>無法將更新儲存到你的下載檔案夾。</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>更新伺服器未能及時回應。請稍後重試。</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>更新伺服器回應了狀態%1。請稍後重試。</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>更新資料超出Aerlo接受的大小，因此沒有讀取。</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>無法載入頁面：%1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>此頁面只能在瀏覽器中顯示。</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>找不到伺服器 %1。</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>伺服器關閉了連線。</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>伺服器回應時間過長。</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>無法與伺服器建立安全連線。</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>在伺服器上找不到該頁面。</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>伺服器傳回了錯誤 %1。</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>連線伺服器失敗。</translation>
    </message>
</context>
<context>
    <name>aerlo::benchmarkTexts</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>自適應散熱</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>預測工作負載</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+比標準溫度模式更好地保持了目標。</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>溫度保持不變，且風扇活動少於標準溫度模式。</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>工作負載沒有超過目標，因此無法體現更好的追蹤效果。</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>與標準溫度模式相比沒有明顯改進。</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+未進行任何修正，因此未對其測試。</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>部分比較未在匹配的條件下開始，因此未得出結論。</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>使用電池</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>溫度模式已結束</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>熱壓力</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>過熱</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>無溫度讀數</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>短時突發</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>持續工作</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>重複突發</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>圖形工作</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>緩慢爬升</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降溫</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作中</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>正在恢復</translation>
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
        <translation>無法識別的晶片</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>正在尋找感應器</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>未找到溫度感應器</translation>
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
        <translation>報告包含Mac的機型、晶片、macOS版本及其感應器讀數，不含序號或個人資訊。匯出不會將其發送到任何地方。</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>輔助程式未有及時回應。</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>與輔助程式的連線已中斷。</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>無法讀取輔助程式的回應。</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>與輔助程式的連線已關閉。</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>輔助程式未在執行。</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>輔助程式的通訊端屬於另一位使用者，因此Aerlo沒有使用它。</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerlo無權連線至輔助程式。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>無法連線至輔助程式：%1。</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>無法使用輔助程式：%1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>輔助程式無法開啟SMC</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>沒有此風扇</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>無法讀取風扇%1的限制</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>你的Mac非常熱，因此macOS會控制風扇直至降溫</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>此Mac沒有Aerlo可讀取的%1溫度感應器</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>溫度無效</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>溫度特性無效</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>修正無效</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>無法控制任何風扇</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOS未有釋出風扇%1供手動控制</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>無法解讀SMC的風扇數目</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>SMC的風扇數目超出Mac可有的數量</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOS尚未確認控制每個風扇（風扇%1仍為手動）。Aerlo會繼續嘗試。</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS尚未確認控制每個風扇（無法檢查風扇%1）。Aerlo會繼續嘗試。</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS尚未確認控制每個風扇（風扇%1仍為手動；無法檢查風扇%2）。Aerlo會繼續嘗試。</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>輔助程式已在等待批准。</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>安裝輔助程式的授權被拒絕。</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>移除輔助程式的授權被拒絕。</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>更改輔助程式需要pkexec，但無法啟動：%1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctl以狀態%1結束</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>在%1找不到輔助程式。</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>無法儲存輔助程式的登記：%1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>無法移除輔助程式的登記：%1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>無法寫入登入項目：其指令包含控制字元或非UTF-8文字，桌面項目無法容納。</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>無法寫入登入項目：%1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>無法移除登入項目：%1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>距Aerlo上次聆聽風扇已經一個月了。10分鐘的檢查可讓噪音模式保持準確，並顯示風扇的狀況。</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>距Aerlo上次聆聽風扇已經3個月了。10分鐘的檢查可讓噪音模式保持準確，並顯示風扇的狀況。</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>距Aerlo上次聆聽風扇已經6個月了。10分鐘的檢查可讓噪音模式保持準確，並顯示風扇的狀況。</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>是時候檢查風扇了</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>允許Aerlo查看專注模式何時開啟。</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>此桌面的通知服務不報告請勿打擾，因此Aerlo無法知道專注模式何時開啟。</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>目前未開啟專注模式。</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>專注模式已開啟，下方設定現在生效。</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>專注模式已開啟。</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>無上限</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>專注模式開啟時，在除最大以外的所有模式下適用。「噪音」設定中較低的上限仍然優先。</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>校準噪音模式後即可為專注模式選擇上限。</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>桌面會告知Aerlo請勿打擾是否開啟，這算作一種專注模式。「自動」仍由系統運轉風扇，且CPU過熱時上限會解除。</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>資料不足</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>值得關注</translation>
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
        <translation>尚未在全速時見到。每當此風扇以最大轉速運轉時，Aerlo都會記錄。</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>全速時%1 RPM。再積累幾週資料後，Aerlo會進行比較。</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>學習中</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>全速時%1 RPM，%3時為%2 RPM。</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>請先在「風扇控制」中安裝輔助程式。</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>聆聽風扇並儲存一條記錄，供以後比較。</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>上次檢查：%1。現在適合再檢查一次。</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>上次檢查：%1。每隔幾個月檢查一次就足夠了。</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>尚無</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1條記錄</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>檢查一次風扇即可開始追蹤其健康狀況。Aerlo會像校準噪音一樣，在每個轉速下聆聽風扇。</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>目前已檢查一次。幾個月後再檢查一次，Aerlo就會比較風扇的聲音。</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>風扇的聲音與%1時相同。無需任何操作。</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>風扇%1的最高轉速比%2時略低。請留意。</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>在%1 RPM附近出現了新的嘯叫聲。請留意，並在幾星期後再檢查一次。</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>風扇的最高轉速比%1時略低。請在幾星期後再檢查一次。</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>風扇比%1時稍響。可能有灰塵積聚。請在幾星期後再檢查一次。</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>風扇%1已無法達到其通常的最高轉速。建議送檢。</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>風扇已無法達到最高轉速。建議送檢。</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>風扇明顯比%1時更響。清潔通風口或檢修風扇可能會有幫助。</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n條記錄</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>未檢查</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>再次測量並與之前的校準合併，得到更準確的曲線。</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>使用了不同的咪高風，因此會開始新的曲線。請改為重新校準。</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>校準前請先在「風扇控制」中安裝輔助程式。</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>此測量使用的是%1，但目前咪高風是%2。如果設定有變，請重新校準。</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>自校準以來風扇數量已改變。請重新校準以使用噪音模式。</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>校準期間房間噪音變化了%1 dB。在更穩定的地方重新校準會更準確。</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>此校準是在Aerlo按人耳聽感對聲音加權之前進行的。重新校準可獲得更準確的上限。</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>聲級經過A加權，相對於你的咪高風，以高於最安靜轉速的dB顯示。</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>已去除房間噪音。</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>淡色的點接近房間本身的噪音，因此為估計值。</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>標有三角形的轉速有明顯尖鳴聲，會被視為稍響一些。</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>已合併%n次校準</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1個轉速</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n個轉速</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>正在為你的Mac生成溫度特性…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>正在等待感應器…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>由%1為%2建立 · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Aerlo標準溫度特性 · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>由本地語言模型為%1建立 · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>機身</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>主機板</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>散熱組件</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>電源電路</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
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
        <translation>無線及I/O</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>體積大，能長時間保持熱量</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>將熱量擴散開來的鋁製機身</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>顯示Mac內部的溫熱程度</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>將晶片的熱量帶到空氣中</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>為Mac供電時穩定升溫</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>緊貼晶片的小部件</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>儲存和載入檔案時升溫</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>升溫很快；只計入持續的熱量</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>對Mac整體影響甚微的小部件</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>精度有限</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>可用的感應器較少，因此這只是粗略估計。</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>精度良好</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>感應器覆蓋了Mac的部分區域。</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>精度高</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>感應器覆蓋了Mac的大部分區域。</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>未設定本地語言模型。</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>設定本地語言模型，即可獲得為你的Mac訂製的溫度特性。</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>語言模型仍在準備中。</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>語言模型目前無法使用。</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>語言模型無法生成溫度特性，因此使用Aerlo標準溫度特性。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>Aerlo為此類Mac提供的標準溫度特性。</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1已為你的Mac調整此溫度特性。</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>本地語言模型已為你的Mac調整此溫度特性。</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>改進</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>健康檢查</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>用於曲線</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>咪高風</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>已測轉速</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>準確度</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>最響</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>比最安靜轉速高%1 dB</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房間</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>檢查期間變化%1 dB</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>噪音模式</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>屬於目前使用的曲線</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>不屬於目前使用的曲線</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>它屬於噪音模式的曲線，該曲線會根據剩餘記錄重建。風扇健康將不再與它比較。</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>風扇健康將不再與它比較。</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1個轉速</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n個轉速</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>整體</translation>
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
        <translation>電池</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>記憶體</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>「整體」顯示Mac整體的溫熱程度。</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>「CPU」使用最熱的處理器核心。</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>「%1」使用最熱的%1感應器。</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>「自動」在接近目標時溫和，溫度遠離目標時迅速。</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>「平緩」緩慢安靜地改變轉速；溫度可能偏離更久。</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>「快速」緊密保持溫度；風扇轉速變化更明顯。</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>正在為%1做準備</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降溫</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>低於目標</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>達到目標</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>平緩</translation>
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
        <translation>已選擇溫度模式，但macOS正在控制風扇。</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>專注模式下為自動</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>專注模式下為平緩</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>專注模式下為快速</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1目標範圍為%2至%3。%4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>整體</translation>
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
        <translation>電池</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>手動</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在降溫</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>低於目標</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>達到目標</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>操作失敗 · 開啟Aerlo</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>開啟Aerlo以更新</translation>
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
        <translation>將風扇噪音保持在%1以下</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>將風扇設為%1</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>將溫度保持在%1</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>轉速</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪音</translation>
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
        <translation>按鈕%1，未設定</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>按鈕%1，%2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>按鈕%1 · 未設定</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按鈕%1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>最安靜</translation>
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
