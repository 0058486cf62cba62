<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Quiet when you want it. Cool when you need it.</source>
        <translation>Silencieux quand vous le voulez. Frais quand vous en avez besoin.</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Écran de bienvenue</translation>
    </message>
    <message>
        <source>See the introduction and setup again.</source>
        <translation>Revoir la présentation et la configuration.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Guides and answers to common questions.</source>
        <translation>Guides et réponses aux questions fréquentes.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>See the sensors Aerlo found and export a diagnostic report.</source>
        <translation>Voir les capteurs trouvés par Aerlo et exporter un rapport de diagnostic.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Uninstall Aerlo</source>
        <translation>Désinstaller Aerlo</translation>
    </message>
    <message>
        <source>Removes the helper and all of Aerlo&apos;s data, then moves Aerlo to the Trash.</source>
        <translation>Supprime le module d’assistance et toutes les données d’Aerlo, puis place Aerlo dans la corbeille.</translation>
    </message>
    <message>
        <source>© 2026 Mellorin. Made for quiet, cool computers.</source>
        <translation>© 2026 Mellorin. Conçu pour des ordinateurs silencieux et frais.</translation>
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
        <translation>À propos d’Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Quitter Aerlo</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Contrôle des ventilateurs</translation>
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
        <translation>Température</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Centre d’aide</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Uninstall Aerlo…</source>
        <translation>Désinstaller Aerlo…</translation>
    </message>
</context>
<context>
    <name>AllFansRow</name>
    <message>
        <source>All Fans</source>
        <translation>Tous les ventilateurs</translation>
    </message>
    <message>
        <source>Hide individual fans</source>
        <translation>Masquer les ventilateurs individuels</translation>
    </message>
    <message>
        <source>Control fans individually</source>
        <translation>Contrôler chaque ventilateur</translation>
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
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>CalibrationInstructions</name>
    <message>
        <source>Before You Start</source>
        <translation>Avant de commencer</translation>
    </message>
    <message>
        <source>Fans run up to full speed during calibration, then go back to how they were set.</source>
        <translation>Pendant l’étalonnage, les ventilateurs montent jusqu’à pleine vitesse, puis reviennent à leur réglage.</translation>
    </message>
    <message>
        <source>Find a quiet room</source>
        <translation>Trouvez une pièce calme</translation>
    </message>
    <message>
        <source>Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.</source>
        <translation>Les bruits brefs sont filtrés, mais un bruit continu comme une climatisation augmente chaque mesure.</translation>
    </message>
    <message>
        <source>Keep the microphone where it&apos;ll be</source>
        <translation>Laissez le micro à sa place</translation>
    </message>
    <message>
        <source>Use the same microphone and keep the Mac where you normally use it.</source>
        <translation>Utilisez le même micro et laissez le Mac là où vous l’utilisez d’habitude.</translation>
    </message>
    <message>
        <source>Allow about 10 minutes</source>
        <translation>Prévoyez environ 10 minutes</translation>
    </message>
    <message>
        <source>Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.</source>
        <translation>Aerlo mesure 13 vitesses deux fois, ajoute des vitesses si nécessaire, puis vérifie sa propre courbe.</translation>
    </message>
</context>
<context>
    <name>CalibrationProgress</name>
    <message>
        <source>Calibrating</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Measured So Far</source>
        <translation>Mesures jusqu’ici</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordSheet</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete this record?</source>
        <translation>Supprimer ce relevé&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CalibrationRecordsView</name>
    <message>
        <source>Records</source>
        <translation>Relevés</translation>
    </message>
    <message>
        <source>Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.</source>
        <translation>Les relevés marqués «&#xa0;Dans la courbe&#xa0;» sont combinés pour le mode Bruit. Tous les relevés faits avec le même micro sont comparés pour l’état des ventilateurs.</translation>
    </message>
    <message>
        <source>No Records Yet</source>
        <translation>Aucun relevé</translation>
    </message>
    <message>
        <source>Calibrating noise or checking fan health adds a record.</source>
        <translation>Étalonner le bruit ou vérifier l’état des ventilateurs ajoute un relevé.</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Stay quiet nearby. Stopping returns the fans to how they were set.</source>
        <translation>Restez silencieux à proximité. L’arrêt rend aux ventilateurs leur réglage.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Installez d’abord le module d’assistance dans Contrôle des ventilateurs.</translation>
    </message>
    <message>
        <source>Delete this result?</source>
        <translation>Supprimer ce résultat&#xa0;?</translation>
    </message>
    <message>
        <source>The measurement isn&apos;t saved, and nothing changes in Noise mode or Health.</source>
        <translation>La mesure n’est pas enregistrée, et rien ne change dans le mode Bruit ni dans État.</translation>
    </message>
</context>
<context>
    <name>CapabilitySection</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Active means it&apos;s qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.</source>
        <translation>«&#xa0;Actif&#xa0;» signifie validé&#xa0;: il contribue dès que le mode Température tient une cible. Les autres continuent d’apprendre sans agir sur les ventilateurs.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No fans found</source>
        <translation>Aucun ventilateur trouvé</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report any controllable fans.</source>
        <translation>Ce Mac ne signale aucun ventilateur contrôlable.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the SMC</source>
        <translation>Impossible de joindre le SMC</translation>
    </message>
    <message>
        <source>The simulated Mac doesn&apos;t answer at %1, so Aerlo can&apos;t read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.</source>
        <translation>Le Mac simulé ne répond pas à %1 : Aerlo ne peut donc pas lire ses ventilateurs. Lancez Aerlo avec scripts/launch, qui démarre d’abord le Mac simulé.</translation>
    </message>
</context>
<context>
    <name>CoolingPreferenceSheet</name>
    <message>
        <source>Cooling Preference</source>
        <translation>Préférence de refroidissement</translation>
    </message>
    <message>
        <source>Choose how Aerlo balances temperature stability and fan noise.</source>
        <translation>Choisissez comment Aerlo équilibre stabilité de la température et bruit des ventilateurs.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Préférence</translation>
    </message>
    <message>
        <source>Your Mac&apos;s thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.</source>
        <translation>Les protections thermiques de votre Mac restent actives avec chaque préférence. Les températures réelles et le bruit des ventilateurs dépendent toujours de votre charge de travail et de l’environnement.</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Plus silencieux</translation>
    </message>
    <message>
        <source>Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.</source>
        <translation>Privilégie des ventilateurs plus silencieux et moins de changements de vitesse, en tolérant de brèves variations de température dans des limites sûres.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Balances temperature stability, fan noise and cooling responsiveness.</source>
        <translation>Équilibre stabilité de la température, bruit des ventilateurs et réactivité du refroidissement.</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Précis</translation>
    </message>
    <message>
        <source>Prioritises keeping your Mac close to the target temperature.</source>
        <translation>Privilégie le maintien de votre Mac près de la température cible.</translation>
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
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Detected Sensors</source>
        <translation>Capteurs détectés</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Rapport de diagnostic</translation>
    </message>
    <message>
        <source>Save a file you can send to help Aerlo support your Mac.</source>
        <translation>Enregistrez un fichier que vous pouvez envoyer pour aider Aerlo à prendre en charge votre Mac.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The SMC keys Aerlo reads on this Mac, grouped by what they measure.</source>
        <translation>Les clés SMC qu’Aerlo lit sur ce Mac, regroupées par grandeur mesurée.</translation>
    </message>
</context>
<context>
    <name>FamilyMenu</name>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Quit Widget</source>
        <translation>Quitter le widget</translation>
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
        <translation>Température</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Set to Auto on Sleep</source>
        <translation>Passer en Auto en veille</translation>
    </message>
    <message>
        <source>Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.</source>
        <translation>Rend les ventilateurs au système pendant la veille, puis rétablit votre mode au réveil.</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Module d’assistance</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs as a system service.</source>
        <translation>Le module d’assistance est le composant d’arrière-plan qui modifie la vitesse des ventilateurs. Il s’exécute en tant que service système.</translation>
    </message>
    <message>
        <source>The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.</source>
        <translation>Le module d’assistance est le composant d’arrière-plan qui modifie la vitesse des ventilateurs. Il s’exécute dans votre session tant qu’Aerlo est ouvert.</translation>
    </message>
    <message>
        <source>Turn off Set to Auto on Sleep?</source>
        <translation>Désactiver Passer en Auto en veille&#xa0;?</translation>
    </message>
    <message>
        <source>The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.</source>
        <translation>Les ventilateurs resteront à la vitesse définie par Aerlo pendant la veille, et rien ne pourra les ajuster avant le réveil.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Uninstall the helper?</source>
        <translation>Désinstaller le module d’assistance&#xa0;?</translation>
    </message>
    <message>
        <source>Fans return to automatic control, and Aerlo can&apos;t change fan speed until the helper is installed again.</source>
        <translation>Les ventilateurs reviennent au contrôle automatique, et Aerlo ne peut plus modifier leur vitesse tant que le module d’assistance n’est pas réinstallé.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>Current Focus</source>
        <translation>Concentration actuelle</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Focus Rules</source>
        <translation>Règles de concentration</translation>
    </message>
    <message>
        <source>Adjust Fans During Focus</source>
        <translation>Ajuster les ventilateurs en Concentration</translation>
    </message>
    <message>
        <source>Applies whenever any Focus is on.</source>
        <translation>S’applique dès qu’une Concentration est activée.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max.</source>
        <translation>S’applique dans tous les modes sauf Max tant qu’une Concentration est activée.</translation>
    </message>
    <message>
        <source>Fan Speed Limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>The fastest Aerlo runs the fans.</source>
        <translation>La vitesse maximale à laquelle Aerlo fait tourner les ventilateurs.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Used instead of your usual responsiveness while a Focus is on.</source>
        <translation>Remplace votre réactivité habituelle tant qu’une Concentration est activée.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Réactivité</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>La rapidité avec laquelle la vitesse des ventilateurs suit la température.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Limite de bruit</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>Le bruit maximal des ventilateurs, au-dessus de la vitesse la plus silencieuse.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Open Aerlo automatically when you log in.</source>
        <translation>Ouvrir Aerlo automatiquement à la connexion.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>At least one stays on, so Aerlo is always reachable.</source>
        <translation>Au moins une option reste activée pour qu’Aerlo soit toujours accessible.</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Afficher dans la barre des tâches</translation>
    </message>
    <message>
        <source>Off: Aerlo&apos;s windows stay out of the taskbar, and the tray icon leads to them.</source>
        <translation>Désactivé&#xa0;: les fenêtres d’Aerlo n’apparaissent pas dans la barre des tâches&#xa0;; l’icône de la zone de notification y mène.</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Afficher l’icône de notification</translation>
    </message>
    <message>
        <source>Shows the fastest fan&apos;s speed when you point at it.</source>
        <translation>Affiche la vitesse du ventilateur le plus rapide quand vous la survolez.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Also used by Aerlo&apos;s widgets.</source>
        <translation>Utilisées aussi par les widgets d’Aerlo.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <source>Fan %1</source>
        <translation>Ventilateur %1</translation>
    </message>
</context>
<context>
    <name>HealthPage</name>
    <message>
        <source>Fan Health</source>
        <translation>État des ventilateurs</translation>
    </message>
    <message>
        <source>Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone&apos;s position from skewing it.</source>
        <translation>Aerlo compare le bruit de vos ventilateurs aux mêmes vitesses au fil du temps. Un son de test joué à chaque vérification évite que la position du micro ne fausse le résultat.</translation>
    </message>
    <message>
        <source>New Whine</source>
        <translation>Nouveau sifflement</translation>
    </message>
    <message>
        <source>A tone that wasn&apos;t there at the first check.</source>
        <translation>Une tonalité absente lors de la première vérification.</translation>
    </message>
    <message>
        <source>Loudness Over Time</source>
        <translation>Bruit au fil du temps</translation>
    </message>
    <message>
        <source>Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.</source>
        <translation>Chaque point est une vérification, comparée à la première. Au-dessus de zéro, le bruit est plus fort aux mêmes vitesses. Les variations dans la bande grisée sont normales.</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that&apos;s slowing down shows up between checks. No microphone needed.</source>
        <translation>Aerlo note la vitesse de chaque ventilateur chaque fois qu’il tourne à plein régime&#xa0;: un ventilateur qui ralentit apparaît ainsi entre les vérifications. Aucun micro nécessaire.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.</source>
        <translation>Une vérification écoute vos ventilateurs à chaque vitesse, comme l’étalonnage du bruit, et dure environ 10 minutes. Choisissez une pièce calme et laissez le micro à sa place habituelle. Chaque vérification rend aussi le mode Bruit plus précis.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Vérifier l’état des ventilateurs</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Relevés d’étalonnage</translation>
    </message>
</context>
<context>
    <name>HelperPage</name>
    <message>
        <source>Optional · You can change these later</source>
        <translation>Facultatif · Modifiable plus tard</translation>
    </message>
</context>
<context>
    <name>HelperRow</name>
    <message>
        <source>Uninstall Helper</source>
        <translation>Désinstaller le module</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Installer le module</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Redemander</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Réinstaller le module</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More Information</source>
        <translation>Plus d’informations</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Langue de l’app</translation>
    </message>
    <message>
        <source>Restart to Apply</source>
        <translation>Redémarrer pour appliquer</translation>
    </message>
    <message>
        <source>Aerlo shows the new language after it reopens.</source>
        <translation>Aerlo affiche la nouvelle langue après sa réouverture.</translation>
    </message>
    <message>
        <source>Restart Aerlo</source>
        <translation>Redémarrer Aerlo</translation>
    </message>
    <message>
        <source>Widgets use the same language as Aerlo.</source>
        <translation>Les widgets utilisent la même langue qu’Aerlo.</translation>
    </message>
</context>
<context>
    <name>LearningDataPage</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Resetting doesn&apos;t change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.</source>
        <translation>La réinitialisation ne modifie ni vos réglages ni votre préférence de refroidissement. Le mode Température continue avec le refroidissement standard pendant qu’Aerlo réapprend.</translation>
    </message>
    <message>
        <source>Reset Thermal Learning</source>
        <translation>Réinitialiser l’apprentissage thermique</translation>
    </message>
    <message>
        <source>Forgets how your Mac heats and cools.</source>
        <translation>Oublie comment votre Mac chauffe et refroidit.</translation>
    </message>
    <message>
        <source>Reset Usage Learning</source>
        <translation>Réinitialiser l’apprentissage d’utilisation</translation>
    </message>
    <message>
        <source>Forgets your usage patterns and workloads.</source>
        <translation>Oublie vos habitudes d’utilisation et vos charges.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.</source>
        <translation>Tout l’apprentissage s’effectue sur votre Mac. Vos habitudes d’utilisation apprises et vos données thermiques restent sur cet appareil, sauf si vous choisissez d’envoyer un rapport de diagnostic depuis Diagnostic.</translation>
    </message>
    <message>
        <source>Stays on This Mac</source>
        <translation>Reste sur ce Mac</translation>
    </message>
    <message>
        <source>Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.</source>
        <translation>Aerlo note quelles apps sont actives et la puissance consommée par votre Mac, jamais le contenu des documents, la saisie ou la navigation.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset thermal learning?</source>
        <translation>Réinitialiser l’apprentissage thermique&#xa0;?</translation>
    </message>
    <message>
        <source>Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can&apos;t be undone.</source>
        <translation>Supprime ce qu’Aerlo a appris sur la façon dont votre Mac chauffe et refroidit, ses températures enregistrées et ses vérifications de modèle. Le Refroidissement adaptatif et l’Optimisation avancée recommencent à apprendre. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Reset usage learning?</source>
        <translation>Réinitialiser l’apprentissage d’utilisation&#xa0;?</translation>
    </message>
    <message>
        <source>Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can&apos;t be undone.</source>
        <translation>Supprime les habitudes d’utilisation, activités et observations de charge apprises. L’Anticipation des charges recommence à apprendre. Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>LearningInsightsPage</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
</context>
<context>
    <name>LiveActivity</name>
    <message>
        <source>Holding %1</source>
        <translation>Maintien à %1</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>À la cible</translation>
    </message>
    <message>
        <source>%1° above %2</source>
        <translation>%1° au-dessus de %2</translation>
    </message>
    <message>
        <source>above target</source>
        <translation>au-dessus de la cible</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Fan Health Check</source>
        <translation>Vérification de l’état des ventilateurs</translation>
    </message>
    <message>
        <source>Noise Calibration</source>
        <translation>Étalonnage du bruit</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Impossible de terminer</translation>
    </message>
    <message>
        <source>Open Aerlo for details.</source>
        <translation>Ouvrez Aerlo pour en savoir plus.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark thermique</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Mode Température</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark interrompu</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Environ %1 min restantes</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>vitesse des ventilateurs</translation>
    </message>
    <message>
        <source>min left</source>
        <translation>min restantes</translation>
    </message>
    <message>
        <source>Open Aerlo to save the result.</source>
        <translation>Ouvrez Aerlo pour enregistrer le résultat.</translation>
    </message>
    <message>
        <source>Noise curve ready</source>
        <translation>Courbe de bruit prête</translation>
    </message>
    <message>
        <source>loudest</source>
        <translation>le plus fort</translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Vérification terminée</translation>
    </message>
    <message>
        <source>since the first check</source>
        <translation>depuis la première vérification</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Cible %1</translation>
    </message>
    <message>
        <source>Benchmark finished</source>
        <translation>Benchmark terminé</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>au-dessus de la cible</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 effectué</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Écoute du silence</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Lecture du son de test, étape %1 sur 3</translation>
    </message>
    <message>
        <source>Listening, take %1</source>
        <translation>Écoute, prise %1</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>En attente de l’arrêt des ventilateurs</translation>
    </message>
    <message>
        <source>Waiting for the fans to settle</source>
        <translation>En attente de la stabilisation des ventilateurs</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
</context>
<context>
    <name>LiveActivitySettings</name>
    <message>
        <source>Cooling Down</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>A Live Activity can only start while Aerlo&apos;s window is showing. On standby it&apos;s already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.</source>
        <translation>Une activité en direct ne peut démarrer que lorsque la fenêtre d’Aerlo est affichée. En veille, elle est déjà là&#xa0;: Refroidissement peut donc apparaître à tout moment. Elle reste visible entre-temps, et le système y met fin après 8 heures&#xa0;; elle revient à la prochaine ouverture d’Aerlo.</translation>
    </message>
    <message>
        <source>Keep on Standby</source>
        <translation>Garder en veille</translation>
    </message>
    <message>
        <source>Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.</source>
        <translation>Affiche la température tant que le mode Température tient, et Refroidissement quand elle dépasse la cible.</translation>
    </message>
</context>
<context>
    <name>LoudnessChart</name>
    <message>
        <source>First check</source>
        <translation>Première vérification</translation>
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
        <translation>Micro</translation>
    </message>
    <message>
        <source>The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn&apos;t change them.</source>
        <translation>La vérification règle les haut-parleurs intégrés sur %1 pendant quelques secondes, puis rétablit votre volume. Les limites de bruit sont relatives : changer le niveau d’entrée ne les modifie pas.</translation>
    </message>
    <message>
        <source>Check Microphone</source>
        <translation>Vérifier le micro</translation>
    </message>
    <message>
        <source>Since Calibrating</source>
        <translation>Depuis l’étalonnage</translation>
    </message>
</context>
<context>
    <name>ModePicker</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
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
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Pin the fans at any speed, or Max.</source>
        <translation>Fixez les ventilateurs à n’importe quelle vitesse, ou sur Max.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Pick a target and Aerlo keeps adjusting the fans to hold it.</source>
        <translation>Choisissez une cible, et Aerlo ajuste sans cesse les ventilateurs pour la tenir.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Never louder than the level you choose.</source>
        <translation>Jamais plus fort que le niveau que vous choisissez.</translation>
    </message>
    <message>
        <source>Switch any time. Auto always hands the fans back to macOS.</source>
        <translation>Changez à tout moment. Auto rend toujours les ventilateurs à macOS.</translation>
    </message>
    <message>
        <source>Three ways to run
your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Trois façons de faire
tourner vos ventilateurs.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>Ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Mettre à jour vers %1</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Quitter Aerlo</translation>
    </message>
</context>
<context>
    <name>NoiseChart</name>
    <message>
        <source>Fan speed (RPM)</source>
        <translation>Vitesse des ventilateurs (RPM)</translation>
    </message>
    <message>
        <source>dB above quietest so far</source>
        <translation>dB au-dessus du plus silencieux jusqu’ici</translation>
    </message>
    <message>
        <source>dB above quietest</source>
        <translation>dB au-dessus du plus silencieux</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Points appear as each speed is measured</source>
        <translation>Les points apparaissent à mesure que chaque vitesse est mesurée</translation>
    </message>
</context>
<context>
    <name>NoiseLimitPicker</name>
    <message>
        <source>Noise Limit</source>
        <translation>Limite de bruit</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise Limit</source>
        <translation>Limite de bruit</translation>
    </message>
    <message>
        <source>Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.</source>
        <translation>S’applique dans tous les modes&#xa0;: Aerlo ne fait jamais tourner les ventilateurs plus fort, sauf en Max. Les vitesses au-delà sont estompées sur les curseurs.</translation>
    </message>
    <message>
        <source>Maximum Noise</source>
        <translation>Bruit maximal</translation>
    </message>
    <message>
        <source>The loudest the fans may be, above the quietest speed.</source>
        <translation>Le bruit maximal des ventilateurs, au-dessus de la vitesse la plus silencieuse.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>Not Calibrated</source>
        <translation>Non étalonné</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Mesurez le bruit de vos ventilateurs à chaque vitesse.</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Réétalonner</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>La précision de la courbe sur des vitesses qui n’ont pas servi à la construire.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Améliorer l’étalonnage</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Remove Calibration</source>
        <translation>Supprimer l’étalonnage</translation>
    </message>
    <message>
        <source>Noise mode stays unavailable until you calibrate again. Records stay in Health.</source>
        <translation>Le mode Bruit reste indisponible jusqu’au prochain étalonnage. Les relevés restent dans État.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Measured Noise</source>
        <translation>Bruit mesuré</translation>
    </message>
    <message>
        <source>Remove the noise calibration?</source>
        <translation>Supprimer l’étalonnage du bruit&#xa0;?</translation>
    </message>
    <message>
        <source>Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.</source>
        <translation>Le mode Bruit et vos limites de bruit cessent de fonctionner jusqu’au prochain étalonnage. Vos relevés restent dans État.</translation>
    </message>
</context>
<context>
    <name>NoisePanel</name>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Étalonner le mode Bruit</translation>
    </message>
    <message>
        <source>Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.</source>
        <translation>Aerlo mesure une fois le bruit de vos ventilateurs à chaque vitesse, puis les maintient sous le niveau choisi.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Target Noise</source>
        <translation>Bruit cible</translation>
    </message>
</context>
<context>
    <name>NotComparable</name>
    <message>
        <source>Not enough comparable data</source>
        <translation>Pas assez de données comparables</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <source>Permission</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Aerlo can notify once your desktop runs a notification service.</source>
        <translation>Aerlo pourra envoyer des notifications dès que votre bureau exécutera un service de notifications.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s notification settings can&apos;t be opened from Aerlo; look for Notifications in its settings.</source>
        <translation>Les réglages de notification de votre bureau ne peuvent pas être ouverts depuis Aerlo&#xa0;; cherchez Notifications dans ses paramètres.</translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation>Autoriser les notifications</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Time Sensitive</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Notify Me About</source>
        <translation>Me notifier pour</translation>
    </message>
    <message>
        <source>Turn on Check Automatically in Updates to be notified about new versions.</source>
        <translation>Activez Rechercher automatiquement dans Mises à jour pour être informé des nouvelles versions.</translation>
    </message>
    <message>
        <source>New Versions</source>
        <translation>Nouvelles versions</translation>
    </message>
    <message>
        <source>When a new version of Aerlo is ready to install.</source>
        <translation>Quand une nouvelle version d’Aerlo est prête à être installée.</translation>
    </message>
    <message>
        <source>Fan Check Reminders</source>
        <translation>Rappels de vérification</translation>
    </message>
    <message>
        <source>A reminder to recheck your fans, repeated until you do.</source>
        <translation>Un rappel pour revérifier vos ventilateurs, répété jusqu’à ce que vous le fassiez.</translation>
    </message>
    <message>
        <source>How Often</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.</source>
        <translation>Les notifications de mise à jour sont envoyées comme urgentes ; votre bureau décide si elles s’affichent en mode Ne pas déranger.</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Prioritaire</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Continue without sharing</source>
        <translation>Continuer sans partager</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Aerlo</source>
        <translation>Bienvenue dans Aerlo</translation>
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
        <translation>Quand une mise à jour est prête</translation>
    </message>
    <message>
        <source>This desktop has no notification service.</source>
        <translation>Ce bureau n’a pas de service de notifications.</translation>
    </message>
    <message>
        <source>Focus status</source>
        <translation>État de concentration</translation>
    </message>
    <message>
        <source>Quieter fans during Focus</source>
        <translation>Ventilateurs plus silencieux en Concentration</translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell apps when Do Not Disturb is on.</source>
        <translation>Ce bureau n’indique pas aux apps quand Ne pas déranger est activé.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Only to calibrate Noise mode</source>
        <translation>Uniquement pour étalonner le mode Bruit</translation>
    </message>
    <message>
        <source>The sound server has no microphone to record from.</source>
        <translation>Le serveur de son n’a aucun micro pour enregistrer.</translation>
    </message>
</context>
<context>
    <name>OverallEstimateSection</name>
    <message>
        <source>Overall Temperature</source>
        <translation>Température globale</translation>
    </message>
    <message>
        <source>Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It&apos;s an estimate, not a measured temperature.</source>
        <translation>La température globale indique la chaleur de votre Mac dans son ensemble, pas seulement de sa partie la plus chaude. Les pics de chaleur brefs sont lissés, la chaleur durable compte toujours. C’est une estimation, pas une température mesurée.</translation>
    </message>
    <message>
        <source>Profile for This Mac</source>
        <translation>Profil pour ce Mac</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Profil de température globale</translation>
    </message>
    <message>
        <source>See how much each part of your Mac counts.</source>
        <translation>Voyez le poids de chaque partie de votre Mac.</translation>
    </message>
</context>
<context>
    <name>OverallProfilePage</name>
    <message>
        <source>Waiting for sensors…</source>
        <translation>En attente des capteurs…</translation>
    </message>
    <message>
        <source>Parts of Your Mac</source>
        <translation>Parties de votre Mac</translation>
    </message>
</context>
<context>
    <name>OverviewTab</name>
    <message>
        <source>Verified Performance</source>
        <translation>Performances vérifiées</translation>
    </message>
    <message>
        <source>Measured on this Mac, under comparable conditions.</source>
        <translation>Mesurées sur ce Mac, dans des conditions comparables.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Données d’apprentissage</translation>
    </message>
    <message>
        <source>What Aerlo keeps, and resetting it.</source>
        <translation>Ce qu’Aerlo conserve, et comment le réinitialiser.</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Diagnostics avancés</translation>
    </message>
    <message>
        <source>Model checks, predictions and limits, in detail.</source>
        <translation>Vérifications de modèle, prédictions et limites, en détail.</translation>
    </message>
</context>
<context>
    <name>PerformanceTab</name>
    <message>
        <source>Comparable Measurements</source>
        <translation>Mesures comparables</translation>
    </message>
    <message>
        <source>Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.</source>
        <translation>Mesurées dans des conditions équivalentes, les écarts peuvent donc être attribués à Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Optimisation avancée</translation>
    </message>
    <message>
        <source>With its corrections available and without, in randomly alternated 30-minute periods at the same settings.</source>
        <translation>Avec et sans ses corrections, en périodes de 30 minutes alternées au hasard, avec les mêmes réglages.</translation>
    </message>
    <message>
        <source>Each Feature on Its Own</source>
        <translation>Chaque fonction séparément</translation>
    </message>
    <message>
        <source>From your last Comprehensive benchmark: degree-minutes over target, lower is better.</source>
        <translation>D’après votre dernier benchmark complet&#xa0;: degrés-minutes au-dessus de la cible, plus c’est bas, mieux c’est.</translation>
    </message>
    <message>
        <source>Everyday Observations</source>
        <translation>Observations au quotidien</translation>
    </message>
    <message>
        <source>History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don&apos;t show that one is better.</source>
        <translation>Historique de votre propre utilisation, pas un test contrôlé. Cibles, sources de température et charges ont pu différer&#xa0;: cela ne prouve pas que l’un est meilleur.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refroidissement adaptatif</translation>
    </message>
    <message>
        <source>Temperature mode while Adaptive Cooling was in use, and while it wasn&apos;t.</source>
        <translation>Le mode Température avec et sans le Refroidissement adaptatif.</translation>
    </message>
    <message>
        <source>Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.</source>
        <translation>Apparaît après une heure de mode Température avec le Refroidissement adaptatif et une heure sans.</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Estimations</translation>
    </message>
    <message>
        <source>Worked out from the models, not measured.</source>
        <translation>Calculées à partir des modèles, pas mesurées.</translation>
    </message>
    <message>
        <source>Predicted Benefit</source>
        <translation>Bénéfice prévu</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark thermique</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Évaluez les performances de refroidissement de votre Mac avec des charges contrôlées.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>En cours…</translation>
    </message>
</context>
<context>
    <name>PermissionRow</name>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>PlusDiagnosticsPage</name>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Check for Improvements</source>
        <translation>Rechercher des améliorations</translation>
    </message>
    <message>
        <source>Trains and checks the models now instead of waiting for your Mac to be idle.</source>
        <translation>Entraîne et vérifie les modèles maintenant au lieu d’attendre que votre Mac soit inactif.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>What&apos;s Needed</source>
        <translation>Conditions requises</translation>
    </message>
    <message>
        <source>Technical Details</source>
        <translation>Détails techniques</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affichés</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqués</translation>
    </message>
    <message>
        <source>Corrections, planning time, forecast models</source>
        <translation>Corrections, temps de planification, modèles de prévision</translation>
    </message>
    <message>
        <source>Control Path</source>
        <translation>Chaîne de contrôle</translation>
    </message>
    <message>
        <source>The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.</source>
        <translation>Le module d’assistance exécute toujours le mode Température standard. Les corrections s’y ajoutent, sont limitées, expirent après 90 secondes sans renouvellement et ne descendent jamais sous le plancher de la seule rétroaction.</translation>
    </message>
    <message>
        <source>Sustained Workloads Model</source>
        <translation>Modèle des charges soutenues</translation>
    </message>
    <message>
        <source>Usage Patterns Model</source>
        <translation>Modèle des habitudes d’utilisation</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>Open at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Keep your fan settings running.</source>
        <translation>Pour que vos réglages de ventilateurs restent actifs.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Mettre à jour automatiquement</translation>
    </message>
    <message>
        <source>Show In</source>
        <translation>Afficher dans</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Barre des tâches</translation>
    </message>
    <message>
        <source>You can change these in Settings later.</source>
        <translation>Vous pourrez modifier ces options plus tard dans Réglages.</translation>
    </message>
    <message>
        <source>Last thing.
Make it feel right.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Dernière étape.
Réglez-le à votre goût.</translation>
    </message>
    <message>
        <source>This desktop has no tray, so Aerlo shows in the taskbar.</source>
        <translation>Ce bureau n’a pas de zone de notification : Aerlo apparaît donc dans la barre des tâches.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export Sensor Report</source>
        <translation>Exporter le rapport des capteurs</translation>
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
        <translation>Aucun capteur</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesSheet</name>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Loading release notes</source>
        <translation>Chargement des notes de version</translation>
    </message>
    <message>
        <source>Release Notes Unavailable</source>
        <translation>Notes de version indisponibles</translation>
    </message>
    <message>
        <source>No Release Notes Yet</source>
        <translation>Aucune note de version pour l’instant</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Traduction en cours</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Afficher l’original</translation>
    </message>
    <message>
        <source>Show Translation</source>
        <translation>Afficher la traduction</translation>
    </message>
</context>
<context>
    <name>RequirementRow</name>
    <message>
        <source>Done</source>
        <translation>Fait</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
</context>
<context>
    <name>SaveProblemNotice</name>
    <message>
        <source>Changes can&apos;t be saved: %1</source>
        <translation>Impossible d’enregistrer les modifications : %1</translation>
    </message>
</context>
<context>
    <name>SettingsPreview</name>
    <message>
        <source>The helper runs in the background and needs your approval once. %1</source>
        <translation>Le module d’assistance s’exécute en arrière-plan et nécessite votre approbation une seule fois. %1</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Module d’assistance en arrière-plan</translation>
    </message>
    <message>
        <source>Background item</source>
        <translation>Élément d’arrière-plan</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>SharedDataSheet</name>
    <message>
        <source>Shared Data</source>
        <translation>Données partagées</translation>
    </message>
    <message>
        <source>This is exactly what Aerlo sends with your current settings.</source>
        <translation>Voici exactement ce qu’Aerlo envoie avec vos réglages actuels.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>No report server is set, so nothing is uploaded.</source>
        <translation>Aucun serveur de rapports n’est défini, rien n’est donc envoyé.</translation>
    </message>
    <message>
        <source>The report server didn&apos;t accept the reports. Try again later.</source>
        <translation>Le serveur de rapports n’a pas accepté les rapports. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Nothing has been sent yet.</source>
        <translation>Rien n’a encore été envoyé.</translation>
    </message>
    <message>
        <source>Last sent %1.</source>
        <translation>Dernier envoi&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>SharingPage</name>
    <message>
        <source>Share Analytics</source>
        <translation>Partager les analyses</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Le modèle de votre Mac et votre utilisation d’Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Partager les données d’amélioration</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Mesures des ventilateurs, capteurs et bruit de ce Mac.</translation>
    </message>
    <message>
        <source>Private by Design</source>
        <translation>Confidentialité dès la conception</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Les données partagées servent uniquement à améliorer Aerlo. Rien de sensible n’est jamais partagé.</translation>
    </message>
    <message>
        <source>See how Aerlo manages privacy</source>
        <translation>Découvrir comment Aerlo gère la confidentialité</translation>
    </message>
    <message>
        <source>Help make Aerlo
better for your Mac.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Aidez à rendre Aerlo
meilleur pour votre Mac.</translation>
    </message>
</context>
<context>
    <name>SharingSection</name>
    <message>
        <source>Analytics &amp; Improvements</source>
        <translation>Analyses et améliorations</translation>
    </message>
    <message>
        <source>Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.</source>
        <translation>Les données partagées servent uniquement à améliorer Aerlo. Rien de sensible n’est jamais partagé.</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>Partager les analyses</translation>
    </message>
    <message>
        <source>Your Mac&apos;s model and how you use Aerlo.</source>
        <translation>Le modèle de votre Mac et votre utilisation d’Aerlo.</translation>
    </message>
    <message>
        <source>Share Improvement Data</source>
        <translation>Partager les données d’amélioration</translation>
    </message>
    <message>
        <source>Fan, sensor and noise measurements from this Mac.</source>
        <translation>Mesures des ventilateurs, capteurs et bruit de ce Mac.</translation>
    </message>
    <message>
        <source>View Shared Data</source>
        <translation>Afficher les données partagées</translation>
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
        <translation>Laisser macOS contrôler la vitesse</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Run at full speed</source>
        <translation>Tourner à pleine vitesse</translation>
    </message>
</context>
<context>
    <name>SlotPanel</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Noise Limit</source>
        <translation>Limite de bruit</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Fan Control first.</source>
        <translation>Étalonnez d’abord le mode Bruit dans Contrôle des ventilateurs.</translation>
    </message>
</context>
<context>
    <name>TemperatureModePage</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Temperature Mode</source>
        <translation>Mode Température</translation>
    </message>
    <message>
        <source>Temperature Source</source>
        <translation>Source de température</translation>
    </message>
    <message>
        <source>What the target temperature applies to.</source>
        <translation>Ce à quoi s’applique la température cible.</translation>
    </message>
    <message>
        <source>Responsiveness</source>
        <translation>Réactivité</translation>
    </message>
    <message>
        <source>How quickly fan speed follows the temperature.</source>
        <translation>La rapidité avec laquelle la vitesse des ventilateurs suit la température.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Intelligent cooling that learns and adapts. All learning stays on this Mac.</source>
        <translation>Un refroidissement intelligent qui apprend et s’adapte. Tout l’apprentissage reste sur ce Mac.</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refroidissement adaptatif</translation>
    </message>
    <message>
        <source>Adapts cooling to how your Mac heats and cools.</source>
        <translation>Adapte le refroidissement à la façon dont votre Mac chauffe et refroidit.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipation des charges</translation>
    </message>
    <message>
        <source>Prepares cooling before heat builds up.</source>
        <translation>Prépare le refroidissement avant que la chaleur ne s’accumule.</translation>
    </message>
    <message>
        <source>Cooling Preference</source>
        <translation>Préférence de refroidissement</translation>
    </message>
    <message>
        <source>Balances temperature stability and fan noise.</source>
        <translation>Équilibre stabilité de la température et bruit des ventilateurs.</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Apprentissage et analyses</translation>
    </message>
    <message>
        <source>Explore what Aerlo has learned.</source>
        <translation>Découvrez ce qu’Aerlo a appris.</translation>
    </message>
</context>
<context>
    <name>ThermalBenchmarkSheet</name>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark thermique</translation>
    </message>
    <message>
        <source>Evaluate cooling performance on your Mac with controlled workloads.</source>
        <translation>Évaluez les performances de refroidissement de votre Mac avec des charges contrôlées.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.</source>
        <translation>Ne touchez pas à votre Mac et laissez-le branché. L’arrêt rend les ventilateurs au mode Température tel que vous l’avez réglé.</translation>
    </message>
    <message>
        <source>Benchmark interrupted</source>
        <translation>Benchmark interrompu</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Quick Benchmark</source>
        <translation>Benchmark rapide</translation>
    </message>
    <message>
        <source>Comprehensive Benchmark</source>
        <translation>Benchmark complet</translation>
    </message>
    <message>
        <source>Before You Start</source>
        <translation>Avant de commencer</translation>
    </message>
    <message>
        <source>Needs Temperature mode holding a target, and power connected.</source>
        <translation>Nécessite le mode Température tenant une cible, et l’alimentation branchée.</translation>
    </message>
    <message>
        <source>Your Mac will get warm</source>
        <translation>Votre Mac va chauffer</translation>
    </message>
    <message>
        <source>The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.</source>
        <translation>Les ventilateurs seront bien audibles. Laissez-le branché et n’y touchez pas&#xa0;; vous pouvez arrêter à tout moment, et le benchmark s’arrête de lui-même si quelque chose change.</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>Dernier résultat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>By Configuration</source>
        <translation>Par configuration</translation>
    </message>
    <message>
        <source>Average degree-minutes over target across the workloads; lower is better.</source>
        <translation>Degrés-minutes moyens au-dessus de la cible sur l’ensemble des charges&#xa0;; plus c’est bas, mieux c’est.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>ThermalModelsSection</name>
    <message>
        <source>Thermal Models</source>
        <translation>Modèles thermiques</translation>
    </message>
    <message>
        <source>How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.</source>
        <translation>De combien chaque modèle est plus précis que l’hypothèse d’une température constante, à son horizon le plus faible. Tous doivent être en avance avant de pouvoir être utilisés. Cliquez sur une source pour voir chaque horizon.</translation>
    </message>
    <message>
        <source>First check</source>
        <translation>Première vérification</translation>
    </message>
    <message>
        <source>After %1 hours of recordings</source>
        <translation>Après %1 heures d’enregistrement</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Weakest prediction</source>
        <translation>Prédiction la plus faible</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Maintien</translation>
    </message>
</context>
<context>
    <name>ThermalTab</name>
    <message>
        <source>Appears after a little use of Temperature mode.</source>
        <translation>Apparaît après une courte utilisation du mode Température.</translation>
    </message>
    <message>
        <source>Thermal Response</source>
        <translation>Réponse thermique</translation>
    </message>
    <message>
        <source>How quickly each component responds to changes in workload and cooling.</source>
        <translation>La rapidité avec laquelle chaque composant réagit aux changements de charge et de refroidissement.</translation>
    </message>
    <message>
        <source>Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.</source>
        <translation>Exprimée en constante de temps&#xa0;: environ le temps qu’il faut à un composant pour parcourir deux tiers d’un changement de température. La stabilisation complète prend plusieurs fois plus longtemps.</translation>
    </message>
    <message>
        <source>Overall is Aerlo&apos;s composite estimate of your whole Mac, combined from several sensors, not one measured component.</source>
        <translation>La température globale est l’estimation composite d’Aerlo pour l’ensemble de votre Mac, combinée à partir de plusieurs capteurs, et non un composant mesuré.</translation>
    </message>
    <message>
        <source>Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.</source>
        <translation>Les valeurs marquées d’un sceau ont été vérifiées par rapport à vos températures enregistrées. Les autres sont des estimations apprises.</translation>
    </message>
    <message>
        <source>Heat Sensitivity</source>
        <translation>Sensibilité à la chaleur</translation>
    </message>
    <message>
        <source>Estimated temperature increase per additional 10 W of system power, with the fans at minimum.</source>
        <translation>Hausse de température estimée pour chaque 10 W de puissance système supplémentaire, ventilateurs au minimum.</translation>
    </message>
    <message>
        <source>Learned from how temperatures followed your Mac&apos;s total system power. It&apos;s an estimate under the model&apos;s assumptions, not a guaranteed rise for every workload.</source>
        <translation>Appris à partir de la façon dont les températures ont suivi la puissance système totale de votre Mac. C’est une estimation selon les hypothèses du modèle, pas une hausse garantie pour chaque charge.</translation>
    </message>
    <message>
        <source>Cooling Effectiveness</source>
        <translation>Efficacité du refroidissement</translation>
    </message>
    <message>
        <source>Estimated temperature reduction from maximum fan speed under reference conditions.</source>
        <translation>Baisse de température estimée à la vitesse maximale des ventilateurs, dans des conditions de référence.</translation>
    </message>
    <message>
        <source>Compares full-speed fans with fans at minimum at each component&apos;s usual system power. Actual reductions vary with workload and room temperature.</source>
        <translation>Compare les ventilateurs à pleine vitesse et au minimum, à la puissance système habituelle de chaque composant. Les baisses réelles varient selon la charge et la température de la pièce.</translation>
    </message>
    <message>
        <source>Thermal Model</source>
        <translation>Modèle thermique</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refroidissement adaptatif</translation>
    </message>
    <message>
        <source>Prediction Check</source>
        <translation>Vérification des prédictions</translation>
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
        <translation>Activez le module d’assistance dans Aerlo</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>Aucun ventilateur trouvé</translation>
    </message>
    <message>
        <source>Your Mac, at a glance</source>
        <translation>Votre Mac en un coup d’œil</translation>
    </message>
    <message>
        <source>Open Aerlo to connect your sensors.</source>
        <translation>Ouvrez Aerlo pour connecter vos capteurs.</translation>
    </message>
    <message>
        <source>No fans</source>
        <translation>Aucun ventilateur</translation>
    </message>
</context>
<context>
    <name>ThermalWidgetWindow</name>
    <message>
        <source>Aerlo Widget</source>
        <translation>Widget Aerlo</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Collecting trend…</source>
        <translation>Collecte de la tendance…</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <source>This page is not available in this version of Aerlo yet.</source>
        <translation>Cette page n’est pas encore disponible dans cette version d’Aerlo.</translation>
    </message>
</context>
<context>
    <name>UninstallSheet</name>
    <message>
        <source>Uninstall Didn&apos;t Finish</source>
        <translation>La désinstallation n’a pas abouti</translation>
    </message>
    <message>
        <source>Uninstall Aerlo?</source>
        <translation>Désinstaller Aerlo&#xa0;?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>Aerlo removes itself and everything it stored on this computer. This can&apos;t be undone.</source>
        <translation>Aerlo se supprime, ainsi que tout ce qu’il a stocké sur cet ordinateur. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Returns the fans to automatic control and removes Aerlo&apos;s helper.</source>
        <translation>Rend les ventilateurs au contrôle automatique et supprime le module d’assistance d’Aerlo.</translation>
    </message>
    <message>
        <source>Deletes your settings, learning and calibration records from this computer.</source>
        <translation>Supprime vos réglages, votre apprentissage et vos relevés d’étalonnage de cet ordinateur.</translation>
    </message>
    <message>
        <source>Moves Aerlo to the Trash and quits.</source>
        <translation>Place Aerlo dans la corbeille et le quitte.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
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
        <translation>Mise à jour de logiciels</translation>
    </message>
    <message>
        <source>Aerlo checks when it opens and every few hours while it runs.</source>
        <translation>Aerlo vérifie à son ouverture, puis à quelques heures d’intervalle tant qu’il est ouvert.</translation>
    </message>
    <message>
        <source>Aerlo</source>
        <translation>Aerlo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Check Automatically</source>
        <translation>Vérifier automatiquement</translation>
    </message>
    <message>
        <source>Look for new versions in the background.</source>
        <translation>Rechercher les nouvelles versions en arrière-plan.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>See what changed in each version.</source>
        <translation>Découvrez ce qui a changé dans chaque version.</translation>
    </message>
    <message>
        <source>Show After Updating</source>
        <translation>Afficher après la mise à jour</translation>
    </message>
    <message>
        <source>Open What&apos;s New automatically the first time Aerlo runs after an update.</source>
        <translation>Ouvrir automatiquement les nouveautés la première fois qu’Aerlo s’exécute après une mise à jour.</translation>
    </message>
    <message>
        <source>This version of Aerlo can&apos;t check for updates: it has no valid key to verify them with.</source>
        <translation>Cette version d’Aerlo ne peut pas rechercher de mises à jour : elle n’a pas de clé valide pour les vérifier.</translation>
    </message>
</context>
<context>
    <name>UpdaterView</name>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Afficher dans Fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Mise à jour de logiciels</translation>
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
        <translation>Installée</translation>
    </message>
</context>
<context>
    <name>WebPageSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Quiet when you want it.
Cool when you need it.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Silencieux quand vous le voulez.
Frais quand vous en avez besoin.</translation>
    </message>
    <message>
        <source>%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans.</source>
        <extracomment>%1 and %2 open and close the bold lead-in.</extracomment>
        <translation>%1Votre Mac est toujours protégé&#xa0;:%2 en cas de surchauffe, macOS reprend le contrôle des ventilateurs.</translation>
    </message>
</context>
<context>
    <name>WidgetSettingsPage</name>
    <message>
        <source>Widget size</source>
        <translation>Taille du widget</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Actions rapides</translation>
    </message>
    <message>
        <source>Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.</source>
        <translation>Choisissez une taille dans la barre d’outils, puis cliquez sur un bouton du widget pour choisir son action. Chaque taille garde ses propres boutons, et les modifications apparaissent aussitôt sur vos widgets.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Preview the widget in clear mode</source>
        <translation>Aperçu du widget en mode transparent</translation>
    </message>
</context>
<context>
    <name>WorkloadsTab</name>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipation des charges</translation>
    </message>
    <message>
        <source>Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.</source>
        <translation>L’apprentissage continue pendant la vérification de ces capacités&#xa0;; aucune n’agit sur les ventilateurs avant d’avoir prouvé son utilité.</translation>
    </message>
    <message>
        <source>Usage Patterns</source>
        <translation>Habitudes d’utilisation</translation>
    </message>
    <message>
        <source>Sustained Workloads</source>
        <translation>Charges soutenues</translation>
    </message>
    <message>
        <source>Learned Activities</source>
        <translation>Activités apprises</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going: the whole Mac, not the app alone.</source>
        <translation>Puissance système moyenne durant la première minute après le démarrage de chaque app&#xa0;: le Mac entier, pas l’app seule.</translation>
    </message>
    <message>
        <source>Nothing Learned Yet</source>
        <translation>Rien d’appris pour l’instant</translation>
    </message>
    <message>
        <source>Use your Mac as usual, and activities appear here.</source>
        <translation>Utilisez votre Mac comme d’habitude, et les activités apparaîtront ici.</translation>
    </message>
    <message>
        <source>Nothing Seen Often Yet</source>
        <translation>Rien de fréquent pour l’instant</translation>
    </message>
    <message>
        <source>Activities appear here once they&apos;ve been seen a few times.</source>
        <translation>Les activités apparaissent ici une fois vues plusieurs fois.</translation>
    </message>
    <message>
        <source>All Activities</source>
        <translation>Toutes les activités</translation>
    </message>
    <message>
        <source>Average system power in the first minute after each app gets going.</source>
        <translation>Puissance système moyenne durant la première minute après le démarrage de chaque app.</translation>
    </message>
</context>
<context>
    <name>aerlo</name>
    <message>
        <source>Learning</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Validating</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Refining</source>
        <translation>Affinage</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Optimisation avancée</translation>
    </message>
    <message>
        <source>Over target %1 of the time with its corrections available, %2 without, in randomly alternated periods.</source>
        <translation>Au-dessus de la cible pendant %1 du temps avec ses corrections disponibles, %2 sans, sur des périodes alternées au hasard.</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark thermique</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>Le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilateur %1</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Recent %1 temperature trend</source>
        <translation>Tendance récente de la température (%1)</translation>
    </message>
    <message>
        <source>No fans found</source>
        <translation>Aucun ventilateur trouvé</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Maintien à %1</translation>
    </message>
    <message>
        <source>Holding %1 at %2</source>
        <translation>Température (%1) maintenue à %2</translation>
    </message>
    <message>
        <source>Open Aerlo</source>
        <translation>Ouvrir Aerlo</translation>
    </message>
    <message>
        <source>Last reading</source>
        <translation>Dernière mesure</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
</context>
<context>
    <name>aerlo::ActivityLines</name>
    <message>
        <source>Needs more observations</source>
        <translation>Plus d’observations nécessaires</translation>
    </message>
    <message>
        <source>Prepares cooling</source>
        <translation>Prépare le refroidissement</translation>
    </message>
    <message>
        <source>Still learning its pattern</source>
        <translation>Apprend encore son comportement</translation>
    </message>
    <message>
        <source>Working hard</source>
        <translation>En plein effort</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Seen once</source>
        <translation>Vu une fois</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 seen, including %2 with too few observations to rely on.</source>
        <translation>Activités vues&#xa0;: %1, dont %2 avec trop peu d’observations pour s’y fier.</translation>
    </message>
    <message>
        <source>%1 seen, highest power first.</source>
        <translation>Activités vues&#xa0;: %1, par puissance décroissante.</translation>
    </message>
    <message numerus="yes">
        <source>Seen %n times</source>
        <translation>
            <numerusform>Vu %n fois</numerusform>
            <numerusform>Vu %n fois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::AerloApp</name>
    <message>
        <source>Aerlo %1 is available</source>
        <translation>Aerlo %1 est disponible</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features.</source>
        <translation>Mettez à jour maintenant pour profiter des dernières corrections et fonctionnalités.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Aerlo is quitting.</source>
        <translation>Aerlo est en cours de fermeture.</translation>
    </message>
    <message>
        <source>No web browser could open %1.</source>
        <translation>Aucun navigateur web n’a pu ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppMain</name>
    <message>
        <source>Aerlo is quitting. Waiting a few seconds for it to end…</source>
        <translation>Aerlo est en cours de fermeture. Attente de sa fin pendant quelques secondes…</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer; it may be quitting. Waiting a few seconds…</source>
        <translation>Aerlo est toujours ouvert et ne répond pas&#xa0;; il est peut-être en cours de fermeture. Attente de quelques secondes…</translation>
    </message>
    <message>
        <source>Aerlo is still quitting. Try again in a moment.</source>
        <translation>Aerlo est toujours en cours de fermeture. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Aerlo is still running and does not answer. Quit it (or end its process) and try again.</source>
        <translation>Aerlo est toujours ouvert et ne répond pas. Quittez-le (ou mettez fin à son processus), puis réessayez.</translation>
    </message>
    <message>
        <source>Aerlo does not open the address %1 (longer than %2 bytes).</source>
        <translation>Aerlo n’ouvre pas l’adresse %1 (plus de %2 octets).</translation>
    </message>
    <message>
        <source>Aerlo opens the first %1 addresses it is given; %2 more were left out.</source>
        <translation>Aerlo ouvre les %1 premières adresses qu’il reçoit&#xa0;; %2 autres ont été ignorées.</translation>
    </message>
    <message>
        <source>Aerlo is already running with this data folder (%1), in another session. Quit it there and try again.</source>
        <translation>Aerlo est déjà ouvert avec ce dossier de données (%1), dans une autre session. Quittez-le dans cette session, puis réessayez.</translation>
    </message>
    <message>
        <source>Aerlo cannot lock its data folder (%1): %2. It does not start without that lock, so that two copies never share the folder.</source>
        <translation>Aerlo ne peut pas verrouiller son dossier de données (%1)&#xa0;: %2. Il ne démarre pas sans ce verrou, pour que deux copies ne partagent jamais le dossier.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s lock on its data folder (%1) was replaced, and another copy holds it now. This one quits.</source>
        <translation>Le verrou d’Aerlo sur son dossier de données (%1) a été remplacé, et une autre copie le détient désormais. Celle-ci se ferme.</translation>
    </message>
</context>
<context>
    <name>aerlo::AppService</name>
    <message>
        <source>Aerlo does not open the address %1.</source>
        <translation>Aerlo n’ouvre pas l’adresse %1.</translation>
    </message>
    <message>
        <source>Unknown quick action &quot;%1&quot;.</source>
        <translation>Action rapide inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The value of a quick action must be a finite number.</source>
        <translation>La valeur d’une action rapide doit être un nombre fini.</translation>
    </message>
    <message>
        <source>A speed is a fraction of the fans&apos; range, from 0 to 1.</source>
        <translation>Une vitesse est une fraction de la plage des ventilateurs, de 0 à 1.</translation>
    </message>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Ouvrez Aerlo et activez son module d’assistance avant de modifier la vitesse des ventilateurs.</translation>
    </message>
</context>
<context>
    <name>aerlo::BenchmarkPresenter</name>
    <message>
        <source>The benchmark ended before completing (%1). No results were saved.</source>
        <translation>Le benchmark s’est arrêté avant la fin (%1). Aucun résultat n’a été enregistré.</translation>
    </message>
    <message>
        <source>Run with earlier, looser checks, so it isn&apos;t used to qualify corrections.</source>
        <translation>Exécuté avec des vérifications antérieures plus souples, il ne sert donc pas à valider les corrections.</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Comprehensive</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>%1 benchmark, %2, target %3.</source>
        <translation>Benchmark (%1), %2, cible %3.</translation>
    </message>
    <message>
        <source>Holds the target better than standard</source>
        <translation>Tient la cible mieux que le standard</translation>
    </message>
    <message>
        <source>Never clearly worse on any workload</source>
        <translation>Jamais nettement moins bon, quelle que soit la charge</translation>
    </message>
    <message>
        <source>Quieter at the same temperature</source>
        <translation>Plus silencieux à température égale</translation>
    </message>
    <message>
        <source>Never hotter than standard</source>
        <translation>Jamais plus chaud que le standard</translation>
    </message>
    <message>
        <source>About %1 min.</source>
        <translation>Environ %1 min.</translation>
    </message>
    <message>
        <source>A short burst, sustained work and repeated bursts. Compares standard Temperature mode with Reduvovuviv Uzez+.</source>
        <translation>Un pic court, une charge soutenue et des pics répétés. Compare le mode Température standard avec Reduvovuviv Uzez+.</translation>
    </message>
    <message>
        <source>Adds graphics work and a slow ramp, and also tests Adaptive Cooling and Anticipate Workloads on their own.</source>
        <translation>Ajoute une charge graphique et une montée lente, et teste aussi séparément le Refroidissement adaptatif et l’Anticipation des charges.</translation>
    </message>
</context>
<context>
    <name>aerlo::CalibrationPresenter</name>
    <message>
        <source>Ending…</source>
        <translation>Arrêt…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Vitesses mesurées</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>How closely the curve matched speeds it wasn&apos;t built from.</source>
        <translation>La précision de la courbe sur des vitesses qui n’ont pas servi à la construire.</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Le plus fort</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB au-dessus de la vitesse la plus silencieuse</translation>
    </message>
    <message>
        <source>Compared with the First Check</source>
        <translation>Par rapport à la première vérification</translation>
    </message>
    <message>
        <source>Above zero means louder at the same speeds.</source>
        <translation>Au-dessus de zéro, le bruit est plus fort aux mêmes vitesses.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>Plays a short test sound to check the microphone&apos;s readings.</source>
        <translation>Joue un court son de test pour vérifier les mesures du micro.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Hear the Test Sound</source>
        <translation>Son de test inaudible</translation>
    </message>
    <message>
        <source>The fans are running faster than Auto and may drown it out: set them to Auto and check again.</source>
        <translation>Les ventilateurs tournent plus vite qu’en Auto et peuvent le couvrir&#xa0;: passez-les en Auto et vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Readings Are Reliable</source>
        <translation>Mesures fiables</translation>
    </message>
    <message>
        <source>Readings May Be Off</source>
        <translation>Mesures peut-être faussées</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Aucun périphérique d’entrée</translation>
    </message>
    <message>
        <source>Input level %1</source>
        <translation>Niveau d’entrée %1</translation>
    </message>
    <message>
        <source>Input level not reported</source>
        <translation>Niveau d’entrée non signalé</translation>
    </message>
    <message>
        <source>Reads within %1 dB of calibration day. Your curve still fits this setup.</source>
        <translation>Les mesures s’écartent d’au plus %1 dB de celles du jour de l’étalonnage. Votre courbe convient toujours à cette configuration.</translation>
    </message>
    <message>
        <source>Reads %1 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Mesure %1 dB de plus que le jour de l’étalonnage. Si vous avez déplacé le Mac ou le micro, réétalonnez.</translation>
    </message>
    <message>
        <source>Reads %1 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate.</source>
        <translation>Mesure %1 dB de moins que le jour de l’étalonnage. Si vous avez déplacé le Mac ou le micro, réétalonnez.</translation>
    </message>
    <message>
        <source>Improve Calibration</source>
        <translation>Améliorer l’étalonnage</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Mesure à nouveau et combine le résultat aux étalonnages précédents pour une courbe plus précise.</translation>
    </message>
    <message>
        <source>Saving combines this with your earlier calibrations for a more accurate curve.</source>
        <translation>L’enregistrement combine ce résultat à vos étalonnages précédents pour une courbe plus précise.</translation>
    </message>
    <message>
        <source>Check Fan Health</source>
        <translation>Vérifier l’état des ventilateurs</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Écoute vos ventilateurs et enregistre un relevé à comparer plus tard.</translation>
    </message>
    <message>
        <source>Saving adds this check to Fan Health and makes Noise mode more accurate.</source>
        <translation>L’enregistrement ajoute cette vérification à État des ventilateurs et rend le mode Bruit plus précis.</translation>
    </message>
    <message>
        <source>Calibrate Noise Mode</source>
        <translation>Étalonner le mode Bruit</translation>
    </message>
    <message>
        <source>Measure how loud your fans are at each speed.</source>
        <translation>Mesurez le bruit de vos ventilateurs à chaque vitesse.</translation>
    </message>
    <message>
        <source>Saving starts a new noise curve from this measurement. Earlier records stay in Health.</source>
        <translation>L’enregistrement démarre une nouvelle courbe de bruit à partir de cette mesure. Les relevés précédents restent dans État.</translation>
    </message>
</context>
<context>
    <name>aerlo::CoolingInsightNarrator</name>
    <message>
        <source>Getting to Know Your Mac</source>
        <translation>Découverte de votre Mac</translation>
    </message>
    <message>
        <source>Insights appear after a little use.</source>
        <translation>Les analyses apparaissent après une courte utilisation.</translation>
    </message>
    <message>
        <source>Your Mac&apos;s Cooling Profile</source>
        <translation>Profil de refroidissement de votre Mac</translation>
    </message>
    <message>
        <source>Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.</source>
        <translation>Aerlo dispose d’estimations de la façon dont votre Mac chauffe et de l’aide apportée par les ventilateurs, et continue de les affiner.</translation>
    </message>
    <message>
        <source>Still Learning the Fans</source>
        <translation>Apprentissage des ventilateurs en cours</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.</source>
        <translation>Aerlo sait comment votre Mac chauffe. Les ventilateurs viennent ensuite, à mesure que le mode Température les fait tourner.</translation>
    </message>
    <message>
        <source>Aerlo knows how your Mac warms up and is still learning the fans.</source>
        <translation>Aerlo sait comment votre Mac chauffe et apprend encore les ventilateurs.</translation>
    </message>
</context>
<context>
    <name>aerlo::DisplayCheck</name>
    <message>
        <source>Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor WAYLAND_DISPLAY names a running display server).</source>
        <translation>Aerlo a besoin d’un bureau graphique, et aucun écran n’a répondu (ni DISPLAY ni WAYLAND_DISPLAY ne désigne un serveur d’affichage en marche).</translation>
    </message>
</context>
<context>
    <name>aerlo::FanModel</name>
    <message>
        <source>The value must be a number.</source>
        <translation>La valeur doit être un nombre.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode in Aerlo first</source>
        <translation>Étalonnez d’abord le mode Bruit dans Aerlo</translation>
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
        <translation>Maintenir %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Your Mac is asleep, so the fans stay with it. Try again once it wakes.</source>
        <translation>Votre Mac est en veille : les ventilateurs restent sous son contrôle. Réessayez une fois qu’il sera réactivé.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Try again in a moment.</source>
        <translation>Le module d’assistance d’Aerlo ne répond pas. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t answering. Auto applies as soon as it answers again.</source>
        <translation>Le module d’assistance d’Aerlo ne répond pas. Auto s’appliquera dès qu’il répondra de nouveau.</translation>
    </message>
    <message>
        <source>The helper was installed but did not respond.</source>
        <translation>Le module d’assistance a été installé, mais n’a pas répondu.</translation>
    </message>
    <message>
        <source>The sensors couldn&apos;t be read, so there is no report to export.</source>
        <translation>Les capteurs n’ont pas pu être lus : il n’y a donc aucun rapport à exporter.</translation>
    </message>
    <message>
        <source>The report couldn&apos;t be saved: %1</source>
        <translation>Le rapport n’a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Launch at Login: %1</source>
        <translation>Impossible de modifier «&#xa0;Ouvrir à la connexion&#xa0;»&#xa0;: %1</translation>
    </message>
    <message>
        <source>Some settings couldn&apos;t be read and were set aside. The settings file as it was is kept as %1.</source>
        <translation>Certains réglages n’ont pas pu être lus et ont été mis de côté. Le fichier de réglages tel qu’il était est conservé sous %1.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, and the file as it was is kept as %2.</source>
        <translation>Certains réglages ont été retirés du fichier de réglages : %1. Tous les autres ont été conservés, et le fichier tel qu’il était est conservé sous %2.</translation>
    </message>
    <message>
        <source>Some settings were left out of the settings file: %1. All the others were kept, but the file as it was couldn&apos;t be kept aside.</source>
        <translation>Certains réglages ont été retirés du fichier de réglages : %1. Tous les autres ont été conservés, mais le fichier tel qu’il était n’a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>Your Mac isn&apos;t answering. Try again in a moment.</source>
        <translation>Votre Mac ne répond pas. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Very hot, fans at full speed</source>
        <translation>Très chaud, ventilateurs à pleine vitesse</translation>
    </message>
    <message>
        <source>Fans resting</source>
        <translation>Ventilateurs au repos</translation>
    </message>
    <message>
        <source>Target out of reach, macOS is running the fans</source>
        <translation>Cible hors d’atteinte, macOS contrôle les ventilateurs</translation>
    </message>
    <message>
        <source>Limited by Focus</source>
        <translation>Limité par la Concentration</translation>
    </message>
    <message>
        <source>Limited by your noise limit</source>
        <translation>Limité par votre limite de bruit</translation>
    </message>
    <message>
        <source>Aerlo Sensors </source>
        <extracomment>The start of the diagnostic report&apos;s proposed file name, before the Mac&apos;s model identifier and &quot;.json&quot;.</extracomment>
        <translation>Capteurs Aerlo </translation>
    </message>
</context>
<context>
    <name>aerlo::FeatureState</name>
    <message>
        <source>Turned off. Aerlo keeps learning, so turning it on takes effect at once.</source>
        <translation>Désactivé. Aerlo continue d’apprendre, l’activation prend donc effet immédiatement.</translation>
    </message>
    <message>
        <source>Its predictions weren&apos;t reliable enough, so standard cooling is used while it keeps learning.</source>
        <translation>Ses prédictions n’étaient pas assez fiables&#xa0;: le refroidissement standard est utilisé pendant qu’il continue d’apprendre.</translation>
    </message>
    <message>
        <source>Not confident enough to use yet.</source>
        <translation>Pas encore assez fiable pour être utilisé.</translation>
    </message>
    <message>
        <source>Learning how your Mac responds to heat.</source>
        <translation>Apprend comment votre Mac réagit à la chaleur.</translation>
    </message>
    <message>
        <source>In use while its latest learning is checked.</source>
        <translation>Utilisé pendant la vérification de son dernier apprentissage.</translation>
    </message>
    <message>
        <source>Using an earlier version that predicted better.</source>
        <translation>Utilise une version antérieure qui prédisait mieux.</translation>
    </message>
    <message>
        <source>Tunes fan speed with what it has learned.</source>
        <translation>Ajuste la vitesse des ventilateurs selon ce qu’il a appris.</translation>
    </message>
    <message>
        <source>Not yet more accurate than simpler methods. Checked again as more workloads are seen.</source>
        <translation>Pas encore plus précis que des méthodes plus simples. Revérifié à mesure que d’autres charges sont observées.</translation>
    </message>
    <message>
        <source>Turned off. Keeps learning in the background.</source>
        <translation>Désactivé. Continue d’apprendre en arrière-plan.</translation>
    </message>
    <message>
        <source>Forecasts how demanding work develops once it starts. Keeps improving.</source>
        <translation>Prévoit l’évolution d’un travail exigeant dès qu’il commence. S’améliore en continu.</translation>
    </message>
    <message>
        <source>Ready for its first training while your Mac is idle and plugged in.</source>
        <translation>Prêt pour son premier entraînement quand votre Mac est inactif et branché.</translation>
    </message>
    <message>
        <source>%1 of %2 days of observations before its first training.</source>
        <translation>%1/%2 jours d’observation avant son premier entraînement.</translation>
    </message>
    <message>
        <source>%1 of %2 workload observations before its first training.</source>
        <translation>%1/%2 observations de charge avant son premier entraînement.</translation>
    </message>
    <message>
        <source>Collecting notes on how you use this Mac.</source>
        <translation>Collecte des indications sur votre utilisation de ce Mac.</translation>
    </message>
    <message>
        <source>This takes a few seconds.</source>
        <translation>Cela prend quelques secondes.</translation>
    </message>
    <message>
        <source>Predicting upcoming work without affecting the fans until it proves accurate.</source>
        <translation>Prédit le travail à venir sans agir sur les ventilateurs tant que sa précision n’est pas prouvée.</translation>
    </message>
    <message>
        <source>Recent training didn&apos;t help, so it waits for more new evidence before trying again.</source>
        <translation>Le dernier entraînement n’a pas aidé&#xa0;: il attend de nouvelles données avant de réessayer.</translation>
    </message>
    <message>
        <source>Checking its live predictions and their effect on cooling.</source>
        <translation>Vérifie ses prédictions en direct et leur effet sur le refroidissement.</translation>
    </message>
    <message>
        <source>Qualified. It contributes once Advanced Optimisation is active.</source>
        <translation>Validé. Il contribue dès que l’Optimisation avancée est active.</translation>
    </message>
    <message>
        <source>Gives early warning of upcoming heavy work.</source>
        <translation>Avertit tôt d’un travail intensif à venir.</translation>
    </message>
    <message>
        <source>Prepares cooling for work it has learned to expect.</source>
        <translation>Prépare le refroidissement pour le travail qu’il a appris à prévoir.</translation>
    </message>
    <message>
        <source>Prepares cooling for apps it knows well; its forecasts are still learning.</source>
        <translation>Prépare le refroidissement pour les apps qu’il connaît bien&#xa0;; ses prévisions apprennent encore.</translation>
    </message>
    <message>
        <source>Learning how demanding workloads develop.</source>
        <translation>Apprend comment évoluent les charges exigeantes.</translation>
    </message>
    <message>
        <source>The Thermal Benchmark is running.</source>
        <translation>Le Benchmark thermique est en cours.</translation>
    </message>
    <message>
        <source>Recording how your Mac heats and cools: %1 of %2 hours before its first check.</source>
        <translation>Enregistre comment votre Mac chauffe et refroidit&#xa0;: %1&#xa0;h sur %2&#xa0;h avant sa première vérification.</translation>
    </message>
    <message>
        <source>Checking its predictions against your recorded temperatures.</source>
        <translation>Vérifie ses prédictions par rapport à vos températures enregistrées.</translation>
    </message>
    <message>
        <source>Predicting without changing fan speed until its predictions prove accurate.</source>
        <translation>Prédit sans modifier la vitesse des ventilateurs tant que ses prédictions ne sont pas prouvées.</translation>
    </message>
    <message>
        <source>Learns and checks its predictions. Corrections need Anticipate Workloads, so Adaptive Cooling alone works as before.</source>
        <translation>Apprend et vérifie ses prédictions. Les corrections nécessitent l’Anticipation des charges&#xa0;: le Refroidissement adaptatif seul fonctionne donc comme avant.</translation>
    </message>
    <message>
        <source>Makes small, checked corrections of up to %1 of fan speed.</source>
        <translation>Applique de petites corrections vérifiées, jusqu’à %1 de la vitesse des ventilateurs.</translation>
    </message>
    <message>
        <source>Turns on with Adaptive Cooling or Anticipate Workloads.</source>
        <translation>S’active avec le Refroidissement adaptatif ou l’Anticipation des charges.</translation>
    </message>
    <message>
        <source>This Mac doesn&apos;t report what it needs.</source>
        <translation>Ce Mac ne signale pas ce dont il a besoin.</translation>
    </message>
    <message>
        <source>Not better than standard cooling on this Mac yet, so it only observes.</source>
        <translation>Pas encore meilleur que le refroidissement standard sur ce Mac&#xa0;: il se contente d’observer.</translation>
    </message>
</context>
<context>
    <name>aerlo::InsightsPresenter</name>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermique</translation>
    </message>
    <message>
        <source>Workloads</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Adaptive Cooling</source>
        <translation>Refroidissement adaptatif</translation>
    </message>
    <message>
        <source>Learns how your Mac heats and cools.</source>
        <translation>Apprend comment votre Mac chauffe et refroidit.</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipation des charges</translation>
    </message>
    <message>
        <source>Learns which work is coming and how it develops.</source>
        <translation>Apprend quel travail arrive et comment il évolue.</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Optimisation avancée</translation>
    </message>
    <message>
        <source>Plans small fan corrections ahead, using both.</source>
        <translation>Planifie à l’avance de petites corrections des ventilateurs, grâce aux deux.</translation>
    </message>
    <message>
        <source>Summary by %1</source>
        <translation>Résumé par %1</translation>
    </message>
    <message>
        <source>checked against recorded temperatures</source>
        <translation>vérifié par rapport aux températures enregistrées</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>Learned for %1. All learning stays on this Mac.</source>
        <translation>Appris pour la source «&#xa0;%1&#xa0;». Tout l’apprentissage reste sur ce Mac.</translation>
    </message>
    <message>
        <source>Learns recurring usage patterns to anticipate upcoming workloads.</source>
        <translation>Apprend les habitudes d’utilisation récurrentes pour anticiper les charges à venir.</translation>
    </message>
    <message>
        <source>Learns how demanding workloads develop and how long they typically last.</source>
        <translation>Apprend comment évoluent les charges exigeantes et combien de temps elles durent en général.</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Avec</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>Corrections were actually in force for %1 of the time they were available.</source>
        <translation>Les corrections ont réellement été appliquées pendant %1 du temps où elles étaient disponibles.</translation>
    </message>
    <message>
        <source>Appears once Advanced Optimisation is active and has run with and without its corrections for at least two hours each.</source>
        <translation>Apparaît lorsque l’Optimisation avancée est active et a fonctionné au moins deux heures avec et sans ses corrections.</translation>
    </message>
    <message>
        <source>Aerlo needs more observations under similar conditions to compare cooling performance accurately.</source>
        <translation>Aerlo a besoin de plus d’observations dans des conditions similaires pour comparer précisément les performances de refroidissement.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>It would have adjusted fan speed at %1 of them, lowering its planning cost by about %2 on average.</source>
        <translation>Il aurait ajusté la vitesse des ventilateurs à %1 d’entre eux, réduisant son coût de planification d’environ %2 en moyenne.</translation>
    </message>
    <message>
        <source>It wouldn&apos;t have changed fan speed at any of them.</source>
        <translation>Il n’aurait modifié la vitesse des ventilateurs à aucun d’entre eux.</translation>
    </message>
    <message>
        <source>Summary by the local language model</source>
        <translation>Résumé par le modèle de langage local</translation>
    </message>
    <message>
        <source>An estimate from replaying one moment of your recorded temperatures through the planner, not a measurement.</source>
        <translation>Une estimation obtenue en rejouant un moment de vos températures enregistrées dans le planificateur, pas une mesure.</translation>
    </message>
    <message numerus="yes">
        <source>An estimate from replaying %n moments of your recorded temperatures through the planner, not a measurement.</source>
        <translation>
            <numerusform>Une estimation obtenue en rejouant %n moment de vos températures enregistrées dans le planificateur, pas une mesure.</numerusform>
            <numerusform>Une estimation obtenue en rejouant %n moments de vos températures enregistrées dans le planificateur, pas une mesure.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::KitLogic</name>
    <message>
        <source>Quietest</source>
        <translation>Le plus silencieux</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>%1 · up to %2 speed</source>
        <translation>%1 · jusqu’à %2 de vitesse</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Aucune limite</translation>
    </message>
</context>
<context>
    <name>aerlo::LanguageChoice</name>
    <message>
        <source>Same as System</source>
        <translation>Comme le système</translation>
    </message>
</context>
<context>
    <name>aerlo::LimitRules</name>
    <message>
        <source>Fans won&apos;t go faster while a Focus is on</source>
        <translation>Les ventilateurs n’accélèrent pas tant qu’une Concentration est activée</translation>
    </message>
    <message>
        <source>Noise limit +%1 dB, set in Noise settings</source>
        <translation>Limite de bruit +%1 dB, définie dans les réglages Bruit</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus&quot;; Focus is the desktop&apos;s do-not-disturb state.</extracomment>
        <translation>la Concentration</translation>
    </message>
    <message>
        <source>noise limit</source>
        <extracomment>What limits the fans, as in &quot;Limited to 60% by Focus and noise limit&quot;.</extracomment>
        <translation>la limite de bruit</translation>
    </message>
    <message>
        <source>Limited to %1 by %2</source>
        <extracomment>%1 is the largest share of fan speed allowed (&quot;60%&quot;), %2 what sets it (&quot;Focus and noise limit&quot;).</extracomment>
        <translation>Limité à %1 par %2</translation>
    </message>
</context>
<context>
    <name>aerlo::MenuBarExtra</name>
    <message>
        <source>Open Aerlo</source>
        <translation>Ouvrir Aerlo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Aerlo</source>
        <translation>Quitter Aerlo</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Aerlo&apos;s menu-bar icon can&apos;t be shown. Aerlo opens its window at launch instead.</source>
        <translation>Ce bureau n’a pas de zone de notification&#xa0;: l’icône de barre des menus d’Aerlo ne peut pas s’afficher. Aerlo ouvre sa fenêtre au lancement à la place.</translation>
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
        <translation>Temps au-dessus de la cible</translation>
    </message>
    <message>
        <source>Average overshoot</source>
        <translation>Dépassement moyen</translation>
    </message>
    <message>
        <source>Overshoot per hour</source>
        <translation>Dépassement par heure</translation>
    </message>
    <message>
        <source>Average fan activity</source>
        <translation>Activité moyenne des ventilateurs</translation>
    </message>
    <message>
        <source>Significant speed changes</source>
        <translation>Changements de vitesse importants</translation>
    </message>
    <message>
        <source>%1 per hr</source>
        <translation>%1 par h</translation>
    </message>
    <message>
        <source>Fan movement</source>
        <translation>Mouvement des ventilateurs</translation>
    </message>
    <message>
        <source>%1 per min</source>
        <translation>%1 par min</translation>
    </message>
    <message>
        <source>Time measured</source>
        <translation>Durée mesurée</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseCalibrator</name>
    <message>
        <source>Calibration stopped because the Mac stopped answering. Nothing was saved.</source>
        <translation>L’étalonnage s’est arrêté, car le Mac ne répond plus. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Calibration stopped because the microphone stopped sending sound. Nothing was saved.</source>
        <translation>L’étalonnage s’est arrêté, car le micro n’envoie plus de son. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>No microphone is available.</source>
        <translation>Aucun micro n’est disponible.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Le micro n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The test sound could not be played.</source>
        <translation>Le son de test n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>This Mac&apos;s built-in speakers aren&apos;t available for the microphone check.</source>
        <translation>Les haut-parleurs intégrés de ce Mac ne sont pas disponibles pour la vérification du micro.</translation>
    </message>
    <message>
        <source>Aerlo needs microphone access. Allow it under Privacy &amp; Security › Microphone in System Settings.</source>
        <translation>Aerlo a besoin d’accéder au micro. Autorisez-le dans Réglages Système, sous Confidentialité et sécurité › Micro.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>The microphone can&apos;t be checked here.</source>
        <translation>Le micro ne peut pas être vérifié ici.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly.</source>
        <translation>Le micro n’a pas entendu clairement le son de test.</translation>
    </message>
    <message>
        <source>Not enough readings to judge.</source>
        <translation>Pas assez de mesures pour en juger.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB, so readings are reliable.</source>
        <translation>Des paliers de 10 dB sont mesurés à %1 dB : les mesures sont donc fiables.</translation>
    </message>
    <message>
        <source>10 dB steps read as %1 dB. The microphone may be adjusting its own level.</source>
        <translation>Des paliers de 10 dB sont mesurés à %1 dB. Le micro ajuste peut-être lui-même son niveau.</translation>
    </message>
    <message>
        <source>The microphone couldn&apos;t hear the test sound clearly, so its check is skipped.</source>
        <translation>Le micro n’a pas entendu clairement le son de test : sa vérification est donc ignorée.</translation>
    </message>
    <message>
        <source>The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can&apos;t measure fan noise reliably. Try another microphone.</source>
        <translation>Le micro ajuste lui-même son niveau (des paliers de 10 dB sont mesurés à %1 dB) : il ne peut donc pas mesurer le bruit des ventilateurs de façon fiable. Essayez un autre micro.</translation>
    </message>
    <message>
        <source>The two passes differed at %1, so it&apos;s measured again.</source>
        <translation>Les deux passages différaient à %1 : cette vitesse est donc mesurée à nouveau.</translation>
    </message>
    <message>
        <source>The helper must be installed to calibrate.</source>
        <translation>Le module d’assistance doit être installé pour l’étalonnage.</translation>
    </message>
    <message>
        <source>It&apos;s too loud to calibrate. Try again somewhere quieter.</source>
        <translation>Il y a trop de bruit pour l’étalonnage. Réessayez dans un endroit plus calme.</translation>
    </message>
    <message>
        <source>The curve was %1 dB off at %2, so that speed is added.</source>
        <translation>La courbe s’écartait de %1 dB à %2 : cette vitesse est donc ajoutée.</translation>
    </message>
    <message>
        <source>The microphone&apos;s level changed by %1 dB during calibration.</source>
        <translation>Le niveau du micro a varié de %1 dB pendant l’étalonnage.</translation>
    </message>
    <message>
        <source>The fans weren&apos;t loud enough for the microphone to tell speeds apart. Move closer to the Mac and try again.</source>
        <translation>Les ventilateurs n’étaient pas assez bruyants pour que le micro distingue les vitesses. Rapprochez-vous du Mac et réessayez.</translation>
    </message>
    <message>
        <source>The fans didn&apos;t stop, so room noise can&apos;t be measured separately and stays in the results.</source>
        <translation>Les ventilateurs ne se sont pas arrêtés : le bruit de la pièce ne peut donc pas être mesuré à part et reste dans les résultats.</translation>
    </message>
    <message>
        <source>The Mac is busy, so some sound didn&apos;t arrive. Listening again.</source>
        <translation>Le Mac est occupé : une partie du son n’est pas arrivée. Nouvelle écoute.</translation>
    </message>
    <message>
        <source>The Mac was too busy to hear the fans without gaps. Try again when it&apos;s less busy.</source>
        <translation>Le Mac était trop occupé pour entendre les ventilateurs sans interruption. Réessayez lorsqu’il sera moins sollicité.</translation>
    </message>
    <message>
        <source>Another sound was filtered out. Listening again.</source>
        <translation>Un autre son a été filtré. Nouvelle écoute.</translation>
    </message>
    <message>
        <source>Other sounds kept interrupting. Try again when the room is quiet.</source>
        <translation>D’autres sons n’ont cessé d’interrompre la mesure. Réessayez quand la pièce sera calme.</translation>
    </message>
</context>
<context>
    <name>aerlo::NoiseLogic</name>
    <message>
        <source>Going up</source>
        <translation>En hausse</translation>
    </message>
    <message>
        <source>Going down</source>
        <translation>En baisse</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Supplémentaire</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Too loud</source>
        <translation>Trop fort</translation>
    </message>
    <message>
        <source>%1 dBA</source>
        <translation>%1 dBA</translation>
    </message>
    <message>
        <source>Fans stopped</source>
        <translation>Ventilateurs arrêtés</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Vitesse %1</translation>
    </message>
    <message>
        <source>Listening to silence</source>
        <translation>Écoute du silence</translation>
    </message>
    <message>
        <source>Playing test sound, step %1 of 3</source>
        <translation>Lecture du son de test, étape %1 sur 3</translation>
    </message>
    <message>
        <source>%1 · listening, take %2</source>
        <translation>%1 · écoute, prise %2</translation>
    </message>
    <message>
        <source>Waiting for the fans to stop</source>
        <translation>En attente de l’arrêt des ventilateurs</translation>
    </message>
    <message>
        <source>%1 · waiting for the fans to settle</source>
        <translation>%1 · en attente de la stabilisation des ventilateurs</translation>
    </message>
    <message>
        <source>%1 · measured</source>
        <translation>%1 · mesuré</translation>
    </message>
    <message>
        <source>Getting ready</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Fans at %1 RPM</source>
        <translation>Ventilateurs à %1 RPM</translation>
    </message>
    <message>
        <source>%1 dBFS</source>
        <translation>%1 dBFS</translation>
    </message>
    <message>
        <source>nothing playing</source>
        <translation>aucune lecture</translation>
    </message>
    <message>
        <source>Built-in speakers at %1, %2. Checks that 10 dB steps read as 10 dB.</source>
        <translation>Haut-parleurs intégrés à %1, %2. Vérifie que des paliers de 10 dB se mesurent comme 10 dB.</translation>
    </message>
    <message>
        <source>Fans at %1 RPM · listening until the reading is steady (3 to 6 takes)</source>
        <translation>Ventilateurs à %1 RPM · écoute jusqu’à une mesure stable (3 à 6 prises)</translation>
    </message>
    <message>
        <source>Fans at %1 RPM. The room is measured with the fans off.</source>
        <translation>Ventilateurs à %1 RPM. La pièce est mesurée ventilateurs arrêtés.</translation>
    </message>
    <message>
        <source>Checking the microphone again</source>
        <translation>Nouvelle vérification du micro</translation>
    </message>
    <message>
        <source>Checking the microphone</source>
        <translation>Vérification du micro</translation>
    </message>
    <message>
        <source>Measuring the room again</source>
        <translation>Nouvelle mesure de la pièce</translation>
    </message>
    <message>
        <source>Measuring the room</source>
        <translation>Mesure de la pièce</translation>
    </message>
    <message>
        <source>Pass 1 of 2 · slowest to fastest</source>
        <translation>Passe 1 sur 2 · du plus lent au plus rapide</translation>
    </message>
    <message>
        <source>Pass 2 of 2 · fastest to slowest</source>
        <translation>Passe 2 sur 2 · du plus rapide au plus lent</translation>
    </message>
    <message>
        <source>Measuring around peaks</source>
        <translation>Mesure autour des pics</translation>
    </message>
    <message>
        <source>Checking the curve</source>
        <translation>Vérification de la courbe</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 effectué</translation>
    </message>
    <message>
        <source>%1 done · about %2 min left</source>
        <translation>%1 effectué · environ %2 min restantes</translation>
    </message>
</context>
<context>
    <name>aerlo::OnboardingPresenter</name>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Start Using Aerlo</source>
        <translation>Commencer à utiliser Aerlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>The helper is installed and allowed.</source>
        <translation>Le module d’assistance est installé et autorisé.</translation>
    </message>
    <message>
        <source>Approve it when your system asks for your password. Aerlo notices as soon as you do.</source>
        <translation>Approuvez-le quand votre système demande votre mot de passe. Aerlo le remarque aussitôt.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Redemander</translation>
    </message>
    <message>
        <source>First install the helper. Your system may ask for your password.</source>
        <translation>Installez d’abord le module d’assistance. Votre système peut demander votre mot de passe.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Installer le module</translation>
    </message>
    <message>
        <source>All set.
Aerlo can run your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Tout est prêt.
Aerlo peut piloter vos ventilateurs.</translation>
    </message>
    <message>
        <source>Allow Aerlo
to control your fans.</source>
        <extracomment>A two-line headline: the line break splits it into its first line and its second, greyer one.</extracomment>
        <translation>Autorisez Aerlo
à contrôler vos ventilateurs.</translation>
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
        <translation>Cible %1</translation>
    </message>
    <message>
        <source>Target %1 RPM</source>
        <translation>Cible %1 RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Focus limit · %1</source>
        <translation>Limite Concentration · %1</translation>
    </message>
    <message>
        <source>Noise limit · %1</source>
        <translation>Limite de bruit · %1</translation>
    </message>
    <message>
        <source>Target %1 Temperature</source>
        <translation>Température cible (%1)</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Actuellement %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <translation>Température (%1)</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Maintien à %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Below target, fans easing off</source>
        <translation>Sous la cible, ventilateurs en ralentissement</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>À la cible</translation>
    </message>
    <message>
        <source>%1 · Limited</source>
        <translation>%1 · Limité</translation>
    </message>
    <message>
        <source>Now about %1</source>
        <translation>Actuellement environ %1</translation>
    </message>
    <message>
        <source>Estimated fan noise</source>
        <translation>Bruit estimé des ventilateurs</translation>
    </message>
    <message>
        <source>Calibrating. Fan control is paused.</source>
        <translation>Étalonnage en cours. Contrôle des ventilateurs en pause.</translation>
    </message>
    <message>
        <source>Above target</source>
        <translation>Au-dessus de la cible</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Sous la cible</translation>
    </message>
    <message>
        <source>Noise %1</source>
        <translation>Bruit %1</translation>
    </message>
    <message>
        <source>Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. Change the source in Settings.</source>
        <translation>Température globale&#xa0;: la chaleur de votre Mac dans son ensemble, estimée à partir de tous ses capteurs. Changez la source dans Réglages.</translation>
    </message>
    <message>
        <source>%1 temperature. Change the source in Settings.</source>
        <translation>Température (%1). Changez la source dans Réglages.</translation>
    </message>
    <message>
        <source>Focus is on: fans are limited to %1.</source>
        <translation>Concentration activée&#xa0;: les ventilateurs sont limités à %1.</translation>
    </message>
    <message>
        <source>Focus is on: your Focus settings apply.</source>
        <translation>Concentration activée&#xa0;: vos réglages de Concentration s’appliquent.</translation>
    </message>
    <message>
        <source>Helper Needs Reinstalling</source>
        <translation>Module à réinstaller</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Le module d’assistance d’Aerlo ne répond pas. Cela peut arriver après un déplacement ou une mise à jour d’Aerlo.</translation>
    </message>
    <message>
        <source>Reinstall Helper</source>
        <translation>Réinstaller le module</translation>
    </message>
    <message>
        <source>Approval Required</source>
        <translation>Approbation requise</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper was not allowed. Ask again, and approve it with an administrator&apos;s password when you are asked.</source>
        <translation>Le module d’assistance d’Aerlo n’a pas été autorisé. Redemandez, puis approuvez-le avec un mot de passe administrateur lorsqu’il vous est demandé.</translation>
    </message>
    <message>
        <source>Ask Again</source>
        <translation>Redemander</translation>
    </message>
    <message>
        <source>Helper Required</source>
        <translation>Module d’assistance requis</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper with administrator rights. You will be asked for an administrator&apos;s password to install it.</source>
        <translation>La modification de la vitesse des ventilateurs nécessite un module d’assistance en arrière-plan avec des droits d’administrateur. Un mot de passe administrateur vous sera demandé pour l’installer.</translation>
    </message>
    <message>
        <source>Changing fan speeds needs a background helper, which runs while Aerlo is open.</source>
        <translation>La modification de la vitesse des ventilateurs nécessite un module d’assistance en arrière-plan, qui s’exécute tant qu’Aerlo est ouvert.</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Installer le module</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilateur %1</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target noise.</source>
        <translation>macOS contrôle les ventilateurs. Faites glisser pour définir un bruit cible.</translation>
    </message>
    <message>
        <source>macOS is controlling the fans. Drag to set a target temperature.</source>
        <translation>macOS contrôle les ventilateurs. Faites glisser pour définir une température cible.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target noise instead.</source>
        <translation>Les ventilateurs suivent le mode Bruit. Faites glisser pour définir un bruit cible à la place.</translation>
    </message>
    <message>
        <source>The fans are following Noise mode. Drag to set a target temperature instead.</source>
        <translation>Les ventilateurs suivent le mode Bruit. Faites glisser pour définir une température cible à la place.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target noise instead.</source>
        <translation>Les ventilateurs suivent le mode Température. Faites glisser pour définir un bruit cible à la place.</translation>
    </message>
    <message>
        <source>The fans are following Temperature mode. Drag to set a target temperature instead.</source>
        <translation>Les ventilateurs suivent le mode Température. Faites glisser pour définir une température cible à la place.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target noise instead.</source>
        <translation>Les ventilateurs suivent le mode Vitesse. Faites glisser pour définir un bruit cible à la place.</translation>
    </message>
    <message>
        <source>The fans are following Speed mode. Drag to set a target temperature instead.</source>
        <translation>Les ventilateurs suivent le mode Vitesse. Faites glisser pour définir une température cible à la place.</translation>
    </message>
    <message>
        <source>Helper Not Responding</source>
        <translation>Le module d’assistance ne répond pas</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper has stopped answering. Auto chosen meanwhile applies as soon as it answers again.</source>
        <translation>Le module d’assistance d’Aerlo ne répond plus. Auto choisi entre-temps s’appliquera dès qu’il répondra de nouveau.</translation>
    </message>
</context>
<context>
    <name>aerlo::PlusDiagnosticsPage</name>
    <message>
        <source>Anticipate Workloads on</source>
        <translation>Anticipation des charges activée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enough recordings</source>
        <translation>Enregistrements suffisants</translation>
    </message>
    <message>
        <source>Temperature changes seen</source>
        <translation>Changements de température observés</translation>
    </message>
    <message>
        <source>Counted at the next check</source>
        <translation>Comptés à la prochaine vérification</translation>
    </message>
    <message>
        <source>From %1 of %2 sessions</source>
        <translation>Sessions&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Waiting for data</source>
        <translation>En attente de données</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>%1 min: %2</source>
        <translation>%1 min&#xa0;: %2</translation>
    </message>
    <message>
        <source>Predictions beat &quot;no change&quot;</source>
        <translation>Les prédictions battent «&#xa0;aucun changement&#xa0;»</translation>
    </message>
    <message>
        <source>Live prediction checks</source>
        <translation>Vérifications des prédictions en direct</translation>
    </message>
    <message>
        <source>After predictions pass</source>
        <translation>Après réussite des prédictions</translation>
    </message>
    <message>
        <source>Thermal Benchmark</source>
        <translation>Benchmark thermique</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Out of date</source>
        <translation>Obsolète</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Non exécuté</translation>
    </message>
    <message>
        <source>Overall rarely changes by 1 °C, so this can take a while.</source>
        <translation>La température globale varie rarement de 1 °C, cela peut donc prendre du temps.</translation>
    </message>
    <message>
        <source>%1 needs %2 changes of at least 1 °C in its latest recordings.</source>
        <translation>La source «&#xa0;%1&#xa0;» nécessite %2 changements d’au moins 1 °C dans ses derniers enregistrements.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Nearly ready</source>
        <translation>Presque prêt</translation>
    </message>
    <message>
        <source>Observing</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Not better</source>
        <translation>Pas meilleur</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>Pas assez de données</translation>
    </message>
    <message>
        <source>%1 min ahead</source>
        <translation>Prévision à %1 min</translation>
    </message>
    <message>
        <source>%1 of %2 temperature changes seen</source>
        <translation>%1/%2 changements de température observés</translation>
    </message>
    <message>
        <source>Standard model</source>
        <translation>Modèle standard</translation>
    </message>
    <message>
        <source>Earlier standard model</source>
        <translation>Ancien modèle standard</translation>
    </message>
    <message>
        <source>One-stage model</source>
        <translation>Modèle à une étape</translation>
    </message>
    <message>
        <source>Two-stage model</source>
        <translation>Modèle à deux étapes</translation>
    </message>
    <message>
        <source>No model yet</source>
        <translation>Aucun modèle</translation>
    </message>
    <message>
        <source>Advanced Optimisation</source>
        <translation>Optimisation avancée</translation>
    </message>
    <message>
        <source>Correction limit</source>
        <translation>Limite de correction</translation>
    </message>
    <message>
        <source>Reductions allowed</source>
        <translation>Réductions autorisées</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Last correction</source>
        <translation>Dernière correction</translation>
    </message>
    <message>
        <source>Planning time (95th percentile)</source>
        <translation>Temps de planification (95e centile)</translation>
    </message>
    <message>
        <source>Prediction checks</source>
        <translation>Vérifications des prédictions</translation>
    </message>
    <message>
        <source>%1 · skill %2</source>
        <translation>%1 · score %2</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Meilleur modèle</translation>
    </message>
    <message>
        <source>15-minute error</source>
        <translation>Erreur à 15 minutes</translation>
    </message>
    <message>
        <source>Gate A</source>
        <translation>Seuil A</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Non réussi</translation>
    </message>
    <message>
        <source>Duration model</source>
        <translation>Modèle de durée</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Observations</translation>
    </message>
    <message>
        <source>Live forecasts</source>
        <translation>Prévisions en direct</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Precision · recall</source>
        <translation>Précision · rappel</translation>
    </message>
    <message>
        <source>False alarms</source>
        <translation>Fausses alertes</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Erreur d’étalonnage</translation>
    </message>
    <message>
        <source>Typical warning</source>
        <translation>Préavis typique</translation>
    </message>
    <message>
        <source>Thermal replay</source>
        <translation>Rejeu thermique</translation>
    </message>
    <message>
        <source>Live predictions</source>
        <translation>Prédictions en direct</translation>
    </message>
    <message>
        <source>Training attempts without improvement</source>
        <translation>Entraînements sans amélioration</translation>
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
        <translation>1 session, %1 h enregistrées · %2 · Modèle standard mis de côté</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model set aside</source>
        <translation>
            <numerusform>%n session, %1 h enregistrées · %2 · Modèle standard mis de côté</numerusform>
            <numerusform>%n sessions, %1 h enregistrées · %2 · Modèle standard mis de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>1 session, %1 h enregistrées · %2 · Modèle standard restauré</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model rolled back</source>
        <translation>
            <numerusform>%n session, %1 h enregistrées · %2 · Modèle standard restauré</numerusform>
            <numerusform>%n sessions, %1 h enregistrées · %2 · Modèle standard restauré</numerusform>
        </translation>
    </message>
    <message>
        <source>1 session, %1 h recorded · %2 · Standard model in use</source>
        <translation>1 session, %1 h enregistrées · %2 · Modèle standard utilisé</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions, %1 h recorded · %2 · Standard model in use</source>
        <translation>
            <numerusform>%n session, %1 h enregistrées · %2 · Modèle standard utilisé</numerusform>
            <numerusform>%n sessions, %1 h enregistrées · %2 · Modèle standard utilisé</numerusform>
        </translation>
    </message>
    <message>
        <source>1 change</source>
        <extracomment>The temperature changes a model was scored on.</extracomment>
        <translation>1 changement</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n changement</numerusform>
            <numerusform>%n changements</numerusform>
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
        <translation>%1, au pire %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>aerlo::QuickActionCall</name>
    <message>
        <source>Open Aerlo and enable its helper before changing fan speeds.</source>
        <translation>Ouvrez Aerlo et activez son module d’assistance avant de modifier la vitesse des ventilateurs.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t be started</source>
        <translation>Impossible de démarrer Aerlo</translation>
    </message>
</context>
<context>
    <name>aerlo::ReleaseNotesPresenter</name>
    <message>
        <source>New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Improved</source>
        <translation>Améliorations</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>Nouveautés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 improved</source>
        <translation>Améliorations&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 fixed</source>
        <translation>Corrections&#xa0;: %1</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 modification</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded (the server answered %1).</source>
        <translation>Impossible de charger les notes de version (le serveur a répondu %1).</translation>
    </message>
    <message>
        <source>The release notes are in a format this version of Aerlo can&apos;t read.</source>
        <translation>Les notes de version sont dans un format que cette version d’Aerlo ne sait pas lire.</translation>
    </message>
    <message>
        <source>The release notes couldn&apos;t be loaded. Check your internet connection.</source>
        <translation>Impossible de charger les notes de version. Vérifiez votre connexion à Internet.</translation>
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
            <numerusform>%n modification</numerusform>
            <numerusform>%n modifications</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsLogic</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Contrôle des ventilateurs</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Live Activity</source>
        <translation>Activité en direct</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>About Aerlo</source>
        <translation>À propos d’Aerlo</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Overall Temperature Profile</source>
        <translation>Profil de température globale</translation>
    </message>
    <message>
        <source>Calibration Records</source>
        <translation>Relevés d’étalonnage</translation>
    </message>
    <message>
        <source>Learning &amp; Insights</source>
        <translation>Apprentissage et analyses</translation>
    </message>
    <message>
        <source>Learning Data</source>
        <translation>Données d’apprentissage</translation>
    </message>
    <message>
        <source>Advanced Diagnostics</source>
        <translation>Diagnostics avancés</translation>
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
        <translation>Progressif</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Non étalonné</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>Calibrated · Limit +%1 dB</source>
        <translation>Étalonné · Limite +%1 dB</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Aerlo can control fan speed.</source>
        <translation>Aerlo peut contrôler la vitesse des ventilateurs.</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Fan speed can&apos;t be changed until it is installed.</source>
        <translation>La vitesse des ventilateurs ne peut pas être modifiée tant qu’il n’est pas installé.</translation>
    </message>
    <message>
        <source>Waiting for Approval</source>
        <translation>En attente d’approbation</translation>
    </message>
    <message>
        <source>Approve the helper when your system asks for your password.</source>
        <translation>Approuvez le module d’assistance quand votre système demande votre mot de passe.</translation>
    </message>
    <message>
        <source>Needs Reinstalling</source>
        <translation>À réinstaller</translation>
    </message>
    <message>
        <source>The helper isn&apos;t responding. This can happen after Aerlo is moved or updated.</source>
        <translation>Le module d’assistance ne répond pas. Cela peut arriver après un déplacement ou une mise à jour d’Aerlo.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Aerlo hasn&apos;t asked to send notifications yet.</source>
        <translation>Aerlo n’a pas encore demandé à envoyer des notifications.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Your desktop has no notification service running, so Aerlo can&apos;t show notifications.</source>
        <translation>Aucun service de notifications ne s’exécute sur votre bureau&#xa0;: Aerlo ne peut pas afficher de notifications.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Aerlo can show notifications.</source>
        <translation>Aerlo peut afficher des notifications.</translation>
    </message>
    <message>
        <source>Allowed Quietly</source>
        <translation>Autorisé discrètement</translation>
    </message>
    <message>
        <source>Notifications go straight to Notification Centre without a banner.</source>
        <translation>Les notifications vont directement au centre de notifications, sans bannière.</translation>
    </message>
    <message>
        <source>Help Centre</source>
        <translation>Centre d’aide</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>%1 · %2 is available</source>
        <translation>%1 · %2 est disponible</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>Ne répond pas</translation>
    </message>
    <message>
        <source>The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh.</source>
        <translation>Le module d’assistance ne répond plus. Aerlo continue de l’interroger ; le réinstaller le redémarre.</translation>
    </message>
</context>
<context>
    <name>aerlo::SettingsPresenter</name>
    <message>
        <source>Every Month</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Every 3 Months</source>
        <translation>Tous les 3 mois</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>Tous les 6 mois</translation>
    </message>
    <message>
        <source>Returning the fans to macOS…</source>
        <translation>Restitution des ventilateurs à macOS…</translation>
    </message>
    <message>
        <source>Deleting Aerlo&apos;s data…</source>
        <translation>Suppression des données d’Aerlo…</translation>
    </message>
    <message>
        <source>Moving Aerlo to the Trash…</source>
        <translation>Placement d’Aerlo dans la corbeille…</translation>
    </message>
    <message>
        <source>Aerlo&apos;s helper couldn&apos;t be removed, so nothing was deleted: %1</source>
        <translation>Le module d’assistance d’Aerlo n’a pas pu être supprimé, rien n’a donc été effacé : %1</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app couldn&apos;t be moved to the Trash. Drag Aerlo to the Trash to finish.</source>
        <translation>Les données d’Aerlo ont été supprimées, mais l’app n’a pas pu être placée dans la corbeille. Faites glisser Aerlo dans la corbeille pour terminer.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it runs from the build folder %1.</source>
        <translation>Les données d’Aerlo ont été supprimées, mais l’app n’a pas été placée dans la corbeille, car elle s’exécute depuis le dossier de compilation %1.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because it is installed outside your home folder, in %1. Remove it with the tool that installed it to finish.</source>
        <translation>Les données d’Aerlo ont été supprimées, mais l’app n’a pas été placée dans la corbeille, car elle est installée hors de votre dossier de départ, dans %1. Pour terminer, supprimez-la avec l’outil qui l’a installée.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s data was deleted, but the app wasn&apos;t moved to the Trash because its folder %1 holds other programs too. Delete %2 to finish.</source>
        <translation>Les données d’Aerlo ont été supprimées, mais l’app n’a pas été placée dans la corbeille, car son dossier %1 contient aussi d’autres programmes. Supprimez %2 pour terminer.</translation>
    </message>
</context>
<context>
    <name>aerlo::TemperatureModeSettings</name>
    <message>
        <source>Quieter</source>
        <translation>Plus silencieux</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Précis</translation>
    </message>
</context>
<context>
    <name>aerlo::ThermalTab</name>
    <message>
        <source>%1 estimated at %2 W of system power.</source>
        <translation>Estimé pour la source «&#xa0;%1&#xa0;» avec une puissance système de %2 W.</translation>
    </message>
    <message>
        <source>Enough fan movement seen; still settling the estimate.</source>
        <translation>Assez de mouvement des ventilateurs observé&#xa0;; l’estimation se stabilise encore.</translation>
    </message>
    <message>
        <source>Learned when Temperature mode runs the fans during heavy work. %1 of the fan movement it needs has been seen.</source>
        <translation>Appris quand le mode Température fait tourner les ventilateurs pendant un travail intensif. %1 du mouvement des ventilateurs nécessaire a été observé.</translation>
    </message>
    <message>
        <source>Needs more recorded sessions before it can be checked.</source>
        <translation>A besoin de plus de sessions enregistrées avant de pouvoir être vérifié.</translation>
    </message>
    <message>
        <source>Its predictions beat “no change” on recorded temperatures it hadn&apos;t seen. Checked %1.</source>
        <translation>Ses prédictions battent «&#xa0;aucun changement&#xa0;» sur des températures enregistrées qu’il n’avait pas vues. Vérifié le %1.</translation>
    </message>
    <message>
        <source>Its predictions aren&apos;t yet clearly better than “no change”. Checked %1.</source>
        <translation>Ses prédictions ne sont pas encore nettement meilleures que «&#xa0;aucun changement&#xa0;». Vérifié le %1.</translation>
    </message>
    <message>
        <source>Its predictions were worse than “no change”. Checked %1.</source>
        <translation>Ses prédictions étaient moins bonnes que «&#xa0;aucun changement&#xa0;». Vérifié le %1.</translation>
    </message>
    <message>
        <source>First check after %1 hours of recorded temperatures (%2 so far).</source>
        <translation>Première vérification après %1 heures de températures enregistrées (%2 jusqu’ici).</translation>
    </message>
</context>
<context>
    <name>aerlo::UpdaterPresenter</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour&#xa0;!</translation>
    </message>
    <message>
        <source>A new version of Aerlo is available!</source>
        <translation>Une nouvelle version d’Aerlo est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Downloading Aerlo %1…</source>
        <translation>Téléchargement d’Aerlo %1…</translation>
    </message>
    <message>
        <source>Aerlo %1 is ready to install</source>
        <translation>Aerlo %1 est prêt à être installé</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Aerlo %1 is currently the newest version available.</source>
        <translation>Aerlo %1 est actuellement la version la plus récente.</translation>
    </message>
    <message>
        <source>Aerlo %1 is now available; you have %2. Would you like to download it now?</source>
        <translation>Aerlo %1 est disponible&#xa0;; vous avez la version %2. Voulez-vous la télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The download is checked against the maker&apos;s signature before it is opened.</source>
        <translation>Le téléchargement est vérifié avec la signature de l’éditeur avant d’être ouvert.</translation>
    </message>
    <message>
        <source>The download&apos;s signature checks out. It is saved as %1; open it from there to install.</source>
        <translation>La signature du téléchargement est valide. Il est enregistré sous %1&#xa0;; ouvrez-le depuis cet emplacement pour l’installer.</translation>
    </message>
    <message>
        <source>Aerlo couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Aerlo n’a pas pu joindre le serveur de mises à jour. Vérifiez votre connexion à Internet et réessayez.</translation>
    </message>
    <message>
        <source>The update information couldn&apos;t be read.</source>
        <translation>Impossible de lire les informations de mise à jour.</translation>
    </message>
    <message>
        <source>The update isn&apos;t signed by Aerlo&apos;s maker, so it was not saved or opened.</source>
        <translation>La mise à jour n’est pas signée par l’éditeur d’Aerlo&#xa0;; elle n’a donc été ni enregistrée ni ouverte.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded. Try again later.</source>
        <translation>Impossible de télécharger la mise à jour. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The download isn&apos;t the update that was announced, so it was not saved or opened.</source>
        <translation>Le téléchargement ne correspond pas à la mise à jour annoncée&#xa0;; il n’a donc été ni enregistré ni ouvert.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be saved in your download folder.</source>
        <translation>Impossible d’enregistrer la mise à jour dans votre dossier de téléchargements.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer in time. Try again later.</source>
        <translation>Le serveur de mises à jour n’a pas répondu à temps. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The update server answered with the status %1. Try again later.</source>
        <translation>Le serveur de mises à jour a répondu avec le statut %1. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The update information is larger than Aerlo accepts, so it was not read.</source>
        <translation>Les informations de mise à jour dépassent la taille qu’Aerlo accepte ; elles n’ont donc pas été lues.</translation>
    </message>
</context>
<context>
    <name>aerlo::WebPageLoader</name>
    <message>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>Impossible de charger la page&#xa0;: %1</translation>
    </message>
    <message>
        <source>This page can only be shown in the browser.</source>
        <translation>Cette page ne peut s’afficher que dans le navigateur.</translation>
    </message>
    <message>
        <source>The server %1 wasn&apos;t found.</source>
        <translation>Le serveur %1 est introuvable.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Le serveur a fermé la connexion.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Le serveur a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <source>A secure connection to the server couldn&apos;t be made.</source>
        <translation>Impossible d’établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message>
        <source>The page wasn&apos;t found on the server.</source>
        <translation>La page est introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Le serveur a répondu avec l’erreur %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed.</source>
        <translation>La connexion au serveur a échoué.</translation>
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
        <translation>Refroidissement adaptatif</translation>
    </message>
    <message>
        <source>Anticipate Workloads</source>
        <translation>Anticipation des charges</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+</source>
        <translation>Reduvovuviv Uzez+</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ held the target better than standard Temperature mode.</source>
        <translation>Reduvovuviv Uzez+ a mieux tenu la cible que le mode Température standard.</translation>
    </message>
    <message>
        <source>Temperature held the same, with less fan activity than standard Temperature mode.</source>
        <translation>Même température, avec moins d’activité des ventilateurs que le mode Température standard.</translation>
    </message>
    <message>
        <source>The workloads didn&apos;t push past the target, so better tracking couldn&apos;t be shown.</source>
        <translation>Les charges n’ont pas dépassé la cible&#xa0;: un meilleur suivi n’a pas pu être montré.</translation>
    </message>
    <message>
        <source>No clear improvement over standard Temperature mode.</source>
        <translation>Aucune amélioration nette par rapport au mode Température standard.</translation>
    </message>
    <message>
        <source>Reduvovuviv Uzez+ made no corrections, so it wasn&apos;t tested.</source>
        <translation>Reduvovuviv Uzez+ n’a fait aucune correction, il n’a donc pas été testé.</translation>
    </message>
    <message>
        <source>Some comparisons didn&apos;t start under matching conditions, so no conclusion was drawn.</source>
        <translation>Certaines comparaisons n’ont pas démarré dans des conditions équivalentes&#xa0;: aucune conclusion n’a été tirée.</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>sur batterie</translation>
    </message>
    <message>
        <source>Temperature mode ended</source>
        <translation>mode Température terminé</translation>
    </message>
    <message>
        <source>thermal pressure</source>
        <translation>contrainte thermique</translation>
    </message>
    <message>
        <source>too hot</source>
        <translation>trop chaud</translation>
    </message>
    <message>
        <source>no temperature reading</source>
        <translation>aucune mesure de température</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>Short burst</source>
        <translation>Pic court</translation>
    </message>
    <message>
        <source>Sustained work</source>
        <translation>Charge soutenue</translation>
    </message>
    <message>
        <source>Repeated bursts</source>
        <translation>Pics répétés</translation>
    </message>
    <message>
        <source>Graphics work</source>
        <translation>Charge graphique</translation>
    </message>
    <message>
        <source>Slow ramp</source>
        <translation>Montée lente</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>Récupération</translation>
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
        <translation>Puce non reconnue</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Pris en charge</translation>
    </message>
    <message>
        <source>Looking for sensors</source>
        <translation>Recherche de capteurs</translation>
    </message>
    <message>
        <source>No temperature sensors found</source>
        <translation>Aucun capteur de température trouvé</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>The report contains your Mac&apos;s model, chip, macOS version and its sensor readings, with no serial number or personal information. Exporting doesn&apos;t send it anywhere.</source>
        <translation>Le rapport contient le modèle, la puce, la version de macOS et les mesures des capteurs de votre Mac, sans numéro de série ni information personnelle. L’exportation ne l’envoie nulle part.</translation>
    </message>
</context>
<context>
    <name>aerlo::failureTexts</name>
    <message>
        <source>The helper did not answer in time.</source>
        <translation>Le module d’assistance n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The connection to the helper was interrupted.</source>
        <translation>La connexion au module d’assistance a été interrompue.</translation>
    </message>
    <message>
        <source>The helper&apos;s reply could not be read.</source>
        <translation>La réponse du module d’assistance n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The helper connection was closed.</source>
        <translation>La connexion au module d’assistance a été fermée.</translation>
    </message>
    <message>
        <source>The helper is not running.</source>
        <translation>Le module d’assistance n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>The helper&apos;s socket belongs to another user, so Aerlo did not use it.</source>
        <translation>Le socket du module d’assistance appartient à un autre utilisateur, Aerlo ne l’a donc pas utilisé.</translation>
    </message>
    <message>
        <source>Aerlo may not connect to the helper.</source>
        <translation>Aerlo n’est pas autorisé à se connecter au module d’assistance.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the helper: %1.</source>
        <translation>Impossible de se connecter au module d’assistance : %1.</translation>
    </message>
    <message>
        <source>Helper unavailable: %1</source>
        <translation>Module d’assistance indisponible : %1</translation>
    </message>
    <message>
        <source>The helper could not open the SMC</source>
        <translation>Le module d’assistance n’a pas pu ouvrir le SMC</translation>
    </message>
    <message>
        <source>No such fan</source>
        <translation>Ce ventilateur n’existe pas</translation>
    </message>
    <message>
        <source>Could not read the limits of fan %1</source>
        <translation>Impossible de lire les limites du ventilateur %1</translation>
    </message>
    <message>
        <source>Your Mac is very hot, so macOS is running the fans until it cools down</source>
        <translation>Votre Mac est très chaud, macOS pilote donc les ventilateurs jusqu’à ce qu’il refroidisse</translation>
    </message>
    <message>
        <source>This Mac has no %1 temperature sensor Aerlo can read</source>
        <translation>Ce Mac n’a aucun capteur de température «&#xa0;%1&#xa0;» qu’Aerlo puisse lire</translation>
    </message>
    <message>
        <source>Invalid temperature</source>
        <translation>Température non valide</translation>
    </message>
    <message>
        <source>Invalid thermal profile</source>
        <translation>Profil thermique non valide</translation>
    </message>
    <message>
        <source>Invalid correction</source>
        <translation>Correction non valide</translation>
    </message>
    <message>
        <source>No fan could be driven</source>
        <translation>Aucun ventilateur n’a pu être piloté</translation>
    </message>
    <message>
        <source>macOS did not release fan %1 for manual control</source>
        <translation>macOS n’a pas libéré le ventilateur %1 pour le contrôle manuel</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count could not be decoded</source>
        <translation>Le nombre de ventilateurs du SMC n’a pas pu être décodé</translation>
    </message>
    <message>
        <source>The SMC&apos;s fan count is more than a Mac has</source>
        <translation>Le nombre de ventilateurs du SMC dépasse ce qu’un Mac peut avoir</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.</source>
        <translation>macOS n’a pas encore confirmé le contrôle de chaque ventilateur (ventilateur %1 toujours en manuel). Aerlo continue d’essayer.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS n’a pas encore confirmé le contrôle de chaque ventilateur (le ventilateur %1 n’a pas pu être vérifié). Aerlo continue d’essayer.</translation>
    </message>
    <message>
        <source>macOS hasn&apos;t confirmed control of every fan (fan %1 still manual; fan %2 couldn&apos;t be checked). Aerlo keeps trying.</source>
        <translation>macOS n’a pas encore confirmé le contrôle de chaque ventilateur (ventilateur %1 toujours en manuel ; le ventilateur %2 n’a pas pu être vérifié). Aerlo continue d’essayer.</translation>
    </message>
    <message>
        <source>The helper is already waiting for approval.</source>
        <translation>Le module d’assistance attend déjà une autorisation.</translation>
    </message>
    <message>
        <source>Authorization to install the helper was refused.</source>
        <translation>L’autorisation d’installer le module d’assistance a été refusée.</translation>
    </message>
    <message>
        <source>Authorization to remove the helper was refused.</source>
        <translation>L’autorisation de supprimer le module d’assistance a été refusée.</translation>
    </message>
    <message>
        <source>Changing the helper needs pkexec, which could not be started: %1</source>
        <translation>Modifier le module d’assistance nécessite pkexec, qui n’a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>systemctl ended with status %1</source>
        <translation>systemctl s’est terminé avec le statut %1</translation>
    </message>
    <message>
        <source>The helper program was not found at %1.</source>
        <translation>Le module d’assistance est introuvable à l’emplacement %1.</translation>
    </message>
    <message>
        <source>Could not save the helper registration: %1</source>
        <translation>Impossible d’enregistrer l’inscription du module d’assistance : %1</translation>
    </message>
    <message>
        <source>Could not remove the helper registration: %1</source>
        <translation>Impossible de supprimer l’inscription du module d’assistance : %1</translation>
    </message>
    <message>
        <source>The login item could not be written: its command holds a control character or text that is not UTF-8, which a desktop entry cannot hold.</source>
        <translation>L’élément de connexion n’a pas pu être écrit : sa commande contient un caractère de contrôle ou du texte qui n’est pas en UTF-8, ce qu’une entrée de bureau ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The login item could not be written: %1</source>
        <translation>L’élément de connexion n’a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>L’élément de connexion n’a pas pu être supprimé : %1</translation>
    </message>
</context>
<context>
    <name>aerlo::fanCheckReminderTexts</name>
    <message>
        <source>It&apos;s been a month since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo n’a pas écouté vos ventilateurs depuis un mois. Une vérification de 10 minutes garde le mode Bruit précis et montre l’état de vos ventilateurs.</translation>
    </message>
    <message>
        <source>It&apos;s been 3 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo n’a pas écouté vos ventilateurs depuis 3 mois. Une vérification de 10 minutes garde le mode Bruit précis et montre l’état de vos ventilateurs.</translation>
    </message>
    <message>
        <source>It&apos;s been 6 months since Aerlo last listened to your fans. A 10-minute check keeps Noise mode accurate and shows how your fans are doing.</source>
        <translation>Aerlo n’a pas écouté vos ventilateurs depuis 6 mois. Une vérification de 10 minutes garde le mode Bruit précis et montre l’état de vos ventilateurs.</translation>
    </message>
    <message>
        <source>Time to Check Your Fans</source>
        <translation>Il est temps de vérifier vos ventilateurs</translation>
    </message>
</context>
<context>
    <name>aerlo::focusTexts</name>
    <message>
        <source>Allow Aerlo to see when a Focus is on.</source>
        <translation>Autorisez Aerlo à voir quand une Concentration est activée.</translation>
    </message>
    <message>
        <source>This desktop&apos;s notification service doesn&apos;t report Do Not Disturb, so Aerlo can&apos;t see when a Focus is on.</source>
        <translation>Le service de notifications de ce bureau ne signale pas Ne pas déranger&#xa0;: Aerlo ne peut donc pas voir quand une Concentration est activée.</translation>
    </message>
    <message>
        <source>No Focus is on right now.</source>
        <translation>Aucune Concentration n’est activée.</translation>
    </message>
    <message>
        <source>A Focus is on, so the settings below apply now.</source>
        <translation>Une Concentration est activée&#xa0;: les réglages ci-dessous s’appliquent maintenant.</translation>
    </message>
    <message>
        <source>A Focus is on.</source>
        <translation>Une Concentration est activée.</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.</source>
        <translation>S’applique dans tous les modes sauf Max tant qu’une Concentration est activée. Une limite plus basse dans les réglages Bruit l’emporte toujours.</translation>
    </message>
    <message>
        <source>Calibrate Noise mode to choose a limit for Focus.</source>
        <translation>Étalonnez le mode Bruit pour choisir une limite en Concentration.</translation>
    </message>
    <message>
        <source>The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the system run the fans, and the limit is lifted if the CPU gets very hot.</source>
        <translation>Le bureau indique à Aerlo si Ne pas déranger est activé, ce qui compte comme une Concentration. «&#xa0;Auto&#xa0;» laisse toujours le système piloter les ventilateurs, et la limite est levée si le processeur devient très chaud.</translation>
    </message>
</context>
<context>
    <name>aerlo::healthTexts</name>
    <message>
        <source>Not Enough Data</source>
        <translation>Pas assez de données</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Bon état</translation>
    </message>
    <message>
        <source>Worth Watching</source>
        <translation>À surveiller</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Attention requise</translation>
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
        <translation>Pas encore vu à pleine vitesse. Aerlo relève sa vitesse maximale chaque fois que ce ventilateur tourne en Max.</translation>
    </message>
    <message>
        <source>%1 RPM at full speed. Aerlo compares once it has a few more weeks.</source>
        <translation>%1 RPM à pleine vitesse. Aerlo comparera une fois quelques semaines de plus écoulées.</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>%1 RPM at full speed, %2 RPM in %3.</source>
        <translation>%1 RPM à pleine vitesse, %2 RPM en %3.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control first.</source>
        <translation>Installez d’abord le module d’assistance dans Contrôle des ventilateurs.</translation>
    </message>
    <message>
        <source>Listens to your fans and saves a record to compare with later.</source>
        <translation>Écoute vos ventilateurs et enregistre un relevé à comparer plus tard.</translation>
    </message>
    <message>
        <source>Last checked %1. It&apos;s a good time to check again.</source>
        <translation>Dernière vérification&#xa0;: %1. C’est le bon moment pour vérifier à nouveau.</translation>
    </message>
    <message>
        <source>Last checked %1. Checking every few months is plenty.</source>
        <translation>Dernière vérification&#xa0;: %1. Une vérification tous les deux ou trois mois suffit.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 relevé</translation>
    </message>
    <message>
        <source>Check your fans once to start tracking their health. Aerlo listens to them at every speed, like calibrating noise.</source>
        <translation>Vérifiez vos ventilateurs une première fois pour suivre leur état. Aerlo les écoute à chaque vitesse, comme pour l’étalonnage du bruit.</translation>
    </message>
    <message>
        <source>One check so far. Check again in a few months, and Aerlo will compare how your fans sound.</source>
        <translation>Une vérification pour l’instant. Vérifiez à nouveau dans quelques mois, et Aerlo comparera le son de vos ventilateurs.</translation>
    </message>
    <message>
        <source>Your fans sound the same as in %1. Nothing to do.</source>
        <translation>Vos ventilateurs sonnent comme en %1. Rien à faire.</translation>
    </message>
    <message>
        <source>Fan %1 reaches a slightly lower top speed than in %2. Keep an eye on it.</source>
        <extracomment>%1 is the fan&apos;s number, %2 a month and year.</extracomment>
        <translation>Le ventilateur %1 atteint une vitesse maximale légèrement inférieure à celle atteinte en %2. Surveillez-le.</translation>
    </message>
    <message>
        <source>A new whine appeared around %1 RPM. Keep an eye on it and check again in a few weeks.</source>
        <translation>Un nouveau sifflement est apparu vers %1 RPM. Surveillez-le et vérifiez à nouveau dans quelques semaines.</translation>
    </message>
    <message>
        <source>Your fans reach a slightly lower top speed than in %1. Check again in a few weeks.</source>
        <translation>Vos ventilateurs atteignent une vitesse maximale légèrement inférieure à celle atteinte en %1. Vérifiez à nouveau dans quelques semaines.</translation>
    </message>
    <message>
        <source>Your fans are a little louder than in %1. Dust may be building up. Check again in a few weeks.</source>
        <translation>Vos ventilateurs sont un peu plus bruyants qu’en %1. De la poussière s’accumule peut-être. Vérifiez à nouveau dans quelques semaines.</translation>
    </message>
    <message>
        <source>Fan %1 no longer reaches its usual top speed. Consider having it looked at.</source>
        <translation>Le ventilateur %1 n’atteint plus sa vitesse maximale habituelle. Pensez à le faire examiner.</translation>
    </message>
    <message>
        <source>Your fans no longer reach their top speed. Consider having them looked at.</source>
        <translation>Vos ventilateurs n’atteignent plus leur vitesse maximale. Pensez à les faire examiner.</translation>
    </message>
    <message>
        <source>Your fans are clearly louder than in %1. Cleaning the vents or having the fans serviced may help.</source>
        <translation>Vos ventilateurs sont nettement plus bruyants qu’en %1. Nettoyer les aérations ou faire réviser les ventilateurs peut aider.</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n relevé</numerusform>
            <numerusform>%n relevés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::noiseSettingsTexts</name>
    <message>
        <source>Not checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>Measures again and combines it with earlier calibrations for a more accurate curve.</source>
        <translation>Mesure à nouveau et combine le résultat aux étalonnages précédents pour une courbe plus précise.</translation>
    </message>
    <message>
        <source>Uses a different microphone, so it starts a new curve. Recalibrate instead.</source>
        <translation>Utilise un autre micro et démarre donc une nouvelle courbe. Réétalonnez plutôt.</translation>
    </message>
    <message>
        <source>Install the helper in Fan Control before calibrating.</source>
        <translation>Installez le module d’assistance dans Contrôle des ventilateurs avant l’étalonnage.</translation>
    </message>
    <message>
        <source>This was measured with %1, but the current microphone is %2. Recalibrate if the setup changed.</source>
        <translation>Mesuré avec %1, mais le micro actuel est %2. Réétalonnez si la configuration a changé.</translation>
    </message>
    <message>
        <source>The number of fans has changed since calibrating. Recalibrate to use Noise mode.</source>
        <translation>Le nombre de ventilateurs a changé depuis l’étalonnage. Réétalonnez pour utiliser le mode Bruit.</translation>
    </message>
    <message>
        <source>The room got %1 dB louder or quieter during calibration. Recalibrating somewhere steadier will be more accurate.</source>
        <translation>Le bruit de la pièce a varié de %1 dB pendant l’étalonnage. Réétalonner dans un endroit plus stable sera plus précis.</translation>
    </message>
    <message>
        <source>This calibration was made before Aerlo weighted sound the way people hear it. Recalibrate for more accurate limits.</source>
        <translation>Cet étalonnage date d’avant qu’Aerlo pondère le son comme l’oreille humaine. Réétalonnez pour des limites plus précises.</translation>
    </message>
    <message>
        <source>Levels are A-weighted and relative to your microphone, shown as dB above the quietest speed.</source>
        <translation>Les niveaux sont pondérés A et relatifs à votre micro, affichés en dB au-dessus de la vitesse la plus silencieuse.</translation>
    </message>
    <message>
        <source>Room noise is removed.</source>
        <translation>Le bruit de la pièce est retiré.</translation>
    </message>
    <message>
        <source>Faded points were close to the room&apos;s own noise, so they&apos;re estimates.</source>
        <translation>Les points estompés étaient proches du bruit propre de la pièce&#xa0;: ce sont des estimations.</translation>
    </message>
    <message>
        <source>Speeds marked with a triangle have a noticeable whine and count as a little louder.</source>
        <translation>Les vitesses marquées d’un triangle ont un sifflement notable et comptent comme un peu plus fortes.</translation>
    </message>
    <message numerus="yes">
        <source>%n calibrations combined</source>
        <translation>
            <numerusform>%n étalonnage combiné</numerusform>
            <numerusform>%n étalonnages combinés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 vitesse</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n vitesse</numerusform>
            <numerusform>%n vitesses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>aerlo::overallProfileTexts</name>
    <message>
        <source>Creating a profile for your Mac…</source>
        <translation>Création d’un profil pour votre Mac…</translation>
    </message>
    <message>
        <source>Waiting for sensors…</source>
        <translation>En attente des capteurs…</translation>
    </message>
    <message>
        <source>Made by %1 for %2 · %3</source>
        <translation>Créé par %1 pour %2 · %3</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile · %1</source>
        <translation>Profil standard d’Aerlo · %1</translation>
    </message>
    <message>
        <source>Made by the local language model for %1 · %2</source>
        <translation>Créé par le modèle de langage local pour %1 · %2</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Châssis</translation>
    </message>
    <message>
        <source>Logic board</source>
        <translation>Carte logique</translation>
    </message>
    <message>
        <source>Cooling assembly</source>
        <translation>Système de refroidissement</translation>
    </message>
    <message>
        <source>Power electronics</source>
        <translation>Électronique d’alimentation</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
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
        <translation>Sans fil et E/S</translation>
    </message>
    <message>
        <source>Large, and holds on to heat for a long time</source>
        <translation>Volumineuse, elle garde la chaleur longtemps</translation>
    </message>
    <message>
        <source>The aluminium body that spreads heat around</source>
        <translation>Le boîtier en aluminium qui répartit la chaleur</translation>
    </message>
    <message>
        <source>Shows how warm it is inside your Mac</source>
        <translation>Indique la chaleur à l’intérieur de votre Mac</translation>
    </message>
    <message>
        <source>Carries heat from the chip out to the air</source>
        <translation>Évacue la chaleur de la puce vers l’air</translation>
    </message>
    <message>
        <source>Warms up steadily while powering your Mac</source>
        <translation>Chauffe régulièrement en alimentant votre Mac</translation>
    </message>
    <message>
        <source>Small parts right next to the chip</source>
        <translation>Petits composants juste à côté de la puce</translation>
    </message>
    <message>
        <source>Warms up when saving and loading files</source>
        <translation>Chauffe lors de l’enregistrement et du chargement de fichiers</translation>
    </message>
    <message>
        <source>Heats up fast; only lasting heat counts</source>
        <translation>Chauffe vite&#xa0;; seule la chaleur durable compte</translation>
    </message>
    <message>
        <source>Small parts that barely affect the whole Mac</source>
        <translation>Petits composants qui influent peu sur l’ensemble du Mac</translation>
    </message>
    <message>
        <source>Limited Accuracy</source>
        <translation>Précision limitée</translation>
    </message>
    <message>
        <source>Few sensors are available, so this is a rough estimate.</source>
        <translation>Peu de capteurs sont disponibles&#xa0;: il s’agit d’une estimation approximative.</translation>
    </message>
    <message>
        <source>Good Accuracy</source>
        <translation>Bonne précision</translation>
    </message>
    <message>
        <source>Sensors cover parts of your Mac.</source>
        <translation>Les capteurs couvrent une partie de votre Mac.</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>Haute précision</translation>
    </message>
    <message>
        <source>Sensors cover most of your Mac.</source>
        <translation>Les capteurs couvrent la majeure partie de votre Mac.</translation>
    </message>
    <message>
        <source>No local language model is set up.</source>
        <translation>Aucun modèle de langage local n’est configuré.</translation>
    </message>
    <message>
        <source>Set up a local language model to get a profile made for your Mac.</source>
        <translation>Configurez un modèle de langage local pour obtenir un profil conçu pour votre Mac.</translation>
    </message>
    <message>
        <source>The language model is still getting ready.</source>
        <translation>Le modèle de langage est encore en préparation.</translation>
    </message>
    <message>
        <source>The language model isn&apos;t available right now.</source>
        <translation>Le modèle de langage n’est pas disponible pour le moment.</translation>
    </message>
    <message>
        <source>The language model couldn&apos;t create a profile, so Aerlo&apos;s standard profile is used.</source>
        <translation>Le modèle de langage n’a pas pu créer de profil : le profil standard d’Aerlo est donc utilisé.</translation>
    </message>
    <message>
        <source>Aerlo&apos;s standard profile for this kind of Mac.</source>
        <translation>Le profil standard d’Aerlo pour ce type de Mac.</translation>
    </message>
    <message>
        <source>%1 adjusted this profile for your Mac.</source>
        <translation>%1 a adapté ce profil à votre Mac.</translation>
    </message>
    <message>
        <source>The local language model adjusted this profile for your Mac.</source>
        <translation>Le modèle de langage local a adapté ce profil à votre Mac.</translation>
    </message>
</context>
<context>
    <name>aerlo::recordTexts</name>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Amélioration</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Vérification de l’état</translation>
    </message>
    <message>
        <source>±%1 dB</source>
        <translation>±%1 dB</translation>
    </message>
    <message>
        <source>In Curve</source>
        <translation>Dans la courbe</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Speeds Measured</source>
        <translation>Vitesses mesurées</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Loudest</source>
        <translation>Le plus fort</translation>
    </message>
    <message>
        <source>+%1 dB above the quietest speed</source>
        <translation>+%1 dB au-dessus de la vitesse la plus silencieuse</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Changed by %1 dB during the check</source>
        <translation>A varié de %1 dB pendant la vérification</translation>
    </message>
    <message>
        <source>Noise Mode</source>
        <translation>Mode Bruit</translation>
    </message>
    <message>
        <source>Part of the curve in use</source>
        <translation>Fait partie de la courbe utilisée</translation>
    </message>
    <message>
        <source>Not part of the curve in use</source>
        <translation>Ne fait pas partie de la courbe utilisée</translation>
    </message>
    <message>
        <source>It&apos;s part of Noise mode&apos;s curve, which is rebuilt from the records left. Fan health won&apos;t compare against it any more.</source>
        <translation>Il fait partie de la courbe du mode Bruit, qui est reconstruite à partir des relevés restants. L’état des ventilateurs ne sera plus comparé à ce relevé.</translation>
    </message>
    <message>
        <source>Fan health won&apos;t compare against it any more.</source>
        <translation>L’état des ventilateurs ne sera plus comparé à ce relevé.</translation>
    </message>
    <message>
        <source>1 speed</source>
        <translation>1 vitesse</translation>
    </message>
    <message numerus="yes">
        <source>%n speeds</source>
        <translation>
            <numerusform>%n vitesse</numerusform>
            <numerusform>%n vitesses</numerusform>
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
        <translation>Batterie</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>The memory&apos;s (RAM&apos;s) temperature, a temperature source.</extracomment>
        <translation>Mémoire</translation>
    </message>
</context>
<context>
    <name>aerlo::temperatureModeTexts</name>
    <message>
        <source>Overall shows how warm your Mac is as a whole.</source>
        <translation>La source «&#xa0;Global&#xa0;» indique la chaleur de votre Mac dans son ensemble.</translation>
    </message>
    <message>
        <source>CPU uses the hottest processor core.</source>
        <translation>La source «&#xa0;CPU&#xa0;» utilise le cœur de processeur le plus chaud.</translation>
    </message>
    <message>
        <source>%1 uses the hottest %1 sensor.</source>
        <translation>La source «&#xa0;%1&#xa0;» utilise son capteur le plus chaud.</translation>
    </message>
    <message>
        <source>Auto is gentle near the target and quick when the temperature is far from it.</source>
        <translation>«&#xa0;Auto&#xa0;» est doux près de la cible et rapide quand la température en est éloignée.</translation>
    </message>
    <message>
        <source>Gradual changes speed slowly and quietly; the temperature can drift for longer.</source>
        <translation>«&#xa0;Progressif&#xa0;» change la vitesse lentement et silencieusement&#xa0;; la température peut dériver plus longtemps.</translation>
    </message>
    <message>
        <source>Fast holds the temperature tightly; fan speed changes are more noticeable.</source>
        <translation>«&#xa0;Rapide&#xa0;» tient la température de près&#xa0;; les changements de vitesse sont plus perceptibles.</translation>
    </message>
    <message>
        <source>Getting ready for %1</source>
        <translation>Préparation pour %1</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Sous la cible</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>À la cible</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gradual</source>
        <translation>Progressif</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Maintien à %1</translation>
    </message>
    <message>
        <source>Not Holding</source>
        <translation>Pas de maintien</translation>
    </message>
    <message>
        <source>Temperature mode is selected, but macOS is controlling the fans.</source>
        <translation>Le mode Température est sélectionné, mais macOS contrôle les ventilateurs.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Auto for Focus</source>
        <translation>Auto en Concentration</translation>
    </message>
    <message>
        <source>Gradual for Focus</source>
        <translation>Progressif en Concentration</translation>
    </message>
    <message>
        <source>Fast for Focus</source>
        <translation>Rapide en Concentration</translation>
    </message>
    <message>
        <source>%1 Targets from %2 to %3. %4</source>
        <extracomment>%1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.</extracomment>
        <translation>%1 Cible réglable de %2 à %3. %4</translation>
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
        <translation>Batterie</translation>
    </message>
    <message>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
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
        <translation>Maintenir</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Below target</source>
        <translation>Sous la cible</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>À la cible</translation>
    </message>
    <message>
        <source>Action failed · Open Aerlo</source>
        <translation>Échec de l’action · Ouvrir Aerlo</translation>
    </message>
    <message>
        <source>Open Aerlo to update</source>
        <translation>Ouvrez Aerlo pour actualiser</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Maintenir %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Keep fan noise under %1</source>
        <translation>Garder le bruit des ventilateurs sous %1</translation>
    </message>
    <message>
        <source>Set fans to %1</source>
        <translation>Régler les ventilateurs à %1</translation>
    </message>
    <message>
        <source>Hold temperature at %1</source>
        <translation>Maintenir la température à %1</translation>
    </message>
</context>
<context>
    <name>aerlo::widgetSettingsTexts</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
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
        <translation>Maintenir</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Maintenir %1</translation>
    </message>
    <message>
        <source>+%1 dB</source>
        <translation>+%1 dB</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Bouton %1, vide</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>Bouton %1, %2</translation>
    </message>
    <message>
        <source>Button %1 · Empty</source>
        <translation>Bouton %1 · Vide</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>Quietest</source>
        <translation>Le plus silencieux</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
</context>
</TS>
