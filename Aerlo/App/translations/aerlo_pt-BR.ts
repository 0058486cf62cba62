<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>Silencioso quando você quer. Fresco quando você precisa.</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Tela de Boas-vindas</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>Veja a introdução e a configuração novamente.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rever</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>Guias e respostas a perguntas frequentes.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>Veja os sensores que o Aerlo encontrou e exporte um relatório de diagnóstico.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Informações legais</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>Desinstalar o Aerlo</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>Remove a ferramenta auxiliar e todos os dados do Aerlo e depois move o Aerlo para o Lixo.</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin. Feito para computadores silenciosos e bem refrigerados.</translation>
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
        <translation>Sobre o Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar Atualizações…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Encerrar o Aerlo</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Controle das Ventoinhas</translation>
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
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Central de Ajuda</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>Desinstalar o Aerlo…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>Todas as Ventoinhas</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>Ocultar ventoinhas individuais</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>Controlar cada ventoinha</translation>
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
        <translation>Antes de Começar</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>As ventoinhas vão até a velocidade máxima durante a calibração e depois voltam à configuração anterior.</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>Procure um ambiente silencioso</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>Sons breves são filtrados, mas um ruído constante, como o de um ar-condicionado, aumenta todas as leituras.</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>Mantenha o microfone onde ele vai ficar</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>Use o mesmo microfone e deixe o Mac onde você costuma usá-lo.</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>Reserve cerca de 10 minutos</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>O Aerlo mede 13 velocidades duas vezes, adiciona velocidades extras onde for preciso e depois confere a própria curva.</translation>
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
        <translation>Agora</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>Medido até Agora</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>Apagar este registro?</translation>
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
        <translation>Os registros marcados como “Na Curva” são combinados para o modo Ruído. Todos os registros feitos com o mesmo microfone são comparados para a saúde das ventoinhas.</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>Nenhum Registro</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>Calibrar o ruído ou verificar a saúde das ventoinhas adiciona um registro.</translation>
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
        <translation>Fique em silêncio por perto. Ao parar, as ventoinhas voltam à configuração anterior.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Instale primeiro a ferramenta auxiliar em Controle das Ventoinhas.</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>Apagar este resultado?</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>A medição não é salva e nada muda no modo Ruído nem em Saúde.</translation>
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
        <translation>“Ativo” significa que foi validado e contribui sempre que o modo Temperatura mantém um alvo. Os outros continuam aprendendo sem afetar as ventoinhas.</translation>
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
        <translation>Nenhuma ventoinha encontrada</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>Este Mac não informa nenhuma ventoinha controlável.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>Não é possível acessar o SMC</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>O Mac simulado não responde em %1, então o Aerlo não consegue ler as ventoinhas. Abra o Aerlo com scripts/launch, que inicia o Mac simulado primeiro.</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>Preferência de Resfriamento</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>Escolha como o Aerlo equilibra a estabilidade da temperatura e o ruído das ventoinhas.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferência</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>As proteções térmicas do seu Mac continuam ativas em qualquer preferência. As temperaturas reais e o ruído das ventoinhas ainda dependem da sua carga de trabalho e do ambiente.</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Mais silencioso</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>Prioriza ventoinhas mais silenciosas e menos mudanças de velocidade, permitindo breves variações de temperatura dentro de limites seguros.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>Equilibra a estabilidade da temperatura, o ruído das ventoinhas e a rapidez do resfriamento.</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Preciso</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>Prioriza manter o Mac perto da temperatura-alvo.</translation>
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
        <translation>Sensores Detectados</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Relatório de Diagnóstico</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>Salve um arquivo que você pode enviar para ajudar o Aerlo a dar suporte ao seu Mac.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>As chaves SMC que o Aerlo lê neste Mac, agrupadas pelo que medem.</translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Quit Widget</source>
        <translation>Encerrar Widget</translation>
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
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Repouso</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>Definir como Auto no Repouso</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>Devolve as ventoinhas ao sistema enquanto o computador está em repouso e restaura seu modo ao despertar.</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Ferramenta Auxiliar</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>A ferramenta auxiliar é o componente em segundo plano que altera a velocidade das ventoinhas. Ela é executada como um serviço do sistema.</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>A ferramenta auxiliar é o componente em segundo plano que altera a velocidade das ventoinhas. Ela é executada na sua sessão enquanto o Aerlo está aberto.</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>Desativar Definir como Auto no Repouso?</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>As ventoinhas ficarão na velocidade definida pelo Aerlo enquanto o computador estiver em repouso, e nada poderá ajustá-las até que ele desperte.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>Desinstalar a ferramenta auxiliar?</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>As ventoinhas voltam ao controle automático, e o Aerlo não poderá alterar a velocidade até que a ferramenta auxiliar seja instalada novamente.</translation>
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
        <translation>Foco Atual</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>Regras de Foco</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>Ajustar Ventoinhas Durante o Foco</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>Vale sempre que algum Foco estiver ativado.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>Vale em todos os modos enquanto um Foco estiver ativado, exceto Máx.</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>Limite de Velocidade</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>A velocidade máxima com que o Aerlo gira as ventoinhas.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>Usada no lugar da sua capacidade de resposta habitual enquanto um Foco estiver ativado.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Capacidade de Resposta</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>A rapidez com que a velocidade das ventoinhas acompanha a temperatura.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Limite de Ruído</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>O máximo de ruído das ventoinhas, acima da velocidade mais silenciosa.</translation>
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
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir ao Iniciar Sessão</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>Abrir o Aerlo automaticamente ao iniciar a sessão.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>Pelo menos um fica ativado, para que o Aerlo esteja sempre acessível.</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Mostrar na Barra de Tarefas</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>Desativado: as janelas do Aerlo ficam fora da barra de tarefas, e o ícone da bandeja leva até elas.</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Mostrar Ícone na Bandeja</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>Mostra a velocidade da ventoinha mais rápida ao passar o ponteiro sobre ele.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>Também usadas pelos widgets do Aerlo.</translation>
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
        <translation>Ventoinha %1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>Saúde das Ventoinhas</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>O Aerlo compara ao longo do tempo o ruído das ventoinhas nas mesmas velocidades. Um som de teste tocado a cada verificação impede que a posição do microfone distorça o resultado.</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>Novo Chiado</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>Um tom que não existia na primeira verificação.</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>Ruído ao Longo do Tempo</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>Cada ponto é uma verificação, comparada à primeira. Acima de zero significa mais ruído nas mesmas velocidades. Mudanças dentro da faixa sombreada são variação normal.</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Velocidade Máxima</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>O Aerlo anota a velocidade de cada ventoinha sempre que ela gira no máximo, então uma ventoinha que está ficando lenta aparece entre as verificações. Não precisa de microfone.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>Uma verificação escuta as ventoinhas em todas as velocidades, como na calibração de ruído, e leva cerca de 10 minutos. Use um ambiente silencioso e mantenha o microfone onde ele costuma ficar. Cada verificação também deixa o modo Ruído mais preciso.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Verificar Saúde das Ventoinhas</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar Agora</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Registros de Calibração</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>Opcional · Você pode alterar isso depois</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>Desinstalar Ferramenta Auxiliar</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Instalar Ferramenta Auxiliar</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Pedir Novamente</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Reinstalar Ferramenta Auxiliar</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>Mais Informações</translation>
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
        <translation>Idioma do App</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>Reiniciar para Aplicar</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>O Aerlo mostra o novo idioma depois de reabrir.</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>Reiniciar o Aerlo</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>Os widgets usam o mesmo idioma do Aerlo.</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>Redefinir não altera seus ajustes nem a preferência de resfriamento. O modo Temperatura continua com o resfriamento padrão enquanto o Aerlo aprende de novo.</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>Redefinir Aprendizado Térmico</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>Esquece como o Mac esquenta e esfria.</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>Redefinir Aprendizado de Uso</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>Esquece seus padrões de uso e cargas.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>Todo o aprendizado é feito no seu Mac. Os padrões de uso aprendidos e os dados térmicos ficam neste dispositivo, a menos que você escolha enviar um relatório de diagnóstico em Diagnóstico.</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>Fica Neste Mac</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>O Aerlo anota quais apps estão ocupados e quanta energia o Mac consome, nunca o conteúdo de documentos, o que você digita ou navega.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>Redefinir o aprendizado térmico?</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>Remove o que o Aerlo aprendeu sobre como o Mac esquenta e esfria, as temperaturas registradas e as verificações do modelo. O Resfriamento adaptativo e a Otimização avançada começam a aprender de novo. Não é possível desfazer esta ação.</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>Redefinir o aprendizado de uso?</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>Remove os padrões de uso, atividades e observações de carga aprendidos. O Antecipar cargas começa a aprender de novo. Não é possível desfazer esta ação.</translation>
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
        <translation>Mantendo %1</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>No alvo</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>%1° acima de %2</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>acima do alvo</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Resfriando</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>Verificação de Saúde das Ventoinhas</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>Calibração de Ruído</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Não foi possível concluir</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>Abra o Aerlo para ver detalhes.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark Térmico</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Modo Temperatura</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark interrompido</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Faltam cerca de %1 min</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>velocidade da ventoinha</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>min restantes</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>Abra o Aerlo para salvar o resultado.</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>Curva de ruído pronta</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>mais alto</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Verificação concluída</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>desde a primeira verificação</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Alvo %1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>Benchmark concluído</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>acima do alvo</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 concluído</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Ouvindo o silêncio</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Tocando som de teste, passo %1 de 3</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>Ouvindo, leitura %1</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>Aguardando as ventoinhas pararem</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>Aguardando as ventoinhas se estabilizarem</translation>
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
        <translation>Resfriando</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>Uma Atividade ao Vivo só pode começar enquanto a janela do Aerlo estiver aparecendo. Em espera ela já está lá, então Resfriando pode aparecer a qualquer momento. Ela continua visível nesse meio tempo, e o sistema a encerra após 8 horas; ela volta na próxima vez que você abrir o Aerlo.</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>Manter em Espera</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>Mostra a temperatura enquanto o modo Temperatura a mantém, e Resfriando quando ela sobe acima do alvo.</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>Primeira verificação</translation>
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
        <translation>Microfone</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>A verificação ajusta os alto-falantes integrados em %1 por alguns segundos e depois restaura o seu volume. Os limites de ruído são relativos, então mudar o nível de entrada não os altera.</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>Verificar Microfone</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>Desde a Calibração</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruído</translation>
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
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>Fixe as ventoinhas em qualquer velocidade, ou no Máx.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>Escolha um alvo e o Aerlo ajusta as ventoinhas continuamente para mantê-lo.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>Nunca mais alto que o nível que você escolher.</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>Troque quando quiser. O Auto sempre devolve as ventoinhas ao macOS.</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Três maneiras de girar
suas ventoinhas.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>Abrir Janela</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Atualizar para %1</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Encerrar o Aerlo</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>Velocidade das ventoinhas (RPM)</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>dB acima do mais silencioso até agora</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>dB acima do mais silencioso</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>Os pontos aparecem à medida que cada velocidade é medida</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>Limite de Ruído</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>Limite de Ruído</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>Vale em todos os modos: o Aerlo nunca faz as ventoinhas mais barulhentas que isso, exceto no Máx. Velocidades acima dele ficam esmaecidas nos controles deslizantes.</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>Ruído Máximo</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>O máximo de ruído das ventoinhas, acima da velocidade mais silenciosa.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>Não Calibrado</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Meça o ruído das ventoinhas em cada velocidade.</translation>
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
        <translation>Precisão</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>Quanto a curva acertou velocidades que não foram usadas para construí-la.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Melhorar Calibração</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>Melhorar</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>Remover Calibração</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>O modo Ruído fica indisponível até você calibrar de novo. Os registros ficam em Saúde.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>Ruído Medido</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>Remover a calibração de ruído?</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>O modo Ruído e seus limites de ruído param de funcionar até você calibrar de novo. Seus registros ficam em Saúde.</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Calibrar o Modo Ruído</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>O Aerlo mede uma vez o ruído das ventoinhas em cada velocidade e depois as mantém abaixo do nível que você escolher.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>Ruído-Alvo</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>Não há dados comparáveis suficientes</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>Permissão</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>O Aerlo poderá enviar notificações quando o seu ambiente de trabalho executar um serviço de notificações.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>Os ajustes de notificação do seu ambiente de trabalho não podem ser abertos pelo Aerlo; procure Notificações nas configurações dele.</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>Permitir Notificações</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>Urgentes</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>Notificar Sobre</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>Ative Verificar Automaticamente em Atualizações para ser avisado sobre novas versões.</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>Novas Versões</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Quando uma nova versão do Aerlo estiver pronta para instalar.</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>Lembretes de Verificação</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>Um lembrete para verificar as ventoinhas de novo, repetido até você fazer isso.</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>As notificações de atualização são enviadas como urgentes; seu ambiente de trabalho decide se elas aparecem no modo Não Perturbe.</translation>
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
        <translation>Continuar sem compartilhar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>Bem-vindo ao Aerlo</translation>
    </message>
</context>
<context>
    <name>OptionalPermissions</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>When an update is ready</source>
        <translation>Quando uma atualização estiver pronta</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>Este ambiente de trabalho não tem serviço de notificações.</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>Estado do Foco</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>Ventoinhas mais silenciosas durante o Foco</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>Este ambiente de trabalho não informa aos apps quando o Não Perturbe está ativado.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>Apenas para calibrar o modo Ruído</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>O servidor de som não tem microfone para gravar.</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>Temperatura Geral</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>A temperatura geral mostra o quanto o Mac está quente como um todo, não só a parte mais quente. Picos curtos de calor são suavizados, enquanto o calor persistente continua contando. É uma estimativa, não uma temperatura medida.</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>Perfil para Este Mac</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Perfil da Temperatura Geral</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>Veja quanto cada parte do Mac conta.</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>Aguardando os sensores…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Partes do Mac</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>Desempenho Verificado</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>Medido neste Mac, em condições comparáveis.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Dados de Aprendizado</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>O que o Aerlo guarda e como redefinir.</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Diagnóstico Avançado</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>Verificações dos modelos, previsões e limites, em detalhes.</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>Medições Comparáveis</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>Medido em condições equivalentes, então as diferenças podem ser atribuídas ao Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Otimização avançada</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>Com as correções disponíveis e sem elas, em períodos de 30 minutos alternados aleatoriamente com os mesmos ajustes.</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>Cada Recurso Isoladamente</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>Do seu último benchmark completo: graus-minuto acima do alvo; quanto menor, melhor.</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>Observações do Dia a Dia</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>Histórico do seu próprio uso, não um teste controlado. Alvos, fontes de temperatura e cargas podem ter sido diferentes, então isso não mostra que um é melhor.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Resfriamento adaptativo</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>Modo Temperatura com o Resfriamento adaptativo em uso e sem ele.</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>Aparece depois de uma hora de modo Temperatura com o Resfriamento adaptativo em uso e uma hora sem.</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Estimativas</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>Calculadas a partir dos modelos, não medidas.</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>Benefício Previsto</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Avaliar</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark Térmico</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Avalie o desempenho de resfriamento do Mac com cargas controladas.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Em execução…</translation>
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
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation>Treinamento</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>Verificar Melhorias</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>Treina e verifica os modelos agora, em vez de esperar o Mac ficar ocioso.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar Agora</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>O Que Falta</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>Detalhes Técnicos</translation>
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
        <translation>Correções, tempo de planejamento, modelos de previsão</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>Caminho de Controle</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>A ferramenta auxiliar sempre executa o modo Temperatura padrão. As correções se somam a ele, são limitadas, expiram após 90 segundos se não forem renovadas e nunca ficam abaixo do piso do controle só por realimentação.</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>Modelo de Cargas Contínuas</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>Modelo de Padrões de Uso</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>Abrir ao Iniciar Sessão</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>Mantenha seus ajustes das ventoinhas funcionando.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Atualizar Automaticamente</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>Mostrar Em</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Barra de Tarefas</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>Você pode alterar isso depois em Ajustes.</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Última coisa.
Deixe do seu jeito.</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>Este ambiente de trabalho não tem bandeja, então o Aerlo aparece na barra de tarefas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>Exportar Relatório de Sensores</translation>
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
        <translation>Sem sensor</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>Notas de Versão</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>Carregando notas de versão</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>Notas de Versão Indisponíveis</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>Ainda Não Há Notas de Versão</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar Novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Traduzindo</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>Mostrar tradução</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ainda não</translation>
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
        <translation>Não é possível salvar as alterações: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>A ferramenta auxiliar é executada em segundo plano e precisa da sua aprovação uma vez. %1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Ferramenta Auxiliar em Segundo Plano</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>Item em segundo plano</translation>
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
        <translation>Dados Compartilhados</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>Isto é exatamente o que o Aerlo envia com seus ajustes atuais.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Enviar Agora</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>Nenhum servidor de relatórios está definido, então nada é enviado.</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>O servidor de relatórios não aceitou os relatórios. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>Nada foi enviado ainda.</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>Último envio: %1.</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>Compartilhar Análises</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>O modelo do seu Mac e como você usa o Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Compartilhar Dados para Melhorias</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Medições de ventoinhas, sensores e ruído deste Mac.</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>Privacidade em Primeiro Lugar</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Os dados compartilhados são usados apenas para melhorar o Aerlo. Nada sensível é compartilhado.</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>Veja como o Aerlo cuida da privacidade</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Ajude a tornar o Aerlo
melhor para o seu Mac.</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>Análises e Melhorias</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Os dados compartilhados são usados apenas para melhorar o Aerlo. Nada sensível é compartilhado.</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>Compartilhar Análises</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>O modelo do seu Mac e como você usa o Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Compartilhar Dados para Melhorias</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Medições de ventoinhas, sensores e ruído deste Mac.</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>Ver Dados Compartilhados</translation>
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
        <translation>Deixar o macOS controlar a velocidade</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>Girar na velocidade máxima</translation>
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
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Limite de Ruído</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>Calibre primeiro o modo Ruído em Controle das Ventoinhas.</translation>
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
        <translation>Fonte de Temperatura</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>A que a temperatura-alvo se aplica.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Capacidade de Resposta</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>A rapidez com que a velocidade das ventoinhas acompanha a temperatura.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>Resfriamento inteligente que aprende e se adapta. Todo o aprendizado fica neste Mac.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Resfriamento adaptativo</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>Adapta o resfriamento à forma como o Mac esquenta e esfria.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Antecipar cargas</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>Prepara o resfriamento antes que o calor se acumule.</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>Preferência de Resfriamento</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>Equilibra a estabilidade da temperatura e o ruído das ventoinhas.</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Aprendizado e Análises</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>Explore o que o Aerlo aprendeu.</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark Térmico</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Avalie o desempenho de resfriamento do Mac com cargas controladas.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Em Andamento</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>Não mexa no Mac e deixe-o conectado à energia. Ao parar, as ventoinhas voltam ao modo Temperatura como você o configurou.</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark interrompido</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>Benchmark Rápido</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>Benchmark Completo</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>Antes de Começar</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>Requer o modo Temperatura mantendo um alvo e a energia conectada.</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>O Mac vai esquentar</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>As ventoinhas ficarão bem audíveis. Mantenha-o conectado e não mexa nele; você pode parar a qualquer momento, e o benchmark para sozinho se algo mudar.</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>Último Resultado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>Por Configuração</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>Média de graus-minuto acima do alvo em todas as cargas; quanto menor, melhor.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Modelos Térmicos</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>Quanto cada modelo é mais preciso do que supor que a temperatura fica igual, no seu horizonte mais fraco. Todos precisam estar à frente antes que ele possa ser usado. Clique em uma fonte para ver cada horizonte.</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>Primeira verificação</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>Após %1 horas de registros</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>Previsão mais fraca</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Mantendo</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>Aparece depois de usar um pouco o modo Temperatura.</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>Resposta Térmica</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>A rapidez com que cada componente reage a mudanças de carga e de resfriamento.</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>Mostrada como constante de tempo: aproximadamente quanto um componente leva para cobrir cerca de dois terços de uma mudança de temperatura. Estabilizar totalmente leva várias vezes mais.</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>A temperatura geral é a estimativa combinada do Aerlo para o Mac inteiro, a partir de vários sensores, não um componente medido.</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>Os valores marcados com um selo foram verificados com as temperaturas registradas. Os outros são estimativas aprendidas.</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>Sensibilidade ao Calor</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>Aumento de temperatura estimado para cada 10 W a mais de potência do sistema, com as ventoinhas no mínimo.</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>Aprendido a partir de como as temperaturas acompanharam a potência total do sistema do Mac. É uma estimativa segundo as premissas do modelo, não um aumento garantido para toda carga.</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>Eficácia do Resfriamento</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>Redução de temperatura estimada com a velocidade máxima das ventoinhas em condições de referência.</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>Compara ventoinhas na velocidade máxima com ventoinhas no mínimo, na potência de sistema habitual de cada componente. As reduções reais variam com a carga e a temperatura do ambiente.</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>Modelo Térmico</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Resfriamento adaptativo</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>Verificação de Previsões</translation>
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
        <translation>Ative a ferramenta auxiliar no Aerlo</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>Nenhuma ventoinha encontrada</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Seu Mac num relance</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>Abra o Aerlo para conectar seus sensores.</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>Sem ventoinhas</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Widget do Aerlo</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>Coletando tendência…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>Esta página ainda não está disponível nesta versão do Aerlo.</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>A Desinstalação Não Terminou</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>Desinstalar o Aerlo?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>O Aerlo remove a si mesmo e tudo o que guardou neste computador. Não é possível desfazer esta ação.</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>Devolve as ventoinhas ao controle automático e remove a ferramenta auxiliar do Aerlo.</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>Apaga seus ajustes, aprendizado e registros de calibração deste computador.</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>Move o Aerlo para o Lixo e encerra.</translation>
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
        <translation>Atualização de Software</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>O Aerlo verifica ao abrir e a cada poucas horas enquanto está em execução.</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar Agora</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar Atualizações</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>Verificar Automaticamente</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>Procurar novas versões em segundo plano.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de Versão</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>Veja o que mudou em cada versão.</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>Mostrar Após Atualizar</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>Abrir Novidades automaticamente na primeira vez que o Aerlo for executado após uma atualização.</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>Esta versão do Aerlo não pode procurar atualizações: ela não tem uma chave válida para verificá-las.</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>Mais Tarde</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar Atualização</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Mostrar em Arquivos</translation>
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
        <translation>Atualização de Software</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir no Navegador</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Silencioso quando você quer.
Fresco quando você precisa.</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1Seu Mac está sempre protegido:%2 se ele superaquecer, o macOS retoma o controle das ventoinhas.</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>Tamanho do Widget</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Ações Rápidas</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>Escolha um tamanho na barra de ferramentas e clique em um botão do widget para escolher a ação dele. Cada tamanho mantém seus próprios botões, e as alterações aparecem na hora nos seus widgets.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>Pré-visualizar o widget no modo transparente</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Antecipar cargas</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>O aprendizado continua enquanto esses recursos são verificados; nenhum deles afeta as ventoinhas até provar que ajuda.</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>Padrões de Uso</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>Cargas Contínuas</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>Atividades Aprendidas</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>Potência média do sistema no primeiro minuto depois que cada app começa a trabalhar: o Mac inteiro, não só o app.</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>Nada Aprendido Ainda</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>Use o Mac normalmente e as atividades aparecerão aqui.</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>Nada Frequente Ainda</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>As atividades aparecem aqui depois de serem vistas algumas vezes.</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>Todas as Atividades</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>Potência média do sistema no primeiro minuto depois que cada app começa a trabalhar.</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>Aprendendo</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Treinando</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>Refinando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Otimização avançada</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>Acima do alvo em %1 do tempo com as correções disponíveis e em %2 sem elas, em períodos alternados aleatoriamente.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark Térmico</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>Em %1: %2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventoinha %1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>Tendência recente da temperatura (%1)</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>Nenhuma ventoinha encontrada</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Mantendo %1</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>%1: mantendo %2</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>Abrir o Aerlo</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>Última leitura</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>Precisa de mais observações</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>Prepara o resfriamento</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>Ainda aprendendo seu padrão</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>Trabalhando pesado</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>Em primeiro plano</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>Visto uma vez</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>Atividades vistas: %1, das quais %2 com observações insuficientes para serem confiáveis.</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>Atividades vistas: %1, da maior para a menor potência.</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>Visto %n vez</numerusform>
            <numerusform>Visto %n vezes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>O Aerlo %1 está disponível</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>Atualize agora para obter as correções e os recursos mais recentes.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais Tarde</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar Agora</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>O Aerlo está encerrando.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>Nenhum navegador da web conseguiu abrir %1.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>O Aerlo está encerrando. Aguardando alguns segundos até que termine…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>O Aerlo ainda está aberto e não responde; talvez esteja encerrando. Aguardando alguns segundos…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>O Aerlo ainda está encerrando. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>O Aerlo ainda está aberto e não responde. Encerre-o (ou finalize o processo dele) e tente novamente.</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>O Aerlo não abre o endereço %1 (mais de %2 bytes).</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>O Aerlo abre os primeiros %1 endereços que recebe; outros %2 foram deixados de fora.</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>O Aerlo já está aberto com esta pasta de dados (%1) em outra sessão. Encerre-o lá e tente novamente.</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>O Aerlo não consegue bloquear a pasta de dados (%1): %2. Ele não inicia sem esse bloqueio, para que duas cópias nunca compartilhem a pasta.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>O bloqueio do Aerlo na pasta de dados (%1) foi substituído, e outra cópia o detém agora. Esta será encerrada.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>O Aerlo não abre o endereço %1.</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>Ação rápida desconhecida “%1”.</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>O valor de uma ação rápida deve ser um número finito.</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>Uma velocidade é uma fração do intervalo das ventoinhas, de 0 a 1.</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Abra o Aerlo e ative a ferramenta auxiliar antes de alterar a velocidade das ventoinhas.</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>O benchmark terminou antes de concluir (%1). Nenhum resultado foi salvo.</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>Executado com verificações anteriores e mais brandas, por isso não é usado para validar correções.</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>Benchmark %1, %2, alvo %3.</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>Mantém o alvo melhor que o padrão</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>Nunca claramente pior em nenhuma carga</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>Mais silencioso na mesma temperatura</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>Nunca mais quente que o padrão</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>Cerca de %1 min.</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>Um pico curto, trabalho contínuo e picos repetidos. Compara o modo Temperatura padrão com o Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>Adiciona carga gráfica e uma subida lenta, e também testa o Resfriamento adaptativo e o Antecipar cargas isoladamente.</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>Encerrando…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar Novamente</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Velocidades Medidas</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>Quanto a curva acertou velocidades que não foram usadas para construí-la.</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Mais Alto</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB acima da velocidade mais silenciosa</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>Comparado com a Primeira Verificação</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>Acima de zero significa mais ruído nas mesmas velocidades.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Não Verificado</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>Toca um som de teste curto para verificar as leituras do microfone.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>Não Foi Possível Ouvir o Som de Teste</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>As ventoinhas estão girando mais rápido que no Auto e podem abafá-lo: coloque-as no Auto e verifique de novo.</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>Leituras Confiáveis</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>Leituras Podem Estar Imprecisas</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Nenhum dispositivo de entrada</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>Nível de entrada %1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>Nível de entrada não informado</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>Mede no máximo %1 dB de diferença em relação ao dia da calibração. Sua curva ainda serve para esta configuração.</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Mede %1 dB a mais que no dia da calibração. Se você moveu o Mac ou o microfone, recalibre.</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Mede %1 dB a menos que no dia da calibração. Se você moveu o Mac ou o microfone, recalibre.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Melhorar Calibração</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Mede de novo e combina com calibrações anteriores para uma curva mais precisa.</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>Salvar combina isto com suas calibrações anteriores para uma curva mais precisa.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Verificar Saúde das Ventoinhas</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Escuta as ventoinhas e salva um registro para comparar depois.</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>Salvar adiciona esta verificação à Saúde das Ventoinhas e deixa o modo Ruído mais preciso.</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Calibrar o Modo Ruído</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Meça o ruído das ventoinhas em cada velocidade.</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>Salvar inicia uma nova curva de ruído a partir desta medição. Os registros anteriores ficam em Saúde.</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>Conhecendo o Seu Mac</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>As análises aparecem depois de um pouco de uso.</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Perfil de Resfriamento do Seu Mac</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>O Aerlo tem estimativas de como o Mac esquenta e de quanto as ventoinhas ajudam, e continua refinando-as.</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>Ainda Aprendendo as Ventoinhas</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>O Aerlo sabe como o Mac esquenta. As ventoinhas vêm em seguida, conforme o modo Temperatura as gira.</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>O Aerlo sabe como o Mac esquenta e ainda está aprendendo as ventoinhas.</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>O Aerlo precisa de uma área de trabalho gráfica, e nenhuma tela respondeu (nem DISPLAY nem WAYLAND_DISPLAY indicam um servidor gráfico em execução).</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>O valor deve ser um número.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>Calibre primeiro o modo Ruído no Aerlo</translation>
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
        <translation>Manter %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>Seu Mac está em repouso, então as ventoinhas continuam com ele. Tente novamente quando ele despertar.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>A ferramenta auxiliar do Aerlo não está respondendo. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>A ferramenta auxiliar do Aerlo não está respondendo. O Auto será aplicado assim que ela responder de novo.</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>A ferramenta auxiliar foi instalada, mas não respondeu.</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>Não foi possível ler os sensores, então não há relatório para exportar.</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>Não foi possível salvar o relatório: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>Não foi possível alterar “Abrir ao iniciar sessão”: %1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>Alguns ajustes não puderam ser lidos e foram deixados de lado. O arquivo de ajustes como estava foi mantido como %1.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>Alguns ajustes foram deixados de fora do arquivo de ajustes: %1. Todos os outros foram mantidos, e o arquivo como estava foi guardado como %2.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>Alguns ajustes foram deixados de fora do arquivo de ajustes: %1. Todos os outros foram mantidos, mas não foi possível guardar o arquivo como estava.</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>Seu Mac não está respondendo. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>Muito quente, ventoinhas na velocidade máxima</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>Ventoinhas em repouso</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>Alvo fora de alcance, o macOS está controlando as ventoinhas</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>Limitado pelo Foco</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>Limitado pelo seu limite de ruído</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Sensores do Aerlo </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>Desativado. O Aerlo continua aprendendo, então ativá-lo tem efeito imediato.</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>As previsões não foram confiáveis o bastante, então o resfriamento padrão é usado enquanto ele continua aprendendo.</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>Ainda sem confiança suficiente para ser usado.</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>Aprendendo como o Mac reage ao calor.</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>Em uso enquanto o aprendizado mais recente é verificado.</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>Usando uma versão anterior que previa melhor.</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>Ajusta a velocidade das ventoinhas com o que aprendeu.</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>Ainda não é mais preciso que métodos mais simples. Será verificado de novo à medida que mais cargas forem observadas.</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>Desativado. Continua aprendendo em segundo plano.</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>Prevê como um trabalho pesado evolui depois de começar. Continua melhorando.</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>Pronto para o primeiro treinamento quando o Mac estiver ocioso e conectado à energia.</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>%1 de %2 dias de observação antes do primeiro treinamento.</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>%1 de %2 observações de carga antes do primeiro treinamento.</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>Coletando informações sobre como você usa este Mac.</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>Isso leva alguns segundos.</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>Prevendo o trabalho futuro sem afetar as ventoinhas até provar que é preciso.</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>O treinamento recente não ajudou, então ele aguarda mais dados novos antes de tentar de novo.</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>Verificando as previsões em tempo real e seu efeito no resfriamento.</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>Validado. Contribui quando a Otimização avançada está ativa.</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>Avisa com antecedência sobre trabalho pesado a caminho.</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>Prepara o resfriamento para o trabalho que aprendeu a esperar.</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>Prepara o resfriamento para apps que conhece bem; as previsões ainda estão aprendendo.</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>Aprendendo como cargas pesadas evoluem.</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>O Benchmark Térmico está em execução.</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>Registrando como o Mac esquenta e esfria: %1 de %2 horas antes da primeira verificação.</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>Verificando as previsões com as temperaturas registradas.</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>Prevendo sem alterar a velocidade das ventoinhas até que as previsões se provem precisas.</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>Aprende e verifica as previsões. As correções precisam do Antecipar cargas, então o Resfriamento adaptativo sozinho funciona como antes.</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>Faz pequenas correções verificadas de até %1 da velocidade das ventoinhas.</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>É ativado com o Resfriamento adaptativo ou o Antecipar cargas.</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>Este Mac não informa o que é necessário.</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>Ainda não é melhor que o resfriamento padrão neste Mac, então apenas observa.</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>Visão Geral</translation>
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
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Resfriamento adaptativo</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>Aprende como o Mac esquenta e esfria.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Antecipar cargas</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>Aprende qual trabalho vem aí e como ele evolui.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Otimização avançada</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>Planeja pequenas correções das ventoinhas com antecedência, usando os dois.</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>Resumo gerado por %1</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>verificado com as temperaturas registradas</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimativa</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendendo</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>Aprendido para a fonte %1. Todo o aprendizado fica neste Mac.</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>Aprende padrões de uso recorrentes para antecipar as próximas cargas.</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>Aprende como cargas pesadas evoluem e quanto tempo costumam durar.</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Com</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sem</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>As correções estiveram de fato em vigor em %1 do tempo em que estavam disponíveis.</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>Aparece quando a Otimização avançada está ativa e já funcionou pelo menos duas horas com e duas horas sem as correções.</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>O Aerlo precisa de mais observações em condições parecidas para comparar o desempenho de resfriamento com precisão.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Fora de uso</translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation>Teria ajustado a velocidade das ventoinhas em %1 deles, reduzindo o custo de planejamento em cerca de %2 em média.</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>Não teria alterado a velocidade das ventoinhas em nenhum deles.</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>Resumo pelo modelo de linguagem local</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>Uma estimativa obtida ao reproduzir um momento das temperaturas registradas no planejador, não uma medição.</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>Uma estimativa obtida ao reproduzir %n momento das temperaturas registradas no planejador, não uma medição.</numerusform>
            <numerusform>Uma estimativa obtida ao reproduzir %n momentos das temperaturas registradas no planejador, não uma medição.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>Mais silencioso</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · até %2 de velocidade</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Sem Limite</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>Igual ao Sistema</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>As ventoinhas não vão acelerar enquanto um Foco estiver ativado</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>Limite de ruído +%1 dB, definido nos ajustes de Ruído</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>Foco</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>limite de ruído</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>Limitado a %1 por %2</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>Abrir o Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Encerrar o Aerlo</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>Este ambiente de trabalho não tem bandeja do sistema, então o ícone do Aerlo na barra de menus não pode ser mostrado. Em vez disso, o Aerlo abre a janela ao iniciar.</translation>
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
        <translation>Tempo acima do alvo</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>Excesso médio</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>Excesso por hora</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>Atividade média das ventoinhas</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>Mudanças significativas de velocidade</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>%1 por h</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>Movimento das ventoinhas</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>%1 por min</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>Tempo medido</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>A calibração parou porque o Mac deixou de responder. Nada foi salvo.</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>A calibração parou porque o microfone deixou de enviar som. Nada foi salvo.</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>Nenhum microfone disponível.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Não foi possível abrir o microfone.</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>Não foi possível reproduzir o som de teste.</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>Os alto-falantes integrados deste Mac não estão disponíveis para a verificação do microfone.</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>O Aerlo precisa de acesso ao microfone. Permita em Ajustes do Sistema, em Privacidade e Segurança › Microfone.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>O microfone não pode ser verificado aqui.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>O microfone não conseguiu ouvir o som de teste com clareza.</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>Não há leituras suficientes para avaliar.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>Degraus de 10 dB são lidos como %1 dB, então as leituras são confiáveis.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>Degraus de 10 dB são lidos como %1 dB. O microfone pode estar ajustando o próprio nível.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>O microfone não conseguiu ouvir o som de teste com clareza, então a verificação dele foi ignorada.</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>O microfone está ajustando o próprio nível (degraus de 10 dB são lidos como %1 dB), então não consegue medir o ruído das ventoinhas com confiabilidade. Tente outro microfone.</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>As duas passagens diferiram em %1, então a medição é repetida.</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>A ferramenta auxiliar precisa estar instalada para calibrar.</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>Está barulhento demais para calibrar. Tente de novo em um lugar mais silencioso.</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>A curva se desviou %1 dB em %2, então essa velocidade é adicionada.</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>O nível do microfone mudou %1 dB durante a calibração.</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>As ventoinhas não estavam altas o bastante para o microfone distinguir as velocidades. Aproxime-se do Mac e tente de novo.</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>As ventoinhas não pararam, então o ruído do ambiente não pode ser medido à parte e permanece nos resultados.</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>O Mac está ocupado, então parte do som não chegou. Ouvindo de novo.</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>O Mac estava ocupado demais para ouvir as ventoinhas sem falhas. Tente de novo quando ele estiver menos ocupado.</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>Outro som foi filtrado. Ouvindo de novo.</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>Outros sons continuaram interrompendo. Tente de novo quando o ambiente estiver silencioso.</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>Subindo</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>Descendo</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>Alto demais</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>Ventoinhas paradas</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Velocidade %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Ouvindo o silêncio</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Tocando som de teste, passo %1 de 3</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · ouvindo, leitura %2</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>Aguardando as ventoinhas pararem</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · aguardando as ventoinhas se estabilizarem</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · medição feita</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>Ventoinhas a %1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>nada tocando</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>Alto-falantes integrados em %1, %2. Verifica se degraus de 10 dB são lidos como 10 dB.</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>Ventoinhas a %1 RPM · ouvindo até a leitura estabilizar (3 a 6 leituras)</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>Ventoinhas a %1 RPM. O ambiente é medido com as ventoinhas desligadas.</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>Verificando o microfone novamente</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>Verificando o microfone</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>Medindo o ambiente novamente</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>Medindo o ambiente</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>Passagem 1 de 2 · da mais lenta à mais rápida</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>Passagem 2 de 2 · da mais rápida à mais lenta</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>Medindo em torno dos picos</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>Verificando a curva</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 concluído</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>%1 concluído · faltam cerca de %2 min</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>Começar a Usar o Aerlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>A ferramenta auxiliar está instalada e permitida.</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>Aprove quando o sistema pedir sua senha. O Aerlo percebe assim que você aprovar.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Pedir Novamente</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>Primeiro instale a ferramenta auxiliar. O sistema pode pedir sua senha.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Instalar Ferramenta Auxiliar</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Tudo pronto.
O Aerlo pode controlar suas ventoinhas.</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Permita que o Aerlo
controle suas ventoinhas.</translation>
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
        <translation>Alvo %1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>Alvo %1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>Limite do Foco · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>Limite de ruído · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>Temperatura-alvo (%1)</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Agora %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>Temperatura (%1)</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Mantendo %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Resfriando</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>Abaixo do alvo, ventoinhas desacelerando</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>No alvo</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · Limitado</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>Agora cerca de %1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>Ruído estimado das ventoinhas</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>Calibrando. Controle das ventoinhas pausado.</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>Acima do alvo</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Abaixo do alvo</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>Ruído %1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>Temperatura geral: o quanto o Mac está quente como um todo, estimado a partir de todos os sensores. Altere a fonte em Ajustes.</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>Temperatura da fonte %1. Altere-a em Ajustes.</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>O Foco está ativado: as ventoinhas estão limitadas a %1.</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>O Foco está ativado: seus ajustes de Foco se aplicam.</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>Ferramenta Auxiliar Precisa Ser Reinstalada</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>A ferramenta auxiliar do Aerlo não está respondendo. Isso pode acontecer depois que o Aerlo é movido ou atualizado.</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Reinstalar Ferramenta Auxiliar</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>Aprovação Necessária</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>A ferramenta auxiliar do Aerlo não foi permitida. Peça novamente e aprove com a senha de um administrador quando for solicitado.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Pedir Novamente</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>Ferramenta Auxiliar Necessária</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>Alterar a velocidade das ventoinhas requer uma ferramenta auxiliar em segundo plano com privilégios de administrador. A senha de um administrador será pedida para instalá-la.</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>Alterar a velocidade das ventoinhas requer uma ferramenta auxiliar em segundo plano, que é executada enquanto o Aerlo está aberto.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Instalar Ferramenta Auxiliar</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventoinha %1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>O macOS está controlando as ventoinhas. Arraste para definir um ruído-alvo.</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>O macOS está controlando as ventoinhas. Arraste para definir uma temperatura-alvo.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>As ventoinhas estão seguindo o modo Ruído. Arraste para definir um ruído-alvo em vez disso.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>As ventoinhas estão seguindo o modo Ruído. Arraste para definir uma temperatura-alvo em vez disso.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>As ventoinhas estão seguindo o modo Temperatura. Arraste para definir um ruído-alvo em vez disso.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>As ventoinhas estão seguindo o modo Temperatura. Arraste para definir uma temperatura-alvo em vez disso.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>As ventoinhas estão seguindo o modo Velocidade. Arraste para definir um ruído-alvo em vez disso.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>As ventoinhas estão seguindo o modo Velocidade. Arraste para definir uma temperatura-alvo em vez disso.</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>A ferramenta auxiliar não está respondendo</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>A ferramenta auxiliar do Aerlo parou de responder. O Auto escolhido nesse meio-tempo será aplicado assim que ela responder de novo.</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>Antecipar cargas ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>Registros suficientes</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>Mudanças de temperatura vistas</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>Contado na próxima verificação</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>Em %1 de %2 sessões</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>Aguardando dados</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1 min: %2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>As previsões superam “sem mudança”</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>Verificações de previsões em tempo real</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>Depois que as previsões forem aprovadas</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark Térmico</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Em execução…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>Desatualizado</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Não executado</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>A temperatura geral raramente muda 1 °C, então isso pode demorar.</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>A fonte %1 precisa de %2 mudanças de pelo menos 1 °C nos registros mais recentes.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendendo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>Quase pronto</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Observando</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>Não é melhor</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>Dados insuficientes</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>%1 min à frente</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>%1 de %2 mudanças de temperatura vistas</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>Modelo padrão</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>Modelo padrão anterior</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>Modelo de uma etapa</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>Modelo de duas etapas</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>Nenhum modelo ainda</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Otimização avançada</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>Limite de correção</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>Reduções permitidas</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>Última correção</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>Tempo de planejamento (percentil 95)</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>Verificações de previsão</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1 · pontuação %2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Melhor modelo</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>Erro em 15 minutos</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>Critério A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Não aprovado</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>Modelo de duração</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>Previsões em tempo real</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>Precisão · revocação</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>Alarmes falsos</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Erro de calibração</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>Aviso típico</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>Reprodução térmica</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>Previsões em tempo real</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>Treinamentos sem melhoria</translation>
    </message>
    <message>
        <source>1 session · %1 h</source>
        <translation>1 sessão · %1 h</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions · %1 h</source>
        <translation>
            <numerusform>%n sessão · %1 h</numerusform>
            <numerusform>%n sessões · %1 h</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model set aside</source>
        <translation>1 sessão, %1 h registradas · %2 · Modelo padrão deixado de lado</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n sessão, %1 h registradas · %2 · Modelo padrão deixado de lado</numerusform>
            <numerusform>%n sessões, %1 h registradas · %2 · Modelo padrão deixado de lado</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1 sessão, %1 h registradas · %2 · Modelo padrão revertido</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n sessão, %1 h registradas · %2 · Modelo padrão revertido</numerusform>
            <numerusform>%n sessões, %1 h registradas · %2 · Modelo padrão revertido</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1 sessão, %1 h registradas · %2 · Modelo padrão em uso</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n sessão, %1 h registradas · %2 · Modelo padrão em uso</numerusform>
            <numerusform>%n sessões, %1 h registradas · %2 · Modelo padrão em uso</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1 mudança</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n mudança</numerusform>
            <numerusform>%n mudanças</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1 sessão</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sessão</numerusform>
            <numerusform>%n sessões</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at worst %2 · %3 · %4</source>
        <extracomment>%1 the model&apos;s skill, %2 its lowest skill, %3 the changes it was scored on, %4 the sessions they came from.</extracomment>
        <translation>%1, no pior caso %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Abra o Aerlo e ative a ferramenta auxiliar antes de alterar a velocidade das ventoinhas.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>Não foi possível iniciar o Aerlo</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>Melhorias</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Correções</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>Novidades: %1</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>Melhorias: %1</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>Correções: %1</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 alteração</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>Não foi possível carregar as notas de versão (o servidor respondeu %1).</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>As notas de versão estão em um formato que esta versão do Aerlo não consegue ler.</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>Não foi possível carregar as notas de versão. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versão %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n alteração</numerusform>
            <numerusform>%n alterações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsLogic</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Controle das Ventoinhas</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>Atividade ao Vivo</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>Sobre o Aerlo</translation>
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
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Perfil da Temperatura Geral</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Registros de Calibração</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Aprendizado e Análises</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Dados de Aprendizado</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Diagnóstico Avançado</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versão %1 (%2)</translation>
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
        <translation>Não calibrado</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>Calibrado · Limite +%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>O Aerlo pode controlar a velocidade das ventoinhas.</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Não Instalada</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>A velocidade das ventoinhas não pode ser alterada até que ela seja instalada.</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>Aguardando Aprovação</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>Aprove a ferramenta auxiliar quando o sistema pedir sua senha.</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>Precisa Ser Reinstalada</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>A ferramenta auxiliar não está respondendo. Isso pode acontecer depois que o Aerlo é movido ou atualizado.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Não Configurado</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>O Aerlo ainda não pediu para enviar notificações.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Não Permitidas</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>Seu ambiente de trabalho não tem um serviço de notificações em execução, então o Aerlo não pode mostrar notificações.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitidas</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>O Aerlo pode mostrar notificações.</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>Permitidas Silenciosamente</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>As notificações vão direto para a Central de Notificações, sem faixa.</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Central de Ajuda</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · a %2 já está disponível</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>Não está respondendo</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>A ferramenta auxiliar parou de responder. O Aerlo continua tentando; reinstalá-la faz com que ela comece de novo.</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>Todo Mês</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>A Cada 3 Meses</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>A Cada 6 Meses</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>Devolvendo as ventoinhas ao macOS…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>Apagando os dados do Aerlo…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>Movendo o Aerlo para o Lixo…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>Não foi possível remover a ferramenta auxiliar do Aerlo, então nada foi apagado: %1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Os dados do Aerlo foram apagados, mas não foi possível mover o app para o Lixo. Arraste o Aerlo para o Lixo para concluir.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Os dados do Aerlo foram apagados, mas o app não foi movido para o Lixo porque é executado a partir da pasta de compilação %1.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Os dados do Aerlo foram apagados, mas o app não foi movido para o Lixo porque está instalado fora da sua pasta pessoal, em %1. Para concluir, remova-o com a ferramenta que o instalou.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Os dados do Aerlo foram apagados, mas o app não foi movido para o Lixo porque a pasta %1 também contém outros programas. Apague %2 para concluir.</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>Mais silencioso</translation>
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
        <translation>%1: estimativa com %2 W de potência do sistema.</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>Movimento das ventoinhas suficiente; a estimativa ainda está se estabilizando.</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>Aprendido quando o modo Temperatura gira as ventoinhas durante trabalho pesado. Já foi visto %1 do movimento das ventoinhas de que ele precisa.</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>Precisa de mais sessões registradas antes de poder ser verificado.</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>As previsões superam “sem mudança” em temperaturas registradas que não tinha visto. Última verificação: %1.</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>As previsões ainda não são claramente melhores que “sem mudança”. Última verificação: %1.</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>As previsões foram piores que “sem mudança”. Última verificação: %1.</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>Primeira verificação após %1 horas de temperaturas registradas (%2 até agora).</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando atualizações…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Você está atualizado!</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>Uma nova versão do Aerlo está disponível!</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>Baixando o Aerlo %1…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>O Aerlo %1 está pronto para ser instalado</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erro de Atualização</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>O Aerlo %1 é atualmente a versão mais recente disponível.</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>O Aerlo %1 já está disponível; você tem a %2. Deseja baixá-lo agora?</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>O download é conferido com a assinatura do desenvolvedor antes de ser aberto.</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>A assinatura do download é válida. Ele foi salvo como %1; abra-o de lá para instalar.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>O Aerlo não conseguiu acessar o servidor de atualizações. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>Não foi possível ler as informações da atualização.</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>A atualização não está assinada pelo desenvolvedor do Aerlo, por isso não foi salva nem aberta.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>Não foi possível baixar a atualização. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>O download não é a atualização anunciada, por isso não foi salvo nem aberto.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>Não foi possível salvar a atualização na sua pasta de downloads.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>O servidor de atualizações não respondeu a tempo. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>O servidor de atualizações respondeu com o status %1. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>As informações de atualização são maiores do que o Aerlo aceita, então não foram lidas.</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>Não foi possível carregar a página: %1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>Esta página só pode ser mostrada no navegador.</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>O servidor %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>O servidor fechou a conexão.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>O servidor demorou demais para responder.</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>Não foi possível estabelecer uma conexão segura com o servidor.</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>A página não foi encontrada no servidor.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>O servidor respondeu com o erro %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>A conexão com o servidor falhou.</translation>
    </message>
</context>
<context>
    <name>aerlo::benchmarkTexts</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Resfriamento adaptativo</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Antecipar cargas</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>O Reduvovuviv Uzez+ manteve o alvo melhor que o modo Temperatura padrão.</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>A temperatura se manteve igual, com menos atividade das ventoinhas que no modo Temperatura padrão.</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>As cargas não passaram do alvo, então não foi possível mostrar um acompanhamento melhor.</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>Nenhuma melhora clara em relação ao modo Temperatura padrão.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>O Reduvovuviv Uzez+ não fez correções, então não foi testado.</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>Algumas comparações não começaram em condições equivalentes, então nenhuma conclusão foi tirada.</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>na bateria</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>o modo Temperatura terminou</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>pressão térmica</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>quente demais</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>sem leitura de temperatura</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>Pico curto</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>Trabalho contínuo</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>Picos repetidos</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>Trabalho gráfico</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>Subida lenta</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Resfriando</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabalhando</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>Recuperando</translation>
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
        <translation>Chip Não Reconhecido</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Compatível</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>Procurando sensores</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>Nenhum sensor de temperatura encontrado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>O relatório contém o modelo, o chip, a versão do macOS e as leituras dos sensores do Mac, sem número de série nem informações pessoais. Exportar não o envia a lugar nenhum.</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>A ferramenta auxiliar não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>A conexão com a ferramenta auxiliar foi interrompida.</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>Não foi possível ler a resposta da ferramenta auxiliar.</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>A conexão com a ferramenta auxiliar foi encerrada.</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>A ferramenta auxiliar não está em execução.</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>O socket da ferramenta auxiliar pertence a outro usuário, então o Aerlo não o usou.</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>O Aerlo não tem permissão para se conectar à ferramenta auxiliar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>Não foi possível conectar à ferramenta auxiliar: %1.</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>Ferramenta auxiliar indisponível: %1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>A ferramenta auxiliar não conseguiu abrir o SMC</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>Essa ventoinha não existe</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>Não foi possível ler os limites da ventoinha %1</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>Seu Mac está muito quente, então o macOS controla as ventoinhas até que ele esfrie</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>Este Mac não tem nenhum sensor de temperatura que o Aerlo possa ler (fonte: %1)</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>Temperatura inválida</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>Perfil térmico inválido</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>Correção inválida</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>Nenhuma ventoinha pôde ser controlada</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>O macOS não liberou a ventoinha %1 para o controle manual</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>Não foi possível decodificar o número de ventoinhas do SMC</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>O número de ventoinhas do SMC é maior do que um Mac pode ter</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>O macOS ainda não confirmou o controle de todas as ventoinhas (ventoinha %1 ainda em manual). O Aerlo continua tentando.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>O macOS ainda não confirmou o controle de todas as ventoinhas (não foi possível verificar a ventoinha %1). O Aerlo continua tentando.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>O macOS ainda não confirmou o controle de todas as ventoinhas (ventoinha %1 ainda em manual; não foi possível verificar a ventoinha %2). O Aerlo continua tentando.</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>A ferramenta auxiliar já está aguardando aprovação.</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>A autorização para instalar a ferramenta auxiliar foi recusada.</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>A autorização para remover a ferramenta auxiliar foi recusada.</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>Alterar a ferramenta auxiliar requer o pkexec, que não pôde ser iniciado: %1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>O systemctl terminou com o status %1</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>A ferramenta auxiliar não foi encontrada em %1.</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>Não foi possível salvar o registro da ferramenta auxiliar: %1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>Não foi possível remover o registro da ferramenta auxiliar: %1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>Não foi possível gravar o item de início de sessão: o comando contém um caractere de controle ou um texto que não é UTF-8, o que uma entrada de área de trabalho não comporta.</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>Não foi possível gravar o item de início de sessão: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>Não foi possível remover o item de início de sessão: %1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Já faz um mês que o Aerlo escutou suas ventoinhas pela última vez. Uma verificação de 10 minutos mantém o modo Ruído preciso e mostra como estão suas ventoinhas.</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Já faz 3 meses que o Aerlo escutou suas ventoinhas pela última vez. Uma verificação de 10 minutos mantém o modo Ruído preciso e mostra como estão suas ventoinhas.</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Já faz 6 meses que o Aerlo escutou suas ventoinhas pela última vez. Uma verificação de 10 minutos mantém o modo Ruído preciso e mostra como estão suas ventoinhas.</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>Hora de Verificar Suas Ventoinhas</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>Permita que o Aerlo veja quando um Foco está ativado.</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>O serviço de notificações deste ambiente de trabalho não informa o Não Perturbe, então o Aerlo não consegue ver quando um Foco está ativado.</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>Nenhum Foco ativado agora.</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>Um Foco está ativado, então os ajustes abaixo se aplicam agora.</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>Um Foco está ativado.</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Sem Limite</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>Vale em todos os modos enquanto um Foco estiver ativado, exceto Máx. Um limite mais baixo nos ajustes de Ruído continua prevalecendo.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>Calibre o modo Ruído para escolher um limite para o Foco.</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>O ambiente de trabalho informa ao Aerlo se o Não Perturbe está ativado, o que conta como um Foco. O “Auto” continua deixando o sistema controlar as ventoinhas, e o limite é suspenso se a CPU ficar muito quente.</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>Dados Insuficientes</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Saudável</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>Vale Observar</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Precisa de Atenção</translation>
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
        <translation>Ainda não vista na velocidade máxima. O Aerlo anota sempre que esta ventoinha gira no Máx.</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>%1 RPM na velocidade máxima. O Aerlo compara quando tiver mais algumas semanas.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendendo</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>%1 RPM na velocidade máxima, %2 RPM em %3.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Instale primeiro a ferramenta auxiliar em Controle das Ventoinhas.</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Escuta as ventoinhas e salva um registro para comparar depois.</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>Última verificação: %1. É um bom momento para verificar de novo.</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>Última verificação: %1. Verificar a cada poucos meses é suficiente.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Nenhum ainda</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>Verifique suas ventoinhas uma vez para começar a acompanhar a saúde delas. O Aerlo as escuta em todas as velocidades, como na calibração de ruído.</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>Uma verificação até agora. Verifique novamente em alguns meses, e o Aerlo vai comparar o som das suas ventoinhas.</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>Suas ventoinhas soam como em %1. Nada a fazer.</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>A ventoinha %1 atinge uma velocidade máxima um pouco menor que em %2. Fique de olho nela.</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>Um novo chiado surgiu por volta de %1 RPM. Fique de olho e verifique novamente em algumas semanas.</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>Suas ventoinhas atingem uma velocidade máxima um pouco menor que em %1. Verifique novamente em algumas semanas.</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>Suas ventoinhas estão um pouco mais barulhentas que em %1. Pode haver acúmulo de poeira. Verifique novamente em algumas semanas.</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>A ventoinha %1 não atinge mais sua velocidade máxima habitual. Considere levá-la para avaliação.</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>Suas ventoinhas não atingem mais a velocidade máxima. Considere levá-las para avaliação.</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>Suas ventoinhas estão claramente mais barulhentas que em %1. Limpar as saídas de ar ou fazer a manutenção das ventoinhas pode ajudar.</translation>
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
        <translation>Não verificado</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Mede de novo e combina com calibrações anteriores para uma curva mais precisa.</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>Usa um microfone diferente, então inicia uma nova curva. Recalibre em vez disso.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>Instale a ferramenta auxiliar em Controle das Ventoinhas antes de calibrar.</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>Isto foi medido com %1, mas o microfone atual é %2. Recalibre se a configuração mudou.</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>O número de ventoinhas mudou desde a calibração. Recalibre para usar o modo Ruído.</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>O ambiente ficou %1 dB mais alto ou mais baixo durante a calibração. Recalibrar em um lugar mais estável será mais preciso.</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>Esta calibração foi feita antes de o Aerlo ponderar o som da forma como as pessoas o ouvem. Recalibre para ter limites mais precisos.</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>Os níveis têm ponderação A e são relativos ao seu microfone, mostrados como dB acima da velocidade mais silenciosa.</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>O ruído do ambiente é removido.</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>Os pontos esmaecidos estavam perto do ruído do próprio ambiente, então são estimativas.</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>Velocidades marcadas com um triângulo têm um chiado perceptível e contam como um pouco mais altas.</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>%n calibração combinada</numerusform>
            <numerusform>%n calibrações combinadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 velocidade</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n velocidade</numerusform>
            <numerusform>%n velocidades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>Criando um perfil para o seu Mac…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>Aguardando os sensores…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>Feito por %1 para %2 · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Perfil padrão do Aerlo · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>Feito pelo modelo de linguagem local para %1 · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chassi</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>Placa lógica</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>Conjunto de resfriamento</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>Eletrônica de potência</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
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
        <translation>Sem fio e E/S</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>Grande e retém calor por muito tempo</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>O corpo de alumínio que espalha o calor</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>Mostra o quanto o interior do Mac está quente</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>Leva o calor do chip para o ar</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>Esquenta de forma constante enquanto alimenta o Mac</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>Peças pequenas logo ao lado do chip</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>Esquenta ao salvar e carregar arquivos</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>Esquenta rápido; só conta o calor prolongado</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>Peças pequenas que mal afetam o Mac como um todo</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>Precisão Limitada</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>Há poucos sensores disponíveis, então esta é uma estimativa aproximada.</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>Boa Precisão</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>Os sensores cobrem partes do Mac.</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>Alta Precisão</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>Os sensores cobrem a maior parte do Mac.</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>Nenhum modelo de linguagem local está configurado.</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>Configure um modelo de linguagem local para obter um perfil feito para o seu Mac.</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>O modelo de linguagem ainda está sendo preparado.</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>O modelo de linguagem não está disponível no momento.</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>O modelo de linguagem não conseguiu criar um perfil, então o perfil padrão do Aerlo está sendo usado.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>O perfil padrão do Aerlo para este tipo de Mac.</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1 ajustou este perfil para o seu Mac.</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>O modelo de linguagem local ajustou este perfil para o seu Mac.</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Melhoria</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Verificação de Saúde</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>Na Curva</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Velocidades Medidas</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Mais Alto</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB acima da velocidade mais silenciosa</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>Mudou %1 dB durante a verificação</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>Modo Ruído</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>Parte da curva em uso</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>Fora da curva em uso</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>Ele faz parte da curva do modo Ruído, que é reconstruída com os registros restantes. A saúde das ventoinhas não será mais comparada com ele.</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>A saúde das ventoinhas não será mais comparada com ele.</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 velocidade</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n velocidade</numerusform>
            <numerusform>%n velocidades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::sourceTitles</name>
    <message>
        <source>Overall</source>
        <extracomment>The temperature of the Mac as a whole, a temperature source.</extracomment>
        <translation>Geral</translation>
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
        <translation>Bateria</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>Memória</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>A fonte “Geral” mostra o quanto o Mac está quente como um todo.</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>A fonte “CPU” usa o núcleo de processador mais quente.</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>A fonte %1 usa seu sensor mais quente.</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>“Auto” é suave perto do alvo e rápido quando a temperatura está longe dele.</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>“Gradual” muda a velocidade devagar e em silêncio; a temperatura pode se desviar por mais tempo.</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>“Rápida” mantém a temperatura justa; as mudanças de velocidade são mais perceptíveis.</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>Preparando-se para %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Resfriando</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Abaixo do alvo</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>No alvo</translation>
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
        <translation>Mantendo %1</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>Não Mantendo</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>O modo Temperatura está selecionado, mas o macOS está controlando as ventoinhas.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>Auto para o Foco</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>Gradual para o Foco</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>Rápida para o Foco</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1 Alvo ajustável de %2 a %3. %4</translation>
    </message>
</context>
<context>
    <name>aerlo::thermalWidget</name>
    <message>
        <source>Overall</source>
        <translation>Geral</translation>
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
        <translation>Bateria</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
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
        <translation>Manter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Resfriando</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Abaixo do alvo</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>No alvo</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>Falha na ação · Abrir o Aerlo</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>Abra o Aerlo para atualizar</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Manter %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>Manter o ruído das ventoinhas abaixo de %1</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>Definir as ventoinhas em %1</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>Manter a temperatura em %1</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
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
        <translation>Manter</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Manter %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Botão %1, vazio</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>Botão %1, %2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>Botão %1 · Vazio</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>Mais silencioso</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
</TS>
