<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Formato immagine</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Aggiorna automaticamente Live, Film e Serie TV ogni 2 giorni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Aggiorna automaticamente Live, Film e Serie TV ogni giorno</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Aggiorna automaticamente Live, Film e Serie TV ogni volta</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Non puoi eliminare la playlist demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Non puoi modificare la playlist demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Riproduzione non riuscita in questa sessione</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>La versione attuale è già la più recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>La password attuale non corrisponde</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Elimina playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Premi Sì per eliminare la playlist. Premi No per annullare</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chiave dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Attiva sottotitoli</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Inserisci M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Guida TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Premi Sì per uscire dall'app. Premi No per annullare.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Avanti veloce</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Trova film</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Aggiungi l'indirizzo di una guida</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>aggiunto</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Inserisci l'indirizzo di una guida</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>L'indirizzo non indica alcun server</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Questo indirizzo non è valido</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>L'indirizzo di una guida inizia con http://, https:// o file://, oppure è il percorso completo di un file</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Non c'è alcun file in questo percorso</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Questo indirizzo è già nell'elenco</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>dalla lista</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Caricamento della guida: @size MB, @count programmi</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Non ancora importato</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Mezz'ora prima</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours h</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Mezz'ora dopo</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Fonti della guida</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Nascondi categorie Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Nascondi categorie Serie TV</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato 12 ore</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato 24 ore</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingue</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Film aggiunti di recente</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Serie TV aggiunte di recente</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordinamento canali</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formato stream live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 letti</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 ricevuti</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>In attesa del server…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Inserisci una nuova password</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nessuna traccia audio o non ancora caricata</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Nessun canale @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Nessun film trovato</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nessun sottotitolo o non ancora caricato</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player è un lettore multimediale generico e non include alcun contenuto né playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player non vende playlist né abbonamenti</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Apri sito web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordina per data di aggiunta</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordina per numero</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordina per valutazione</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Impossibile modificare la password del controllo genitori</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controllo genitori</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Password del controllo genitori modificata correttamente.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Immagine nell'immagine</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posizione PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>La tua linea ha raggiunto il limite di connessioni. Interrompi la visione su un altro dispositivo e riprova.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Premi SÌ per interrompere la riproduzione. Premi NO per annullare</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Lo stream è terminato.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Il provider non ha nessuno stream a questo indirizzo.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Il server del provider ha un problema. Riprova più tardi.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Riconnessione (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Il provider ha rifiutato questo stream.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Lo stream ha smesso di inviare immagini.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Impossibile raggiungere il provider. Controlla la connessione a Internet.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Il formato di questo stream non può essere riprodotto.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Scadenza playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome playlist</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Visti di recente</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Riprendere la riproduzione dall'ultima posizione?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continua a guardare</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Riavvolgi</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Cerca categoria</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Cerca canali</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Cerca film</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Cerca serie TV</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Stagione</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Seleziona colore di sfondo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Seleziona colore sottotitoli</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serie TV</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordina dalla A alla Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordina dalla Z alla A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Interrompere la riproduzione?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondo sottotitoli</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Colore sottotitoli</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Dimensione sottotitoli</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Traccia sottotitoli</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Impostazioni sottotitoli</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Per aggiungere o gestire le playlist, usa i seguenti valori sul sito web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>La versione @version è ora disponibile. Aggiorna l'app.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>L'aggiornamento è stato rifiutato: impossibile verificare il download</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Abbassa il volume</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Alza il volume</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
</TS>
