<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>静かにしたいときは静かに。冷やしたいときはしっかり冷却。</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>ようこそ画面</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>紹介とセットアップをもう一度表示します。</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>もう一度見る</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webサイト</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>ガイドとよくある質問への回答。</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>Aerloが検出したセンサーを表示し、診断レポートを書き出します。</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法的情報</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>Aerloをアンインストール</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>ヘルパーとAerloのすべてのデータを削除してから、Aerloをゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin. 静かで涼しいコンピュータのために。</translation>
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
        <translation>Aerloについて</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerloを終了</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>ファン制御</translation>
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
        <translation>温度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>Aerloをアンインストール…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>すべてのファン</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>個別のファンを隠す</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>ファンを個別に制御</translation>
    </message>
</context>
<context>
    <name>BenchmarkTrace</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation>ベータ</translation>
    </message>
</context>
<context>
    <name>CalibrationInstructions</name>
    <message>
        <source>Before You Start</source>
        <translation>始める前に</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>キャリブレーション中はファンが最大回転数まで上がり、その後元の設定に戻ります。</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>静かな部屋で行う</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>短い音は除去されますが、エアコンのような持続音はすべての測定値を押し上げます。</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>マイクはいつもの位置に</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>同じマイクを使い、Macを普段使う場所に置いたままにしてください。</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>約10分かかります</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerloは13段階の回転数を2回ずつ測定し、必要に応じて回転数を追加してから、自身の曲線を確認します。</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>キャリブレーション中</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>これまでの測定</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>この記録を削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>「曲線に使用」の記録はノイズモード用に統合されます。同じマイクで作成した記録はすべてファンの状態の比較に使われます。</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>記録はまだありません</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>ノイズのキャリブレーションやファンの状態チェックを行うと記録が追加されます。</translation>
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
        <translation>近くで静かにしていてください。停止するとファンは元の設定に戻ります。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>先に「ファン制御」でヘルパーをインストールしてください。</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>この結果を削除しますか？</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>測定は保存されず、ノイズモードと状態には何も変更されません。</translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation>「有効」は、適格と判断され、温度モードが目標を維持している間は常に寄与することを意味します。その他はファンに影響を与えずに学習を続けます。</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation>ファンが見つかりません</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>このMacは制御可能なファンを報告していません。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>SMCに接続できません</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>シミュレートされたMacが%1で応答しないため、Aerloはファンを読み取れません。シミュレートされたMacを先に起動するscripts/launchでAerloを起動してください。</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>冷却の優先設定</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>Aerloが温度の安定性とファンのノイズをどう両立させるかを選択します。</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>優先設定</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>どの設定でも、Macの温度保護機能は有効なままです。実際の温度とファンのノイズは、作業内容や周囲の環境によって変わります。</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>静音優先</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>静かなファンと少ない回転数変化を優先し、安全な範囲内での一時的な温度変動を許容します。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>温度の安定性、ファンのノイズ、冷却の応答性のバランスをとります。</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精密</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>Macを目標温度の近くに保つことを優先します。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>DetailSheet</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>DiagnosePage</name>
    <message>
        <source>Sensors</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>検出されたセンサー</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>診断レポート</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>AerloのMacサポートに役立つファイルを保存して送信できます。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>このMacでAerloが読み取るSMCキー（測定対象ごとに分類）。</translation>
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
        <translation>ウィジェットを終了</translation>
    </message>
</context>
<context>
    <name>FanControlSettings</name>
    <message>
        <source>Modes</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>スリープ時に自動に設定</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>コンピュータのスリープ中はファンをシステムに戻し、スリープ解除時にモードを再設定します。</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>ヘルパー</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>ヘルパーはファンの回転数を変更するバックグラウンドコンポーネントです。システムサービスとして動作します。</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>ヘルパーはファンの回転数を変更するバックグラウンドコンポーネントです。Aerloが開いている間、セッション内で動作します。</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>「スリープ時に自動に設定」をオフにしますか？</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>コンピュータのスリープ中、ファンはAerloが設定した回転数のままになり、スリープ解除まで何も調整できません。</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>ヘルパーをアンインストールしますか？</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>ファンは自動制御に戻り、ヘルパーを再インストールするまでAerloはファンの回転数を変更できません。</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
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
        <translation>状態</translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation>現在の集中モード</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>集中モードのルール</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>集中モード中にファンを調整</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>いずれかの集中モードがオンのときに適用されます。</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>回転数</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>集中モードがオンの間、最大以外のすべてのモードで適用されます。</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>ファン回転数の上限</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>Aerloがファンを回す最大の回転数。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>集中モードがオンの間、通常の応答性の代わりに使用されます。</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>応答性</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>ファンの回転数が温度に追従する速さ。</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>ノイズの上限</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>最も静かな回転数を基準とした、ファンの最大の音量。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>ログイン時にAerloを自動的に開きます。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>Aerloにいつでもアクセスできるよう、少なくとも1つはオンのままになります。</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>タスクバーに表示</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>オフ：Aerloのウインドウはタスクバーに表示されず、トレイアイコンから開きます。</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>トレイアイコンを表示</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>ポインタを合わせると、最も速いファンの回転数を表示します。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>Aerloのウィジェットでも使用されます。</translation>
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
        <translation>ファン%1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>ファンの状態</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerloは、同じ回転数でのファンの音の大きさを長期的に比較します。チェックごとにテスト音を再生するため、マイクの位置による偏りを防げます。</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>新たな高周波音</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>最初のチェック時にはなかった音。</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>音量の推移</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>各点は1回のチェックで、最初のチェックと比較したものです。ゼロより上は同じ回転数でより大きな音であることを示します。網掛けの範囲内の変化は通常のばらつきです。</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>最高回転数</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>Aerloはファンが最大回転数で回るたびにその回転数を記録するため、遅くなっているファンはチェックの間でもわかります。マイクは不要です。</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>チェックでは、ノイズのキャリブレーションと同様にすべての回転数でファンの音を聞き取り、約10分かかります。静かな部屋で、マイクをいつもの位置に置いたまま行ってください。チェックを行うたびにノイズモードの精度も向上します。</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>ファンの状態をチェック</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐチェック</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>キャリブレーションの記録</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>オプション・あとで変更できます</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>ヘルパーをアンインストール</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>ヘルパーをインストール</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>もう一度確認</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>ヘルパーを再インストール</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>再起動して適用</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerloを開き直すと新しい言語で表示されます。</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>Aerloを再起動</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>ウィジェットはAerloと同じ言語で表示されます。</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>リセットしても設定や冷却の優先設定は変わりません。Aerloが再学習する間、温度モードは標準の冷却で動作し続けます。</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>熱の学習をリセット</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>Macの温まり方と冷え方の学習内容を消去します。</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>使用状況の学習をリセット</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>使用パターンとワークロードの学習内容を消去します。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>学習はすべてMac上で行われます。学習した使用パターンと熱データは、「診断」から診断レポートを送信しない限りこのデバイスに保存されます。</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>このMacに保存</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerloが記録するのは、どのアプリが動作中か、Macがどれだけ電力を使っているかだけです。書類の内容、入力内容、閲覧内容は記録しません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>熱の学習をリセットしますか？</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>Macの温まり方と冷え方についてAerloが学習した内容、記録された温度、モデルのチェックを削除します。適応冷却と高度な最適化は学習をやり直します。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>使用状況の学習をリセットしますか？</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>学習した使用パターン、アクティビティ、ワークロードの観測を削除します。ワークロード予測は学習をやり直します。この操作は取り消せません。</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
</context>
<context>
    <name>LiveActivity</name>
    <message>
        <source>Holding %1</source>
        <translation>%1を維持中</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>目標どおり</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>%2より%1°高い</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>目標超過</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>クールダウン</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>ファンの状態チェック</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>ノイズのキャリブレーション</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>完了できませんでした</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>詳しくはAerloを開いてください。</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>サーマルベンチマーク</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>温度モード</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>ベンチマークが中断されました</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>残り約%1分</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>ファン回転数</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>分残り</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>結果を保存するにはAerloを開いてください。</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>ノイズ曲線の準備完了</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>チェック完了</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>初回チェックから</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>目標%1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>ベンチマーク完了</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>目標超過</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1完了</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>無音を測定中</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>テスト音を再生中、ステップ%1/3</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>測定中、%1回目</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>ファンの停止を待機中</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>ファンの安定を待機中</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>測定済み</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>クールダウン</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>ライブアクティビティは、Aerloのウインドウが表示されている間にのみ開始できます。待機中はすでに表示されているため、「クールダウン」はいつでも表示できます。その間は表示されたままで、システムは8時間後に終了します。次にAerloを開くと再び表示されます。</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>待機状態を保持</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>温度モードが維持されている間は温度を表示し、目標を上回ると「クールダウン」を表示します。</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>最初のチェック</translation>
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
        <translation>マイク</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>チェック中は内蔵スピーカーを数秒間%1に設定し、その後音量を元に戻します。ノイズの上限は相対値なので、入力レベルを変えても変わりません。</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>マイクをチェック</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>キャリブレーション以降</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>回転数</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
</context>
<context>
    <name>ModesPage</name>
    <message>
        <source>Speed</source>
        <translation>回転数</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>ファンを任意の回転数または最大に固定します。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>目標を選ぶと、Aerloがそれを維持するようにファンを調整し続けます。</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>選んだレベルより大きな音にはなりません。</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>いつでも切り替え可能。「自動」にすると、ファンは常にmacOSに戻ります。</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>ファンを動かす
3つの方法。</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>ウインドウを開く</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1にアップデート</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerloを終了</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>ファン回転数（RPM）</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>これまでの最も静かな状態からのdB</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>最も静かな状態からのdB</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>各回転数が測定されると点が表示されます</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>ノイズの上限</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>ノイズの上限</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>すべてのモードで適用：最大以外では、Aerloはこれより大きな音でファンを回しません。上限を超える回転数はスライダー上で淡色表示されます。</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>最大ノイズ</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>最も静かな回転数を基準とした、ファンの最大の音量。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>キャリブレーション済み</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>未キャリブレーション</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>各回転数でのファンの音の大きさを測定します。</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>再キャリブレーション</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>曲線の作成に使っていない回転数に曲線がどれだけ一致したか。</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>キャリブレーションを改善</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>改善</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>キャリブレーションを削除</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>再度キャリブレーションするまで、ノイズモードは使用できません。記録は「状態」に残ります。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>測定されたノイズ</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>ノイズのキャリブレーションを削除しますか？</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>再度キャリブレーションするまで、ノイズモードとノイズの上限は機能しません。記録は「状態」に残ります。</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>ノイズモードをキャリブレーション</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerloは各回転数でのファンの音の大きさを一度測定し、その後は選んだレベル以下に保ちます。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>目標ノイズ</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>比較できるデータが不足しています</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>デスクトップで通知サービスが動作すると、Aerloは通知できるようになります。</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>デスクトップの通知設定はAerloから開けません。デスクトップの設定で「通知」を探してください。</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>通知を許可</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>時間確定</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>通知する内容</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>「アップデート」で「自動的に確認」をオンにすると、新しいバージョンが通知されます。</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Aerloの新しいバージョンをインストールできるようになったとき。</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>ファンのチェックのリマインダー</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>ファンの再チェックのリマインダー。チェックするまで繰り返されます。</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>頻度</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>アップデートの通知は緊急として送信されます。おやすみモード中に表示するかどうかはデスクトップが決めます。</translation>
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
        <translation>共有せずに続ける</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>ようこそ</translation>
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
        <translation>アップデートの準備ができたとき</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>このデスクトップには通知サービスがありません。</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>集中モードの状態</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>集中モード中はファンを静かに</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>このデスクトップは、おやすみモードがオンのときにアプリに知らせません。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>ノイズモードのキャリブレーションのみに使用</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>サウンドサーバに録音できるマイクがありません。</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>全体の温度</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>「全体」は、最も熱い部分だけでなく、Mac全体の温かさを示します。一時的な熱は平滑化され、持続する熱は反映されます。これは推定値であり、測定された温度ではありません。</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>このMacのプロファイル</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>全体の温度のプロファイル</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>Macの各部分がどれだけ反映されるかを確認します。</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>センサーを待機中…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Macの各部分</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>検証済みのパフォーマンス</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>このMacで、比較可能な条件のもとで測定。</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>学習データ</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>Aerloが保持するデータとそのリセット。</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>詳細な診断</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>モデルのチェック、予測、制限の詳細。</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>比較可能な測定</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>条件をそろえて測定しているため、差はReduvovuviv Uzez+によるものと見なせます。</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>高度な最適化</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>補正が利用可能な場合と利用できない場合を、同じ設定で30分ごとにランダムに切り替えて比較。</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>各機能単独</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>直近の総合ベンチマークより：目標超過の度・分（低いほど良好）。</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>日常の観測</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>実際の使用から得た履歴で、制御されたテストではありません。目標、温度ソース、ワークロードが異なる場合があるため、どちらが優れているかを示すものではありません。</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>適応冷却</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>適応冷却を使用していたときと使用していなかったときの温度モード。</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>適応冷却を使用した温度モードと使用しない温度モードがそれぞれ1時間経過すると表示されます。</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>推定値</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>モデルから算出した値で、測定値ではありません。</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>予測される効果</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>サーマルベンチマーク</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>制御された負荷でMacの冷却性能を評価します。</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>実行中…</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation>トレーニング</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>改善を確認</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>Macがアイドル状態になるのを待たずに、今すぐモデルをトレーニングして確認します。</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>必要な条件</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>技術的な詳細</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>補正、計画時間、予測モデル</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>制御経路</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>ヘルパーは常に標準の温度モードを実行します。補正はその上に重ねられ、制限付きで、更新されなければ90秒で失効し、フィードバックのみの下限を下回ることはありません。</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>持続ワークロードモデル</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>使用パターンモデル</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>ファンの設定を常に有効にします。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>自動的にアップデート</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>表示場所</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>トレイ</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>タスクバー</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>これらはあとで設定で変更できます。</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>最後に。
使いやすく整えましょう。</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>このデスクトップにはトレイがないため、Aerloはタスクバーに表示されます。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>センサーレポートを書き出す</translation>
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
        <translation>センサーなし</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>リリースノートを読み込み中</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>リリースノートを利用できません</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>リリースノートはまだありません</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>翻訳中</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>原文を表示</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>翻訳を表示</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>SaveProblemNotice</name>
    <message>
        <source>Changes can&apos;t be saved: %1</source>
        <translation>変更を保存できません: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>ヘルパーはバックグラウンドで動作し、一度だけ承認が必要です。%1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>バックグラウンドヘルパー</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>バックグラウンド項目</translation>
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
        <translation>共有データ</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>現在の設定でAerloが送信する内容そのものです。</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>今すぐアップロード</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>レポートサーバが設定されていないため、何もアップロードされません。</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>レポートサーバがレポートを受け付けませんでした。後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>まだ何も送信されていません。</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>最終送信：%1。</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>解析データを共有</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Macの機種とAerloの利用状況。</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>改善データを共有</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>このMacのファン、センサー、ノイズの測定値。</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>設計段階からプライバシーを保護</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>共有されたデータはAerloの改善にのみ使用されます。機密情報が共有されることはありません。</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>Aerloのプライバシー管理について</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>あなたのMacのために
Aerloの改善にご協力を。</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>解析と改善</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>共有されたデータはAerloの改善にのみ使用されます。機密情報が共有されることはありません。</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>解析データを共有</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Macの機種とAerloの利用状況。</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>改善データを共有</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>このMacのファン、センサー、ノイズの測定値。</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>共有データを表示</translation>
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
        <translation>macOSに回転数を任せる</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>最大回転数で動作</translation>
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
        <translation>回転数</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>ノイズの上限</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>先に「ファン制御」でノイズモードをキャリブレーションしてください。</translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>温度モード</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>温度ソース</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>目標温度の対象。</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>応答性</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>ファンの回転数が温度に追従する速さ。</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>学習して適応するインテリジェントな冷却。学習内容はすべてこのMac上に保存されます。</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>適応冷却</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>Macの温まり方と冷え方に合わせて冷却を調整します。</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>ワークロード予測</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>熱がこもる前に冷却を準備します。</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>冷却の優先設定</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>温度の安定性とファンのノイズのバランスをとります。</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>学習とインサイト</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>Aerloが学習した内容を確認します。</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>サーマルベンチマーク</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>制御された負荷でMacの冷却性能を評価します。</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>Macを操作せず、電源に接続したままにしてください。停止すると、ファンは設定した温度モードに戻ります。</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>ベンチマークが中断されました</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>ベンチマーク</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>クイックベンチマーク</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>総合ベンチマーク</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>始める前に</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>温度モードで目標を維持していること、および電源への接続が必要です。</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Macが温かくなります</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>ファンの音がはっきり聞こえます。電源に接続したまま操作しないでください。いつでも停止でき、状況が変わると自動的に停止します。</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>前回の結果</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>構成別</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>各ワークロードでの目標超過の度・分の平均（低いほど良好）。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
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
        <translation>熱モデル</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>各モデルが「温度は変わらない」という仮定よりどれだけ正確かを、最も弱い予測範囲で示します。使用するにはすべてが上回っている必要があります。ソースをクリックすると予測範囲ごとに表示されます。</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>最初のチェック</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>%1時間の記録後</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>最も弱い予測</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>維持</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>温度モードを少し使うと表示されます。</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>熱応答</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>各コンポーネントがワークロードや冷却の変化にどれだけ速く反応するか。</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>時定数で表示：コンポーネントが温度変化の約3分の2に達するまでのおおよその時間です。完全に落ち着くまでにはその数倍かかります。</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>「全体」は、複数のセンサーを組み合わせたMac全体についてのAerloの推定値で、単一の測定されたコンポーネントではありません。</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>認証マークの付いた値は、記録された温度と照らし合わせて確認済みです。その他は学習による推定値です。</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>熱感度</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>ファンが最低回転数のとき、システム電力が10 W増えるごとの推定温度上昇。</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>Macのシステム全体の電力に温度がどう追従したかから学習した値です。モデルの仮定に基づく推定値であり、すべてのワークロードで上昇が保証されるわけではありません。</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>冷却効果</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>基準条件下でファンを最大回転数にしたときの推定温度低下。</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>各コンポーネントの通常のシステム電力で、最大回転数のファンと最低回転数のファンを比較します。実際の低下はワークロードと室温によって異なります。</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>熱モデル</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>適応冷却</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>予測のチェック</translation>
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
        <translation>Aerloでヘルパーを有効にしてください</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>ファンが見つかりません</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Macをひと目で</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>センサーを接続するにはAerloを開いてください。</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>ファンなし</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Aerloウィジェット</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>推移を収集中…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>このページは、このバージョンのAerloではまだ利用できません。</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>アンインストールが完了しませんでした</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>Aerloをアンインストールしますか？</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerloは自身と、このコンピュータに保存したすべてのデータを削除します。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>ファンを自動制御に戻し、Aerloのヘルパーを削除します。</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>設定、学習内容、キャリブレーションの記録をこのコンピュータから削除します。</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>Aerloをゴミ箱に移動して終了します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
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
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerloは起動時と、実行中は数時間ごとに確認します。</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>自動的に確認</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>バックグラウンドで新しいバージョンを探します。</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>各バージョンの変更点を確認します。</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>アップデート後に表示</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>アップデート後にAerloを初めて実行したときに「新機能」を自動的に開きます。</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>このバージョンのAerloはアップデートを確認できません。アップデートを検証する有効な鍵がありません。</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>「ファイル」で表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ソフトウェアアップデート</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Versions</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>VersionRow</name>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>ブラウザで開く</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>静かにしたいときは静かに。
冷やしたいときはしっかり冷却。</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1Macは常に保護されています。%2過熱した場合は、macOSがファンの制御を取り戻します。</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>ウィジェットのサイズ</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>クイックアクション</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>ツールバーでサイズを選び、ウィジェットのボタンをクリックしてそのアクションを選択してください。ボタンはサイズごとに保持され、変更はすぐにウィジェットに反映されます。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>ウィジェットをクリアモードでプレビュー</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>ワークロード予測</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>これらの機能を確認している間も学習は続きます。効果が証明されるまで、どちらもファンには影響しません。</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>使用パターン</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>持続ワークロード</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>学習したアクティビティ</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>各アプリが動き始めてから最初の1分間の平均システム電力：アプリ単体ではなくMac全体の値です。</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>まだ何も学習していません</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>いつもどおりMacを使うと、ここにアクティビティが表示されます。</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>頻繁に確認されたものはまだありません</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>数回確認されると、ここにアクティビティが表示されます。</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>すべてのアクティビティ</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>各アプリが動き始めてから最初の1分間の平均システム電力。</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>学習中</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>トレーニング中</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>検証中</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>観測中</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>改良中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>高度な最適化</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>ランダムに切り替えた期間で比べると、目標を超えていた時間の割合は補正ありで%1、補正なしで%2でした。</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>サーマルベンチマーク</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>ファン%1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>最近の%1の温度推移</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>ファンが見つかりません</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>%1を維持中</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>%1の温度を%2に維持中</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>Aerloを開く</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>最終測定</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>さらに観測が必要</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>冷却を準備中</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>まだパターンを学習中</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>高負荷で動作中</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>前面</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>1回確認</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>%1件を確認。そのうち%2件は観測が少なく、まだ信頼できません。</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>%1件を確認。電力の高い順。</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>%n回確認</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1が利用可能です</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>今すぐアップデートして、最新の修正と機能を入手してください。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerloは終了中です。</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>%1を開けるWebブラウザがありません。</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerloは終了中です。終了するまで数秒待っています…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerloはまだ実行中で、応答がありません。終了中の可能性があります。数秒待っています…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerloはまだ終了中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerloはまだ実行中で、応答がありません。Aerlo（またはそのプロセス）を終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerloはアドレス%1を開きません（%2バイトを超えています）。</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerloは受け取ったアドレスのうち最初の%1件を開きます。残りの%2件は開きませんでした。</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerloはこのデータフォルダ（%1）を使って別のセッションで実行中です。そちらで終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerloはデータフォルダ（%1）をロックできません：%2。2つのコピーが同じフォルダを共有しないよう、このロックなしでは起動しません。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>データフォルダ（%1）に対するAerloのロックが置き換えられ、別のコピーが保持しています。このAerloは終了します。</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerloはアドレス%1を開きません。</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>不明なクイックアクション「%1」。</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>クイックアクションの値は有限の数値でなければなりません。</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>回転数はファンの範囲に対する割合で、0から1までです。</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>ファンの回転数を変更する前に、Aerloを開いてヘルパーを有効にしてください。</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>ベンチマークが完了前に終了しました（%1）。結果は保存されていません。</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>以前の緩い条件で実行されたため、補正の適格性判断には使用されません。</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>クイック</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>総合</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>%1ベンチマーク、%2、目標%3。</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>標準より目標をよく維持</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>どの負荷でも明らかに悪化しない</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>同じ温度でより静か</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>標準より高温にならない</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>約%1分。</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>短い負荷、持続的な負荷、繰り返しの負荷。標準の温度モードとReduvovuviv Uzez+を比較します。</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>グラフィックス負荷と緩やかな負荷上昇を追加し、適応冷却とワークロード予測もそれぞれ単独でテストします。</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>終了中…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>測定した回転数</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>曲線の作成に使っていない回転数に曲線がどれだけ一致したか。</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>最大音量</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>最も静かな回転数より+%1 dB</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>最初のチェックとの比較</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>ゼロより上は同じ回転数でより大きな音であることを示します。</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>短いテスト音を再生して、マイクの測定値を確認します。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>テスト音が聞こえませんでした</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>ファンが「自動」より速く回っているため、テスト音がかき消される可能性があります。「自動」に設定してからもう一度確認してください。</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>測定値は信頼できます</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>測定値がずれている可能性があります</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>入力デバイスなし</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>入力レベル%1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>入力レベルが報告されていません</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>キャリブレーション日との差は%1 dB以内です。曲線は現在の環境にも適合しています。</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>キャリブレーション日より%1 dB大きく測定されます。Macやマイクを動かした場合は、再キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>キャリブレーション日より%1 dB小さく測定されます。Macやマイクを動かした場合は、再キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>キャリブレーションを改善</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>再測定して以前のキャリブレーションと組み合わせ、より正確な曲線にします。</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>保存すると、以前のキャリブレーションと組み合わせてより正確な曲線になります。</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>ファンの状態をチェック</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>ファンの音を聞き取り、あとで比較するための記録を保存します。</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>保存すると、このチェックがファンの状態に追加され、ノイズモードの精度が向上します。</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>ノイズモードをキャリブレーション</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>各回転数でのファンの音の大きさを測定します。</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>保存すると、この測定から新しいノイズ曲線が作成されます。以前の記録は「状態」に残ります。</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>Macについて学習中</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>少し使うとインサイトが表示されます。</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Macの冷却プロファイル</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>AerloはMacの温まり方とファンの効果を推定しており、その精度を高め続けています。</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>ファンについてはまだ学習中</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>AerloはMacの温まり方を把握しています。ファンについては、温度モードがファンを動かすにつれて学習します。</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>AerloはMacの温まり方を把握しており、ファンについてはまだ学習中です。</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerloにはグラフィカルなデスクトップが必要ですが、応答したディスプレイがありません（DISPLAYもWAYLAND_DISPLAYも実行中のディスプレイサーバーを指していません）。</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>値は数値である必要があります。</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>先にAerloでノイズモードをキャリブレーションしてください</translation>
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
        <translation>%1を維持</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>Macがスリープ中のため、ファンはMacの制御のままです。スリープ解除後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>Aerloのヘルパーが応答していません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>Aerloのヘルパーが応答していません。応答が戻りしだい自動が適用されます。</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>ヘルパーはインストールされましたが、応答がありませんでした。</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>センサーを読み取れなかったため、書き出すレポートがありません。</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>レポートを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>「ログイン時に起動」を変更できませんでした：%1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>一部の設定を読み込めなかったため、別に保管しました。元の設定ファイルは%1として保存されています。</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>設定ファイルから一部の設定を除外しました：%1。ほかの設定はすべて保持しています。元のファイルは%2として保存されています。</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>設定ファイルから一部の設定を除外しました：%1。ほかの設定はすべて保持していますが、元のファイルを別に保管できませんでした。</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>Macが応答していません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>非常に高温、ファンは最大回転数</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>ファン休止中</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>目標に届かないため、macOSがファンを制御中</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>集中モードにより制限中</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>ノイズの上限により制限中</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Aerloセンサー </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>オフです。Aerloは学習を続けるので、オンにするとすぐに有効になります。</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>予測の信頼性が十分でなかったため、学習を続けながら標準の冷却を使用しています。</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>まだ使用できるほどの確信がありません。</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>Macの熱に対する反応を学習中です。</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>最新の学習内容を確認する間、使用中です。</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>より良く予測できた以前のバージョンを使用しています。</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>学習した内容でファンの回転数を調整します。</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>まだ単純な方法より正確ではありません。さらに多くの負荷を観測したら再確認します。</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>オフです。バックグラウンドで学習を続けます。</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>負荷の高い作業が始まった後の推移を予測します。精度は向上し続けます。</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>Macがアイドル状態で電源に接続されているときに、最初のトレーニングを行う準備ができています。</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>最初のトレーニングまでに必要な観測%2日のうち%1日が経過。</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>最初のトレーニングまでに必要な負荷観測%2件のうち%1件を記録。</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>このMacの使用状況を記録しています。</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>数秒かかります。</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>正確であると確認されるまで、ファンに影響を与えずに今後の作業を予測しています。</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>最近のトレーニングで改善しなかったため、新しいデータが集まるのを待ってから再試行します。</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>リアルタイムの予測と冷却への効果を確認しています。</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>適格です。高度な最適化が有効になると寄与します。</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>これから来る高負荷の作業を早めに知らせます。</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>予測できるようになった作業に備えて冷却を準備します。</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>よく知っているアプリに備えて冷却を準備します。予測はまだ学習中です。</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>負荷の高い作業の推移を学習中です。</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>サーマルベンチマークを実行中です。</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>Macの温まり方と冷え方を記録中：最初のチェックまでに必要な%2時間のうち%1時間を記録済み。</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>記録された温度と照らし合わせて予測を確認しています。</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>予測が正確と確認されるまで、ファンの回転数を変えずに予測しています。</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>予測を学習して確認します。補正にはワークロード予測が必要なため、適応冷却のみでは従来どおり動作します。</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>ファン回転数の最大%1まで、確認済みの小さな補正を行います。</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>適応冷却またはワークロード予測と一緒にオンになります。</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>このMacは必要な情報を報告していません。</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>このMacではまだ標準の冷却より優れていないため、観測のみ行います。</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>熱</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>ワークロード</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>適応冷却</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>Macの温まり方と冷え方を学習します。</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>ワークロード予測</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>どんな作業が来るか、それがどう推移するかを学習します。</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>高度な最適化</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>両方を使って、小さなファン補正を事前に計画します。</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>%1による要約</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>記録された温度で確認済み</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>推定</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>学習中</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>%1について学習。学習内容はすべてこのMac上に保存されます。</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>繰り返される使用パターンを学習し、今後のワークロードを予測します。</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>負荷の高いワークロードがどう推移し、通常どのくらい続くかを学習します。</translation>
    </message>
    <message>
        <source>With</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>補正が利用可能だった時間のうち、実際に補正が適用されていたのは%1です。</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>高度な最適化が有効になり、補正ありと補正なしでそれぞれ2時間以上動作すると表示されます。</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>冷却性能を正確に比較するには、同様の条件でのさらなる観測が必要です。</translation>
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
        <translation>そのうち%1時点でファンの回転数を調整し、計画コストを平均で約%2下げていたと考えられます。</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>いずれの時点でもファンの回転数は変更されなかったと考えられます。</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>ローカル言語モデルによる要約</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>記録された温度の1つの時点をプランナーで再現した推定値であり、測定値ではありません。</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>記録された温度のうち%n時点をプランナーで再現した推定値であり、測定値ではありません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>最も静か</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1・回転数は最大%2</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>上限なし</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>システムと同じ</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>集中モードがオンの間はファンの回転数が上がりません</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>ノイズの上限 +%1 dB（ノイズ設定で設定）</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>ノイズの上限</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>%2により%1に制限中</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>Aerloを開く</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerloを終了</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>このデスクトップにはシステムトレイがないため、Aerloのメニューバーアイコンを表示できません。代わりに起動時にAerloのウインドウを開きます。</translation>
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
        <translation>目標超過時間</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>平均オーバーシュート</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>1時間あたりのオーバーシュート</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>平均ファン稼働</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>大きな回転数変化</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>%1回/時</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>ファンの動き</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>%1/分</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>測定時間</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>Macが応答しなくなったため、キャリブレーションを中止しました。何も保存されていません。</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>マイクから音が届かなくなったため、キャリブレーションを中止しました。何も保存されていません。</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>使用できるマイクがありません。</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>マイクを開けませんでした。</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>テスト音を再生できませんでした。</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>このMacの内蔵スピーカーはマイクのチェックに使用できません。</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerloにはマイクへのアクセスが必要です。システム設定の「プライバシーとセキュリティ」›「マイク」で許可してください。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>ここではマイクをチェックできません。</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>マイクがテスト音をはっきり聞き取れませんでした。</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>判断するには測定値が足りません。</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>10 dBの段差が%1 dBとして測定されるため、測定値は信頼できます。</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>10 dBの段差が%1 dBとして測定されます。マイクが自動でレベルを調整している可能性があります。</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>マイクがテスト音をはっきり聞き取れなかったため、マイクのチェックを省略します。</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>マイクが自動でレベルを調整しているため（10 dBの段差が%1 dBとして測定されます）、ファンの音を正確に測定できません。別のマイクをお試しください。</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>回転数%1で2回の測定結果が一致しなかったため、もう一度測定します。</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>キャリブレーションにはヘルパーのインストールが必要です。</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>周囲がうるさすぎてキャリブレーションできません。もっと静かな場所でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>回転数%2で曲線が%1 dBずれていたため、この回転数を追加します。</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>キャリブレーション中にマイクのレベルが%1 dB変化しました。</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>ファンの音が小さすぎて、マイクで回転数を区別できませんでした。Macに近づいてもう一度お試しください。</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>ファンが停止しなかったため、室内の音を個別に測定できず、結果に含まれたままになります。</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>Macの負荷が高いため、音の一部が届きませんでした。もう一度聞き取ります。</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>Macの負荷が高すぎて、ファンの音を途切れなく聞き取れませんでした。負荷が下がってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>別の音を除外しました。もう一度聞き取ります。</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>ほかの音で何度も中断されました。部屋が静かなときにもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>上昇中</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>下降中</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>大きすぎ</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>ファン停止</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>回転数%1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>無音を測定中</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>テスト音を再生中、ステップ%1/3</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1・測定中、%2回目</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>ファンの停止を待機中</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1・ファンの安定を待機中</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1・測定済み</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>ファン%1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>再生なし</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>内蔵スピーカー%1、%2。10 dBの段差が10 dBとして測定されるかを確認します。</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>ファン%1 RPM・測定値が安定するまで測定中（3～6回）</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>ファン%1 RPM。部屋の音はファン停止時に測定します。</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>マイクを再確認中</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>マイクを確認中</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>部屋の音を再測定中</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>部屋の音を測定中</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>パス1/2・低速から高速へ</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>パス2/2・高速から低速へ</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>ピーク付近を測定中</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>曲線を確認中</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1完了</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>%1完了・残り約%2分</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>Aerloを使い始める</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ%1/%2</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>ヘルパーはインストールされ、許可されています。</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>システムからパスワードを求められたら承認してください。承認されるとAerloはすぐに認識します。</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>もう一度確認</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>まずヘルパーをインストールします。システムからパスワードを求められる場合があります。</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>ヘルパーをインストール</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>準備完了。
Aerloがファンを制御できます。</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>ファンの制御を
Aerloに許可してください。</translation>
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
        <translation>集中モードの上限・%1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>ノイズの上限・%1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>%1の目標温度</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>現在%1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>%1の温度</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>%1を維持中</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>クールダウン中</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>目標以下、ファンを減速中</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>目標どおり</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1・制限中</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>現在約%1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>推定ファンノイズ</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>キャリブレーション中。ファン制御は一時停止しています。</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>目標超過</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>目標以下</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>ノイズ%1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>全体の温度：すべてのセンサーから推定したMac全体の温かさ。ソースは設定で変更できます。</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>%1の温度。ソースは設定で変更できます。</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>集中モードがオン：ファンは%1に制限されています。</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>集中モードがオン：集中モードの設定が適用されます。</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>ヘルパーの再インストールが必要</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Aerloのヘルパーが応答していません。Aerloを移動またはアップデートした後に起こることがあります。</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>ヘルパーを再インストール</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>承認が必要</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>Aerloのヘルパーが許可されませんでした。もう一度確認し、求められたら管理者パスワードで承認してください。</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>もう一度確認</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>ヘルパーが必要</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>ファンの回転数を変更するには、管理者権限を持つバックグラウンドヘルパーが必要です。インストールには管理者パスワードが求められます。</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>ファンの回転数を変更するには、Aerloが開いている間に動作するバックグラウンドヘルパーが必要です。</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>ヘルパーをインストール</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>ファン%1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOSがファンを制御しています。ドラッグすると目標ノイズを設定できます。</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOSがファンを制御しています。ドラッグすると目標温度を設定できます。</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>ファンはノイズモードに従っています。代わりに目標ノイズを設定するにはドラッグします。</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>ファンはノイズモードに従っています。代わりに目標温度を設定するにはドラッグします。</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>ファンは温度モードに従っています。代わりに目標ノイズを設定するにはドラッグします。</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>ファンは温度モードに従っています。代わりに目標温度を設定するにはドラッグします。</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>ファンは回転数モードに従っています。代わりに目標ノイズを設定するにはドラッグします。</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>ファンは回転数モードに従っています。代わりに目標温度を設定するにはドラッグします。</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>ヘルパーが応答していません</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>Aerloのヘルパーが応答しなくなりました。その間に選んだ自動は、応答が戻りしだい適用されます。</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>ワークロード予測オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>十分な記録</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>観測された温度変化</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>次回のチェックで集計</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>%2セッション中%1セッションから</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>データを待機中</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1分：%2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>予測が「変化なし」を上回る</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>リアルタイム予測のチェック</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>予測の合格後</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>サーマルベンチマーク</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>実行中…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>古い</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>未実行</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>「全体」が1 °C変化することはまれなので、時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>%1には、最新の記録で1 °C以上の変化が%2回必要です。</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>学習中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>ほぼ準備完了</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>観測中</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>改善なし</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>データ不足</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>%1分先</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>温度変化%2回中%1回を観測</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>標準モデル</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>以前の標準モデル</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>1段階モデル</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>2段階モデル</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>モデルなし</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>高度な最適化</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>補正の上限</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>減速を許可</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>最後の補正</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>計画時間（95パーセンタイル）</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>予測のチェック</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1回・スコア%2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>最良モデル</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>15分誤差</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>ゲートA</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>継続時間モデル</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>観測</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>リアルタイム予測</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>適合率・再現率</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>誤報</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>キャリブレーション誤差</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>通常の予告時間</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>熱の再現</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>リアルタイム予測</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>改善のなかったトレーニング回数</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1セッション・%1時間</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%nセッション・%1時間</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1セッション、%1時間記録・%2・標準モデルは保留中</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%nセッション、%1時間記録・%2・標準モデルは保留中</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1セッション、%1時間記録・%2・標準モデルはロールバック済み</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%nセッション、%1時間記録・%2・標準モデルはロールバック済み</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1セッション、%1時間記録・%2・標準モデルは使用中</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%nセッション、%1時間記録・%2・標準モデルは使用中</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1回の変化</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n回の変化</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1セッション</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%nセッション</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 · %4</source>
        <extracomment>%1 the model&apos;s skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.</extracomment>
        <translation>%1、最低%2・%3・%4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>ファンの回転数を変更する前に、Aerloを開いてヘルパーを有効にしてください。</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>Aerloを起動できませんでした</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>改善</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>新機能%1件</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>改善%1件</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>修正%1件</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>変更1件</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>リリースノートを読み込めませんでした（サーバの応答：%1）。</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>リリースノートは、このバージョンのAerloでは読み取れない形式です。</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>リリースノートを読み込めませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン%1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>バージョン%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>変更%n件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsLogic</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>ファン制御</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>ライブアクティビティ</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>Aerloについて</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>全体の温度のプロファイル</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>キャリブレーションの記録</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>学習とインサイト</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>学習データ</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>詳細な診断</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>バージョン%1（%2）</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>緩やか</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>未キャリブレーション</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>キャリブレーション済み</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>キャリブレーション済み・上限+%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerloはファンの回転数を制御できます。</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>インストールするまでファンの回転数は変更できません。</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>承認待ち</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>システムからパスワードを求められたら、ヘルパーを承認してください。</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>再インストールが必要</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>ヘルパーが応答していません。Aerloを移動またはアップデートした後に起こることがあります。</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerloはまだ通知の送信を求めていません。</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>許可されていません</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>デスクトップで通知サービスが動作していないため、Aerloは通知を表示できません。</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerloは通知を表示できます。</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>目立たない通知で許可</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>通知はバナーを表示せずに直接通知センターに送られます。</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1・%2が利用可能です</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>ヘルパーが応答しなくなりました。Aerloは問い合わせを続けます。再インストールすると新たに起動します。</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>3か月ごと</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>6か月ごと</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>ファンをmacOSに戻しています…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>Aerloのデータを削除しています…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>Aerloをゴミ箱に移動しています…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>Aerloのヘルパーを削除できなかったため、何も削除されていません: %1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Aerloのデータは削除されましたが、アプリをゴミ箱に移動できませんでした。完了するにはAerloをゴミ箱にドラッグしてください。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Aerloのデータは削除されましたが、アプリはビルドフォルダ%1から実行されているため、ゴミ箱に移動されませんでした。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Aerloのデータは削除されましたが、アプリはホームフォルダの外（%1）にインストールされているため、ゴミ箱に移動されませんでした。完了するには、インストールしたツールで削除してください。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Aerloのデータは削除されましたが、アプリのフォルダ%1にはほかのプログラムもあるため、ゴミ箱に移動されませんでした。完了するには%2を削除してください。</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>静音優先</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精密</translation>
    </message>
</context>
<context>
    <name>aerlo::ThermalTab</name>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation>%1の値はシステム電力%2 W時の推定です。</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>十分なファンの動きを観測済み。推定値はまだ安定中です。</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>高負荷時に温度モードがファンを動かすと学習されます。必要なファンの動きのうち%1を観測済みです。</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>確認するには、さらに記録されたセッションが必要です。</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>未知の記録温度で、予測が「変化なし」を上回りました。%1に確認。</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>予測はまだ「変化なし」より明確には優れていません。%1に確認。</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>予測は「変化なし」より劣っていました。%1に確認。</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>温度を%1時間記録した後に最初のチェック（現在%2時間）。</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>Aerloの新しいバージョンが利用可能です！</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>Aerlo %1をダウンロード中…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1をインストールする準備ができました</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>アップデートエラー</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>Aerlo %1が現在利用可能な最新バージョンです。</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>Aerlo %1が利用可能になりました（現在のバージョンは%2）。今すぐダウンロードしますか？</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>ダウンロードしたファイルは、開く前に提供元の署名と照合されます。</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>ダウンロードの署名を確認しました。%1として保存されています。インストールするにはそこから開いてください。</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>アップデートサーバに接続できませんでした。インターネット接続を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>アップデート情報を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>このアップデートはAerloの提供元によって署名されていないため、保存も開くこともしませんでした。</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>アップデートをダウンロードできませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>ダウンロードしたファイルは告知されたアップデートと一致しないため、保存も開くこともしませんでした。</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>アップデートをダウンロードフォルダに保存できませんでした。</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>アップデートサーバが時間内に応答しませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>アップデートサーバがステータス%1を返しました。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>アップデート情報がAerloの受け付けるサイズを超えているため、読み込まれませんでした。</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>ページを読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>このページはブラウザでのみ表示できます。</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>サーバ%1が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>サーバが接続を切断しました。</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>サーバの応答に時間がかかりすぎました。</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>サーバへの安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>サーバ上にページが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>サーバがエラー%1を返しました。</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>サーバへの接続に失敗しました。</translation>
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
        <translation>適応冷却</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>ワークロード予測</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+は標準の温度モードより目標をよく維持しました。</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>標準の温度モードより少ないファン稼働で、同じ温度を維持しました。</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>ワークロードが目標を超えなかったため、追従性の向上は確認できませんでした。</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>標準の温度モードに比べて明確な改善はありません。</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+は補正を行わなかったため、テストされませんでした。</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>一部の比較が同じ条件で開始されなかったため、結論は出せませんでした。</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>温度モードが終了</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>熱負荷</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>高温すぎ</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>温度の読み取りなし</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>短い負荷</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>持続的な作業</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>繰り返しの負荷</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>グラフィックス作業</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>緩やかな上昇</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>クールダウン</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>動作中</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>回復中</translation>
    </message>
</context>
<context>
    <name>aerlo::diagnoseTexts</name>
    <message>
        <source>%1 · macOS %2</source>
        <translation>%1・macOS %2</translation>
    </message>
    <message>
        <source>Unrecognised Chip</source>
        <translation>認識されないチップ</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>サポート対象</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>センサーを検索中</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>温度センサーが見つかりません</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>レポートには、Macの機種、チップ、macOSのバージョン、センサーの測定値が含まれ、シリアル番号や個人情報は含まれません。書き出してもどこにも送信されません。</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>ヘルパーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>ヘルパーとの接続が中断されました。</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>ヘルパーの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>ヘルパーとの接続が閉じられました。</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>ヘルパーが実行されていません。</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>ヘルパーのソケットが別のユーザのものなので、Aerloは使用しませんでした。</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerloはヘルパーに接続できません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>ヘルパーに接続できませんでした: %1。</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>ヘルパーを利用できません: %1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>ヘルパーがSMCを開けませんでした</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>そのファンはありません</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>ファン%1の上限と下限を読み取れませんでした</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>Macが非常に熱いため、冷えるまでmacOSがファンを制御しています</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>このMacにはAerloが読み取れる%1の温度センサーがありません</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>無効な温度</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>無効なサーマルプロファイル</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>無効な補正</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>どのファンも制御できませんでした</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOSがファン%1を手動制御用に解放しませんでした</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>SMCのファン数をデコードできませんでした</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>SMCのファン数がMacにあり得る数を超えています</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOSはまだすべてのファンの制御を確認していません（ファン%1は手動のままです）。Aerloは再試行を続けます。</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOSはまだすべてのファンの制御を確認していません（ファン%1を確認できませんでした）。Aerloは再試行を続けます。</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOSはまだすべてのファンの制御を確認していません（ファン%1は手動のまま、ファン%2は確認できませんでした）。Aerloは再試行を続けます。</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>ヘルパーはすでに承認を待っています。</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>ヘルパーのインストールが許可されませんでした。</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>ヘルパーの削除が許可されませんでした。</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>ヘルパーの変更にはpkexecが必要ですが、起動できませんでした: %1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctlがステータス%1で終了しました</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>ヘルパープログラムが%1に見つかりませんでした。</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>ヘルパーの登録を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>ヘルパーの登録を削除できませんでした: %1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>ログイン項目を書き込めませんでした: コマンドに制御文字かUTF-8ではないテキストが含まれており、デスクトップエントリに記述できません。</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>ログイン項目を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>ログイン項目を削除できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerloが最後にファンの音を聞き取ってから1か月が経ちました。10分間のチェックでノイズモードの精度が保たれ、ファンの状態もわかります。</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerloが最後にファンの音を聞き取ってから3か月が経ちました。10分間のチェックでノイズモードの精度が保たれ、ファンの状態もわかります。</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerloが最後にファンの音を聞き取ってから6か月が経ちました。10分間のチェックでノイズモードの精度が保たれ、ファンの状態もわかります。</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>ファンをチェックしましょう</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>集中モードがオンかどうかをAerloが確認できるようにします。</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>このデスクトップの通知サービスはおやすみモードを報告しないため、Aerloは集中モードがオンかどうかを確認できません。</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>現在、集中モードはオフです。</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>集中モードがオンのため、以下の設定が適用されています。</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>集中モードがオンです。</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>上限なし</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>集中モードがオンの間、最大以外のすべてのモードで適用されます。ノイズ設定の上限のほうが低い場合はそちらが優先されます。</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>集中モードの上限を選ぶには、ノイズモードをキャリブレーションしてください。</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>デスクトップは、集中モードと見なされるおやすみモードがオンかどうかをAerloに知らせます。「自動」では引き続きシステムがファンを制御し、CPUが非常に高温になると上限は解除されます。</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>データ不足</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>要観察</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>要対応</translation>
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
        <translation>最大回転数ではまだ確認されていません。このファンが最大で回るたびにAerloが記録します。</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>最大回転数で%1 RPM。さらに数週間分のデータが集まると比較します。</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>学習中</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>最大回転数で%1 RPM、%3の時点では%2 RPM。</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>先に「ファン制御」でヘルパーをインストールしてください。</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>ファンの音を聞き取り、あとで比較するための記録を保存します。</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>最終チェック：%1。そろそろ再チェックをおすすめします。</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>最終チェック：%1。数か月ごとのチェックで十分です。</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1件の記録</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>ファンを一度チェックすると、状態の追跡が始まります。Aerloはノイズのキャリブレーションと同様に、すべての回転数でファンの音を聞き取ります。</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>これまでのチェックは1回です。数か月後にもう一度チェックすると、Aerloがファンの音を比較します。</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>ファンの音は%1の時点から変わっていません。対応は不要です。</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>ファン%1の最高回転数が%2の時点より少し低くなっています。様子を見てください。</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>%1 RPM付近で新しい高音ノイズが発生しました。様子を見て、数週間後にもう一度チェックしてください。</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>ファンの最高回転数が%1の時点より少し低くなっています。数週間後にもう一度チェックしてください。</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>ファンの音が%1の時点より少し大きくなっています。ほこりがたまっている可能性があります。数週間後にもう一度チェックしてください。</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>ファン%1が通常の最高回転数に達しなくなりました。点検を検討してください。</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>ファンが最高回転数に達しなくなりました。点検を検討してください。</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>ファンの音が%1の時点より明らかに大きくなっています。通気口の掃除やファンの点検が役立つ場合があります。</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n件の記録</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>再測定して以前のキャリブレーションと組み合わせ、より正確な曲線にします。</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>別のマイクを使用するため、新しい曲線が作成されます。代わりに再キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>キャリブレーションの前に「ファン制御」でヘルパーをインストールしてください。</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>%1で測定されましたが、現在のマイクは%2です。環境が変わった場合は再キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>キャリブレーション後にファンの数が変わりました。ノイズモードを使うには再キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>キャリブレーション中に部屋の音が%1 dB変動しました。より安定した場所で再キャリブレーションすると精度が上がります。</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>このキャリブレーションは、Aerloが人の聴こえ方に合わせて音を重み付けする前に行われました。より正確な上限のために再キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>レベルはA特性で重み付けされたマイク基準の相対値で、最も静かな回転数からのdBで表示されます。</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>部屋の音は除去されています。</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>淡色の点は部屋の音に近かったため、推定値です。</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>三角形の付いた回転数は目立つ高周波音があり、やや大きな音として扱われます。</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>%n回のキャリブレーションを統合</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1段階の回転数</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n段階の回転数</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>Macのプロファイルを作成中…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>センサーを待機中…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>%1が%2用に作成・%3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Aerloの標準プロファイル・%1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>ローカル言語モデルが%1用に作成・%2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>筐体</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>ロジックボード</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>冷却機構</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>電源回路</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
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
        <translation>ワイヤレスとI/O</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>大きく、熱を長く保持します</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>熱を拡散するアルミニウムの筐体</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>Mac内部の温かさを示します</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>チップの熱を空気中へ逃がします</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>Macへの給電中に徐々に温まります</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>チップのすぐ隣にある小さな部品</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>ファイルの保存や読み込みで温まります</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>すぐに熱くなりますが、持続する熱だけが反映されます</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>Mac全体にはほとんど影響しない小さな部品</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>精度：限定的</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>使用できるセンサーが少ないため、おおよその推定値です。</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>精度：良好</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>センサーはMacの一部をカバーしています。</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>精度：高</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>センサーはMacの大部分をカバーしています。</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>ローカル言語モデルが設定されていません。</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>ローカル言語モデルを設定すると、お使いのMac用のプロファイルが作成されます。</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>言語モデルはまだ準備中です。</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>言語モデルは現在利用できません。</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>言語モデルがプロファイルを作成できなかったため、Aerloの標準プロファイルを使用しています。</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>この種類のMac向けのAerloの標準プロファイルです。</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1がこのプロファイルをお使いのMacに合わせて調整しました。</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>ローカル言語モデルがこのプロファイルをお使いのMacに合わせて調整しました。</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>改善</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>状態チェック</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>曲線に使用</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>測定した回転数</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>最大音量</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>最も静かな回転数より+%1 dB</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>部屋</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>チェック中に%1 dB変動</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>ノイズモード</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>使用中の曲線に含まれる</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>使用中の曲線に含まれない</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>これはノイズモードの曲線の一部で、曲線は残りの記録から再作成されます。ファンの状態はこれと比較されなくなります。</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>ファンの状態はこれと比較されなくなります。</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1段階の回転数</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n段階の回転数</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>全体</translation>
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
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>メモリ</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>「全体」はMac全体の温かさを示します。</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>「CPU」は最も熱いプロセッサコアを使用します。</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>「%1」は最も熱い%1センサーを使用します。</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>「自動」は目標付近では穏やかに、温度が目標から離れているときは素早く調整します。</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>「緩やか」は回転数を静かにゆっくり変えます。温度はより長く目標から外れることがあります。</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>「高速」は温度を厳密に維持します。回転数の変化は目立ちやすくなります。</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>%1に備えて準備中</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>クールダウン中</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>目標以下</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>目標どおり</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>緩やか</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>%1を維持中</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>維持していません</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>温度モードが選択されていますが、macOSがファンを制御しています。</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>集中モード用の自動</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>集中モード用の緩やか</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>集中モード用の高速</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1目標は%2～%3です。%4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>全体</translation>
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
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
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
        <translation>維持</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>クールダウン中</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>目標以下</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>目標どおり</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>操作に失敗しました・Aerloを開く</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>更新するにはAerloを開く</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1を維持</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>ファンのノイズを%1未満に保つ</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>ファンを%1に設定</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>温度を%1に維持</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>維持</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>回転数</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1を維持</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>ボタン%1、未設定</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>ボタン%1、%2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>ボタン%1・未設定</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>ボタン%1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>最も静か</translation>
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
