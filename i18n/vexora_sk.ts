<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Pridať playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Pomer strán</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Zvuková stopa</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály po 2 dňoch</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každý deň</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály zakaždým</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Ukážkový playlist nemôžete odstrániť.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Ukážkový playlist nemôžete upravovať.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Obsadenie</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archív</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Pri tomto spustení sa nepodarilo prehrať</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potvrdiť heslo</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Aktuálna verzia je už najnovšia</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Aktuálne heslo sa nezhoduje</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Zadajte aktuálne heslo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Odstrániť playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliknutím na Áno playlist odstránite. Kliknutím na Nie akciu zrušíte</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kľúč zariadenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Zapnúť titulky</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Zadajte M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>UKONČIŤ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kliknutím na Áno aplikáciu ukončíte. Kliknutím na Nie akciu zrušíte.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Pretočiť dopredu</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Obľúbené</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Nájsť film</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Sprievodca</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Pridať adresu sprievodcu</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>pridaná</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Zadajte adresu sprievodcu</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Adresa neuvádza žiadny server</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Táto adresa je neplatná</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Adresa sprievodcu začína http://, https:// alebo file:// alebo je to úplná cesta k súboru</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Na tejto ceste nie je žiadny súbor</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Táto adresa už je v zozname</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>zo zoznamu</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Načítava sa program: @size MB, @count relácií</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Zatiaľ neimportované</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>O pol hodiny skôr</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours h</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>O pol hodiny neskôr</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Zdroje sprievodcu</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skryť kategórie živého vysielania</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skryť kategórie seriálov</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-hodinový formát</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-hodinový formát</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Naposledy pridané filmy</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Naposledy pridané seriály</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Radenie živých kanálov</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formát živého vysielania</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Živé vysielanie</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>Načítané %1</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>Prijaté %1</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Čaká sa na server…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Opakovať</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC adresa</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maximalizovať</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimalizovať</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nové heslo</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Zadajte nové heslo</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Nasledujúci</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Žiadne zvukové stopy alebo sa ešte načítavajú</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Žiadny kanál @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Nenašli sa žiadne filmy</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Žiadne titulky alebo sa ešte načítavajú</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player je univerzálny prehrávač médií a neobsahuje žiadny obsah ani playlisty.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player nepredáva playlisty ani predplatné</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Otvoriť webovú stránku</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Zoradiť podľa pridania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Zoradiť podľa čísla</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Zoradiť podľa hodnotenia</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Heslo rodičovskej kontroly sa nepodarilo zmeniť</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Rodičovská kontrola</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Heslo rodičovskej kontroly bolo úspešne zmenené.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Vľavo dole</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Vpravo dole</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozícia PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Vľavo hore</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Vpravo hore</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Vaše predplatné dosiahlo limit pripojení. Zastavte sledovanie na inom zariadení a skúste to znova.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliknutím na ÁNO ukončíte prehrávanie. Kliknutím na NIE akciu zrušíte</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Stream sa skončil.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Poskytovateľ nemá na tejto adrese žiadny stream.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Server poskytovateľa má problém. Skúste to znova neskôr.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Opätovné pripájanie (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Poskytovateľ tento stream odmietol.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Stream prestal posielať obraz.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Poskytovateľ je nedostupný. Skontrolujte pripojenie na internet.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Formát tohto streamu sa nedá prehrať.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Platnosť playlistu do</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Názov playlistu</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Predchádzajúci</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Naposledy pozerané</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Znova načítať</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Odstrániť z obľúbených</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Pokračovať v prehrávaní od poslednej pozície?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Pokračovať v pozeraní</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Pretočiť dozadu</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Hľadať kategóriu</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Hľadať kanály</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Hľadať filmy</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Hľadať seriály</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Séria</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Vybrať farbu pozadia</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Vybrať farbu titulkov</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriály</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Zoradiť A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Zoradiť Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zastaviť prehrávanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Upraviť playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Pozadie titulkov</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farba titulkov</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Veľkosť titulkov</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Stopa titulkov</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Nastavenia titulkov</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formát času</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Na pridanie alebo správu playlistov použite na webovej stránke nasledujúce údaje</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Upútavka</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Verzia @version je už k dispozícii. Aktualizujte si aplikáciu.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizovať teraz</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Aktualizácia bola odmietnutá: stiahnutý súbor sa nepodarilo overiť</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Je k dispozícii nová verzia</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Znížiť hlasitosť</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Zvýšiť hlasitosť</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
</context>
</TS>
