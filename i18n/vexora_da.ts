<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tilføj playliste</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Billedformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Lydspor</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Opdater live, film og serier automatisk hver 2. dag</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Opdater live, film og serier automatisk hver dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Opdater live, film og serier automatisk hver gang</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Du kan ikke slette demo-playlisten.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Du kan ikke redigere demo-playlisten.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Medvirkende</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Se igen</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Skift sprog</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Kunne ikke afspilles i denne session</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Den nuværende version er allerede den nyeste</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Den nuværende adgangskode er forkert</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Indtast din nuværende adgangskode</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Slet playliste</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik på Ja for at slette playlisten. Klik på Nej for at annullere</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhedsnøgle</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivér undertekster</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Indtast M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Programguide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUT</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik på Ja for at lukke appen. Klik på Nej for at annullere.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Spol frem</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Find film</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Programguide</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Tilføj adressen på en programguide</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>tilføjet</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Indtast adressen på en programguide</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Adressen angiver ingen server</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Denne adresse er ugyldig</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>En guideadresse begynder med http://, https:// eller file:// eller er den fulde sti til en fil</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Der er ingen fil på denne sti</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Denne adresse er allerede på listen</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>fra listen</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Indlæser programguiden: @size MB, @count udsendelser</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Endnu ikke importeret</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>En halv time tidligere</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours t</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>En halv time senere</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Programguidens kilder</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skjul live-kategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skjul seriekategorier</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timers format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timers format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Senest tilføjede film</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Senest tilføjede serier</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering af kanaler</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format for live-stream</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 læst</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 modtaget</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Venter på serveren…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Gentag</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maksimér</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimér</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Ny adgangskode</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Indtast en ny adgangskode</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ingen lydspor, eller de er ikke indlæst endnu</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Ingen kanal @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Ingen film fundet</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Ingen undertekster, eller de er ikke indlæst endnu</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player er en almindelig medieafspiller og indeholder ikke noget indhold eller nogen playlister.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player sælger ikke playlister eller abonnementer</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Åbn hjemmeside</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortér efter tilføjet</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortér efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortér efter bedømmelse</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Adgangskoden til forældrekontrol kunne ikke ændres</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Forældrekontrol</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Adgangskoden til forældrekontrol er ændret.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekræft den nye adgangskode</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Adgangskoderne er ikke ens</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Billede i billede</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nederst til højre</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP-placering</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Øverst til højre</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Dit abonnement har nået grænsen for antal forbindelser. Stop afspilningen på en anden enhed, og prøv igen.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik på JA for at afslutte afspilningen. Klik på NEJ for at annullere</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Streamen er slut.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Udbyderen har ingen stream på denne adresse.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Udbyderens server har et problem. Prøv igen senere.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Genopretter forbindelsen (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Udbyderen afviste denne stream.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Streamen holdt op med at sende billeder.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Kan ikke få forbindelse til udbyderen. Tjek din internetforbindelse.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Denne streams format kan ikke afspilles.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Playlistens udløbsdato</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Playlistens navn</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Senest set</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Genoptag afspilningen fra sidste position?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Se videre</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Spol tilbage</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Søg i kategorier</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Søg efter kanaler</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Søg efter film</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Søg efter serier</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sæson</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Vælg baggrundsfarve</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Vælg farve på undertekster</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortér A-Å</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortér Å-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stop afspilningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Rediger playliste</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Baggrund for undertekster</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farve på undertekster</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Størrelse på undertekster</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Undertekstspor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Indstillinger for undertekster</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Brug følgende oplysninger på hjemmesiden for at tilføje eller administrere playlister</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Version @version er nu tilgængelig. Opdater venligst din app.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Opdater nu</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Opdateringen blev afvist: downloadet kunne ikke bekræftes</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>En ny version er tilgængelig</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Lydstyrke</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Skru ned</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Skru op</translation>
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
