<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Lägg till spellista</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Bildformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt efter 2 dagar</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt varje dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt varje gång</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Du kan inte ta bort demospellistan.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Du kan inte redigera demospellistan.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Rollista</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Se i efterhand</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Byt språk</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Kunde inte spelas upp under den här sessionen</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Du har redan den senaste versionen</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Nuvarande lösenord stämmer inte</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Ta bort spellista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicka på Ja för att ta bort spellistan. Klicka på Nej för att avbryta</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhetsnyckel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivera undertexter</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Ange M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AVSLUTA</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicka på Ja för att avsluta appen. Klicka på Nej för att avbryta.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Spola framåt</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Hitta film</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Programguide</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Lägg till adressen till en programguide</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>tillagd</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Ange adressen till en programguide</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Adressen anger ingen server</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Adressen är ogiltig</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>En guideadress börjar med http://, https:// eller file:// eller är den fullständiga sökvägen till en fil</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Det finns ingen fil på den här sökvägen</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Adressen finns redan i listan</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>från listan</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Läser in programguiden: @size MB, @count program</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Inte importerad än</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>En halvtimme tidigare</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours tim</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>En halvtimme senare</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Programguidens källor</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Dölj livekategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dölj seriekategorier</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timmarsformat</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timmarsformat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Senast tillagda filmer</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Senast tillagda serier</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering av livekanaler</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format för livesändningar</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 lästa</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 mottaget</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Väntar på servern…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Upprepa</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmer</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ange ett nytt lösenord</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Inga ljudspår eller laddas fortfarande</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Ingen kanal @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Inga filmer hittades</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Inga undertexter eller laddas fortfarande</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player är en allmän mediaspelare och innehåller inget innehåll eller några spellistor.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player säljer inte spellistor eller abonnemang</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Öppna webbplatsen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortera efter tillagda</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortera efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortera efter betyg</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Det gick inte att ändra lösenordet för föräldrakontot</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Föräldrakontroll</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Föräldralösenordet har ändrats.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekräfta det nya lösenordet</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Lösenorden matchar inte</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Bild-i-bild</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP-position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Ditt abonnemang har nått gränsen för antal anslutningar. Sluta titta på en annan enhet och försök igen.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klicka på JA för att avsluta uppspelningen. Klicka på NEJ för att avbryta</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Sändningen har avslutats.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Leverantören har ingen sändning på den här adressen.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Leverantörens server har ett problem. Försök igen senare.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Återansluter (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Leverantören nekade den här sändningen.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Sändningen slutade skicka bild.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Det går inte att nå leverantören. Kontrollera din internetanslutning.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Den här sändningens format kan inte spelas upp.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Spellistans utgångsdatum</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Spellistans namn</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Senast visade</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Ladda om</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsätt</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Fortsätta uppspelningen från senaste position?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Fortsätt titta</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Spola tillbaka</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Sök kategori</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Sök kanaler</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Sök filmer</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Sök serier</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Säsong</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Välj bakgrundsfärg</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Välj undertextfärg</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortera A-Ö</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortera Ö-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stoppa uppspelningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Redigera spellista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Undertextbakgrund</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Undertextfärg</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Undertextstorlek</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Undertextspår</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Undertextinställningar</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Använd följande uppgifter på webbplatsen för att lägga till/hantera spellistorna</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Version @version finns nu tillgänglig. Uppdatera appen.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Uppdateringen avvisades: nedladdningen kunde inte verifieras</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>En ny version finns tillgänglig</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Sänk volymen</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Höj volymen</translation>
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
