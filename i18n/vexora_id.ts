<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tambah Playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Rasio Aspek</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Trek Audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Perbarui Live, Film &amp; Serial secara otomatis setiap 2 hari</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Perbarui Live, Film &amp; Serial secara otomatis setiap hari</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Perbarui Live, Film &amp; Serial secara otomatis setiap kali</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>Kecerahan</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Anda tidak dapat menghapus playlist demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Anda tidak dapat mengubah playlist demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Pemeran</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Tayangan Ulang</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ubah Bahasa</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>Gagal diputar di sesi ini</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmasi Kata Sandi</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Versi saat ini sudah yang terbaru</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Kata sandi saat ini tidak cocok</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Masukkan kata sandi Anda saat ini</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Hapus Playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik Ya untuk menghapus playlist. Klik Tidak untuk membatalkan</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kunci Perangkat</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktifkan Subtitle</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Masukkan M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>Jadwal Acara</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>KELUAR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik Ya untuk keluar dari aplikasi. Klik Tidak untuk membatalkan.</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>Maju cepat</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Cari Film</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>Layar penuh</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Panduan TV</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>Tambahkan alamat panduan</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>ditambahkan</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>Masukkan alamat panduan</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>Alamat ini tidak menyebutkan server</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>Alamat ini tidak valid</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>Alamat panduan diawali http://, https:// atau file://, atau berupa jalur lengkap sebuah file</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>Tidak ada file di jalur ini</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>Alamat ini sudah ada di daftar</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>dari daftar</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>Memuat panduan: @size MB, @count acara</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>Belum diimpor</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>Setengah jam lebih awal</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours jam</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>Setengah jam lebih lambat</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Sumber panduan</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Sembunyikan Kategori Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Sembunyikan Kategori Serial</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 jam</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 jam</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Film Terakhir Ditambahkan</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Serial Terakhir Ditambahkan</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Urutan Saluran</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Format Siaran Langsung</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Siaran Langsung</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>%1 dibaca</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>%1 diterima</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>Menunggu server…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>Ulangi</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Alamat MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Perbesar</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Perkecil</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Kata Sandi Baru</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Masukkan kata sandi baru</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Tidak ada trek audio atau belum dimuat</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>Tidak ada saluran @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>Tidak ada film yang ditemukan</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Tidak ada subtitle atau belum dimuat</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player adalah pemutar media umum dan tidak menyertakan konten atau playlist apa pun.</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player tidak menjual playlist atau langganan</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Buka Situs Web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Urutkan menurut waktu ditambahkan</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Urutkan menurut nomor</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Urutkan menurut rating</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Gagal mengubah kata sandi kontrol orang tua</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrol Orang Tua</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Kata sandi kontrol orang tua berhasil diubah.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Konfirmasi kata sandi baru</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>Gambar dalam gambar</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Kiri Bawah</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Kanan Bawah</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posisi PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Kiri Atas</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Kanan Atas</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Kecepatan Putar</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>Langganan Anda telah mencapai batas koneksi. Berhenti menonton di perangkat lain, lalu coba lagi.</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik YA untuk keluar dari pemutaran. Klik TIDAK untuk membatalkan</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>Siaran telah berakhir.</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>Penyedia tidak memiliki siaran di alamat ini.</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>Server penyedia sedang bermasalah. Coba lagi nanti.</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>Menyambung ulang (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>Penyedia menolak siaran ini.</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Siaran berhenti mengirim gambar.</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>Tidak dapat terhubung ke penyedia. Periksa koneksi internet Anda.</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>Format siaran ini tidak dapat diputar.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Tanggal Kedaluwarsa Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nama Playlist</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Terakhir Ditonton</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Muat Ulang</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hapus dari Favorit</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Lanjutkan pemutaran dari posisi terakhir?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Lanjutkan Menonton</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>Mundur</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Cari Kategori</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Cari Saluran</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Cari Film</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>Cari Serial</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Musim</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Pilih Warna Latar</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Pilih Warna Subtitle</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Urutkan A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Urutkan Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Hentikan pemutaran?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Ubah Playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Latar Subtitle</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Warna Subtitle</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Ukuran Subtitle</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Trek Subtitle</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Pengaturan Subtitle</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format Waktu</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Untuk menambah/mengelola playlist, gunakan data berikut di situs web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Tidak Diketahui</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>Versi @version kini tersedia. Harap perbarui aplikasi Anda.</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Perbarui Sekarang</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>Pembaruan ditolak: unduhan tidak dapat diverifikasi</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>Versi baru kini tersedia</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>Kecilkan volume</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>Besarkan volume</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
</context>
</TS>
