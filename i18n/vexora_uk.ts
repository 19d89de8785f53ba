<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додати плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Співвідношення сторін</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудіодоріжка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автоматично оновлювати прямий ефір, фільми та серіали через 2 дні</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автоматично оновлювати прямий ефір, фільми та серіали щодня</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автоматично оновлювати прямий ефір, фільми та серіали щоразу</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо-плейлист не можна видалити.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо-плейлист не можна редагувати.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Актори</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архів</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Змінити мову</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Не вдалося відтворити в цьому сеансі</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Підтвердження пароля</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Поточна версія вже найновіша</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Поточний пароль не збігається</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Введіть поточний пароль</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Видалити плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Натисніть «Так», щоб видалити плейлист. Натисніть «Ні», щоб скасувати</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ пристрою</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Увімкнути субтитри</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введіть M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВИХІД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Натисніть «Так», щоб вийти з програми. Натисніть «Ні», щоб скасувати.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Перемотати вперед</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Вибране</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Знайти фільм</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>На весь екран</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Телегід</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Додати адресу телегіду</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>додано</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Введіть адресу телегіду</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>В адресі не вказано сервер</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Ця адреса недійсна</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Адреса телегіду починається з http://, https:// або file:// або є повним шляхом до файлу</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>За цим шляхом немає файлу</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Ця адреса вже є у списку</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>зі списку</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Завантаження телепрограми: @size МБ, @count передач</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Ще не імпортовано</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>На пів години раніше</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours год</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>На пів години пізніше</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Джерела телегіду</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Приховати категорії прямого ефіру</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Приховати категорії серіалів</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-годинний формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-годинний формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Нещодавно додані фільми</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Нещодавно додані серіали</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортування каналів прямого ефіру</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат прямої трансляції</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Прямий ефір</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>Прочитано %1</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>Отримано %1</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Очікування сервера…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-адреса</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фільми</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Новий пароль</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Введіть новий пароль</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Наступний</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Немає аудіодоріжок або вони ще завантажуються</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Немає каналу @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Фільмів не знайдено</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Немає субтитрів або вони ще завантажуються</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player — це універсальний медіаплеєр, який не містить жодного контенту чи плейлистів.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player не продає плейлисти чи підписки</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Відкрити вебсайт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Сортувати за датою додавання</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Сортувати за номером</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Сортувати за рейтингом</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Не вдалося змінити пароль батьківського облікового запису</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Батьківський контроль</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Батьківський пароль успішно змінено.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Підтвердьте новий пароль</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Картинка в картинці</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Внизу ліворуч</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Внизу праворуч</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положення PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Угорі ліворуч</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Угорі праворуч</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Ваша підписка досягла ліміту підключень. Припиніть перегляд на іншому пристрої та спробуйте ще раз.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Натисніть «ТАК», щоб вийти з відтворення. Натисніть «НІ», щоб скасувати</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Трансляцію завершено.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>У провайдера немає трансляції за цією адресою.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>На сервері провайдера виникла проблема. Спробуйте пізніше.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Повторне підключення (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Провайдер відхилив цю трансляцію.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Трансляція перестала передавати зображення.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Не вдається підключитися до провайдера. Перевірте підключення до інтернету.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Формат цієї трансляції неможливо відтворити.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Термін дії плейлиста</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назва плейлиста</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Попередній</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Нещодавно переглянуті</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Видалити з вибраного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продовжити відтворення з останньої позиції?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продовжити перегляд</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Перемотати назад</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Пошук категорії</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Пошук каналів</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Пошук фільмів</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Пошук серіалів</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Виберіть колір фону</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Виберіть колір субтитрів</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серіали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Сортувати A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Сортувати Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зупинити відтворення?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редагувати плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон субтитрів</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Колір субтитрів</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Розмір субтитрів</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Доріжка субтитрів</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Налаштування субтитрів</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат часу</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Щоб додати плейлисти або керувати ними, введіть на вебсайті такі дані</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Доступна версія @version. Будь ласка, оновіть застосунок.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Оновлення відхилено: не вдалося перевірити завантажений файл</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Тихіше</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Гучніше</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Так</translation>
    </message>
</context>
</TS>
