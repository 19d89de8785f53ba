<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Añadir lista</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Actualizar TV en vivo, películas y series cada 2 días</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Actualizar TV en vivo, películas y series cada día</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Actualizar TV en vivo, películas y series cada vez</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>No puedes eliminar la lista de demostración.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>No puedes editar la lista de demostración.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Reparto</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>TV a la carta</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>No se pudo reproducir en esta sesión</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>La versión actual ya es la más reciente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>La contraseña actual no coincide</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Introduce tu contraseña actual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Eliminar lista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Pulsa Sí para eliminar la lista. Pulsa No para cancelar</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clave del dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activar subtítulos</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introducir M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Guía EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Pulsa Sí para salir de la aplicación. Pulsa No para cancelar.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Buscar película</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Añadir la dirección de una guía</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>añadida</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Introduzca la dirección de una guía</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>La dirección no indica ningún servidor</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Esta dirección no es válida</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>La dirección de una guía empieza por http://, https:// o file://, o es la ruta completa de un archivo</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>No hay ningún archivo en esta ruta</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Esta dirección ya está en la lista</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>de la lista</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Cargando la guía: @size MB, @count programas</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Aún no importada</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Media hora antes</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours h</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Media hora después</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Fuentes de la guía</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorías de TV en vivo</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorías de series</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato de 24 horas</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Últimas películas añadidas</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Últimas series añadidas</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Orden de canales</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formato de emisión en vivo</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV en vivo</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 leídos</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 recibidos</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Esperando al servidor…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Introduce una nueva contraseña</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>No hay pistas de audio o aún no se han cargado</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>No hay canal @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>No se encontraron películas</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>No hay subtítulos o aún no se han cargado</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player es un reproductor multimedia general y no incluye ningún contenido ni lista.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player no vende listas ni suscripciones</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordenar por fecha de adición</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por valoración</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>No se pudo cambiar la contraseña del control parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Parental Control</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>La contraseña del control parental se cambió correctamente.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirma la nueva contraseña</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posición de PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Tu línea ha alcanzado su límite de conexiones. Deja de ver en otro dispositivo y vuelve a intentarlo.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Pulsa SÍ para salir de la reproducción. Pulsa NO para cancelar</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>La emisión ha terminado.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>El proveedor no tiene ninguna emisión en esta dirección.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>El servidor del proveedor tiene un problema. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Reconectando (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>El proveedor ha rechazado esta emisión.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>La emisión ha dejado de enviar imagen.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>No se puede conectar con el proveedor. Comprueba tu conexión a internet.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>No se puede reproducir el formato de esta emisión.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Fecha de caducidad de la lista</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recientemente</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>¿Reanudar la reproducción desde la última posición?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Retroceso rápido</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Buscar categoría</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Buscar canales</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Buscar películas</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Buscar series</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Seleccionar color de fondo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Seleccionar color de subtítulos</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordenar de la A a la Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordenar de la Z a la A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>¿Detener la reproducción?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fondo de subtítulos</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Color de subtítulos</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamaño de subtítulos</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista de subtítulos</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ajustes de subtítulos</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para añadir o gestionar las listas, usa los siguientes datos en el sitio web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>La versión @version ya está disponible. Actualiza tu aplicación.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Se rechazó la actualización: no se pudo verificar la descarga</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Bajar el volumen</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Subir el volumen</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
</TS>
