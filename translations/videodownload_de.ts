<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>%1 (version %2)</source>
        <translation>%1 (Version %2)</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsBaseCommon</name>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;. They are kept until the program closes. Check that this file and its folder can be written.</source>
        <translation>Ihre Einstellungen konnten nicht in „%1“ gespeichert werden. Sie bleiben erhalten, bis das Programm beendet wird. Prüfen Sie, ob diese Datei und ihr Ordner beschreibbar sind.</translation>
    </message>
</context>
<context>
    <name>ArchiveLibrary</name>
    <message>
        <source>libarchive, which unpacks the tools, lacks %1: %2</source>
        <translation>In libarchive, das die Werkzeuge entpackt, fehlt %1: %2</translation>
    </message>
    <message>
        <source>libarchive, which unpacks the tools, could not be loaded: %1</source>
        <translation>libarchive, das die Werkzeuge entpackt, konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>ArchiveMember</name>
    <message>
        <source>The archive &quot;%1&quot; could not be read: %2</source>
        <translation>Das Archiv „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; holds no usable program.</source>
        <translation>Das Archiv „%1“ enthält kein brauchbares Programm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; does not hold &quot;%2&quot;.</source>
        <translation>Das Archiv „%1“ enthält „%2“ nicht.</translation>
    </message>
</context>
<context>
    <name>ClassicTexts</name>
    <message>
        <source>Not a video page</source>
        <translation>Keine Videoseite</translation>
    </message>
    <message>
        <source>Asking the video service about the video...</source>
        <translation>Der Videodienst wird nach dem Video gefragt …</translation>
    </message>
    <message>
        <source>The video service offers no stream of this video that can be downloaded this way. The audio track can only be taken out of the video&apos;s FLV streams.</source>
        <translation>Der Videodienst bietet keinen Stream dieses Videos an, der sich auf diese Weise herunterladen lässt. Die Tonspur lässt sich nur aus den FLV-Streams des Videos herauslösen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a video page.

Copy the address of the video&apos;s page from your browser, such as
https://www.youtube.com/watch?v=...
https://youtu.be/...</source>
        <translation>„%1“ ist nicht die Adresse einer Videoseite.

Kopieren Sie die Adresse der Seite des Videos aus Ihrem Browser, etwa
https://www.youtube.com/watch?v=...
https://youtu.be/...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [ADDRESS]</source>
        <translation>Aufruf: %1 [Optionen] [ADRESSE]</translation>
    </message>
    <message>
        <source>Downloads videos from the video service, or their audio tracks as MP3 or AAC files.</source>
        <translation>Lädt Videos vom Videodienst herunter, oder ihre Tonspuren als MP3- oder AAC-Dateien.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>The address of a video page, to put into the address box.</source>
        <translation>Die Adresse einer Videoseite, die in das Adressfeld eingetragen wird.</translation>
    </message>
</context>
<context>
    <name>DownloadNotification</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DownloadTask</name>
    <message>
        <source>The file &quot;%1&quot; is not there any more. It may have been moved or deleted.</source>
        <translation>Die Datei „%1“ ist nicht mehr vorhanden. Sie wurde möglicherweise verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Neither a file manager nor any other program could be started to show the folder of &quot;%1&quot;.</source>
        <translation>Weder ein Dateimanager noch ein anderes Programm konnte gestartet werden, um den Ordner von „%1“ zu zeigen.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;. Open it from the file browser with a program of your choice.</source>
        <translation>Kein Programm konnte „%1“ öffnen. Öffnen Sie die Datei im Dateimanager mit einem Programm Ihrer Wahl.</translation>
    </message>
</context>
<context>
    <name>DownloadTexts</name>
    <message>
        <source>No address</source>
        <translation>Keine Adresse</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Downloading from the video service</source>
        <translation>Download vom Videodienst</translation>
    </message>
    <message>
        <source>Download: </source>
        <translation>Download: </translation>
    </message>
    <message>
        <source>The video service sent almost nothing (fewer than 4 bytes) for &quot;%1&quot;, so nothing was kept. Try again later or choose another stream.</source>
        <translation>Der Videodienst hat für „%1“ fast nichts gesendet (weniger als 4 Bytes), daher wurde nichts behalten. Versuchen Sie es später noch einmal oder wählen Sie einen anderen Stream.</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; did not succeed: </source>
        <translation>Der Download von „%1“ ist fehlgeschlagen: </translation>
    </message>
    <message>
        <source>The video has no audio track.</source>
        <translation>Das Video hat keine Tonspur.</translation>
    </message>
    <message>
        <source>No audio could be taken out of the video for &quot;%1&quot;, so no file was kept.

%2</source>
        <translation>Für „%1“ konnte kein Ton aus dem Video herausgelöst werden, daher wurde keine Datei behalten.

%2</translation>
    </message>
    <message>
        <source>the downloaded data is not there any more. It may have been deleted.</source>
        <translation>Die heruntergeladenen Daten sind nicht mehr vorhanden. Sie wurden möglicherweise gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be downloaded into: it is not an ordinary file but %2. Choose a file.</source>
        <translation>In „%1“ kann nicht heruntergeladen werden: Es ist keine gewöhnliche Datei, sondern %2. Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>The download of &quot;%2&quot; is writing &quot;%1&quot; right now (into &quot;%3&quot;). Choose another file, or wait until that download has ended.</source>
        <translation>Der Download von „%2“ schreibt gerade „%1“ (in „%3“). Wählen Sie eine andere Datei oder warten Sie, bis dieser Download beendet ist.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be created: %2.</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>downloaded for &quot;%1&quot;</source>
        <translation>downloaded for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Taking the audio track out of the video...</source>
        <translation>Die Tonspur wird aus dem Video genommen...</translation>
    </message>
    <message>
        <source>Paste or type the address of a video page first, such as
https://www.youtube.com/watch?v=...
https://youtu.be/...</source>
        <translation>Fügen Sie zuerst die Adresse einer Videoseite ein oder geben Sie sie ein, etwa
https://www.youtube.com/watch?v=...
https://youtu.be/...</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>The file &quot;%1&quot; cannot be created: %2.</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The server answered with %1.</source>
        <translation>Der Server antwortete mit %1.</translation>
    </message>
    <message>
        <source>The download stopped: no data arrived for %1 seconds.</source>
        <translation>Der Download brach ab: %1 Sekunden lang kamen keine Daten an.</translation>
    </message>
    <message>
        <source>The connection was closed after %1 of %2 bytes.</source>
        <translation>Die Verbindung wurde nach %1 von %2 Bytes geschlossen.</translation>
    </message>
    <message>
        <source>The connection was closed after %1 bytes.</source>
        <translation>Die Verbindung wurde nach %1 Bytes geschlossen.</translation>
    </message>
    <message>
        <source>The download failed: %1.</source>
        <translation>Der Download ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The server redirected the download too often (%1 times in a row).</source>
        <translation>Der Server hat den Download zu oft umgeleitet (%1-mal hintereinander).</translation>
    </message>
    <message>
        <source>The server redirected the download to &quot;%1&quot;, which is not a web address.</source>
        <translation>Der Server hat den Download nach „%1“ umgeleitet, und das ist keine Webadresse.</translation>
    </message>
    <message>
        <source>The file on the server changed again and again during the download.</source>
        <translation>Die Datei auf dem Server hat sich während des Downloads immer wieder geändert.</translation>
    </message>
</context>
<context>
    <name>HttpStatus</name>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>HTTP status %1 (%2)</source>
        <translation>HTTP-Status %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Try again</source>
        <translation>Noch einmal versuchen</translation>
    </message>
</context>
<context>
    <name>MessageDisplay</name>
    <message>
        <source>An unknown error occurred. The last action may not have been completed.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Die letzte Aktion wurde möglicherweise nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>Platform::SaveFileDialogWindow</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.
Check the file name and try again.</source>
        <translation>Der Ordner „%1“ existiert nicht.
Prüfen Sie den Dateinamen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file.
Choose a shorter name and try again.</source>
        <translation>Der Name „%1“ ist für eine Datei zu lang.
Wählen Sie einen kürzeren Namen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Note on the choices</source>
        <translation>Hinweis zur Auswahl</translation>
    </message>
</context>
<context>
    <name>ProgressDetail</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>, %1/s</source>
        <translation>, %1/s</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, noch %1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy %1 could not be reached: %2.</source>
        <translation>Der Proxy %1 war nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>The proxy %1 failed: %2.</source>
        <translation>Der Proxy %1 meldete einen Fehler: %2.</translation>
    </message>
</context>
<context>
    <name>Quintrel::AppFramework::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Hilfe zu %1</translation>
    </message>
</context>
<context>
    <name>Quintrel::AppFramework::SingleInstance</name>
    <message>
        <source>%1 is already running, but it does not answer. Close it, or end it where it hangs, and start %1 again.</source>
        <translation>%1 läuft bereits, antwortet aber nicht. Schließen Sie es, oder beenden Sie es, wo es hängt, und starten Sie %1 erneut.</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Core::HeaderLimit</name>
    <message>
        <source>The server did not send the headers of its answer within %1 seconds.</source>
        <translation>Der Server hat die Kopfzeilen seiner Antwort nicht innerhalb von %1 Sekunden gesendet.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KiB of headers with its answer.</source>
        <translation>Der Server hat mit seiner Antwort mehr als %1 KiB Kopfzeilen gesendet.</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Core::HttpReply</name>
    <message>
        <source>This system has no TLS library for the https address.</source>
        <translation>Diesem System fehlt eine TLS-Bibliothek für die https-Adresse.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KiB of headers.</source>
        <translation>Der Server hat mehr als %1 KiB Kopfzeilen gesendet.</translation>
    </message>
    <message>
        <source>The server did not answer in HTTP.</source>
        <translation>Der Server hat nicht in HTTP geantwortet.</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <translation>Das Protokoll &quot;%1&quot; ist unbekannt</translation>
    </message>
    <message>
        <source>Insecure redirect</source>
        <translation>Unsichere Umleitung</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Umleitungen</translation>
    </message>
    <message>
        <source>The server stated the length of its answer as &quot;%1&quot;.</source>
        <translation>Der Server hat die Länge seiner Antwort als &quot;%1&quot; angegeben.</translation>
    </message>
    <message>
        <source>The server broke the rules of a body sent in chunks.</source>
        <translation>Der Server hat die Regeln einer in Stücken gesendeten Antwort verletzt.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Rechner %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>Beim Herunterladen von %1 trat ein Fehler auf - Die Antwort des Servers ist: %2</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Core::ReleaseFetch</name>
    <message>
        <source>The server of &quot;%1&quot; stopped answering.</source>
        <translation>Der Server von „%1“ antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no https address; nothing was downloaded.</source>
        <translation>„%1“ ist keine https-Adresse; es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; was sent on to &quot;%2&quot;, which is no https address.</source>
        <translation>Der Download von „%1“ wurde nach „%2“ weitergeleitet, und das ist keine https-Adresse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; answered with far more than a release&apos;s list.</source>
        <translation>„%1“ antwortete mit weit mehr als der Liste einer Veröffentlichung.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not name a release.</source>
        <translation>„%1“ nannte keine Veröffentlichung.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; answered with HTTP status %2.</source>
        <translation>„%1“ antwortete mit dem HTTP-Status %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be downloaded: %2</source>
        <translation>„%1“ konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Core::ToolInstaller</name>
    <message>
        <source>The release page of %1 named no release.</source>
        <translation>Die Veröffentlichungsseite von %1 nannte keine Veröffentlichung.</translation>
    </message>
    <message>
        <source>The release&apos;s signed list of checksums does not list &quot;%1&quot;.</source>
        <translation>Die signierte Prüfsummenliste der Veröffentlichung führt „%1“ nicht auf.</translation>
    </message>
    <message>
        <source>The release&apos;s checksum file of &quot;%1&quot; holds no checksum.</source>
        <translation>Die Prüfsummendatei der Veröffentlichung zu „%1“ enthält keine Prüfsumme.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The downloaded &quot;%1&quot; does not match its release&apos;s checksum: it is damaged or incomplete, and it was deleted.</source>
        <translation>Das heruntergeladene „%1“ passt nicht zur Prüfsumme seiner Veröffentlichung: Es ist beschädigt oder unvollständig und wurde gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be put in place.</source>
        <translation>„%1“ konnte nicht an seinen Platz gebracht werden.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Core::WebClient</name>
    <message>
        <source>The server sent the whole file again; starting over</source>
        <translation>Der Server hat die ganze Datei erneut gesendet; der Download beginnt von vorn</translation>
    </message>
    <message>
        <source>No data for %1 s</source>
        <translation>Seit %1 s keine Daten</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s (attempt %3 of %4)</source>
        <translation>%1; neuer Versuch in %2 s (Versuch %3 von %4)</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Core::YtDlpDownloadClient</name>
    <message>
        <source>No folder for yt-dlp&apos;s work could be made beside &quot;%1&quot;: %2</source>
        <translation>Neben „%1“ konnte kein Arbeitsordner für yt-dlp angelegt werden: %2</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s work file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Arbeitsdatei „%1“ von yt-dlp konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>This client is still busy with another download.</source>
        <translation>Dieser Client ist noch mit einem anderen Download beschäftigt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be created: %2</source>
        <translation>„%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>yt-dlp stopped unexpectedly during the download.</source>
        <translation>yt-dlp wurde während des Downloads unerwartet beendet.</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit status %1 without saying why.</source>
        <translation>yt-dlp endete mit dem Exit-Status %1, ohne einen Grund zu nennen.</translation>
    </message>
    <message>
        <source>yt-dlp finished without naming the file it downloaded.</source>
        <translation>yt-dlp wurde beendet, ohne die heruntergeladene Datei zu nennen.</translation>
    </message>
    <message>
        <source>The file that yt-dlp downloaded is not there.</source>
        <translation>Die von yt-dlp heruntergeladene Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The downloaded file could not be moved to &quot;%1&quot;: %2</source>
        <translation>Die heruntergeladene Datei konnte nicht nach „%1“ verschoben werden: %2</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit status %1: %2</source>
        <translation>yt-dlp endete mit dem Exit-Status %1: %2</translation>
    </message>
    <message>
        <source>The video service makes this download wait %1 s.</source>
        <translation>Der Videodienst lässt diesen Download %1 s warten.</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Presentation::DownloadPanel</name>
    <message>
        <source>Download a video</source>
        <translation>Ein Video herunterladen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Copy or paste a video address</source>
        <translation>Videoadresse kopieren oder einfügen</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>Videoadresse</translation>
    </message>
    <message>
        <source>Copy a video address anywhere and it appears here.</source>
        <translation>Kopieren Sie irgendwo eine Videoadresse, und sie erscheint hier.</translation>
    </message>
    <message>
        <source>Paste the address from the clipboard</source>
        <translation>Die Adresse aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Download the video or its audio track</source>
        <translation>Das Video oder seine Tonspur herunterladen</translation>
    </message>
    <message>
        <source>%1 (version %2)</source>
        <translation>%1 (Version %2)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Presentation::DownloadProgressWindow</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Open the downloaded file</source>
        <translation>Die heruntergeladene Datei öffnen</translation>
    </message>
    <message>
        <source>Show the downloaded file in its folder</source>
        <translation>Die heruntergeladene Datei in ihrem Ordner zeigen</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>Cancel the download of &quot;%1&quot;?
What has been downloaded so far is deleted.</source>
        <translation>Den Download von „%1“ abbrechen?
Was bisher heruntergeladen wurde, wird gelöscht.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Presentation::MainViewModel</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browse for Output Folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>Reset to Default Output</source>
        <translation>Auf Standard-Ausgabeordner zurücksetzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>No output folder has been chosen yet. Choose one with &quot;Browse for Output Folder&quot; first.</source>
        <translation>Es wurde noch kein Ausgabeordner gewählt. Wählen Sie zuerst einen mit „Ausgabeordner wählen“.</translation>
    </message>
    <message>
        <source>The output folder cannot be opened. It may have been moved or deleted; choose it again with &quot;Browse for Output Folder&quot;.</source>
        <translation>Der Ausgabeordner kann nicht geöffnet werden. Er wurde möglicherweise verschoben oder gelöscht; wählen Sie ihn erneut mit „Ausgabeordner wählen“.</translation>
    </message>
    <message>
        <source>There is no default output folder to go back to, so the output folder stays as it is.</source>
        <translation>Es gibt keinen Standard-Ausgabeordner, zu dem zurückgekehrt werden kann, daher bleibt der Ausgabeordner, wie er ist.</translation>
    </message>
    <message>
        <source>The help cannot be shown because the program has not finished starting.</source>
        <translation>Die Hilfe kann nicht angezeigt werden, weil das Programm noch nicht fertig gestartet ist.</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Presentation::MainWindow</name>
    <message numerus="yes">
        <source>Downloads still running: %n.
Closing cancels them and deletes their unfinished files. Close anyway?</source>
        <translation>
            <numerusform>Noch %n Download läuft.
Beim Schließen wird er abgebrochen und seine unfertige Datei gelöscht. Trotzdem schließen?</numerusform>
            <numerusform>Noch %n Downloads laufen.
Beim Schließen werden sie abgebrochen und ihre unfertigen Dateien gelöscht. Trotzdem schließen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Menüband</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Presentation::StreamSourceMenu</name>
    <message>
        <source>Stream source</source>
        <translation>Stream-Quelle</translation>
    </message>
    <message>
        <source>Download videos through</source>
        <translation>Videos herunterladen über</translation>
    </message>
    <message>
        <source>&amp;Automatic: yt-dlp when it is found, else the classic interface</source>
        <translation>&amp;Automatisch: yt-dlp, wenn es gefunden wird, sonst die klassische Schnittstelle</translation>
    </message>
    <message>
        <source>The video service&apos;s &amp;classic interface</source>
        <translation>Die &amp;klassische Schnittstelle des Videodienstes</translation>
    </message>
    <message>
        <source>&amp;yt-dlp</source>
        <translation>&amp;yt-dlp</translation>
    </message>
    <message>
        <source>Looking for yt-dlp...</source>
        <translation>yt-dlp wird gesucht …</translation>
    </message>
    <message>
        <source>yt-dlp of unknown version: %1</source>
        <translation>yt-dlp in unbekannter Version: %1</translation>
    </message>
    <message>
        <source>yt-dlp %1: %2</source>
        <translation>yt-dlp %1: %2</translation>
    </message>
    <message>
        <source>Coo&amp;kies from:</source>
        <translation>&amp;Cookies von:</translation>
    </message>
    <message>
        <source>Cookies from a browser, for yt-dlp</source>
        <translation>Cookies aus einem Browser, für yt-dlp</translation>
    </message>
    <message>
        <source>yt-dlp takes the video service&apos;s cookies from this browser, for videos it shows only to a visitor it knows. They go nowhere else.</source>
        <translation>yt-dlp nimmt die Cookies des Videodienstes aus diesem Browser, für Videos, die er nur bekannten Besuchern zeigt. Sie gehen nirgendwo anders hin.</translation>
    </message>
    <message>
        <source>no browser</source>
        <translation>kein Browser</translation>
    </message>
    <message>
        <source>No yt-dlp was found. Get the program&apos;s own below, install one (&quot;pipx install yt-dlp&quot;), or set its path as YtDlpPath in %1.</source>
        <translation>Es wurde kein yt-dlp gefunden. Holen Sie unten das eigene des Programms, installieren Sie eines („pipx install yt-dlp“), oder tragen Sie seinen Pfad als YtDlpPath in %1 ein.</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Presentation::ToolDownloadWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Getting the tools</source>
        <translation>Die Werkzeuge werden geholt</translation>
    </message>
    <message>
        <source>Progress of the tool&apos;s download</source>
        <translation>Fortschritt des Downloads des Werkzeugs</translation>
    </message>
    <message>
        <source>Cancel the tool&apos;s download</source>
        <translation>Den Download des Werkzeugs abbrechen</translation>
    </message>
    <message>
        <source>The tools could not be got</source>
        <translation>Die Werkzeuge konnten nicht geholt werden</translation>
    </message>
    <message>
        <source>Getting %1 from its official release...</source>
        <translation>%1 wird aus seiner offiziellen Veröffentlichung geholt …</translation>
    </message>
    <message>
        <source>%1 could not be got (%2): %3
The %1 that was there, if any, is kept.</source>
        <translation>%1 konnte nicht geholt werden (%2): %3
Das vorhandene %1, falls eines da war, bleibt erhalten.</translation>
    </message>
    <message>
        <source>network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>disk</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>dieser Rechner</translation>
    </message>
</context>
<context>
    <name>Quintrel::VideoDownload::Presentation::ToolsMenu</name>
    <message>
        <source>Keep the tools &amp;up to date</source>
        <translation>Die Werkzeuge a&amp;ktuell halten</translation>
    </message>
    <message>
        <source>The program&apos;s own tools</source>
        <translation>Die eigenen Werkzeuge des Programms</translation>
    </message>
    <message>
        <source>yt-dlp c&amp;hannel:</source>
        <translation>yt-dlp-&amp;Kanal:</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s release channel</source>
        <translation>Veröffentlichungskanal von yt-dlp</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>Keep the tools up to date</source>
        <translation>Die Werkzeuge aktuell halten</translation>
    </message>
    <message>
        <source>Once a day, after the start, the program asks the tools&apos; release pages for newer versions and replaces a tool when no download runs through it.</source>
        <translation>Einmal am Tag fragt das Programm nach dem Start die Veröffentlichungsseiten der Werkzeuge nach neueren Versionen und ersetzt ein Werkzeug, wenn kein Download darüber läuft.</translation>
    </message>
    <message>
        <source>Update &amp;now</source>
        <translation>&amp;Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Get yt-dlp and Deno</source>
        <translation>yt-dlp und Deno &amp;holen</translation>
    </message>
    <message>
        <source>%1: not got yet</source>
        <translation>%1: noch nicht geholt</translation>
    </message>
    <message>
        <source>%1 %2 from %3, last checked %4</source>
        <translation>%1 %2 von %3, zuletzt geprüft %4</translation>
    </message>
</context>
<context>
    <name>Quintrel::Windows::Forms::Ribbons::RibbonFormBase</name>
    <message>
        <source>Keep on top</source>
        <translation>Im Vordergrund halten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Quintrel::Windows::Forms::Widgets::TaskProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
</context>
<context>
    <name>ReleaseSite</name>
    <message>
        <source>&quot;%1&quot; cannot be the address of the tools&apos; releases (ToolReleases): it must be an https address, or http on this machine.</source>
        <translation>„%1“ kann nicht die Adresse der Veröffentlichungen der Werkzeuge sein (ToolReleases): Sie muss eine https-Adresse sein, oder http auf diesem Rechner.</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>The signature could not be checked: &quot;%1&quot; could not be written: %2</source>
        <translation>Die Signatur konnte nicht geprüft werden: „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The signature could not be checked: gpgv is not installed (Debian package gpgv).</source>
        <translation>Die Signatur konnte nicht geprüft werden: gpgv ist nicht installiert (Debian-Paket gpgv).</translation>
    </message>
    <message>
        <source>The signature could not be checked: the program&apos;s signing key is unreadable.</source>
        <translation>Die Signatur konnte nicht geprüft werden: Der Signaturschlüssel des Programms ist unlesbar.</translation>
    </message>
    <message>
        <source>The signature could not be checked: no work folder in &quot;%1&quot;: %2</source>
        <translation>Die Signatur konnte nicht geprüft werden: kein Arbeitsordner in „%1“: %2</translation>
    </message>
    <message>
        <source>The signature could not be checked: gpgv did not answer.</source>
        <translation>Die Signatur konnte nicht geprüft werden: gpgv antwortete nicht.</translation>
    </message>
    <message>
        <source>The release&apos;s signature was not made with the publisher&apos;s key.</source>
        <translation>Die Signatur der Veröffentlichung wurde nicht mit dem Schlüssel des Herausgebers erstellt.</translation>
    </message>
    <message>
        <source>The release&apos;s signature does not match its list of checksums.</source>
        <translation>Die Signatur der Veröffentlichung passt nicht zu ihrer Prüfsummenliste.</translation>
    </message>
</context>
<context>
    <name>StreamFilterEntries</name>
    <message>
        <source>FLV 240p, MP3 sound (*.flv)|*.flv|</source>
        <translation>FLV 240p, MP3-Ton (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV 270p, MP3 sound (*.flv)|*.flv|</source>
        <translation>FLV 270p, MP3-Ton (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>3GP 176×144, AMR sound (*.3gp)|*.3gp|</source>
        <translation>3GP 176×144, AMR-Ton (*.3gp)|*.3gp|</translation>
    </message>
    <message>
        <source>3GP 176×144, AAC sound (*.3gp)|*.3gp|</source>
        <translation>3GP 176×144, AAC-Ton (*.3gp)|*.3gp|</translation>
    </message>
    <message>
        <source>MP4 360p (*.mp4)|*.mp4|</source>
        <translation>MP4 360p (*.mp4)|*.mp4|</translation>
    </message>
    <message>
        <source>MP4 720p (*.mp4)|*.mp4|</source>
        <translation>MP4 720p (*.mp4)|*.mp4|</translation>
    </message>
    <message>
        <source>FLV 360p, AAC sound (*.flv)|*.flv|</source>
        <translation>FLV 360p, AAC-Ton (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV 480p, AAC sound (*.flv)|*.flv|</source>
        <translation>FLV 480p, AAC-Ton (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>3GP 320×240 (*.3gp)|*.3gp|</source>
        <translation>3GP 320×240 (*.3gp)|*.3gp|</translation>
    </message>
    <message>
        <source>MP4 1080p (*.mp4)|*.mp4|</source>
        <translation>MP4 1080p (*.mp4)|*.mp4|</translation>
    </message>
    <message>
        <source>MP4 3072p, original size (*.mp4)|*.mp4|</source>
        <translation>MP4 3072p, Originalgröße (*.mp4)|*.mp4|</translation>
    </message>
    <message>
        <source>WebM 360p (*.webm)|*.webm|</source>
        <translation>WebM 360p (*.webm)|*.webm|</translation>
    </message>
    <message>
        <source>WebM 480p (*.webm)|*.webm|</source>
        <translation>WebM 480p (*.webm)|*.webm|</translation>
    </message>
    <message>
        <source>WebM 720p (*.webm)|*.webm|</source>
        <translation>WebM 720p (*.webm)|*.webm|</translation>
    </message>
    <message>
        <source>WebM 1080p (*.webm)|*.webm|</source>
        <translation>WebM 1080p (*.webm)|*.webm|</translation>
    </message>
    <message>
        <source>MP4 360p 3D (*.mp4)|*.mp4|</source>
        <translation>MP4 360p 3D (*.mp4)|*.mp4|</translation>
    </message>
    <message>
        <source>MP4 720p 3D (*.mp4)|*.mp4|</source>
        <translation>MP4 720p 3D (*.mp4)|*.mp4|</translation>
    </message>
    <message>
        <source>MP3 audio of the 240p stream (*.mp3)|*.mp3|</source>
        <translation>MP3-Ton des 240p-Streams (*.mp3)|*.mp3|</translation>
    </message>
    <message>
        <source>MP3 audio of the 270p stream (*.mp3)|*.mp3|</source>
        <translation>MP3-Ton des 270p-Streams (*.mp3)|*.mp3|</translation>
    </message>
    <message>
        <source>AAC audio of the 360p stream (*.aac)|*.aac|</source>
        <translation>AAC-Ton des 360p-Streams (*.aac)|*.aac|</translation>
    </message>
    <message>
        <source>AAC audio of the 480p stream (*.aac)|*.aac|</source>
        <translation>AAC-Ton des 480p-Streams (*.aac)|*.aac|</translation>
    </message>
</context>
<context>
    <name>SynchronousHttpGet</name>
    <message>
        <source>%1 redirected the request too often (%2 times in a row).</source>
        <translation>%1 hat die Anfrage zu oft umgeleitet (%2-mal hintereinander).</translation>
    </message>
    <message>
        <source>%1 redirected the request to &quot;%2&quot;, which is not a web address.</source>
        <translation>%1 hat die Anfrage nach „%2“ umgeleitet, und das ist keine Webadresse.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than %2 MiB, far more than was asked for.</source>
        <translation>Die Antwort von %1 ist größer als %2 MiB, weit mehr als angefragt.</translation>
    </message>
    <message>
        <source>%1 answered with %2.</source>
        <translation>%1 antwortete mit %2.</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 seconds.</source>
        <translation>%1 hat %2 Sekunden lang keine Daten gesendet.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2.</source>
        <translation>%1 war nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>%1 did not send its whole answer within %2 seconds.</source>
        <translation>%1 hat seine Antwort nicht innerhalb von %2 Sekunden vollständig gesendet.</translation>
    </message>
</context>
<context>
    <name>ToolOffer</name>
    <message>
        <source>Get the tools</source>
        <translation>Die Werkzeuge holen</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Nicht mehr fragen</translation>
    </message>
    <message>
        <source>(%1 MB)</source>
        <translation>(%1 MB)</translation>
    </message>
    <message>
        <source>Get yt-dlp and Deno from their official releases%1?</source>
        <translation>yt-dlp und Deno aus ihren offiziellen Veröffentlichungen holen%1?</translation>
    </message>
    <message>
        <source>Get Deno from its official release%1?</source>
        <translation>Deno aus seiner offiziellen Veröffentlichung holen%1?</translation>
    </message>
    <message>
        <source>Get yt-dlp from its official release%1?</source>
        <translation>yt-dlp aus seiner offiziellen Veröffentlichung holen%1?</translation>
    </message>
    <message>
        <source>The program checks their signatures and checksums, keeps them in its own folder and can keep them up to date.</source>
        <translation>Das Programm prüft ihre Signaturen und Prüfsummen, bewahrt sie in einem eigenen Ordner auf und kann sie aktuell halten.</translation>
    </message>
    <message>
        <source>No yt-dlp was found, and the video service is reached through yt-dlp.</source>
        <translation>Es wurde kein yt-dlp gefunden, und der Videodienst wird über yt-dlp erreicht.</translation>
    </message>
    <message>
        <source>The yt-dlp found (%1) is too old for the video service.</source>
        <translation>Das gefundene yt-dlp (%1) ist zu alt für den Videodienst.</translation>
    </message>
    <message>
        <source>yt-dlp needs a JavaScript runtime (Deno) for the video service, and none was found.</source>
        <translation>yt-dlp braucht für den Videodienst eine JavaScript-Laufzeitumgebung (Deno), und es wurde keine gefunden.</translation>
    </message>
    <message>
        <source>Update yt-dlp from its official release%1?</source>
        <translation>yt-dlp aus seiner offiziellen Veröffentlichung aktualisieren%1?</translation>
    </message>
    <message>
        <source>The program&apos;s yt-dlp (%1) is more than 90 days old, and a newer one (%2) is out.</source>
        <translation>Das yt-dlp des Programms (%1) ist älter als 90 Tage, und ein neueres (%2) ist erschienen.</translation>
    </message>
</context>
<context>
    <name>ToolRecord</name>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ToolRelease</name>
    <message>
        <source>yt-dlp&apos;s release for this machine (%1) needs python3 3.10 or later, and no python3 was found.</source>
        <translation>Die Veröffentlichung von yt-dlp für diesen Rechner (%1) braucht python3 3.10 oder neuer, und es wurde kein python3 gefunden.</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s release for this machine (%1) needs python3 3.10 or later, and the python3 found is older (%2).</source>
        <translation>Die Veröffentlichung von yt-dlp für diesen Rechner (%1) braucht python3 3.10 oder neuer, und das gefundene python3 ist älter (%2).</translation>
    </message>
</context>
<context>
    <name>ToolsFolder</name>
    <message>
        <source>The tools&apos; folder &quot;%1&quot; could not be made.</source>
        <translation>Der Ordner der Werkzeuge „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The tools&apos; folder &quot;%1&quot; could not be made private to you.</source>
        <translation>Der Ordner der Werkzeuge „%1“ konnte nicht nur für Sie zugänglich gemacht werden.</translation>
    </message>
</context>
<context>
    <name>UnfinishedDownloads</name>
    <message>
        <source>Removed the unfinished files of a download that was cut off when the program last ended.</source>
        <translation>Die unfertigen Dateien eines Downloads, der beim letzten Beenden des Programms abgebrochen wurde, wurden entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>Removed the unfinished files of %n downloads that were cut off when the program last ended.</source>
        <translation>
            <numerusform>Die unfertigen Dateien von %n Download, der beim letzten Beenden des Programms abgebrochen wurde, wurden entfernt.</numerusform>
            <numerusform>Die unfertigen Dateien von %n Downloads, die beim letzten Beenden des Programms abgebrochen wurden, wurden entfernt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDownloadAppContext</name>
    <message>
        <source>Copy the address of a video page, or paste it into the address box. Then press the video button to download the video, or the audio button to save its sound track as an MP3 or AAC file. Choose the stream and the file in the save dialog; each download shows its progress in a window of its own, where it can be cancelled. Once complete, the window names the file, its folder and its size, and offers to open the file or to show it in its folder. A download that ends while you look elsewhere is also told by the desktop&apos;s notifications.

Keys: F1 shows this help. Ctrl+Q quits; while downloads run, it asks first. Alt with an underlined letter presses that button. In a download&apos;s window, Escape asks whether to cancel the running download, and closes the window of a finished one.

The Menu button chooses the stream source (automatic, the video service&apos;s classic interface, or yt-dlp), shows which yt-dlp is used, and chooses the browser whose cookies yt-dlp takes for videos that ask who is watching. It also shows the program&apos;s own tools, yt-dlp and Deno: it gets them from their official releases with your yes, checks their signatures and checksums, keeps them in %2 and, if you choose, up to date.

Files: the save dialog opens in the folder you saved to last, at first in your download folder. For the audio track, the video is downloaded beside the chosen file first and removed once its sound track is out. An existing file is replaced only once its replacement is complete.

Settings are stored at once in %1. Starting the program again while it runs brings its window forward, with the address given.</source>
        <translation>Kopieren Sie die Adresse einer Videoseite, oder fügen Sie sie in das Adressfeld ein. Drücken Sie dann die Video-Schaltfläche, um das Video herunterzuladen, oder die Audio-Schaltfläche, um seine Tonspur als MP3- oder AAC-Datei zu speichern. Wählen Sie den Stream und die Datei im Speichern-Dialog; jeder Download zeigt seinen Fortschritt in einem eigenen Fenster, in dem er abgebrochen werden kann. Ist er abgeschlossen, nennt das Fenster die Datei, ihren Ordner und ihre Größe und bietet an, die Datei zu öffnen oder in ihrem Ordner zu zeigen. Ein Download, der endet, während Sie woanders hinsehen, wird auch in den Benachrichtigungen des Desktops gemeldet.

Tasten: F1 zeigt diese Hilfe. Strg+Q beendet das Programm; während Downloads laufen, fragt es zuerst. Alt mit einem unterstrichenen Buchstaben drückt diese Schaltfläche. Im Fenster eines Downloads fragt Escape, ob der laufende Download abgebrochen werden soll, und schließt das Fenster eines fertigen.

Die Menü-Schaltfläche wählt die Stream-Quelle (automatisch, die klassische Schnittstelle des Videodienstes oder yt-dlp), zeigt, welches yt-dlp verwendet wird, und wählt den Browser, dessen Cookies yt-dlp für Videos nimmt, die fragen, wer zusieht. Es zeigt auch die eigenen Werkzeuge des Programms, yt-dlp und Deno: Mit Ihrer Zustimmung holt es sie aus ihren offiziellen Veröffentlichungen, prüft ihre Signaturen und Prüfsummen, bewahrt sie in %2 auf und hält sie, wenn Sie es wählen, aktuell.

Dateien: Der Speichern-Dialog öffnet sich in dem Ordner, in den Sie zuletzt gespeichert haben, anfangs in Ihrem Download-Ordner. Für die Tonspur wird das Video zuerst neben die gewählte Datei heruntergeladen und entfernt, sobald seine Tonspur herausgenommen ist. Eine vorhandene Datei wird erst ersetzt, wenn ihr Ersatz vollständig ist.

Einstellungen werden sofort in %1 gespeichert. Wird das Programm erneut gestartet, während es läuft, holt es sein Fenster mit der übergebenen Adresse nach vorn.</translation>
    </message>
</context>
<context>
    <name>VideoInfo</name>
    <message>
        <source>Entry %1 of the video service&apos;s stream list %2.</source>
        <translation>Eintrag %1 der Stream-Liste des Videodienstes %2.</translation>
    </message>
    <message>
        <source>has no valid address</source>
        <translation>hat keine gültige Adresse</translation>
    </message>
    <message>
        <source>Entry %1 of the video service&apos;s stream list points to a &quot;%2:&quot; address, not to a web address.</source>
        <translation>Eintrag %1 der Stream-Liste des Videodienstes verweist auf eine „%2:“-Adresse, nicht auf eine Webadresse.</translation>
    </message>
    <message>
        <source>has an address without a host</source>
        <translation>hat eine Adresse ohne Host</translation>
    </message>
    <message>
        <source>has no format code</source>
        <translation>hat keinen Formatcode</translation>
    </message>
    <message>
        <source>Entry %1 of the video service&apos;s stream list has the format code &quot;%2&quot;, which is not a number from 0 to 255.</source>
        <translation>Eintrag %1 der Stream-Liste des Videodienstes hat den Formatcode „%2“, und das ist keine Zahl von 0 bis 255.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete web address.</source>
        <translation>„%1“ ist keine vollständige Webadresse.</translation>
    </message>
    <message>
        <source>The video service gives no information about this video.</source>
        <translation>Der Videodienst gibt keine Auskunft über dieses Video.</translation>
    </message>
    <message>
        <source>The video service&apos;s answer holds no title for this video.</source>
        <translation>Die Antwort des Videodienstes enthält keinen Titel für dieses Video.</translation>
    </message>
    <message>
        <source>The video service&apos;s answer holds no list of streams for this video.</source>
        <translation>Die Antwort des Videodienstes enthält keine Stream-Liste für dieses Video.</translation>
    </message>
    <message>
        <source>has no quality</source>
        <translation>hat keine Qualitätsangabe</translation>
    </message>
</context>
<context>
    <name>WebClient</name>
    <message>
        <source>This client is still busy with another download.</source>
        <translation>Dieser Client ist noch mit einem anderen Download beschäftigt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete web address.</source>
        <translation>„%1“ ist keine vollständige Webadresse.</translation>
    </message>
</context>
<context>
    <name>YtDlpChoice</name>
    <message>
        <source>yt-dlp found no audio of this video that can be saved without re-encoding.</source>
        <translation>yt-dlp hat keinen Ton dieses Videos gefunden, der sich ohne Neukodierung speichern lässt.</translation>
    </message>
    <message>
        <source>yt-dlp found no video with sound that can be saved for this address.</source>
        <translation>yt-dlp hat für diese Adresse kein Video mit Ton gefunden, das sich speichern lässt.</translation>
    </message>
    <message>
        <source>Its picture and sound come apart, and yt-dlp puts them together only with ffmpeg: install ffmpeg (apt-get install ffmpeg) and try again.</source>
        <translation>Bild und Ton kommen getrennt, und yt-dlp fügt sie nur mit ffmpeg zusammen: Installieren Sie ffmpeg (apt-get install ffmpeg) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>It lists no formats for it.</source>
        <translation>Es nennt dafür keine Formate.</translation>
    </message>
    <message>
        <source>It lists these formats:</source>
        <translation>Es nennt diese Formate:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a playlist or a channel of %2 videos, not one video.</source>
        <translation>„%1“ ist eine Playlist oder ein Kanal mit %2 Videos, kein einzelnes Video.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a playlist or a channel, not one video.</source>
        <translation>„%1“ ist eine Playlist oder ein Kanal, kein einzelnes Video.</translation>
    </message>
    <message>
        <source>Open one of its videos and paste the address of that video.</source>
        <translation>Öffnen Sie eines seiner Videos und fügen Sie die Adresse dieses Videos ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a live stream: it can be saved once it has ended.</source>
        <translation>„%1“ ist ein Livestream: Er kann gespeichert werden, sobald er beendet ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not begun yet: it starts at %2, and can be saved once it has ended.</source>
        <translation>„%1“ hat noch nicht begonnen: Es beginnt am %2 und kann gespeichert werden, sobald es beendet ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not begun yet: it can be saved once it has been shown.</source>
        <translation>„%1“ hat noch nicht begonnen: Es kann gespeichert werden, sobald es gezeigt wurde.</translation>
    </message>
    <message>
        <source> (plays everywhere)</source>
        <translation> (läuft überall)</translation>
    </message>
</context>
<context>
    <name>YtDlpDescriptions</name>
    <message>
        <source>, %1 and %2</source>
        <translation>, %1 und %2</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <translation>%1-Audio</translation>
    </message>
    <message>
        <source>%1 video</source>
        <translation>%1-Video</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio of the FLV %1</source>
        <translation>Ton aus dem FLV-%1</translation>
    </message>
    <message>
        <source>%1 audio of the FLV %2</source>
        <translation>%1-Ton aus dem FLV-%2</translation>
    </message>
    <message>
        <source>storyboard pictures</source>
        <translation>Storyboard-Bilder</translation>
    </message>
    <message>
        <source>, no sound</source>
        <translation>, ohne Ton</translation>
    </message>
    <message>
        <source>, protected by DRM</source>
        <translation>, durch DRM geschützt</translation>
    </message>
    <message>
        <source>, not at a web address</source>
        <translation>, nicht unter einer Webadresse</translation>
    </message>
    <message>
        <source> %1 kbit/s</source>
        <translation> %1 kbit/s</translation>
    </message>
    <message>
        <source>original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>descriptive</source>
        <translation>Audiodeskription</translation>
    </message>
    <message>
        <source>, %1 (%2)</source>
        <translation>, %1 (%2)</translation>
    </message>
</context>
<context>
    <name>YtDlpExecutable</name>
    <message>
        <source>yt-dlp was not found on PATH. %1 If it is installed elsewhere, set its path as YtDlpPath in %2.</source>
        <translation>yt-dlp wurde nicht im PATH gefunden. %1 Wenn es anderswo installiert ist, tragen Sie seinen Pfad als YtDlpPath in %2 ein.</translation>
    </message>
    <message>
        <source>yt-dlp was not found at &quot;%1&quot;, the path set as YtDlpPath in %2. Correct that path, or empty it to use the yt-dlp on PATH. %3</source>
        <translation>yt-dlp wurde nicht unter „%1“ gefunden, dem als YtDlpPath in %2 eingetragenen Pfad. Korrigieren Sie diesen Pfad, oder leeren Sie ihn, um das yt-dlp im PATH zu verwenden. %3</translation>
    </message>
    <message>
        <source>yt-dlp %1 is %2 days old, and the video service changes often: a current yt-dlp may well succeed.</source>
        <translation>yt-dlp %1 ist %2 Tage alt, und der Videodienst ändert sich oft: Mit einem aktuellen yt-dlp kann es gut gelingen.</translation>
    </message>
    <message>
        <source>This one is Debian&apos;s package, which lags behind the video service even when updated; &quot;pipx install yt-dlp&quot; installs a current one.</source>
        <translation>Dieses ist das Paket von Debian, das dem Videodienst auch aktualisiert hinterherhinkt; „pipx install yt-dlp“ installiert ein aktuelles.</translation>
    </message>
    <message>
        <source>Update it with &quot;pipx upgrade yt-dlp&quot;.</source>
        <translation>Aktualisieren Sie es mit „pipx upgrade yt-dlp“.</translation>
    </message>
    <message>
        <source>Update it with &quot;python3 -m pip install --upgrade yt-dlp&quot;.</source>
        <translation>Aktualisieren Sie es mit „python3 -m pip install --upgrade yt-dlp“.</translation>
    </message>
    <message>
        <source>Update it with &quot;%1 -U&quot;.</source>
        <translation>Aktualisieren Sie es mit „%1 -U“.</translation>
    </message>
    <message>
        <source>&quot;pipx install yt-dlp&quot; installs a current one, or &quot;pipx upgrade yt-dlp&quot; updates it where pipx installed it.</source>
        <translation>„pipx install yt-dlp“ installiert ein aktuelles, oder „pipx upgrade yt-dlp“ aktualisiert es, wo pipx es installiert hat.</translation>
    </message>
    <message>
        <source>&quot;Get yt-dlp and Deno&quot; in the application menu gets the program&apos;s own, checked and kept current; a current yt-dlp also comes with &quot;pipx install yt-dlp&quot;; Debian&apos;s package (&quot;apt-get install yt-dlp&quot;) is often too old for the video service.</source>
        <translation>„yt-dlp und Deno holen“ im Anwendungsmenü holt das eigene des Programms, geprüft und aktuell gehalten; ein aktuelles yt-dlp bringt auch „pipx install yt-dlp“; Debians Paket („apt-get install yt-dlp“) ist für den Videodienst oft zu alt.</translation>
    </message>
    <message>
        <source>Update it with &quot;Update now&quot; in the application menu.</source>
        <translation>Aktualisieren Sie es mit „Jetzt aktualisieren“ im Anwendungsmenü.</translation>
    </message>
</context>
<context>
    <name>YtDlpLookup</name>
    <message>
        <source>yt-dlp did not finish looking the address up within %1 seconds.</source>
        <translation>yt-dlp hat die Adresse nicht innerhalb von %1 Sekunden nachgeschlagen.</translation>
    </message>
    <message>
        <source>yt-dlp stopped unexpectedly while looking the address up.</source>
        <translation>yt-dlp wurde beim Nachschlagen der Adresse unerwartet beendet.</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit status %1 without saying why.</source>
        <translation>yt-dlp endete mit dem Exit-Status %1, ohne einen Grund zu nennen.</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit status %1: %2</source>
        <translation>yt-dlp endete mit dem Exit-Status %1: %2</translation>
    </message>
    <message>
        <source>The video service shows this video only to a visitor it knows: choose your browser under &quot;Cookies from&quot; in the application menu, and yt-dlp takes its cookies.</source>
        <translation>Der Videodienst zeigt dieses Video nur Besuchern, die er kennt: Wählen Sie Ihren Browser unter „Cookies von“ im Anwendungsmenü, dann nimmt yt-dlp dessen Cookies.</translation>
    </message>
</context>
<context>
    <name>YtDlpProcess</name>
    <message>
        <source>yt-dlp is still running.</source>
        <translation>yt-dlp läuft noch.</translation>
    </message>
    <message>
        <source>yt-dlp (%1) could not be started: %2</source>
        <translation>yt-dlp (%1) konnte nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>YtDlpTexts</name>
    <message>
        <source>&quot;%1&quot; is not a web address.

Copy the address of the video&apos;s page from your browser: it starts with https:// or http://.</source>
        <translation>„%1“ ist keine Webadresse.

Kopieren Sie die Adresse der Seite des Videos aus Ihrem Browser: Sie beginnt mit https:// oder http://.</translation>
    </message>
    <message>
        <source>Not a web address</source>
        <translation>Keine Webadresse</translation>
    </message>
    <message>
        <source>Asking yt-dlp about the video...</source>
        <translation>yt-dlp wird nach dem Video gefragt …</translation>
    </message>
    <message>
        <source>Looking for yt-dlp...</source>
        <translation>yt-dlp wird gesucht …</translation>
    </message>
</context>
<context>
    <name>YtDlpVideo</name>
    <message>
        <source>yt-dlp&apos;s answer describes no video that could be read.</source>
        <translation>Die Antwort von yt-dlp beschreibt kein Video, das sich lesen ließe.</translation>
    </message>
</context>
</TS>
