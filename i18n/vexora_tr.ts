<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Oynatma Listesi Ekle</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>En Boy Oranı</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ses Parçası</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Canlı TV, Film ve Dizileri 2 gün sonra otomatik güncelle</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Canlı TV, Film ve Dizileri her gün otomatik güncelle</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Canlı TV, Film ve Dizileri her seferinde otomatik güncelle</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Demo oynatma listesini silemezsiniz.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Demo oynatma listesini düzenleyemezsiniz.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Oyuncular</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Geri İzle</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Dili Değiştir</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Bu oturumda oynatılamadı</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Şifreyi Onayla</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Mevcut sürüm zaten en son sürüm</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Mevcut şifre eşleşmiyor</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Lütfen mevcut şifrenizi girin</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Oynatma Listesini Sil</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Oynatma listesini silmek için Evet'e tıklayın. İptal etmek için Hayır'a tıklayın</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Cihaz Anahtarı</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Altyazıyı Etkinleştir</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U Girin</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Uygulamadan çıkmak için Evet'e tıklayın. İptal etmek için Hayır'a tıklayın.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>İleri sar</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film Bul</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Yayın Akışı</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Yayın akışı adresi ekle</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>eklendi</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Bir yayın akışı adresi girin</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Adreste sunucu belirtilmemiş</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Bu adres geçerli değil</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Yayın akışı adresi http://, https:// veya file:// ile başlar ya da bir dosyanın tam yoludur</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Bu yolda dosya yok</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Bu adres zaten listede</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>listeden</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Rehber yükleniyor: @size MB, @count program</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Henüz içe aktarılmadı</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Yarım saat erken</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours sa</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Yarım saat geç</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Yayın akışı kaynakları</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Canlı TV Kategorilerini Gizle</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dizi Kategorilerini Gizle</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 saat biçimi</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 saat biçimi</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Son Eklenen Filmler</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Son Eklenen Diziler</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Canlı Kanal Sıralaması</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Canlı Yayın Formatı</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 okundu</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 alındı</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Sunucu bekleniyor…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC Adresi</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Büyüt</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Yeni Şifre</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Lütfen yeni bir şifre girin</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ses parçası yok veya henüz yüklenmedi</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>@number numaralı kanal yok</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Film bulunamadı</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Altyazı yok veya henüz yüklenmedi</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player genel amaçlı bir medya oynatıcıdır ve herhangi bir içerik veya oynatma listesi içermez.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player oynatma listesi veya abonelik satmaz</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Web Sitesini Aç</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Eklenme sırasına göre sırala</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Numaraya göre sırala</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Puana göre sırala</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Ebeveyn hesabı şifresi değiştirilemedi</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ebeveyn Denetimi</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Ebeveyn şifresi başarıyla değiştirildi.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Lütfen yeni şifreyi onaylayın</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Resim içinde resim</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Sol Alt</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Sağ Alt</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP Konumu</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Sol Üst</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Sağ Üst</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Oynatma Hızı</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Aboneliğiniz bağlantı sınırına ulaştı. Başka bir cihazda izlemeyi durdurup tekrar deneyin.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Oynatmadan çıkmak için EVET'e tıklayın. İptal etmek için HAYIR'a tıklayın</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Yayın sona erdi.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Sağlayıcının bu adreste bir yayını yok.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Sağlayıcının sunucusunda bir sorun var. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Yeniden bağlanılıyor (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Sağlayıcı bu yayını reddetti.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Yayın görüntü göndermeyi durdurdu.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Sağlayıcıya ulaşılamıyor. İnternet bağlantınızı kontrol edin.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Bu yayının formatı oynatılamıyor.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Oynatma Listesi Bitiş Tarihi</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Oynatma Listesi Adı</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Son İzlenenler</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Favorilerden Kaldır</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Devam Et</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Oynatmaya kaldığınız yerden devam edilsin mi?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>İzlemeye Devam Et</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Geri sar</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Kategori Ara</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Kanal Ara</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Film Ara</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Dizi Ara</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Arka Plan Rengini Seç</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Altyazı Rengini Seç</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A-Z Sırala</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z-A Sırala</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Oynatma durdurulsun mu?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Altyazı Arka Planı</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Altyazı Rengi</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Altyazı Boyutu</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Altyazı Parçası</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Altyazı Ayarları</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Saat Biçimi</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Oynatma listelerini eklemek/yönetmek için web sitesinde aşağıdaki bilgileri kullanın</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>@version sürümü artık kullanılabilir. Lütfen uygulamanızı güncelleyin.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Şimdi Güncelle</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Güncelleme reddedildi: indirilen dosya doğrulanamadı</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Yeni sürüm kullanılabilir</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Sesi kıs</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Sesi aç</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
</context>
</TS>
