<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>vexora</name>
    <message id="account">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>เพิ่มเพลย์ลิสต์</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>อัตราส่วนภาพ</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>แทร็กเสียง</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>อัปเดตทีวีสด ภาพยนตร์ และซีรีส์อัตโนมัติหลังจาก 2 วัน</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>อัปเดตทีวีสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกวัน</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>อัปเดตทีวีสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกครั้ง</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="brightness">
        <source>Brightness</source>
        <translation>ความสว่าง</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>คุณไม่สามารถลบเพลย์ลิสต์สาธิตได้</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>คุณไม่สามารถแก้ไขเพลย์ลิสต์สาธิตได้</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>นักแสดง</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>ดูย้อนหลัง</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>เปลี่ยนภาษา</translation>
    </message>
    <message id="channel_failed">
        <source>Did not play in this session</source>
        <translation>เล่นไม่สำเร็จในเซสชันนี้</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>เวอร์ชันปัจจุบันเป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>รหัสผ่านปัจจุบันไม่ถูกต้อง</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>กรุณาป้อนรหัสผ่านปัจจุบัน</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>ลบเพลย์ลิสต์</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>คลิก "ใช่" เพื่อลบเพลย์ลิสต์ คลิก "ไม่" เพื่อยกเลิก</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>คีย์อุปกรณ์</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>เปิดคำบรรยาย</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>ป้อน M3U</translation>
    </message>
    <message id="epg">
        <source>EPG</source>
        <translation>ผังรายการ</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ออก</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>คลิก "ใช่" เพื่อออกจากแอป คลิก "ไม่" เพื่อยกเลิก</translation>
    </message>
    <message id="fast_forward">
        <source>Fast forward</source>
        <translation>กรอไปข้างหน้า</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>รายการโปรด</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>ค้นหาภาพยนตร์</translation>
    </message>
    <message id="full_screen">
        <source>Full screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>ผังรายการ</translation>
    </message>
    <message id="guide_add_address">
        <source>Add a guide address</source>
        <translation>เพิ่มที่อยู่ผังรายการ</translation>
    </message>
    <message id="guide_added">
        <source>added</source>
        <translation>เพิ่มเอง</translation>
    </message>
    <message id="guide_address_empty">
        <source>Enter a guide address</source>
        <translation>ป้อนที่อยู่ผังรายการ</translation>
    </message>
    <message id="guide_address_host">
        <source>The address names no server</source>
        <translation>ที่อยู่นี้ไม่ได้ระบุเซิร์ฟเวอร์</translation>
    </message>
    <message id="guide_address_invalid">
        <source>This address is not valid</source>
        <translation>ที่อยู่นี้ไม่ถูกต้อง</translation>
    </message>
    <message id="guide_address_kind">
        <source>A guide address starts with http://, https:// or file://, or is the full path of a file</source>
        <translation>ที่อยู่ผังรายการขึ้นต้นด้วย http://, https:// หรือ file:// หรือเป็นพาธเต็มของไฟล์</translation>
    </message>
    <message id="guide_address_no_file">
        <source>There is no file at this path</source>
        <translation>ไม่มีไฟล์ที่พาธนี้</translation>
    </message>
    <message id="guide_address_present">
        <source>This address is already in the list</source>
        <translation>ที่อยู่นี้อยู่ในรายการแล้ว</translation>
    </message>
    <message id="guide_from_list">
        <source>from the list</source>
        <translation>จากรายการ</translation>
    </message>
    <message id="guide_loading">
        <source>Loading the guide: @size MB, @count programmes</source>
        <translation>กำลังโหลดผังรายการ: @size MB, @count รายการ</translation>
    </message>
    <message id="guide_not_imported">
        <source>Not imported yet</source>
        <translation>ยังไม่ได้นำเข้า</translation>
    </message>
    <message id="guide_offset_earlier">
        <source>Half an hour earlier</source>
        <translation>เร็วขึ้นครึ่งชั่วโมง</translation>
    </message>
    <message id="guide_offset_hours">
        <source>@hours h</source>
        <translation>@hours ชม.</translation>
    </message>
    <message id="guide_offset_later">
        <source>Half an hour later</source>
        <translation>ช้าลงครึ่งชั่วโมง</translation>
    </message>
    <message id="guide_remove">
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>แหล่งผังรายการ</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>ซ่อนหมวดหมู่ทีวีสด</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>ซ่อนหมวดหมู่ซีรีส์</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>หน้าหลัก</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>รูปแบบ 12 ชั่วโมง</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>รูปแบบ 24 ชั่วโมง</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>ภาพยนตร์ที่เพิ่มล่าสุด</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>ซีรีส์ที่เพิ่มล่าสุด</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>การจัดเรียงช่องทีวีสด</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>รูปแบบสตรีมสด</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ทีวีสด</translation>
    </message>
    <message id="load_read">
        <source>%1 read</source>
        <translation>อ่านแล้ว %1</translation>
    </message>
    <message id="load_received">
        <source>%1 received</source>
        <translation>ได้รับ %1</translation>
    </message>
    <message id="load_waiting">
        <source>Waiting for the server…</source>
        <translation>กำลังรอเซิร์ฟเวอร์…</translation>
    </message>
    <message id="loop">
        <source>Repeat</source>
        <translation>เล่นซ้ำ</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>ที่อยู่ MAC</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>ขยายใหญ่สุด</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>กรุณาป้อนรหัสผ่านใหม่</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>ไม่มีแทร็กเสียงหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="no_channel_number">
        <source>No channel @number</source>
        <translation>ไม่มีช่อง @number</translation>
    </message>
    <message id="no_movies_found">
        <source>No movies found</source>
        <translation>ไม่พบภาพยนตร์</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>ไม่มีคำบรรยายหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="notification_body">
        <source>Vexora 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vexora 4K Player เป็นเครื่องเล่นสื่อทั่วไป และไม่มีเนื้อหาหรือเพลย์ลิสต์ใดๆ รวมอยู่</translation>
    </message>
    <message id="notification_title">
        <source>Vexora 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Vexora 4K Player ไม่ได้จำหน่ายเพลย์ลิสต์หรือการสมัครสมาชิก</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>เปิดเว็บไซต์</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>เรียงตามวันที่เพิ่ม</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>เรียงตามหมายเลข</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>เรียงตามคะแนน</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>เปลี่ยนรหัสผ่านบัญชีผู้ปกครองไม่สำเร็จ</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>การควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>เปลี่ยนรหัสผ่านผู้ปกครองเรียบร้อยแล้ว</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>กรุณายืนยันรหัสผ่านใหม่</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message id="picture_in_picture">
        <source>Picture in picture</source>
        <translation>ภาพซ้อนภาพ</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>ล่างซ้าย</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>ล่างขวา</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>ตำแหน่ง PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>บนซ้าย</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>บนขวา</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message id="playback_connection_limit">
        <source>Your line has reached its connection limit. Stop watching on another device and try again.</source>
        <translation>บัญชีของคุณใช้การเชื่อมต่อครบตามจำนวนที่กำหนดแล้ว กรุณาหยุดรับชมบนอุปกรณ์อื่นแล้วลองอีกครั้ง</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>คลิก "ใช่" เพื่อออกจากการเล่น คลิก "ไม่" เพื่อยกเลิก</translation>
    </message>
    <message id="playback_ended">
        <source>The stream has ended.</source>
        <translation>สตรีมสิ้นสุดแล้ว</translation>
    </message>
    <message id="playback_not_found">
        <source>The provider has no stream at this address.</source>
        <translation>ผู้ให้บริการไม่มีสตรีมที่ที่อยู่นี้</translation>
    </message>
    <message id="playback_provider_error">
        <source>The provider's server has a problem. Try again later.</source>
        <translation>เซิร์ฟเวอร์ของผู้ให้บริการมีปัญหา กรุณาลองอีกครั้งในภายหลัง</translation>
    </message>
    <message id="playback_reconnecting">
        <source>Reconnecting (@attempt/@total)</source>
        <translation>กำลังเชื่อมต่อใหม่ (@attempt/@total)</translation>
    </message>
    <message id="playback_refused">
        <source>The provider refused this stream.</source>
        <translation>ผู้ให้บริการปฏิเสธสตรีมนี้</translation>
    </message>
    <message id="playback_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>สตรีมหยุดส่งภาพ</translation>
    </message>
    <message id="playback_unreachable">
        <source>Cannot reach the provider. Check your internet connection.</source>
        <translation>ไม่สามารถเชื่อมต่อกับผู้ให้บริการได้ กรุณาตรวจสอบการเชื่อมต่ออินเทอร์เน็ต</translation>
    </message>
    <message id="playback_unsupported">
        <source>This stream's format cannot be played.</source>
        <translation>ไม่สามารถเล่นสตรีมในรูปแบบนี้ได้</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>วันหมดอายุเพลย์ลิสต์</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>ชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>ดูล่าสุด</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>โหลดใหม่</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>ลบออกจากรายการโปรด</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>เล่นต่อ</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>เล่นต่อจากตำแหน่งล่าสุดหรือไม่?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>ดูต่อ</translation>
    </message>
    <message id="rewind">
        <source>Rewind</source>
        <translation>ถอยหลัง</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>ค้นหาหมวดหมู่</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>ค้นหาช่อง</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>ค้นหาภาพยนตร์</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>ค้นหาซีรีส์</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>ซีซัน</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>เลือกสีพื้นหลัง</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>เลือกสีคำบรรยาย</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>ซีรีส์</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>เรียงจาก A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>เรียงจาก Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>หยุดการเล่นหรือไม่?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>แก้ไขเพลย์ลิสต์</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>พื้นหลังคำบรรยาย</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>สีคำบรรยาย</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>ขนาดคำบรรยาย</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>แทร็กคำบรรยาย</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>การตั้งค่าคำบรรยาย</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>รูปแบบเวลา</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>หากต้องการเพิ่ม/จัดการเพลย์ลิสต์ ให้ใช้ข้อมูลต่อไปนี้บนเว็บไซต์</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <translation>เวอร์ชัน @version พร้อมให้ใช้งานแล้ว กรุณาอัปเดตแอปของคุณ</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>อัปเดตเดี๋ยวนี้</translation>
    </message>
    <message id="update_refused">
        <source>The update was refused: its download could not be verified</source>
        <translation>การอัปเดตถูกปฏิเสธ: ไม่สามารถยืนยันไฟล์ที่ดาวน์โหลดได้</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>มีเวอร์ชันใหม่พร้อมให้ใช้งานแล้ว</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="volume">
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message id="volume_down">
        <source>Volume down</source>
        <translation>ลดเสียง</translation>
    </message>
    <message id="volume_up">
        <source>Volume up</source>
        <translation>เพิ่มเสียง</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
</context>
</TS>
