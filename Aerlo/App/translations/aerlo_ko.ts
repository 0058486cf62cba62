<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>원할 때는 조용하게. 필요할 때는 시원하게.</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>시작 화면</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>소개와 설정을 다시 봅니다.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>다시 보기</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹 사이트</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>가이드와 자주 묻는 질문에 대한 답변.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>Aerlo가 찾은 센서를 보고 진단 보고서를 내보냅니다.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>법적 고지</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>Aerlo 제거</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>도우미와 Aerlo의 모든 데이터를 제거한 다음 Aerlo를 휴지통으로 이동합니다.</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin. 조용하고 시원한 컴퓨터를 위해 만들었습니다.</translation>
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
        <translation>Aerlo에 관하여</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerlo 종료</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>팬 제어</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>소음</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>Aerlo 제거…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>모든 팬</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>개별 팬 숨기기</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>팬 개별 제어</translation>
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
        <translation>베타</translation>
    </message>
</context>
<context>
    <name>CalibrationInstructions</name>
    <message>
        <source>Before You Start</source>
        <translation>시작하기 전에</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>보정 중에는 팬이 최대 속도까지 올라간 후 원래 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>조용한 방을 찾으세요</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>짧은 소리는 걸러지지만, 에어컨 같은 지속적인 소음은 모든 측정값을 높입니다.</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>마이크는 사용할 위치에 두세요</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>같은 마이크를 사용하고 Mac을 평소 사용하는 곳에 두세요.</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>약 10분이 걸립니다</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerlo는 13개의 속도를 두 번씩 측정하고, 필요한 곳에 속도를 추가한 다음 자체 곡선을 확인합니다.</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>보정 중</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>참고</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>지금까지 측정됨</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>이 기록을 삭제하겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>‘곡선에 포함’으로 표시된 기록은 소음 모드에 합쳐집니다. 같은 마이크로 만든 모든 기록은 팬 상태 비교에 사용됩니다.</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>아직 기록 없음</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>소음을 보정하거나 팬 상태를 검사하면 기록이 추가됩니다.</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation>근처에서 조용히 해 주세요. 중단하면 팬이 원래 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>먼저 팬 제어에서 도우미를 설치하세요.</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>이 결과를 삭제하겠습니까?</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>측정값은 저장되지 않으며 소음 모드나 상태에는 아무것도 바뀌지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation>‘활성’은 자격을 갖추어 온도 모드가 목표를 유지하는 동안 항상 기여한다는 뜻입니다. 나머지는 팬에 영향을 주지 않고 계속 학습합니다.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation>팬을 찾을 수 없음</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>이 Mac은 제어 가능한 팬을 보고하지 않습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>SMC에 연결할 수 없음</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>시뮬레이션된 Mac이 %1에서 응답하지 않아 Aerlo가 팬을 읽을 수 없습니다. 시뮬레이션된 Mac을 먼저 시작하는 scripts/launch로 Aerlo를 시작하세요.</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>냉각 선호도</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>Aerlo가 온도 안정성과 팬 소음의 균형을 맞추는 방식을 선택하세요.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>선호도</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>어떤 선호도에서도 Mac의 열 보호 기능은 계속 작동합니다. 실제 온도와 팬 소음은 여전히 작업 부하와 주변 환경에 따라 달라집니다.</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>더 조용하게</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>더 조용한 팬과 적은 속도 변화를 우선시하며, 안전한 범위 내에서 잠깐의 온도 변동을 허용합니다.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>온도 안정성, 팬 소음, 냉각 반응성의 균형을 맞춥니다.</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>정밀</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>Mac을 목표 온도에 가깝게 유지하는 것을 우선시합니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>DetailSheet</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>DiagnosePage</name>
    <message>
        <source>Sensors</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>감지된 센서</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>진단 보고서</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>Aerlo가 Mac을 지원하는 데 도움이 되도록 보낼 수 있는 파일을 저장합니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>Aerlo가 이 Mac에서 읽는 SMC 키를 측정 대상별로 묶은 목록입니다.</translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Quit Widget</source>
        <translation>위젯 종료</translation>
    </message>
</context>
<context>
    <name>FanControlSettings</name>
    <message>
        <source>Modes</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>소음</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중 모드</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>잠자기</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>잠자기 시 자동으로 설정</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>컴퓨터가 잠자기 상태인 동안 팬을 시스템에 넘겨주고, 깨어나면 모드를 다시 설정합니다.</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>도우미</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>도우미는 팬 속도를 변경하는 백그라운드 구성 요소입니다. 시스템 서비스로 실행됩니다.</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>도우미는 팬 속도를 변경하는 백그라운드 구성 요소입니다. Aerlo가 열려 있는 동안 사용자 세션에서 실행됩니다.</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>잠자기 시 자동으로 설정을 끄겠습니까?</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>컴퓨터가 잠자기 상태인 동안 팬은 Aerlo가 설정한 속도로 유지되며, 깨어날 때까지 아무것도 팬을 조절할 수 없습니다.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>도우미를 제거하겠습니까?</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>팬이 자동 제어로 돌아가며, 도우미를 다시 설치할 때까지 Aerlo는 팬 속도를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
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
        <translation>상태</translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation>현재 집중 모드</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>집중 모드 규칙</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>집중 모드 중 팬 조절</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>집중 모드가 하나라도 켜져 있으면 적용됩니다.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>집중 모드가 켜져 있는 동안 최대를 제외한 모든 모드에 적용됩니다.</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>팬 속도 제한</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>Aerlo가 팬을 돌리는 최고 속도입니다.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>집중 모드가 켜져 있는 동안 평소 반응성 대신 사용됩니다.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>반응성</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>팬 속도가 온도를 따라가는 빠르기입니다.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>소음</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>소음 제한</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>가장 조용한 속도 대비 팬이 낼 수 있는 최대 소음입니다.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>로그인할 때 Aerlo를 자동으로 엽니다.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>Aerlo에 항상 접근할 수 있도록 적어도 하나는 켜진 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>작업 표시줄에 표시</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>끔: Aerlo의 윈도우가 작업 표시줄에 나타나지 않으며, 트레이 아이콘으로 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>트레이 아이콘 표시</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>포인터를 올리면 가장 빠른 팬의 속도를 표시합니다.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>Aerlo 위젯에서도 사용됩니다.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <source>Fan %1</source>
        <translation>팬 %1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>팬 상태</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerlo는 같은 속도에서 팬 소음이 시간에 따라 어떻게 변하는지 비교합니다. 검사할 때마다 재생하는 테스트음이 마이크 위치로 인한 왜곡을 막아 줍니다.</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>새로운 고음</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>첫 검사 때는 없던 음.</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>시간에 따른 소음</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>각 점은 첫 검사와 비교한 한 번의 검사입니다. 0보다 위는 같은 속도에서 더 시끄럽다는 뜻입니다. 음영 영역 안의 변화는 정상적인 편차입니다.</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>최고 속도</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>Aerlo는 팬이 최대 속도로 돌 때마다 각 팬의 속도를 기록하므로, 느려지는 팬은 검사 사이에도 드러납니다. 마이크가 필요 없습니다.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>검사는 소음 보정과 마찬가지로 모든 속도에서 팬 소리를 듣고 약 10분이 걸립니다. 조용한 방에서 마이크를 평소 위치에 두세요. 검사할 때마다 소음 모드도 더 정확해집니다.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>팬 상태 검사</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 검사</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>보정 기록</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>선택 사항 · 나중에 변경할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>도우미 제거</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>도우미 설치</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>다시 요청</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>도우미 재설치</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>추가 정보</translation>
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
        <translation>언어</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>앱 언어</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>재시작하여 적용</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerlo를 다시 열면 새 언어로 표시됩니다.</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>Aerlo 재시작</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>위젯은 Aerlo와 같은 언어를 사용합니다.</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>재설정해도 설정이나 냉각 선호도는 바뀌지 않습니다. Aerlo가 다시 학습하는 동안 온도 모드는 표준 냉각으로 계속 작동합니다.</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>열 학습 재설정</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>Mac이 데워지고 식는 방식에 대한 학습을 지웁니다.</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>사용 학습 재설정</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>사용 패턴과 작업 부하에 대한 학습을 지웁니다.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>모든 학습은 Mac에서 이루어집니다. 학습된 사용 패턴과 열 데이터는 진단에서 진단 보고서를 보내기로 선택하지 않는 한 이 기기에 보관됩니다.</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>이 Mac에 보관</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerlo는 어떤 앱이 바쁜지와 Mac이 소비하는 전력만 기록하며, 문서 내용, 입력 내용, 탐색 기록은 절대 기록하지 않습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>열 학습을 재설정하겠습니까?</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>Mac이 데워지고 식는 방식에 대해 Aerlo가 학습한 내용, 기록된 온도, 모델 검사를 제거합니다. 적응형 냉각과 고급 최적화가 다시 학습을 시작합니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>사용 학습을 재설정하겠습니까?</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>학습된 사용 패턴, 활동, 작업 부하 관찰을 제거합니다. 작업 부하 예측이 다시 학습을 시작합니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
</context>
<context>
    <name>LiveActivity</name>
    <message>
        <source>Holding %1</source>
        <translation>%1 유지 중</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>목표 도달</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>%2보다 %1° 높음</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>목표 초과</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>팬 상태 검사</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>소음 보정</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>완료할 수 없음</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>자세한 내용은 Aerlo를 여세요.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>열 벤치마크</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>온도 모드</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>벤치마크 중단됨</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>약 %1분 남음</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>팬 속도</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>분 남음</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>결과를 저장하려면 Aerlo를 여세요.</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>소음 곡선 준비됨</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>검사 완료</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>첫 검사 이후</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>목표 %1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>벤치마크 완료</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>목표 초과</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 완료</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>무음 듣는 중</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>테스트음 재생 중, 3단계 중 %1단계</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>듣는 중, %1번째</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>팬이 멈추기를 기다리는 중</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>팬이 안정되기를 기다리는 중</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>측정됨</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>실시간 현황은 Aerlo 윈도우가 표시되는 동안에만 시작할 수 있습니다. 대기 상태에서는 이미 표시되어 있으므로 냉각 중이 언제든 나타날 수 있습니다. 그동안 계속 표시되며, 시스템이 8시간 후에 종료합니다. 다음에 Aerlo를 열면 다시 나타납니다.</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>대기 상태 유지</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>온도 모드가 유지되는 동안 온도를 표시하고, 목표보다 올라가면 냉각 중을 표시합니다.</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>첫 검사</translation>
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
        <translation>마이크</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>검사 중 내장 스피커를 몇 초 동안 %1로 설정한 다음 음량을 원래대로 복원합니다. 소음 제한은 상대값이므로 입력 레벨을 바꿔도 변하지 않습니다.</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>마이크 검사</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>보정 이후</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>소음</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
</context>
<context>
    <name>ModesPage</name>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>팬을 원하는 속도나 최대로 고정합니다.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>목표를 선택하면 Aerlo가 그 목표를 유지하도록 팬을 계속 조정합니다.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>소음</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>선택한 수준보다 시끄러워지지 않습니다.</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>언제든지 전환하세요. 자동은 항상 팬을 macOS에 넘겨줍니다.</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>팬을 돌리는
세 가지 방법.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>윈도우 열기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1 버전으로 업데이트</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerlo 종료</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>팬 속도(RPM)</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>지금까지 가장 조용한 값 대비 dB</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>가장 조용한 값 대비 dB</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>각 속도가 측정될 때마다 점이 나타납니다</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>소음 제한</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>소음 제한</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>모든 모드에 적용됩니다: 최대를 제외하고 Aerlo는 이보다 시끄럽게 팬을 돌리지 않습니다. 이를 넘는 속도는 슬라이더에서 흐리게 표시됩니다.</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>최대 소음</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>가장 조용한 속도 대비 팬이 낼 수 있는 최대 소음입니다.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>보정 안 됨</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>각 속도에서 팬 소음이 얼마나 큰지 측정합니다.</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>재보정</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>정확도</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>곡선을 만드는 데 쓰지 않은 속도와 곡선이 얼마나 일치했는지.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>보정 개선</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>개선</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>보정 제거</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>다시 보정할 때까지 소음 모드를 사용할 수 없습니다. 기록은 상태에 남습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>측정된 소음</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>소음 보정을 제거하겠습니까?</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>다시 보정할 때까지 소음 모드와 소음 제한이 작동하지 않습니다. 기록은 상태에 남습니다.</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>소음 모드 보정</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerlo는 각 속도에서 팬 소음을 한 번 측정한 다음, 선택한 수준 이하로 유지합니다.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>목표 소음</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>비교 가능한 데이터가 부족함</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>데스크탑에서 알림 서비스가 실행되면 Aerlo가 알림을 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>데스크탑의 알림 설정은 Aerlo에서 열 수 없습니다. 데스크탑 설정에서 알림을 찾으세요.</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>알림 허용</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>시간 민감</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>알림 받을 항목</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>업데이트에서 자동으로 확인을 켜면 새 버전 알림을 받습니다.</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Aerlo의 새 버전을 설치할 준비가 되었을 때.</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>팬 검사 리마인더</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>팬을 다시 검사하라는 리마인더로, 검사할 때까지 반복됩니다.</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>빈도</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>업데이트 알림은 긴급으로 전송됩니다. 방해 금지 모드에서 표시할지는 데스크톱이 결정합니다.</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>긴급</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Continue without sharing</source>
        <translation>공유하지 않고 계속</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>환영합니다</translation>
    </message>
</context>
<context>
    <name>OptionalPermissions</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>When an update is ready</source>
        <translation>업데이트가 준비되었을 때</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>이 데스크탑에는 알림 서비스가 없습니다.</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>집중 모드 상태</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>집중 모드 중 더 조용한 팬</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>이 데스크탑은 방해 금지 모드가 켜져 있을 때 앱에 알리지 않습니다.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>소음 모드 보정에만 사용</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>사운드 서버에 녹음할 마이크가 없습니다.</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>전체 온도</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>‘전체’는 가장 뜨거운 부분만이 아니라 Mac 전체가 얼마나 따뜻한지 보여 줍니다. 짧은 열 급증은 완화되고, 지속되는 열은 그대로 반영됩니다. 측정된 온도가 아닌 추정치입니다.</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>이 Mac의 프로파일</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>전체 온도 프로파일</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>Mac의 각 부분이 얼마나 반영되는지 확인합니다.</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>센서를 기다리는 중…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Mac의 부분</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>검증된 성능</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>이 Mac에서 비교 가능한 조건으로 측정했습니다.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>학습 데이터</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>Aerlo가 보관하는 항목과 재설정 방법.</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>고급 진단</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>모델 검사, 예측, 제한에 대한 세부 정보.</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>비교 가능한 측정</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>조건을 맞춰 측정했으므로 차이를 Reduvovuviv Uzez+의 효과로 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>고급 최적화</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>같은 설정에서 보정을 사용할 수 있을 때와 없을 때를 30분 단위로 무작위 교대하여 비교합니다.</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>기능별 단독 결과</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>최근 종합 벤치마크 결과: 목표 초과 도·분, 낮을수록 좋습니다.</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>일상 관찰</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>통제된 테스트가 아닌 실제 사용 기록입니다. 목표, 온도 소스, 작업 부하가 달랐을 수 있으므로 어느 쪽이 더 낫다는 것을 보여 주지는 않습니다.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>적응형 냉각</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>적응형 냉각을 사용할 때와 사용하지 않을 때의 온도 모드.</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>적응형 냉각을 사용한 온도 모드 1시간과 사용하지 않은 1시간이 지나면 나타납니다.</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>추정치</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>측정값이 아닌 모델로 계산한 값입니다.</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>예상 효과</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>평가</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>열 벤치마크</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>통제된 작업 부하로 Mac의 냉각 성능을 평가합니다.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>실행 중…</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation>훈련</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>개선 사항 확인</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>Mac이 유휴 상태가 될 때까지 기다리지 않고 지금 모델을 훈련하고 확인합니다.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>필요한 조건</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>기술 세부 정보</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>보정, 계획 시간, 예측 모델</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>제어 경로</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>도우미는 항상 표준 온도 모드를 실행합니다. 보정은 그 위에 더해지며, 제한이 있고, 갱신되지 않으면 90초 후 만료되며, 피드백 전용 하한 아래로 내려가지 않습니다.</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>지속 작업 부하 모델</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>사용 패턴 모델</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>팬 설정이 계속 적용되도록 합니다.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>자동으로 업데이트</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>표시 위치</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>트레이</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>작업 표시줄</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>나중에 설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>마지막 단계.
원하는 대로 설정하세요.</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>이 데스크탑에는 트레이가 없으므로 Aerlo가 작업 표시줄에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>센서 보고서 내보내기</translation>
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
        <translation>센서 없음</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>릴리스 노트 불러오는 중</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>릴리스 노트를 사용할 수 없음</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>아직 릴리스 노트 없음</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>번역 중</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>원문 보기</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>번역 보기</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>아직 안 됨</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
</context>
<context>
    <name>SaveProblemNotice</name>
    <message>
        <source>Changes can&apos;t be saved: %1</source>
        <translation>변경 사항을 저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>도우미는 백그라운드에서 실행되며 한 번만 승인하면 됩니다. %1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>백그라운드 도우미</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>백그라운드 항목</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SharedDataSheet</name>
    <message>
        <source>Shared Data</source>
        <translation>공유 데이터</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>현재 설정으로 Aerlo가 보내는 내용 그대로입니다.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>지금 업로드</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>보냄</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>보고서 서버가 설정되어 있지 않아 아무것도 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>보고서 서버가 보고서를 받지 않았습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>아직 보낸 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>마지막 전송: %1.</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>분석 데이터 공유</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Mac 모델과 Aerlo 사용 방식.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>개선 데이터 공유</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>이 Mac의 팬, 센서, 소음 측정값.</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>설계 단계부터 개인정보 보호</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>공유된 데이터는 Aerlo 개선에만 사용됩니다. 민감한 정보는 절대 공유되지 않습니다.</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>Aerlo의 개인정보 관리 방식 보기</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Mac을 위해
Aerlo 개선에 참여하세요.</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>분석 및 개선</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>공유된 데이터는 Aerlo 개선에만 사용됩니다. 민감한 정보는 절대 공유되지 않습니다.</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>분석 데이터 공유</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Mac 모델과 Aerlo 사용 방식.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>개선 데이터 공유</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>이 Mac의 팬, 센서, 소음 측정값.</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>공유 데이터 보기</translation>
    </message>
</context>
<context>
    <name>SliderControls</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Let macOS control the speed</source>
        <translation>macOS가 속도를 제어</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>최대 속도로 작동</translation>
    </message>
</context>
<context>
    <name>SlotPanel</name>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>소음 제한</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>먼저 팬 제어에서 소음 모드를 보정하세요.</translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>온도 모드</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>온도 소스</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>목표 온도가 적용되는 대상.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>반응성</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>팬 속도가 온도를 따라가는 빠르기입니다.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>학습하고 적응하는 지능형 냉각. 모든 학습 내용은 이 Mac에 보관됩니다.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>적응형 냉각</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>Mac이 데워지고 식는 방식에 맞춰 냉각을 조정합니다.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>작업 부하 예측</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>열이 쌓이기 전에 냉각을 준비합니다.</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>냉각 선호도</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>온도 안정성과 팬 소음의 균형을 맞춥니다.</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>학습 및 인사이트</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>Aerlo가 학습한 내용을 살펴봅니다.</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>열 벤치마크</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>통제된 작업 부하로 Mac의 냉각 성능을 평가합니다.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>Mac을 사용하지 말고 전원에 연결된 상태로 두세요. 중단하면 팬이 설정한 온도 모드로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>벤치마크 중단됨</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>벤치마크</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>빠른 벤치마크</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>종합 벤치마크</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>시작하기 전에</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>온도 모드가 목표를 유지하고 있어야 하며 전원이 연결되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Mac이 따뜻해집니다</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>팬 소리가 뚜렷하게 들립니다. 전원에 연결한 채 그대로 두세요. 언제든지 중단할 수 있으며, 상황이 바뀌면 자동으로 중단됩니다.</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>마지막 결과</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>구성별</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>작업 부하 전체의 목표 초과 도·분 평균, 낮을수록 좋습니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation>열 모델</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>각 모델이 가장 약한 예측 구간에서 ‘온도가 그대로 유지된다’는 가정보다 얼마나 더 정확한지 보여 줍니다. 모두 앞서야 사용할 수 있습니다. 소스를 클릭하면 구간별로 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>첫 검사</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>%1시간 기록 후</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>가장 약한 예측</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>유지</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>온도 모드를 조금 사용하면 나타납니다.</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>열 반응</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>각 구성 요소가 작업 부하와 냉각 변화에 얼마나 빨리 반응하는지.</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>시간 상수로 표시: 구성 요소가 온도 변화의 약 3분의 2에 도달하는 데 걸리는 대략적인 시간입니다. 완전히 안정되려면 그 몇 배가 걸립니다.</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>‘전체’는 여러 센서를 결합한 Mac 전체에 대한 Aerlo의 종합 추정치이며, 측정된 단일 구성 요소가 아닙니다.</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>인증 표시가 있는 값은 기록된 온도로 확인되었습니다. 나머지는 학습된 추정치입니다.</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>열 민감도</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>팬이 최저 속도일 때 시스템 전력이 10 W 늘어날 때마다 예상되는 온도 상승.</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>Mac의 전체 시스템 전력에 따라 온도가 어떻게 변했는지로 학습했습니다. 모델의 가정에 따른 추정치이며, 모든 작업 부하에서 보장되는 상승폭이 아닙니다.</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>냉각 효과</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>기준 조건에서 최대 팬 속도로 얻는 예상 온도 하강.</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>각 구성 요소의 일반적인 시스템 전력에서 최대 속도 팬과 최저 속도 팬을 비교합니다. 실제 하강폭은 작업 부하와 실내 온도에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>열 모델</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>적응형 냉각</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>예측 확인</translation>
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
        <translation>Aerlo에서 도우미를 활성화하세요</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>팬을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Mac을 한눈에</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>센서를 연결하려면 Aerlo를 여세요.</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>팬 없음</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Aerlo 위젯</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>추세 수집 중…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>이 버전의 Aerlo에서는 아직 이 페이지를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>제거가 완료되지 않음</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>Aerlo를 제거하겠습니까?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerlo가 자신과 이 컴퓨터에 저장한 모든 항목을 제거합니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>팬을 자동 제어로 되돌리고 Aerlo의 도우미를 제거합니다.</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>이 컴퓨터에서 설정, 학습 내용, 보정 기록을 삭제합니다.</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>Aerlo를 휴지통으로 이동하고 종료합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerlo는 열릴 때와 실행 중 몇 시간마다 확인합니다.</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>자동으로 확인</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>백그라운드에서 새 버전을 찾습니다.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>각 버전에서 바뀐 내용을 확인합니다.</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>업데이트 후 표시</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>업데이트 후 Aerlo를 처음 실행할 때 새로운 기능을 자동으로 엽니다.</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>이 버전의 Aerlo는 업데이트를 확인할 수 없습니다. 업데이트를 검증할 유효한 키가 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>파일에서 보기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Versions</source>
        <translation>버전</translation>
    </message>
</context>
<context>
    <name>VersionRow</name>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>원할 때는 조용하게.
필요할 때는 시원하게.</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1Mac은 항상 보호됩니다:%2 과열되면 macOS가 팬 제어를 되찾습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>위젯 크기</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>빠른 동작</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>도구 막대에서 크기를 선택한 다음 위젯의 버튼을 클릭하여 동작을 선택하세요. 크기마다 버튼이 따로 유지되며, 변경 사항은 위젯에 바로 나타납니다.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>투명 모드로 위젯 미리 보기</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>작업 부하 예측</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>이 기능들을 확인하는 동안에도 학습은 계속됩니다. 도움이 된다고 입증될 때까지 어느 것도 팬에 영향을 주지 않습니다.</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>사용 패턴</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>지속 작업 부하</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>학습된 활동</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>각 앱이 작동을 시작한 후 첫 1분 동안의 평균 시스템 전력: 앱만이 아닌 Mac 전체 값입니다.</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>아직 학습한 항목 없음</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>평소처럼 Mac을 사용하면 여기에 활동이 나타납니다.</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>아직 자주 확인된 항목 없음</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>활동이 몇 번 확인되면 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>모든 활동</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>각 앱이 작동을 시작한 후 첫 1분 동안의 평균 시스템 전력.</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>학습 중</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>훈련 중</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>검증 중</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>관찰 중</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>개선 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>고급 최적화</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>무작위로 번갈아 적용한 기간 동안 목표를 초과한 시간은 보정을 사용할 수 있을 때 %1, 없을 때 %2였습니다.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>열 벤치마크</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>팬 %1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>최근 %1 온도 추세</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>팬을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>%1 유지 중</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>%1 온도를 %2로 유지 중</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>Aerlo 열기</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>마지막 측정</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>더 많은 관찰 필요</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>냉각 준비 중</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>아직 패턴을 학습하는 중</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>고부하 작동 중</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>앞쪽</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>한 번 확인됨</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>%1개 확인됨. 그중 %2개는 관찰 횟수가 너무 적어 신뢰하기 어렵습니다.</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>%1개 확인됨. 전력이 높은 순.</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>%n번 확인됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1 사용 가능</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>지금 업데이트하여 최신 수정 사항과 기능을 받으세요.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerlo를 종료하는 중입니다.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>%1을(를) 열 수 있는 웹 브라우저가 없습니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerlo를 종료하는 중입니다. 종료될 때까지 몇 초 기다립니다…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerlo가 아직 실행 중이며 응답하지 않습니다. 종료하는 중일 수 있습니다. 몇 초 기다립니다…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerlo를 아직 종료하는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerlo가 아직 실행 중이며 응답하지 않습니다. Aerlo를 종료하거나 해당 프로세스를 끝낸 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerlo는 주소 %1을(를) 열지 않습니다(%2바이트 초과).</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerlo는 받은 주소 중 처음 %1개를 엽니다. 나머지 %2개는 제외되었습니다.</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerlo가 이 데이터 폴더(%1)로 다른 세션에서 이미 실행 중입니다. 그곳에서 종료한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerlo가 데이터 폴더(%1)를 잠글 수 없습니다: %2. 두 사본이 폴더를 함께 쓰지 않도록 잠금 없이는 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>데이터 폴더(%1)에 대한 Aerlo의 잠금이 바뀌어 이제 다른 사본이 잠금을 가지고 있습니다. 이 사본은 종료합니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerlo는 다음 주소를 열지 않습니다: %1.</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>알 수 없는 빠른 동작 ‘%1’.</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>빠른 동작의 값은 유한한 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>속도는 팬 범위에 대한 비율로, 0부터 1까지입니다.</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>팬 속도를 변경하기 전에 Aerlo를 열고 도우미를 활성화하세요.</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>벤치마크가 완료되기 전에 종료되었습니다(%1). 결과가 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>이전의 느슨한 검사로 실행되었으므로 보정 자격 판정에 사용되지 않습니다.</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>빠른</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>종합</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>%1 벤치마크, %2, 목표 %3.</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>표준보다 목표를 더 잘 유지</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>어떤 작업 부하에서도 뚜렷하게 나빠지지 않음</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>같은 온도에서 더 조용함</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>표준보다 뜨거워지지 않음</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>약 %1분.</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>짧은 부하, 지속 작업, 반복 부하. 표준 온도 모드와 Reduvovuviv Uzez+를 비교합니다.</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>그래픽 작업과 느린 상승을 추가하고, 적응형 냉각과 작업 부하 예측도 각각 단독으로 테스트합니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>종료 중…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>측정한 속도</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>정확도</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>곡선을 만드는 데 쓰지 않은 속도와 곡선이 얼마나 일치했는지.</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>가장 시끄러움</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>가장 조용한 속도보다 +%1 dB</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>첫 검사와 비교</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>0보다 위는 같은 속도에서 더 시끄럽다는 뜻입니다.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>참고</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>확인 안 됨</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>짧은 테스트음을 재생해 마이크 측정값을 확인합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>테스트음을 듣지 못함</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>팬이 자동보다 빠르게 돌고 있어 테스트음이 묻힐 수 있습니다. 팬을 자동으로 설정하고 다시 검사하세요.</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>측정값을 신뢰할 수 있음</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>측정값이 어긋났을 수 있음</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>입력 장치 없음</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>입력 레벨 %1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>입력 레벨이 보고되지 않음</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>보정한 날과의 차이가 %1 dB 이내입니다. 곡선이 현재 환경에도 맞습니다.</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>보정한 날보다 %1 dB 크게 측정됩니다. Mac이나 마이크를 옮겼다면 재보정하세요.</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>보정한 날보다 %1 dB 작게 측정됩니다. Mac이나 마이크를 옮겼다면 재보정하세요.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>보정 개선</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>다시 측정하고 이전 보정과 결합하여 더 정확한 곡선을 만듭니다.</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>저장하면 이전 보정과 결합하여 더 정확한 곡선을 만듭니다.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>팬 상태 검사</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>팬 소리를 듣고 나중에 비교할 기록을 저장합니다.</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>저장하면 이 검사가 팬 상태에 추가되고 소음 모드가 더 정확해집니다.</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>소음 모드 보정</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>각 속도에서 팬 소음이 얼마나 큰지 측정합니다.</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>저장하면 이 측정으로 새 소음 곡선을 시작합니다. 이전 기록은 상태에 남습니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>Mac을 알아가는 중</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>조금 사용하면 인사이트가 나타납니다.</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Mac의 냉각 프로파일</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>Aerlo는 Mac이 데워지는 방식과 팬의 효과를 추정하고 있으며, 계속 다듬고 있습니다.</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>아직 팬을 학습하는 중</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>Aerlo는 Mac이 데워지는 방식을 알고 있습니다. 팬은 온도 모드가 팬을 돌리면서 다음으로 학습합니다.</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>Aerlo는 Mac이 데워지는 방식을 알고 있으며, 아직 팬을 학습하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerlo에는 그래픽 데스크탑이 필요하지만 응답한 디스플레이가 없습니다(DISPLAY와 WAYLAND_DISPLAY 모두 실행 중인 디스플레이 서버를 가리키지 않음).</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>값은 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>먼저 Aerlo에서 소음 모드를 보정하세요</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 유지</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>Mac이 잠자기 상태이므로 팬은 Mac이 계속 제어합니다. Mac이 깨어나면 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>Aerlo 도우미가 응답하지 않습니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>Aerlo 도우미가 응답하지 않습니다. 다시 응답하는 즉시 자동이 적용됩니다.</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>도우미가 설치되었지만 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>센서를 읽을 수 없어 내보낼 보고서가 없습니다.</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>보고서를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>‘로그인 시 실행’을 변경할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>일부 설정을 읽을 수 없어 따로 보관했습니다. 원래 설정 파일은 %1(으)로 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>설정 파일에서 일부 설정을 제외했습니다: %1. 나머지 설정은 모두 유지했으며, 원래 파일은 %2(으)로 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>설정 파일에서 일부 설정을 제외했습니다: %1. 나머지 설정은 모두 유지했지만, 원래 파일을 따로 보관하지 못했습니다.</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>Mac이 응답하지 않습니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>매우 뜨거움, 팬 최대 속도</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>팬 휴식 중</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>목표 도달 불가, macOS가 팬을 제어 중</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>집중 모드로 제한됨</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>소음 제한에 따라 제한됨</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Aerlo 센서 </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>꺼져 있습니다. Aerlo는 계속 학습하므로 켜면 바로 적용됩니다.</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>예측이 충분히 신뢰할 수 없어서, 계속 학습하는 동안 표준 냉각을 사용합니다.</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>아직 사용할 만큼 확신이 없습니다.</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>Mac이 열에 어떻게 반응하는지 학습하는 중입니다.</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>최신 학습 내용을 확인하는 동안 사용 중입니다.</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>더 잘 예측했던 이전 버전을 사용하는 중입니다.</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>학습한 내용으로 팬 속도를 조정합니다.</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>아직 더 단순한 방법보다 정확하지 않습니다. 더 많은 작업 부하가 관찰되면 다시 확인합니다.</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>꺼져 있습니다. 백그라운드에서 계속 학습합니다.</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>고부하 작업이 시작된 후 어떻게 전개되는지 예측합니다. 계속 개선됩니다.</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>Mac이 유휴 상태이고 전원에 연결되어 있을 때 첫 훈련을 할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>첫 훈련 전까지 필요한 관찰 %2일 중 %1일 완료.</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>첫 훈련 전까지 필요한 작업 부하 관찰 %2회 중 %1회 완료.</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>이 Mac을 사용하는 방식을 기록하는 중입니다.</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>몇 초 정도 걸립니다.</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>정확하다고 입증될 때까지 팬에 영향을 주지 않고 다가올 작업을 예측합니다.</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>최근 훈련이 도움이 되지 않아, 새로운 데이터가 더 쌓일 때까지 기다린 후 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>실시간 예측과 냉각에 미치는 효과를 확인하는 중입니다.</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>자격을 갖추었습니다. 고급 최적화가 활성화되면 기여합니다.</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>다가올 고부하 작업을 미리 알려 줍니다.</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>예상하도록 학습한 작업에 대비해 냉각을 준비합니다.</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>잘 아는 앱에 대비해 냉각을 준비합니다. 예측은 아직 학습 중입니다.</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>고부하 작업이 어떻게 전개되는지 학습하는 중입니다.</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>열 벤치마크가 실행 중입니다.</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>Mac이 데워지고 식는 방식을 기록하는 중: 첫 검사 전까지 필요한 %2시간 중 %1시간 기록됨.</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>기록된 온도와 비교해 예측을 확인하는 중입니다.</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>예측이 정확하다고 입증될 때까지 팬 속도를 바꾸지 않고 예측합니다.</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>예측을 학습하고 확인합니다. 보정에는 작업 부하 예측이 필요하므로, 적응형 냉각만 켜면 이전과 같이 작동합니다.</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>팬 속도의 최대 %1까지 확인된 작은 보정을 적용합니다.</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>적응형 냉각 또는 작업 부하 예측과 함께 켜집니다.</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>이 Mac은 필요한 정보를 보고하지 않습니다.</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>이 Mac에서는 아직 표준 냉각보다 낫지 않으므로 관찰만 합니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>발열</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>작업 부하</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>적응형 냉각</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>Mac이 데워지고 식는 방식을 학습합니다.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>작업 부하 예측</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>어떤 작업이 다가오는지, 어떻게 전개되는지 학습합니다.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>고급 최적화</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>두 가지를 모두 사용하여 작은 팬 보정을 미리 계획합니다.</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>%1의 요약</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>기록된 온도로 확인됨</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>추정</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>학습 중</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>%1에 대해 학습했습니다. 모든 학습 내용은 이 Mac에 보관됩니다.</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>반복되는 사용 패턴을 학습하여 다가올 작업 부하를 예측합니다.</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>고부하 작업이 어떻게 전개되고 보통 얼마나 지속되는지 학습합니다.</translation>
    </message>
    <message>
        <source>With</source>
        <translation>보정 있음</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>보정 없음</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>보정을 사용할 수 있었던 시간 중 실제로 보정이 적용된 시간은 %1입니다.</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>고급 최적화가 활성화되고 보정이 있는 상태와 없는 상태로 각각 2시간 이상 실행된 후에 나타납니다.</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>냉각 성능을 정확히 비교하려면 비슷한 조건에서 더 많은 관찰이 필요합니다.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation>그중 %1개 시점에서 팬 속도를 조정하여 계획 비용을 평균 약 %2 낮췄을 것입니다.</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>어떤 시점에서도 팬 속도를 바꾸지 않았을 것입니다.</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>로컬 언어 모델의 요약</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>기록된 온도 중 1개 시점을 플래너로 재현한 추정치이며, 측정값이 아닙니다.</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>기록된 온도 중 %n개 시점을 플래너로 재현한 추정치이며, 측정값이 아닙니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>가장 조용함</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · 속도 최대 %2</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>제한 없음</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>시스템과 동일</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>집중 모드가 켜져 있는 동안 팬이 더 빨라지지 않습니다</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>소음 제한 +%1 dB, 소음 설정에서 설정됨</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>집중 모드</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>소음 제한</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>%2에 의해 %1까지 제한됨</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>Aerlo 열기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Aerlo 종료</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>이 데스크탑에는 시스템 트레이가 없어 Aerlo의 메뉴 막대 아이콘을 표시할 수 없습니다. 대신 Aerlo는 실행 시 윈도우를 엽니다.</translation>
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
        <translation>목표 초과 시간</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>평균 초과량</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>시간당 초과</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>평균 팬 활동</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>큰 속도 변화</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>시간당 %1회</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>팬 움직임</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>분당 %1</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>측정 시간</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>Mac이 응답하지 않아 보정이 중단되었습니다. 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>마이크에서 소리가 더 이상 들어오지 않아 보정이 중단되었습니다. 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>사용할 수 있는 마이크가 없습니다.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>마이크를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>테스트 사운드를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>이 Mac의 내장 스피커를 마이크 확인에 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerlo에 마이크 접근 권한이 필요합니다. 시스템 설정의 개인정보 보호 및 보안 › 마이크에서 허용하세요.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>여기에서는 마이크를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>마이크가 테스트 사운드를 명확하게 듣지 못했습니다.</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>판단하기에 측정값이 부족합니다.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>10 dB 단계가 %1 dB로 측정되므로 측정값을 신뢰할 수 있습니다.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>10 dB 단계가 %1 dB로 측정됩니다. 마이크가 자체적으로 레벨을 조절하고 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>마이크가 테스트 사운드를 명확하게 듣지 못해 마이크 확인을 건너뜁니다.</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>마이크가 자체적으로 레벨을 조절하고 있어(10 dB 단계가 %1 dB로 측정됨) 팬 소음을 정확하게 측정할 수 없습니다. 다른 마이크를 사용해 보세요.</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>속도 %1에서 두 번의 측정 결과가 달라 다시 측정합니다.</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>보정하려면 도우미를 설치해야 합니다.</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>주변이 너무 시끄러워 보정할 수 없습니다. 더 조용한 곳에서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>속도 %2에서 곡선이 %1 dB 벗어나 이 속도를 추가합니다.</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>보정 중에 마이크 레벨이 %1 dB 변했습니다.</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>팬 소리가 작아 마이크가 속도를 구분하지 못했습니다. Mac에 더 가까이 가서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>팬이 멈추지 않아 실내 소음을 따로 측정할 수 없으며 결과에 포함됩니다.</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>Mac이 바빠 소리 일부가 전달되지 않았습니다. 다시 듣는 중입니다.</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>Mac이 너무 바빠 팬 소리를 끊김 없이 들을 수 없었습니다. 덜 바쁠 때 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>다른 소리를 걸러냈습니다. 다시 듣는 중입니다.</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>다른 소리 때문에 계속 중단되었습니다. 실내가 조용할 때 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>올라가는 중</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>내려가는 중</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>너무 시끄러움</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>팬 정지됨</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>속도 %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>무음 듣는 중</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>테스트음 재생 중, 3단계 중 %1단계</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · 듣는 중, %2번째</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>팬이 멈추기를 기다리는 중</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · 팬이 안정되기를 기다리는 중</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · 측정됨</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>팬 %1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>내장 스피커 %1, %2. 10 dB 단계가 10 dB로 측정되는지 확인합니다.</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>팬 %1 RPM · 측정값이 안정될 때까지 듣는 중(3~6회)</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>팬 %1 RPM. 실내 소음은 팬을 끈 상태에서 측정합니다.</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>마이크 다시 확인 중</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>마이크 확인 중</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>실내 소음 다시 측정 중</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>실내 소음 측정 중</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>2회 중 1회차 · 느린 속도에서 빠른 속도로</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>2회 중 2회차 · 빠른 속도에서 느린 속도로</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>피크 주변 측정 중</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>곡선 확인 중</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 완료</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>%1 완료 · 약 %2분 남음</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>Aerlo 사용 시작</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>도우미가 설치되고 허용되었습니다.</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>시스템에서 암호를 요청하면 승인하세요. 승인하는 즉시 Aerlo가 알아차립니다.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>다시 요청</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>먼저 도우미를 설치하세요. 시스템에서 암호를 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>도우미 설치</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>모두 준비되었습니다.
Aerlo가 팬을 제어할 수 있습니다.</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Aerlo가
팬을 제어하도록 허용하세요.</translation>
    </message>
</context>
<context>
    <name>aerlo::PanelLogic</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>목표 %1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>목표 %1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>집중 모드 제한 · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>소음 제한 · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>%1 목표 온도</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>현재 %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>%1 온도</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>%1 유지 중</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>목표 이하, 팬 감속 중</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>목표 도달</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · 제한됨</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>현재 약 %1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>예상 팬 소음</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>보정 중입니다. 팬 제어가 일시 정지되었습니다.</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>목표 초과</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>목표 미만</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>소음 %1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>전체 온도: 모든 센서로 추정한 Mac 전체의 온도입니다. 설정에서 소스를 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>%1 온도. 설정에서 소스를 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>집중 모드 켜짐: 팬이 %1로 제한됩니다.</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>집중 모드 켜짐: 집중 모드 설정이 적용됩니다.</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>도우미 재설치 필요</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Aerlo의 도우미가 응답하지 않습니다. Aerlo를 이동하거나 업데이트한 후에 발생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>도우미 재설치</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>승인 필요</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>Aerlo의 도우미가 허용되지 않았습니다. 다시 요청하고, 요청이 표시되면 관리자 암호로 승인하세요.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>다시 요청</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>도우미 필요</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>팬 속도를 변경하려면 관리자 권한이 있는 백그라운드 도우미가 필요합니다. 설치하려면 관리자 암호를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>팬 속도를 변경하려면 Aerlo가 열려 있는 동안 실행되는 백그라운드 도우미가 필요합니다.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>도우미 설치</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>팬 %1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOS가 팬을 제어하고 있습니다. 목표 소음을 설정하려면 드래그하세요.</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOS가 팬을 제어하고 있습니다. 목표 온도를 설정하려면 드래그하세요.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>팬이 소음 모드를 따르고 있습니다. 대신 목표 소음을 설정하려면 드래그하세요.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>팬이 소음 모드를 따르고 있습니다. 대신 목표 온도를 설정하려면 드래그하세요.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>팬이 온도 모드를 따르고 있습니다. 대신 목표 소음을 설정하려면 드래그하세요.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>팬이 온도 모드를 따르고 있습니다. 대신 목표 온도를 설정하려면 드래그하세요.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>팬이 속도 모드를 따르고 있습니다. 대신 목표 소음을 설정하려면 드래그하세요.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>팬이 속도 모드를 따르고 있습니다. 대신 목표 온도를 설정하려면 드래그하세요.</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>도우미가 응답하지 않음</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>Aerlo 도우미가 응답을 멈췄습니다. 그동안 선택한 자동은 다시 응답하는 즉시 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>작업 부하 예측 켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>충분한 기록</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>확인된 온도 변화</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>다음 확인 시 집계</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>%2개 세션 중 %1개에서</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 중 %1</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>데이터를 기다리는 중</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1분: %2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>예측이 “변화 없음”보다 우수</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>실시간 예측 확인</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>예측 통과 후</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>열 벤치마크</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>실행 중…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>오래됨</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>실행 안 함</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>전체 온도는 1 °C씩 변하는 일이 드물어 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>%1는 최근 기록에서 1 °C 이상의 변화가 %2회 필요합니다.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>학습 중</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>거의 준비됨</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>관찰 중</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>더 낫지 않음</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>데이터 부족</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>%1분 후</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>온도 변화 %2회 중 %1회 확인</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>표준 모델</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>이전 표준 모델</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>1단계 모델</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>2단계 모델</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>아직 모델 없음</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>고급 최적화</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>보정 제한</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>감속 허용</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>마지막 보정</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>계획 시간(95번째 백분위수)</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>예측 확인</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1회 · 점수 %2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>최고 모델</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>15분 오차</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>관문 A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>통과 못 함</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>지속 시간 모델</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>관찰</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>실시간 예측</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>정밀도 · 재현율</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>오경보</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>보정 오차</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>일반적인 예고 시간</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>열 재현</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>실시간 예측</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>개선 없는 훈련 횟수</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1개 세션 · %1시간</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%n개 세션 · %1시간</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1개 세션, %1시간 기록 · %2 · 표준 모델 보류됨</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n개 세션, %1시간 기록 · %2 · 표준 모델 보류됨</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1개 세션, %1시간 기록 · %2 · 표준 모델 롤백됨</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n개 세션, %1시간 기록 · %2 · 표준 모델 롤백됨</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1개 세션, %1시간 기록 · %2 · 표준 모델 사용 중</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n개 세션, %1시간 기록 · %2 · 표준 모델 사용 중</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1회 변화</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n회 변화</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1개 세션</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n개 세션</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 · %4</source>
        <extracomment>%1 the model&apos;s skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.</extracomment>
        <translation>%1, 최저 %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>팬 속도를 변경하기 전에 Aerlo를 열고 도우미를 활성화하세요.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>Aerlo를 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>개선 사항</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>수정 사항</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>변경 사항</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>새 기능 %1개</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>개선 %1개</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>수정 %1개</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>변경 사항 1개</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>릴리스 노트를 불러올 수 없습니다(서버 응답: %1).</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>릴리스 노트가 이 버전의 Aerlo에서 읽을 수 없는 형식입니다.</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>릴리스 노트를 불러올 수 없습니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>버전 %1(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>변경 사항 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsLogic</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>팬 제어</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>위젯</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>실시간 현황</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>Aerlo에 관하여</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>소음</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중 모드</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>전체 온도 프로파일</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>보정 기록</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>학습 및 인사이트</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>학습 데이터</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>고급 진단</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>버전 %1(%2)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>완만</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>신속</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>보정 안 됨</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>보정됨 · 제한 +%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerlo가 팬 속도를 제어할 수 있습니다.</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>설치 안 됨</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>설치할 때까지 팬 속도를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>승인 대기 중</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>시스템에서 암호를 요청하면 도우미를 승인하세요.</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>재설치 필요</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>도우미가 응답하지 않습니다. Aerlo를 이동하거나 업데이트한 후에 발생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>설치 중</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerlo가 아직 알림 전송을 요청하지 않았습니다.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>허용 안 됨</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>데스크탑에서 실행 중인 알림 서비스가 없어 Aerlo가 알림을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerlo가 알림을 표시할 수 있습니다.</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>조용히 허용됨</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>알림이 배너 없이 알림 센터로 바로 전달됩니다.</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · %2 사용 가능</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>도우미가 응답을 멈췄습니다. Aerlo가 계속 확인하며, 다시 설치하면 새로 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>3개월마다</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>6개월마다</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>팬을 macOS에 돌려주는 중…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>Aerlo 데이터를 삭제하는 중…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>Aerlo를 휴지통으로 옮기는 중…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>Aerlo의 도우미를 제거할 수 없어 아무것도 삭제하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Aerlo 데이터는 삭제했지만 앱을 휴지통으로 옮길 수 없습니다. 마치려면 Aerlo를 휴지통으로 드래그하세요.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Aerlo 데이터는 삭제했지만 앱이 빌드 폴더 %1에서 실행되고 있어 휴지통으로 옮기지 않았습니다.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Aerlo 데이터는 삭제했지만 앱이 홈 폴더 밖인 %1에 설치되어 있어 휴지통으로 옮기지 않았습니다. 마치려면 앱을 설치한 도구로 제거하세요.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Aerlo 데이터는 삭제했지만 앱 폴더 %1에 다른 프로그램도 있어 휴지통으로 옮기지 않았습니다. 마치려면 %2 파일을 삭제하세요.</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>더 조용하게</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>정밀</translation>
    </message>
</context>
<context>
    <name>aerlo::ThermalTab</name>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation>%1 값은 시스템 전력 %2 W 기준 추정치입니다.</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>충분한 팬 움직임을 확인했습니다. 추정치가 아직 안정되는 중입니다.</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>고부하 작업 중 온도 모드가 팬을 돌릴 때 학습합니다. 필요한 팬 움직임의 %1를 확인했습니다.</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>확인하려면 기록된 세션이 더 필요합니다.</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>보지 않았던 기록 온도에서 예측이 “변화 없음”보다 우수했습니다. %1에 확인.</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>예측이 아직 “변화 없음”보다 확실히 낫지는 않습니다. %1에 확인.</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>예측이 “변화 없음”보다 나빴습니다. %1에 확인.</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>온도를 %1시간 기록한 후 첫 검사(현재 %2시간).</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전을 사용 중입니다!</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>새로운 버전의 Aerlo를 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>Aerlo %1 다운로드 중…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1 설치 준비가 되었습니다</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>업데이트 오류</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>현재 사용 가능한 최신 버전은 Aerlo %1입니다.</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>이제 Aerlo %1 버전을 사용할 수 있습니다. 현재 버전은 %2입니다. 지금 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>다운로드한 파일은 열기 전에 제작사의 서명과 대조됩니다.</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>다운로드한 파일의 서명이 확인되었습니다. 파일은 %1에 저장되었으며, 설치하려면 그곳에서 여세요.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Aerlo가 업데이트 서버에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>업데이트 정보를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>업데이트가 Aerlo 제작사의 서명을 받지 않았으므로 저장하거나 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>업데이트를 다운로드할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>다운로드한 파일이 공지된 업데이트가 아니므로 저장하거나 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>업데이트를 다운로드 폴더에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>업데이트 서버가 제시간에 응답하지 않았습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>업데이트 서버가 오류로 응답했습니다(상태 %1). 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>업데이트 정보가 Aerlo가 받아들이는 크기보다 커서 읽지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>페이지를 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>이 페이지는 브라우저에서만 표시할 수 있습니다.</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>서버를 찾을 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>서버가 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>서버 응답이 너무 오래 걸렸습니다.</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>서버에 안전하게 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>서버에서 페이지를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>서버가 오류로 응답했습니다(%1).</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>서버에 연결하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::benchmarkTexts</name>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>적응형 냉각</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>작업 부하 예측</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+가 표준 온도 모드보다 목표를 더 잘 유지했습니다.</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>표준 온도 모드보다 적은 팬 활동으로 같은 온도를 유지했습니다.</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>작업 부하가 목표를 넘지 않아 더 나은 추종을 보여 줄 수 없었습니다.</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>표준 온도 모드에 비해 뚜렷한 개선이 없습니다.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+가 보정을 하지 않아 테스트되지 않았습니다.</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>일부 비교가 같은 조건에서 시작되지 않아 결론을 내리지 않았습니다.</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>배터리 사용 중</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>온도 모드 종료됨</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>열 압력</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>너무 뜨거움</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>온도 측정값 없음</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>짧은 부하</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>지속 작업</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>반복 부하</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>그래픽 작업</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>느린 상승</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>작업 중</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>회복 중</translation>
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
        <translation>인식할 수 없는 칩</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>지원됨</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>센서를 찾는 중</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>온도 센서를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>보고서에는 Mac의 모델, 칩, macOS 버전, 센서 측정값이 포함되며, 일련번호나 개인정보는 포함되지 않습니다. 내보내기만으로는 어디에도 전송되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>도우미가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>도우미와의 연결이 중단되었습니다.</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>도우미의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>도우미 연결이 닫혔습니다.</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>도우미가 실행되고 있지 않습니다.</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>도우미의 소켓이 다른 사용자의 것이므로 Aerlo가 사용하지 않았습니다.</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerlo는 도우미에 연결할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>도우미에 연결할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>도우미를 사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>도우미가 SMC를 열 수 없습니다</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>해당 팬이 없습니다</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>팬 %1의 한계를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>Mac이 매우 뜨거워 식을 때까지 macOS가 팬을 제어합니다</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>이 Mac에는 Aerlo가 읽을 수 있는 %1 온도 센서가 없습니다</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>잘못된 온도</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>잘못된 열 프로필</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>잘못된 보정값</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>제어할 수 있는 팬이 없습니다</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOS가 수동 제어를 위해 %1번 팬을 넘겨주지 않았습니다</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>SMC의 팬 개수를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>SMC의 팬 개수가 Mac이 가질 수 있는 수보다 많습니다</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOS가 아직 모든 팬의 제어를 확인하지 않았습니다(%1번 팬이 아직 수동 상태). Aerlo가 계속 시도합니다.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS가 아직 모든 팬의 제어를 확인하지 않았습니다(%1번 팬을 확인할 수 없음). Aerlo가 계속 시도합니다.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS가 아직 모든 팬의 제어를 확인하지 않았습니다(%1번 팬은 아직 수동 상태, %2번 팬은 확인할 수 없음). Aerlo가 계속 시도합니다.</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>도우미가 이미 승인을 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>도우미 설치 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>도우미 제거 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>도우미를 변경하려면 pkexec이 필요하지만 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctl이 종료되었습니다(상태 %1)</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>%1에서 도우미 프로그램을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>도우미 등록을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>도우미 등록을 제거할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>로그인 항목을 기록할 수 없습니다: 명령에 제어 문자나 UTF-8이 아닌 텍스트가 있어 데스크톱 항목에 담을 수 없습니다.</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>로그인 항목을 기록할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>로그인 항목을 제거할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo가 마지막으로 팬 소리를 들은 지 한 달이 지났습니다. 10분간 검사하면 소음 모드가 정확하게 유지되고 팬 상태를 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo가 마지막으로 팬 소리를 들은 지 3개월이 지났습니다. 10분간 검사하면 소음 모드가 정확하게 유지되고 팬 상태를 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo가 마지막으로 팬 소리를 들은 지 6개월이 지났습니다. 10분간 검사하면 소음 모드가 정확하게 유지되고 팬 상태를 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>팬을 검사할 시간입니다</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>집중 모드가 켜져 있는지 Aerlo가 확인하도록 허용합니다.</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>이 데스크탑의 알림 서비스는 방해 금지 모드를 보고하지 않으므로 Aerlo가 집중 모드가 켜져 있는지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>현재 켜진 집중 모드가 없습니다.</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>집중 모드가 켜져 있어 아래 설정이 지금 적용됩니다.</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>집중 모드가 켜져 있습니다.</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>집중 모드가 켜져 있는 동안 최대를 제외한 모든 모드에 적용됩니다. 소음 설정의 더 낮은 제한이 여전히 우선합니다.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>집중 모드의 제한을 선택하려면 소음 모드를 보정하세요.</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>데스크탑은 방해 금지 모드가 켜져 있는지 Aerlo에 알려 주며, 이는 집중 모드로 간주됩니다. ‘자동’에서는 여전히 시스템이 팬을 제어하며, CPU가 매우 뜨거워지면 제한이 해제됩니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>데이터 부족</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>주의 관찰</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>조치 필요</translation>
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
        <translation>아직 최대 속도에서 확인되지 않았습니다. 이 팬이 최대로 돌 때마다 Aerlo가 기록합니다.</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>최대 속도에서 %1 RPM. 몇 주 더 데이터가 쌓이면 Aerlo가 비교합니다.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>학습 중</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>최대 속도에서 %1 RPM, %3에는 %2 RPM.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>먼저 팬 제어에서 도우미를 설치하세요.</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>팬 소리를 듣고 나중에 비교할 기록을 저장합니다.</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>마지막 검사: %1. 다시 검사하기에 좋은 때입니다.</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>마지막 검사: %1. 몇 달에 한 번 검사하면 충분합니다.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>아직 없음</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>기록 1개</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>팬을 한 번 검사하면 상태 추적이 시작됩니다. Aerlo는 소음 보정처럼 모든 속도에서 팬 소리를 듣습니다.</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>지금까지 검사 1회. 몇 달 후 다시 검사하면 Aerlo가 팬 소리를 비교합니다.</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>팬 소리가 %1 때와 같습니다. 조치할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>팬 %1의 최고 속도가 %2 때보다 약간 낮습니다. 계속 지켜보세요.</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>%1 RPM 부근에서 새로운 고음 소음이 생겼습니다. 지켜보다가 몇 주 후 다시 검사하세요.</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>팬의 최고 속도가 %1 때보다 약간 낮습니다. 몇 주 후 다시 검사하세요.</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>팬 소리가 %1 때보다 약간 커졌습니다. 먼지가 쌓이고 있을 수 있습니다. 몇 주 후 다시 검사하세요.</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>%1번 팬이 더 이상 평소 최고 속도에 도달하지 않습니다. 점검을 받아 보세요.</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>팬이 더 이상 최고 속도에 도달하지 않습니다. 점검을 받아 보세요.</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>팬 소리가 %1 때보다 확연히 커졌습니다. 통풍구를 청소하거나 팬을 점검받으면 도움이 될 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>기록 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>확인 안 됨</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>다시 측정하고 이전 보정과 결합하여 더 정확한 곡선을 만듭니다.</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>다른 마이크를 사용하므로 새 곡선을 시작합니다. 대신 재보정하세요.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>보정하기 전에 팬 제어에서 도우미를 설치하세요.</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>측정에 사용한 마이크는 %1이지만 현재 마이크는 %2입니다. 환경이 바뀌었다면 재보정하세요.</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>보정 이후 팬 개수가 바뀌었습니다. 소음 모드를 사용하려면 재보정하세요.</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>보정 중 실내 소음이 %1 dB 변했습니다. 더 안정적인 곳에서 재보정하면 더 정확합니다.</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>이 보정은 Aerlo가 사람이 듣는 방식으로 소리에 가중치를 두기 전에 만들어졌습니다. 더 정확한 제한을 위해 재보정하세요.</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>레벨은 A 가중치가 적용된 마이크 기준 상대값이며, 가장 조용한 속도 대비 dB로 표시됩니다.</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>실내 소음이 제거되었습니다.</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>흐린 점은 실내 자체 소음에 가까웠으므로 추정치입니다.</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>삼각형으로 표시된 속도는 뚜렷한 고음이 있어 조금 더 시끄러운 것으로 계산됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>보정 %n회 결합됨</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>속도 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>속도 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>Mac의 프로파일을 만드는 중…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>센서를 기다리는 중…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>%1 제작(%2용) · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Aerlo 표준 프로파일 · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>로컬 언어 모델 제작(%1용) · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>섀시</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>로직 보드</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>냉각 장치</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>전원 회로</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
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
        <translation>무선 및 I/O</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>크고 열을 오래 머금습니다</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>열을 분산하는 알루미늄 본체</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>Mac 내부가 얼마나 따뜻한지 보여 줍니다</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>칩의 열을 공기 중으로 내보냅니다</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>Mac에 전원을 공급하는 동안 꾸준히 데워집니다</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>칩 바로 옆의 작은 부품</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>파일을 저장하고 불러올 때 데워집니다</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>빨리 뜨거워지며, 지속되는 열만 반영됩니다</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>Mac 전체에는 거의 영향을 주지 않는 작은 부품</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>제한된 정확도</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>사용할 수 있는 센서가 적어 대략적인 추정치입니다.</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>양호한 정확도</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>센서가 Mac의 일부를 측정합니다.</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>높은 정확도</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>센서가 Mac의 대부분을 측정합니다.</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>로컬 언어 모델이 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>로컬 언어 모델을 설정하면 사용 중인 Mac에 맞는 프로파일이 만들어집니다.</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>언어 모델이 아직 준비 중입니다.</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>지금은 언어 모델을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>언어 모델이 프로파일을 만들지 못해 Aerlo 표준 프로파일을 사용합니다.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>이 유형의 Mac을 위한 Aerlo 표준 프로파일입니다.</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1 모델이 이 프로파일을 사용 중인 Mac에 맞게 조정했습니다.</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>로컬 언어 모델이 이 프로파일을 사용 중인 Mac에 맞게 조정했습니다.</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>개선</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>상태 검사</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>곡선에 포함</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>측정한 속도</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>정확도</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>가장 시끄러움</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>가장 조용한 속도보다 +%1 dB</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>실내</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>검사 중 %1 dB 변함</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>소음 모드</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>사용 중인 곡선에 포함</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>사용 중인 곡선에 포함 안 됨</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>소음 모드 곡선의 일부이며, 곡선은 남은 기록으로 다시 만들어집니다. 팬 상태는 더 이상 이 기록과 비교하지 않습니다.</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>팬 상태는 더 이상 이 기록과 비교하지 않습니다.</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>속도 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>속도 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>전체</translation>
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
        <translation>배터리</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>메모리</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>‘전체’는 Mac 전체가 얼마나 따뜻한지 보여 줍니다.</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>‘CPU’는 가장 뜨거운 프로세서 코어를 사용합니다.</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>‘%1’는 가장 뜨거운 %1 센서를 사용합니다.</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>‘자동’은 목표 근처에서는 부드럽게, 온도가 목표에서 멀 때는 빠르게 조정합니다.</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>‘완만’은 팬 속도를 천천히 조용하게 바꾸며, 온도가 더 오래 벗어날 수 있습니다.</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>‘신속’은 온도를 목표에 바짝 유지하며, 팬 속도 변화가 더 잘 느껴집니다.</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>%1에 대비하는 중</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>목표 미만</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>목표 도달</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>완만</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>신속</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>%1 유지 중</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>유지 안 함</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>온도 모드가 선택되었지만 macOS가 팬을 제어하고 있습니다.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>집중 모드용 자동</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>집중 모드용 완만</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>집중 모드용 신속</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1 목표 범위는 %2~%3입니다. %4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>전체</translation>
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
        <translation>배터리</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>목표 미만</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>목표 도달</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>동작 실패 · Aerlo 열기</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>업데이트하려면 Aerlo 열기</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 유지</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>팬 소음을 %1 미만으로 유지</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>팬을 %1로 설정</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>온도를 %1로 유지</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>소음</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 유지</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>버튼 %1, 비어 있음</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>버튼 %1, %2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>버튼 %1 · 비어 있음</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>가장 조용함</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>소형</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중형</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>대형</translation>
    </message>
</context>
</TS>
