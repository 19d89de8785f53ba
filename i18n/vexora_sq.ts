<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Shto listë luajtjeje</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Raporti i pamjes</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Përditëso automatikisht Live, filmat dhe serialet pas 2 ditësh</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Përditëso automatikisht Live, filmat dhe serialet çdo ditë</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Përditëso automatikisht Live, filmat dhe serialet çdo herë</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatike</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Ndriçimi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Nuk mund ta fshini listën demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Nuk mund ta modifikoni listën demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Aktorët</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Arkivi</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ndrysho gjuhën</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Nuk u luajt dot në këtë seancë</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Pastro</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmo fjalëkalimin</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Lidhu</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopjo</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Versioni aktual është tashmë versioni më i ri</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Fjalëkalimi aktual nuk përputhet</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ju lutemi vendosni fjalëkalimin aktual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Fshi listën e luajtjes</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliko Po për të fshirë listën e luajtjes. Kliko Jo për të anuluar</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Çelësi i pajisjes</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifiko</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivizo titrat</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Vendos M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>DIL</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Click Yes to exit the app. Click No to cancel.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Përpara shpejt</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Të preferuara</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Gjej filmin</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Ekran i plotë</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Udhëzuesi TV</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Shto adresën e një udhëzuesi</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>shtuar</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Shkruani adresën e një udhëzuesi</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Adresa nuk përmend asnjë server</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Kjo adresë nuk është e vlefshme</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Adresa e një udhëzuesi fillon me http://, https:// ose file://, ose është shtegu i plotë i një skedari</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Nuk ka asnjë skedar në këtë shteg</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Kjo adresë është tashmë në listë</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>nga lista</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Po ngarkohet udhëzuesi: @size MB, @count programe</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Ende e paimportuar</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Gjysmë ore më herët</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours orë</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Gjysmë ore më vonë</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Hiq</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Burimet e udhëzuesit</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Fshih kategoritë Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Fshih kategoritë e serialeve</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Kreu</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formati 12-orësh</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formati 24-orësh</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Filmat e shtuar së fundi</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Serialet e shtuara së fundi</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Renditja e kanaleve Live</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formati i transmetimit Live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live TV</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 të lexuara</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 të marra</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Në pritje të serverit…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Përsërit</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maksimizo</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimizo</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filma</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Fjalëkalimi i ri</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ju lutemi vendosni një fjalëkalim të ri</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Tjetri</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Jo</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nuk ka pista audio ose ende po ngarkohen</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Asnjë kanal @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Nuk u gjet asnjë film</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nuk ka titra ose ende po ngarkohen</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player është një luajtës i përgjithshëm mediash dhe nuk përfshin asnjë përmbajtje apo listë luajtjeje.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player nuk shet lista luajtjeje apo abonime</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Fikur</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Hap faqen e internetit</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Rendit sipas shtimit</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Rendit sipas numrit</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Rendit sipas vlerësimit</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Ndryshimi i fjalëkalimit të kontrollit prindëror dështoi</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrolli prindëror</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Fjalëkalimi prindëror u ndryshua me sukses.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Ju lutemi konfirmoni fjalëkalimin e ri</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Fjalëkalimet nuk përputhen</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pauzë</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Figurë në figurë</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Poshtë majtas</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Poshtë djathtas</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozicioni PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lart majtas</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Lart djathtas</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Luaj</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Shpejtësia e luajtjes</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Abonimi juaj ka arritur kufirin e lidhjeve. Ndaloni shikimin në një pajisje tjetër dhe provoni përsëri.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliko PO për të dalë nga luajtja. Kliko JO për të anuluar</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Transmetimi ka përfunduar.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Ofruesi nuk ka asnjë transmetim në këtë adresë.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Serveri i ofruesit ka një problem. Provoni përsëri më vonë.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Po rilidhet (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Ofruesi e refuzoi këtë transmetim.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Transmetimi ndaloi së dërguari pamje.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Ofruesi nuk mund të arrihet. Kontrolloni lidhjen tuaj me internetin.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Formati i këtij transmetimi nuk mund të luhet.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data e skadimit të listës së luajtjes</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Emri i listës së luajtjes</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>I mëparshmi</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Parë së fundi</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Ringarko</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hiq nga të preferuarat</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Vazhdo</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Të vazhdohet luajtja nga pozicioni i fundit?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Vazhdo shikimin</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Prapa shpejt</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Kërko kategori</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Kërko kanale</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Kërko filma</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Kërko seriale</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezoni</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Zgjidh ngjyrën e sfondit</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Zgjidh ngjyrën e titrave</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Rendit A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Rendit Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stop Playback?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifiko listën e luajtjes</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>E parazgjedhur</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondi i titrave</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Ngjyra e titrave</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Madhësia e titrave</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista e titrave</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Cilësimet e titrave</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formati i orës</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Për të shtuar/menaxhuar listat e luajtjes, përdorni vlerat e mëposhtme në faqen e internetit</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Traileri</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>E panjohur</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Versioni @version është tani i disponueshëm. Ju lutemi përditësoni aplikacionin.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Përditëso tani</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Përditësimi u refuzua: shkarkimi nuk mund të verifikohej</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Është i disponueshëm një version i ri</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versioni</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Volumi</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Ul volumin</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Rrit volumin</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Po</translation>
    </message>
</context>
</TS>
