<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automatycznie aktualizuj Live, filmy i seriale co 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automatycznie aktualizuj Live, filmy i seriale codziennie</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automatycznie aktualizuj Live, filmy i seriale za każdym razem</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Nie możesz usunąć playlisty demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Nie możesz edytować playlisty demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Obsada</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archiwum TV</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Nie udało się odtworzyć w tej sesji</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Masz już najnowszą wersję</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Obecne hasło jest nieprawidłowe</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Wprowadź obecne hasło</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Usuń playlistę</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliknij Tak, aby usunąć playlistę. Kliknij Nie, aby anulować</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Klucz urządzenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Włącz napisy</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Wprowadź M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Program TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kliknij Tak, aby zamknąć aplikację. Kliknij Nie, aby anulować.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Znajdź film</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Przewodnik TV</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Dodaj adres przewodnika</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>dodany</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Wpisz adres przewodnika</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Adres nie wskazuje żadnego serwera</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Ten adres jest nieprawidłowy</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Adres przewodnika zaczyna się od http://, https:// lub file:// albo jest pełną ścieżką pliku</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Pod tą ścieżką nie ma pliku</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Ten adres jest już na liście</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>z listy</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Wczytywanie przewodnika: @size MB, @count audycji</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Jeszcze nie zaimportowano</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Pół godziny wcześniej</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours godz.</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Pół godziny później</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Źródła przewodnika</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ukryj kategorie Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ukryj kategorie seriali</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12-godzinny</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24-godzinny</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Języki</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Ostatnio dodane filmy</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Ostatnio dodane seriale</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortowanie kanałów</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format strumienia na żywo</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV na żywo</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>Odczytano %1</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>Odebrano %1</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Oczekiwanie na serwer…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Brak ścieżek dźwiękowych lub jeszcze się nie wczytały</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Brak kanału @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Nie znaleziono filmów</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Brak napisów lub jeszcze się nie wczytały</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player to uniwersalny odtwarzacz multimediów i nie zawiera żadnych treści ani playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player nie sprzedaje playlist ani subskrypcji</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Otwórz stronę</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortuj wg daty dodania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortuj wg numeru</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortuj wg oceny</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Nie udało się zmienić hasła kontroli rodzicielskiej</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Hasło kontroli rodzicielskiej zostało zmienione.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Lewy dolny róg</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozycja PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Prawy górny róg</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Twój abonament osiągnął limit połączeń. Przestań oglądać na innym urządzeniu i spróbuj ponownie.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliknij TAK, aby zakończyć odtwarzanie. Kliknij NIE, aby anulować</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Strumień się zakończył.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Dostawca nie ma strumienia pod tym adresem.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Na serwerze dostawcy wystąpił problem. Spróbuj ponownie później.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Ponowne łączenie (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Dostawca odrzucił ten strumień.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Strumień przestał przesyłać obraz.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Nie można połączyć się z dostawcą. Sprawdź połączenie z internetem.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Nie można odtworzyć formatu tego strumienia.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data wygaśnięcia playlisty</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nazwa playlisty</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Ostatnio oglądane</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wznowić odtwarzanie od miejsca, w którym skończono?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Oglądaj dalej</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Przewiń do tyłu</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Szukaj kategorii</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Szukaj kanałów</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Szukaj filmów</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Szukaj seriali</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Wybierz kolor tła</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Wybierz kolor napisów</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortuj A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortuj Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zatrzymać odtwarzanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Edytuj playlistę</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Tło napisów</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kolor napisów</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Rozmiar napisów</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Ścieżka napisów</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ustawienia napisów</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format czasu</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Aby dodawać playlisty i nimi zarządzać, użyj na stronie poniższych danych</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Wersja @version jest już dostępna. Zaktualizuj aplikację.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Aktualizacja została odrzucona: nie można zweryfikować pobranego pliku</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Ciszej</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Głośniej</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
</TS>
