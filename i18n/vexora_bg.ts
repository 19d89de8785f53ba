<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добавяне на плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Съотношение на екрана</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудиозапис</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автоматично обновяване на телевизия, филми и сериали на всеки 2 дни</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автоматично обновяване на телевизия, филми и сериали всеки ден</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автоматично обновяване на телевизия, филми и сериали всеки път</translation>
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
        <translation>Яркост</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо плейлистът не може да бъде изтрит.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо плейлистът не може да бъде редактиран.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Актьори</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Наваксване</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Смяна на езика</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Неуспешно възпроизвеждане в тази сесия</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Изчистване</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потвърждение на паролата</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Свързване</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Текущата версия вече е най-новата</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Текущата парола е грешна</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Моля, въведете текущата си парола</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Изтриване на плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Натиснете Да, за да изтриете плейлиста. Натиснете Не, за да откажете</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ на устройството</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включване на субтитри</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Въведете M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Програма</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Натиснете Да, за да излезете от приложението. Натиснете Не, за да откажете.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Превъртане напред</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Любими</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Търсене на филм</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Цял екран</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>ТВ справочник</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Добавяне на адрес на справочник</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>добавен</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Въведете адрес на справочник</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Адресът не посочва сървър</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Този адрес е невалиден</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Адресът на справочник започва с http://, https:// или file:// или е пълният път до файл</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>На този път няма файл</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Този адрес вече е в списъка</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>от списъка</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Зареждане на програмата: @size MB, @count предавания</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Още не е импортиран</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Половин час по-рано</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours ч</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Половин час по-късно</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Източници на справочника</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скриване на категории телевизия</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скриване на категории сериали</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часов формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часов формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Последно добавени филми</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Последно добавени сериали</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Подреждане на каналите</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат на живия поток</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Телевизия на живо</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 прочетени</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 получени</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Изчакване на сървъра…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Повторение</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адрес</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Максимизиране</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Минимизиране</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филми</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Нова парола</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Моля, въведете нова парола</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Следващ</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Няма аудиозаписи или още се зареждат</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Няма канал @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Няма намерени филми</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Няма субтитри или още се зареждат</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player е универсален медиен плейър и не съдържа никакво съдържание или плейлисти.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player не продава плейлисти или абонаменти</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Изкл.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Отваряне на уебсайта</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Подреждане по добавяне</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Подреждане по номер</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Подреждане по рейтинг</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Паролата за родителски контрол не можа да бъде променена</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родителски контрол</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Паролата за родителски контрол е променена успешно.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Моля, потвърдете новата парола</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Паролите не съвпадат</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Картина в картината</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Долу вляво</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Долу вдясно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Позиция на PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе вляво</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Горе вдясно</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Пусни</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорост на възпроизвеждане</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Абонаментът ви достигна ограничението за връзки. Спрете гледането на друго устройство и опитайте отново.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Натиснете ДА, за да спрете възпроизвеждането. Натиснете НЕ, за да откажете</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Потокът приключи.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Доставчикът няма поток на този адрес.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Сървърът на доставчика има проблем. Опитайте отново по-късно.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Повторно свързване (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Доставчикът отказа този поток.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Потокът спря да изпраща картина.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Няма връзка с доставчика. Проверете интернет връзката си.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Форматът на този поток не може да бъде възпроизведен.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Валидност на плейлиста</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Име на плейлиста</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Предишен</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Наскоро гледани</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Презареждане</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Премахване от любими</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продължи</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Да продължи ли възпроизвеждането от последната позиция?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продължете гледането</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Превъртане назад</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Търсене на категория</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Търсене на канали</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Търсене на филми</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Търсене на сериали</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Изберете цвят на фона</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Изберете цвят на субтитрите</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Подреждане от А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Подреждане от Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Спиране на възпроизвеждането?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редактиране на плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон на субтитрите</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвят на субтитрите</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер на субтитрите</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Субтитри</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Настройки на субтитрите</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат на часа</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>За да добавите или управлявате плейлистите, използвайте следните данни на уебсайта</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлър</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Версия @version вече е налична. Моля, обновете приложението си.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Обнови сега</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Актуализацията е отказана: изтеглянето не може да бъде проверено</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Налична е нова версия</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Сила на звука</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Намаляване на звука</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Увеличаване на звука</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
