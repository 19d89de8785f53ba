<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудиодорожка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автообновление Live, фильмов и сериалов раз в 2 дня</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автообновление Live, фильмов и сериалов каждый день</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автообновление Live, фильмов и сериалов каждый раз</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо-плейлист нельзя удалить.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо-плейлист нельзя изменить.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>В ролях</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архив</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Сменить язык</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Не удалось воспроизвести в этом сеансе</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>У вас уже установлена последняя версия</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Текущий пароль неверен</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Нажмите «Да», чтобы удалить плейлист. Нажмите «Нет» для отмены</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ устройства</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включить субтитры</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введите M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Телегид</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Нажмите «Да», чтобы выйти из приложения. Нажмите «Нет» для отмены.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Перемотать вперёд</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Найти фильм</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Телегид</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Добавить адрес телегида</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>добавлен</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Введите адрес телегида</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>В адресе не указан сервер</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Этот адрес недействителен</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Адрес телегида начинается с http://, https:// или file:// либо является полным путём к файлу</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>По этому пути нет файла</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Этот адрес уже есть в списке</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>из списка</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Загрузка телепрограммы: @size МБ, @count передач</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Ещё не импортирован</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>На полчаса раньше</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours ч</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>На полчаса позже</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Источники телегида</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скрыть категории Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скрыть категории сериалов</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовой формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовой формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Языки</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Недавно добавленные фильмы</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Недавно добавленные сериалы</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат потока ТВ-каналов</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>Прочитано %1</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>Получено %1</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Ожидание сервера…</translation>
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
        <translation>MAC-адрес</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Аудиодорожек нет или они ещё не загружены</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Нет канала @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Фильмы не найдены</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Субтитров нет или они ещё не загружены</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player — универсальный медиаплеер, он не содержит никакого контента или плейлистов.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player не продаёт плейлисты и подписки</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Открыть сайт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>По дате добавления</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>По номеру</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>По рейтингу</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Не удалось изменить пароль родительского контроля</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родительский контроль</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Пароль родительского контроля успешно изменён.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Внизу слева</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Внизу справа</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Позиция PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Вверху слева</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Вверху справа</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Для вашей подписки достигнут лимит подключений. Прекратите просмотр на другом устройстве и повторите попытку.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Нажмите «ДА», чтобы завершить просмотр. Нажмите «НЕТ» для отмены</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Поток завершён.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>У провайдера нет потока по этому адресу.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>На сервере провайдера возникла проблема. Повторите попытку позже.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Повторное подключение (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Провайдер отклонил этот поток.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Поток перестал передавать изображение.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Не удаётся связаться с провайдером. Проверьте подключение к интернету.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Не удаётся воспроизвести поток в этом формате.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Срок действия плейлиста</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Название плейлиста</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно просмотренные</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продолжить просмотр с места остановки?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Перемотать назад</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Поиск категории</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Поиск каналов</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Поиск фильмов</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Поиск сериалов</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Выберите цвет фона</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Выберите цвет субтитров</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>От А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>От Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон субтитров</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвет субтитров</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер субтитров</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Дорожка субтитров</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Параметры субтитров</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времени</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Чтобы добавить плейлисты или управлять ими, введите на сайте следующие данные</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Доступна версия @version. Пожалуйста, обновите приложение.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Обновление отклонено: не удалось проверить загруженный файл</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Тише</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Громче</translation>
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
