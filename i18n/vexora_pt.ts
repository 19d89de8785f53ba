<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Adicionar playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporção</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Atualizar automaticamente Live, Filmes e Séries a cada 2 dias</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Atualizar automaticamente Live, Filmes e Séries todos os dias</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Atualizar automaticamente Live, Filmes e Séries sempre</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Não pode eliminar a playlist de demonstração.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Não pode editar a playlist de demonstração.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Elenco</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Rever TV</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Alterar idioma</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Não foi possível reproduzir nesta sessão</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar palavra-passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>A versão atual já é a mais recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>A palavra-passe atual não corresponde</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Introduza a palavra-passe atual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Eliminar playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Clique em Sim para eliminar a playlist. Clique em Não para cancelar</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chave do dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ativar legendas</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introduzir M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Guia TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Clique em Sim para sair da aplicação. Clique em Não para cancelar.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Avançar</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Procurar filme</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Adicionar o endereço de um guia</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>adicionado</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Introduza o endereço de um guia</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>O endereço não indica nenhum servidor</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Este endereço não é válido</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>O endereço de um guia começa por http://, https:// ou file://, ou é o caminho completo de um ficheiro</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Não existe nenhum ficheiro neste caminho</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Este endereço já está na lista</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>da lista</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>A carregar o guia: @size MB, @count programas</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Ainda não importado</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Meia hora mais cedo</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours h</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Meia hora mais tarde</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Fontes do guia</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorias Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorias de séries</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Idiomas</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Filmes adicionados recentemente</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Séries adicionadas recentemente</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordenação de canais</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formato da emissão em direto</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV em direto</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 lidos</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 recebidos</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>À espera do servidor…</translation>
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
        <translation>Endereço MAC</translation>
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
        <translation>Filmes</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nova palavra-passe</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Introduza uma nova palavra-passe</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Sem faixas de áudio ou ainda a carregar</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Nenhum canal @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Nenhum filme encontrado</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Sem legendas ou ainda a carregar</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>O Vexora 4K Player é um leitor multimédia genérico e não inclui quaisquer conteúdos ou playlists.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>O Vexora 4K Player não vende playlists nem subscrições</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Abrir site</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordenar por data de adição</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por classificação</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Não foi possível alterar a palavra-passe do controlo parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controlo parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>A palavra-passe do controlo parental foi alterada com sucesso.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirme a nova palavra-passe</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Imagem na imagem</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Inferior direito</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posição PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Superior direito</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>A sua subscrição atingiu o limite de ligações. Pare de ver noutro dispositivo e tente novamente.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Clique em SIM para sair da reprodução. Clique em NÃO para cancelar</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>A emissão terminou.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>O fornecedor não tem nenhuma emissão neste endereço.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>O servidor do fornecedor tem um problema. Tente novamente mais tarde.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>A restabelecer a ligação (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>O fornecedor recusou esta emissão.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>A emissão deixou de enviar imagem.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Não é possível contactar o fornecedor. Verifique a sua ligação à Internet.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Não é possível reproduzir o formato desta emissão.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data de expiração da playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome da playlist</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recentemente</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Retomar a reprodução a partir da última posição?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuar a ver</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Recuar</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Pesquisar categoria</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Pesquisar canais</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Pesquisar filmes</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Pesquisar séries</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Selecionar cor de fundo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Selecionar cor das legendas</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordenar de A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordenar de Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Parar a reprodução?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fundo das legendas</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Cor das legendas</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamanho das legendas</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Faixa de legendas</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Configurações de legendas</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato da hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para adicionar/gerir as playlists, utilize os seguintes dados no site</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>A versão @version já está disponível. Atualize a sua aplicação.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>A atualização foi recusada: não foi possível verificar a transferência</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Está disponível uma nova versão</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Diminuir o volume</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Aumentar o volume</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
</TS>
