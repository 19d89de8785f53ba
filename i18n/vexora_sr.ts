<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Налог</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додај плејлисту</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Размера слике</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудио запис</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Ауто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Аутоматски ажурирај ТВ уживо, филмове и серије након 2 дана</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Аутоматски ажурирај ТВ уживо, филмове и серије сваког дана</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Аутоматски ажурирај ТВ уживо, филмове и серије сваки пут</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Аутоматски</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Осветљеност</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Не можете да обришете демо плејлисту.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Не можете да измените демо плејлисту.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Глумци</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архива</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Промени језик</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Репродукција није успела у овој сесији</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Обриши</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потврди лозинку</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Повежи се</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Тренутна верзија је већ најновија</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Тренутна лозинка се не поклапа</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Унесите тренутну лозинку</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Обриши плејлисту</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Кликните на Да да бисте обрисали плејлисту. Кликните на Не да бисте отказали</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Кључ уређаја</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Укључи титлове</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Унесите M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗЛАЗ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Кликните на Да да бисте изашли из апликације. Кликните на Не да бисте отказали.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Премотај унапред</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Омиљено</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Пронађи филм</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Цео екран</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>ТВ водич</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Додај адресу водича</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>додато</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Унесите адресу водича</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Адреса не наводи сервер</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Ова адреса није исправна</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Адреса водича почиње са http://, https:// или file:// или је пуна путања до датотеке</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>На овој путањи нема датотеке</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Ова адреса је већ на листи</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>са листе</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Учитавање водича: @size MB, @count емисија</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Још није увезено</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Пола сата раније</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours ч</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Пола сата касније</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Извори водича</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Сакриј категорије ТВ уживо</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Сакриј категорије серија</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовни формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовни формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Последње додати филмови</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Последње додате серије</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Редослед канала уживо</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат преноса уживо</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ТВ уживо</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>Прочитано %1</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>Примљено %1</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Чека се сервер…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Понављај</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адреса</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Увећај</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Умањи</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филмови</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Нова лозинка</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Унесите нову лозинку</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Нема аудио записа или се још учитавају</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Нема канала @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Нису пронађени филмови</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Нема титлова или се још учитавају</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player је општи медијски плејер и не садржи никакав садржај нити плејлисте.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player не продаје плејлисте ни претплате</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Отвори веб-сајт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Поређај по датуму додавања</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Поређај по броју</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Поређај по оцени</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Промена лозинке родитељског налога није успела</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родитељска контрола</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Родитељска лозинка је успешно промењена.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Потврдите нову лозинку</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Лозинке се не поклапају</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Слика у слици</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Доле лево</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Доле десно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положај PIP прозора</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе лево</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Горе десно</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Пусти</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Брзина репродукције</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Ваша претплата је достигла ограничење броја веза. Зауставите гледање на другом уређају и покушајте поново.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Кликните на ДА да бисте изашли из репродукције. Кликните на НЕ да бисте отказали</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Пренос је завршен.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Провајдер нема пренос на овој адреси.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Сервер провајдера има проблем. Покушајте поново касније.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Поновно повезивање (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Провајдер је одбио овај пренос.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Пренос је престао да шаље слику.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Провајдер није доступан. Проверите интернет везу.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Формат овог преноса не може да се репродукује.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Датум истека плејлисте</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назив плејлисте</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно гледано</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Уклони из омиљених</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Наставити репродукцију од последње позиције?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Настави гледање</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Премотај уназад</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Претражи категорије</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Претражи канале</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Претражи филмове</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Претражи серије</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезона</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Изабери боју позадине</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Изабери боју титлова</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серије</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Поређај A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Поређај Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зауставити репродукцију?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Измени плејлисту</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Подразумевано</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Позадина титлова</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Боја титлова</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Величина титлова</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Запис титлова</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Подешавања титлова</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времена</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Да бисте додали плејлисте или управљали њима, користите следеће податке на веб-сајту</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трејлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Верзија @version је сада доступна. Ажурирајте апликацију.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ажурирај сада</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Ажурирање је одбијено: преузимање није могло да се провери</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Доступна је нова верзија</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Јачина звука</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Утишај</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Појачај</translation>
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
