<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Live, Filme &amp; Serien alle 2 Tage automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Live, Filme &amp; Serien täglich automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Live, Filme &amp; Serien bei jedem Start automatisch aktualisieren</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Die Demo-Playlist kann nicht gelöscht werden.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Die Demo-Playlist kann nicht bearbeitet werden.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Besetzung</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Wiedergabe in dieser Sitzung fehlgeschlagen</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Die aktuelle Version ist bereits die neueste Version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Das aktuelle Passwort stimmt nicht</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Bitte geben Sie Ihr aktuelles Passwort ein</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicken Sie auf Ja, um die Playlist zu löschen. Klicken Sie auf Nein, um abzubrechen</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Geräteschlüssel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Untertitel aktivieren</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U eingeben</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AUSGANG</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicken Sie auf Ja, um die App zu beenden. Klicken Sie auf Nein, um abzubrechen.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film finden</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Programmführer</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Adresse eines Programmführers hinzufügen</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Geben Sie die Adresse eines Programmführers ein</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Die Adresse nennt keinen Server</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Diese Adresse ist ungültig</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Eine Programmführer-Adresse beginnt mit http://, https:// oder file:// oder ist der vollständige Pfad einer Datei</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Unter diesem Pfad gibt es keine Datei</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Diese Adresse ist bereits in der Liste</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>aus der Liste</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Programmführer wird geladen: @size MB, @count Sendungen</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Noch nicht importiert</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Eine halbe Stunde früher</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours Std.</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Eine halbe Stunde später</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Programmführer-Quellen</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Live-Kategorien ausblenden</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Serienkategorien ausblenden</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Zuletzt hinzugefügte Filme</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Zuletzt hinzugefügte Serien</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortierung der Live-Sender</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Live-Stream-Format</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 gelesen</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 empfangen</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Warte auf den Server…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Bitte geben Sie ein neues Passwort ein</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Keine Audiospuren oder noch nicht geladen</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Kein Kanal @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Keine Filme gefunden</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Keine Untertitel oder noch nicht geladen</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player ist ein allgemeiner Mediaplayer und enthält keine Inhalte oder Playlists.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player verkauft keine Playlists oder Abonnements</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Website öffnen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Nach Hinzufügedatum sortieren</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Nach Nummer sortieren</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Nach Bewertung sortieren</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Das Passwort der Kindersicherung konnte nicht geändert werden</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kindersicherung</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Das Passwort der Kindersicherung wurde erfolgreich geändert.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bitte bestätigen Sie das neue Passwort</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP-Position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Ihr Zugang hat die maximale Anzahl an Verbindungen erreicht. Beenden Sie die Wiedergabe auf einem anderen Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klicken Sie auf JA, um die Wiedergabe zu beenden. Klicken Sie auf NEIN, um abzubrechen</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Der Stream ist beendet.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Der Anbieter hat unter dieser Adresse keinen Stream.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Der Server des Anbieters hat ein Problem. Versuchen Sie es später erneut.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Verbindung wird wiederhergestellt (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Der Anbieter hat diesen Stream abgelehnt.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Der Stream sendet keine Bilder mehr.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Der Anbieter ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Das Format dieses Streams kann nicht wiedergegeben werden.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Ablaufdatum der Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Name der Playlist</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Zuletzt angesehen</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wiedergabe an der letzten Position fortsetzen?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Weiterschauen</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Kategorie suchen</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Sender suchen</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Filme suchen</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Serien suchen</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Staffel</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Untertitelfarbe wählen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortieren von A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortieren von Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Wiedergabe beenden?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Untertitelhintergrund</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Untertitelfarbe</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Untertitelgröße</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Untertitelspur</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Untertiteleinstellungen</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Um Playlists hinzuzufügen oder zu verwalten, verwenden Sie die folgenden Werte auf der Website</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Version @version ist jetzt verfügbar. Bitte aktualisieren Sie Ihre App.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Das Update wurde abgelehnt: Der Download konnte nicht überprüft werden</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
